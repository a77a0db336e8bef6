// The DPI functions of newer systems, found at run time, and the screen's DPI
// without them.
#include "dpi.h"

#include "system_libraries.h"

namespace platform {

namespace {

// Finds the DPI in force and works out a window's outer size for it. The newer user32 functions
// are looked up by name, once each, and the result is kept in a static. systemDpi() and dpiOf()
// fall back on screenDpi() when the function is absent or gives 0, and dpiOf() also does so for a
// null window.
int screenDpi()
{
    HDC dc = GetDC(nullptr);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSX);
    ReleaseDC(nullptr, dc);
    return dpi > 0 ? dpi : LayoutDpi;
}

} // namespace

int systemDpi()
{
    using GetDpiForSystem = UINT(WINAPI*)();
    static const auto forSystem = user32Function<GetDpiForSystem>("GetDpiForSystem");
    const UINT dpi = forSystem ? forSystem() : 0;
    return dpi > 0 ? static_cast<int>(dpi) : screenDpi();
}

int dpiOf(HWND hwnd)
{
    using GetDpiForWindow = UINT(WINAPI*)(HWND);
    static const auto forWindow = user32Function<GetDpiForWindow>("GetDpiForWindow");
    const UINT dpi = forWindow && hwnd ? forWindow(hwnd) : 0;
    return dpi > 0 ? static_cast<int>(dpi) : screenDpi();
}

RECT outerRect(int clientWidth, int clientHeight, DWORD style, DWORD exStyle, bool menu, int dpi)
{
    using AdjustForDpi = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = user32Function<AdjustForDpi>("AdjustWindowRectExForDpi");
    RECT rect{0, 0, clientWidth, clientHeight};
    if (adjustForDpi && adjustForDpi(&rect, style, menu ? TRUE : FALSE, exStyle, static_cast<UINT>(dpi)))
        return rect;
    rect = {0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&rect, style, menu ? TRUE : FALSE, exStyle);
    const int system = screenDpi();
    if (dpi != system) {
        // Only the frame is scaled, as the client size is already in device pixels: from 96 to 144
        // DPI a left edge of -8 becomes -12, and a right edge of 400 + 8 becomes 400 + 12.
        rect.left = MulDiv(rect.left, dpi, system);
        rect.top = MulDiv(rect.top, dpi, system);
        rect.right = clientWidth + MulDiv(rect.right - clientWidth, dpi, system);
        rect.bottom = clientHeight + MulDiv(rect.bottom - clientHeight, dpi, system);
    }
    return rect;
}

} // namespace platform
