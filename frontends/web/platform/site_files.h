// The program's files as the site serves them: each read is a request to the site,
// answered by the network or, offline, by the copy the service worker keeps.
#pragma once

#include "bitmap/bitmap.h"

namespace web {

class SiteFiles final : public bitmap::FileSystem {
public:
    // Reads the file of a program path (see SiteUrl) anew on every call, so that a
    // changed file shows its new content: at most limit + 1 bytes. Throws
    // rtl::EFOpenError naming the path as the program built it when the site has no
    // such file, rtl::EReadError when its content breaks off.
    std::vector<std::uint8_t> readFile(const std::string& path, std::size_t limit) const override;
};

} // namespace web
