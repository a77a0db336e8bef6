// The probe's output as key=value lines, its text conversions, and the commands that
// read files, shortcuts and the registry (files.cpp).
#pragma once

#include <windows.h>

#include <cstdio>
#include <string>

inline std::string utf8(const std::wstring& text)
{
    if (text.empty())
        return {};
    const int count = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string result(std::size_t(count), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), result.data(), count, nullptr, nullptr);
    return result;
}

inline std::wstring wide(const char* text)
{
    const int count = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    std::wstring result(std::size_t(count), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, -1, result.data(), count);
    result.resize(std::size_t(count > 0 ? count - 1 : 0));
    return result;
}

inline void print(const std::string& key, const std::string& value)
{
    std::printf("%s=%s\n", key.c_str(), value.c_str());
}

// The version resource's fixed version and its German strings: version.fixed,
// version.<name>.
int printVersion(const wchar_t* file);
// The icon MAINICON's images in their order, icon.<i> as WIDTHxHEIGHTxBITS and
// icon.<i>.kind (png or bmp); each classic image drawn on black and on white as
// icon.<i>.black and icon.<i>.white, RRGGBB a pixel, rows top down, comma-separated.
int printIcon(const wchar_t* file);
// The shortcut's target, working folder, arguments and icon as shortcut.<name>.
int printShortcut(const wchar_t* link);
// The current user's folders: folder.programs (the start menu's programs),
// folder.desktop, folder.localappdata.
int printFolders();
// The values of the program's entry in the current user's list of programs as
// entry.<name>, or entry=none.
int printUninstallEntry();
// Opens the file as the Explorer does when it is double-clicked (a shortcut: its
// target, in its working folder): opened=1, or 0 if the shell could not.
int openFile(const wchar_t* file);
