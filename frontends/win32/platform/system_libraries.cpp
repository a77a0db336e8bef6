// Loading shell32 and comctl32 on demand and calling into them.
#include "system_libraries.h"

#include <commctrl.h>

namespace platform {

namespace {

// The library stays loaded to the end of the process, as an import would.
template <typename Function>
Function find(const wchar_t* library, const char* name)
{
    HMODULE module = LoadLibraryW(library);
    if (!module)
        return nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

} // namespace

void shellOpen(HWND owner, const std::wstring& url)
{
    using ShellExecute = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);
    static const auto execute = find<ShellExecute>(L"shell32.dll", "ShellExecuteW");
    if (execute)
        execute(owner, L"open", url.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

bool initCommonControls(DWORD classes)
{
    using InitCommonControls = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
    // The classic common controls: the program's manifest asks for no other version.
    static const auto init = find<InitCommonControls>(L"comctl32.dll", "InitCommonControlsEx");
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), classes};
    return init && init(&controls);
}

} // namespace platform
