// Reading the program's files from the site.
#include "platform/site_files.h"

#include <cstdlib>
#include <memory>

#include "platform/bridge.h"
#include "platform/site_path.h"
#include "rtl/cp1252.h"
#include "rtl/errors.h"

namespace web {

std::vector<std::uint8_t> SiteFiles::readFile(const std::string& path, std::size_t limit) const
{
    std::uint8_t* data = nullptr;
    std::size_t size = 0;
    // One byte over the limit tells the reader that the file is longer than it takes.
    const int read = paarfix_read_file(SiteUrl(path).c_str(), limit + 1, &data, &size);
    if (read == 0)
        throw rtl::EFOpenError(rtl::cp1252ToUtf8(path));
    if (read != 1)
        throw rtl::EReadError();
    const std::unique_ptr<std::uint8_t, decltype(&std::free)> owned(data, &std::free);
    return std::vector<std::uint8_t>(data, data + size);
}

} // namespace web
