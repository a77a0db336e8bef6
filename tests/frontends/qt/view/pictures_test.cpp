// The committed pictures: the 52 card files of the four sets and their twice-size
// versions, the program icons and the author picture at both sizes.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QSet>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstdint>
#include <fstream>
#include <optional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "pictures/bildsatz.h"
#include "bitmap.h"
#include "bitmap_image.h"
#include "working_folder.h"

namespace {

// The pictures are looked up relative to the working folder, as the program does;
// the suite runs from the project root whatever folder it was started in.
class PicturesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { folder_.emplace(PAARFIX_SOURCE_DIR); }
    static void TearDownTestSuite() { folder_.reset(); }

private:
    static inline std::optional<testsupport::WorkingFolder> folder_;
};

using testsupport::onDisk;


struct BmpHeader {
    bool read = false;
    std::uint32_t infoSize = 0;
    std::int32_t width = 0, height = 0;
    std::uint16_t planes = 0, bitCount = 0;
    std::uint32_t compression = 0;
};

BmpHeader readHeader(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 54> b{};
    if (!in.read(reinterpret_cast<char*>(b.data()), b.size()) || b[0] != 'B' || b[1] != 'M')
        return {};
    auto u16 = [&b](int at) { return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8); };
    auto u32 = [&u16](int at) { return static_cast<std::uint32_t>(u16(at) | static_cast<std::uint32_t>(u16(at + 2)) << 16); };
    return {true, u32(14), static_cast<std::int32_t>(u32(18)), static_cast<std::int32_t>(u32(22)), u16(26), u16(28), u32(30)};
}

void expect24BitBmp(const std::string& path, int w, int h)
{
    const BmpHeader head = readHeader(path);
    ASSERT_TRUE(head.read) << path << " is not a BMP file";
    EXPECT_EQ(head.infoSize, 40u) << path;
    EXPECT_EQ(head.width, w) << path;
    EXPECT_EQ(head.height, h) << path;
    EXPECT_EQ(head.planes, 1) << path;
    EXPECT_EQ(head.bitCount, 24) << path;
    EXPECT_EQ(head.compression, 0u) << path;
}

// The share of pixels in which two images of one size differ clearly in some channel.
double differingShare(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            if (std::abs(qRed(p) - qRed(q)) > 48 || std::abs(qGreen(p) - qGreen(q)) > 48
                || std::abs(qBlue(p) - qBlue(q)) > 48)
                ++differing;
        }
    return static_cast<double>(differing) / (x.width() * x.height());
}

// The mean colour of each block × block square of image, channel by channel.
std::vector<double> blockMeans(const QImage& image, int block)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    std::vector<double> means;
    for (int top = 0; top + block <= rgb.height(); top += block)
        for (int left = 0; left + block <= rgb.width(); left += block) {
            double r = 0, g = 0, b = 0;
            for (int row = top; row < top + block; ++row)
                for (int col = left; col < left + block; ++col) {
                    const QRgb p = rgb.pixel(col, row);
                    r += qRed(p);
                    g += qGreen(p);
                    b += qBlue(p);
                }
            const double n = block * block;
            means.insert(means.end(), {r / n, g / n, b / n});
        }
    return means;
}

// How far a twice-size picture lies from a picture of its own size: the mean
// difference of their colours in squares of 2 × 2 of the small one's pixels.
// Over squares, a line drawn one pixel wide on the small picture and a sharp
// line on the large one count alike when they lay down as much colour.
double distance(const QImage& twice, const QImage& own)
{
    const std::vector<double> a = blockMeans(twice, 4), b = blockMeans(own, 2);
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        sum += std::abs(a[i] - b[i]);
    return sum / static_cast<double>(a.size());
}

// The share of the 2 × 2 squares of a twice-size picture whose four pixels are
// not all alike. A small picture enlarged pixel for pixel has none.
double detailShare(const QImage& twice)
{
    const QImage rgb = twice.convertToFormat(QImage::Format_RGB32);
    int detailed = 0;
    for (int row = 0; row + 1 < rgb.height(); row += 2)
        for (int col = 0; col + 1 < rgb.width(); col += 2) {
            const QRgb p = rgb.pixel(col, row);
            if (rgb.pixel(col + 1, row) != p || rgb.pixel(col, row + 1) != p || rgb.pixel(col + 1, row + 1) != p)
                ++detailed;
        }
    return 4.0 * detailed / (rgb.width() * rgb.height());
}

class SetPicturesTest : public PicturesTest, public ::testing::WithParamInterface<const pictures::TBildSatz*> {};

TEST_P(SetPicturesTest, EveryFileLoadsAt24BitsInTheCellSize)
{
    const pictures::TBildSatz& satz = *GetParam();
    for (int n = 0; n < pictures::Bildzahl; ++n) {
        const std::string path = pictures::Pfad(satz, n);
        SCOPED_TRACE(onDisk(path));
        ASSERT_TRUE(QFile::exists(QString::fromStdString(onDisk(path))));
        expect24BitBmp(onDisk(path), satz.cellWidth, satz.cellHeight);
        bitmap::TBitmap bild;
        ASSERT_NO_THROW(bild.LoadFromFile(path));
        EXPECT_EQ(bild.Width(), satz.cellWidth);
        EXPECT_EQ(bild.Height(), satz.cellHeight);
    }
}

TEST_P(SetPicturesTest, TheThirteenPicturesAreClearlyDifferent)
{
    const pictures::TBildSatz& satz = *GetParam();
    std::vector<bitmap::TBitmap> bilder(pictures::Bildzahl);
    for (int n = 0; n < pictures::Bildzahl; ++n)
        ASSERT_NO_THROW(bilder[static_cast<std::size_t>(n)].LoadFromFile(pictures::Pfad(satz, n)));
    // Even two neighbouring pip cards differ in a whole pip, about 1.5% of the card.
    for (std::size_t i = 0; i < bilder.size(); ++i)
        for (std::size_t j = i + 1; j < bilder.size(); ++j)
            EXPECT_GE(differingShare(platform::imageOf(bilder[i]), platform::imageOf(bilder[j])), 0.01)
                << satz.names[i] << " and " << satz.names[j] << " look alike";
}

TEST_P(SetPicturesTest, EverySlotHasATwiceSizeFileAt24Bits)
{
    const pictures::TBildSatz& satz = *GetParam();
    for (int n = 0; n < pictures::Bildzahl; ++n) {
        const std::string path = pictures::Pfad2x(satz, n);
        SCOPED_TRACE(onDisk(path));
        ASSERT_TRUE(QFile::exists(QString::fromStdString(onDisk(path))));
        expect24BitBmp(onDisk(path), 2 * satz.cellWidth, 2 * satz.cellHeight);
        bitmap::TBitmap bild;
        ASSERT_NO_THROW(bild.LoadFromFile(path));
        EXPECT_EQ(bild.Width(), 2 * satz.cellWidth);
        EXPECT_EQ(bild.Height(), 2 * satz.cellHeight);
    }
}

// A twice-size file is its own slot's picture, drawn anew: closer to that slot
// than to any other, close to it in colour, and not the small one enlarged.
TEST_P(SetPicturesTest, TwiceSizeFileShowsItsSlotsPictureDrawnAnew)
{
    const pictures::TBildSatz& satz = *GetParam();
    std::vector<bitmap::TBitmap> bilder(pictures::Bildzahl), doppelt(pictures::Bildzahl);
    for (int n = 0; n < pictures::Bildzahl; ++n) {
        ASSERT_NO_THROW(bilder[static_cast<std::size_t>(n)].LoadFromFile(pictures::Pfad(satz, n)));
        ASSERT_NO_THROW(doppelt[static_cast<std::size_t>(n)].LoadFromFile(pictures::Pfad2x(satz, n)));
    }
    for (std::size_t n = 0; n < bilder.size(); ++n) {
        SCOPED_TRACE(satz.names[n]);
        const double own = distance(platform::imageOf(doppelt[n]), platform::imageOf(bilder[n]));
        // The playing cards' back comes closest to the limit, at about 3: its
        // lattice is one-pixel hairlines on the small card. Drawn on the large
        // card with the same pen width, which comes out darker, it lies near 6.
        EXPECT_LT(own, 4.0) << "the twice-size picture differs from its slot's picture";
        for (std::size_t m = 0; m < bilder.size(); ++m) {
            if (m != n) {
                EXPECT_LT(own, distance(platform::imageOf(doppelt[n]), platform::imageOf(bilder[m])))
                    << "the twice-size picture looks more like " << satz.names[m];
            }
        }
        // The emptiest card, the two of hearts, has detail in about 4% of its squares.
        EXPECT_GT(detailShare(platform::imageOf(doppelt[n])), 0.02) << "the small picture enlarged pixel for pixel";
    }
}

// Everything in a set's folder is installed with it, so nothing else may lie there.
TEST_P(SetPicturesTest, FolderHoldsTheSlotFilesAtBothSizesAndNothingElse)
{
    const pictures::TBildSatz& satz = *GetParam();
    QStringList expected;
    for (int n = 0; n < pictures::Bildzahl; ++n) {
        const std::string path = onDisk(pictures::Pfad(satz, n));
        expected << QFileInfo(QString::fromStdString(path)).fileName()
                 << QFileInfo(QString::fromStdString(onDisk(pictures::Pfad2x(satz, n)))).fileName();
    }
    expected.sort();
    const QString folder = QFileInfo(QString::fromStdString(onDisk(pictures::Pfad(satz, 0)))).path();
    QStringList found = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    found.sort();
    EXPECT_EQ(found, expected);
}

INSTANTIATE_TEST_SUITE_P(AllSets, SetPicturesTest, ::testing::ValuesIn(pictures::BildSaetze),
                         [](const auto& info) { return std::string(info.param->caption).substr(1); });

constexpr std::array<QRgb, 16> Vga{0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080,
                                   0xFF008080, 0xFFC0C0C0, 0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00,
                                   0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};

// Bilder is installed whole, so it holds the folders of the set table and nothing else.
TEST_F(PicturesTest, BilderHoldsOneFolderForEachSetAndNothingElse)
{
    QStringList expected;
    for (const pictures::TBildSatz* satz : pictures::BildSaetze)
        expected << QFileInfo(QString::fromStdString(onDisk(pictures::Pfad(*satz, 0)))).dir().dirName();
    expected.sort();
    QStringList found = QDir(QStringLiteral("Bilder")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                                 | QDir::NoDotAndDotDot);
    found.sort();
    EXPECT_EQ(found, expected);
}

TEST_F(PicturesTest, SmallIconHasSixteenVgaColoursOnATransparentGround)
{
    const QImage icon = QImage(QStringLiteral("resources/paarfix-32.png")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(icon.isNull());
    ASSERT_EQ(icon.size(), QSize(32, 32));
    QSet<QRgb> colours;
    int transparent = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb p = icon.pixel(x, y);
            if (qAlpha(p) == 0) {
                ++transparent;
                continue;
            }
            ASSERT_EQ(qAlpha(p), 255) << "half-transparent pixel at " << x << "," << y;
            EXPECT_NE(std::find(Vga.begin(), Vga.end(), p), Vga.end()) << std::hex << p << " is no VGA colour";
            colours.insert(p);
        }
    EXPECT_LE(colours.size(), 16);
    for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
        EXPECT_EQ(qAlpha(icon.pixel(corner)), 0);
    EXPECT_GE(transparent, 32 * 32 / 5);
}

// The colour that covers most opaque pixels of one 16 × 16 quarter of the small icon.
QRgb mainColour(const QImage& icon, int left, int top, QSet<QRgb>* all = nullptr)
{
    QHash<QRgb, int> count;
    for (int y = top; y < top + 16; ++y)
        for (int x = left; x < left + 16; ++x)
            if (qAlpha(icon.pixel(x, y)) == 255)
                ++count[icon.pixel(x, y)];
    QRgb best = 0;
    for (auto it = count.begin(); it != count.end(); ++it) {
        if (all)
            all->insert(it.key());
        if (it.value() > count.value(best))
            best = it.key();
    }
    return best;
}

TEST_F(PicturesTest, SmallIconShowsSpadeWithEyesAndThreeHearts)
{
    const QImage icon = QImage(QStringLiteral("resources/paarfix-32.png")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(icon.size(), QSize(32, 32));
    QSet<QRgb> spade;
    EXPECT_EQ(mainColour(icon, 0, 0, &spade), 0xFF000000u);
    EXPECT_TRUE(spade.contains(0xFFFFFF00u)) << "the spade has no yellow eyes";
    EXPECT_EQ(mainColour(icon, 16, 0), 0xFFFF0000u);
    EXPECT_EQ(mainColour(icon, 0, 16), 0xFF800000u);
    EXPECT_EQ(mainColour(icon, 16, 16), 0xFF800080u);
}

// The desktop's icon sizes, each also at twice its pixels ("@2x"); the 32 of
// its own size is the pixel-drawn icon above.
TEST_F(PicturesTest, DesktopIconsHaveTheirSizeAndATransparentGround)
{
    struct Icon {
        int size;
        int dichte;
    };
    std::vector<Icon> icons;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        if (size != 32)
            icons.push_back({size, 1});
        icons.push_back({size, 2});
    }
    for (const Icon& icon : icons) {
        const QString path = QStringLiteral("resources/icons/paarfix-%1%2.png")
                                 .arg(icon.size)
                                 .arg(icon.dichte == 2 ? QStringLiteral("@2x") : QString());
        SCOPED_TRACE(path.toStdString());
        const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(image.isNull());
        const int pixels = icon.size * icon.dichte;
        EXPECT_EQ(image.size(), QSize(pixels, pixels));
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(pixels - 1, pixels - 1)), 0);
        EXPECT_EQ(qAlpha(image.pixel(pixels * 3 / 4, pixels / 4)), 255) << "no heart at the top right";
    }
}

TEST_F(PicturesTest, AuthorPictureIs150By156At24Bits)
{
    expect24BitBmp("resources/autor.bmp", 150, 156);
    bitmap::TBitmap bild;
    ASSERT_NO_THROW(bild.LoadFromFile("resources\\autor.bmp"));
    EXPECT_EQ(bild.Width(), 150);
    EXPECT_EQ(bild.Height(), 156);
}

TEST_F(PicturesTest, AuthorPictureAtTwiceItsSizeIsTheSamePictureDrawnAnew)
{
    expect24BitBmp("resources/autor@2x.bmp", 300, 312);
    bitmap::TBitmap bild, doppelt;
    ASSERT_NO_THROW(bild.LoadFromFile("resources\\autor.bmp"));
    ASSERT_NO_THROW(doppelt.LoadFromFile("resources\\autor@2x.bmp"));
    ASSERT_EQ(doppelt.Width(), 300);
    ASSERT_EQ(doppelt.Height(), 312);
    EXPECT_LT(distance(platform::imageOf(doppelt), platform::imageOf(bild)), 4.0);
    EXPECT_GT(detailShare(platform::imageOf(doppelt)), 0.02);
}

} // namespace
