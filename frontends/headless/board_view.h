// The board grid Tisch as text: each repaint has the core's board painter draw the
// 24 cells into four lines, and a point in the grid is mapped to its cell by the
// grid's measures.
#pragma once

#include <string>

#include "game/karten.h"
#include "pictures/bildwahl.h"
#include "pictures/board_painter.h"
#include "pictures/grid_geometry.h"
#include "program/frontend.h"

namespace headless {

class TBoardView final : public program::Board {
public:
    // What the cells show; both must outlive the board. Until given, a repaint
    // draws every cell blank.
    void setSource(const game::TKarten& karten, const pictures::TBilder& bilder);

    // The last repaint: four lines of six cells, each "##" for the card back, the
    // slot's number ("01".."12") for a face and ".." for a slot without a picture.
    const std::string& Picture() const { return picture_; }
    int Repaints() const { return repaints_; }
    bool Enabled() const { return enabled_; }
    bool HandCursor() const { return handCursor_; }
    const pictures::GridGeometry& Grid() const { return grid_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The cell under a point in the grid's client coordinates; (-1, -1) on none.
    game::Cell MouseToCell(int x, int y) const { return grid_.cellAt(x, y); }

    // Draws from the board and the slots as they are now; a picture number outside
    // 0..12 raises ERangeError, as painting does on every platform.
    void repaintBoard() override;
    // Draws the board if a size setting has marked it since the last drawing, as a
    // platform paints what is marked once its event queue has run dry.
    void paintMarked();
    void setBoardEnabled(bool enabled) override { enabled_ = enabled; }
    void setBoardHandCursor() override { handCursor_ = true; }
    void setDefaultColWidth(int width) override {
        grid_.colWidth = width;
        marked_ = true;
    }
    void setDefaultRowHeight(int height) override {
        grid_.rowHeight = height;
        marked_ = true;
    }
    void setHeight(int height) override {
        height_ = height;
        marked_ = true;
    }
    void setWidth(int width) override {
        width_ = width;
        marked_ = true;
    }

private:
    pictures::BoardPictures pictures_;
    bool sourced_ = false;
    pictures::GridGeometry grid_ = pictures::StartSatz.grid();
    int width_ = grid_.outerWidth();
    int height_ = grid_.outerHeight();
    bool enabled_ = false;
    bool handCursor_ = false;
    bool marked_ = true;  // a new board is painted when it first shows
    int repaints_ = 0;
    std::string picture_;
};

} // namespace headless
