// The board view on the offscreen platform: its settings, the card pictures on
// screen, presses, the cursor and the reveal tick.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <vector>

#include "picture_folder.h"
#include "board_view.h"

namespace {

using view::TBoardView;

// Calls painted at each painting of the grid that takes in its whole client area.
class PaintWatch : public QObject {
public:
    // The grid is kept by reference and must outlive the watch; a watch local to a test body goes
    // before the fixture's board does.
    PaintWatch(platform::TDrawGrid& grid, std::function<void()> painted) : grid_(grid), painted_(std::move(painted))
    {
        grid_.installEventFilter(this);
    }
    ~PaintWatch() override { grid_.removeEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint
            && static_cast<QPaintEvent*>(event)->region().contains(grid_.clientRect()))
            painted_();
        // False hands the event on to the grid, which then paints as usual. So painted_ runs just
        // before the drawing, and swallowing the event here would leave the old pixels on screen.
        return false;
    }

private:
    platform::TDrawGrid& grid_;
    std::function<void()> painted_;
};

// A shown window with the board view, thirteen solid 71 × 96 pictures (slot n
// in colour(0, n)) and 24 card backs; Uhr disarmed as the board setup leaves it.
class BoardViewTest : public ::testing::Test {
protected:
    // Tests change karten and bilder later without calling Show again, so they rely on the view
    // reading these same objects at each painting.
    void SetUp() override
    {
        for (int n = 0; n < pictures::Bildzahl; ++n)
            bilder[n] = testsupport::solidPicture(71, 96, testsupport::colourOf(0, n));
        // The 24 cells hold the pictures 1 to 12 twice over: cell (5, 1) has index 11 and gets 12,
        // cell (0, 2) has index 12 and gets 1 again. Slot 0 is never dealt, as it is the back.
        for (int r = 0; r < game::Zeilen; ++r)
            for (int c = 0; c < game::Spalten; ++c)
                karten(c, r) = {1 + (c + 6 * r) % 12, true};
        host.resize(462, 460);
        board = std::make_unique<TBoardView>(&host);
        board->Show(karten, bilder);
        // The tick as the core handles it: repaint, then disarm.
        board->Uhr().OnTimer = [this] {
            // Disarming first would make the painting run with Uhr already off, which the tick
            // test checks against.
            board->repaintBoard();
            board->Uhr().setEnabled(false);
        };
        host.show();
        host.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    }

    platform::TDrawGrid& tisch() { return board->Tisch(); }
    // A client point of Tisch in widget coordinates.
    static QPoint at(int x, int y) { return platform::TDrawGrid::clientToWidget({x, y}); }
    // What the screen shows at a client point of Tisch.
    QColor onScreen(int x, int y)
    {
        // The grab asks for no new painting of the board, so a change to karten shows here only
        // after a repaint. Image pixels are taken as widget coordinates, which holds at a device
        // pixel ratio of 1.
        const QImage shot = host.screen()->grabWindow(host.winId()).toImage();
        return shot.pixelColor(tisch().mapTo(&host, at(x, y)));
    }
    // What painting Tisch now gives at a client point.
    QColor painted(int x, int y) { return tisch().grab().toImage().pixelColor(at(x, y)); }

    // Members are destroyed in reverse order: board goes first, while the host, cards and pictures
    // it was given still exist.
    pictures::TBilder bilder;
    game::TKarten karten;
    QWidget host;
    std::unique_ptr<TBoardView> board;
};

TEST_F(BoardViewTest, TischAndUhrStartWithTheLayoutsSettings)
{
    TBoardView fresh(&host);
    platform::TDrawGrid& t = fresh.Tisch();
    EXPECT_EQ(t.parentWidget(), &host);
    // Each cell counts with its line of 2, the last one too: 6 × 73 = 438 and 4 × 98 = 392 for the
    // client area, plus a frame of 2 on every side, makes 442 × 396.
    EXPECT_EQ(t.geometry(), QRect(8, 8, 442, 396));
    EXPECT_EQ(t.clientRect().size(), QSize(438, 392));
    EXPECT_EQ(t.ColCount(), 6);
    EXPECT_EQ(t.RowCount(), 4);
    EXPECT_EQ(t.DefaultColWidth(), 71);
    EXPECT_EQ(t.DefaultRowHeight(), 96);
    EXPECT_EQ(t.GridLineWidth(), 2);
    EXPECT_FALSE(t.isEnabled());
    EXPECT_EQ(t.cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(fresh.Uhr().Enabled()) << "the main window's core arms it at creation";
    EXPECT_EQ(fresh.Uhr().Interval(), 1000);
}

TEST_F(BoardViewTest, EachCellShowsThePictureOfItsCardAtItsCorner)
{
    // This turns 8 of the 24 cards face down, in a pattern that shifts from row to row, so swapped
    // columns or rows would show.
    for (int r = 0; r < game::Zeilen; ++r)
        for (int c = 0; c < game::Spalten; ++c)
            karten(c, r).Verdeckt = (c + r) % 3 == 0;
    const QImage image = tisch().grab().toImage();
    for (int r = 0; r < game::Zeilen; ++r) {
        for (int c = 0; c < game::Spalten; ++c) {
            const game::TKarte& k = karten(c, r);
            const QColor expected = testsupport::colour(0, k.Verdeckt ? 0 : k.Bild);
            // (70, 95) is the last pixel of a 71 × 96 picture; the line begins right after it, at
            // 71.
            for (const QPoint p : {QPoint(0, 0), QPoint(70, 95), QPoint(35, 48)})
                EXPECT_EQ(image.pixelColor(at(c * 73 + p.x(), r * 98 + p.y())), expected) << c << "," << r;
            EXPECT_EQ(image.pixelColor(at(c * 73 + 71, r * 98 + 10)), QColor(192, 192, 192));
        }
    }
}

TEST_F(BoardViewTest, WithNinetyPixelCellsThePicturesLie92PixelsApart)
{
    for (int n = 0; n < pictures::Bildzahl; ++n)
        bilder[n] = testsupport::solidPicture(90, 90, testsupport::colourOf(3, n));
    tisch().setDefaultColWidth(90);
    tisch().setDefaultRowHeight(90);
    // 4 × 92 + 4 = 372 and 6 × 92 + 4 = 556, the same sum as for the smaller cells.
    tisch().setHeight(372);
    tisch().setWidth(556);
    // Only the last cell shows a face, slot 12, as its index 23 gives 1 + 23 % 12.
    karten(5, 3).Verdeckt = false;
    // The grid is now wider than the 462 pixels of host; grab() renders the widget itself, so the
    // last columns are seen too.
    const QImage image = tisch().grab().toImage();
    for (int r = 0; r < game::Zeilen; ++r) {
        for (int c = 0; c < game::Spalten; ++c) {
            const game::TKarte& k = karten(c, r);
            const QColor expected = testsupport::colour(3, k.Verdeckt ? 0 : k.Bild);
            EXPECT_EQ(image.pixelColor(at(c * 92, r * 92)), expected) << c << "," << r;
            EXPECT_EQ(image.pixelColor(at(c * 92 + 89, r * 92 + 89)), expected) << c << "," << r;
            EXPECT_EQ(image.pixelColor(at(c * 92 + 90, r * 92 + 10)), QColor(192, 192, 192));
            EXPECT_EQ(image.pixelColor(at(c * 92 + 10, r * 92 + 91)), QColor(192, 192, 192));
        }
    }
}

TEST_F(BoardViewTest, AFaceUpCardWithPictureZeroShowsTheBack)
{
    karten(2, 1) = {0, false};
    EXPECT_EQ(painted(2 * 73 + 5, 98 + 5), testsupport::colour(0, 0));
}

TEST_F(BoardViewTest, APictureIsDrawnAtItsOwnSizeNotClippedToTheCell)
{
    // The picture is 19 pixels wider than the cell and 6 shorter, so it covers the line at x = 71
    // and 72 down to row 89, and rows 90 to 95 of the cell stay free.
    bilder[0] = testsupport::solidPicture(90, 90, 0x010203);
    const QImage image = tisch().grab().toImage();
    EXPECT_EQ(image.pixelColor(at(71, 10)), QColor(1, 2, 3));    // over the line right of cell 0, 0
    EXPECT_EQ(image.pixelColor(at(72, 89)), QColor(1, 2, 3));
    EXPECT_EQ(image.pixelColor(at(72, 90)), QColor(192, 192, 192));
    // Below the picture the cell keeps its fill (the highlight: current, not focused).
    EXPECT_EQ(image.pixelColor(at(30, 92)), tisch().palette().color(QPalette::Active, QPalette::Highlight));
}

TEST_F(BoardViewTest, ASlotWithoutAPictureShowsTheFillHighlightForTheSelectedCell)
{
    const QColor window = tisch().palette().color(QPalette::Active, QPalette::Base);
    const QColor highlight = tisch().palette().color(QPalette::Active, QPalette::Highlight);
    // All cards lie face down, so slot 0 alone decides what every cell shows. A null slot and an
    // empty picture object must both leave the fill.
    bilder[0].reset();
    EXPECT_EQ(painted(10, 10), highlight);  // column 0, row 0: current, board not focused
    EXPECT_EQ(painted(80, 10), window);
    bilder[0] = std::make_unique<bitmap::TBitmap>();  // an empty picture object
    EXPECT_EQ(painted(10, 10), highlight);
    EXPECT_EQ(painted(150, 200), window);
}

TEST_F(BoardViewTest, ADisabledBoardTakesNoPressButShowsItsCards)
{
    std::vector<QPoint> presses;
    board->OnMouseDown = [&](int x, int y) { presses.push_back({x, y}); };
    const QImage before = tisch().grab().toImage();
    QTest::mouseClick(&tisch(), Qt::LeftButton, {}, at(150, 200));
    EXPECT_TRUE(presses.empty());
    EXPECT_EQ(tisch().Col(), 0);
    EXPECT_EQ(tisch().grab().toImage(), before);

    board->setBoardEnabled(true);
    QTest::mouseClick(&tisch(), Qt::LeftButton, {}, at(150, 200));
    // The press comes once, in client coordinates: the click went to (152, 202) of the widget, and
    // the frame's 2 pixels are taken off again.
    EXPECT_EQ(presses, (std::vector<QPoint>{{150, 200}}));
    EXPECT_EQ(tisch().MouseToCell(150, 200), (platform::TGridCoord{2, 2}));
}

TEST_F(BoardViewTest, CellAtFollowsTheCellSize)
{
    // A line belongs to the cell on its left or above: 72 / 73 and 97 / 98 both give 0.
    EXPECT_EQ(tisch().MouseToCell(72, 97), (platform::TGridCoord{0, 0}));
    EXPECT_EQ(tisch().MouseToCell(437, 391), (platform::TGridCoord{5, 3}));
    // One coordinate outside is enough to make both column and row -1.
    EXPECT_EQ(tisch().MouseToCell(438, 0), (platform::TGridCoord{-1, -1}));
    EXPECT_EQ(tisch().MouseToCell(0, -1), (platform::TGridCoord{-1, -1}));
    tisch().setDefaultColWidth(90);
    tisch().setDefaultRowHeight(90);
    // The widget keeps its old width, with a client area of 438, yet x = 460 finds column 5: the
    // lookup goes by the cell sizes, 460 / 92 = 5 and 276 / 92 = 3.
    EXPECT_EQ(tisch().MouseToCell(460, 276), (platform::TGridCoord{5, 3}));
    EXPECT_EQ(tisch().MouseToCell(91, 183), (platform::TGridCoord{0, 1}));
}

TEST_F(BoardViewTest, TheHandCursorStays)
{
    board->setBoardHandCursor();
    board->setBoardEnabled(true);
    board->setBoardEnabled(false);
    EXPECT_EQ(tisch().cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(BoardViewTest, RepaintBoardShowsTheBoardAsItWasDuringTheCall)
{
    karten(1, 0).Verdeckt = false;
    board->repaintBoard();
    // No event loop runs between the call and this look at the screen, so repaintBoard must paint
    // before it returns; a painting merely queued would still show the back.
    EXPECT_EQ(onScreen(73 + 5, 5), testsupport::colour(0, karten(1, 0).Bild));
    karten(1, 0).Verdeckt = true;
    EXPECT_EQ(onScreen(73 + 5, 5), testsupport::colour(0, karten(1, 0).Bild));  // not painted again yet
    board->repaintBoard();
    EXPECT_EQ(onScreen(73 + 5, 5), testsupport::colour(0, 0));
}

TEST_F(BoardViewTest, TheTickRepaintsWhileArmedThenDisarmsAfterOneSecond)
{
    // Record, for each painting of the whole board, whether Uhr was still armed.
    std::vector<bool> armedWhilePainting;
    PaintWatch watch(tisch(), [&] { armedWhilePainting.push_back(board->Uhr().Enabled()); });
    karten(4, 3).Verdeckt = false;
    board->repaintBoard();
    karten(4, 3).Verdeckt = true;
    // Drops the painting made by repaintBoard above, so that the first entry left belongs to the
    // tick.
    armedWhilePainting.clear();
    board->Uhr().setEnabled(true);
    QTest::qWait(500);
    board->Uhr().setEnabled(true);  // the due time stays
    // Half the interval has passed: the card is already marked face down, but its face stays on
    // screen until the tick repaints.
    EXPECT_EQ(onScreen(4 * 73 + 5, 3 * 98 + 5), testsupport::colour(0, karten(4, 3).Bild));
    // Only the OnTimer handler disarms Uhr here, after its repaint, so the end of this wait means
    // that the tick has painted.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !board->Uhr().Enabled(); }));
    EXPECT_EQ(onScreen(4 * 73 + 5, 3 * 98 + 5), testsupport::colour(0, 0));
    ASSERT_GE(armedWhilePainting.size(), 1u);
    EXPECT_TRUE(armedWhilePainting[0]);
    const std::size_t paintsAfterTick = armedWhilePainting.size();
    // Longer than the interval of 1000, so a timer still running would tick within this wait and
    // add a painting.
    QTest::qWait(1300);
    EXPECT_FALSE(board->Uhr().Enabled());
    EXPECT_EQ(armedWhilePainting.size(), paintsAfterTick);  // no second tick
}

} // namespace
