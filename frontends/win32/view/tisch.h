// The board grid Tisch: a window class of its own that draws the cards from the
// board and the picture slots, turns presses into cells, moves its current cell and
// selection by the core's rules, and owns the reveal timer Uhr. It is laid out and
// painted in device pixels at its window's scale (DPI / 96): each layout position and
// length rounded on its own (pictures::DeviceScale), so that every cell has the same
// device size and the lines fill what lies between the cells in whole pixels; at
// scale 1 the two are one.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "game/karten.h"
#include "pictures/bildwahl.h"
#include "pictures/device_pixels.h"
#include "pictures/grid_geometry.h"
#include "pictures/grid_selection.h"
#include "platform/dpi.h"
#include "platform/gdi.h"
#include "platform/window.h"
#include "platform/window_timer.h"
#include "program/board_names.h"
#include "program/main_window_core.h"
#include "rtl/timer.h"
#include "view/tisch_accessible.h"

namespace view {

class TTisch : public platform::Window, public program::Board, private AccessibleBoard {
public:
    // Slot n's picture at twice its size, or nullptr (MainWindowCore::SharpBild).
    using SharpSource = std::function<const bitmap::TBitmap*(int n)>;

    // A child of parent with its outer bounds in layout pixels (the sunken frame of
    // pictures::GridFrameWidth included), at dpi: disabled, the arrow cursor, current
    // cell (0, 0), the reveal timer created disarmed. The frame is the system's
    // client edge, drawn at dpi; the client area is the layout's inside the frame at
    // the scale.
    TTisch(HWND parent, const pictures::Rect& bounds, int dpi);
    ~TTisch() override;

    // The set slot n's picture came from, or nullptr (MainWindowCore::SatzOf).
    using SetSource = std::function<const pictures::TBildSatz*(int n)>;

    // What the cells show, and the sets that name their faces for screen readers;
    // all must outlive the board. Until given, it draws no card.
    void setSource(const game::TKarten& karten, const pictures::TBilder& bilder, SharpSource sharp,
                   SetSource sets = {});
    // Lays the board out at its window's new DPI and paints it anew.
    void setDpi(int dpi);

    // A press of any button, the second press of a double click included, on the
    // enabled board, with the cell under the point ((-1, -1) on none).
    std::function<void(game::Cell)> OnMouseDown;
    // The reveal timer's tick, while it is armed.
    std::function<void()> OnTimer;

    // The board's view operations.
    void repaintBoard() override;
    void armTimer() override { uhr_->setEnabled(true); }
    void disarmTimer() override { uhr_->setEnabled(false); }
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
    // Moves and sizes the window to its layout bounds at the scale.
    void place();
    LRESULT message(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void paint(HDC dc, const RECT& update);
    void TischDrawCell(HDC dc, HDC pictures, int ACol, int ARow);
    const SlotImage* slotImage(int slot);
    // A cell's device pixels in client coordinates, without its lines: cellBounds.
    // Runs change on the selection or the focus, then repaints the cells whose
    // marking it changed, and no other.
    void changeMarking(const std::function<void()>& change);
    void press(UINT msg, WPARAM wParam, LPARAM lParam);
    void key(WPARAM key);
    pictures::DeviceScale scale() const { return platform::scaleAt(dpi_); }

    // What screen readers ask (tisch_accessible.h).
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
    const game::TKarten* karten_ = nullptr;
    const pictures::TBilder* bilder_ = nullptr;
    SharpSource sharp_;
    std::array<SlotImage, pictures::Bildzahl> images_;
    platform::WindowTimer systemTimer_;
    std::unique_ptr<rtl::TTimer> uhr_;
    pictures::GridSelection selection_;
    bool focused_ = false;
    bool handCursor_ = false;
    SetSource sets_;
    program::ShownBoard shown_;  // what each cell showed when last drawn
    TischAccessible accessible_{*this};
};

} // namespace view
