// The board's paint sequence: what is drawn and what is left out, the pictures the
// cells show at each scale, a painted area that matches the painting of the whole,
// and the rectangles that platforms with rounded update regions mark and repaint.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "pictures/board_painter.h"
#include "pictures/board_raster.h"
#include "rtl/errors.h"
#include "test_pictures.h"

using namespace pictures;
using testsupport::solidPicture;

namespace {

// Each canvas operation as one line of text.
class RecordingCanvas : public BoardCanvas {
public:
    std::vector<std::string> ops;

    static std::string str(const Rect& r)
    {
        return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x"
               + std::to_string(r.height);
    }
    void fill(const Rect& area, BoardColour colour) override
    {
        const char* names[] = {"window", "highlight", "line"};
        ops.push_back(std::string("fill ") + names[int(colour)] + " " + str(area));
    }
    void drawPicture(const Rect& at, const CellPicture& picture) override
    {
        ops.push_back("picture " + std::to_string(picture.slot) + (picture.sharp() ? " sharp " : " ") + str(at));
    }
    void drawPictureWithLine(const Rect& at, const CellPicture& picture, const Rect& line) override
    {
        ops.push_back("picture " + std::to_string(picture.slot) + (picture.sharp() ? " sharp " : " ") + str(at)
                      + " line " + str(line));
    }
    void drawFocusRect(const Rect& cell) override { ops.push_back("focus " + str(cell)); }

    int count(const std::string& prefix) const
    {
        int n = 0;
        for (const std::string& op : ops)
            n += op.rfind(prefix, 0) == 0;
        return n;
    }
};

// The board of the playing cards' grid with its slots, every card face up showing
// slots 1..12 twice, and a scene over it at a scale.
struct Board {
    game::TKarten karten;
    TBilder bilder;
    std::vector<std::unique_ptr<bitmap::TBitmap>> sharp{Bildzahl};
    int sharpAsked = 0;
    BoardPictures pictures;
    GridSelection selection;

    explicit Board(int width = 71, int height = 96)
    {
        for (int n = 0; n < Bildzahl; ++n)
            bilder[n] = solidPicture(width, height, 0x101010u * std::uint32_t(n + 1));
        for (int r = 0; r < game::Zeilen; ++r)
            for (int c = 0; c < game::Spalten; ++c)
                karten(c, r) = {1 + (r * game::Spalten + c) % 12, false};
        pictures.setSource(karten, bilder, [this](int slot) {
            ++sharpAsked;
            return sharp[std::size_t(slot)].get();
        });
    }

    BoardScene scene(double scale, bool focused = false) const
    {
        BoardScene s;
        s.grid = StartSatz.grid();
        s.scale = {scale};
        // The client area a little wider and taller than the grid.
        s.width = s.scale.at(s.grid.clientWidth() + 5);
        s.height = s.scale.at(s.grid.clientHeight() + 3);
        s.selection = &selection;
        s.focused = focused;
        s.pictures = &pictures;
        return s;
    }
};

// The raster after painting each rectangle of area in turn over a buffer of grey.
std::vector<std::uint8_t> painted(const BoardScene& scene, const std::vector<Rect>& area)
{
    BoardRaster raster({0xFFFFFFFF, 0xFF0A246A, 0xFFC0C0C0});
    raster.reset(scene.width, scene.height, 0, 0, scene.scale.at(1));
    raster.fillBuffer({0, 0, scene.width, scene.height}, 0xFF5A5A5A);
    for (const Rect& r : area) {
        raster.setClip(r);
        PaintBoard(scene, raster, r);
    }
    return raster.rgba();
}

} // namespace

// At scale 1 with every picture its cell's size: the two strips beyond the grid, the
// four horizontal lines, and for each cell its picture with the line right of it, no
// fill and no vertical line of its own; the focused current cell gets the focus
// rectangle over its picture.
TEST(BoardPainter, PicturesOfTheCellsSizeBringTheirLineAndLeaveOutTheirFill)
{
    Board board;
    board.selection.press({2, 1}, GridButton::Left, false, false);
    const BoardScene scene = board.scene(1, true);
    RecordingCanvas canvas;
    PaintBoard(scene, canvas, Rect{0, 0, scene.width, scene.height});

    ASSERT_EQ(canvas.ops.size(), 2u + 4u + 24u + 1u);
    EXPECT_EQ(canvas.ops[0], "fill window 438,0 5x395");
    EXPECT_EQ(canvas.ops[1], "fill window 0,392 438x3");
    EXPECT_EQ(canvas.ops[2], "fill line 0,96 438x2");
    EXPECT_EQ(canvas.ops[5], "fill line 0,390 438x2");
    EXPECT_EQ(canvas.ops[6], "picture 1 0,0 71x96 line 71,0 2x96");
    EXPECT_EQ(canvas.count("fill"), 6);
    // Cell (2, 1): the ninth picture, then its focus rectangle.
    EXPECT_EQ(canvas.ops[6 + 8], "picture 9 146,98 71x96 line 217,98 2x96");
    EXPECT_EQ(canvas.ops[6 + 9], "focus 146,98 71x96");
    EXPECT_EQ(board.sharpAsked, 0) << "a twice-size picture asked at scale 1";
}

// The cover and the line brought along, by the size of one cell's picture among
// pictures of the cells' size: a smaller one is filled under; a larger one covers its
// cell but reaches beyond it, so that no picture brings its line and every vertical
// line is drawn whole; a missing or empty one leaves the fill and nothing drawn.
TEST(BoardPainter, WhatACellsPictureSizeLeavesOut)
{
    const struct {
        const char* name;
        int width, height;  // 0: an empty picture object; -1: none
        int fills;          // fills beyond, lines and cells
        int withLine;       // pictures drawn with their line
        int pictures;
    } cases[] = {
        {"the cell's size", 71, 96, 2 + 4, 24, 24},
        {"smaller", 60, 96, 2 + 4 + 1 + 1, 23, 24},  // its fill, and its line on its own
        {"wider", 80, 96, 2 + 4 + 6, 0, 24},
        {"taller", 71, 100, 2 + 4 + 6, 0, 24},
        {"empty", 0, 0, 2 + 4 + 1 + 1, 23, 23},
        {"none", -1, -1, 2 + 4 + 1 + 1, 23, 23},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Board board;
        // Cell (0, 0) shows slot 1 alone; face up.
        board.karten(0, 0) = {1, false};
        for (int r = 0; r < game::Zeilen; ++r)
            for (int col = 0; col < game::Spalten; ++col)
                if (col || r)
                    board.karten(col, r) = {2 + (r * game::Spalten + col) % 11, false};
        if (c.width > 0)
            board.bilder[1] = solidPicture(c.width, c.height, 0x123456);
        else if (c.width == 0)
            board.bilder[1] = std::make_unique<bitmap::TBitmap>();
        else
            board.bilder[1].reset();
        const BoardScene scene = board.scene(1);
        RecordingCanvas canvas;
        PaintBoard(scene, canvas, Rect{0, 0, scene.width, scene.height});
        EXPECT_EQ(canvas.count("fill"), c.fills);
        int withLine = 0;
        for (const std::string& op : canvas.ops)
            withLine += op.rfind("picture", 0) == 0 && op.find(" line ") != std::string::npos;
        EXPECT_EQ(withLine, c.withLine);
        EXPECT_EQ(canvas.count("picture"), c.pictures);
    }
}

// Painting any area over whatever the buffer held gives, inside it, the pixels of a
// painting of the whole, and leaves every pixel outside it; pictures larger than
// their cells reach into the lines and the next cells, a selection and the focus
// mark cells, at scales whole and not.
TEST(BoardPainter, AnAreaIsPaintedAsThePaintingOfTheWholeShowsIt)
{
    for (const double scale : {1.0, 1.25, 1.5, 2.0}) {
        for (const int pictureWidth : {71, 90}) {
            SCOPED_TRACE("scale " + std::to_string(scale) + ", pictures " + std::to_string(pictureWidth) + " wide");
            Board board(pictureWidth, 90);
            board.selection.press({1, 1}, GridButton::Left, false, false);
            board.selection.key(GridKey::Right, true, false);
            const BoardScene scene = board.scene(scale, true);
            const Rect whole{0, 0, scene.width, scene.height};
            const std::vector<std::uint8_t> expected = painted(scene, {whole});
            const std::vector<std::uint8_t> garbage = painted(scene, {});
            const std::vector<Rect> areas[] = {
                {scene.cellRect(1, 1)},
                {scene.cellRect(2, 1), scene.cellRect(4, 3)},
                {{scene.cellRect(0, 0).x + 60, 10, 40, 200}},  // across a line into the next column
                {{scene.width - 4, 0, 4, scene.height}},       // beyond the grid
            };
            for (const std::vector<Rect>& area : areas) {
                const std::vector<std::uint8_t> got = painted(scene, area);
                for (int y = 0; y < scene.height; ++y)
                    for (int x = 0; x < scene.width; ++x) {
                        bool inside = false;
                        for (const Rect& r : area)
                            inside = inside || (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height);
                        const std::size_t i = (std::size_t(y) * scene.width + x) * 4;
                        const auto& want = inside ? expected : garbage;
                        ASSERT_TRUE(std::equal(got.begin() + long(i), got.begin() + long(i) + 4, want.begin() + long(i)))
                            << "pixel " << x << ", " << y << (inside ? " inside" : " outside") << " the area";
                    }
            }
        }
    }
}

// At 1.5 every cell is 107 × 144 device pixels, its picture drawn from the slot's
// twice-size picture where there is one and from its own elsewhere; the twice-size
// pictures are asked only above scale 1.
TEST(BoardPainter, AboveScaleOneACellIsDrawnFromItsSlotsTwiceSizePictureWhereThereIsOne)
{
    Board board;
    board.sharp[1] = solidPicture(142, 192, 0xAA5500);
    for (const double scale : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        board.sharpAsked = 0;
        const BoardScene scene = board.scene(scale);
        RecordingCanvas canvas;
        PaintBoard(scene, canvas, Rect{0, 0, scene.width, scene.height});
        const Rect cell = scene.cellRect(0, 0);
        EXPECT_EQ(canvas.count(std::string("picture 1") + (scale > 1 ? " sharp " : " ") + RecordingCanvas::str(cell)),
                  1);
        if (scale == 1.5) {
            EXPECT_EQ(RecordingCanvas::str(cell), "0,0 107x144");
        }
        EXPECT_EQ(canvas.count("picture 1 sharp"), scale > 1 ? 2 : 0);
        EXPECT_EQ(board.sharpAsked, scale > 1 ? 24 : 0);
    }
}

// The pictures' answers: face down the back, face up the picture's own slot; a slot
// without a picture or with an empty one shows none; a picture number outside 0..12
// is the range error when drawn but no error when its size is asked, and it ends
// the painting at its cell, after the cells before it.
TEST(BoardPainter, ThePicturesOfTheCellsAndTheRangeError)
{
    Board board;
    board.karten(0, 0) = {4, true};
    board.karten(1, 0) = {7, false};
    board.karten(2, 0) = {13, false};
    const DeviceScale one{1};
    EXPECT_EQ(board.pictures.at(0, 0, one).slot, 0);
    EXPECT_EQ(board.pictures.at(0, 0, one).own, board.bilder[0].get());
    EXPECT_EQ(board.pictures.at(1, 0, one).slot, 7);
    EXPECT_THROW(board.pictures.at(2, 0, one), rtl::ERangeError);
    EXPECT_EQ(board.pictures.ownAt(2, 0), nullptr);
    board.bilder[7] = std::make_unique<bitmap::TBitmap>();
    EXPECT_EQ(board.pictures.at(1, 0, one).own, nullptr);
    EXPECT_EQ(BoardPictures().ownAt(0, 0), nullptr);

    const BoardScene scene = board.scene(1);
    RecordingCanvas canvas;
    EXPECT_THROW(PaintBoard(scene, canvas, Rect{0, 0, scene.width, scene.height}), rtl::ERangeError);
    EXPECT_EQ(canvas.count("picture"), 1);  // cell (0, 0); cell (1, 0) shows an empty picture
    EXPECT_EQ(canvas.ops.back(), "fill window 146,0 71x96") << "the failing cell is filled first";
}

// A platform that repaints a layout rectangle as the device pixels between its edges
// rounded from an origin that need not be whole, with the board's origin at the
// whole pixel nearest its own: what it repaints for any rectangle lies inside
// RepaintedArea, and what it repaints for MarkRect holds the cell's device pixels.
TEST(BoardPainter, RoundedUpdateRegionsStayInsideTheRepaintedAreaAndHoldTheMarkedCell)
{
    const GridGeometry grid = StartSatz.grid();
    for (const double s : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
        const DeviceScale scale{s};
        for (int offset = 0; offset < 12; ++offset) {
            const double origin = offset * s;  // the client area's layout offset in its window
            const int board = static_cast<int>(std::lround(origin));
            const auto edge = [&](int x) { return static_cast<int>(std::lround(origin + x * s)) - board; };
            const auto repaint = [&](const Rect& r) {
                return Rect{edge(r.x), edge(r.y), edge(r.x + r.width) - edge(r.x), edge(r.y + r.height) - edge(r.y)};
            };
            const auto within = [](const Rect& in, const Rect& out) {
                return in.x >= out.x && in.y >= out.y && in.x + in.width <= out.x + out.width
                       && in.y + in.height <= out.y + out.height;
            };
            SCOPED_TRACE("scale " + std::to_string(s) + ", offset " + std::to_string(offset));
            for (int r = 0; r < grid.rowCount; ++r)
                for (int c = 0; c < grid.colCount; ++c) {
                    const Rect mark = MarkRect(grid, scale, c, r);
                    EXPECT_TRUE(within(scale.rect(grid.cellRect(c, r)), repaint(mark))) << c << ", " << r;
                    EXPECT_TRUE(within(repaint(mark), RepaintedArea(mark, scale))) << c << ", " << r;
                    if (s == std::floor(s)) {
                        EXPECT_EQ(mark, grid.cellRect(c, r));
                    }
                }
            for (const Rect& r : {Rect{0, 0, 1, 1}, Rect{3, 7, 100, 41}, Rect{71, 0, 2, 390}})
                EXPECT_TRUE(within(repaint(r), RepaintedArea(r, scale)));
        }
    }
}

// The raster's focus rectangle: every second dot along the cell's edges inverted,
// from its top-left corner, each dot focusDot device pixels square; the inside of
// the cell and whatever lies outside the clip keep their pixels.
TEST(BoardRaster, TheFocusRectangleInvertsEverySecondDotOfItsSize)
{
    const struct {
        int dot;
        std::vector<std::pair<int, int>> inverted, kept;  // client coordinates
    } cases[] = {
        {1, {{0, 0}, {2, 0}, {0, 2}, {7, 7}, {1, 7}}, {{1, 0}, {0, 1}, {3, 3}, {8, 0}, {8, 2}}},
        {2, {{0, 0}, {1, 1}, {4, 0}, {5, 1}, {0, 4}, {7, 6}}, {{2, 0}, {3, 1}, {0, 2}, {1, 3}, {3, 3}, {8, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dot);
        BoardRaster raster({0xFFFFFFFF, 0xFF0A246A, 0xFFC0C0C0});
        raster.reset(12, 10, 1, 1, c.dot);
        raster.fillBuffer({0, 0, 12, 10}, 0xFF204060);
        raster.setClip({0, 0, 8, 8});
        raster.drawFocusRect({0, 0, 9, 8});  // its right column lies outside the clip
        const auto red = [&](int x, int y) { return raster.rgba()[(std::size_t(y + 1) * 12 + x + 1) * 4]; };
        for (const auto& [x, y] : c.inverted)
            EXPECT_EQ(red(x, y), 0xFF - 0x20) << x << ", " << y;
        for (const auto& [x, y] : c.kept)
            EXPECT_EQ(red(x, y), 0x20) << x << ", " << y;
    }
}
