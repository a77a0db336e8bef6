// Creating, showing and closing the help windows.
#include "form.h"

#include "modal.h"
#include "text.h"

namespace platform {

// Creates a help window's frame hidden and runs it modally in a message loop of its own. The
// constructor makes the frame alone; the first ShowModal adds the contents and sets shownBefore_,
// which also tells message() whether a DPI change has contents to lay out. WM_CLOSE ends the loop
// through closing_, while modal_ says whether a loop is running that will hide the window.
TForm::TForm(const wchar_t* className, const std::string& caption, int clientWidth, int clientHeight, DWORD style,
             program::Rgb colour, HWND owner)
    : background_(CreateSolidBrush(platform::colour(colour))), dpi_(systemDpi())
{
    const DWORD windowStyle = WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN | style;
    const RECT outer = outerRect(scale().at(clientWidth), scale().at(clientHeight), windowStyle, 0, false, dpi_);
    create({className, 0, IDC_ARROW, background_.get()}, 0, wide(caption), windowStyle, outer, owner);
    // A window that the system puts on a screen of another density takes that one's.
    if (const int dpi = dpiOf(handle()); dpi != dpi_) {
        dpi_ = dpi;
        const RECT sized = outerRect(scale().at(clientWidth), scale().at(clientHeight), windowStyle, 0, false, dpi_);
        SetWindowPos(handle(), nullptr, 0, 0, sized.right - sized.left, sized.bottom - sized.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void TForm::ShowModal()
{
    HWND hwnd = handle();
    TaskWindowsDisabled disabled(hwnd);
    if (!shownBefore_) {
        createContents();
        shownBefore_ = true;
        centreOnScreen(hwnd);
    }
    // The last closing left this true; without the reset a second showing would end at once.
    closing_ = false;
    modal_ = true;
    ShowWindow(hwnd, SW_SHOWNORMAL);
    SetForegroundWindow(hwnd);
    if (HWND first = GetNextDlgTabItem(hwnd, nullptr, FALSE))
        SetFocus(first);
    MSG msg;
    while (!closing_) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0) {
            // The program ends: the outer loop must see the request too.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        // On an error msg holds nothing to dispatch, so the loop ends.
        if (got < 0)
            break;
        // Handles Tab and the other dialog keys; a message it has processed must not be dispatched
        // again.
        if (!IsDialogMessageW(hwnd, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    modal_ = false;
    // Comes before hiding: with the other windows still disabled, the activation could pass to
    // another program.
    disabled.restore();
    ShowWindow(hwnd, SW_HIDE);
}

LRESULT TForm::message(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_DPICHANGED) {
        // Set before layOutContents(), which reads the new DPI through scale().
        dpi_ = dpiOfChange(wParam);
        const RECT& suggested = suggestedRect(lParam);
        SetWindowPos(handle(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                     suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
        if (shownBefore_)
            layOutContents();
        RedrawWindow(handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        return 0;
    }
    if (msg == WM_CLOSE) {
        // The modal loop hides the window once the other windows take input again.
        closing_ = true;
        if (!modal_)
            ShowWindow(handle(), SW_HIDE);
        // Does not reach the base class, as the default handling of WM_CLOSE would destroy the
        // window.
        return 0;
    }
    return Window::message(msg, wParam, lParam);
}

} // namespace platform
