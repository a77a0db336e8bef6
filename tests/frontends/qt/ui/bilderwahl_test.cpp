// The menu "&Bilderwahl" in the real window: the bullet, the sizes of the board
// and the window, the pictures shown, and the game left alone.
#include <QMenuBar>
#include <gtest/gtest.h>

#include "played_frames.h"
#include "program_fixture.h"

namespace {

using uitest::ProgramTest;

// Goes through the whole menu instead of stopping at the first hit, so that a second bullet is
// noticed. That expectation is not fatal: the last checked entry is still returned. Without any
// bullet the result is null, which fails the comparison in the test below.
QAction* checkedEntry(ui::TPaarfix& w)
{
    QAction* checked = nullptr;
    for (QAction* a : w.Bilderwahl->actions())
        if (a->isChecked()) {
            EXPECT_EQ(checked, nullptr) << "two entries carry the bullet";
            checked = a;
        }
    return checked;
}

TEST_F(ProgramTest, EachSetEntryMovesTheBulletAndFitsBoardAndWindowWidth)
{
    // One step of the sequence: windowWidth is the outer width including the frame, tisch is the
    // size of the board without its position.
    struct Case {
        const pictures::TBildSatz* entry;
        int set;
        int windowWidth;
        QSize tisch;
    };
    // Spielkarten first: already in use, it still narrows the window from 463 to 462.
    const Case cases[] = {
        {&pictures::Spielkarten, testsupport::SpielkartenSet, 462, {442, 396}},
        {&pictures::Computer, testsupport::ComputerSet, 576, {556, 372}},
        {&pictures::Tiere, testsupport::TiereSet, 462, {442, 396}},
        {&pictures::Tiere, testsupport::TiereSet, 462, {442, 396}},
        {&pictures::Urlaub, testsupport::UrlaubSet, 462, {442, 396}},
        {&pictures::Computer, testsupport::ComputerSet, 576, {556, 372}},
    };
    // Measured once, before the first change, and compared after every step, so a shift that adds
    // up over several changes would show as well.
    const int height = w().frameGeometry().height();
    const QList<QRect> fields{w().LabeledEditV->geometry(), w().LabeledEditF->geometry(),
                              w().LabeledEditT->geometry()};
    const QList<QRect> labels{w().LabeledEditV->EditLabel()->geometry(), w().LabeledEditF->EditLabel()->geometry(),
                              w().LabeledEditT->EditLabel()->geometry()};

    // The steps share one window, so their order matters. Tiere comes twice in a row: the second
    // trigger hits an entry that is already checked and must leave the bullet and the sizes alone.
    // Computer comes twice with narrower sets in between, so the window has to grow from 462 to
    // 576 again after shrinking.
    for (const Case& c : cases) {
        QAction* entry = w().SetEntry(*c.entry);
        SCOPED_TRACE(entry->text().toStdString());
        entry->trigger();
        QCoreApplication::processEvents();

        EXPECT_EQ(checkedEntry(w()), entry);
        EXPECT_EQ(w().frameGeometry().width(), c.windowWidth);
        EXPECT_EQ(w().Client()->width(), w().width()) << "the green ground spans the window inside its frame";
        EXPECT_EQ(w().frameGeometry().height(), height) << "the height never changes";
        EXPECT_EQ(w().Tisch().geometry(), QRect(QPoint(8, 8), c.tisch));
        // The extra parentheses are needed: without them the preprocessor would take the commas
        // inside the braces as separators of macro arguments.
        EXPECT_EQ((QList<QRect>{w().LabeledEditV->geometry(), w().LabeledEditF->geometry(),
                                w().LabeledEditT->geometry()}),
                  fields);
        EXPECT_EQ((QList<QRect>{w().LabeledEditV->EditLabel()->geometry(), w().LabeledEditF->EditLabel()->geometry(),
                                w().LabeledEditT->EditLabel()->geometry()}),
                  labels);

        // The board shows the set's card backs, read from its folder.
        const pictures::TBildSatz& satz = *pictures::BildSaetze[static_cast<std::size_t>(c.set)];
        // Picture 0 of a set is its card back; it is requested in the cell size of the set now in
        // use.
        const QImage back = testsupport::picture(c.set, 0, satz.cellWidth, satz.cellHeight);
        const QImage screen = uitest::onScreen(w());
        for (int r = 0; r < game::Zeilen; ++r)
            for (int col = 0; col < game::Spalten; ++col)
                EXPECT_TRUE(uitest::shows(screen, uitest::cellOrigin(w(), col, r), back)) << col << "," << r;
        const QImage ground = w().Client()->grab().toImage();
        EXPECT_EQ(ground.width(), w().width());
        // The sample lies right of the board. A board 442 wide that starts at 8 ends before x 450,
        // so in a client area 454 wide the sample at x 451 hits the margin.
        EXPECT_EQ(ground.pixelColor(ground.width() - 3, 200), QColor(0, 128, 0));
    }
}

// The outer widths of the sets (462 and 576) are made for thin frames; a window
// manager's wider frame must not cut off the board or its right margin.
TEST_F(ProgramTest, UnderAWideFrameASetChangeStillShowsTheBoardWithItsMargins)
{
    struct Case {
        int left;
        int right;
        const pictures::TBildSatz* entry;
        int clientWidth;
    };
    // The client width is the set's outer width less both frame sides, but at least 8 + board + 4.
    // Spielkarten with 2 and 2 gives 462 - 4 = 458; with 6 and 6 it would be 450, so the minimum 8
    // + 442 + 4 = 454 applies. Computer with 10 and 10 would be 556 and is held at 8 + 556 + 4 =
    // 568.
    const Case cases[] = {
        {2, 2, &pictures::Spielkarten, 458},  // thin: the outer width is the set's
        {4, 4, &pictures::Spielkarten, 454},  // the widest frame that keeps it
        {6, 6, &pictures::Spielkarten, 454},
        {10, 10, &pictures::Spielkarten, 454},
        {1, 12, &pictures::Urlaub, 454},
        {2, 2, &pictures::Computer, 572},
        {10, 10, &pictures::Computer, 568},
    };
    testsupport::PlayedFrames frames;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clientWidth);
        // Set before the trigger, so that the set change meets this case's frame.
        frames.frame = QMargins(c.left, 30, c.right, 4);
        w().SetEntry(*c.entry)->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(w().width(), c.clientWidth);
        EXPECT_EQ(w().Client()->width(), c.clientWidth);
        // QRect::right() is the last column inside the rectangle, hence the 1: 8 + 442 = 450,
        // which leaves 4 of 454.
        const int boardRight = w().Tisch().geometry().right() + 1;
        EXPECT_GE(w().Client()->width() - boardRight, 4) << "the board's right margin";
        EXPECT_EQ(w().Tisch().x(), 8);
    }
}

TEST_F(ProgramTest, ASetChangeInTheMiddleOfATurnKeepsTheTurn)
{
    uitest::dealAndStart(w());
    // The positions are looked up before the change and used again after it, so the second click
    // only makes a pair if the cards stayed where they were.
    const auto p = uitest::pairs(w());
    uitest::click(w(), p[5].first);
    const uitest::Snapshot before(w());

    w().SetEntry(pictures::Computer)->trigger();
    EXPECT_TRUE(before == uitest::Snapshot(w())) << "cards, turn, counters and enabled flags stay";
    // Since 0 is the back, the pairs count from 1: the pair at index 5 carries picture 6.
    const QImage face = testsupport::picture(testsupport::ComputerSet, 6, 90, 90);
    EXPECT_TRUE(QTest::qWaitFor([&] { return uitest::shows(uitest::onScreen(w()), uitest::cellOrigin(w(), p[5].first.col, p[5].first.row), face); }, 2000))
        << "the first card shows the new set's picture of the same number";

    uitest::click(w(), p[5].second);
    EXPECT_EQ(w().Spielstand().Treffer, 1) << "the second card completes the turn begun before the change";
    EXPECT_EQ(w().Spielstand().Versuche, 1);
}

} // namespace
