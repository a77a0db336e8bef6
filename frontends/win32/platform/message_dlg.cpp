// The message box: a dialog without a template's controls, laid out from the
// message font's measures.
#include "message_dlg.h"

#include <windows.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "dpi.h"
#include "gdi.h"
#include "modal.h"
#include "text.h"
#include "window.h"

namespace platform {

namespace {

// Shows a modal message box and returns the answer chosen. MessageDlg keeps a Box on its stack and
// passes its address to boxProcedure, which stores it with the dialog; it stays valid because
// DialogBoxIndirectParamW returns only after the dialog has ended. layOut() builds the controls
// from the Box and sizes the window around them, and finish() records the answer and closes. A
// button's id is FirstButtonId plus its index, which is how a command finds its result again.
constexpr int FirstButtonId = 100;

// The state of one showing. kind and disabled belong to others and must outlive it; the font is
// held here because the controls go on using it after layOut() returns.
struct Box {
    const program::BoxKind& kind;
    std::wstring text;
    std::wstring caption;
    TaskWindowsDisabled* disabled;
    Font font = Font();  // made at the box's DPI when it is laid out
    // Stands unless finish() stores another answer.
    program::ModalResult result = program::ModalResult::Cancel;
};

// The names are identifiers of the system's stock icons, not readable text, and are loaded with a
// null instance.
const wchar_t* systemIcon(program::BoxIcon icon)
{
    switch (icon) {
    case program::BoxIcon::Question: return IDI_QUESTION;
    case program::BoxIcon::Information: return IDI_INFORMATION;
    case program::BoxIcon::Stop: return IDI_HAND;
    }
    return IDI_HAND;
}

// For a child window the menu parameter carries the control's id. The icon and the text get -1, as
// they answer no command.
HWND addControl(HWND box, const wchar_t* className, const std::wstring& text, DWORD style, RECT r, int id, HFONT font)
{
    HWND control = CreateWindowExW(0, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, r.left, r.top,
                                   r.right - r.left, r.bottom - r.top, box,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance(), nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
}

// Lays the box out in measures of its font's average character (dialog units, a
// quarter of its width and an eighth of its height), as the system's own boxes do.
void layOut(HWND hwnd, Box& box)
{
    box.font = createMessageFont(dpiOf(hwnd));
    HDC dc = GetDC(hwnd);
    HGDIOBJ old = SelectObject(dc, box.font.get());
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SIZE alphabet{};
    const wchar_t* letters = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    GetTextExtentPoint32W(dc, letters, 52, &alphabet);
    // The average letter width, rounded: 52 letters of 338 pixels give 338 / 26 = 13, then (13 +
    // 1) / 2 = 7.
    const int unitX = (alphabet.cx / 26 + 1) / 2;
    const int unitY = metrics.tmHeight;
    // MulDiv rounds to the nearest pixel: with unitX 7, a button of 50 units is 350 / 4 = 87.5, so
    // 88 pixels.
    auto dluX = [&](int n) { return MulDiv(n, unitX, 4); };
    auto dluY = [&](int n) { return MulDiv(n, unitY, 8); };

    // Half the screen's width is where lines wrap; DT_CALCRECT then narrows the rectangle for
    // shorter text and sets its height.
    RECT textRect{0, 0, GetSystemMetrics(SM_CXSCREEN) / 2, 0};
    const UINT textFlags = DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS;
    DrawTextW(dc, box.text.c_str(), -1, &textRect, textFlags | DT_CALCRECT);
    SelectObject(dc, old);
    ReleaseDC(hwnd, dc);

    const int margin = dluX(8);
    const int top = dluY(8);
    const int spacing = dluX(10);
    const int iconSize = GetSystemMetrics(SM_CXICON);
    const int buttonWidth = dluX(50);
    const int buttonHeight = dluY(14);
    const int buttonSpacing = dluX(4);
    const int count = static_cast<int>(box.kind.buttons.size());
    // One gap fewer than there are buttons: two of 88 pixels with a gap of 7 take 183.
    const int buttonsWidth = count * buttonWidth + (count - 1) * buttonSpacing;

    const int textLeft = margin + iconSize + spacing;
    const int textWidth = textRect.right - textRect.left;
    const int textHeight = textRect.bottom - textRect.top;
    // Whichever needs more room decides the width, the icon with its text or the row of buttons,
    // so a short message cannot cut buttons off.
    const int clientWidth = std::max(textLeft + textWidth + margin, buttonsWidth + 2 * margin);
    const int buttonTop = top + std::max(iconSize, textHeight) + dluY(10);
    const int clientHeight = buttonTop + buttonHeight + top;

    HWND icon = addControl(hwnd, L"STATIC", L"", SS_ICON, {margin, top, margin + iconSize, top + iconSize}, -1,
                           nullptr);
    // The stock icon is shared by the system, so it is not destroyed here.
    SendMessageW(icon, STM_SETICON, reinterpret_cast<WPARAM>(LoadIconW(nullptr, systemIcon(box.kind.icon))), 0);
    addControl(hwnd, L"STATIC", box.text, SS_LEFT | SS_NOPREFIX,
               {textLeft, top, textLeft + textWidth, top + textHeight}, -1, box.font.get());

    int left = (clientWidth - buttonsWidth) / 2;
    for (int i = 0; i < count; ++i) {
        const bool isDefault = i == box.kind.defaultButton;
        HWND button = addControl(hwnd, L"BUTTON", wide(box.kind.buttons[static_cast<std::size_t>(i)].caption),
                                 WS_TABSTOP | (isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON),
                                 {left, buttonTop, left + buttonWidth, buttonTop + buttonHeight}, FirstButtonId + i,
                                 box.font.get());
        if (isDefault) {
            // Tells the dialog which button Enter presses; the style alone only draws it as the
            // default.
            SendMessageW(hwnd, DM_SETDEFID, static_cast<WPARAM>(FirstButtonId + i), 0);
            SetFocus(button);
        }
        left += buttonWidth + buttonSpacing;
    }

    // The styles are read back from the window, so that the frame is reckoned from those it really
    // has.
    const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE));
    const DWORD exStyle = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE));
    RECT outer{0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&outer, style, FALSE, exStyle);
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    SetWindowPos(hwnd, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, SWP_NOZORDER);
}

void finish(HWND hwnd, Box& box, program::ModalResult result)
{
    // No answer for this key or close box: the box stays open.
    if (result == program::ModalResult::None)
        return;
    box.result = result;
    // The other windows take input again before the box goes, so that the activation
    // returns to the program.
    box.disabled->restore();
    EndDialog(hwnd, 0);
}

INT_PTR CALLBACK boxProcedure(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Null until WM_INITDIALOG has stored it, so a case handling earlier messages must not use it.
    Box* box = reinterpret_cast<Box*>(GetWindowLongPtrW(hwnd, DWLP_USER));
    switch (msg) {
    case WM_INITDIALOG:
        box = reinterpret_cast<Box*>(lParam);
        // Stored before layOut(), so that messages sent while the controls are made already find
        // the box.
        SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
        SetWindowTextW(hwnd, box->caption.c_str());
        layOut(hwnd, *box);
        return FALSE;  // the focus is set: on the default button
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        // IDCANCEL is 2, well below FirstButtonId, so it cannot be mistaken for a button.
        if (id == IDCANCEL)  // Esc
            finish(hwnd, *box, program::AnswerFor(box->kind, program::BoxKey::Escape));
        else if (id >= FirstButtonId && id < FirstButtonId + static_cast<int>(box->kind.buttons.size()))
            finish(hwnd, *box, box->kind.buttons[static_cast<std::size_t>(id - FirstButtonId)].result);
        return TRUE;
    }
    case WM_CLOSE:  // the close box, the system menu, Alt+F4
        finish(hwnd, *box, program::AnswerFor(box->kind, program::BoxKey::CloseBox));
        return TRUE;
    default:
        return FALSE;
    }
}

// A dialog template with a caption bar and no controls; the box adds its own.
std::vector<WORD> emptyTemplate()
{
    // The header's 18 bytes are nine words, and the three after it make twelve. Its size and
    // position stay zero, as layOut() sets them later.
    std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD) + 3, 0);
    auto* dialog = reinterpret_cast<DLGTEMPLATE*>(words.data());
    // Without DS_SETFONT the template carries no font data after the title.
    dialog->style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    dialog->cdit = 0;
    // The words after the header are all zero: no menu, the default class, no title.
    return words;
}

} // namespace

program::ModalResult MessageDlg(const program::BoxKind& kind, const std::string& text, const std::string& caption)
{
    // Made before the box exists, so there is no handle of its own to pass.
    TaskWindowsDisabled disabled(nullptr);
    // A caption given by the kind goes before the caller's.
    Box box{kind, wide(text), wide(kind.caption ? kind.caption : caption), &disabled};
    const std::vector<WORD> dialog = emptyTemplate();
    HWND owner = disabled.previousActive();
    const INT_PTR shown = DialogBoxIndirectParamW(instance(), reinterpret_cast<const DLGTEMPLATE*>(dialog.data()),
                                                  owner, boxProcedure, reinterpret_cast<LPARAM>(&box));
    // finish() has normally done this already; the call here covers a box that never opened, so
    // restore() must bear being called twice.
    disabled.restore();
    // Without this a box that failed to open would be reported as Cancel, as if the user had
    // chosen it.
    if (shown == -1)
        throw std::runtime_error("message box could not be shown");
    return box.result;
}

} // namespace platform
