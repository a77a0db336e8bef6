// Every bitmap variant the loader accepts, each as a small file with the picture it must
// give: the loader's pixel tests check them and the fuzzer's seed corpus is made of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bmp_builder.h"

namespace bmptest {

using Pixels = std::vector<std::vector<std::uint32_t>>; // 0xRRGGBB, top row first

struct Variant {
    std::string name;
    BmpFile file;
    Pixels expected;
};

inline std::vector<std::uint32_t> palette16()
{
    return {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
            0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
}

// A palette file whose picture is the listed indices.
inline Variant indexed(std::string name, std::uint16_t bits, std::vector<std::uint32_t> palette,
                       const Pixels& indices, std::uint32_t colorsUsed = 0)
{
    Variant v{std::move(name), {}, {}};
    v.file.bitCount = bits;
    v.file.width = std::int32_t(indices[0].size());
    v.file.height = std::int32_t(indices.size());
    v.file.colorsUsed = colorsUsed;
    v.file.palette = palette;
    v.file.pixels = packRows(bits, indices);
    for (const auto& row : indices) {
        v.expected.emplace_back();
        for (std::uint32_t i : row)
            v.expected.back().push_back(palette[i]);
    }
    return v;
}

// A direct-colour file storing the listed values, which must decode to expected.
inline Variant direct(std::string name, std::uint16_t bits, const Pixels& stored, Pixels expected)
{
    Variant v{std::move(name), {}, std::move(expected)};
    v.file.bitCount = bits;
    v.file.width = std::int32_t(stored[0].size());
    v.file.height = std::int32_t(stored.size());
    v.file.pixels = packRows(bits, stored);
    return v;
}

inline std::vector<Variant> acceptedVariants()
{
    const std::uint32_t R = 0xFF0000, G = 0x00FF00, B = 0x0000FF, W = 0xFFFFFF, K = 0x000000;
    const Pixels colours = {{R, G, B}, {W, K, 0x336699}};
    std::vector<Variant> all;

    all.push_back(indexed("pal1", 1, {0x102030, 0xF0E0D0}, {{1, 0, 1}, {0, 1, 1}}));
    all.push_back(indexed("pal1-white-first", 1, {0xFFFFFF, 0x000000}, {{1, 0, 0}, {0, 1, 1}}));
    all.push_back(indexed("pal1-one-colour", 1, {0x445566}, {{0, 0, 0}, {0, 0, 0}}, 1));
    all.push_back(indexed("pal4", 4, palette16(), {{9, 10, 12}, {15, 0, 7}}));
    all.push_back(indexed("pal4-short", 4, {R, G, B, W, K, 0x123456}, {{5, 4, 3}, {2, 1, 0}}, 6));
    {
        std::vector<std::uint32_t> grey(256);
        for (std::uint32_t i = 0; i < 256; ++i)
            grey[i] = i * 0x010101;
        all.push_back(indexed("pal8-full", 8, grey, {{0, 128, 255}, {1, 254, 77}}));
    }
    all.push_back(indexed("pal8", 8, {R, G, B, W, K, 0x336699, 0x996633}, {{0, 1, 2}, {3, 4, 6}}, 7));
    {
        Variant v = indexed("pal8-gap-before-pixels", 8, {R, G, B, W}, {{0, 1, 2}, {3, 2, 1}}, 4);
        v.file.gap = std::string(20, '\x5A');
        all.push_back(v);
    }
    {
        Variant v = indexed("pal8-topdown", 8, {R, G, B, W}, {{0, 1, 2}, {3, 3, 0}}, 4);
        v.file.height = -2;
        v.file.pixels = packRows(8, {{0, 1, 2}, {3, 3, 0}}, true);
        all.push_back(v);
    }
    {
        // bottom row: a run of two 1s, then 2; top row: absolute 3 0 3
        Variant v = indexed("rle8", 8, {R, G, B, W}, {{3, 0, 3}, {1, 1, 2}}, 4);
        v.file.compression = 1;
        v.file.pixels = raw({2, 1, 1, 2, 0, 0, 0, 3, 3, 0, 3, 0, 0, 1});
        all.push_back(v);
    }
    {
        // a delta skips to the top row's middle pixel; skipped pixels take index 0
        Variant v = indexed("rle8-delta", 8, {K, G, B, W}, {{0, 3, 3}, {2, 0, 0}}, 4);
        v.file.compression = 1;
        v.file.pixels = raw({1, 2, 0, 2, 0, 1, 2, 3, 0, 1});
        all.push_back(v);
    }
    {
        // the top row's run of 255 goes on through the row's padding into the bottom row
        Variant v = indexed("rle8-run-into-the-row-below", 8, {R, G, B, W}, {{2, 2, 2}, {2, 2, 2}}, 4);
        v.file.compression = 1;
        v.file.pixels = raw({255, 1, 0, 0, 255, 2, 0, 1});
        all.push_back(v);
    }
    {
        // an absolute run of 9 in the bottom row is cut to 3; its other bytes are read as codes
        Variant v = indexed("rle8-absolute-run-cut-at-the-edge", 8, {R, G, B, W}, {{0, 0, 0}, {1, 2, 3}}, 4);
        v.file.compression = 1;
        v.file.pixels = raw({0, 9, 1, 2, 3, 1, 2, 3, 1, 2, 3, 0, 0, 1});
        all.push_back(v);
    }
    {
        // a delta past the row's end stops at the top row's last pixel; the run from
        // there goes on through the padding into the bottom row
        Variant v = indexed("rle4-delta-past-the-row-end", 4, palette16(), {{0, 0, 1}, {1, 0, 0}});
        v.file.compression = 2;
        v.file.pixels = raw({0, 2, 255, 1, 3, 0x12, 0, 1});
        all.push_back(v);
    }
    {
        // bottom row: a run of three alternating 1, 2; top row: absolute 3 4 5
        Variant v = indexed("rle4", 4, palette16(), {{3, 4, 5}, {1, 2, 1}});
        v.file.compression = 2;
        v.file.pixels = raw({3, 0x12, 0, 0, 0, 3, 0x34, 0x50, 0, 1});
        all.push_back(v);
    }
    all.push_back(direct("rgb16-555", 16, {{0x7C00, 0x03E0, 0x001F}, {0x7FFF, 0x0000, 0x4210}},
                         {{R, G, B}, {W, K, 0x848484}}));
    {
        Variant v = direct("rgb16-565-bitfields", 16, {{0xF800, 0x07E0, 0x001F}, {0xFFFF, 0x0000, 0x8410}},
                           {{R, G, B}, {W, K, 0x848284}});
        v.file.compression = 3;
        v.file.masks = {0xF800, 0x07E0, 0x001F};
        all.push_back(v);
    }
    all.push_back(direct("rgb24", 24, colours, colours));
    all.push_back(direct("rgb32", 32, colours, colours));
    {
        // channels in the reverse of the usual order: red lowest
        Variant v = direct("rgb32-bitfields", 32, {{0x0000FF, 0x00FF00, 0xFF0000}, {0xFFFFFF, 0, 0x996633}}, colours);
        v.file.compression = 3;
        v.file.masks = {0x000000FF, 0x0000FF00, 0x00FF0000};
        all.push_back(v);
    }
    {
        Variant v = direct("rgb24-topdown", 24, colours, colours);
        v.file.height = -2;
        v.file.pixels = packRows(24, colours, true);
        all.push_back(v);
    }
    {
        Variant v = indexed("os2-pal8", 8, {R, G, B, W}, {{0, 1, 2}, {3, 2, 0}});
        v.file.headerSize = 12;
        v.file.palette.resize(256, 0x777777);
        all.push_back(v);
    }
    {
        // the palette ends where the pixels begin, 4 entries in place of 256
        Variant v = indexed("os2-pal8-short-palette", 8, {R, G, B, W}, {{0, 1, 2}, {3, 2, 0}});
        v.file.headerSize = 12;
        all.push_back(v);
    }
    {
        Variant v = direct("os2-rgb24", 24, colours, colours);
        v.file.headerSize = 12;
        all.push_back(v);
    }
    {
        Variant v = indexed("os2v2-pal8", 8, {R, G, B, W}, {{0, 1, 2}, {3, 2, 0}}, 4);
        v.file.headerSize = 64;
        all.push_back(v);
    }
    {
        Variant v = direct("v4-rgb24", 24, colours, colours);
        v.file.headerSize = 108;
        all.push_back(v);
    }
    {
        Variant v = direct("v5-rgb32-bitfields-alpha", 32, {{0xFFFF0000, 0xFF00FF00, 0xFF0000FF}, {0xFFFFFFFF, 0xFF000000, 0xFF336699}}, colours);
        v.file.headerSize = 124;
        v.file.compression = 3;
        v.file.masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
        all.push_back(v);
    }
    {
        Variant v = indexed("v5-pal8", 8, {R, G, B, W}, {{0, 1, 2}, {3, 2, 0}}, 4);
        v.file.headerSize = 124;
        all.push_back(v);
    }
    return all;
}

} // namespace bmptest
