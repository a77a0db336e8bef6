// What a repaint of the board leaves on screen where the cheap paths apply: the
// frame drawn by hand, and cells left unfilled under a picture that covers them.
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <qdrawutil.h>

#include "test_pictures.h"
#include "board_view.h"

namespace {

using view::TBoardView;

// A shown window with the board view, all 24 cells showing slot 0 face down.
class BoardPaintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int r = 0; r < game::Zeilen; ++r)
            for (int c = 0; c < game::Spalten; ++c)
                karten(c, r) = {1, true};
        host.resize(600, 460);
        board = std::make_unique<TBoardView>(&host);
        board->Show(karten, bilder);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }

    platform::TDrawGrid& tisch() { return board->Tisch(); }
    // The screen under Tisch, frame included: what the last paints left there.
    QImage onScreen()
    {
        const QImage shot = host.screen()->grabWindow(host.winId()).toImage();
        return shot.copy(QRect(tisch().mapTo(&host, QPoint(0, 0)), tisch().size()));
    }

    pictures::TBilder bilder;
    game::TKarten karten;
    QWidget host;
    std::unique_ptr<TBoardView> board;
};

TEST_F(BoardPaintTest, TheFrameIsTheSunkenWindowsPanelPixelForPixel)
{
    for (const QSize cell : {QSize(71, 96), QSize(90, 90)}) {
        tisch().setDefaultColWidth(cell.width());
        tisch().setDefaultRowHeight(cell.height());
        tisch().setHeight((cell.height() + 2) * game::Zeilen + 4);
        tisch().setWidth((cell.width() + 2) * game::Spalten + 4);
        tisch().repaint();
        QPalette colours = tisch().palette();
        colours.setCurrentColorGroup(QPalette::Active);
        const QImage shot = onScreen();
        QImage expected(shot.size(), QImage::Format_RGB32);
        expected.fill(Qt::black);
        {
            QPainter painter(&expected);
            qDrawWinPanel(&painter, expected.rect(), colours, true);
        }
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const bool onFrame = x < 2 || y < 2 || x >= shot.width() - 2 || y >= shot.height() - 2;
                if (!onFrame)
                    continue;
                ASSERT_EQ(shot.pixelColor(x, y), expected.pixelColor(x, y)) << x << ", " << y << " at " << cell.width();
            }
    }
}

// A picture replaces what the cell showed before only where it lies; the rest of
// the cell shows the fill again, however the picture falls short of the cell.
TEST_F(BoardPaintTest, APictureSmallerThanItsCellLeavesTheFillAroundIt)
{
    const QColor window = tisch().palette().color(QPalette::Active, QPalette::Base);
    const QColor before(10, 200, 10);
    const QColor after(200, 10, 10);
    struct Case {
        QSize picture;
        QPoint inFill;  // a client point of cell (1, 0) outside the picture
    };
    for (const Case& c : {Case{{60, 96}, {73 + 65, 50}}, Case{{71, 80}, {73 + 30, 90}},
                          Case{{60, 100}, {73 + 65, 50}}, Case{{80, 90}, {73 + 30, 92}}}) {
        bilder[0] = testsupport::solidPicture(71, 96, before.rgb());
        board->repaintBoard();
        bilder[0] = testsupport::solidPicture(c.picture.width(), c.picture.height(), after.rgb());
        board->repaintBoard();
        const QImage shot = onScreen();
        const QPoint inFill = platform::TDrawGrid::clientToWidget(c.inFill);
        const QPoint inPicture = platform::TDrawGrid::clientToWidget({73 + 2, 2});
        EXPECT_EQ(shot.pixelColor(inFill), window) << c.picture.width() << " x " << c.picture.height();
        EXPECT_EQ(shot.pixelColor(inPicture), after) << c.picture.width() << " x " << c.picture.height();
    }
}

} // namespace
