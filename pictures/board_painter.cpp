// The paint sequence of the board, the pictures its cells show, and the rectangles
// that platforms with rounded update regions repaint.
#include "pictures/board_painter.h"

#include <algorithm>
#include <cmath>

#include "rtl/checked.h"

namespace pictures {

void BoardPictures::setSource(const game::TKarten& karten, const TBilder& bilder, SharpSource sharp,
                              SetSource sets)
{
    karten_ = &karten;
    bilder_ = &bilder;
    sharp_ = std::move(sharp);
    sets_ = std::move(sets);
}

ShownCell BoardPictures::shown(const CellPicture& picture) const
{
    return ShownOf(picture.slot, picture.own, picture.own && sets_ ? sets_(picture.slot) : nullptr);
}

CellPicture BoardPictures::at(int col, int row, const DeviceScale& scale) const
{
    if (!karten_ || !bilder_)
        return {};
    const int slot = SlotOf((*karten_)(col, row));
    const bitmap::TBitmap* own = (*bilder_)[slot].get();
    if (!own || own->Empty())
        return {slot, nullptr, nullptr};
    const bitmap::TBitmap* sharp = scale.scale > 1 && sharp_ ? sharp_(slot) : nullptr;
    return {slot, own, sharp ? sharp : own};
}

const bitmap::TBitmap* BoardPictures::ownAt(int col, int row) const noexcept
{
    if (!karten_ || !bilder_ || col < 0 || col >= game::Spalten || row < 0 || row >= game::Zeilen)
        return nullptr;
    const game::TKarte& karte = (*karten_)(col, row);
    const int slot = karte.Verdeckt ? 0 : karte.Bild;
    if (slot < 0 || slot >= Bildzahl)
        return nullptr;
    const bitmap::TBitmap* own = (*bilder_)[slot].get();
    return own && !own->Empty() ? own : nullptr;
}

namespace {

bool meets(const Rect& a, const Rect& b)
{
    return a.width > 0 && a.height > 0 && b.width > 0 && b.height > 0 && a.x < b.x + b.width && b.x < a.x + a.width
           && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool meetsAny(const Rect& r, std::span<const Rect> area)
{
    return std::any_of(area.begin(), area.end(), [&](const Rect& a) { return meets(r, a); });
}

bool whole(const DeviceScale& scale)
{
    return scale.scale == std::floor(scale.scale);
}

// How a cell's picture lies over it, from the picture's own size in layout pixels.
enum class Cover { Open, Covered, Exactly };

} // namespace

void PaintBoard(const BoardScene& scene, BoardCanvas& canvas, std::span<const Rect> area)
{
    const GridGeometry& grid = scene.grid;
    const DeviceScale& scale = scene.scale;
    const int cols = std::max(grid.colCount, 0);
    const int rows = std::max(grid.rowCount, 0);
    const auto fill = [&](const Rect& r, BoardColour colour) {
        if (meetsAny(r, area))
            canvas.fill(r, colour);
    };

    // What each cell's picture covers, asked of every cell, those outside the area
    // too: a picture that reaches beyond its cell may reach into the area.
    std::vector<Cover> covers(std::size_t(cols) * std::size_t(rows), Cover::Open);
    std::vector<Rect> pictureRects(covers.size());
    bool beyondCells = false;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            const bitmap::TBitmap* own = scene.pictures ? scene.pictures->ownAt(col, row) : nullptr;
            if (!own)
                continue;
            const std::size_t i = std::size_t(row) * cols + col;
            const Rect cell = scene.cellRect(col, row);
            pictureRects[i] = {cell.x, cell.y, scale.at(own->Width()), scale.at(own->Height())};
            if (own->Width() >= grid.colWidth && own->Height() >= grid.rowHeight)
                covers[i] = own->Width() == grid.colWidth && own->Height() == grid.rowHeight ? Cover::Exactly
                                                                                               : Cover::Covered;
            beyondCells = beyondCells || own->Width() > grid.colWidth || own->Height() > grid.rowHeight;
        }
    // Where no picture reaches beyond its cell, the line beside a picture drawn exactly
    // to its cell's size shows only the line's colour, whoever draws it.
    const auto withLine = [&](int col, int row) {
        return !beyondCells && grid.lineWidth > 0 && covers[std::size_t(row) * cols + col] == Cover::Exactly;
    };

    // What lies beyond the last column or row has the window colour.
    const int gridWidth = scale.at(grid.clientWidth());
    const int gridHeight = scale.at(grid.clientHeight());
    fill({gridWidth, 0, scene.width - gridWidth, scene.height}, BoardColour::Window);
    fill({0, gridHeight, std::min(gridWidth, scene.width), scene.height - gridHeight}, BoardColour::Window);

    // The lines fill what lies between the cells: each vertical one in runs down the
    // rows whose picture does not bring it along, then the horizontal ones.
    const std::vector<Rect> lines = LineRects(grid, scale);
    const auto rowStart = [&](int row) { return row < rows ? scene.cellRect(0, row).y : gridHeight; };
    for (int col = 0; col < cols; ++col) {
        const Rect& line = lines[std::size_t(col)];
        for (int row = 0; row < rows;) {
            if (withLine(col, row)) {
                ++row;
                continue;
            }
            const int first = row;
            while (row < rows && !withLine(col, row))
                ++row;
            const int top = first == 0 ? line.y : rowStart(first);
            const int bottom = row == rows ? line.y + line.height : rowStart(row);
            fill({line.x, top, line.width, bottom - top}, BoardColour::Line);
        }
    }
    for (int row = 0; row < rows; ++row)
        fill(lines[std::size_t(cols + row)], BoardColour::Line);

    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            const std::size_t i = std::size_t(row) * cols + col;
            const Rect cell = scene.cellRect(col, row);
            const Rect& after = lines[std::size_t(col)];
            const Rect& below = lines[std::size_t(cols + row)];
            const Rect withLines{cell.x, cell.y, after.x + after.width - cell.x, below.y + below.height - cell.y};
            if (!meetsAny(withLines, area) && !meetsAny(pictureRects[i], area))
                continue;
            const CellMarking marking =
                scene.selection ? scene.selection->marking(col, row, scene.focused) : CellMarking{};
            if (covers[i] == Cover::Open)
                canvas.fill(cell, marking.highlit ? BoardColour::Highlight : BoardColour::Window);
            // TischDrawCell: the slot's picture from the cell's corner at its own size.
            const CellPicture picture = scene.pictures ? scene.pictures->at(col, row, scale) : CellPicture{};
            if (picture.own) {
                const Rect at{cell.x, cell.y, scale.at(picture.own->Width()), scale.at(picture.own->Height())};
                if (withLine(col, row))
                    canvas.drawPictureWithLine(at, picture, {after.x, cell.y, after.width, cell.height});
                else
                    canvas.drawPicture(at, picture);
            }
            if (scene.shown)
                scene.shown->note(col, row, scene.pictures ? scene.pictures->shown(picture) : ShownCell{});
            if (marking.focusRect)
                canvas.drawFocusRect(cell);
        }
}

Rect RepaintedArea(const Rect& layout, const DeviceScale& scale)
{
    const int left = scale.at(layout.x);
    const int top = scale.at(layout.y);
    Rect device{left, top, scale.at(layout.x + layout.width) - left, scale.at(layout.y + layout.height) - top};
    if (!whole(scale))
        device = {device.x - 1, device.y - 1, device.width + 2, device.height + 2};
    return device;
}

Rect MarkRect(const GridGeometry& grid, const DeviceScale& scale, int col, int row)
{
    const Rect cell = grid.cellRect(col, row);
    if (whole(scale))
        return cell;
    // k layout pixels hold at least floor(k × scale) device pixels wherever they lie.
    const int grow = scale.scale >= 1 ? 2 : static_cast<int>(std::ceil(2 / scale.scale));
    const int left = std::max(cell.x - grow, 0);
    const int top = std::max(cell.y - grow, 0);
    return {left, top, cell.x + cell.width + grow - left, cell.y + cell.height + grow - top};
}

} // namespace pictures
