// The board grid's canvas for the core's board painter, its mouse and keyboard
// handling, and its timer.
#include "board_view.h"

#include <windowsx.h>

#include "platform/dpi.h"
#include "platform/error_box.h"

namespace view {

namespace {

// Shows the board in a child window and turns mouse, keyboard, focus and timer messages into calls
// on the core's selection, painter and reveal timer. Input reaches the selection through
// changeMarking, which invalidates just the cells whose marking differs afterwards; WM_PAINT then
// draws the damaged area through Canvas into an off-screen bitmap. Layout sizes are kept unscaled
// and converted with the current DPI whenever they are used, so a new DPI needs only place and a
// repaint. Painting also records what each cell shows, and the accessibility object reports that
// to screen readers.
constexpr UINT_PTR UhrId = 1;
// Used for creating the window and again in place for the frame's size, so that both reckon with
// the same style. The board starts disabled and takes no input until setBoardEnabled.
constexpr DWORD Style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_DISABLED;
constexpr COLORREF GridLineColour = platform::colour(program::clSilver);

// Paints into a bitmap first and shows it in one piece, so that no cell is ever seen
// filled but not yet drawn.
class BufferedPaint {
public:
    BufferedPaint(HDC target, const RECT& area) : target_(target), area_(area)
    {
        dc_ = CreateCompatibleDC(target);
        bitmap_ = CreateCompatibleBitmap(target, area.right - area.left, area.bottom - area.top);
        old_ = SelectObject(dc_, bitmap_);
        // Shifts the origin so that drawing code can go on using client coordinates although the
        // bitmap is only as large as the area. With an area starting at (40, 30), a pixel drawn at
        // (45, 32) lands at (5, 2) in the bitmap.
        SetViewportOrgEx(dc_, -area.left, -area.top, nullptr);
    }
    BufferedPaint(const BufferedPaint&) = delete;
    BufferedPaint& operator=(const BufferedPaint&) = delete;
    // The copy to the target happens here, so the target's device context must still be valid when
    // this object goes.
    ~BufferedPaint()
    {
        // The source position is given in client coordinates as well, because the shifted origin
        // of dc_ applies to reading too.
        BitBlt(target_, area_.left, area_.top, area_.right - area_.left, area_.bottom - area_.top, dc_, area_.left,
               area_.top, SRCCOPY);
        // A bitmap cannot be deleted while it is selected into a device context, so the old one
        // goes back in first.
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    HDC dc() const { return dc_; }

private:
    HDC target_;
    RECT area_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

// Pairs BeginPaint with EndPaint. BeginPaint also validates the update region; without it the
// system would go on sending WM_PAINT.
class PaintStruct {
public:
    explicit PaintStruct(HWND hwnd) : hwnd_(hwnd) { dc_ = BeginPaint(hwnd, &ps_); }
    PaintStruct(const PaintStruct&) = delete;
    PaintStruct& operator=(const PaintStruct&) = delete;
    ~PaintStruct() { EndPaint(hwnd_, &ps_); }
    HDC dc() const { return dc_; }
    const RECT& area() const { return ps_.rcPaint; }

private:
    HWND hwnd_;
    PAINTSTRUCT ps_{};
    HDC dc_;
};

// Serves presses, double clicks and releases alike; the left button's messages take the default.
pictures::GridButton buttonOf(UINT msg)
{
    switch (msg) {
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_RBUTTONUP: return pictures::GridButton::Right;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
    case WM_MBUTTONUP: return pictures::GridButton::Middle;
    default: return pictures::GridButton::Left;
    }
}

} // namespace

TBoardView::TBoardView(HWND parent, const pictures::Rect& bounds, int dpi)
    : bounds_(bounds), dpi_(dpi), systemTimer_(nullptr, 0)
{
    // The window has to exist before place can move it and before the system timer can be bound to
    // its handle.
    create({L"TDrawGrid", CS_DBLCLKS, nullptr, nullptr}, WS_EX_CLIENTEDGE, L"", Style, {}, parent);
    place();
    systemTimer_ = platform::SystemTimer(handle(), UhrId);
    uhr_ = std::make_unique<rtl::TTimer>(systemTimer_, false, game::RevealMilliseconds);
    // A painting that changes what a cell shows tells screen readers its new name.
    shown_.OnChange = [this](int col, int row) { accessible_.nameChanged(col, row); };
}

TBoardView::~TBoardView()
{
    // The timer goes while the window and systemTimer_, on which it was built, are still there.
    uhr_.reset();
    destroy();
}

void TBoardView::setSource(const game::TKarten& karten, const pictures::TBilder& bilder, SharpSource sharp,
                       SetSource sets)
{
    pictures_.setSource(karten, bilder, std::move(sharp), std::move(sets));
}

void TBoardView::setDpi(int dpi)
{
    dpi_ = dpi;
    place();
    InvalidateRect(handle(), nullptr, FALSE);
}

void TBoardView::place()
{
    // The client area holds the layout's inside of the frame; the frame is the
    // system's own at the window's DPI.
    const pictures::Rect inside{bounds_.x + pictures::GridFrameWidth, bounds_.y + pictures::GridFrameWidth,
                                bounds_.width - 2 * pictures::GridFrameWidth,
                                bounds_.height - 2 * pictures::GridFrameWidth};
    // Scaling is applied to the inside and not to the outer bounds, since the frame's real width
    // need not be the scaled layout width.
    const pictures::Rect client = scale().rect(inside);
    const RECT outer = platform::outerRect(client.width, client.height, Style, WS_EX_CLIENTEDGE, false, dpi_);
    // The outer rectangle is relative to a client area at (0, 0). If the frame is 2 pixels wide,
    // outer.left is -2 and the window starts 2 pixels left of client.x, which puts the client area
    // exactly at client.x.
    SetWindowPos(handle(), nullptr, client.x + outer.left, client.y + outer.top, outer.right - outer.left,
                 outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TBoardView::repaintBoard()
{
    // RDW_UPDATENOW paints before this returns, unlike the InvalidateRect calls elsewhere, which
    // wait for the message loop.
    RedrawWindow(handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void TBoardView::setBoardEnabled(bool enabled)
{
    EnableWindow(handle(), enabled ? TRUE : FALSE);
}

void TBoardView::setBoardHandCursor()
{
    handCursor_ = true;
    POINT point;
    GetCursorPos(&point);
    // WM_SETCURSOR comes only when the mouse moves, so a pointer already resting on the board is
    // changed here.
    if (WindowFromPoint(point) == handle())
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
}

void TBoardView::setDefaultColWidth(int width)
{
    // Changes only the grid inside; the window keeps its size until setWidth or setHeight is
    // called.
    grid_.colWidth = width;
    InvalidateRect(handle(), nullptr, FALSE);
}

void TBoardView::setDefaultRowHeight(int height)
{
    grid_.rowHeight = height;
    InvalidateRect(handle(), nullptr, FALSE);
}

void TBoardView::setHeight(int height)
{
    bounds_.height = height;
    place();
}

void TBoardView::setWidth(int width)
{
    bounds_.width = width;
    place();
}

RECT TBoardView::cellBounds(int col, int row) const
{
    const pictures::Rect cell = scale().rect(grid_.cellRect(col, row));
    return {cell.x, cell.y, cell.x + cell.width, cell.y + cell.height};
}

// Compares the state before and after the change, so any code that alters selection_ or focused_
// has to run inside the callback, or the old marking stays on the screen.
void TBoardView::changeMarking(const std::function<void()>& change)
{
    const pictures::GridSelection before = selection_;
    const bool focusedBefore = focused_;
    change();
    for (const game::Cell cell : pictures::changedMarking(before, focusedBefore, selection_, focused_)) {
        const RECT bounds = cellBounds(cell.col, cell.row);
        InvalidateRect(handle(), &bounds, FALSE);
    }
    // Screen readers hear of a focus move when the board gains the focus or when the current cell
    // changes while it has it, but not when the focus is lost.
    if (focused_ && (!focusedBefore || before.current() != selection_.current()))
        accessible_.focusMoved();
}

// The board painter's operations on a device context in client coordinates, which
// GDI clips to what is being painted.
class TBoardView::Canvas final : public pictures::BoardCanvas {
public:
    Canvas(TBoardView& tisch, HDC dc) : images_(tisch.images_), dc_(dc), pictures_(CreateCompatibleDC(dc)) {}
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas() override { DeleteDC(pictures_); }

    void fill(const pictures::Rect& area, pictures::BoardColour colour) override
    {
        if (area.width <= 0 || area.height <= 0)
            return;
        const RECT rect{area.x, area.y, area.x + area.width, area.y + area.height};
        // An opaque text output without any text fills the rectangle with the background colour,
        // so no brush has to be made.
        SetBkColor(dc_, colours_[static_cast<int>(colour)]);
        ExtTextOutW(dc_, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
    }
    void drawPicture(const pictures::Rect& at, const pictures::CellPicture& picture) override
    {
        // A version is never given twice, so an unchanged one means the same pixels,
        // whichever object of the slot shows them now.
        const bitmap::TBitmap& from = *picture.pixels;
        SlotImage& image = images_[static_cast<std::size_t>(picture.slot)];
        // The scaled picture is reused while version and size stay the same, so repainting a card
        // is normally a plain copy. A missing dib also forces a new one.
        if (image.version != from.Version() || image.width != at.width || image.height != at.height || !image.dib) {
            // When this fails nothing is drawn and the cached entry is left as it was, so the next
            // painting tries again.
            platform::Bitmap dib = platform::createPictureDib(pictures::viewOf(from), at.width, at.height);
            if (!dib)
                return;
            image = {from.Version(), std::move(dib), at.width, at.height};
        }
        HGDIOBJ old = SelectObject(pictures_, image.dib.get());
        BitBlt(dc_, at.x, at.y, at.width, at.height, pictures_, 0, 0, SRCCOPY);
        SelectObject(pictures_, old);
    }
    void drawFocusRect(const pictures::Rect& cell) override
    {
        const RECT rect{cell.x, cell.y, cell.x + cell.width, cell.y + cell.height};
        // DrawFocusRect works by XOR: a second call on the same pixels would take the rectangle
        // away again.
        DrawFocusRect(dc_, &rect);
    }

private:
    std::array<SlotImage, pictures::Bildzahl>& images_;
    HDC dc_;
    HDC pictures_;
    // By pictures::BoardColour: the window, the highlight, the lines.
    const COLORREF colours_[3] = {GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_HIGHLIGHT), GridLineColour};
};

void TBoardView::paint(HDC dc, const RECT& update)
{
    RECT client;
    GetClientRect(handle(), &client);
    // The scene only points at the members, so it is valid for this one call. The client size is
    // already in device pixels.
    const pictures::BoardScene scene{grid_,     scale(),    client.right, client.bottom,
                                     &selection_, focused_, &pictures_,  &shown_};
    Canvas canvas(*this, dc);
    pictures::PaintBoard(scene, canvas,
                         pictures::Rect{update.left, update.top, update.right - update.left, update.bottom - update.top});
}

void TBoardView::press(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // SetFocus sends WM_SETFOCUS before it returns, so focused_ is already set when the press is
    // handled.
    SetFocus(handle());
    const game::Cell cell = pictures::cellAtDevice(grid_, scale(), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    const pictures::GridButton button = buttonOf(msg);
    const bool isDouble = msg == WM_LBUTTONDBLCLK || msg == WM_RBUTTONDBLCLK || msg == WM_MBUTTONDBLCLK;
    changeMarking([&] { selection_.press(cell, button, isDouble, (wParam & MK_SHIFT) != 0); });
    // With the capture, moves and the release still arrive when the pointer leaves the board
    // during a drag.
    if (selection_.dragging())
        SetCapture(handle());
    // Told last, when the selection already reflects the press.
    if (OnMouseDown)
        OnMouseDown(cell);
}

void TBoardView::key(WPARAM key)
{
    pictures::GridKey gridKey{};
    switch (key) {
    case VK_UP: gridKey = pictures::GridKey::Up; break;
    case VK_DOWN: gridKey = pictures::GridKey::Down; break;
    case VK_LEFT: gridKey = pictures::GridKey::Left; break;
    case VK_RIGHT: gridKey = pictures::GridKey::Right; break;
    case VK_PRIOR: gridKey = pictures::GridKey::PageUp; break;
    case VK_NEXT: gridKey = pictures::GridKey::PageDown; break;
    case VK_HOME: gridKey = pictures::GridKey::Home; break;
    case VK_END: gridKey = pictures::GridKey::End; break;
    default: return;
    }
    // A negative value means the key is down, as of the message being handled and not of this
    // instant.
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    changeMarking([&] { selection_.key(gridKey, shift, ctrl); });
}

LRESULT TBoardView::message(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_PAINT: {
        // The order of these two matters: the buffer is destroyed first and copies its pixels
        // while the paint context is still open.
        const PaintStruct ps(handle());
        const BufferedPaint buffer(ps.dc(), ps.area());
        paint(buffer.dc(), ps.area());
        return 0;
    }
    case WM_ERASEBKGND: return 1;  // every pixel is painted in WM_PAINT
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK: press(msg, wParam, lParam); return 0;
    case WM_MOUSEMOVE:
        if (selection_.dragging()) {
            const game::Cell cell = pictures::cellAtDevice(grid_, scale(), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            changeMarking([&] { selection_.drag(cell, (wParam & MK_LBUTTON) != 0); });
        }
        return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        selection_.release(buttonOf(msg));
        // ReleaseCapture sends WM_CAPTURECHANGED, which releases the left button in the selection
        // once more, so a repeated release has to be harmless there.
        if (msg == WM_LBUTTONUP && GetCapture() == handle())
            ReleaseCapture();
        return 0;
    case WM_CAPTURECHANGED:
        // Losing the mouse ends a drag as the left button's release does.
        selection_.release(pictures::GridButton::Left);
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        changeMarking([&] { focused_ = msg == WM_SETFOCUS; });
        return 0;
    // Makes the dialog handling in the message loop pass the arrow keys on to key. Tab is not
    // asked for and goes on moving the focus.
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_GETOBJECT:
        // Zero means no object was given, and the default handling answers instead.
        if (const LRESULT object = accessible_.answer(wParam, lParam))
            return object;
        break;
    case WM_KEYDOWN: key(wParam); return 0;
    case WM_SETCURSOR:
        // Over the frame the default handling chooses the cursor.
        if (LOWORD(lParam) == HTCLIENT) {
            SetCursor(LoadCursorW(nullptr, handCursor_ ? IDC_HAND : IDC_ARROW));
            return TRUE;
        }
        break;
    case WM_TIMER:
        if (wParam == UhrId)
            program::guarded([this] { uhr_->tick(); }, platform::applicationErrorBox());
        return 0;
    default: break;
    }
    return Window::message(msg, wParam, lParam);
}

} // namespace view
