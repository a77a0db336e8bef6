// Run-length coded pixel data of 4 and 8 bits a pixel: the check that the codes are
// complete, and their decoding into palette indices.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "bmpformat.h"

namespace bitmap {

// Palette indices, one byte a pixel, in lines of stride bytes (the picture's width
// rounded up to 4; the bytes past the width are not part of the picture). The lines
// lie in the reverse of the order the rows are stored in: line 0 holds the last stored
// row, the top one of a bottom-up picture.
struct IndexLines {
    std::size_t stride = 0;
    std::vector<std::uint8_t> indices;
};

// Walks the codes of a run-length file from its pixel start up to the end-of-bitmap
// code or the last row, without drawing. Throws rtl::EReadError when the data runs out
// before either: such a file is short, not a picture to be shown half-drawn.
void checkRleComplete(std::span<const std::uint8_t> data, const Layout& layout);

// Decodes the codes of a checked run-length file. Throws rtl::EInvalidGraphic when an
// absolute run asks for more bytes than there are.
IndexLines decodeRle(std::span<const std::uint8_t> data, const Layout& layout);

} // namespace bitmap
