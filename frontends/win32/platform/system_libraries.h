// The shell and the common controls, loaded at their first use: a start that needs
// neither does not pay for loading them and their own libraries.
#pragma once

#include <windows.h>

#include <string>

namespace platform {

// Hands a URL to the shell to open, as ShellExecuteW with "open" does; where the
// shell cannot be loaded nothing opens.
void shellOpen(HWND owner, const std::wstring& url);

// Registers the common controls' window classes that classes (InitCommonControlsEx's
// flags) names; gives whether they are registered.
bool initCommonControls(DWORD classes);

} // namespace platform
