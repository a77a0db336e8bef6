// The draw grid: equal cells that the owner paints, silver lines after every column
// and row, a sunken frame, a current cell and a selection, all drawn into a pixel
// buffer in the screen's device pixels, which the owner hands to the screen. Plain
// C++: the page only shows the buffer and reports presses, keys and focus changes.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "pictures/grid_geometry.h"
#include "pictures/grid_selection.h"
#include "pictures/device_pixels.h"

namespace web {

using pictures::DeviceScale;
using pictures::PixelView;
using pictures::Rect;
using pictures::ResampleCache;

// Width and Height are the outer size in layout pixels, frame included; the client
// area is the inside of the frame, and cell rectangles, presses and MouseToCell use
// its coordinates. The grid never scrolls. A disabled grid takes no press and is
// painted as an enabled one.
// The buffer holds device pixels: each layout length is drawn as its own rounded
// device length (DeviceScale), so that every cell is the same size in device pixels
// and the lines and the frame are whole device pixels; at scale 1 the two are one.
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
    // The buffer (RGBA, width × height device pixels) after painting, with the
    // rectangle that changed, and the scale it was drawn at.
    std::function<void(const std::vector<std::uint8_t>& rgba, int width, int height, const Rect& changed,
                       double scale)>
        OnShow;
    // The screen's device pixels per layout pixel, asked before each painting; a
    // change paints the whole grid anew. Without it the scale is 1.
    std::function<double()> OnScale;

    TDrawGrid(int width, int height, int colWidth, int rowHeight);

    int ColCount() const { return geometry_.colCount; }
    int RowCount() const { return geometry_.rowCount; }
    // Each of these marks the whole grid for painting, even when the value stays.
    void setDefaultColWidth(int width);
    void setDefaultRowHeight(int height);
    void setWidth(int width);
    void setHeight(int height);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    double Scale() const { return device_.scale; }

    Rect CellRect(int col, int row) const { return geometry_.cellRect(col, row); }
    game::Cell MouseToCell(int x, int y) const { return geometry_.cellAt(x, y); }

    // Paints the whole client area now and shows it.
    void Repaint();
    // Paints what is marked and shows it.
    void paintMarked();
    void markAll();

    // Inside OnDrawCell: draws a picture over width × height layout pixels with its
    // top-left corner at (x, y) in client coordinates, clipped to the area being
    // painted, not to the cell. The picture may have more pixels than that (a picture
    // of twice the size); it is resampled to the device pixels the area covers.
    void drawPicture(int x, int y, int width, int height, const PixelView& picture);

    // The page's input, in outer layout coordinates.
    void mouseDown(int x, int y, int button, bool isDouble, bool shift);
    void mouseMove(int x, int y, bool leftHeld);
    void mouseUp(int button);
    void key(pictures::GridKey key, bool shift, bool ctrl);
    void focusChanged(bool focused);

private:
    // A rectangle of device pixels in the buffer, frame included.
    struct Area {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1, y1 exclusive
        bool empty() const { return x1 <= x0 || y1 <= y0; }
        Area operator&(const Area& o) const;
    };

    void resize(int width, int height);
    void takeScale();
    void paint(const Area& area);
    void fill(const Area& area, std::uint32_t colour);
    void drawFrame();
    void drawFocusRect(const Area& cell);
    void show(const Area& area);
    void markCells(const std::vector<game::Cell>& cells);
    void moved(const pictures::GridSelection& before);
    Area clientArea() const;
    Area cellArea(int col, int row) const;
    Area layoutArea(int x, int y, int width, int height) const;

    pictures::GridGeometry geometry_;
    pictures::GridSelection selection_;
    DeviceScale device_;
    ResampleCache resampled_;
    int width_ = 0;
    int height_ = 0;
    int deviceWidth_ = 0;
    int deviceHeight_ = 0;
    bool enabled_ = false;
    bool focused_ = false;
    std::vector<Area> marks_;
    bool resized_ = true;  // the whole buffer must be shown, the frame with it
    Area clip_;            // the area being painted, while painting
    std::vector<std::uint8_t> rgba_;
};

} // namespace web
