// The board Tisch on the page's canvas: the draw grid showing the cards of the board
// from the picture slots, what each cell showed when last drawn (the names the page's
// grid of cells reads to assistive technology), and the reveal timer Uhr.
#pragma once

#include <functional>

#include "game/karten.h"
#include "pictures/bildwahl.h"
#include "pictures/board_painter.h"
#include "platform/draw_grid.h"
#include "platform/system_timer.h"
#include "program/board_names.h"
#include "program/main_window_core.h"
#include "rtl/timer.h"

namespace web {

class TBoardView final : public program::Board {
public:
    using SharpSource = pictures::BoardPictures::SharpSource;
    using SetSource = pictures::BoardPictures::SetSource;

    // The grid at the main window's layout: the playing cards' cells, disabled, at the
    // page's present scale. The reveal timer is created disarmed; the main window's
    // core arms it at creation and the board setup disarms it.
    TBoardView();

    // What the cells are drawn from (see pictures::BoardPictures); until then, and
    // after a call with none, every cell shows the window colour.
    void setSource(const game::TKarten* karten, const pictures::TBilder* bilder, SharpSource sharp,
                   SetSource sets = {});

    // Hands the page every cell's name and place, and the current cell: once the
    // main window is built. Afterwards a cell's name reaches the page as soon as a
    // painting changes what it shows.
    void announceCells();
    const pictures::ShownBoard& Shown() const { return shown_; }

    TDrawGrid& Tisch() { return tisch_; }
    rtl::TTimer& Uhr() { return uhr_; }
    const SystemTimer& UhrSystem() const { return system_; }

    void repaintBoard() override { tisch_.Repaint(); }
    void setBoardEnabled(bool enabled) override;
    void setBoardHandCursor() override;
    void setDefaultColWidth(int width) override { tisch_.setDefaultColWidth(width); }
    void setDefaultRowHeight(int height) override { tisch_.setDefaultRowHeight(height); }
    void setHeight(int height) override { tisch_.setHeight(height); }
    void setWidth(int width) override { tisch_.setWidth(width); }

private:
    pictures::BoardPictures pictures_;
    pictures::ShownBoard shown_;  // what each cell showed when last painted
    bool announced_ = false;
    TDrawGrid tisch_;
    SystemTimer system_;
    rtl::TTimer uhr_;
};

} // namespace web
