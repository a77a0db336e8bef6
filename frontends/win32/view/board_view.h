// The board grid Tisch: a window class of its own whose cards, lines and marking the
// core's board painter paints through GDI, that turns presses into cells, moves its
// current cell and selection by the core's rules, and holds the reveal timer Uhr. It
// is laid out and painted in device pixels at its window's scale (DPI / 96): each
// layout position and length rounded on its own (pictures::DeviceScale), so that
// every cell has the same device size and the lines fill what lies between the cells
// in whole pixels; at scale 1 the two are one.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "game/karten.h"
#include "pictures/bildwahl.h"
#include "pictures/board_painter.h"
#include "pictures/device_pixels.h"
#include "pictures/grid_geometry.h"
#include "pictures/grid_selection.h"
#include "platform/dpi.h"
#include "platform/gdi.h"
#include "platform/window.h"
#include "platform/system_timer.h"
#include "program/main_window_core.h"
#include "rtl/timer.h"
#include "view/board_view_accessible.h"

namespace view {

class TBoardView : public platform::Window, public program::Board, private AccessibleBoard {
public:
    using SharpSource = pictures::BoardPictures::SharpSource;

    // A child of parent with its outer bounds in layout pixels (the sunken frame of
    // pictures::GridFrameWidth included), at dpi: disabled, the arrow cursor, current
    // cell (0, 0), the reveal timer created disarmed on a window timer of its own,
    // whose ticks it delivers through the error box guard. The frame is the system's
    // client edge, drawn at dpi; the client area is the layout's inside the frame at
    // the scale.
    TBoardView(HWND parent, const pictures::Rect& bounds, int dpi);
    ~TBoardView() override;

    using SetSource = pictures::BoardPictures::SetSource;

    // What the cells show (see pictures::BoardPictures), and the sets that name
    // their faces for screen readers; all must outlive the board. Until given, it
    // draws no card.
    void setSource(const game::TKarten& karten, const pictures::TBilder& bilder, SharpSource sharp,
                   SetSource sets = {});
    // Lays the board out at its window's new DPI and paints it anew.
    void setDpi(int dpi);

    // A press of any button, the second press of a double click included, on the
    // enabled board, with the cell under the point ((-1, -1) on none).
    std::function<void(game::Cell)> OnMouseDown;
    // The reveal timer, for the main window's core; its arming is the core's.
    rtl::TTimer& Uhr() { return *uhr_; }

    // The board's view operations.
    void repaintBoard() override;
    void setBoardEnabled(bool enabled) override;
    void setBoardHandCursor() override;
    void setDefaultColWidth(int width) override;
    void setDefaultRowHeight(int height) override;
    void setHeight(int height) override;
    void setWidth(int width) override;

private:
    // A slot's picture as a DIB section at the device size it is drawn at, made
    // anew when the picture it is made from has another version or the size changes.
    struct SlotImage {
        std::uint64_t version = 0;
        platform::Bitmap dib;
        int width = 0;
        int height = 0;
    };
    class Canvas;
    // Moves and sizes the window to its layout bounds at the scale.
    void place();
    LRESULT message(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void paint(HDC dc, const RECT& update);
    // A cell's device pixels in client coordinates, without its lines: cellBounds.
    // Runs change on the selection or the focus, then repaints the cells whose
    // marking it changed, and no other.
    void changeMarking(const std::function<void()>& change);
    void press(UINT msg, WPARAM wParam, LPARAM lParam);
    void key(WPARAM key);
    pictures::DeviceScale scale() const { return platform::scaleAt(dpi_); }

    // What screen readers ask (board_view_accessible.h).
    HWND boardWindow() const override { return handle(); }
    int colCount() const override { return grid_.colCount; }
    int rowCount() const override { return grid_.rowCount; }
    std::string cellName(int col, int row) const override { return shown_.name(col, row); }
    RECT cellBounds(int col, int row) const override;
    game::Cell currentCell() const override { return selection_.current(); }
    bool focused() const override { return focused_; }

    pictures::GridGeometry grid_;
    pictures::Rect bounds_;  // outer, in layout pixels
    int dpi_;
    pictures::BoardPictures pictures_;
    std::array<SlotImage, pictures::Bildzahl> images_;
    platform::SystemTimer systemTimer_;
    std::unique_ptr<rtl::TTimer> uhr_;
    pictures::GridSelection selection_;
    bool focused_ = false;
    bool handCursor_ = false;
    pictures::ShownBoard shown_;  // what each cell showed when last painted
    BoardViewAccessible accessible_{*this};
};

} // namespace view
