// The board painted once for every platform: which picture each cell shows at a
// scale, the order in which the grid's parts are painted and what may be left out,
// and the three operations a platform's canvas provides for it.
#pragma once

#include <functional>
#include <span>

#include "bitmap/bitmap.h"
#include "game/karten.h"
#include "pictures/bildwahl.h"
#include "pictures/device_pixels.h"
#include "pictures/grid_geometry.h"
#include "pictures/grid_selection.h"
#include "pictures/shown_board.h"

namespace pictures {

// The colours the grid is painted in; each canvas gives them its platform's values.
enum class BoardColour {
    Window,     // beyond the grid and under an unmarked cell
    Highlight,  // under a selected cell
    Line,       // the grid's lines
};

// What a cell shows: its slot, the slot's picture, and the pixels to draw it from.
// The picture covers own's width × height layout pixels from the cell's corner
// whatever pixels draws it: at a scale above 1 they are the slot's twice-size
// picture where there is one, else own itself.
struct CellPicture {
    int slot = 0;
    const bitmap::TBitmap* own = nullptr;     // nullptr: the cell shows no picture
    const bitmap::TBitmap* pixels = nullptr;  // own, or its twice-size picture

    bool sharp() const { return pixels != own; }
};

// The answers to "which picture, drawn from which pixels, does this cell show at
// this scale", from the board and the slots as they are at the moment of asking.
class BoardPictures {
public:
    // Slot n's picture at twice its size, or nullptr for none; never an error
    // (MainWindowCore::SharpBild).
    using SharpSource = std::function<const bitmap::TBitmap*(int slot)>;
    // The set slot n's picture came from, or nullptr; never an error
    // (MainWindowCore::SatzOf).
    using SetSource = std::function<const TBildSatz*(int slot)>;

    // What the cells show, and the sets that name their faces (without it a face is
    // named as of no known set); both must outlive the answers. Until given, no cell
    // shows a picture.
    void setSource(const game::TKarten& karten, const TBilder& bilder, SharpSource sharp = {},
                   SetSource sets = {});

    // The cell's slot (SlotOf: a picture number outside 0..12 raises ERangeError) and
    // its picture, none for a slot without a picture object or with an empty one.
    // The pixels are the twice-size picture where scale is above 1 and sharp gives
    // one; sharp is asked at no other scale.
    CellPicture at(int col, int row, const DeviceScale& scale) const;
    // The slot's own picture the cell shows, as at() gives it, but never an error:
    // nullptr also before setSource and for a picture number outside 0..12. For
    // sizes asked ahead of painting, which must not fail before the cell is drawn.
    const bitmap::TBitmap* ownAt(int col, int row) const noexcept;
    // What a cell that shows picture shows, for its name.
    ShownCell shown(const CellPicture& picture) const;

private:
    const game::TKarten* karten_ = nullptr;
    const TBilder* bilder_ = nullptr;
    SharpSource sharp_;
    SetSource sets_;
};

// A platform's canvas for the board, in the device pixels of the grid's client area
// (its top-left corner at (0, 0)). Whatever it draws it clips to the client area and
// to what is being painted (the platform's update region, or the raster's clip).
class BoardCanvas {
public:
    virtual ~BoardCanvas() = default;

    // Fills the rectangle with the colour.
    virtual void fill(const Rect& area, BoardColour colour) = 0;
    // Draws picture.pixels opaque over the rectangle, resampled to its size where
    // that differs from theirs (pictures::Resample, or the platform's own).
    virtual void drawPicture(const Rect& at, const CellPicture& picture) = 0;
    // The same, and the strip of grid line right of the picture in the line colour:
    // a canvas that keeps each picture ready with its line beside it draws both in
    // one operation. Asked only for a picture exactly its cell's size.
    virtual void drawPictureWithLine(const Rect& at, const CellPicture& picture, const Rect& line)
    {
        drawPicture(at, picture);
        fill(line, BoardColour::Line);
    }
    // Inverts the dots of the focus rectangle along the inside of the cell's edges,
    // every second one from its top-left corner, in the platform's own dot size.
    virtual void drawFocusRect(const Rect& cell) = 0;
};

// The board at one moment: its measures at a scale, its marking and its pictures.
struct BoardScene {
    GridGeometry grid;
    DeviceScale scale;
    // The client area in device pixels: scale.at of its layout width and height.
    int width = 0;
    int height = 0;
    const GridSelection* selection = nullptr;  // none: no cell is marked
    bool focused = false;
    const BoardPictures* pictures = nullptr;   // none: no cell shows a picture
    ShownBoard* shown = nullptr;               // none: what is painted is not noted

    // A cell's own device pixels, without its lines.
    Rect cellRect(int col, int row) const { return scale.rect(grid.cellRect(col, row)); }
};

// Paints through canvas everything of the client area that meets one of the
// rectangles of area (device pixels), in this order: what lies beyond the last
// column and row in the window colour; the lines (LineRects); then cell by cell,
// rows from the top and each row from the left, the cell's fill (the highlight
// colour for a highlit cell, else the window colour), its picture from the cell's
// top-left corner at scale.at of the picture's own size and not clipped to the
// cell, and the focus rectangle of the focused current cell; after its picture
// each painted cell is noted into scene.shown as what it shows now. A cell is painted when
// its device pixels with its lines (up to the next cell) or its picture's meet the
// area, so that inside the area the pixels are those of a painting of the whole.
// Left out because nothing of them would show: the fill of a cell that its picture
// covers, and, while no picture reaches beyond its cell, the line right of a cell
// whose picture is exactly its size, which that picture's drawing brings along
// (drawPictureWithLine). What a cell's picture throws (ERangeError for a picture
// number outside 0..12) ends the painting at that cell.
void PaintBoard(const BoardScene& scene, BoardCanvas& canvas, std::span<const Rect> area);
inline void PaintBoard(const BoardScene& scene, BoardCanvas& canvas, const Rect& area)
{
    PaintBoard(scene, canvas, std::span<const Rect>(&area, 1));
}

// Platforms whose repaint of a layout rectangle is the device pixels between its
// edges each rounded to the nearest from an origin that need not be a whole device
// pixel (Qt's update regions at a device pixel ratio that is not whole) paint the
// board with the client area's (0, 0) at the whole device pixel nearest their own
// origin of it. Every edge then lies within one device pixel of theirs, and:
//
// The device rectangle, in client device pixels, holding every pixel that such a
// platform repaints for a layout rectangle of the client area: from scale.at of its
// left and top edges to scale.at of its right and bottom ones, grown by one device
// pixel on every side unless the scale is a whole number (where every edge is
// exact). Painting the board over that (PaintBoard) leaves nothing that the
// platform repaints unpainted.
Rect RepaintedArea(const Rect& layout, const DeviceScale& scale);
// The layout rectangle to mark for repainting so that such a platform repaints all
// of the cell's device pixels: the cell itself at a whole scale, else the cell grown on
// every side by the layout pixels that hold at least two device pixels, but not
// left of or above the client area.
// That rectangle reaches into the neighbouring cells; a painting for nothing but
// marked cells paints only their own device pixels (BoardScene::cellRect, as the
// area and as the canvas's clip) and leaves the rest of what the platform repaints
// as it was, so that a neighbour kept on screen (a miss until the tick) stays whole.
Rect MarkRect(const GridGeometry& grid, const DeviceScale& scale, int col, int row);

} // namespace pictures
