// Hostile and damaged bitmap files, each with the outcome the loader must give: for the
// loader's tests and the fuzzer's seed corpus.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bmp_outcomes.h"
#include "bmp_variants.h"

namespace bmptest {

// Builds a table of damaged or extreme bitmap files, each paired with the outcome a load must
// give. Small builders make a plain 24-bit, 8-bit, RLE8 or 16-bit bit-field file, with() then
// spoils single fields, and bytes() turns the result into file content. hostileFiles() collects
// these and adds a series of wrong header sizes, patched into finished bytes. Pixel data is chosen
// apart from the dimensions, so a tiny file can claim a huge picture.
struct Hostile {
    std::string name;
    std::string bytes;
    std::string expected; // an outcome as the tests write it, "ok" for a safe decode
    // Stays 0 for files that must be refused. Height is that of the decoded picture, so the
    // top-down RLE file with -2 in its header expects 2 here.
    int width = 0; // of a safe decode
    int height = 0;
};

// pixelBytes is not checked against the size. A complete 3 × 2 picture needs 24 bytes: 3 pixels of
// 3 bytes make 9, padded to 12 a row, times 2 rows.
inline BmpFile rgb24(std::int32_t width, std::int32_t height, std::size_t pixelBytes)
{
    BmpFile f;
    f.width = width;
    f.height = height;
    f.pixels.assign(pixelBytes, '\x40');
    return f;
}

// A complete 3 × 2 picture needs 8 pixel bytes here, as each row of 3 indices is padded to 4. With
// the 40-byte header the palette takes 4 entries of 4 bytes, so pixels start at 14 + 40 + 16 = 70.
inline BmpFile pal8(std::int32_t width, std::int32_t height, std::size_t pixelBytes)
{
    BmpFile f = rgb24(width, height, pixelBytes);
    f.bitCount = 8;
    // Matches the four entries below. A case that raises only this count makes the header promise
    // more palette than the file holds; the 257-colour case grows the palette as well, so that its
    // count alone is wrong.
    f.colorsUsed = 4;
    f.palette = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
    return f;
}

// A 3 × 2 RLE8 file with the given codes.
inline BmpFile rle8(std::string codes)
{
    // No filler bytes are asked for, because the codes become the whole pixel data. They are
    // stored as given, without an end code being added, which lets a case stop in the middle of
    // one.
    BmpFile f = pal8(3, 2, 0);
    f.compression = 1;
    f.pixels = std::move(codes);
    return f;
}

inline BmpFile bitfields16(std::vector<std::uint32_t> masks)
{
    // 16 bytes fill the picture: 3 pixels of 2 bytes make 6, padded to 8 a row, times 2 rows. A
    // case that switches to 24 or 32 bits has to resize the pixels to 24 bytes.
    BmpFile f = rgb24(3, 2, 16);
    f.bitCount = 16;
    f.compression = 3;
    // bytes() writes just the masks listed, right after the 40-byte header. Two masks and no
    // pixels thus give 14 + 40 + 8 = 62 bytes, 4 short of a third mask.
    f.masks = std::move(masks);
    return f;
}

// Takes the file by value and returns the changed copy, so a case fits in one expression. The
// change must come before bytes(), which works out the file size and data offset from the final
// fields unless a case sets them.
template <typename Change>
BmpFile with(BmpFile f, Change change)
{
    change(f);
    return f;
}

// The expected error also fixes the order of the loader's checks. Oversized pictures carry far too
// few pixels yet must give TooLarge, not ReadError, so the size is judged before pixels are read.
// Likewise 300000000 palette colours give BadPalette at 8 bits, while the same count is accepted
// at 24 bits, where no palette is needed.
inline std::vector<Hostile> hostileFiles()
{
    // Several sizes sit on arithmetic edges. 65536 × 65536 is 2^32, which wraps to 0 in 32 bits; a
    // width of 2^31-1 at 4 bytes a pixel needs a row of 8589934588 bytes; and -2147483648 has no
    // positive counterpart in 32 bits, so it counts as a bad dimension, whereas -2000000000 is
    // merely too large.
    std::vector<Hostile> all = {
        {"3000000 x 2000000 in a few hundred bytes", bytes(rgb24(3000000, 2000000, 246)), TooLarge},
        {"65536 x 65536: pixel count past 32 bits", bytes(pal8(65536, 65536, 64)), TooLarge},
        {"width 2^31-1 at 32 bits: stride past 32 bits", bytes(with(rgb24(0x7FFFFFFF, 1, 64), [](BmpFile& f) { f.bitCount = 32; })), TooLarge},
        {"4097 x 4096: one column past the cap", bytes(with(rgb24(4097, 4096, 64), [](BmpFile& f) { f.bitCount = 1; f.palette = {0, 0xFFFFFF}; })), TooLarge},
        {"top-down 2000000000 rows", bytes(rgb24(1, -2000000000, 64)), TooLarge},
        {"OS/2 65535 x 65535", bytes(with(pal8(65535, 65535, 64), [](BmpFile& f) { f.headerSize = 12; })), TooLarge},
        {"height -2147483648", bytes(rgb24(1, INT32_MIN, 64)), BadDimensions},
        {"negative width", bytes(rgb24(-127, 64, 64)), BadDimensions},
        {"width 0", bytes(rgb24(0, 2, 64)), BadDimensions},
        {"height 0", bytes(rgb24(2, 0, 64)), BadDimensions},
        {"OS/2 width 0", bytes(with(pal8(0, 2, 64), [](BmpFile& f) { f.headerSize = 12; })), BadDimensions},
        {"bit count 0", bytes(with(rgb24(3, 2, 24), [](BmpFile& f) { f.bitCount = 0; })), Unsupported},
        {"bit count 2", bytes(with(pal8(3, 2, 8), [](BmpFile& f) { f.bitCount = 2; })), Unsupported},
        {"bit count 30000", bytes(with(rgb24(3, 2, 24), [](BmpFile& f) { f.bitCount = 30000; })), Unsupported},
        {"bit count 64", bytes(with(rgb24(3, 2, 48), [](BmpFile& f) { f.bitCount = 64; })), Unsupported},
        {"palette of 300000000 colours", bytes(with(pal8(3, 2, 8), [](BmpFile& f) { f.colorsUsed = 300000000; })), BadPalette},
        {"palette of 2^32-1 colours", bytes(with(pal8(3, 2, 8), [](BmpFile& f) { f.colorsUsed = 0xFFFFFFFF; })), BadPalette},
        {"palette of 257 colours", bytes(with(pal8(3, 2, 8), [](BmpFile& f) { f.colorsUsed = 257; f.palette.resize(257); })), BadPalette},
        {"unused palette of 300000000 colours", bytes(with(rgb24(3, 2, 24), [](BmpFile& f) { f.colorsUsed = 300000000; })), "ok", 3, 2},
        {"1-bit with 256 colours", bytes(with(pal8(3, 2, 8), [](BmpFile& f) { f.bitCount = 1; f.colorsUsed = 256; f.palette.resize(256, 0x123456); })), "ok", 3, 2},
        {"palette past the end", bytes(with(pal8(3, 2, 0), [](BmpFile& f) { f.colorsUsed = 256; })), ReadError},
        {"OS/2 data offset leaving no palette", bytes(with(pal8(3, 2, 8), [](BmpFile& f) { f.headerSize = 12; f.palette.clear(); f.dataOffset = 27; f.pixels.resize(9); })), BadPalette},
        {"data offset 2^32-1", bytes(with(rgb24(3, 2, 24), [](BmpFile& f) { f.dataOffset = 0xFFFFFFFF; })), ReadError},
        {"data offset 2^31", bytes(with(rgb24(3, 2, 24), [](BmpFile& f) { f.dataOffset = 0x80000000; })), ReadError},
        {"data offset 0: pixels follow the header", bytes(with(rgb24(3, 2, 24), [](BmpFile& f) { f.dataOffset = 0; })), "ok", 3, 2},
        {"data offset inside the palette", bytes(with(pal8(3, 2, 8), [](BmpFile& f) { f.dataOffset = 60; })), "ok", 3, 2},
        {"RLE data offset past the end", bytes(with(rle8(raw({0, 1})), [](BmpFile& f) { f.dataOffset = 100000; })), ReadError},
        {"RLE run of 255 in a row of 3", bytes(rle8(raw({255, 1, 0, 0, 255, 2, 0, 1}))), "ok", 3, 2},
        {"RLE delta past the row end", bytes(rle8(raw({0, 2, 200, 0, 5, 1, 0, 1}))), "ok", 3, 2},
        {"RLE delta past the last row", bytes(rle8(raw({0, 2, 1, 200, 5, 1, 0, 1}))), "ok", 3, 2},
        {"RLE deltas past both ends", bytes(rle8(raw({0, 2, 255, 255, 0, 2, 255, 255, 3, 1, 0, 1}))), "ok", 3, 2},
        {"RLE absolute run past the row end", bytes(rle8(raw({0, 9, 1, 2, 3, 1, 2, 3, 1, 2, 3, 0, 0, 1}))), "ok", 3, 2},
        {"RLE4 absolute run past the row end", bytes(with(rle8(raw({0, 9, 0x12, 0x31, 0x23, 0x12, 0x30, 0, 0, 1})), [](BmpFile& f) { f.bitCount = 4; f.compression = 2; })), "ok", 3, 2},
        {"RLE rows ended without an end-of-bitmap code", bytes(rle8(raw({3, 1, 0, 0, 3, 2, 0, 0}))), "ok", 3, 2},
        {"RLE end-of-line codes past the last row", bytes(rle8(raw({0, 0, 0, 0, 0, 0, 0, 0, 3, 1}))), "ok", 3, 2},
        {"RLE top-down", bytes(with(rle8(raw({3, 1, 0, 0, 3, 2, 0, 1})), [](BmpFile& f) { f.height = -2; })), "ok", 3, 2},
        {"RLE absolute run cut at the edge, its bytes read as codes asking for more than there is",
         bytes(with(rle8(raw({199, 1, 0, 8, 2, 3, 0, 0, 0, 255, 7, 7, 0, 1})), [](BmpFile& f) { f.width = 200; })),
         InvalidGraphic},
        {"RLE without pixel data", bytes(rle8("")), ReadError},
        {"RLE without an end: one row of two", bytes(rle8(raw({3, 1, 0, 0}))), ReadError},
        {"RLE cut after an escape", bytes(rle8(raw({3, 1, 0}))), ReadError},
        {"RLE cut inside a delta", bytes(rle8(raw({3, 1, 0, 2, 1}))), ReadError},
        {"RLE cut inside an absolute run", bytes(rle8(raw({3, 1, 0, 0, 0, 3, 1, 2}))), ReadError},
        {"RLE cut inside an RLE4 absolute run", bytes(with(rle8(raw({3, 0x11, 0, 0, 0, 5, 0x12, 0x34})), [](BmpFile& f) { f.bitCount = 4; f.compression = 2; })), ReadError},
        {"RLE8 at 4 bits", bytes(with(rle8(raw({0, 1})), [](BmpFile& f) { f.bitCount = 4; })), Unsupported},
        {"RLE4 at 8 bits", bytes(with(rle8(raw({0, 1})), [](BmpFile& f) { f.compression = 2; })), Unsupported},
        {"zero bit masks", bytes(bitfields16({0, 0, 0})), "ok", 3, 2},
        {"all-ones bit masks", bytes(with(bitfields16({0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}), [](BmpFile& f) { f.bitCount = 32; f.pixels.resize(24); })), InvalidGraphic},
        {"scattered bit masks", bytes(bitfields16({0x5555, 0xAAAA, 0x0F0F})), "ok", 3, 2},
        {"bit masks cut off", bytes(with(bitfields16({0xF800, 0x07E0}), [](BmpFile& f) { f.pixels.clear(); })), ReadError},
        {"bit fields at 24 bits", bytes(with(bitfields16({0xFF0000, 0xFF00, 0xFF}), [](BmpFile& f) { f.bitCount = 24; f.pixels.resize(24); })), Unsupported},
        {"bit fields with the OS/2 2.x header", bytes(with(bitfields16({0xF800, 0x07E0, 0x001F}), [](BmpFile& f) { f.headerSize = 64; f.masks.clear(); })), Unsupported},
        {"info header size 124 in a 100-byte file", bytes(with(rgb24(3, 2, 24), [](BmpFile& f) { f.headerSize = 124; })).substr(0, 100), ReadError},
        {"compression 4 (JPEG)", bytes(with(rgb24(3, 2, 24), [](BmpFile& f) { f.compression = 4; })), Unsupported},
        {"compression 5 (PNG)", bytes(with(rgb24(3, 2, 24), [](BmpFile& f) { f.compression = 5; })), Unsupported},
        {"compression 2^32-1", bytes(with(rgb24(3, 2, 24), [](BmpFile& f) { f.compression = 0xFFFFFFFF; })), Unsupported},
    };
    // The size is patched into the finished bytes at offset 14, just after the file header, lowest
    // byte first: 52 becomes 34 00 00 00 in hex. Setting headerSize instead would make
    // infoHeader() resize its string to that length, about 4 GiB for the last value. The 80-byte
    // gap makes the file 198 bytes long, so every size but the last fits inside it and a short
    // read cannot be the reason for refusal.
    for (std::uint32_t size : {0u, 1u, 16u, 52u, 56u, 66u, 0xFFFFFFFFu})
        all.push_back({"info header size " + std::to_string(size),
                       bytes(with(rgb24(3, 2, 64), [](BmpFile& f) { f.gap.assign(80, '\0'); }))
                           .replace(14, 4, std::string{char(size), char(size >> 8), char(size >> 16), char(size >> 24)}),
                       Unsupported});
    return all;
}

} // namespace bmptest
