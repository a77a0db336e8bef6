// Where the program's file paths lie on the site: a relative Windows path in
// Windows-1252 becomes a path and a URL relative to the page.
#pragma once

#include <string>
#include <string_view>

namespace web {

// The site's file of a program path such as ".\Bilder\Tiere\Schildkr\xF6te.bmp": the
// text in UTF-8, backslashes as slashes, empty and "." segments left out
// ("Bilder/Tiere/Schildkröte.bmp").
std::string SitePath(std::string_view programPath);

// Its URL: every byte of SitePath but the unreserved ones of RFC 3986 and the slash
// percent-encoded ("Bilder/Tiere/Schildkr%C3%B6te.bmp").
std::string SiteUrl(std::string_view programPath);

} // namespace web
