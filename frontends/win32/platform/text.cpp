// Conversions through the system's own code-page tables.
#include "text.h"

#include <windows.h>

namespace platform {

namespace {

std::wstring toWide(UINT codePage, std::string_view text)
{
    // The conversion call treats a length of 0 as an error, so empty text is answered before it.
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    // With no buffer the call only measures: "ä" in UTF-8 has size 2 and gives count 1. The
    // explicit length lets a view without a terminator be converted and keeps one out of the
    // result.
    const int count = MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0);
    std::wstring result(static_cast<std::size_t>(count), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), size, result.data(), count);
    return result;
}

} // namespace

std::wstring wide(std::string_view utf8) { return toWide(CP_UTF8, utf8); }

std::wstring wideFromCp1252(std::string_view text) { return toWide(1252, text); }

std::string utf8(std::wstring_view text)
{
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    // For CP_UTF8 both default-character arguments must be null, or the call fails.
    const int count = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(count), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, result.data(), count, nullptr, nullptr);
    return result;
}

} // namespace platform
