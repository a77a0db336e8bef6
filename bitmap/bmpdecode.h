// Decoding the bytes of a Windows bitmap file into 32-bit pixels, with the checks that
// keep a damaged or hostile file from being shown half-drawn or from taking memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "image.h"

namespace bitmap {

// The most memory one decoded picture may take (4 bytes a pixel); larger pictures are
// refused before anything is allocated for them.
inline constexpr std::size_t MaxImageBytes = 64 * 1024 * 1024;

// The longest file the decoder looks at: the largest picture allowed plus room for
// headers, palette and gaps. A longer file is refused; a reader need not read more
// than one byte past this to tell.
inline constexpr std::size_t MaxFileBytes = MaxImageBytes + 1024 * 1024;

// Decodes data, the whole content of a bitmap file. 0 bytes give an empty image.
// Accepted: 1, 4, 8, 16, 24 and 32 bits a pixel; run-length coded 4 and 8 bits; bit
// fields at 16 and 32 bits; the 40-byte info header and its 64-, 108- and 124-byte
// successors; the 12-byte OS/2 1.x header, whose palette may be cut short by the data
// offset; rows stored bottom-up or top-down. Throws, and allocates nothing large first:
// - rtl::EReadError when the data ends before the headers, the palette or the pixels
//   it promises are complete (1 to 13 bytes among them);
// - rtl::EInvalidGraphic() ("Bitmap ist ungültig") when the data does not begin with
//   "BM", the colour-plane count is not 1, a bit mask is all ones, or run-length data
//   asks for more bytes than there are;
// - rtl::EInvalidGraphic with its own message for unsupported variants, absurd sizes,
//   broken palettes, pictures over MaxImageBytes and data over MaxFileBytes.
Image decode(std::span<const std::uint8_t> data);

} // namespace bitmap
