// The board grid's measures: where each cell lies, which cell a point falls in, and
// the sizes a picture set's cells give the board and the main window.
#pragma once

#include "game/game_view.h"

namespace pictures {

// A rectangle in pixels: left, top, width, height.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const Rect&, const Rect&) = default;
};

// The board grid lies at (8, 8) in the main window's client area inside a sunken
// frame 2 pixels wide, with 2-pixel lines after every column and every row.
inline constexpr int BoardLeft = 8;
inline constexpr int BoardTop = 8;
inline constexpr int GridFrameWidth = 2;
inline constexpr int GridLineWidth = 2;
// The main window's outer width is the board's outer width and this much.
inline constexpr int WindowWidthOverBoard = 20;

// colCount × rowCount cells of colWidth × rowHeight pixels, each with a line of
// lineWidth pixels to its right and below it. Coordinates are the grid's client
// coordinates, inside its frame; the grid never scrolls.
struct GridGeometry {
    int colCount = 6;
    int rowCount = 4;
    int colWidth = 71;
    int rowHeight = 96;
    int lineWidth = GridLineWidth;

    int pitchX() const { return colWidth + lineWidth; }
    int pitchY() const { return rowHeight + lineWidth; }
    int clientWidth() const { return colCount * pitchX(); }
    int clientHeight() const { return rowCount * pitchY(); }
    // The outer size with the frame on both sides.
    int outerWidth() const { return clientWidth() + 2 * GridFrameWidth; }
    int outerHeight() const { return clientHeight() + 2 * GridFrameWidth; }

    // The cell's own pixels, without its lines.
    Rect cellRect(int col, int row) const { return {col * pitchX(), row * pitchY(), colWidth, rowHeight}; }

    // The cell at a point: the column c with c × pitchX ≤ x < (c + 1) × pitchX and
    // the row likewise, so that a point on the line right of or below a cell
    // belongs to that cell; (-1, -1) when no column or no row fits.
    game::Cell cellAt(int x, int y) const
    {
        if (x < 0 || y < 0 || pitchX() <= 0 || pitchY() <= 0)
            return {};
        const int col = x / pitchX();
        const int row = y / pitchY();
        if (col >= colCount || row >= rowCount)
            return {};
        return {col, row};
    }
};

} // namespace pictures
