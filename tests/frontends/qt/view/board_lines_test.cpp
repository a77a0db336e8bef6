// The board's repaint against a plain drawing of the same board: the grid lines
// first, whole, then cell by cell the fill and the picture, so that a line drawn
// together with a picture must leave exactly the pixels the plain drawing leaves.
#include <QDir>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <string>

#include <QTemporaryDir>

#include "bitmap/bitmap.h"
#include "board_view.h"

namespace {

using view::TBoardView;

const QColor Silver(192, 192, 192);

// A w × h picture whose every pixel differs from its neighbours, read from a file,
// so that a picture shifted or cut by a pixel shows.
std::unique_ptr<bitmap::TBitmap> patterned(const QString& dir, int w, int h, int seed)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 7 + seed * 40) % 256, (y * 5 + seed * 13) % 256, (x * y + seed) % 256));
    const QString path = QDir(dir).filePath(QString("p%1-%2x%3.bmp").arg(seed).arg(w).arg(h));
    EXPECT_TRUE(image.save(path, "BMP"));
    auto b = std::make_unique<bitmap::TBitmap>();
    b->LoadFromFile(path.toStdString());
    return b;
}

// A shown board view with the 71 × 96 cells of the start, all cards face down.
class BoardLinesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        for (int r = 0; r < game::Zeilen; ++r)
            for (int c = 0; c < game::Spalten; ++c)
                karten(c, r) = {1 + (c + 6 * r) % 12, true};
        host.resize(600, 460);
        board = std::make_unique<TBoardView>(&host);
        board->Show(karten, bilder);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }

    platform::TDrawGrid& tisch() { return board->Tisch(); }

    void setCells(int w, int h)
    {
        tisch().setDefaultColWidth(w);
        tisch().setDefaultRowHeight(h);
        tisch().setWidth((w + 2) * game::Spalten + 4);
        tisch().setHeight((h + 2) * game::Zeilen + 4);
    }

    // What the screen shows of Tisch's client area.
    QImage onScreen()
    {
        const QImage shot = host.screen()->grabWindow(host.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        return shot.copy(QRect(tisch().mapTo(&host, tisch().clientRect().topLeft()), tisch().clientRect().size()));
    }

    // The client area drawn the plain way: every line whole, then each cell in
    // turn filled (the window colour, the highlight for the selected cell at 0, 0
    // of a grid without focus) unless its picture covers it, then its picture at
    // its own size.
    QImage plain()
    {
        const QSize client = tisch().clientRect().size();
        const int w = tisch().DefaultColWidth();
        const int h = tisch().DefaultRowHeight();
        QImage image(client, QImage::Format_RGB32);
        image.fill(tisch().palette().color(QPalette::Active, QPalette::Base));
        QPainter painter(&image);
        for (int c = 0; c < game::Spalten; ++c)
            painter.fillRect(c * (w + 2) + w, 0, 2, client.height(), Silver);
        for (int r = 0; r < game::Zeilen; ++r)
            painter.fillRect(0, r * (h + 2) + h, client.width(), 2, Silver);
        for (int r = 0; r < game::Zeilen; ++r)
            for (int c = 0; c < game::Spalten; ++c) {
                const game::TKarte& karte = karten(c, r);
                const auto& bild = bilder[karte.Verdeckt ? 0 : karte.Bild];
                const QPoint at(c * (w + 2), r * (h + 2));
                const bool covered = bild && !bild->Empty() && bild->Width() >= w && bild->Height() >= h;
                if (!covered) {
                    const bool selected = c == tisch().Col() && r == tisch().Row();
                    painter.fillRect(QRect(at, QSize(w, h)), tisch().palette().color(
                                                                 QPalette::Active, selected ? QPalette::Highlight
                                                                                            : QPalette::Base));
                }
                if (bild && !bild->Empty())
                    painter.drawImage(at, platform::imageOf(*bild));
            }
        return image;
    }

    // The first pixel where the screen differs from the plain drawing, or "".
    std::string firstDifference()
    {
        const QImage shown = onScreen();
        const QImage expected = plain();
        if (shown.size() != expected.size())
            return "sizes differ";
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != expected.pixel(x, y))
                    return "at " + std::to_string(x) + ", " + std::to_string(y) + ": "
                           + QColor(shown.pixel(x, y)).name().toStdString() + " instead of "
                           + QColor(expected.pixel(x, y)).name().toStdString();
        return "";
    }

    QTemporaryDir dir;
    pictures::TBilder bilder;
    game::TKarten karten;
    QWidget host;
    std::unique_ptr<TBoardView> board;
};

// Each case sets the cells' size and the thirteen slots, turns some cards up,
// repaints, and compares.
struct Case {
    const char* what;
    QSize cell;
    std::function<QSize(int slot)> picture;  // an empty size for a slot without picture
    bool faceUp;                             // every card shows its face rather than the back
};

TEST_F(BoardLinesTest, TheRepaintLeavesThePixelsOfThePlainDrawing)
{
    const auto exact = [](QSize cell) { return [cell](int) { return cell; }; };
    const Case cases[] = {
        {"backs of the cells' size", {71, 96}, exact({71, 96}), false},
        {"faces of the cells' size", {71, 96}, exact({71, 96}), true},
        {"square faces of the cells' size", {90, 90}, exact({90, 90}), true},
        {"one face wider than its cell", {71, 96}, [](int n) { return n == 7 ? QSize(80, 96) : QSize(71, 96); }, true},
        {"one face taller than its cell", {71, 96}, [](int n) { return n == 3 ? QSize(71, 110) : QSize(71, 96); }, true},
        {"one face larger than its cell both ways", {90, 90},
         [](int n) { return n == 12 ? QSize(95, 99) : QSize(90, 90); }, true},
        {"one face narrower than its cell", {71, 96}, [](int n) { return n == 5 ? QSize(60, 96) : QSize(71, 96); }, true},
        {"one face shorter than its cell", {71, 96}, [](int n) { return n == 9 ? QSize(71, 80) : QSize(71, 96); }, true},
        {"a slot without picture, at the selected cell too", {71, 96},
         [](int n) { return n == 1 || n == 8 ? QSize() : QSize(71, 96); }, true},
        {"pictures of the other set's size", {71, 96}, exact({90, 90}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setCells(c.cell.width(), c.cell.height());
        for (int n = 0; n < pictures::Bildzahl; ++n) {
            const QSize size = c.picture(n);
            bilder[n] = size.isEmpty() ? nullptr : patterned(dir.path(), size.width(), size.height(), n);
        }
        for (int r = 0; r < game::Zeilen; ++r)
            for (int col = 0; col < game::Spalten; ++col)
                karten(col, r).Verdeckt = !c.faceUp;
        board->repaintBoard();
        EXPECT_EQ(firstDifference(), "");
    }
}

// A repaint of part of the board (as a window uncovered in part asks for) draws
// there what the plain drawing has, lines beside the cells included.
TEST_F(BoardLinesTest, APartialRepaintLeavesThePixelsOfThePlainDrawingToo)
{
    for (int n = 0; n < pictures::Bildzahl; ++n)
        bilder[n] = patterned(dir.path(), 71, 96, n);
    board->repaintBoard();
    for (int r = 0; r < game::Zeilen; ++r)
        for (int c = 0; c < game::Spalten; ++c)
            karten(c, r).Verdeckt = false;
    // Around the line between columns 2 and 3 of row 1, and over a corner of 4 cells.
    for (const QRect part : {QRect(3 * 73 - 4, 98 + 10, 8, 40), QRect(5 * 73 - 10, 2 * 98 - 5, 20, 10)}) {
        tisch().repaint(QRect(platform::TDrawGrid::clientToWidget(part.topLeft()), part.size()));
        const QImage shown = onScreen();
        const QImage expected = plain();
        for (int y = part.top(); y <= part.bottom(); ++y)
            for (int x = part.left(); x <= part.right(); ++x)
                ASSERT_EQ(QColor(shown.pixel(x, y)), QColor(expected.pixel(x, y))) << x << ", " << y;
    }
}

} // namespace
