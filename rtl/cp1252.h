// Conversion of Windows-1252 text (the encoding of the program's file names) to UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace rtl {

// Each byte of text is a Windows-1252 character; the result is the same text in UTF-8.
// The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to
// the C1 control characters of the same value, as Windows itself maps them.
std::string cp1252ToUtf8(std::string_view text);

} // namespace rtl
