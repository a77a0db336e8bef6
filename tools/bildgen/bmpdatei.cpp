// Writing an image as an uncompressed 24-bit Windows bitmap file.
#include "bmpdatei.h"

#include <QFile>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace bildgen {

namespace {

void le16(std::vector<unsigned char>& out, std::uint16_t v)
{
    out.push_back(static_cast<unsigned char>(v & 0xFF));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

// Lowest byte first whatever the host's own byte order: 54 becomes 36 00 00 00 in hex.
void le32(std::vector<unsigned char>& out, std::uint32_t v)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<unsigned char>((v >> shift) & 0xFF));
}

} // namespace

void schreibeBmp24(const QImage& image, const QString& path)
{
    // Gives three bytes per pixel in the order red, green, blue, which the loop below counts on.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const auto w = static_cast<std::uint32_t>(rgb.width());
    const auto h = static_cast<std::uint32_t>(rgb.height());
    // Rounds the row up to a multiple of four: 71 pixels take 213 bytes and are stored as 216, 90
    // take 270 and are stored as 272.
    const std::uint32_t stride = (w * 3 + 3) / 4 * 4;
    const std::uint32_t pixelBytes = stride * h;
    constexpr std::uint32_t headers = 14 + 40;
    // 3780 pixels per metre is 96 per inch; a device pixel ratio of 2 gives 7560.
    const auto pixelsPerMetre = static_cast<std::uint32_t>(std::lround(3780 * image.devicePixelRatio()));

    std::vector<unsigned char> out;
    out.reserve(headers + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    le32(out, headers + pixelBytes);
    le32(out, 0);        // reserved
    le32(out, headers);  // offset of the pixel data
    le32(out, 40);       // BITMAPINFOHEADER
    le32(out, w);
    le32(out, h);        // positive: bottom-up rows
    le16(out, 1);        // planes
    le16(out, 24);       // bits per pixel
    le32(out, 0);        // BI_RGB
    le32(out, pixelBytes);
    le32(out, pixelsPerMetre);
    le32(out, pixelsPerMetre);
    le32(out, 0);        // colours used
    le32(out, 0);        // important colours
    for (int y = rgb.height() - 1; y >= 0; --y) {
        // Fetched anew for each row, because QImage pads its rows by its own rule, independent of
        // stride.
        const uchar* line = rgb.constScanLine(y);
        for (std::uint32_t x = 0; x < w; ++x) {
            out.push_back(line[3 * x + 2]);  // blue, green, red
            out.push_back(line[3 * x + 1]);
            out.push_back(line[3 * x]);
        }
        // Fills up to stride, for example with 3 zero bytes at a width of 71; without them every
        // following row would be read shifted.
        for (std::uint32_t pad = w * 3; pad < stride; ++pad)
            out.push_back(0);
    }

    QFile file(path);
    // A short write counts as a failure just like a file that cannot be opened. The old content is
    // already gone by then, as opening truncates the file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char*>(out.data()), static_cast<qint64>(out.size()))
               != static_cast<qint64>(out.size()))
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace bildgen
