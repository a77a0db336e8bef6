// The board canvas on a buffer of RGBA bytes, for a platform that shows the buffer
// as it is (the browser's canvas): the grid's client area at an offset in the
// buffer, everything clipped to one rectangle at a time, the pictures resampled by
// area and kept for their next painting.
#pragma once

#include <cstdint>
#include <vector>

#include "pictures/board_painter.h"
#include "pictures/device_pixels.h"

namespace pictures {

class BoardRaster final : public BoardCanvas {
public:
    // The board's colours, 0xFFRRGGBB.
    struct Colours {
        std::uint32_t window;
        std::uint32_t highlight;
        std::uint32_t line;
    };

    explicit BoardRaster(const Colours& colours) : colours_(colours) {}

    // A new buffer of width × height device pixels, every byte 0, with the client
    // area's (0, 0) at (originX, originY) and the focus rectangle's dots focusDot
    // device pixels square. The clip is the whole buffer.
    void reset(int width, int height, int originX, int originY, int focusDot);
    // Forgets the resampled pictures, as a new scale makes them useless.
    void forgetPictures() { resampled_.clear(); }

    int width() const { return width_; }
    int height() const { return height_; }
    // Bytes R, G, B, A for each pixel, rows top to bottom.
    const std::vector<std::uint8_t>& rgba() const { return rgba_; }

    // What the canvas operations draw from now on, in client coordinates; it is
    // further kept inside the buffer.
    void setClip(const Rect& client);
    // Fills a rectangle in buffer coordinates, clipped to the buffer alone (the
    // frame around the client area).
    void fillBuffer(const Rect& area, std::uint32_t colour);

    void fill(const Rect& area, BoardColour colour) override;
    void drawPicture(const Rect& at, const CellPicture& picture) override;
    void drawFocusRect(const Rect& cell) override;

private:
    // A rectangle of buffer pixels, x1 and y1 excluded.
    struct Area {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
    };
    Area inBuffer(const Rect& client) const;
    Area clipped(const Area& a) const;
    void fillArea(const Area& area, std::uint32_t colour);

    Colours colours_;
    int width_ = 0;
    int height_ = 0;
    int originX_ = 0;
    int originY_ = 0;
    int focusDot_ = 1;
    Area clip_;
    std::vector<std::uint8_t> rgba_;
    ResampleCache resampled_;
};

} // namespace pictures
