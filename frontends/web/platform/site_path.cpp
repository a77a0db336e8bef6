// Program paths to site paths and URLs.
#include "platform/site_path.h"

#include "rtl/cp1252.h"

namespace web {

namespace {

// Maps program paths to the site in two steps: SitePath converts to UTF-8 and rebuilds the path
// from its segments, then SiteUrl percent-encodes that result byte by byte. The conversion comes
// first because the URL must carry the UTF-8 bytes.
bool unreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
           || c == '_' || c == '~';
}

} // namespace

std::string SitePath(std::string_view programPath)
{
    const std::string text = rtl::cp1252ToUtf8(programPath);
    std::string path;
    std::string_view rest = text;
    while (!rest.empty()) {
        // Without a further separator this is npos: the segment is then the whole rest, and the
        // emptied rest ends the loop.
        const auto end = rest.find_first_of("\\/");
        const std::string_view segment = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (segment.empty() || segment == ".")
            continue;
        // The slash goes before a segment, so skipped ones leave no leading, double or trailing
        // slash.
        if (!path.empty())
            path += '/';
        path += segment;
    }
    return path;
}

std::string SiteUrl(std::string_view programPath)
{
    constexpr char hex[] = "0123456789ABCDEF";
    std::string url;
    for (const char ch : SitePath(programPath)) {
        // Unsigned, so that the shift gives a table index from 0 to 15: 0xC3 gives C and 3.
        const auto c = static_cast<unsigned char>(ch);
        if (unreserved(c) || c == '/') {
            url += ch;
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 0xF];
        }
    }
    return url;
}

} // namespace web
