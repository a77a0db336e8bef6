// Reading and checking a bitmap file's headers: the messages for a file that is short,
// not a bitmap, of an unsupported kind, of absurd size or with a broken palette.
#include "bmpformat.h"

#include <algorithm>

#include "bmpdecode.h"
#include "rtl/errors.h"

namespace bitmap {

namespace {

const char* const Unsupported = "Bitmap-Format wird nicht unterstützt";
const char* const BadDimensions = "Bitmap hat ungültige Abmessungen";
const char* const TooLarge = "Bitmap ist zu groß";
const char* const BadPalette = "Farbtabelle der Bitmap ist ungültig";

// The header fields as stored, before they are checked; sizes wide enough for any value.
struct Header {
    std::uint32_t dataOffset = 0; // where the file header says the pixels begin
    std::uint32_t size = 0;
    std::int64_t width = 0;
    std::int64_t height = 0; // negative: rows stored top-down
    std::uint32_t planes = 0;
    std::uint32_t bitCount = 0;
    std::uint32_t compression = Rgb;
    std::uint32_t colorsUsed = 0;

    std::int64_t rows() const { return height < 0 ? -height : height; }
};

// The file header and the part of the info header the checks need. The plane count is
// tested before anything else in the info header, for its fixed message. The OS/2 1.x
// header's sizes are unsigned 16-bit numbers: such a file is never stored top-down.
Header readHeader(std::span<const std::uint8_t> data)
{
    if (data.size() < FileHeaderBytes)
        throw rtl::EReadError();
    if (data[0] != 'B' || data[1] != 'M')
        throw rtl::EInvalidGraphic();
    if (data.size() < FileHeaderBytes + 4)
        throw rtl::EReadError();
    Header h;
    h.dataOffset = u32(data, 10);
    h.size = u32(data, 14);
    if (h.size != CoreHeaderBytes && h.size != InfoHeaderBytes && h.size != Os2HeaderBytes
        && h.size != V4HeaderBytes && h.size != V5HeaderBytes)
        throw rtl::EInvalidGraphic(Unsupported);
    if (data.size() < FileHeaderBytes + h.size)
        throw rtl::EReadError();
    if (h.size == CoreHeaderBytes) {
        h.width = u16(data, 18);
        h.height = u16(data, 20);
        h.planes = u16(data, 22);
        h.bitCount = u16(data, 24);
    } else {
        h.width = std::int32_t(u32(data, 18));
        h.height = std::int32_t(u32(data, 22));
        h.planes = u16(data, 26);
        h.bitCount = u16(data, 28);
        h.compression = u32(data, 30);
        h.colorsUsed = u32(data, 46);
    }
    if (h.planes != 1)
        throw rtl::EInvalidGraphic();
    return h;
}

// The combinations of bit count and compression that are decoded. Bit fields are not
// taken with the OS/2 2.x header, where compression 3 means Huffman coding.
void checkFormat(const Header& h)
{
    const std::uint32_t bits = h.bitCount;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        throw rtl::EInvalidGraphic(Unsupported);
    const bool fits = h.compression == Rgb || (h.compression == Rle8 && bits == 8)
        || (h.compression == Rle4 && bits == 4)
        || (h.compression == BitFields && (bits == 16 || bits == 32) && h.size != Os2HeaderBytes);
    if (!fits)
        throw rtl::EInvalidGraphic(Unsupported);
}

// The decoded picture takes 4 bytes a pixel; nothing larger than the cap is allocated.
void checkDimensions(const Header& h)
{
    if (h.width <= 0 || h.height == 0 || h.height == INT32_MIN)
        throw rtl::EInvalidGraphic(BadDimensions);
    if (h.width * h.rows() > std::int64_t(MaxImageBytes / 4))
        throw rtl::EInvalidGraphic(TooLarge);
}

} // namespace

// Palette and pixel positions. An OS/2 1.x file whose pixels begin before the end of a
// full palette has a short one: its length follows from the data offset. A data offset
// inside the headers or the palette is ignored: the pixels then follow the palette.
Layout readLayout(std::span<const std::uint8_t> data)
{
    const Header h = readHeader(data);
    checkFormat(h);
    checkDimensions(h);
    if (data.size() > MaxFileBytes)
        throw rtl::EInvalidGraphic(TooLarge);

    Layout l;
    l.headerSize = h.size;
    l.width = int(h.width);
    l.rows = int(h.rows());
    l.topDown = h.height < 0;
    l.bitCount = int(h.bitCount);
    l.compression = h.compression;
    l.paletteStart = FileHeaderBytes + h.size;
    if (h.bitCount <= 8) {
        const std::size_t full = std::size_t(1) << h.bitCount;
        if (l.core()) {
            l.entryBytes = 3;
            l.paletteEntries = full;
            if (h.dataOffset > l.paletteStart && (h.dataOffset - l.paletteStart) / 3 < full)
                l.paletteEntries = (h.dataOffset - l.paletteStart) / 3;
        } else {
            l.paletteEntries = h.colorsUsed != 0 ? h.colorsUsed : full;
        }
        if (l.paletteEntries < 1 || l.paletteEntries > 256)
            throw rtl::EInvalidGraphic(BadPalette);
    }
    const std::size_t maskBytes = h.size == InfoHeaderBytes && h.compression == BitFields ? 12 : 0;
    const std::size_t headerEnd = l.paletteStart + maskBytes + l.paletteEntries * l.entryBytes;
    l.pixelStart = std::max<std::size_t>(h.dataOffset, headerEnd);
    return l;
}

} // namespace bitmap
