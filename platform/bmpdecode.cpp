// Decoding a bitmap file's bytes: the checks made before Qt's reader sees the data,
// and the few repairs that make that reader's result complete and repeatable.
#include "bmpdecode.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "bitmap.h"
#include "rtl/errors.h"

namespace platform {

namespace {

constexpr qint64 FileHeaderBytes = 14;
constexpr std::uint32_t CoreHeaderBytes = 12; // OS/2 1.x: 16-bit sizes, 3-byte palette entries
constexpr std::uint32_t InfoHeaderBytes = 40;
constexpr std::uint32_t Os2HeaderBytes = 64;
constexpr std::uint32_t V4HeaderBytes = 108;
constexpr std::uint32_t V5HeaderBytes = 124;

enum Compression : std::uint32_t { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 };

const char* const Unsupported = "Bitmap-Format wird nicht unterstützt";
const char* const BadDimensions = "Bitmap hat ungültige Abmessungen";
const char* const TooLarge = "Bitmap ist zu groß";
const char* const BadPalette = "Farbtabelle der Bitmap ist ungültig";

struct Header {
    qint64 dataOffset = 0; // where the file header says the pixels begin
    std::uint32_t size = 0; // of the info header
    qint64 width = 0;
    qint64 height = 0; // negative: rows stored top-down
    std::uint16_t planes = 0;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = Rgb;
    std::uint32_t colorsUsed = 0;

    bool core() const { return size == CoreHeaderBytes; }
    bool rle() const { return compression == Rle8 || compression == Rle4; }
    qint64 rows() const { return height < 0 ? -height : height; }
};

// Where the parts of the file lie, as Qt's reader will look for them.
struct Layout {
    qint64 paletteEntries = 0;
    qint64 pixelStart = 0;
};

// Little-endian fields at fixed offsets; the caller has checked that the bytes exist.
std::uint32_t u16(const QByteArray& d, qint64 at)
{
    return std::uint32_t(std::uint8_t(d[at])) | std::uint32_t(std::uint8_t(d[at + 1])) << 8;
}

std::uint32_t u32(const QByteArray& d, qint64 at)
{
    return u16(d, at) | u16(d, at + 2) << 16;
}

void putU16(QByteArray& d, std::uint32_t v)
{
    d.append(char(v & 0xFF));
    d.append(char(v >> 8 & 0xFF));
}

void putU32(QByteArray& d, std::uint32_t v)
{
    putU16(d, v & 0xFFFF);
    putU16(d, v >> 16);
}

// The file header and the part of the info header the checks need. The plane count is
// tested before anything else in the info header, for its fixed message.
Header readHeader(const QByteArray& data)
{
    if (data.size() < FileHeaderBytes + 4)
        throw rtl::EReadError();
    Header h;
    h.dataOffset = u32(data, 10);
    h.size = u32(data, 14);
    if (h.size != CoreHeaderBytes && h.size != InfoHeaderBytes && h.size != Os2HeaderBytes
        && h.size != V4HeaderBytes && h.size != V5HeaderBytes)
        throw rtl::EInvalidGraphic(Unsupported);
    if (data.size() < FileHeaderBytes + qint64(h.size))
        throw rtl::EReadError();
    if (h.core()) {
        h.width = u16(data, 18);
        h.height = u16(data, 20);
        h.planes = std::uint16_t(u16(data, 22));
        h.bitCount = std::uint16_t(u16(data, 24));
    } else {
        h.width = std::int32_t(u32(data, 18));
        h.height = std::int32_t(u32(data, 22));
        h.planes = std::uint16_t(u16(data, 26));
        h.bitCount = std::uint16_t(u16(data, 28));
        h.compression = u32(data, 30);
        h.colorsUsed = u32(data, 46);
    }
    if (h.planes != 1)
        throw rtl::EInvalidGraphic();
    return h;
}

// The combinations of bit count and compression Qt's reader decodes. Bit fields are not
// taken with the OS/2 2.x header, where compression 3 means Huffman coding.
void checkFormat(const Header& h)
{
    const std::uint16_t bits = h.bitCount;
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
    if (h.width * h.rows() > TBitmap::MaxImageBytes / 4)
        throw rtl::EInvalidGraphic(TooLarge);
}

// Palette and pixel positions. An OS/2 1.x file whose pixels begin before the end of a
// full palette has a short one: its length follows from the data offset. A data offset
// inside the headers or the palette is ignored: the pixels then follow the palette.
Layout layout(const Header& h)
{
    Layout l;
    qint64 entryBytes = 4;
    if (h.bitCount <= 8) {
        const qint64 full = qint64(1) << h.bitCount;
        if (h.core()) {
            entryBytes = 3;
            const qint64 paletteStart = FileHeaderBytes + CoreHeaderBytes;
            l.paletteEntries = full;
            if (h.dataOffset > paletteStart && (h.dataOffset - paletteStart) / 3 < full)
                l.paletteEntries = (h.dataOffset - paletteStart) / 3;
        } else {
            l.paletteEntries = h.colorsUsed != 0 ? h.colorsUsed : full;
        }
        if (l.paletteEntries < 1 || l.paletteEntries > 256)
            throw rtl::EInvalidGraphic(BadPalette);
    }
    const qint64 maskBytes = h.size == InfoHeaderBytes && h.compression == BitFields ? 12 : 0;
    const qint64 headerEnd = FileHeaderBytes + h.size + maskBytes + l.paletteEntries * entryBytes;
    l.pixelStart = std::max(h.dataOffset, headerEnd);
    return l;
}

// Walks the run-length codes from start up to the end-of-bitmap code or the last row,
// without drawing. Data that runs out before either is cut short.
bool rleComplete(const QByteArray& data, qint64 start, const Header& h)
{
    const qint64 end = data.size();
    qint64 at = start;
    qint64 row = 0;
    while (row < h.rows()) {
        if (end - at < 2)
            return false;
        const std::uint8_t count = std::uint8_t(data[at]);
        const std::uint8_t code = std::uint8_t(data[at + 1]);
        at += 2;
        if (count != 0)
            continue; // a run: one count and one pixel value
        if (code == 0) {
            ++row;
        } else if (code == 1) {
            return true;
        } else if (code == 2) {
            if (end - at < 2)
                return false;
            row += std::uint8_t(data[at + 1]);
            at += 2;
        } else {
            qint64 bytes = h.compression == Rle8 ? code : (code + 1) / 2;
            bytes += bytes & 1; // absolute runs are padded to 16 bits
            if (end - at < bytes)
                return false;
            at += bytes;
        }
    }
    return true;
}

// Pixel data shorter than the header promises is a short file, not a half-drawn picture.
void checkComplete(const QByteArray& data, const Header& h, const Layout& l)
{
    if (h.rle()) {
        if (!rleComplete(data, l.pixelStart, h))
            throw rtl::EReadError();
        return;
    }
    const qint64 stride = (h.width * h.bitCount + 31) / 32 * 4;
    if (l.pixelStart + stride * h.rows() > data.size())
        throw rtl::EReadError();
}

// Qt's reader takes an OS/2 1.x palette to be full whatever the data offset says, so the
// file is handed over with an equivalent 40-byte header and the palette it really has.
QByteArray withInfoHeader(const QByteArray& data, const Header& h, const Layout& l)
{
    QByteArray out;
    out.reserve(data.size() + 64 + 256);
    const std::uint32_t offset = std::uint32_t(FileHeaderBytes + InfoHeaderBytes + 4 * l.paletteEntries);
    const QByteArray pixels = data.mid(l.pixelStart);
    out.append("BM");
    putU32(out, std::uint32_t(offset + pixels.size()));
    putU32(out, 0);
    putU32(out, offset);
    putU32(out, InfoHeaderBytes);
    putU32(out, std::uint32_t(h.width));
    putU32(out, std::uint32_t(h.height));
    putU16(out, 1);
    putU16(out, h.bitCount);
    for (std::uint32_t field : {std::uint32_t(Rgb), 0u, 0u, 0u, std::uint32_t(l.paletteEntries), 0u})
        putU32(out, field);
    const qint64 paletteStart = FileHeaderBytes + CoreHeaderBytes;
    for (qint64 i = 0; i < l.paletteEntries; ++i) {
        out.append(data.mid(paletteStart + 3 * i, 3));
        out.append('\0');
    }
    out.append(pixels);
    return out;
}

// Sets the process-wide limit of Qt's image readers for the duration of one read.
class AllocationLimit {
public:
    explicit AllocationLimit(int megabytes) : saved_(QImageReader::allocationLimit())
    {
        QImageReader::setAllocationLimit(megabytes);
    }
    ~AllocationLimit() { QImageReader::setAllocationLimit(saved_); }
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;

private:
    int saved_;
};

// Runs Qt's reader over checked data. Run-length data may skip pixels, which Qt's reader
// leaves as they were: it is given a picture of palette index 0 to draw into, and a tail
// of end-of-line codes, so that runs it cuts at the picture's edge and codes cut off at
// the end of the data read defined values.
QImage readPixels(QByteArray bytes, const Header& h)
{
    QImage image;
    if (h.rle()) {
        bytes.append(QByteArray(2 * h.rows() + 8, '\0'));
        image = QImage(int(h.width), int(h.rows()), QImage::Format_Indexed8);
        image.fill(0);
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    const AllocationLimit limit(int(TBitmap::MaxImageBytes >> 20));
    if (!reader.read(&image) || image.size() != QSize(int(h.width), int(h.rows())))
        throw rtl::EInvalidGraphic();
    return std::move(image).convertToFormat(QImage::Format_RGB32);
}

// Qt's reader scales a channel of n < 8 bits by 2^(8-n), so that 5-bit white becomes 248.
// This map widens such a value to 8 bits by repeating its bits (31 gives 255); a value whose
// bits are already repeated maps to itself.
std::array<std::uint8_t, 256> widening(std::uint32_t mask)
{
    std::array<std::uint8_t, 256> map{};
    for (int c = 0; c < 256; ++c)
        map[std::size_t(c)] = std::uint8_t(c);
    if (mask == 0)
        return map;
    const std::uint32_t low = mask >> std::countr_zero(mask);
    const int n = std::bit_width(low);
    if (n >= 8 || !std::has_single_bit(low + 1))
        return map; // 8 bits and more are cut to 8; scattered masks are left as Qt reads them
    for (int c = 0; c < 256; ++c) {
        const int v = c >> (8 - n);
        int wide = 0;
        for (int at = 8 - n; at > -n; at -= n)
            wide |= at >= 0 ? v << at : v >> -at;
        map[std::size_t(c)] = std::uint8_t(wide);
    }
    return map;
}

// Gives channels of fewer than 8 bits, of 16-bit files and of bit-field files, their full range.
void widenNarrowChannels(QImage& image, const QByteArray& data, const Header& h)
{
    std::uint32_t masks[3] = {0x7C00, 0x03E0, 0x001F}; // the 16-bit default: 5 bits each
    if (h.compression == BitFields) {
        for (int i = 0; i < 3; ++i)
            masks[i] = u32(data, FileHeaderBytes + InfoHeaderBytes + 4 * i);
    } else if (h.bitCount != 16) {
        return;
    }
    const auto red = widening(masks[0]);
    const auto green = widening(masks[1]);
    const auto blue = widening(masks[2]);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb(red[std::size_t(qRed(line[x]))], green[std::size_t(qGreen(line[x]))],
                           blue[std::size_t(qBlue(line[x]))]);
    }
}

} // namespace

QImage decodeBitmap(const QByteArray& data)
{
    if (data.isEmpty())
        return QImage();
    if (data.size() < FileHeaderBytes)
        throw rtl::EReadError();
    if (!data.startsWith("BM"))
        throw rtl::EInvalidGraphic();
    const Header h = readHeader(data);
    checkFormat(h);
    checkDimensions(h);
    if (data.size() > MaxBitmapFileBytes)
        throw rtl::EInvalidGraphic(TooLarge);
    const Layout l = layout(h);
    checkComplete(data, h, l);
    QImage image = readPixels(h.core() ? withInfoHeader(data, h, l) : data, h);
    widenNarrowChannels(image, data, h);
    return image;
}

} // namespace platform
