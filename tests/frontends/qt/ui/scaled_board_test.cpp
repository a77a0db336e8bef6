// The board on screens scaled to 100 %, 125 %, 150 % and 200 %, read in device pixels:
// the twice-size files above 100 %, the ordinary ones at 100 %, every cell alike
// and every line solid at 150 %, and a twice-size file that is missing, broken or
// of the wrong size falling back to the ordinary picture without a box, a marking's
// repaint leaving its neighbours' pixels at fractional scales. Each suite
// runs at the scale its name gives, AtEveryScale at all four (see CMakeLists.txt).
#include <QByteArray>
#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "device_shot.h"
#include "modal_responder.h"
#include "held_timer.h"
#include "program_fixture.h"

namespace {

using game::Cell;
using testsupport::SpielkartenSet;

const pictures::TBildSatz& Satz = pictures::Spielkarten;
const QColor Silver(192, 192, 192);

using testsupport::HeldTimer;

// Each pixel of image repeated factor times each way.
QImage repeated(const QImage& image, int factor)
{
    QImage big(image.size() * factor, QImage::Format_RGB32);
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x)
            big.setPixel(x, y, image.pixel(x / factor, y / factor));
    return big;
}

// The runs of lines (index) for which isLine is false, as first and one past last.
std::vector<std::pair<int, int>> runs(int count, const std::function<bool(int)>& isLine)
{
    std::vector<std::pair<int, int>> found;
    for (int i = 0; i < count;) {
        if (isLine(i)) {
            ++i;
            continue;
        }
        const int first = i;
        while (i < count && !isLine(i))
            ++i;
        found.emplace_back(first, i);
    }
    return found;
}

// The main window alone in a folder of the playing cards with their twice-size
// files, every box answered and recorded.
class ScaledBoard : public ::testing::Test {
protected:
    void SetUp() override { folder.writeSharp(SpielkartenSet); }

    // Starts the program (again), at the scale the suite runs at, or at any for 0,
    // on the reveal timer uhr, or on the window's own without one.
    void start(qreal expectedScale = 0, std::unique_ptr<platform::TTimer> uhr = nullptr)
    {
        program.reset();
        responder.answerEveryBox();
        program.emplace(folder.path(), uitest::MainWindowAlone{std::move(uhr)});
        ASSERT_NO_FATAL_FAILURE(program->show());
        if (expectedScale != 0) {
            ASSERT_EQ(scale(), expectedScale) << "the suite runs with QT_SCALE_FACTOR=" << expectedScale;
        }
    }

    ui::TPaarfix& w() { return program->w(); }
    qreal scale() { return w().devicePixelRatioF(); }
    int slotAt(Cell cell) { return pictures::SlotOf(w().Spielstand().Karten(cell.col, cell.row)); }

    // Deals, starts and turns up the pair of picture n, which then stays face up.
    std::pair<Cell, Cell> turnUpPair(int n)
    {
        uitest::dealAndStart(w());
        const auto pair = uitest::pairs(w())[static_cast<std::size_t>(n - 1)];
        uitest::click(w(), pair.first);
        uitest::click(w(), pair.second);
        return pair;
    }

    // The board as the screen shows it, painted whole and without the focus
    // rectangle, in device pixels.
    QImage shot()
    {
        w().Tisch().clearFocus();
        w().Tisch().Repaint();
        return testsupport::deviceShot(w());
    }

    // Where the layout puts a cell, in the shot's device pixels.
    QRect layoutPixels(Cell cell)
    {
        const QRect r = w().Tisch().CellRect(cell.col, cell.row);
        return testsupport::devicePixels(w().Tisch(), QRect(platform::TDrawGrid::clientToWidget(r.topLeft()), r.size()));
    }

    // The cells as the shot shows them: the blocks of device pixels between the
    // columns and the rows of the client area that are silver from end to end.
    // Empty unless there are as many blocks as cells each way. The test pictures
    // hold no silver.
    std::vector<std::vector<QRect>> cellsFound(const QImage& image)
    {
        const platform::TDrawGrid& tisch = w().Tisch();
        const QRect client = testsupport::devicePixels(tisch, tisch.clientRect());
        const auto silverColumn = [&](int x) {
            for (int y = client.top(); y <= client.bottom(); ++y)
                if (image.pixelColor(client.left() + x, y) != Silver)
                    return false;
            return true;
        };
        const auto silverRow = [&](int y) {
            for (int x = client.left(); x <= client.right(); ++x)
                if (image.pixelColor(x, client.top() + y) != Silver)
                    return false;
            return true;
        };
        const auto columns = runs(client.width(), silverColumn);
        const auto rows = runs(client.height(), silverRow);
        if (columns.size() != std::size_t(game::Spalten) || rows.size() != std::size_t(game::Zeilen))
            return {};
        std::vector<std::vector<QRect>> cells(game::Spalten);
        for (int c = 0; c < game::Spalten; ++c)
            for (const auto& [top, bottom] : rows)
                cells[std::size_t(c)].push_back(QRect(client.left() + columns[std::size_t(c)].first, client.top() + top,
                                                      columns[std::size_t(c)].second - columns[std::size_t(c)].first,
                                                      bottom - top));
        return cells;
    }

    // The cells' device pixels: where the layout puts them at 100 % and 200 %, as
    // the shot shows them at other scales; empty when it shows no 6 × 4 cells.
    std::vector<std::vector<QRect>> cellPixels(const QImage& image)
    {
        if (scale() != 1 && scale() != 2)
            return cellsFound(image);
        std::vector<std::vector<QRect>> cells(game::Spalten);
        for (int c = 0; c < game::Spalten; ++c)
            for (int r = 0; r < game::Zeilen; ++r)
                cells[std::size_t(c)].push_back(layoutPixels({c, r}));
        return cells;
    }

    // A point of a cell that no test picture's mark comes near, whatever its slot:
    // 60, 20 of the 71 × 96 picture.
    static QPoint clearOfMarks(const QRect& cell)
    {
        return cell.topLeft() + QPoint(cell.width() * 60 / 71, cell.height() * 20 / 96);
    }

    // Whether the cell's pixels in the shot come from the slot's ordinary file
    // (sharp false) or from its twice-size file: at 100 % and 200 % those of the
    // file pixel for pixel (the ordinary one each pixel doubled at 200 %), at
    // other scales the colour of the file where no mark comes near.
    bool showsFile(const QImage& image, const QRect& cell, int slot, bool sharp)
    {
        if (scale() == 1 || scale() == 2) {
            const int factor = int(scale());
            const QImage file = sharp ? testsupport::sharpPicture(SpielkartenSet, slot, Satz.cellWidth, Satz.cellHeight)
                                      : repeated(testsupport::picture(SpielkartenSet, slot, Satz.cellWidth,
                                                                      Satz.cellHeight),
                                                 factor);
            return image.copy(cell) == file;
        }
        const QColor colour = sharp ? testsupport::sharpColour(SpielkartenSet, slot)
                                    : testsupport::colour(SpielkartenSet, slot);
        return image.pixelColor(clearOfMarks(cell)) == colour;
    }

    // A miss, then the focus moved by key round one of its cards: its pixels stay
    // until the tick.
    void focusRoundAMiss(qreal expectedScale);

    testsupport::PictureFolder folder{SpielkartenSet};
    testsupport::ModalResponder responder;
    std::optional<uitest::StartedProgram> program;
};

class AtOne : public ScaledBoard {};
class AtTwo : public ScaledBoard {};
class AtOneAndAQuarter : public ScaledBoard {};
class AtOneAndAHalf : public ScaledBoard {};
class AtEveryScale : public ScaledBoard {};

TEST_F(AtOne, EachCellShowsTheOrdinaryFilePixelForPixel)
{
    ASSERT_NO_FATAL_FAILURE(start(1));
    turnUpPair(5);
    const QImage image = shot();
    for (int r = 0; r < game::Zeilen; ++r)
        for (int c = 0; c < game::Spalten; ++c) {
            const QRect cell = layoutPixels({c, r});
            ASSERT_EQ(cell.size(), QSize(71, 96));
            EXPECT_EQ(image.copy(cell), testsupport::picture(SpielkartenSet, slotAt({c, r}), 71, 96))
                << "cell " << c << ", " << r;
        }
    EXPECT_TRUE(responder.boxes().empty());
}

TEST_F(AtTwo, EachCellShowsTheTwiceSizeFileDevicePixelForDevicePixel)
{
    ASSERT_NO_FATAL_FAILURE(start(2));
    const auto [first, second] = turnUpPair(5);
    const QImage image = shot();
    for (int r = 0; r < game::Zeilen; ++r)
        for (int c = 0; c < game::Spalten; ++c) {
            const QRect cell = layoutPixels({c, r});
            ASSERT_EQ(cell.size(), QSize(142, 192));
            EXPECT_EQ(image.copy(cell), testsupport::sharpPicture(SpielkartenSet, slotAt({c, r}), 71, 96))
                << "cell " << c << ", " << r;
        }
    EXPECT_EQ(slotAt(first), 5);
    EXPECT_EQ(slotAt(second), 5);
    EXPECT_TRUE(responder.boxes().empty());
}

TEST_F(AtOneAndAHalf, EveryCellHasTheSameDeviceSizeAndTheSameScalingOfItsPicture)
{
    ASSERT_NO_FATAL_FAILURE(start(1.5));
    const auto [first, second] = turnUpPair(7);
    const QImage image = shot();
    const auto cells = cellsFound(image);
    ASSERT_FALSE(cells.empty()) << "the lines do not part the board into 6 × 4 cells";

    std::optional<QImage> back;  // the first card back's pixels
    for (int r = 0; r < game::Zeilen; ++r)
        for (int c = 0; c < game::Spalten; ++c) {
            SCOPED_TRACE("cell " + std::to_string(c) + ", " + std::to_string(r));
            const QRect cell = cells[std::size_t(c)][std::size_t(r)];
            // 71 × 96 layout pixels at 1.5, each length rounded to the nearest
            // (pictures::DeviceScale); the corner within a device pixel of where the
            // layout puts it.
            EXPECT_EQ(cell.size(), QSize(107, 144));
            EXPECT_LE((cell.topLeft() - layoutPixels({c, r}).topLeft()).manhattanLength(), 1);
            EXPECT_TRUE(showsFile(image, cell, slotAt({c, r}), true));
            if (slotAt({c, r}) != 0)
                continue;
            if (!back)
                back = image.copy(cell);
            EXPECT_EQ(image.copy(cell), *back) << "two card backs are drawn differently";
        }
    EXPECT_EQ(image.copy(cells[std::size_t(first.col)][std::size_t(first.row)]),
              image.copy(cells[std::size_t(second.col)][std::size_t(second.row)]))
        << "the two cards of picture 7 are drawn differently";

    // The lines part the cells by gaps that differ by a device pixel at most.
    std::vector<int> gaps;
    for (int c = 0; c + 1 < game::Spalten; ++c)
        gaps.push_back(cells[std::size_t(c + 1)][0].left() - cells[std::size_t(c)][0].right() - 1);
    for (int r = 0; r + 1 < game::Zeilen; ++r)
        gaps.push_back(cells[0][std::size_t(r + 1)].top() - cells[0][std::size_t(r)].bottom() - 1);
    for (const int gap : gaps)
        EXPECT_TRUE(gap == 2 || gap == 3) << gap << " device pixels between two cells";

    // Smooth scaling blends the twice-size picture's single-pixel checkerboard;
    // pixels repeated here and there would keep its black.
    const QRect checkers(cells[0][0].left() + 6, cells[0][0].bottom() - 24, 16, 16);
    for (int y = checkers.top(); y <= checkers.bottom(); ++y)
        for (int x = checkers.left(); x <= checkers.right(); ++x)
            ASSERT_NE(image.pixelColor(x, y), QColor(Qt::black)) << x << ", " << y;

    // The frame in whole device pixels: each of its pixels one of its four colours.
    const QPalette colours = w().Tisch().palette();
    const QRect outer = testsupport::devicePixels(w().Tisch(), w().Tisch().rect());
    const QRect client = testsupport::devicePixels(w().Tisch(), w().Tisch().clientRect());
    for (int y = outer.top(); y <= outer.bottom(); ++y)
        for (int x = outer.left(); x <= outer.right(); ++x) {
            if (client.contains(x, y))
                continue;
            const QRgb p = image.pixel(x, y);
            const auto is = [&](QPalette::ColorRole role) { return p == colours.color(QPalette::Active, role).rgb(); };
            ASSERT_TRUE(is(QPalette::Dark) || is(QPalette::Light) || is(QPalette::Shadow) || is(QPalette::Midlight))
                << "frame pixel " << x << ", " << y << " is " << QColor(p).name().toStdString();
        }
    EXPECT_TRUE(responder.boxes().empty());
}

// Qt repaints a marked layout rectangle in device pixels rounded from the window's
// own origin; the cells a move of the focus marks (pictures::MarkRect) come out as
// a repaint of the whole board paints them, the focus rectangle moved and the old
// one gone without a trace.
TEST_F(AtEveryScale, AMoveOfTheFocusLeavesThePixelsOfAWholeRepaint)
{
    ASSERT_NO_FATAL_FAILURE(start());
    turnUpPair(4);
    platform::TDrawGrid& tisch = w().Tisch();
    tisch.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tisch.hasFocus(); }));
    QTest::keyClick(&tisch, Qt::Key_Home, Qt::ControlModifier);  // from cell 0, 0 every key below moves
    const QRect client = testsupport::devicePixels(tisch, tisch.clientRect());
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Left, Qt::Key_Up}) {
        SCOPED_TRACE(key);
        tisch.Repaint();
        const QImage before = testsupport::deviceShot(w()).copy(client);
        QTest::keyClick(&tisch, key);
        // A synchronous repaint of any part of the window first paints what is marked.
        QCoreApplication::processEvents();
        w().repaint(QRect(0, 0, 1, 1));
        const QImage moved = testsupport::deviceShot(w()).copy(client);
        EXPECT_NE(moved, before) << "the focus rectangle did not move";
        tisch.Repaint();
        EXPECT_EQ(moved, testsupport::deviceShot(w()).copy(client)) << "at " << tisch.Col() << ", " << tisch.Row();
    }
}

// Qt's region for a cell whose marking changes reaches a device pixel or so into
// the neighbouring cells at a scale that is not whole (at 125 % here into the
// card right of the focus; at 150 % this window's edges fall so that it does not). The cards of a miss stay face up on screen
// until the tick although the game has turned them down: a focus moved by key
// round a card of the miss, next to each of its edges, leaves that card's pixels
// as they were, and the tick turns it.
void ScaledBoard::focusRoundAMiss(qreal expectedScale)
{
    ASSERT_NO_FATAL_FAILURE(start(expectedScale, std::make_unique<HeldTimer>()));
    uitest::dealAndStart(w());
    const game::TKarten& karten = w().Spielstand().Karten;
    // The miss: the card at 2, 1 and one of another picture in the last row, where
    // the press leaves the current cell.
    const Cell card{2, 1};
    const int last = game::Zeilen - 1;
    const Cell other = karten(0, last).Bild != karten(2, 1).Bild ? Cell{0, last} : Cell{1, last};
    uitest::click(w(), card);
    uitest::click(w(), other);
    platform::TDrawGrid& tisch = w().Tisch();
    ASSERT_TRUE(karten(2, 1).Verdeckt && w().Uhr().Enabled()) << "no miss waiting for its tick";
    ASSERT_TRUE(tisch.hasFocus());
    const auto paintMarked = [&] {
        // A synchronous repaint of any part of the window first paints what is marked.
        QCoreApplication::processEvents();
        w().repaint(QRect(0, 0, 1, 1));
    };
    paintMarked();
    // The card's device pixels and the line's next to them, whichever way they round.
    const QRect cardPixels = layoutPixels(card).adjusted(-1, -1, 1, 1);
    const QImage face = testsupport::deviceShot(w()).copy(cardPixels);
    ASSERT_TRUE(showsFile(testsupport::deviceShot(w()), layoutPixels(card), karten(2, 1).Bild, true))
        << "the miss's card does not show its face";

    // To the first column, up to the card's row, then round the card: beside its
    // left edge, above it, beside its right edge and below it.
    std::vector<Qt::Key> keys(std::size_t(other.col), Qt::Key_Left);
    keys.insert(keys.end(), {Qt::Key_Up, Qt::Key_Up, Qt::Key_Right, Qt::Key_Up, Qt::Key_Right, Qt::Key_Right,
                             Qt::Key_Down, Qt::Key_Down, Qt::Key_Left});
    for (const Qt::Key key : keys) {
        QTest::keyClick(&tisch, key);
        paintMarked();
        ASSERT_EQ(testsupport::deviceShot(w()).copy(cardPixels), face)
            << "the card changed with the focus at " << tisch.Col() << ", " << tisch.Row();
    }
    ASSERT_EQ((Cell{tisch.Col(), tisch.Row()}), (Cell{2, 2}));

    w().Uhr().OnTimer();
    paintMarked();
    const QImage turned = testsupport::deviceShot(w()).copy(cardPixels);
    EXPECT_NE(turned, face) << "the tick left the card face up";
    tisch.Repaint();
    EXPECT_EQ(testsupport::deviceShot(w()).copy(cardPixels), turned) << "the tick painted the card partly";
}

TEST_F(AtOneAndAQuarter, AFocusMovedRoundACardOfAMissLeavesItsPixelsUntilTheTick)
{
    focusRoundAMiss(1.25);
}

TEST_F(AtOneAndAHalf, AFocusMovedRoundACardOfAMissLeavesItsPixelsUntilTheTick)
{
    focusRoundAMiss(1.5);
}

// What can be wrong with a twice-size file, each shown by the ordinary picture.
struct SharpFault {
    const char* what;
    std::function<void(const QString& file)> spoil;
};

TEST_F(AtEveryScale, ATwiceSizeFileMissingBrokenOrOfTheWrongSizeGivesTheOrdinaryPictureAndNoBox)
{
    const auto overwrite = [](const QByteArray& bytes) {
        return [bytes](const QString& file) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(f.write(bytes), bytes.size());
        };
    };
    const auto sized = [](int w, int h) {
        return [w, h](const QString& file) {
            testsupport::writeBmp(file, testsupport::sharpPicture(SpielkartenSet, 0, w, h).copy(0, 0, w, h));
        };
    };
    const SharpFault faults[] = {
        {"missing", [](const QString& file) { ASSERT_TRUE(QFile::remove(file)); }},
        {"\"BM\" and junk", overwrite(QByteArray("BM") + QByteArray(60, '\x7f'))},
        {"cut short", overwrite(QByteArray("BM\x36\x10\x0e\x00", 6))},
        {"0 bytes", overwrite({})},
        {"a folder", [](const QString& file) {
             ASSERT_TRUE(QFile::remove(file));
             ASSERT_TRUE(QDir().mkpath(file));
         }},
        {"the ordinary size", sized(71, 96)},
        {"two pixels too wide", sized(144, 192)},
        {"one pixel too short", sized(142, 191)},
    };
    for (const SharpFault& fault : faults) {
        SCOPED_TRACE(fault.what);
        program.reset();
        responder.forgetBoxes();
        QDir(folder.sharpFile(Satz, 0)).removeRecursively();
        folder.writeSharp(SpielkartenSet);
        fault.spoil(folder.sharpFile(Satz, 0));
        ASSERT_NO_FATAL_FAILURE(start());
        turnUpPair(3);
        const QImage image = shot();
        const auto cells = cellPixels(image);
        ASSERT_FALSE(cells.empty());
        for (int r = 0; r < game::Zeilen; ++r)
            for (int c = 0; c < game::Spalten; ++c) {
                SCOPED_TRACE("cell " + std::to_string(c) + ", " + std::to_string(r));
                const int slot = slotAt({c, r});
                // Only the card back's twice-size file is spoilt; the faces keep theirs.
                const bool sharp = scale() > 1 && slot != 0;
                EXPECT_TRUE(showsFile(image, cells[std::size_t(c)][std::size_t(r)], slot, sharp));
            }
        EXPECT_TRUE(responder.boxes().empty()) << "a box for the twice-size file";
    }
}

// The ordinary file is read and checked first: its error is the one shown, and a
// twice-size file beside it shows nothing of its own.
TEST_F(AtEveryScale, AMissingOrdinaryFileIsTheErrorShownWhateverLiesBesideIt)
{
    folder.spoil(Satz, 0, testsupport::Fault::Missing);
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_EQ(responder.boxes().size(), 1u);
    EXPECT_EQ(responder.boxes()[0].text, uitest::cannotOpen(Satz, 0));
    const QImage image = shot();
    const QColor window = w().Tisch().palette().color(QPalette::Active, QPalette::Base);
    const QColor highlight = w().Tisch().palette().color(QPalette::Active, QPalette::Highlight);
    for (int r = 0; r < game::Zeilen; ++r)
        for (int c = 0; c < game::Spalten; ++c) {
            const QColor middle = image.pixelColor(layoutPixels({c, r}).center());
            EXPECT_TRUE(middle == window || middle == highlight) << "cell " << c << ", " << r;
        }
}

} // namespace
