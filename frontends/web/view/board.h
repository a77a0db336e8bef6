// The board Tisch on the page's canvas: the draw grid with the cards drawn from the
// board and the picture slots, and the reveal timer Uhr.
#pragma once

#include <functional>

#include "game/karten.h"
#include "pictures/bildwahl.h"
#include "platform/draw_grid.h"
#include "platform/system_timer.h"
#include "program/main_window_core.h"
#include "rtl/timer.h"

namespace web {

class TBoard final : public program::Board {
public:
    // Slot n's picture at twice its size, or nullptr (MainWindowCore::SharpBild).
    using SharpSource = std::function<const bitmap::TBitmap*(int n)>;

    // The grid at the main window's layout: the playing cards' cells, disabled, at the
    // page's present scale. The reveal timer is created disarmed; the main window's
    // core arms it at creation and the board setup disarms it.
    TBoard();

    // What the cells are drawn from; until then every cell shows the window colour.
    // On a screen of more than one device pixel a layout pixel, a slot is drawn from
    // its twice-size picture where sharp gives one.
    void setSource(const game::TKarten* karten, const pictures::TBilder* bilder, SharpSource sharp);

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
    void TischDrawCell(int col, int row);

    TDrawGrid tisch_;
    SystemTimer system_;
    rtl::TTimer uhr_;
    const game::TKarten* karten_ = nullptr;
    const pictures::TBilder* bilder_ = nullptr;
    SharpSource sharp_;
};

} // namespace web
