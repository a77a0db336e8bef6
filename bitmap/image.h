// A decoded picture: 32-bit pixels in the one layout every front-end draws from.
#pragma once

#include <cstdint>
#include <vector>

namespace bitmap {

// width × height pixels 0xFFRRGGBB, one std::uint32_t each, rows from top to bottom
// without padding: the memory layout of QImage::Format_RGB32 and of a top-down 32-bit
// GDI DIB section. An empty image has width and height 0 and no pixels.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    bool empty() const { return pixels.empty(); }
};

} // namespace bitmap
