// The probe's commands about files: version resources, the program icon's images,
// shortcuts, the user's folders, the list of programs' entry, and opening a file as
// the Explorer does.
#include "probe.h"

#include <shlobj.h>
#include <shellapi.h>

#include <vector>

namespace {

// Answers one question per command about a file, a folder or a registry entry, printed as
// key=value lines for the tests to read. The functions do not depend on each other and share no
// state; each opens what it needs and returns the exit status. Where the thing asked for is
// missing, most print an error line and return 1, but a missing uninstall entry is an answer in
// itself and returns 0. The icon command renders its images into memory and prints every pixel, so
// that a test can compare them without a screen.
std::string hex(COLORREF pixel)
{
    char text[8];
    std::snprintf(text, sizeof text, "%06lX", static_cast<unsigned long>(pixel & 0xFFFFFF));
    return text;
}

// The icon drawn onto a ground of one colour, as 0xRRGGBB pixels top down.
std::string drawn(HICON icon, int width, int height, DWORD ground)
{
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    // The negative height puts the top row first in memory, so the pixels can be printed in
    // reading order.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, bitmap);
    auto* pixels = static_cast<DWORD*>(bits);
    // Filled before drawing, since transparent parts of the icon leave the ground as it is.
    for (int i = 0; i < width * height; ++i)
        pixels[i] = ground;
    DrawIconEx(dc, 0, 0, icon, width, height, 0, nullptr, DI_NORMAL);
    // GDI may still hold back the drawing; the pixels may be read directly only after this.
    GdiFlush();
    std::string text;
    for (int i = 0; i < width * height; ++i)
        text += (i ? "," : "") + hex(pixels[i]);
    // A bitmap cannot be deleted properly while it is selected, so the old one goes back in first.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return text;
}

#pragma pack(push, 2)
// An entry as it lies in the resource, 14 bytes long. Without the packing to 2 the compiler would
// round it up to 16, and every entry after the first would be read from the wrong place.
struct GroupEntry {
    BYTE width, height, colours, reserved;
    WORD planes, bits;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

} // namespace

int printVersion(const wchar_t* file)
{
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file, &ignored);
    if (size == 0) {
        print("error", "no version resource");
        return 1;
    }
    std::vector<BYTE> data(size);
    GetFileVersionInfoW(file, 0, size, data.data());
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    // Two words in each half: 0x00010002 in the upper one begins the version with "1.2.".
    if (VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) && fixed)
        print("version.fixed", std::to_string(HIWORD(fixed->dwFileVersionMS)) + "."
                                   + std::to_string(LOWORD(fixed->dwFileVersionMS)) + "."
                                   + std::to_string(HIWORD(fixed->dwFileVersionLS)) + "."
                                   + std::to_string(LOWORD(fixed->dwFileVersionLS)));
    WORD* translation = nullptr;
    // The block holds pairs of language and code page, two words each; at least one is needed and
    // the first is used.
    if (VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length)
        && length >= 4) {
        wchar_t block[64];
        std::swprintf(block, 64, L"\\StringFileInfo\\%04x%04x\\", translation[0], translation[1]);
        print("version.translation", utf8(block + 16).substr(0, 8));
        for (const wchar_t* name : {L"CompanyName", L"FileDescription", L"FileVersion", L"InternalName",
                                    L"LegalCopyright", L"OriginalFilename", L"ProductName", L"ProductVersion"}) {
            // Points into data, so it is printed while that is alive. A name that the resource
            // lacks gets no line.
            wchar_t* value = nullptr;
            if (VerQueryValueW(data.data(), (std::wstring(block) + name).c_str(), reinterpret_cast<void**>(&value),
                               &length))
                print("version." + utf8(name), utf8(value));
        }
    }
    return 0;
}

int printIcon(const wchar_t* file)
{
    // Loaded as data only: the resources can be read without the program's code being run.
    HMODULE module = LoadLibraryExW(file, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    HRSRC group = module ? FindResourceW(module, L"MAINICON", MAKEINTRESOURCEW(14)) : nullptr;
    if (!group) {
        print("error", "no icon MAINICON");
        return 1;
    }
    const BYTE* directory = static_cast<const BYTE*>(LockResource(LoadResource(module, group)));
    // The third word of the six-byte header is the number of images; the entries follow directly.
    const WORD count = reinterpret_cast<const WORD*>(directory)[2];
    const auto* entries = reinterpret_cast<const GroupEntry*>(directory + 6);
    for (WORD i = 0; i < count; ++i) {
        const GroupEntry& e = entries[i];
        // A byte cannot hold 256, so that size is stored as 0.
        const int width = e.width ? e.width : 256, height = e.height ? e.height : 256;
        const std::string key = "icon." + std::to_string(i);
        print(key, std::to_string(width) + "x" + std::to_string(height) + "x" + std::to_string(e.bits));
        HRSRC image = FindResourceW(module, MAKEINTRESOURCEW(e.id), MAKEINTRESOURCEW(3));
        auto* bytes = static_cast<BYTE*>(LockResource(LoadResource(module, image)));
        const DWORD size = SizeofResource(module, image);
        const bool png = size >= 4 && bytes[0] == 0x89 && bytes[1] == 'P';
        print(key + ".kind", png ? "png" : "bmp");
        // For these only size and kind are printed; the pixels are compared for the others.
        if (png)
            continue;
        HICON icon = CreateIconFromResourceEx(bytes, size, TRUE, 0x00030000, width, height, LR_DEFAULTCOLOR);
        if (!icon) {
            print(key + ".error", "not an icon image");
            continue;
        }
        // Drawn on two grounds to make transparency visible: an opaque pixel is the same in both,
        // a fully transparent one is 000000 here and FFFFFF in the next.
        print(key + ".black", drawn(icon, width, height, 0x000000));
        print(key + ".white", drawn(icon, width, height, 0xFFFFFF));
        DestroyIcon(icon);
    }
    FreeLibrary(module);
    return 0;
}

int printShortcut(const wchar_t* link)
{
    CoInitialize(nullptr);
    IShellLinkW* shortcut = nullptr;
    IPersistFile* file = nullptr;
    // Stays 1 unless all three steps below succeed; each is tried only if the one before it
    // worked.
    int status = 1;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void**>(&shortcut)))
        && SUCCEEDED(shortcut->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))
        && SUCCEEDED(file->Load(link, STGM_READ))) {
        wchar_t text[MAX_PATH] = {};
        shortcut->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH);
        print("shortcut.target", utf8(text));
        // Emptied before each call, so that one that writes nothing does not print the previous
        // value again.
        text[0] = 0;
        shortcut->GetWorkingDirectory(text, MAX_PATH);
        print("shortcut.folder", utf8(text));
        text[0] = 0;
        shortcut->GetArguments(text, MAX_PATH);
        print("shortcut.arguments", utf8(text));
        int index = 0;
        text[0] = 0;
        shortcut->GetIconLocation(text, MAX_PATH, &index);
        print("shortcut.icon", utf8(text) + "," + std::to_string(index));
        status = 0;
    } else {
        print("error", "no shortcut");
    }
    // Reached on both paths; a pointer is null where its step failed or was not tried. Both must
    // be released before COM is closed.
    if (file)
        file->Release();
    if (shortcut)
        shortcut->Release();
    CoUninitialize();
    return status;
}

int printFolders()
{
    const std::pair<int, const char*> folders[] = {
        {CSIDL_PROGRAMS, "programs"}, {CSIDL_DESKTOPDIRECTORY, "desktop"}, {CSIDL_LOCAL_APPDATA, "localappdata"}};
    for (auto [csidl, name] : folders) {
        wchar_t path[MAX_PATH] = {};
        // A folder that cannot be found gets no line, and the others are still printed.
        if (SUCCEEDED(SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path)))
            print(std::string("folder.") + name, utf8(path));
    }
    return 0;
}

int printUninstallEntry()
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Paarfix", 0,
                      KEY_READ, &key)
        != ERROR_SUCCESS) {
        print("entry", "none");
        return 0;
    }
    // Runs until the enumeration reports an error, which is also how it tells that there are no
    // more values.
    for (DWORD i = 0;; ++i) {
        wchar_t name[256];
        // Both lengths are set anew in each pass, because the call overwrites them with the
        // lengths it found.
        DWORD nameLength = 256, type = 0;
        BYTE value[2048] = {};
        // Holds back the last two of the 2048 zeroed bytes, so a string stored without its
        // terminator still ends within the buffer.
        DWORD size = sizeof value - sizeof(wchar_t);
        if (RegEnumValueW(key, i, name, &nameLength, nullptr, &type, value, &size) != ERROR_SUCCESS)
            break;
        // Numbers are printed in decimal, strings as they are stored; values of other types are
        // passed over.
        if (type == REG_DWORD)
            print("entry." + utf8(name), std::to_string(*reinterpret_cast<DWORD*>(value)));
        else if (type == REG_SZ || type == REG_EXPAND_SZ)
            print("entry." + utf8(name), utf8(reinterpret_cast<wchar_t*>(value)));
    }
    RegCloseKey(key);
    return 0;
}

int openFile(const wchar_t* file)
{
    // ShellExecute may hand the work to shell extensions that need COM in a single-threaded
    // apartment.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const auto result =
        reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", file, nullptr, nullptr, SW_SHOWNORMAL));
    // ShellExecute returns no real handle: a value above 32 means success, anything up to 32 is an
    // error code.
    print("opened", result > 32 ? "1" : "0");
    return result > 32 ? 0 : 1;
}
