// The board grid's current cell and selection: how presses, drags and keys move them,
// how each cell is marked, and which cells a move or a change of focus marks anew.
#pragma once

#include <vector>

#include "game/game_view.h"

namespace pictures {

// The keys that move the current cell.
enum class GridKey { Up, Down, Left, Right, PageUp, PageDown, Home, End };

// The mouse buttons a press may come from.
enum class GridButton { Left, Right, Middle };

// The cells from column Left, row Top to column Right, row Bottom, all inclusive.
struct GridRange {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool contains(int col, int row) const { return Left <= col && col <= Right && Top <= row && row <= Bottom; }
    friend bool operator==(const GridRange&, const GridRange&) = default;
};

// How a cell is drawn: filled with the highlight colour instead of the window colour,
// and with the dotted focus rectangle over its picture.
struct CellMarking {
    bool highlit = false;
    bool focusRect = false;

    friend bool operator==(const CellMarking&, const CellMarking&) = default;
};

// The current cell and the selection of a grid of colCount × rowCount cells: at start
// the cell in column 0, row 0, the selection that cell alone. The selection spans the
// current cell and the anchor, its other corner. A value: a front-end keeps a copy
// from before a change to find the cells to paint again (changedMarking).
class GridSelection {
public:
    // Counts below 1 are taken as 1.
    explicit GridSelection(int colCount = 6, int rowCount = 4);

    int colCount() const { return colCount_; }
    int rowCount() const { return rowCount_; }
    // New counts (below 1 taken as 1); the current cell and the anchor move inside.
    void setSize(int colCount, int rowCount);

    game::Cell current() const { return current_; }
    game::Cell anchor() const { return anchor_; }
    GridRange selection() const;
    // Whether a left press started a drag that has not ended.
    bool dragging() const { return dragging_; }

    // A press at cell, the cell the grid's point-to-cell mapping gave. Only a left
    // press that is not the second of a double click moves anything: it makes the
    // cell current, the selection that cell alone, and starts a drag; with Shift the
    // current cell stays and the selection stretches to the pressed cell. A press on
    // no cell (column or row outside the grid) moves nothing and starts no drag.
    void press(game::Cell cell, GridButton button, bool isDouble, bool shift);
    // The mouse over cell with the left button held: during a drag the selection
    // stretches from the current cell to cell. Outside a drag, without the left
    // button or on no cell, nothing changes.
    void drag(game::Cell cell, bool leftHeld);
    // A button came up; the left one ends a drag.
    void release(GridButton button);
    // A key moves the current cell, kept inside the grid: the arrows by one cell
    // (with Ctrl not at all), Page Up and Down by all rows (with Ctrl to the first or
    // last row), Home and End to the first or last column (with Ctrl to the first or
    // last cell). Without Shift the selection becomes the new current cell alone;
    // with Shift it stretches from the anchor to it.
    void key(GridKey key, bool shift, bool ctrl);

    // How the cell is drawn while the grid has, or has not, the keyboard focus: a
    // selected cell is highlit, but for the current cell of a focused grid, which
    // gets the focus rectangle instead.
    CellMarking marking(int col, int row, bool focused) const;

private:
    game::Cell clamp(game::Cell cell) const;
    bool inside(game::Cell cell) const;

    int colCount_;
    int rowCount_;
    game::Cell current_{0, 0};
    game::Cell anchor_{0, 0};
    bool dragging_ = false;
};

// The cells whose marking differs between two states of one grid, each with whether
// the grid had the focus, in rows from the top and each row from the left: the cells
// to paint again after a move or a change of focus, and no other. The grid's size is
// after's; a cell outside before's grid counts as unmarked there.
std::vector<game::Cell> changedMarking(const GridSelection& before, bool focusedBefore, const GridSelection& after,
                                       bool focusedAfter);

} // namespace pictures
