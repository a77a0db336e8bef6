// The label's painting, sizing and mouse events.
#include "label.h"

#include <windowsx.h>

#include "platform/text.h"

namespace help {

// Paints one text window and turns its mouse messages into the three callbacks, each called only
// when set. The constructor, setLook and setScale all make the font first and then call place(),
// which measures an auto-sized text with that font; in the reverse order the box would fit the old
// font. inside_ and pressed_ carry the pointer's state from one message to the next. layout_ is a
// reference, so the layout entry has to outlive the label.
TLabel::TLabel(HWND parent, const program::infowindow::Label& layout, COLORREF ground,
               const pictures::DeviceScale& scale)
    : layout_(layout)
    , text_(platform::wide(layout.text))
    , fontSpec_(layout.font)
    , scale_(scale)
    , font_(platform::createFont(layout.font, scale))
    , colour_(layout.windowText ? GetSysColor(COLOR_WINDOWTEXT) : platform::colour(layout.colour))
    , ground_(ground)
{
    const program::Rect box = scale.rect(layout.box);
    // A second press of a double click is no click: a link opens once.
    create({L"TLabel", CS_DBLCLKS, nullptr, nullptr}, 0, text_, WS_CHILD | WS_VISIBLE,
           {box.x, box.y, box.x + box.width, box.y + box.height}, parent);
    place();
}

TLabel::~TLabel()
{
    // Runs here because message() and font_ still exist; once the base destructor begins, virtual
    // calls no longer reach this class.
    destroy();
}

void TLabel::setLook(const program::infowindow::LinkLook& look)
{
    fontSpec_.underline = look.underline;
    colour_ = platform::colour(look.colour);
    fontSpec_.pixels = look.pixels;
    // The move assignment swaps handles, so the previous font is deleted with the temporary.
    font_ = platform::createFont(fontSpec_, scale_);
    place();
    InvalidateRect(handle(), nullptr, TRUE);
}

void TLabel::setScale(const pictures::DeviceScale& scale)
{
    scale_ = scale;
    font_ = platform::createFont(fontSpec_, scale_);
    place();
    InvalidateRect(handle(), nullptr, TRUE);
}

void TLabel::place()
{
    program::Rect box = scale_.rect(layout_.box);
    // A layout width of 0 marks an auto-sized label: it keeps the scaled left and top and takes
    // the extent of its text as one line.
    if (layout_.box.width == 0) {
        const SIZE size = platform::textExtent(font_.get(), text_.c_str());
        box.width = size.cx;
        box.height = size.cy;
    }
    SetWindowPos(handle(), nullptr, box.x, box.y, box.width, box.height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TLabel::paint(HDC dc)
{
    RECT client;
    GetClientRect(handle(), &client);
    SetBkColor(dc, ground_);
    // With no characters and ETO_OPAQUE this only fills the client area with ground_, which
    // WM_ERASEBKGND leaves undone.
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &client, nullptr, 0, nullptr);
    HGDIOBJ old = SelectObject(dc, font_.get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colour_);
    UINT flags = DT_NOPREFIX | (layout_.align == program::infowindow::Align::Centre ? DT_CENTER : DT_LEFT);
    RECT area = client;
    if (layout_.wordWrap) {
        flags |= DT_WORDBREAK;
        RECT measured = client;
        DrawTextW(dc, text_.c_str(), -1, &measured, flags | DT_CALCRECT);
        // DrawTextW centres vertically only for single lines, so wrapped text is moved by hand: a
        // client 60 high with text 40 high shifts it down by 10.
        OffsetRect(&area, 0, ((client.bottom - client.top) - (measured.bottom - measured.top)) / 2);
    }
    DrawTextW(dc, text_.c_str(), -1, &area, flags);
    SelectObject(dc, old);
}

LRESULT TLabel::message(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(handle(), &ps);
        paint(dc);
        EndPaint(handle(), &ps);
        return 0;
    }
    case WM_ERASEBKGND: return 1;
    case WM_SETCURSOR:
        if (LOWORD(lParam) == HTCLIENT) {
            SetCursor(LoadCursorW(nullptr, layout_.handCursor ? IDC_HAND : IDC_ARROW));
            return TRUE;
        }
        break;
    case WM_MOUSEMOVE: {
        // Asked anew on every move: a click's capture ends the tracking.
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, handle(), 0};
        TrackMouseEvent(&track);
        if (!inside_) {
            inside_ = true;
            if (OnMouseEnter)
                OnMouseEnter();
        }
        return 0;
    }
    case WM_MOUSELEAVE:
        inside_ = false;
        if (OnMouseLeave)
            OnMouseLeave();
        return 0;
    case WM_LBUTTONDOWN:
        pressed_ = true;
        SetCapture(handle());
        return 0;
    case WM_LBUTTONUP:
        if (pressed_) {
            // Cleared first, because ReleaseCapture sends WM_CAPTURECHANGED at once. The capture
            // also brings releases outside the label here, possibly with negative coordinates, and
            // PtInRect drops those.
            pressed_ = false;
            ReleaseCapture();
            RECT client;
            GetClientRect(handle(), &client);
            const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            if (PtInRect(&client, point) && OnClick)
                OnClick();
        }
        return 0;
    case WM_CAPTURECHANGED: pressed_ = false; return 0;
    default: break;
    }
    return Window::message(msg, wParam, lParam);
}

} // namespace help
