// The board grid Tisch: a window class of its own that draws the cards from the
// board and the picture slots, turns presses into cells, moves its current cell and
// selection by the core's rules, and owns the reveal timer Uhr.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "game/karten.h"
#include "pictures/bildwahl.h"
#include "pictures/grid_geometry.h"
#include "pictures/grid_selection.h"
#include "platform/gdi.h"
#include "platform/window.h"
#include "platform/window_timer.h"
#include "program/main_window_core.h"
#include "rtl/timer.h"

namespace view {

class TTisch : public platform::Window, public program::Board {
public:
    // A child of parent with its outer bounds (the sunken frame included): disabled,
    // the arrow cursor, current cell (0, 0), the reveal timer created disarmed.
    TTisch(HWND parent, RECT bounds);
    ~TTisch() override;

    // What the cells show; both must outlive the board. Until given, it draws no card.
    void setSource(const game::TKarten& karten, const pictures::TBilder& bilder);

    // A press of any button, the second press of a double click included, on the
    // enabled board, with the cell under the point ((-1, -1) on none).
    std::function<void(game::Cell)> OnMouseDown;
    // The reveal timer's tick, while it is armed.
    std::function<void()> OnTimer;

    rtl::TTimer& Uhr() { return *uhr_; }
    const pictures::GridGeometry& geometry() const { return grid_; }
    game::Cell currentCell() const { return selection_.current(); }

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
    // A slot's picture as a DIB section, made anew when the slot's picture has
    // another version.
    struct SlotImage {
        std::uint64_t version = 0;
        platform::Bitmap dib;
        int width = 0;
        int height = 0;
    };
    LRESULT message(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void paint(HDC dc, const RECT& update);
    void TischDrawCell(HDC dc, HDC pictures, int ACol, int ARow);
    const SlotImage* slotImage(int slot);
    RECT cellBounds(int col, int row) const;
    // Runs change on the selection or the focus, then repaints the cells whose
    // marking it changed, and no other.
    void changeMarking(const std::function<void()>& change);
    void press(UINT msg, WPARAM wParam, LPARAM lParam);
    void key(WPARAM key);

    pictures::GridGeometry grid_;
    const game::TKarten* karten_ = nullptr;
    const pictures::TBilder* bilder_ = nullptr;
    std::array<SlotImage, pictures::Bildzahl> images_;
    platform::WindowTimer systemTimer_;
    std::unique_ptr<rtl::TTimer> uhr_;
    pictures::GridSelection selection_;
    bool focused_ = false;
    bool handCursor_ = false;
};

} // namespace view
