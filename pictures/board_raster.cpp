// Filling, picture copies and the focus rectangle's dots on the RGBA buffer.
#include "pictures/board_raster.h"

#include <algorithm>
#include <cstring>

namespace pictures {

namespace {

// 0xFFRRGGBB as the buffer's four bytes R, G, B, A, in one store.
void put(std::uint8_t* at, std::uint32_t colour)
{
    const std::uint8_t bytes[4] = {std::uint8_t(colour >> 16), std::uint8_t(colour >> 8), std::uint8_t(colour),
                                   0xFF};
    std::memcpy(at, bytes, 4);
}

} // namespace

void BoardRaster::reset(int width, int height, int originX, int originY, int focusDot)
{
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    originX_ = originX;
    originY_ = originY;
    focusDot_ = std::max(focusDot, 1);
    rgba_.assign(std::size_t(width_) * std::size_t(height_) * 4, 0);
    clip_ = {0, 0, width_, height_};
}

BoardRaster::Area BoardRaster::inBuffer(const Rect& client) const
{
    const int x0 = originX_ + client.x;
    const int y0 = originY_ + client.y;
    return {x0, y0, x0 + client.width, y0 + client.height};
}

BoardRaster::Area BoardRaster::clipped(const Area& a) const
{
    return {std::max(a.x0, clip_.x0), std::max(a.y0, clip_.y0), std::min(a.x1, clip_.x1), std::min(a.y1, clip_.y1)};
}

void BoardRaster::setClip(const Rect& client)
{
    const Area a = inBuffer(client);
    clip_ = {std::max(a.x0, 0), std::max(a.y0, 0), std::min(a.x1, width_), std::min(a.y1, height_)};
}

void BoardRaster::fillArea(const Area& area, std::uint32_t colour)
{
    if (area.empty())
        return;
    for (int y = area.y0; y < area.y1; ++y) {
        std::uint8_t* p = &rgba_[(std::size_t(y) * width_ + area.x0) * 4];
        for (int x = area.x0; x < area.x1; ++x, p += 4)
            put(p, colour);
    }
}

void BoardRaster::fillBuffer(const Rect& area, std::uint32_t colour)
{
    fillArea({std::max(area.x, 0), std::max(area.y, 0), std::min(area.x + area.width, width_),
              std::min(area.y + area.height, height_)},
             colour);
}

void BoardRaster::fill(const Rect& area, BoardColour colour)
{
    const std::uint32_t value = colour == BoardColour::Highlight ? colours_.highlight
                                : colour == BoardColour::Line    ? colours_.line
                                                                 : colours_.window;
    fillArea(clipped(inBuffer(area)), value);
}

void BoardRaster::drawPicture(const Rect& at, const CellPicture& picture)
{
    if (!picture.pixels || picture.pixels->Empty())
        return;
    const Area to = inBuffer(at);
    const Area area = clipped(to);
    if (area.empty())
        return;
    // A picture of the rectangle's own size is copied as it is; any other is
    // resampled, once for each of its versions and sizes.
    const PixelView view = viewOf(*picture.pixels);
    const std::uint32_t* pixels = view.pixels;
    if (view.width != at.width || view.height != at.height)
        pixels = resampled_.get(view, at.width, at.height).data();
    for (int row = area.y0; row < area.y1; ++row) {
        const std::uint32_t* from = pixels + std::size_t(row - to.y0) * at.width + (area.x0 - to.x0);
        std::uint8_t* p = &rgba_[(std::size_t(row) * width_ + area.x0) * 4];
        // Drawn opaque: whatever the top byte holds is no transparency.
        for (int col = area.x0; col < area.x1; ++col, p += 4)
            put(p, *from++);
    }
}

// Every second dot along the edges, from the top-left corner; a dot is focusDot
// device pixels square, cut where the cell ends.
void BoardRaster::drawFocusRect(const Rect& cell)
{
    const Area c = inBuffer(cell);
    const Area clip = clipped(c);
    const int t = focusDot_;
    const int w = c.x1 - c.x0;
    const int h = c.y1 - c.y0;
    const auto dot = [&](int x, int y, int across, int down) {
        if ((across + down) % 2 != 0 || x < clip.x0 || y < clip.y0 || x >= clip.x1 || y >= clip.y1)
            return;
        std::uint8_t* p = &rgba_[(std::size_t(y) * width_ + x) * 4];
        p[0] = 0xFF - p[0];
        p[1] = 0xFF - p[1];
        p[2] = 0xFF - p[2];
    };
    for (int y = c.y0; y < std::min(c.y0 + t, c.y1); ++y)
        for (int x = c.x0; x < c.x1; ++x)
            dot(x, y, (x - c.x0) / t, 0);
    for (int y = std::max(c.y1 - t, c.y0 + t); y < c.y1; ++y)
        for (int x = c.x0; x < c.x1; ++x)
            dot(x, y, (x - c.x0) / t, (h - 1) / t);
    for (int y = c.y0 + t; y < c.y1 - t; ++y) {
        for (int x = c.x0; x < std::min(c.x0 + t, c.x1); ++x)
            dot(x, y, 0, (y - c.y0) / t);
        for (int x = std::max(c.x1 - t, c.x0 + t); x < c.x1; ++x)
            dot(x, y, (w - 1) / t, (y - c.y0) / t);
    }
}

} // namespace pictures
