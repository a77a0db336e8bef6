// The structure of a bitmap file as the decoder sees it: what its headers say and where
// palette, bit masks and pixels lie, read and checked before any pixel is decoded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace bitmap {

enum Compression : std::uint32_t { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 };

inline constexpr std::size_t FileHeaderBytes = 14;
inline constexpr std::uint32_t CoreHeaderBytes = 12; // OS/2 1.x: 16-bit sizes, 3-byte palette entries
inline constexpr std::uint32_t InfoHeaderBytes = 40;
inline constexpr std::uint32_t Os2HeaderBytes = 64;
inline constexpr std::uint32_t V4HeaderBytes = 108;
inline constexpr std::uint32_t V5HeaderBytes = 124;

// Where the bit masks of a bit-field file lie: right after a 40-byte info header, and at
// the same place inside the 108- and 124-byte ones (red, green, blue, then alpha).
inline constexpr std::size_t MaskStart = FileHeaderBytes + InfoHeaderBytes;

struct Layout {
    std::uint32_t headerSize = 0;
    int width = 0;
    int rows = 0;
    bool topDown = false; // the first stored row is the top one
    int bitCount = 0;
    std::uint32_t compression = Rgb;
    std::size_t paletteStart = 0;
    std::size_t paletteEntries = 0; // 1 to 256 for 1, 4 and 8 bits, else 0
    std::size_t entryBytes = 4;
    std::size_t pixelStart = 0; // may lie past the end of the data

    bool core() const { return headerSize == CoreHeaderBytes; }
    bool rle() const { return compression == Rle8 || compression == Rle4; }
    // Bytes of one stored row of an uncompressed file, padded to 4.
    std::size_t stride() const { return (std::size_t(width) * std::size_t(bitCount) + 31) / 32 * 4; }
};

// Little-endian fields at fixed offsets; the caller has checked that the bytes exist.
inline std::uint32_t u16(std::span<const std::uint8_t> d, std::size_t at)
{
    return std::uint32_t(d[at]) | std::uint32_t(d[at + 1]) << 8;
}

inline std::uint32_t u32(std::span<const std::uint8_t> d, std::size_t at)
{
    return u16(d, at) | u16(d, at + 2) << 16;
}

// Reads the headers of data (at least 1 byte) and checks them, in this order, throwing as
// decode does: the file header's length, the signature, the info header's size and length,
// the plane count, bit count and compression, the picture's size against the cap, the
// file's length against its cap, the palette's length. The pixel data's length is not
// checked here, nor are bytes read past the info header.
Layout readLayout(std::span<const std::uint8_t> data);

} // namespace bitmap
