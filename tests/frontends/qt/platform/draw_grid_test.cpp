// The draw grid on the offscreen platform: point to cell, presses, keys and pixels,
// the cells' pictures given by a probe (grid_probe.h).
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

#include "draw_grid.h"
#include "grid_probe.h"
#include "modal_responder.h"
#include "rtl/errors.h"

namespace {

using platform::TDrawGrid;
using platform::TGridCoord;
using platform::TGridRect;
using testsupport::Cells;
using testsupport::allCells;

// Drives a real grid in a shown window with synthetic mouse and key events, then checks the
// current cell, the selection, the reported presses and the pixels. SetUp builds the same 6 × 4
// layout before each test and routes the presses into a list. Pictures come from the probe: a test
// sets a colour there, causes or awaits a paint, and looks for the cells that show it, so a cell
// that keeps its old look was not painted again. Tests that depend on this timing let earlier
// paints run out first.
const QColor Silver(192, 192, 192);
const QColor CardRed(200, 30, 40);

struct Press {
    Qt::MouseButton button;
    bool isDouble;
    int x;
    int y;
};

// A shown, active window holding a grid laid out like the board: 6 × 4 cells of
// 71 × 96 with lines 2 wide, at 8, 8, outer 442 × 396; every cell shows its fill
// until the test shows a picture in it.
class GridTest : public ::testing::Test {
protected:
    // The outer size follows from the cells: 6 × (71 + 2) = 438 and 4 × (96 + 2) = 392, plus a
    // frame of 2 on each side, gives 442 × 396. No column or row count is set, so the tests rely
    // on the grid starting with 6 × 4. If the window does not become active, the assertion ends
    // SetUp and GoogleTest skips the test body.
    void SetUp() override
    {
        host.resize(470, 420);
        grid = new TDrawGrid(&host);
        grid->setDefaultColWidth(71);
        grid->setDefaultRowHeight(96);
        grid->setGeometry(8, 8, 442, 396);
        grid->setPictures(&probe.pictures);
        grid->OnMouseDown = [this](Qt::MouseButton button, platform::TShiftState shift, int x, int y) {
            presses.push_back({button, shift.Double, x, y});
        };
        host.show();
        host.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
        // The window hands its focus to the grid; the tests start without it.
        grid->clearFocus();
    }

    // A client point of the grid in the grid widget's coordinates.
    static QPoint at(int x, int y) { return TDrawGrid::clientToWidget({x, y}); }
    // The centre of a cell in widget coordinates.
    QPoint cell(int col, int row) const { return TDrawGrid::clientToWidget(grid->CellRect(col, row).center()); }
    TGridCoord current() const { return {grid->Col(), grid->Row()}; }
    // A grabbed client pixel.
    QColor pixel(const QImage& image, int x, int y) const { return image.pixelColor(at(x, y)); }
    // The cells that show colour on screen.
    Cells cellsShowing(const QColor& colour) { return testsupport::GridProbe::cellsShowing(host, *grid, colour); }

    testsupport::GridProbe probe;  // outlives the grid
    QWidget host;
    TDrawGrid* grid = nullptr;
    std::vector<Press> presses;
};

// With 71 × 96 cells one step is 73 × 98, and a line counts to the cell before it: x = 72 is still
// column 0, x = 73 is column 1. The last client point is 437, 391, so x = 438 or y = 392 gives -1
// for both parts, even when the other coordinate lies inside.
TEST_F(GridTest, MouseToCellGivesTheCellLeftOfAndAboveALineAndMinusOneOffTheGrid)
{
    struct Case {
        int w, h, x, y;
        TGridCoord expected;
    };
    const Case cases[] = {
        {71, 96, 0, 0, {0, 0}},       {71, 96, 70, 95, {0, 0}},     {71, 96, 71, 0, {0, 0}},
        {71, 96, 72, 97, {0, 0}},     {71, 96, 73, 98, {1, 1}},     {71, 96, 437, 391, {5, 3}},
        {71, 96, 438, 10, {-1, -1}},  {71, 96, 10, 392, {-1, -1}},  {71, 96, -1, 10, {-1, -1}},
        {71, 96, 10, -1, {-1, -1}},   {71, 96, 500, 500, {-1, -1}}, {90, 90, 91, 91, {0, 0}},
        {90, 90, 92, 92, {1, 1}},     {90, 90, 551, 367, {5, 3}},   {90, 90, 552, 0, {-1, -1}},
        {90, 90, 0, 368, {-1, -1}},
    };
    for (const Case& c : cases) {
        // The widget keeps its outer 442 × 396 in this loop, yet with 90 × 90 cells the point 551,
        // 367 belongs to cell 5, 3: the lookup has to follow the cell sizes and not stop at the
        // visible edge.
        grid->setDefaultColWidth(c.w);
        grid->setDefaultRowHeight(c.h);
        EXPECT_EQ(grid->MouseToCell(c.x, c.y), c.expected) << c.w << "x" << c.h << " at " << c.x << "," << c.y;
    }
}

TEST_F(GridTest, WithNinetyPixelCellsEveryPointOfTheClientAreaLiesInACell)
{
    grid->setDefaultColWidth(90);
    grid->setDefaultRowHeight(90);
    grid->setHeight(372);
    grid->setWidth(556);
    ASSERT_EQ(grid->clientRect(), QRect(2, 2, 552, 368));
    // Dividing by the step of 92 gives the expected cell. ASSERT stops at the first wrong point,
    // where EXPECT could report up to 203136 of them.
    for (int y = 0; y < 368; ++y)
        for (int x = 0; x < 552; ++x)
            ASSERT_EQ(grid->MouseToCell(x, y), (TGridCoord{x / 92, y / 92})) << x << "," << y;
    EXPECT_EQ(grid->CellRect(5, 3), QRect(460, 276, 90, 90));
}

// A press on a line goes to the cell that MouseToCell names. The point 145, 195 lies where the
// lines after cell 1, 1 cross, as the cell's own pixels end at 143, 193, and it still makes 1, 1
// current.
TEST_F(GridTest, LeftPressesMakeThePressedCellCurrentAndReportClientCoordinates)
{
    struct Case {
        int x, y;
        TGridCoord expected;
    };
    const Case cases[] = {
        {72, 10, {0, 0}},   // the line right of the first card
        {73, 10, {1, 0}},   {10, 97, {0, 0}},  // the line below the first card
        {10, 98, {0, 1}},   {437, 391, {5, 3}}, {145, 195, {1, 1}},
    };
    for (const Case& c : cases) {
        presses.clear();
        QTest::mouseClick(grid, Qt::LeftButton, {}, at(c.x, c.y));
        EXPECT_EQ(current(), c.expected) << c.x << "," << c.y;
        ASSERT_EQ(presses.size(), 1u);
        EXPECT_EQ(presses[0].button, Qt::LeftButton);
        EXPECT_EQ(presses[0].x, c.x);
        EXPECT_EQ(presses[0].y, c.y);
        EXPECT_TRUE(grid->hasFocus());
    }
}

// The client area covers the widget points 2..439 by 2..393, so each point in the list falls on
// one side of the frame: x = 440 is right of the client area, y = 394 below it. Starting from 3, 2
// makes an unwanted move visible.
TEST_F(GridTest, APressOnTheFrameIsNoPressOnTheGrid)
{
    QTest::mouseClick(grid, Qt::LeftButton, {}, cell(3, 2));
    grid->clearFocus();
    presses.clear();
    // (QTest takes the point 0, 0 for the widget's centre.)
    for (const QPoint p : {QPoint(0, 1), QPoint(1, 1), QPoint(1, 50), QPoint(50, 1), QPoint(440, 390), QPoint(441, 395),
                           QPoint(200, 394)}) {
        QTest::mouseClick(grid, Qt::LeftButton, {}, p);
        QTest::mouseClick(grid, Qt::RightButton, {}, p);
    }
    EXPECT_TRUE(presses.empty());
    EXPECT_EQ(current(), (TGridCoord{3, 2}));
    EXPECT_FALSE(grid->hasFocus());
}

TEST_F(GridTest, ADisabledGridTakesNoPressAndNoFocus)
{
    grid->setEnabled(false);
    QTest::mouseClick(grid, Qt::LeftButton, {}, cell(2, 1));
    QTest::mouseClick(grid, Qt::RightButton, {}, cell(2, 1));
    grid->setFocus();
    EXPECT_TRUE(presses.empty());
    EXPECT_EQ(current(), (TGridCoord{0, 0}));
    EXPECT_FALSE(grid->hasFocus());
}

TEST_F(GridTest, RightAndMiddlePressesReachTheHandlerButLeaveTheCurrentCell)
{
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        presses.clear();
        QTest::mouseClick(grid, button, {}, cell(4, 3));
        ASSERT_EQ(presses.size(), 1u);
        EXPECT_EQ(presses[0].button, button);
        EXPECT_EQ(current(), (TGridCoord{0, 0}));
        EXPECT_TRUE(grid->hasFocus());
    }
}

TEST_F(GridTest, ADoubleClickGivesTwoPressesTheSecondMarkedDoubleAndNotMovingTheSelection)
{
    // Sent to the window instead of the widget, so that Qt itself turns the second press of the
    // sequence into a double-click. The window takes the point in host coordinates, hence mapTo.
    QTest::mouseDClick(host.windowHandle(), Qt::LeftButton, {}, grid->mapTo(&host, cell(2, 2)));
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_FALSE(presses[0].isDouble);
    EXPECT_TRUE(presses[1].isDouble);
    EXPECT_EQ(presses[1].button, Qt::LeftButton);
    EXPECT_EQ(current(), (TGridCoord{2, 2}));

    // The double-click event alone, at another cell: reported, and the current cell stays.
    presses.clear();
    QTest::mouseDClick(grid, Qt::LeftButton, {}, cell(4, 1));
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_TRUE(presses[0].isDouble);
    EXPECT_EQ(current(), (TGridCoord{2, 2}));
}

// The cell pressed first stays current and is the fixed corner, while the moves set the opposite
// one: left 1, top 1, right 3, bottom 2. Moves and the release report nothing, which leaves one
// press.
TEST_F(GridTest, DraggingWithTheLeftButtonStretchesTheSelection)
{
    QTest::mousePress(grid, Qt::LeftButton, {}, cell(1, 1));
    QTest::mouseMove(grid, cell(2, 2));
    QTest::mouseMove(grid, cell(3, 2));
    QTest::mouseRelease(grid, Qt::LeftButton, {}, cell(3, 2));
    EXPECT_EQ(current(), (TGridCoord{1, 1}));
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 1, 3, 2}));
    EXPECT_EQ(presses.size(), 1u);
}

// Shift keeps the current cell and stretches the selection to the pressed cell;
// a drag from there stretches it on, and a press without Shift starts anew.
TEST_F(GridTest, AShiftPressStretchesTheSelectionFromTheCurrentCell)
{
    QTest::mouseClick(grid, Qt::LeftButton, {}, cell(1, 2));
    // The pressed cell lies above the current one, and the selection is still given with the
    // smaller row first: from 1, 2 to 3, 0 it is 1, 0, 3, 2.
    QTest::mouseClick(grid, Qt::LeftButton, Qt::ShiftModifier, cell(3, 0));
    EXPECT_EQ(current(), (TGridCoord{1, 2}));
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 0, 3, 2}));

    QTest::mousePress(grid, Qt::LeftButton, Qt::ShiftModifier, cell(4, 3));
    // The drag passes to the other side of the current cell 1, 2, so the selection turns from
    // columns 1..4 and rows 2..3 to columns 0..1 and rows 1..2.
    QTest::mouseMove(grid, cell(0, 1));
    QTest::mouseRelease(grid, Qt::LeftButton, Qt::ShiftModifier, cell(0, 1));
    EXPECT_EQ(current(), (TGridCoord{1, 2}));
    EXPECT_EQ(grid->Selection(), (TGridRect{0, 1, 1, 2}));

    QTest::mouseClick(grid, Qt::LeftButton, {}, cell(5, 3));
    EXPECT_EQ(current(), (TGridCoord{5, 3}));
    EXPECT_EQ(grid->Selection(), (TGridRect{5, 3, 5, 3}));
    EXPECT_EQ(presses.size(), 4u);
}

// The steps form a chain: each starts from the cell the one before it reached, so they cannot be
// reordered or removed singly. With Shift the current cell itself moves and the corner where the
// stretch began stays, unlike a Shift press, which leaves the current cell: from 0, 0, Shift and
// Right give current 1, 0 and selection 0, 0, 1, 0.
TEST_F(GridTest, KeysMoveTheCurrentCellWithinTheGridAndCallNoPressHandler)
{
    QTest::mouseClick(grid, Qt::LeftButton, {}, cell(1, 1));
    presses.clear();
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        TGridCoord expected;
        TGridRect selection;
    };
    const Step steps[] = {
        {Qt::Key_Right, {}, {2, 1}, {2, 1, 2, 1}},
        {Qt::Key_Down, {}, {2, 2}, {2, 2, 2, 2}},
        {Qt::Key_Left, {}, {1, 2}, {1, 2, 1, 2}},
        {Qt::Key_Up, {}, {1, 1}, {1, 1, 1, 1}},
        {Qt::Key_End, {}, {5, 1}, {5, 1, 5, 1}},
        {Qt::Key_Right, {}, {5, 1}, {5, 1, 5, 1}},  // the last column stays
        {Qt::Key_Home, {}, {0, 1}, {0, 1, 0, 1}},
        {Qt::Key_PageDown, {}, {0, 3}, {0, 3, 0, 3}},
        {Qt::Key_Down, {}, {0, 3}, {0, 3, 0, 3}},
        {Qt::Key_PageUp, {}, {0, 0}, {0, 0, 0, 0}},
        {Qt::Key_End, Qt::ControlModifier, {5, 3}, {5, 3, 5, 3}},
        {Qt::Key_Home, Qt::ControlModifier, {0, 0}, {0, 0, 0, 0}},
        {Qt::Key_Right, Qt::ShiftModifier, {1, 0}, {0, 0, 1, 0}},
        {Qt::Key_Down, Qt::ShiftModifier, {1, 1}, {0, 0, 1, 1}},
        {Qt::Key_Right, {}, {2, 1}, {2, 1, 2, 1}},
    };
    for (const Step& s : steps) {
        QTest::keyClick(grid, s.key, s.modifiers);
        EXPECT_EQ(current(), s.expected) << "key " << s.key;
        EXPECT_EQ(grid->Selection(), s.selection) << "key " << s.key;
    }
    EXPECT_TRUE(presses.empty());
}

// Each cell's picture from its corner at col × 73, row × 98 over 71 × 96; the order
// of the cells is the one the error test below shows.
TEST_F(GridTest, RepaintDrawsEveryCellBeforeReturning)
{
    // Lets the paint due after showing the window run first, so that red pixels can only come from
    // Repaint.
    QTest::qWait(50);
    probe.show(CardRed);
    grid->Repaint();
    EXPECT_EQ(cellsShowing(CardRed), allCells());
    // Reads what is on the screen. A grid->grab() would paint the grid anew and could not tell
    // what Repaint had left there.
    const QImage shot = host.screen()->grabWindow(host.winId()).toImage();
    const auto shown = [&](int x, int y) { return shot.pixelColor(grid->mapTo(&host, at(x, y))); };
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 6; ++col) {
            const QRect r(col * 73, row * 98, 71, 96);
            EXPECT_EQ(grid->CellRect(col, row), r);
            for (const QPoint p : {r.topLeft(), r.bottomRight(), r.topRight(), r.bottomLeft()})
                EXPECT_EQ(shown(p.x(), p.y()), CardRed) << col << "," << row;
            // QRect::right() is left + width - 1, so right() + 1 is the first pixel of the line:
            // column 0 ends at 70 and its line starts at 71.
            EXPECT_EQ(shown(r.right() + 1, r.top()), Silver) << col << "," << row;
            EXPECT_EQ(shown(r.left(), r.bottom() + 1), Silver) << col << "," << row;
        }
}

TEST_F(GridTest, AMoveRepaintsOnlyTheCellsWhoseMarkingChanges)
{
    QTest::mouseClick(grid, Qt::LeftButton, {}, cell(0, 0));
    QTest::qWait(50);
    probe.show(CardRed);
    QTest::keyClick(grid, Qt::Key_Right);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !cellsShowing(CardRed).empty(); }));
    // The first red cell only shows that painting has begun. The further wait gives a needless
    // repaint of other cells time to show before the exact comparison; 0, 0 loses the marking and
    // 1, 0 gains it.
    QTest::qWait(50);
    EXPECT_EQ(cellsShowing(CardRed), (Cells{{0, 0}, {1, 0}}));
}

TEST_F(GridTest, PixelsShowSilverLinesWindowFillAndHighlightForTheSelectedCellWhileUnfocused)
{
    const QImage image = grid->grab().toImage();
    const QColor window = grid->palette().color(QPalette::Active, QPalette::Base);
    const QColor highlight = grid->palette().color(QPalette::Active, QPalette::Highlight);
    ASSERT_NE(window, highlight);
    EXPECT_EQ(pixel(image, 10, 10), highlight);  // cell 0, 0: current and selected
    EXPECT_EQ(pixel(image, 80, 10), window);
    EXPECT_EQ(pixel(image, 435, 389), window);
    // The points cover both pixels of a line (71 and 72, 96 and 97), a crossing, and the lines
    // after the last column and row (437 and 391), which are drawn as well.
    for (const QPoint p : {QPoint(71, 10), QPoint(72, 300), QPoint(437, 5), QPoint(10, 96), QPoint(300, 97),
                           QPoint(5, 391), QPoint(72, 97)})
        EXPECT_EQ(pixel(image, p.x(), p.y()), Silver) << p.x() << "," << p.y();
}

TEST_F(GridTest, ADisabledGridIsPaintedAsAnEnabledOne)
{
    const QImage enabled = grid->grab().toImage();
    grid->setEnabled(false);
    EXPECT_EQ(grid->grab().toImage(), enabled);
}

// A picture covers the cell's fill, so the rectangle is checked with pictures on and the fill once
// they are taken away.
TEST_F(GridTest, AFocusedCurrentCellGetsTheWindowFillAndAnInvertedDottedRectangle)
{
    probe.show(CardRed);
    QTest::mouseClick(grid, Qt::LeftButton, {}, cell(1, 2));
    ASSERT_TRUE(grid->hasFocus());
    const QImage focused = grid->grab().toImage();
    const QColor inverted(255 - CardRed.red(), 255 - CardRed.green(), 255 - CardRed.blue());
    const QRect r = grid->CellRect(1, 2);
    EXPECT_EQ(pixel(focused, r.left(), r.top()), inverted);
    EXPECT_EQ(pixel(focused, r.left() + 1, r.top()), CardRed);
    EXPECT_EQ(pixel(focused, r.left() + 2, r.top()), inverted);
    EXPECT_EQ(pixel(focused, r.left(), r.top() + 2), inverted);
    // In the border pixels checked here, a dot lies where the distances from the top left corner
    // add up to an even number: right() - 1, bottom() is 69 + 95 = 164 away, while the corner at
    // right() would be 165.
    EXPECT_EQ(pixel(focused, r.right() - 1, r.bottom()), inverted);
    EXPECT_EQ(pixel(focused, r.left() + 1, r.top() + 1), CardRed);  // inside stays
    EXPECT_EQ(pixel(focused, 10, 10), CardRed);                     // the old current cell

    // Without the picture, the focused current cell shows the window colour, not the highlight.
    probe.bilder[0].reset();
    const QImage plain = grid->grab().toImage();
    EXPECT_EQ(pixel(plain, r.left() + 5, r.top() + 5), grid->palette().color(QPalette::Active, QPalette::Base));

    // The arrow keys take the rectangle along; losing the focus removes it.
    probe.show(CardRed);
    QTest::keyClick(grid, Qt::Key_Right);
    const QImage moved = grid->grab().toImage();
    EXPECT_EQ(pixel(moved, r.left(), r.top()), CardRed);
    const QRect next = grid->CellRect(2, 2);
    EXPECT_EQ(pixel(moved, next.left(), next.top()), inverted);
    grid->clearFocus();
    EXPECT_EQ(pixel(grid->grab().toImage(), next.left(), next.top()), CardRed);
}

TEST_F(GridTest, CellSizeSettersMarkTheWholeGridEvenWhenTheValueStays)
{
    QTest::qWait(50);
    probe.show(CardRed);
    // Sets the width SetUp already gave: a setter that returned early on an unchanged value would
    // leave the old fill, and the wait would run out.
    grid->setDefaultColWidth(71);
    EXPECT_TRUE(QTest::qWaitFor([&] { return cellsShowing(CardRed) == allCells(); }));
    QTest::qWait(50);
    // A new colour is needed because the cells already show CardRed, and a wait for that would end
    // at once.
    const QColor blue(20, 40, 200);
    probe.show(blue);
    grid->setDefaultRowHeight(96);
    EXPECT_TRUE(QTest::qWaitFor([&] { return cellsShowing(blue) == allCells(); }));
}

TEST_F(GridTest, AnErrorInAHandlerEndsItInTheErrorBoxAndTheGridGoesOn)
{
    grid->OnMouseDown = [](Qt::MouseButton, platform::TShiftState, int, int) { throw rtl::ERangeError(); };
    testsupport::ModalResponder responder;
    // Comes before the click, so that the box opened by the failing handler is closed without a
    // user.
    responder.closeBox();
    QTest::mouseClick(grid, Qt::LeftButton, {}, cell(2, 1));
    ASSERT_TRUE(responder.waitUntilDone());
    EXPECT_EQ(responder.boxes()[0].text, QString::fromUtf8("Fehler bei Bereichsprüfung."));
    EXPECT_EQ(current(), (TGridCoord{2, 1}));

    // A failing cell (a picture number outside 0..12) ends the painting there, the
    // cells painted row by row from the top, each row from the left; the box comes
    // once the painting is over.
    const QColor before(20, 40, 200);
    probe.show(before);
    // Gives each cell a known old picture, which the cells that the failing paint never reaches
    // still show afterwards.
    grid->Repaint();
    probe.show(CardRed);
    probe.karten(2, 1) = {13, false};
    testsupport::ModalResponder second;
    second.closeBox();
    grid->Repaint();
    ASSERT_TRUE(second.waitUntilDone());
    EXPECT_EQ(second.boxes()[0].text, QString::fromUtf8("Fehler bei Bereichsprüfung."));
    Cells painted;  // row 0, then row 1 up to column 2
    for (int col = 0; col < 6; ++col)
        painted.insert({col, 0});
    painted.insert({0, 1});
    painted.insert({1, 1});
    EXPECT_EQ(cellsShowing(CardRed), painted);
    Cells left = allCells();
    for (const auto& c : painted)
        left.erase(c);
    // The failing cell is in neither set: its old picture is gone and no red one took its place.
    // With 8 cells painted red, 24 - 8 - 1 = 15 keep the old picture.
    left.erase({2, 1});
    EXPECT_EQ(cellsShowing(before), left);
}

} // namespace
