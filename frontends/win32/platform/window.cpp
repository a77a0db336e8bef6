// Window classes, creation and the shared window procedure.
#include "window.h"

#include <set>
#include <stdexcept>

#include "error_box.h"
#include "program/error_box.h"

namespace platform {

HINSTANCE instance() { return GetModuleHandleW(nullptr); }

namespace {

// The program icon in the two sizes a title bar and the task bar take, decoded once
// for every top-level class.
struct Icons {
    HICON big = LoadIconW(instance(), L"MAINICON");
    HICON small = static_cast<HICON>(LoadImageW(instance(), L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                GetSystemMetrics(SM_CYSMICON), 0));
};

// A child window shows no icon, so its class takes none.
void registerOnce(const WindowClass& windowClass, WNDPROC procedure, bool topLevel)
{
    static std::set<std::wstring> registered;
    if (!registered.insert(windowClass.name).second)
        return;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = windowClass.style;
    wc.lpfnWndProc = procedure;
    wc.hInstance = instance();
    if (topLevel) {
        static const Icons icons;
        wc.hIcon = icons.big;
        wc.hIconSm = icons.small;
    }
    wc.hCursor = windowClass.cursor ? LoadCursorW(nullptr, windowClass.cursor) : nullptr;
    wc.hbrBackground = windowClass.background;
    wc.lpszClassName = windowClass.name;
    RegisterClassExW(&wc);
}

} // namespace

Window::~Window()
{
    destroy();
}

void Window::destroy()
{
    if (hwnd_)
        DestroyWindow(hwnd_);
}

void Window::create(const WindowClass& windowClass, DWORD exStyle, const std::wstring& text, DWORD style, RECT bounds,
                    HWND parent, HMENU menu)
{
    registerOnce(windowClass, &Window::procedure, (style & WS_CHILD) == 0);
    CreateWindowExW(exStyle, windowClass.name, text.c_str(), style, bounds.left, bounds.top,
                    bounds.right - bounds.left, bounds.bottom - bounds.top, parent, menu, instance(), this);
    if (!hwnd_)
        throw std::runtime_error("window class could not be created");
}

LRESULT Window::message(UINT msg, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(hwnd_, msg, wParam, lParam);
}

LRESULT CALLBACK Window::procedure(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCCREATE) {
        auto* self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!self)
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    if (msg == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        self->hwnd_ = nullptr;
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
    // No exception may pass through the system's frames back to the message loop. A
    // message whose handling failed answers 0, never the default: a failed close
    // query must not let DefWindowProc destroy the window.
    LRESULT result = 0;
    program::guarded([&] { result = self->message(msg, wParam, lParam); }, applicationErrorBox());
    return result;
}

void centreOnScreen(HWND hwnd)
{
    RECT rect;
    GetWindowRect(hwnd, &rect);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    SetWindowPos(hwnd, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace platform
