// The program's files as the site serves them: each read is a request to the site,
// answered by the network or, offline, by the copy the service worker keeps.
#pragma once

#include "bitmap/bitmap.h"

namespace web {

class SiteFiles final : public bitmap::FileSystem {
public:
    // Reads the file of a program path (see SiteUrl) anew on every call, so that a
    // changed file shows its new content. Throws rtl::EFOpenError naming the path as
    // the program built it when the site has no such file.
    std::vector<std::uint8_t> read(const std::string& path, std::size_t limit) const override;
};

} // namespace web
