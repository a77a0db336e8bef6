// The draw grid: the board's cells, lines, current cell and selection painted by the
// core's board painter into a raster of the screen's device pixels inside a sunken
// frame, which the owner hands to the screen. Plain C++: the page only shows the
// buffer and reports presses, keys and focus changes.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "pictures/board_painter.h"
#include "pictures/board_raster.h"
#include "pictures/device_pixels.h"
#include "pictures/grid_geometry.h"
#include "pictures/grid_selection.h"

namespace web {

using pictures::DeviceScale;
using pictures::Rect;

// Width and Height are the outer size in layout pixels, frame included; the client
// area is the inside of the frame, and cell rectangles, presses and MouseToCell use
// its coordinates. The grid never scrolls. A disabled grid takes no press and is
// painted as an enabled one.
// The buffer holds device pixels: each layout length is drawn as its own rounded
// device length (DeviceScale), so that every cell is the same size in device pixels
// and the lines and the frame are whole device pixels; at scale 1 the two are one.
// Painting is marked and done later by paintMarked(), or done at once by Repaint();
// each painting clears its marks before it draws, so that a painting that throws
// does not leave them to be painted again and again.
class TDrawGrid {
public:
    static constexpr int FrameWidth = pictures::GridFrameWidth;

    // A press of any button at a client point; isDouble for the second press of a
    // left double click.
    std::function<void(int button, bool isDouble, int x, int y)> OnMouseDown;
    // The buffer (RGBA, width × height device pixels) after painting, with the
    // rectangle that changed, and the scale it was drawn at.
    std::function<void(const std::vector<std::uint8_t>& rgba, int width, int height, const Rect& changed,
                       double scale)>
        OnShow;
    // The screen's device pixels per layout pixel, asked before each painting; a
    // change paints the whole grid anew. Without it the scale is 1.
    std::function<double()> OnScale;
    // The current cell after a press, drag or key moved it.
    std::function<void(game::Cell current)> OnCurrentChanged;

    TDrawGrid(int width, int height, int colWidth, int rowHeight);

    // What the cells show, asked at each painting; none: every cell shows its fill.
    void setPictures(const pictures::BoardPictures* pictures) { pictures_ = pictures; }
    // Where the board painter notes what each cell it paints shows; none: not noted.
    void setShown(pictures::ShownBoard* shown) { shown_ = shown; }

    int ColCount() const { return geometry_.colCount; }
    int RowCount() const { return geometry_.rowCount; }
    // Each of these marks the whole grid for painting, even when the value stays.
    void setDefaultColWidth(int width);
    void setDefaultRowHeight(int height);
    void setWidth(int width);
    void setHeight(int height);

    void setEnabled(bool enabled) { enabled_ = enabled; }

    game::Cell MouseToCell(int x, int y) const { return geometry_.cellAt(x, y); }

    // Paints the whole client area now and shows it.
    void Repaint();
    // Paints what is marked and shows it.
    void paintMarked();
    void markAll();

    // The page's input, in outer layout coordinates.
    void mouseDown(int x, int y, int button, bool isDouble, bool shift);
    void mouseMove(int x, int y, bool leftHeld);
    void mouseUp(int button);
    void key(pictures::GridKey key, bool shift, bool ctrl);
    void focusChanged(bool focused);
    // Assistive technology's activation of a cell: a left press at its centre and
    // its release, as the mouse gives them. A cell off the grid is ignored.
    void activate(int col, int row);

private:
    void resize(int width, int height);
    void takeScale();
    // Paints the part of the client area in area (client device pixels) and shows it.
    void paint(const Rect& area);
    void drawFrame();
    void show(const Rect& buffer);
    void markCells(const std::vector<game::Cell>& cells);
    void moved(const pictures::GridSelection& before);
    pictures::BoardScene scene() const;

    pictures::GridGeometry geometry_;
    pictures::GridSelection selection_;
    DeviceScale device_;
    pictures::BoardRaster raster_;
    const pictures::BoardPictures* pictures_ = nullptr;
    pictures::ShownBoard* shown_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int frame_ = 0;        // the frame's width in device pixels
    int clientWidth_ = 0;  // the client area in device pixels
    int clientHeight_ = 0;
    bool enabled_ = false;
    bool focused_ = false;
    std::vector<Rect> marks_;
    bool resized_ = true;  // the whole buffer must be shown, the frame with it
};

} // namespace web
