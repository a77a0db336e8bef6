// Screens of any density. The program is aware of each monitor's DPI (its manifest
// says so): every window lays itself out in the layouts' pixels, made for 96 to the
// inch, times its DPI / 96, and lays itself out anew when WM_DPICHANGED gives it
// another DPI.
#pragma once

#include <windows.h>

#include "pictures/device_pixels.h"

namespace platform {

// The DPI that the layouts' pixels are made for.
inline constexpr int LayoutDpi = 96;

// The DPI the system gives a new window: GetDpiForSystem where the system has it,
// else the screen's LOGPIXELSX.
int systemDpi();
// The window's DPI: GetDpiForWindow where the system has it, else the screen's
// LOGPIXELSX, which a system without it uses for every window.
int dpiOf(HWND hwnd);
// Device pixels per layout pixel at dpi.
inline pictures::DeviceScale scaleAt(int dpi) { return {double(dpi) / LayoutDpi}; }

// The window's outer rectangle for a client area of the given size at (0, 0), with
// the frame, caption and menu bar the system draws at dpi: AdjustWindowRectExForDpi
// where the system has it, else AdjustWindowRectEx's frame taken from the system's
// DPI to dpi.
RECT outerRect(int clientWidth, int clientHeight, DWORD style, DWORD exStyle, bool menu, int dpi);

// The DPI and the suggested outer rectangle of a WM_DPICHANGED message.
inline int dpiOfChange(WPARAM wParam) { return LOWORD(wParam); }
inline const RECT& suggestedRect(LPARAM lParam) { return *reinterpret_cast<const RECT*>(lParam); }

} // namespace platform
