// The board grid's painting, mouse and keyboard handling, and its timer.
#include "tisch.h"

#include <windowsx.h>

#include "platform/dpi.h"

namespace view {

namespace {

// Passed to the system timer in the constructor and compared in WM_TIMER; both must use the same
// id for the ticks to reach uhr_.
constexpr UINT_PTR UhrId = 1;
// Used for creating the window and again in place() for its frame size, so both see the same
// styles. WS_DISABLED means no mouse or keyboard input arrives until setBoardEnabled(true).
constexpr DWORD Style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_DISABLED;
constexpr COLORREF GridLineColour = platform::colour(program::clSilver);

// Paints into a bitmap first and shows it in one piece, so that no cell is ever seen
// filled but not yet drawn.
class BufferedPaint {
public:
    // The bitmap covers the area alone, while callers go on drawing in client coordinates: with an
    // area starting at (40, 20), the moved viewport origin puts client pixel (45, 22) at (5, 2) of
    // the bitmap.
    BufferedPaint(HDC target, const RECT& area) : target_(target), area_(area)
    {
        dc_ = CreateCompatibleDC(target);
        bitmap_ = CreateCompatibleBitmap(target, area.right - area.left, area.bottom - area.top);
        old_ = SelectObject(dc_, bitmap_);
        SetViewportOrgEx(dc_, -area.left, -area.top, nullptr);
    }
    BufferedPaint(const BufferedPaint&) = delete;
    BufferedPaint& operator=(const BufferedPaint&) = delete;
    ~BufferedPaint()
    {
        // The source point goes through the shifted origin too, so area_.left, area_.top names the
        // bitmap's first pixel.
        BitBlt(target_, area_.left, area_.top, area_.right - area_.left, area_.bottom - area_.top, dc_, area_.left,
               area_.top, SRCCOPY);
        // GDI does not delete a bitmap that is still selected into a DC, so the old one goes back
        // first.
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

// Pairs BeginPaint with EndPaint on every way out of the scope. BeginPaint also validates the
// update region; without it Windows would keep sending WM_PAINT.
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

// Down, double click and up of one button map to the same value, so that a release can be matched
// to its press. The left button's messages take the default.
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

// ETO_OPAQUE with no text fills the rectangle in the background colour, with no brush to create
// and delete. An empty or inverted rectangle draws nothing, which paint() relies on when the grid
// reaches the client's edge.
void fill(HDC dc, const RECT& rect, COLORREF colour)
{
    if (rect.right <= rect.left || rect.bottom <= rect.top)
        return;
    SetBkColor(dc, colour);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
}

} // namespace

TTisch::TTisch(HWND parent, const pictures::Rect& bounds, int dpi)
    : bounds_(bounds), dpi_(dpi), systemTimer_(nullptr, 0)
{
    // Created with empty bounds; place() then gives the real ones, which depend on the DPI and the
    // frame.
    create({L"TDrawGrid", CS_DBLCLKS, nullptr, nullptr}, WS_EX_CLIENTEDGE, L"", Style, {}, parent);
    place();
    // The timer belongs to the window's handle, so it can be made only after create(); the
    // initialiser list holds an empty one until then.
    systemTimer_ = platform::WindowTimer(handle(), UhrId);
    uhr_ = std::make_unique<rtl::TTimer>(systemTimer_, false, game::RevealMilliseconds);
    // OnTimer is looked up at each tick, so the owner may set or replace it after construction.
    uhr_->OnTimer = [this] {
        if (OnTimer)
            OnTimer();
    };
}

TTisch::~TTisch()
{
    // The timer goes while its window still exists, and its callback, which captures this, goes
    // with it.
    uhr_.reset();
    destroy();
}

// Only stores the sources and asks for no repaint: cards appear with the next WM_PAINT. The cached
// images can stay, since slotImage() compares versions.
void TTisch::setSource(const game::TKarten& karten, const pictures::TBilder& bilder, SharpSource sharp,
                       SetSource sets)
{
    karten_ = &karten;
    bilder_ = &bilder;
    sharp_ = std::move(sharp);
    sets_ = std::move(sets);
}

void TTisch::setDpi(int dpi)
{
    dpi_ = dpi;
    place();
    // Resizing alone would not repaint what stays visible, yet every cell has a new device size.
    // The cached images are remade as they are drawn, because their sizes no longer match.
    InvalidateRect(handle(), nullptr, FALSE);
}

void TTisch::place()
{
    // The client area holds the layout's inside of the frame; the frame is the
    // system's own at the window's DPI.
    const pictures::Rect inside{bounds_.x + pictures::GridFrameWidth, bounds_.y + pictures::GridFrameWidth,
                                bounds_.width - 2 * pictures::GridFrameWidth,
                                bounds_.height - 2 * pictures::GridFrameWidth};
    const pictures::Rect client = scale().rect(inside);
    const RECT outer = platform::outerRect(client.width, client.height, Style, WS_EX_CLIENTEDGE, false, dpi_);
    // outer is relative to the client area's origin, so adding its left and top moves the window
    // until the client area lands at client.x, client.y.
    SetWindowPos(handle(), nullptr, client.x + outer.left, client.y + outer.top, outer.right - outer.left,
                 outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TTisch::repaintBoard()
{
    // RDW_UPDATENOW has WM_PAINT handled before the call returns, so the change does not wait for
    // the message loop.
    RedrawWindow(handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void TTisch::setBoardEnabled(bool enabled)
{
    EnableWindow(handle(), enabled ? TRUE : FALSE);
}

void TTisch::setBoardHandCursor()
{
    handCursor_ = true;
    POINT point;
    GetCursorPos(&point);
    // WM_SETCURSOR comes with mouse movement, so a pointer already resting on the board is given
    // the hand here.
    if (WindowFromPoint(point) == handle())
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
}

// Changes the cells within the grid but not the window, whose size follows only from bounds_ and
// the DPI.
void TTisch::setDefaultColWidth(int width)
{
    grid_.colWidth = width;
    InvalidateRect(handle(), nullptr, FALSE);
}

void TTisch::setDefaultRowHeight(int height)
{
    grid_.rowHeight = height;
    InvalidateRect(handle(), nullptr, FALSE);
}

void TTisch::setHeight(int height)
{
    bounds_.height = height;
    place();
}

void TTisch::setWidth(int width)
{
    bounds_.width = width;
    place();
}

RECT TTisch::cellBounds(int col, int row) const
{
    const pictures::Rect cell = scale().rect(grid_.cellRect(col, row));
    return {cell.x, cell.y, cell.x + cell.width, cell.y + cell.height};
}

// Every change to the current cell, selection or focus that can alter the marking goes through
// here: the state is copied, changed, and the two compared. change must act at once, as the
// comparison follows directly.
void TTisch::changeMarking(const std::function<void()>& change)
{
    const pictures::GridSelection before = selection_;
    const bool focusedBefore = focused_;
    change();
    for (const game::Cell cell : pictures::changedMarking(before, focusedBefore, selection_, focused_)) {
        const RECT bounds = cellBounds(cell.col, cell.row);
        InvalidateRect(handle(), &bounds, FALSE);
    }
    // Reported when the focus arrives, even on the same cell, and when the current cell moves
    // while focused. Losing the focus, or moving without it, is not reported.
    if (focused_ && (!focusedBefore || before.current() != selection_.current()))
        accessible_.focusMoved();
}

// Gives the slot's cached image, or nullptr for no picture, an empty one or a failed DIB. slot
// indexes images_ unchecked and must lie below Bildzahl. The pointer refers into the cache, so its
// contents change when the slot is next remade.
const TTisch::SlotImage* TTisch::slotImage(int slot)
{
    const bitmap::TBitmap* own = bilder_ ? (*bilder_)[slot].get() : nullptr;
    if (!own || own->Empty())
        return nullptr;
    // At scale 1 the picture at its own size; at any other it covers its own size in
    // layout pixels, from the twice-size picture above 1 where there is one.
    const int width = scale().at(own->Width());
    const int height = scale().at(own->Height());
    const bitmap::TBitmap* sharp = scale().scale > 1 && sharp_ ? sharp_(slot) : nullptr;
    const bitmap::TBitmap& from = sharp ? *sharp : *own;
    // A version is never given twice, so an unchanged one means the same pixels,
    // whichever object of the slot shows them now.
    SlotImage& image = images_[static_cast<std::size_t>(slot)];
    if (image.version != from.Version() || image.width != width || image.height != height || !image.dib) {
        platform::Bitmap dib = platform::createPictureDib(pictures::viewOf(from), width, height);
        if (!dib)
            return nullptr;
        // Stored only after the DIB was made, so a failure leaves the old entry and the next paint
        // tries again.
        image = {from.Version(), std::move(dib), width, height};
    }
    return &image;
}

void TTisch::paint(HDC dc, const RECT& update)
{
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    const int gridWidth = scale().at(grid_.clientWidth());
    const int gridHeight = scale().at(grid_.clientHeight());
    // What lies beyond the last column or row has the window colour.
    RECT client;
    GetClientRect(handle(), &client);
    // With a grid of 200 by 150 in a client of 210 by 160, this strip covers x 200 to 210 over the
    // full height, and the next y 150 to 160 up to x 200, so the corner is filled once.
    fill(dc, {gridWidth, 0, client.right, client.bottom}, window);
    fill(dc, {0, gridHeight, gridWidth, client.bottom}, window);
    // The lines fill what lies between the cells, after each column and each row.
    for (const pictures::Rect& line : pictures::LineRects(grid_, scale()))
        fill(dc, {line.x, line.y, line.x + line.width, line.y + line.height}, GridLineColour);
    // One memory DC serves all cells. The variable does not hide the namespace pictures, since a
    // name before :: is looked up only among namespaces and types.
    HDC pictures = CreateCompatibleDC(dc);
    for (int row = 0; row < grid_.rowCount; ++row)
        for (int col = 0; col < grid_.colCount; ++col) {
            const RECT cell = cellBounds(col, row);
            RECT overlap;
            // A skipped cell does not reach TischDrawCell, so its recorded name stays that of its
            // last drawing.
            if (!IntersectRect(&overlap, &cell, &update))
                continue;
            const pictures::CellMarking mark = selection_.marking(col, row, focused_);
            fill(dc, cell, mark.highlit ? highlight : window);
            // Background, picture, focus rectangle, in this order: each would be covered by the
            // one before it if drawn earlier.
            TischDrawCell(dc, pictures, col, row);
            if (mark.focusRect)
                DrawFocusRect(dc, &cell);
        }
    DeleteDC(pictures);
}

void TTisch::TischDrawCell(HDC dc, HDC pictures, int ACol, int ARow)
{
    if (!karten_)
        return;
    const int slot = pictures::SlotOf((*karten_)(ACol, ARow));
    const SlotImage* image = slotImage(slot);
    const bitmap::TBitmap* drawn = image ? (*bilder_)[slot].get() : nullptr;
    // Noted before the return below, so that a cell whose picture is gone is recorded as well.
    // Screen readers are told only when note() reports a difference.
    if (shown_.note(ACol, ARow, program::ShownOf(slot, drawn, drawn && sets_ ? sets_(slot) : nullptr)))
        accessible_.nameChanged(ACol, ARow);
    if (!image)
        return;
    // From the cell's top left corner, not clipped to the cell.
    const RECT cell = cellBounds(ACol, ARow);
    HGDIOBJ old = SelectObject(pictures, image->dib.get());
    BitBlt(dc, cell.left, cell.top, image->width, image->height, pictures, 0, 0, SRCCOPY);
    // Takes the cached DIB out of the shared DC again; a bitmap can be selected into only one DC
    // at a time.
    SelectObject(pictures, old);
}

void TTisch::press(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // WM_SETFOCUS is handled inside this call, so focused_ is already up to date when the press
    // changes the marking below.
    SetFocus(handle());
    const game::Cell cell = pictures::cellAtDevice(grid_, scale(), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    const pictures::GridButton button = buttonOf(msg);
    const bool isDouble = msg == WM_LBUTTONDBLCLK || msg == WM_RBUTTONDBLCLK || msg == WM_MBUTTONDBLCLK;
    changeMarking([&] { selection_.press(cell, button, isDouble, (wParam & MK_SHIFT) != 0); });
    // With the capture, moves and the release still arrive when the pointer leaves the board
    // during a drag.
    if (selection_.dragging())
        SetCapture(handle());
    // Comes last, so the handler finds the selection and the capture already settled.
    if (OnMouseDown)
        OnMouseDown(cell);
}

void TTisch::key(WPARAM key)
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
    // The high bit, and so a negative value, means held down. GetKeyState gives the state as of
    // this key message, not the keyboard's present one.
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    changeMarking([&] { selection_.key(gridKey, shift, ctrl); });
}

LRESULT TTisch::message(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_PAINT: {
        const PaintStruct ps(handle());
        // Declared after ps and so destroyed before it: the finished bitmap is copied while the
        // paint DC is still valid.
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
            // The macros keep the sign, which matters under capture: left of or above the client
            // area the coordinates are negative.
            const game::Cell cell = pictures::cellAtDevice(grid_, scale(), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            changeMarking([&] { selection_.drag(cell, (wParam & MK_LBUTTON) != 0); });
        }
        return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        selection_.release(buttonOf(msg));
        // ReleaseCapture sends WM_CAPTURECHANGED at once, so a left release reaches
        // selection_.release twice; the second call must do no harm.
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
    // Under a dialog-style message loop the arrow keys come here as WM_KEYDOWN instead of moving
    // the focus; Tab still leaves the board.
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_GETOBJECT:
        // An answer of 0 goes on to the window's default handling.
        if (const LRESULT object = accessible_.answer(wParam, lParam))
            return object;
        break;
    case WM_KEYDOWN: key(wParam); return 0;
    case WM_SETCURSOR:
        // Only over the client area; the frame keeps the default cursor. TRUE ends the handling,
        // so that no other window sets the cursor again.
        if (LOWORD(lParam) == HTCLIENT) {
            SetCursor(LoadCursorW(nullptr, handCursor_ ? IDC_HAND : IDC_ARROW));
            return TRUE;
        }
        break;
    case WM_TIMER:
        if (wParam == UhrId)
            uhr_->tick();
        return 0;
    default: break;
    }
    return Window::message(msg, wParam, lParam);
}

} // namespace view
