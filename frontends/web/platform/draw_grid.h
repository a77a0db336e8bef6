// The draw grid: equal cells that the owner paints, silver lines after every column
// and row, a sunken frame, a current cell and a selection, all drawn into a pixel
// buffer that the owner hands to the screen. Plain C++: the page only shows the buffer
// and reports presses, keys and focus changes.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "pictures/grid_geometry.h"
#include "platform/message_loop.h"

namespace web {

using pictures::Rect;

// Pixels as the core's pictures hold them: 0xFFRRGGBB, rows top to bottom.
struct PixelView {
    int width = 0;
    int height = 0;
    const std::uint32_t* pixels = nullptr;
};

// The cells from column left, row top to column right, row bottom, all inclusive.
struct TGridRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool contains(int col, int row) const { return Left <= col && col <= Right && Top <= row && row <= Bottom; }
    friend bool operator==(const TGridRect&, const TGridRect&) = default;
};

// Width and Height are the outer size, frame included; the client area is the inside
// of the frame, and cell rectangles, presses and MouseToCell use its coordinates. The
// grid never scrolls. A disabled grid takes no press and is painted as an enabled one.
// Painting is marked and done later by paintMarked(), or done at once by Repaint();
// each painting clears its marks before it draws, so that a handler that throws does
// not leave them to be painted again and again.
class TDrawGrid {
public:
    static constexpr int FrameWidth = pictures::GridFrameWidth;

    // Paints one cell (client coordinates) through drawPicture; called after the cell
    // has been filled with the window or the highlight colour.
    std::function<void(int col, int row)> OnDrawCell;
    // A press of any button at a client point; isDouble for the second press of a
    // left double click.
    std::function<void(int button, bool isDouble, int x, int y)> OnMouseDown;
    // The buffer (RGBA, outer size) after painting, with the rectangle that changed.
    std::function<void(const std::vector<std::uint8_t>& rgba, int width, int height, const Rect& changed)> OnShow;

    TDrawGrid(int width, int height, int colWidth, int rowHeight);

    int ColCount() const { return geometry_.colCount; }
    int RowCount() const { return geometry_.rowCount; }
    int DefaultColWidth() const { return geometry_.colWidth; }
    int DefaultRowHeight() const { return geometry_.rowHeight; }
    int GridLineWidth() const { return geometry_.lineWidth; }
    // Each of these marks the whole grid for painting, even when the value stays.
    void setDefaultColWidth(int width);
    void setDefaultRowHeight(int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    void setWidth(int width);
    void setHeight(int height);

    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool Focused() const { return focused_; }

    Rect CellRect(int col, int row) const { return geometry_.cellRect(col, row); }
    game::Cell MouseToCell(int x, int y) const { return geometry_.cellAt(x, y); }
    int Col() const { return current_.col; }
    int Row() const { return current_.row; }
    TGridRect Selection() const;

    // Paints the whole client area now and shows it.
    void Repaint();
    // Paints what is marked and shows it.
    void paintMarked();
    void markAll();

    // Inside OnDrawCell: draws a picture at its own size with its top-left corner at
    // (x, y) in client coordinates, clipped to the area being painted, not to the cell.
    void drawPicture(int x, int y, const PixelView& picture);

    // The page's input, in outer coordinates.
    void mouseDown(int x, int y, int button, bool isDouble, bool shift);
    void mouseMove(int x, int y, bool leftHeld);
    void mouseUp(int button);
    void key(GridKey key, bool shift, bool ctrl);
    void focusChanged(bool focused);

    const std::vector<std::uint8_t>& pixels() const { return rgba_; }

private:
    void resize(int width, int height);
    void paint(const Rect& area);
    void fill(const Rect& area, std::uint32_t colour);
    void drawFrame();
    void drawFocusRect(const Rect& cell);
    void show(const Rect& outer);
    void mark(const Rect& area);
    void markCell(int col, int row);
    void moveCurrent(game::Cell current, game::Cell anchor);
    game::Cell clamp(game::Cell cell) const;
    Rect client() const { return {0, 0, width_ - 2 * FrameWidth, height_ - 2 * FrameWidth}; }

    pictures::GridGeometry geometry_;
    int width_ = 0;
    int height_ = 0;
    bool enabled_ = false;
    bool focused_ = false;
    bool selecting_ = false;  // a left drag stretches the selection
    game::Cell current_{0, 0};
    game::Cell anchor_{0, 0};  // the other corner of the selection
    std::vector<Rect> marks_;  // client coordinates
    bool resized_ = true;      // the whole buffer must be shown, the frame with it
    Rect clip_;                // the area being painted, while painting
    std::vector<std::uint8_t> rgba_;
};

} // namespace web
