// Builds the bytes of Windows bitmap files field by field, valid or deliberately broken,
// for the loader's tests and the fuzzer's seed corpus. Standard library only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bmptest {

// One file's fields. The defaults make a valid 1 × 1 24-bit file once pixels are set;
// every field can be set to a value no valid file has.
struct BmpFile {
    std::string signature = "BM";
    std::optional<std::uint32_t> fileSize; // default: the real length
    std::optional<std::uint32_t> dataOffset; // default: right after headers, masks, palette and gap
    std::uint32_t headerSize = 40; // 12 writes the OS/2 1.x layout; other sizes pad or cut the 40-byte one
    std::int32_t width = 1;
    std::int32_t height = 1;
    std::uint16_t planes = 1;
    std::uint16_t bitCount = 24;
    std::uint32_t compression = 0;
    std::uint32_t imageSize = 0;
    std::uint32_t colorsUsed = 0;
    std::vector<std::uint32_t> masks; // red, green, blue, alpha: after a 40-byte header, inside 108 and 124
    std::vector<std::uint32_t> palette; // 0xRRGGBB; 3 bytes an entry after a 12-byte header, else 4
    std::string gap; // bytes between palette and pixels
    std::string pixels;
};

inline void putLe(std::string& out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(char(value >> (8 * i) & 0xFF));
}

inline std::string infoHeader(const BmpFile& f)
{
    std::string h;
    if (f.headerSize == 12) {
        putLe(h, 12, 4);
        putLe(h, std::uint16_t(f.width), 2);
        putLe(h, std::uint16_t(f.height), 2);
        putLe(h, f.planes, 2);
        putLe(h, f.bitCount, 2);
        return h;
    }
    putLe(h, f.headerSize, 4);
    putLe(h, std::uint32_t(f.width), 4);
    putLe(h, std::uint32_t(f.height), 4);
    putLe(h, f.planes, 2);
    putLe(h, f.bitCount, 2);
    putLe(h, f.compression, 4);
    putLe(h, f.imageSize, 4);
    putLe(h, 2835, 4); // 72 dots per inch
    putLe(h, 2835, 4);
    putLe(h, f.colorsUsed, 4);
    putLe(h, 0, 4);
    if (f.headerSize >= 108) {
        for (std::size_t i = 0; i < 4; ++i)
            putLe(h, i < f.masks.size() ? f.masks[i] : 0, 4);
        h += "BGRs"; // colour space sRGB, stored little-endian
    }
    h.resize(f.headerSize, '\0');
    return h;
}

// The whole file.
inline std::string bytes(const BmpFile& f)
{
    std::string body = infoHeader(f);
    if (f.headerSize < 108)
        for (std::uint32_t mask : f.masks)
            putLe(body, mask, 4);
    for (std::uint32_t colour : f.palette) {
        putLe(body, colour, 3);
        if (f.headerSize != 12)
            body.push_back('\0');
    }
    body += f.gap;
    const std::uint32_t offset = f.dataOffset.value_or(std::uint32_t(14 + body.size()));
    body += f.pixels;
    std::string out = f.signature;
    out.resize(2, '\0');
    putLe(out, f.fileSize.value_or(std::uint32_t(14 + body.size())), 4);
    putLe(out, 0, 4);
    putLe(out, offset, 4);
    return out + body;
}

// Rows of pixel values, top row first, stored bottom-up (top-down when topDown) with each
// row padded to 4 bytes. bits 1, 2, 4 and 8 pack palette indices, most significant bits
// first; 16, 24 and 32 store each value little-endian (24: 0xRRGGBB as blue, green, red).
inline std::string packRows(int bits, const std::vector<std::vector<std::uint32_t>>& rows, bool topDown = false)
{
    std::string out;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto& row = rows[topDown ? r : rows.size() - 1 - r];
        std::string line;
        if (bits >= 16) {
            for (std::uint32_t value : row)
                putLe(line, value, bits / 8);
        } else {
            unsigned acc = 0;
            int used = 0;
            for (std::uint32_t value : row) {
                acc = acc << bits | (value & ((1u << bits) - 1));
                used += bits;
                if (used == 8) {
                    line.push_back(char(acc));
                    acc = 0;
                    used = 0;
                }
            }
            if (used > 0)
                line.push_back(char(acc << (8 - used)));
        }
        line.resize((line.size() + 3) / 4 * 4, '\0');
        out += line;
    }
    return out;
}

// Raw bytes written as listed, e.g. run-length codes.
inline std::string raw(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out.push_back(char(v));
    return out;
}

} // namespace bmptest
