// The pictures as Qt images: the decoder gives the pixels of Qt's own bitmap reader on
// every accepted test file, and a picture's Qt image wraps its pixels and is made again
// only when the picture changes.
#include <QBuffer>
#include <QImageReader>
#include <array>
#include <bit>
#include <fstream>
#include <iterator>

#include "bitmap_fixture.h"
#include "bitmap_image.h"
#include "bmp_suite.h"
#include "bmp_variants.h"

namespace bmptest {
namespace {

std::uint32_t le(const std::string& d, std::size_t at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | std::uint8_t(d[at + std::size_t(i)]);
    return v;
}

// What Qt's reader makes of a file, given what it needs to leave no pixel undefined:
// run-length pictures are read into one of palette index 0 and given zero bytes after
// the data, where Qt's reader leaves skipped pixels and values past the end as it
// finds them.
QImage qtRead(std::string data)
{
    const bool core = le(data, 14, 4) == 12;
    const int width = core ? int(le(data, 18, 2)) : int(le(data, 18, 4));
    const int height = core ? int(le(data, 20, 2)) : std::abs(int(le(data, 22, 4)));
    const std::uint32_t compression = core ? 0 : le(data, 30, 4);
    QImage image;
    if (compression == 1 || compression == 2) {
        data.append(std::size_t(2 * height + 8), '\0');
        image = QImage(width, height, QImage::Format_Indexed8);
        image.fill(0);
    }
    QByteArray bytes(data.data(), qsizetype(data.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    if (!reader.read(&image))
        return QImage();
    return image.convertToFormat(QImage::Format_RGB32);
}

// The bits of each channel (red, green, blue) that Qt's reader keeps: it shifts a field
// of n < 8 bits up to the top of the byte, where the decoder repeats its bits below.
std::array<int, 3> significantBits(const std::string& data)
{
    const bool core = le(data, 14, 4) == 12;
    const std::uint32_t bits = le(data, core ? 24 : 28, 2);
    const std::uint32_t compression = core ? 0 : le(data, 30, 4);
    std::array<std::uint32_t, 3> masks{0x7C00, 0x03E0, 0x001F};
    if (compression == 3)
        masks = {le(data, 54, 4), le(data, 58, 4), le(data, 62, 4)};
    else if (bits != 16)
        return {8, 8, 8};
    std::array<int, 3> kept{};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::uint32_t low = masks[i] == 0 ? 0 : masks[i] >> std::countr_zero(masks[i]);
        const int n = std::bit_width(low);
        kept[i] = low != 0 && n < 8 && std::has_single_bit(low + 1) ? n : 8;
    }
    return kept;
}

// Qt's reader takes an OS/2 1.x palette to be full whatever the data offset says: where
// the file's is shorter, Qt reads pixels as palette entries.
bool shortOs2Palette(const std::string& data)
{
    const std::uint32_t bits = le(data, 24, 2);
    return le(data, 14, 4) == 12 && bits <= 8 && le(data, 10, 4) < 26 + 3 * (1u << bits);
}

// Decodes data with both readers and compares every pixel Qt's reader defines.
void expectQtsPixels(const std::string& name, const std::string& data)
{
    SCOPED_TRACE(name);
    const bitmap::Image ours
        = bitmap::decode(std::span(reinterpret_cast<const std::uint8_t*>(data.data()), data.size()));
    const QImage qt = qtRead(data);
    ASSERT_FALSE(qt.isNull());
    ASSERT_EQ(ours.width, qt.width());
    ASSERT_EQ(ours.height, qt.height());
    const std::array<int, 3> kept = significantBits(data);
    const auto top = [&kept](std::uint32_t pixel) {
        std::uint32_t out = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            const int shift = 16 - 8 * int(i);
            const std::uint32_t channel = pixel >> shift & 0xFF;
            out |= (channel >> (8 - kept[i]) << (8 - kept[i])) << shift;
        }
        return out;
    };
    int differing = 0;
    for (int y = 0; y < qt.height(); ++y)
        for (int x = 0; x < qt.width(); ++x) {
            const std::uint32_t mine = ours.pixels[std::size_t(y) * std::size_t(ours.width) + std::size_t(x)];
            if (mine >> 24 != 0xFF || top(mine) != top(qt.pixel(x, y)))
                ++differing;
        }
    EXPECT_EQ(differing, 0);
}

TEST(QtReader, EveryAcceptedVariantGivesQtsPixels)
{
    for (const Variant& v : acceptedVariants()) {
        const std::string data = bytes(v.file);
        if (!shortOs2Palette(data))
            expectQtsPixels(v.name, data);
    }
}

TEST(QtReader, EveryAcceptedSuiteFileGivesQtsPixels)
{
    if (!std::filesystem::is_directory(suiteFolder()))
        GTEST_SKIP() << "no bitmap suite at " << suiteFolder();
    int compared = 0;
    for (const SuiteFile& f : suite()) {
        if (f.outcome != "ok")
            continue;
        std::ifstream in(suiteFolder() / f.path, std::ios::binary);
        const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (shortOs2Palette(data))
            continue;
        expectQtsPixels(f.path, data);
        ++compared;
    }
    EXPECT_GE(compared, 60);
}

TEST(PictureImage, WrapsThePixelsAndIsMadeAgainOnlyWhenThePictureChanges)
{
    MemoryFiles files;
    files.files["a.bmp"] = bytes(acceptedVariants().front().file);
    files.files["b.bmp"] = bytes(direct("b", 24, {{0x123456, 0x654321}}, {}).file);
    files.files["empty.bmp"] = "";
    bitmap::TBitmap picture;
    platform::TPictureImage image;
    EXPECT_TRUE(image.of(picture).isNull());

    picture.LoadFromFile("a.bmp", files);
    const QImage first = image.of(picture);
    EXPECT_EQ(first.format(), QImage::Format_RGB32);
    EXPECT_EQ(first.constBits(), reinterpret_cast<const uchar*>(picture.Pixels()));
    EXPECT_EQ(image.of(picture).cacheKey(), first.cacheKey());

    picture.LoadFromFile("b.bmp", files);
    const QImage second = image.of(picture);
    EXPECT_NE(second.cacheKey(), first.cacheKey());
    ASSERT_EQ(second.size(), QSize(2, 1));
    EXPECT_EQ(second.pixel(1, 0), 0xFF654321u);

    picture.LoadFromFile("empty.bmp", files);
    EXPECT_TRUE(image.of(picture).isNull());
}

} // namespace
} // namespace bmptest
