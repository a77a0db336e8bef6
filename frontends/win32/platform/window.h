// The base of every window of the program: class registration, creation, and the
// one window procedure that hands each message to its object.
#pragma once

#include <windows.h>

#include <string>

namespace platform {

HINSTANCE instance();

// A window class of the program: registered on first use, with the program icon.
struct WindowClass {
    const wchar_t* name;
    UINT style = 0;
    const wchar_t* cursor = IDC_ARROW;  // a system cursor; nullptr: the window sets its own
    HBRUSH background = nullptr;        // nullptr: the window paints its whole client area
};

class Window {
public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    // Destroys the window if it still exists; a derived class whose messages matter
    // while it is destroyed calls destroy() in its own destructor.
    virtual ~Window();

    HWND handle() const { return hwnd_; }
    void destroy();

protected:
    // Creates the window; its messages reach message() from WM_NCCREATE on.
    void create(const WindowClass& windowClass, DWORD exStyle, const std::wstring& text, DWORD style, RECT bounds,
                HWND parent, HMENU menu = nullptr);
    // Every message of the window. Anything thrown here ends the message's handling
    // and is shown in the error box; the message then answers 0.
    virtual LRESULT message(UINT msg, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK procedure(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

    HWND hwnd_ = nullptr;
};

// Moves a top-level window so that it lies centred on the screen.
void centreOnScreen(HWND hwnd);

} // namespace platform
