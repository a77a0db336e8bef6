// Layout pixels to device pixels: where a layout length or position falls on a screen
// of any scale, and pictures resampled to the device pixels they cover.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "bitmap/bitmap.h"
#include "game/game_view.h"
#include "pictures/grid_geometry.h"

namespace pictures {

// Device pixels per layout pixel. Positions and lengths are rounded each on its own,
// so that equal layout lengths (the cells) are equal device lengths everywhere, and
// what lies between them (the lines) may differ by one device pixel.
struct DeviceScale {
    double scale = 1;

    // A layout length or offset, in whole device pixels. Inline, with scale 1 taken
    // at once: a board's repaint asks it a few hundred times.
    int at(int layout) const { return scale == 1 ? layout : static_cast<int>(std::lround(layout * scale)); }
    bool one() const { return scale == 1; }
    // A layout rectangle's device pixels: its corner and its lengths, each rounded.
    Rect rect(const Rect& layout) const { return {at(layout.x), at(layout.y), at(layout.width), at(layout.height)}; }
};

// The cell of the grid drawn at scale whose device pixels hold the device point
// (x, y) in the grid's client coordinates: cell (c, r) lies at
// scale.rect(grid.cellRect(c, r)), and the line right of it and below it, up to the
// next cell's device pixels, belongs to it; (-1, -1) outside every cell and line.
game::Cell cellAtDevice(const GridGeometry& grid, const DeviceScale& scale, int x, int y);

// The device rectangles of the grid's lines drawn at scale, in the grid's client
// coordinates: after each column, from its cells' device pixels to the next column's
// (after the last, to the grid's end), the grid's whole height; then after each row
// likewise, its whole width. With the cells' rectangles they cover the grid.
std::vector<Rect> LineRects(const GridGeometry& grid, const DeviceScale& scale);

// Pixels as the core's pictures hold them: 0xFFRRGGBB, rows top to bottom. version
// tells a changed picture at the same address from the one before it.
struct PixelView {
    int width = 0;
    int height = 0;
    const std::uint32_t* pixels = nullptr;
    std::uint64_t version = 0;
};

inline PixelView viewOf(const bitmap::TBitmap& picture)
{
    return {picture.Width(), picture.Height(), picture.Pixels(), picture.Version()};
}

// The picture resampled to width × height: each device pixel the average of the
// picture's pixels it covers, weighted by how much of each it covers. A whole-number
// enlargement repeats every pixel unchanged, the same size copies it.
std::vector<std::uint32_t> Resample(const PixelView& picture, int width, int height);

// Resampled pictures kept for their next painting, by picture, version and size.
class ResampleCache {
public:
    const std::vector<std::uint32_t>& get(const PixelView& picture, int width, int height);
    void clear() { entries_.clear(); }

private:
    struct Entry {
        const std::uint32_t* pixels;
        std::uint64_t version;
        int fromWidth, fromHeight, width, height;
        std::vector<std::uint32_t> scaled;
    };
    std::vector<Entry> entries_;
};

} // namespace pictures
