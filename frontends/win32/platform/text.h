// Text between the core's UTF-8 and Windows-1252 and the wide (UTF-16) API.
#pragma once

#include <string>
#include <string_view>

namespace platform {

std::wstring wide(std::string_view utf8);
// A path as the program builds it, in Windows-1252, for the wide file API.
std::wstring wideFromCp1252(std::string_view text);
std::string utf8(std::wstring_view text);

} // namespace platform
