// Layout pixels on a screen of any scale: the grid's cells all one device size with
// whole-pixel lines between them, presses found by those same device pixels, and
// pictures resampled by area.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "pictures/device_pixels.h"

using namespace pictures;

namespace {

// The whole scales need no rounding; the others put cell edges between device pixels, where
// positions and lengths can round differently.
constexpr double Scales[] = {1, 1.25, 1.5, 1.75, 2, 2.5, 3};

// The board's grids: the playing cards' cells and the computer parts' square ones.
const GridGeometry Grids[] = {{6, 4, 71, 96, 2}, {6, 4, 90, 90, 2}};

std::string label(double scale, const GridGeometry& grid)
{
    return "scale " + std::to_string(scale) + ", cells " + std::to_string(grid.colWidth) + "x"
           + std::to_string(grid.rowHeight);
}

// The device pixels from the end of cell i to the start of cell i + 1, or to the
// grid's end after the last one.
std::vector<int> gaps(const DeviceScale& s, int count, int pitch, int length)
{
    // Start and length are rounded separately and then added, as a cell's rectangle is. For the
    // cards' columns at 1.25 the width 71 becomes 89 and the cells start at 0, 91 and 183, so the
    // first two gaps are 91 - 89 = 2 and 183 - 180 = 3.
    std::vector<int> result;
    for (int i = 0; i < count; ++i) {
        const int end = s.at(i * pitch) + s.at(length);
        const int next = i + 1 < count ? s.at((i + 1) * pitch) : s.at(count * pitch);
        result.push_back(next - end);
    }
    return result;
}

} // namespace

TEST(DeviceScale, EveryCellIsOneDeviceSizeAndTheLinesAreWholePixelsDifferingByOneAtMost)
{
    for (const GridGeometry& grid : Grids)
        for (const double scale : Scales) {
            const DeviceScale s{scale};
            const std::string what = label(scale, grid);
            // A set keeps equal sizes once, so a single entry at the end means that no cell
            // differs from the others.
            std::set<std::pair<int, int>> sizes;
            for (int row = 0; row < grid.rowCount; ++row)
                for (int col = 0; col < grid.colCount; ++col) {
                    const Rect r = s.rect(grid.cellRect(col, row));
                    sizes.insert({r.width, r.height});
                    // Each start is rounded from its own layout position, not added up from
                    // rounded pitches, so errors do not pile up: column 2 of the cards at 1.25
                    // lies at 182.5, which rounds to 183, where twice the rounded 91 would give
                    // 182.
                    EXPECT_EQ(r.x, static_cast<int>(std::lround(col * grid.pitchX() * scale))) << what;
                }
            EXPECT_EQ(sizes.size(), 1u) << what;
            for (const auto& line : {gaps(s, grid.colCount, grid.pitchX(), grid.colWidth),
                                     gaps(s, grid.rowCount, grid.pitchY(), grid.rowHeight)}) {
                const auto [thinnest, thickest] = std::minmax_element(line.begin(), line.end());
                EXPECT_GE(*thinnest, 1) << what << ": a line vanished";
                // With one cell length throughout, a line varies only as the distance between
                // rounded starts does, and that is the scaled pitch rounded down or up: 91 or 92
                // for 91.25.
                EXPECT_LE(*thickest - *thinnest, 1) << what;
                // A gap comes from three rounded values, two starts and a length, each at most
                // half a pixel off, hence the bound of 1.5 around the scaled line width.
                EXPECT_LT(std::abs(*thinnest - grid.lineWidth * scale), 1.5) << what;
            }
        }
}

TEST(DeviceScale, WholeScalesMultiplyEveryPositionAndLength)
{
    for (const int whole : {1, 2, 3}) {
        const DeviceScale s{double(whole)};
        const Rect layout{8, 13, 71, 96};
        EXPECT_EQ(s.rect(layout), (Rect{8 * whole, 13 * whole, 71 * whole, 96 * whole}));
    }
    EXPECT_TRUE(DeviceScale{}.one());
    EXPECT_FALSE(DeviceScale{1.5}.one());
}

// Every device pixel of a cell and of the lines right of and below it, up to the next
// cell, finds that cell; nothing before the grid or past its end finds one.
TEST(CellAtDevice, FindsTheCellOfEveryDevicePixelItsRectangleAndItsLinesCover)
{
    for (const GridGeometry& grid : Grids)
        for (const double scale : Scales) {
            const DeviceScale s{scale};
            const std::string what = label(scale, grid);
            const int width = s.at(grid.clientWidth());
            const int height = s.at(grid.clientHeight());
            for (int col = 0; col < grid.colCount; ++col) {
                const int x0 = s.rect(grid.cellRect(col, 0)).x;
                // The range is half open and ends where the next cell starts, so the line between
                // belongs to the cell before it. At 1.25 the cards' column 0 holds pixels 0 to 90
                // and column 1 holds 91 to 182. The last column runs to the grid's end, its
                // closing line included.
                const int x1 = col + 1 < grid.colCount ? s.rect(grid.cellRect(col + 1, 0)).x : width;
                for (int x = x0; x < x1; ++x)
                    ASSERT_EQ(cellAtDevice(grid, s, x, 0), (game::Cell{col, 0})) << what << " x " << x;
            }
            // Columns were walked along the top edge; rows are walked along the last device
            // column, which lies on the closing line and must still find the last column. One pass
            // per axis suffices without trying each pair of x and y.
            for (int row = 0; row < grid.rowCount; ++row) {
                const int y0 = s.rect(grid.cellRect(0, row)).y;
                const int y1 = row + 1 < grid.rowCount ? s.rect(grid.cellRect(0, row + 1)).y : height;
                for (int y = y0; y < y1; ++y)
                    ASSERT_EQ(cellAtDevice(grid, s, width - 1, y), (game::Cell{grid.colCount - 1, row}))
                        << what << " y " << y;
            }
            // Width and height are themselves the first positions outside. Here game::Cell{}
            // stands for no cell.
            for (const auto& [x, y] : std::vector<std::pair<int, int>>{
                     {-1, 0}, {0, -1}, {width, 0}, {0, height}, {width + 40, height + 40}})
                EXPECT_EQ(cellAtDevice(grid, s, x, y), game::Cell{}) << what << " at " << x << "," << y;
        }
}

// The cells and the lines between them cover every device pixel of the grid, and
// only a line's pixel where a row's line crosses a column's.
TEST(LineRects, CellsAndLinesCoverTheGridAndOverlapOnlyWhereLinesCross)
{
    for (const GridGeometry& grid : Grids)
        for (const double scale : Scales) {
            const DeviceScale s{scale};
            const std::string what = label(scale, grid);
            const int width = s.at(grid.clientWidth());
            const int height = s.at(grid.clientHeight());
            // One counter per device pixel for the cells and one for the lines, all starting at
            // zero.
            std::vector<int> cells(std::size_t(width) * height), lines(cells.size());
            const auto cover = [&](std::vector<int>& count, const Rect& r) {
                for (int y = r.y; y < r.y + r.height; ++y)
                    for (int x = r.x; x < r.x + r.width; ++x) {
                        // The bounds are checked before the count goes up, so a rectangle that
                        // sticks out cannot write past the vector. A failed ASSERT leaves only
                        // this lambda; the test itself carries on with the next rectangle.
                        ASSERT_TRUE(x >= 0 && y >= 0 && x < width && y < height) << what << " at " << x << "," << y;
                        ++count[std::size_t(y) * width + x];
                    }
            };
            for (int row = 0; row < grid.rowCount; ++row)
                for (int col = 0; col < grid.colCount; ++col)
                    cover(cells, s.rect(grid.cellRect(col, row)));
            const std::vector<Rect> found = LineRects(grid, s);
            // One line for each column and each row, the closing ones included: 6 + 4 = 10 for
            // these grids.
            ASSERT_EQ(found.size(), std::size_t(grid.colCount + grid.rowCount)) << what;
            for (const Rect& line : found) {
                // The shorter side is the line's thickness, whichever way it runs.
                EXPECT_GE(std::min(line.width, line.height), 1) << what << ": a line vanished";
                cover(lines, line);
            }
            for (std::size_t i = 0; i < cells.size(); ++i) {
                ASSERT_LE(cells[i], 1) << what;
                // Both sides must agree, so this catches a pixel that nothing covers as well as
                // one that a cell and a line both claim.
                ASSERT_EQ(cells[i] > 0, lines[i] == 0) << what << " at pixel " << i;
                // Two is a row's line crossing a column's; three would mean that two parallel
                // lines overlap.
                ASSERT_LE(lines[i], 2) << what;
            }
        }
}

namespace {

constexpr std::uint32_t Black = 0xFF000000;
constexpr std::uint32_t White = 0xFFFFFFFF;

std::vector<std::uint32_t> resampled(const std::vector<std::uint32_t>& pixels, int w, int h, int toW, int toH)
{
    // The last value is the picture's version, which matters to the cache tested below; a direct
    // call can use the same one throughout.
    return Resample({w, h, pixels.data(), 1}, toW, toH);
}

} // namespace

TEST(Resample, EachDevicePixelIsTheAreaWeightedAverageOfWhatItCovers)
{
    // Worked for two thirds: each result covers one and a half source pixels, so an outer pixel
    // weighs 2/3 and the middle one 1/3. The left is 0x30 / 3 = 0x10, the right 0x10 + 255 × 2/3 =
    // 186 = 0xBA. Each colour channel is averaged by itself, and the top byte comes out as 0xFF
    // even where the source has 0.
    const struct {
        const char* what;
        std::vector<std::uint32_t> from;
        int w, h, toW, toH;
        std::vector<std::uint32_t> expected;
    } cases[] = {
        {"same size: copied", {0xFF123456, 0xFFABCDEF}, 2, 1, 2, 1, {0xFF123456, 0xFFABCDEF}},
        {"twice: every pixel repeated", {0xFF010203, 0xFF0A0B0C}, 2, 1, 4, 2,
         {0xFF010203, 0xFF010203, 0xFF0A0B0C, 0xFF0A0B0C, 0xFF010203, 0xFF010203, 0xFF0A0B0C, 0xFF0A0B0C}},
        // The middle one covers half of each: 127.5 rounds up.
        {"one and a half: the middle pixel shares both", {Black, White}, 2, 1, 3, 1, {Black, 0xFF808080, White}},
        {"two thirds: a third of the middle pixel each", {Black, 0xFF303030, White}, 3, 1, 2, 1,
         {0xFF101010, 0xFFBABABA}},
        {"halved: the average of each square of four", {0xFF000000, 0xFF040404, 0xFF080808, 0xFF0C0C0C}, 2, 2, 1, 1,
         {0xFF060606}},
        {"channels apart", {0xFFFF0000, 0xFF0000FF}, 2, 1, 1, 1, {0xFF800080}},
        {"the top byte is no transparency", {0x00112233}, 1, 1, 2, 1, {0xFF112233, 0xFF112233}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resampled(c.from, c.w, c.h, c.toW, c.toH), c.expected) << c.what;
}

TEST(Resample, NothingToResampleGivesTheDestinationsSizeInZeros)
{
    const std::vector<std::uint32_t> one{White};
    // An empty source still yields 2 × 2 entries, zero in the top byte too, so a caller can rely
    // on the length. A destination side of zero or less yields no entries; -3 must not turn into a
    // huge unsigned size.
    EXPECT_EQ(Resample({0, 0, nullptr, 1}, 2, 2), std::vector<std::uint32_t>(4, 0));
    EXPECT_EQ(Resample({1, 1, one.data(), 1}, 0, 5), std::vector<std::uint32_t>{});
    EXPECT_EQ(Resample({1, 1, one.data(), 1}, -3, 5), std::vector<std::uint32_t>{});
}

TEST(ResampleCache, APictureChangedInPlaceIsResampledAnewByItsVersion)
{
    std::vector<std::uint32_t> pixels{Black, Black};
    ResampleCache cache;
    const std::vector<std::uint32_t>& first = cache.get({2, 1, pixels.data(), 7}, 4, 1);
    EXPECT_EQ(first, std::vector<std::uint32_t>(4, Black));
    // Addresses are compared because a second resampling would give equal pixels and go unnoticed.
    EXPECT_EQ(&cache.get({2, 1, pixels.data(), 7}, 4, 1), &first) << "the same picture and size: kept";
    pixels.assign(2, White);
    // The picture's size and the size asked for are as before, so the step from 7 to 8 is what
    // announces the new pixels. Whoever changes a picture in place has to change its version, or
    // the cache may hand out the old result.
    EXPECT_EQ(cache.get({2, 1, pixels.data(), 8}, 4, 1), std::vector<std::uint32_t>(4, White));
    EXPECT_EQ(cache.get({2, 1, pixels.data(), 8}, 2, 1), std::vector<std::uint32_t>(2, White)) << "another size";
}
