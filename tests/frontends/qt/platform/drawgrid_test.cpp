// The draw grid on the offscreen platform: point to cell, presses, keys and pixels.
#include <QApplication>
#include <QPainter>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

#include "drawgrid.h"
#include "modal_responder.h"
#include "rtl/errors.h"

namespace {

using platform::TDrawGrid;
using platform::TGridCoord;
using platform::TGridRect;

// Runs the grid in a shown window under synthetic mouse and key events and records what it hands
// back. SetUp installs two handlers, one noting each drawn cell with its rectangle, the other each
// press; the tests read these lists, the grid's current cell and selection, or the pixels of a
// grabbed image. Both lists grow until a test clears them, so a test that counts entries clears
// them before the step it measures and, where a paint may still be due, lets the event loop run
// first.
const QColor Silver(192, 192, 192);
const QColor CardRed(200, 30, 40);

struct Press {
    Qt::MouseButton button;
    bool isDouble;
    int x;
    int y;
};

// One call of the draw handler. The entries keep the order of painting, and a cell painted twice
// gives two entries.
struct Drawn {
    int col;
    int row;
    QRect rect;
};

// A shown, active window holding a grid laid out like the board: 6 × 4 cells of
// 71 × 96 with lines 2 wide, at 8, 8, outer 442 × 396.
class GridTest : public ::testing::Test {
protected:
    // One step is a cell plus its line, 73 × 98, so 6 × 73 + 4 = 442 and 4 × 98 + 4 = 396 leave a
    // frame of 2 on each side. The handlers are set before the window is shown, so drawn may
    // already hold entries when a test begins.
    void SetUp() override
    {
        host.resize(470, 420);
        grid = new TDrawGrid(&host);
        grid->setDefaultColWidth(71);
        grid->setDefaultRowHeight(96);
        grid->setGeometry(8, 8, 442, 396);
        grid->OnDrawCell = [this](int col, int row, const QRect& rect, platform::TGridDrawState, QPainter& painter) {
            drawn.push_back({col, row, rect});
            if (paintRed)
                painter.fillRect(rect, CardRed);
        };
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

    QWidget host;
    // Owned by host as its parent widget, so no test deletes it.
    TDrawGrid* grid = nullptr;
    std::vector<Press> presses;
    std::vector<Drawn> drawn;
    // Read at each paint, so a change shows only in cells painted after it. While it is false, the
    // handler paints nothing and the grid's own fill stays visible.
    bool paintRed = false;
};

// The line after a cell belongs to that cell: with a step of 73, x = 72 is column 0 and 73 is
// column 1; with 90 × 90 cells the step is 92, so 91 is column 0 and 92 is column 1. One
// coordinate off the grid is enough to make both parts -1, as for 438, 10.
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
        // Only the cell sizes change here, not the widget's size, so the 90 × 90 cases also ask
        // for points beyond its visible edge.
        grid->setDefaultColWidth(c.w);
        grid->setDefaultRowHeight(c.h);
        EXPECT_EQ(grid->MouseToCell(c.x, c.y), c.expected) << c.w << "x" << c.h << " at " << c.x << "," << c.y;
    }
}

TEST_F(GridTest, WithNinetyPixelCellsEveryPointOfTheClientAreaLiesInACell)
{
    grid->setDefaultColWidth(90);
    grid->setDefaultRowHeight(90);
    // Fits the widget to the larger cells: 4 × 92 + 4 = 372 high and 6 × 92 + 4 = 556 wide, so no
    // client pixel is left beyond the last line.
    grid->setHeight(372);
    grid->setWidth(556);
    ASSERT_EQ(grid->clientRect(), QRect(2, 2, 552, 368));
    for (int y = 0; y < 368; ++y)
        for (int x = 0; x < 552; ++x)
            ASSERT_EQ(grid->MouseToCell(x, y), (TGridCoord{x / 92, y / 92})) << x << "," << y;
    EXPECT_EQ(grid->CellRect(5, 3), QRect(460, 276, 90, 90));
}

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
        // at() moves the client point past the frame on the way in, and the handler has to report
        // it without the frame again.
        QTest::mouseClick(grid, Qt::LeftButton, {}, at(c.x, c.y));
        EXPECT_EQ(current(), c.expected) << c.x << "," << c.y;
        ASSERT_EQ(presses.size(), 1u);
        EXPECT_EQ(presses[0].button, Qt::LeftButton);
        EXPECT_EQ(presses[0].x, c.x);
        EXPECT_EQ(presses[0].y, c.y);
        // Nothing clears the focus between the cases, so the first click shows it being gained and
        // the later ones show it kept.
        EXPECT_TRUE(grid->hasFocus());
    }
}

// Widget points 0 and 1 are the left and top frame, x = 440 and 441 the right one, y = 394 and 395
// the bottom one. Cell 3, 2 is made current first, so that a frame press taken for a cell would
// show as a move.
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
    // Qt gives a disabled widget neither mouse presses nor focus, even on an explicit setFocus.
    // Cell 0, 0 is where the grid starts, so finding it current shows that nothing moved.
    grid->setEnabled(false);
    QTest::mouseClick(grid, Qt::LeftButton, {}, cell(2, 1));
    QTest::mouseClick(grid, Qt::RightButton, {}, cell(2, 1));
    grid->setFocus();
    EXPECT_TRUE(presses.empty());
    EXPECT_EQ(current(), (TGridCoord{0, 0}));
    EXPECT_FALSE(grid->hasFocus());
}

// The pressed cell 4, 3 is far from the starting cell, so a move by these buttons would be
// noticed. They do take the focus.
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
    // Going through the window makes Qt deliver a first press and then a double-click, as with a
    // real mouse. The first press has already made 2, 2 current when the second arrives.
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

// The selection runs from the pressed cell to the one under the pointer, while the current cell
// stays where the drag began. Only the press reaches the handler, however many moves follow.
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
    QTest::mouseClick(grid, Qt::LeftButton, Qt::ShiftModifier, cell(3, 0));
    EXPECT_EQ(current(), (TGridCoord{1, 2}));
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 0, 3, 2}));

    QTest::mousePress(grid, Qt::LeftButton, Qt::ShiftModifier, cell(4, 3));
    // The pointer ends left of and above the current cell 1, 2, so that cell becomes the lower
    // right corner: 0, 1 to 1, 2.
    QTest::mouseMove(grid, cell(0, 1));
    QTest::mouseRelease(grid, Qt::LeftButton, Qt::ShiftModifier, cell(0, 1));
    EXPECT_EQ(current(), (TGridCoord{1, 2}));
    EXPECT_EQ(grid->Selection(), (TGridRect{0, 1, 1, 2}));

    QTest::mouseClick(grid, Qt::LeftButton, {}, cell(5, 3));
    EXPECT_EQ(current(), (TGridCoord{5, 3}));
    EXPECT_EQ(grid->Selection(), (TGridRect{5, 3, 5, 3}));
    // Two plain clicks, one Shift click and the press that began the drag: Shift does not keep a
    // press from the handler.
    EXPECT_EQ(presses.size(), 4u);
}

// Each step starts where the one before it ended, so the list has to be read and changed as one
// path from 1, 1. A move past the edge leaves the cell as it is. Shift keeps the starting corner
// 0, 0 while the current cell goes on to 1, 1, and the next plain arrow shrinks the selection to
// the new cell 2, 1.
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
    // Home and End keep the row unless Ctrl is held, which takes them to the first or last cell of
    // the grid. Page Up and Page Down keep the column.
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

TEST_F(GridTest, RepaintDrawsEveryCellRowByRowBeforeReturning)
{
    // Drops the entries from earlier paints. Nothing waits after Repaint, so the handler has to be
    // called for all 24 cells before it returns. Entry i is column i % 6 of row i / 6: entry 8 is
    // column 2 of row 1, at 146, 98.
    drawn.clear();
    grid->Repaint();
    ASSERT_EQ(drawn.size(), 24u);
    for (int i = 0; i < 24; ++i) {
        const int col = i % 6;
        const int row = i / 6;
        EXPECT_EQ(drawn[static_cast<std::size_t>(i)].col, col);
        EXPECT_EQ(drawn[static_cast<std::size_t>(i)].row, row);
        EXPECT_EQ(drawn[static_cast<std::size_t>(i)].rect, QRect(col * 73, row * 98, 71, 96));
    }
}

TEST_F(GridTest, AMoveRepaintsOnlyTheCellsWhoseMarkingChanges)
{
    QTest::mouseClick(grid, Qt::LeftButton, {}, cell(0, 0));
    // Lets the paint caused by the click finish, as its entries would otherwise mix with those of
    // the key press.
    QTest::qWait(50);
    drawn.clear();
    QTest::keyClick(grid, Qt::Key_Right);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !drawn.empty(); }));
    // The wait above ends with the first entries; this one leaves time for further paints, so that
    // a needless one is caught.
    QTest::qWait(50);
    // A set, because neither the order of the two cells nor repeated painting matters here.
    std::set<std::pair<int, int>> cells;
    for (const Drawn& d : drawn)
        cells.insert({d.col, d.row});
    EXPECT_EQ(cells, (std::set<std::pair<int, int>>{{0, 0}, {1, 0}}));
}

TEST_F(GridTest, PixelsShowSilverLinesWindowFillAndHighlightForTheSelectedCellWhileUnfocused)
{
    const QImage image = grid->grab().toImage();
    const QColor window = grid->palette().color(QPalette::Active, QPalette::Base);
    const QColor highlight = grid->palette().color(QPalette::Active, QPalette::Highlight);
    // With equal colours the checks below could not tell the selected cell from a plain one.
    ASSERT_NE(window, highlight);
    EXPECT_EQ(pixel(image, 10, 10), highlight);  // cell 0, 0: current and selected
    EXPECT_EQ(pixel(image, 80, 10), window);
    // This is the last pixel of cell 5, 3: 5 × 73 + 70 = 435 and 3 × 98 + 95 = 389.
    EXPECT_EQ(pixel(image, 435, 389), window);
    for (const QPoint p : {QPoint(71, 10), QPoint(72, 300), QPoint(437, 5), QPoint(10, 96), QPoint(300, 97),
                           QPoint(5, 391), QPoint(72, 97)})
        EXPECT_EQ(pixel(image, p.x(), p.y()), Silver) << p.x() << "," << p.y();
}

TEST_F(GridTest, ADisabledGridIsPaintedAsAnEnabledOne)
{
    const QImage enabled = grid->grab().toImage();
    grid->setEnabled(false);
    // QImage compares the pixels, so a greyed fill, line or marking would make the two pictures
    // differ.
    EXPECT_EQ(grid->grab().toImage(), enabled);
}

TEST_F(GridTest, AFocusedCurrentCellGetsTheWindowFillAndAnInvertedDottedRectangle)
{
    paintRed = true;
    QTest::mouseClick(grid, Qt::LeftButton, {}, cell(1, 2));
    ASSERT_TRUE(grid->hasFocus());
    const QImage focused = grid->grab().toImage();
    // For CardRed this is 55, 225, 215. On the top edge the pixels take turns, inverted at left(),
    // unchanged at left() + 1 and inverted at left() + 2.
    const QColor inverted(255 - CardRed.red(), 255 - CardRed.green(), 255 - CardRed.blue());
    const QRect r = grid->CellRect(1, 2);
    EXPECT_EQ(pixel(focused, r.left(), r.top()), inverted);
    EXPECT_EQ(pixel(focused, r.left() + 1, r.top()), CardRed);
    EXPECT_EQ(pixel(focused, r.left() + 2, r.top()), inverted);
    EXPECT_EQ(pixel(focused, r.left(), r.top() + 2), inverted);
    EXPECT_EQ(pixel(focused, r.right() - 1, r.bottom()), inverted);
    EXPECT_EQ(pixel(focused, r.left() + 1, r.top() + 1), CardRed);  // inside stays
    EXPECT_EQ(pixel(focused, 10, 10), CardRed);                     // the old current cell

    // Without the picture, the focused current cell shows the window colour, not the highlight.
    paintRed = false;
    const QImage plain = grid->grab().toImage();
    EXPECT_EQ(pixel(plain, r.left() + 5, r.top() + 5), grid->palette().color(QPalette::Active, QPalette::Base));

    // The arrow keys take the rectangle along; losing the focus removes it.
    paintRed = true;
    QTest::keyClick(grid, Qt::Key_Right);
    const QImage moved = grid->grab().toImage();
    EXPECT_EQ(pixel(moved, r.left(), r.top()), CardRed);
    const QRect next = grid->CellRect(2, 2);
    EXPECT_EQ(pixel(moved, next.left(), next.top()), inverted);
    grid->clearFocus();
    // grab() paints the grid at once, so the lost focus shows without waiting for a scheduled
    // paint.
    EXPECT_EQ(pixel(grid->grab().toImage(), next.left(), next.top()), CardRed);
}

TEST_F(GridTest, CellSizeSettersMarkTheWholeGridEvenWhenTheValueStays)
{
    QTest::qWait(50);
    drawn.clear();
    grid->setDefaultColWidth(71);
    ASSERT_TRUE(QTest::qWaitFor([&] { return drawn.size() >= 24u; }));
    // The wait accepts 24 or more, while this asks for exactly one pass over the 6 × 4 cells: the
    // unchanged width must repaint them all, but not twice.
    EXPECT_EQ(drawn.size(), 24u);
    QTest::qWait(50);
    drawn.clear();
    grid->setDefaultRowHeight(96);
    ASSERT_TRUE(QTest::qWaitFor([&] { return drawn.size() >= 24u; }));
    EXPECT_EQ(drawn.size(), 24u);
}

TEST_F(GridTest, AnErrorInAHandlerEndsItInTheErrorBoxAndTheGridGoesOn)
{
    grid->OnMouseDown = [](Qt::MouseButton, platform::TShiftState, int, int) { throw rtl::ERangeError(); };
    testsupport::ModalResponder responder;
    responder.closeBox();
    QTest::mouseClick(grid, Qt::LeftButton, {}, cell(2, 1));
    ASSERT_TRUE(responder.waitUntilDone());
    EXPECT_EQ(responder.boxes()[0].text, QString::fromUtf8("Fehler bei Bereichsprüfung."));
    // The press had its effect in spite of the error: 2, 1 is current although the handler threw.
    EXPECT_EQ(current(), (TGridCoord{2, 1}));

    // A failing cell ends the painting there; the box comes once the painting is over.
    grid->OnDrawCell = [this](int col, int row, const QRect& rect, platform::TGridDrawState, QPainter&) {
        // The entry is made before the throw, so the failing cell is counted too: 6 of row 0 and 3
        // of row 1 make 9.
        drawn.push_back({col, row, rect});
        if (col == 2 && row == 1)
            throw rtl::EIntOverflow();
    };
    testsupport::ModalResponder second;
    second.closeBox();
    // The click may have led to paints that wrote to this list, so it is emptied right before the
    // Repaint being measured.
    drawn.clear();
    grid->Repaint();
    ASSERT_TRUE(second.waitUntilDone());
    EXPECT_EQ(second.boxes()[0].text, QString::fromUtf8("Integerüberlauf."));
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.size(), 9u);  // row 0, then row 1 up to column 2
}

} // namespace
