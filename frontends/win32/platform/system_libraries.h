// The shell and the common controls, loaded at their first use: a start that needs
// neither does not pay for loading them and their own libraries; and the functions of
// USER32 that only newer systems have, found at run time.
#pragma once

#include <windows.h>

#include <string>

namespace platform {

// A function of USER32 by its name, or nullptr on a system without it: the program
// imports only what every system it runs on has.
template <typename Function>
Function user32Function(const char* name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

// Hands a URL to the shell to open, as ShellExecuteW with "open" does; where the
// shell cannot be loaded nothing opens.
void shellOpen(HWND owner, const std::wstring& url);

// Registers the common controls' window classes that classes (InitCommonControlsEx's
// flags) names; gives whether they are registered.
bool initCommonControls(DWORD classes);

} // namespace platform
