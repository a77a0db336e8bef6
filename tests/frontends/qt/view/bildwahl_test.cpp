// The start-up load, the set change and the release of the picture slots with the
// board view as the grid they size, on picture folders written to a temporary
// working folder and read through the host's file system.
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "bitmap/filesystem.h"
#include "board_view.h"
#include "picture_folder.h"
#include "pictures/bildwahl.h"
#include "rtl/errors.h"
#include "test_pictures.h"
#include "working_folder.h"

namespace {

using pictures::TBildSatz;

// A main window stand-in that records what the set change asks of it, with the
// grid's settings at the time of each call; the board view on it is the grid.
class TestHost : public pictures::SetChangeWindow, public QObject {
public:
    TestHost()
    {
        window.resize(463, 480);
        grid = &board.Tisch();
        grid->installEventFilter(this);
    }
    // The filter must come off before the members go. They are destroyed in reverse order, the
    // list of calls before the board, so an event sent by the dying grid would otherwise be
    // written to a list that no longer exists.
    ~TestHost() override { grid->removeEventFilter(this); }

    void checkSetEntry(const TBildSatz& satz) override { calls.push_back(std::string("check ") + satz.caption + state()); }
    void setOuterWidth(int width) override { calls.push_back("width " + std::to_string(width) + state()); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        // A painting of the whole client area, the cells and lines all painted.
        if (event->type() == QEvent::Paint && static_cast<QPaintEvent*>(event)->region().contains(grid->clientRect()))
            ++paints;
        // The new size is taken from the event. A resize entry carries no grid settings, unlike
        // the entries of the two calls above.
        if (event->type() == QEvent::Resize) {
            const QSize s = static_cast<QResizeEvent*>(event)->size();
            calls.push_back("resize " + std::to_string(s.width()) + "x" + std::to_string(s.height()));
        }
        return false;
    }

    std::string state() const
    {
        // Cell width and height, then the width and height of the whole grid, for example " at
        // 71x96 442x396".
        return " at " + std::to_string(grid->DefaultColWidth()) + "x" + std::to_string(grid->DefaultRowHeight()) + " " +
               std::to_string(grid->width()) + "x" + std::to_string(grid->height());
    }

    // The window has to stand before the board, which takes its address when it is built.
    QWidget window;
    view::TBoardView board{&window};
    platform::TDrawGrid* grid = nullptr;
    std::vector<std::string> calls;
    int paints = 0;
};

// The four picture folders in a temporary working folder, each picture in its
// set's colour; the previous working folder comes back afterwards.
class BildwahlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Qt holds back the resize events of a hidden widget until it is shown, so the window must
        // be visible for the tests to see each resize as it happens. The short wait lets the
        // events of the first showing pass.
        host.window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.window));
        QTest::qWait(20);
    }

    QString file(const TBildSatz& satz, int n) const { return folder.file(satz, n); }
    // Expects slots from..to (inclusive) to show the set's pictures.
    void expectSlots(int from, int to, const TBildSatz& satz) const
    {
        // With to smaller than from, as in 0 to -1, the loop does nothing; the test of the failed
        // set change relies on this.
        for (int n = from; n <= to; ++n)
            EXPECT_EQ(testsupport::middleColour(bilder, n), testsupport::colourOf(testsupport::setIndex(satz), n))
                << satz.caption << " slot " << n;
    }

    // The folder stands before the working folder that uses its path. On destruction the order is
    // reversed, so the previous working folder is back before the temporary one is removed.
    const testsupport::PictureFolder folder;
    const testsupport::WorkingFolder cwd{folder.path().toStdString()};
    pictures::TBilder bilder;
    TestHost host;
};

TEST_F(BildwahlTest, TheStartUpLoadFillsThirteenNewObjectsWithThePlayingCards)
{
    pictures::LadeStartBilder(bilder, bitmap::hostFileSystem());
    expectSlots(0, 12, pictures::Spielkarten);
}

TEST_F(BildwahlTest, AFailedStartUpLoadLeavesItsSlotEmptyAndTheLaterOnesWithoutObject)
{
    ASSERT_TRUE(QFile::remove(file(pictures::Spielkarten, 4)));
    try {
        pictures::LadeStartBilder(bilder, bitmap::hostFileSystem());
        FAIL() << "no error";
    } catch (const rtl::EFOpenError& error) {
        EXPECT_STREQ(error.what(), "Datei .\\Bilder\\SpielKarten\\Herz 4.bmp kann nicht geöffnet werden");
    }
    expectSlots(0, 3, pictures::Spielkarten);
    // The slot gets its object before its file is read, so the failing slot 4 has an empty
    // picture, while slots 5 to 12 were never reached.
    ASSERT_TRUE(bilder[4]);
    EXPECT_TRUE(bilder[4]->Empty());
    for (int n = 5; n <= 12; ++n)
        EXPECT_FALSE(bilder[n]) << n;

    // The release has to cope with all three states at once: filled slots, an empty picture and
    // slots without an object.
    pictures::FreigebenBilder(bilder);
    for (int n = 0; n <= 12; ++n)
        EXPECT_FALSE(bilder[n]) << n;
}

TEST_F(BildwahlTest, ASetChangeSizesTheBoardAndTheWindowInOrderAndLoadsIntoTheSameObjects)
{
    pictures::LadeStartBilder(bilder, bitmap::hostFileSystem());
    std::vector<const bitmap::TBitmap*> objects;
    for (const auto& b : bilder)
        objects.push_back(b.get());

    struct Case {
        const TBildSatz* satz;
        std::vector<std::string> calls;
    };
    // Each case starts from the sizes the one before left, so their order matters. Six columns and
    // four rows plus 16 and 12 pixels give the grid size: 6 * 90 + 16 = 556 and 4 * 90 + 12 = 372.
    // The height changes before the width, which makes two resizes, and the outer width is the
    // grid's plus 20. The last case keeps the cell size, so no resize comes.
    const Case cases[] = {
        {&pictures::Computer,
         {"check &Computer at 71x96 442x396", "resize 442x372", "resize 556x372", "width 576 at 90x90 556x372"}},
        {&pictures::Tiere,
         {"check &Tiere at 90x90 556x372", "resize 556x396", "resize 442x396", "width 462 at 71x96 442x396"}},
        {&pictures::Spielkarten, {"check &Spielkarten at 71x96 442x396", "width 462 at 71x96 442x396"}},
    };
    for (const Case& c : cases) {
        host.calls.clear();
        pictures::Bildwechsel(*c.satz, bilder, host.board, host, bitmap::hostFileSystem());
        EXPECT_EQ(host.calls, c.calls);
        expectSlots(0, 12, *c.satz);
        for (int n = 0; n <= 12; ++n)
            EXPECT_EQ(bilder[n].get(), objects[static_cast<std::size_t>(n)]);
    }
}

TEST_F(BildwahlTest, ASetChangeRepaintsNothingItselfButMarksTheWholeBoard)
{
    pictures::LadeStartBilder(bilder, bitmap::hostFileSystem());
    host.paints = 0;
    pictures::Bildwechsel(pictures::Urlaub, bilder, host.board, host, bitmap::hostFileSystem());
    // This must be checked before any event is processed, since marking a widget only queues its
    // painting. The wait below then runs the queue, and all marks made by the change end in a
    // single painting.
    EXPECT_EQ(host.paints, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.paints >= 1; }));
    EXPECT_EQ(host.paints, 1);
}

TEST_F(BildwahlTest, ChoosingTheSetInUseReadsItsFilesAgain)
{
    pictures::LadeStartBilder(bilder, bitmap::hostFileSystem());
    // The grey differs from every colour of the set and has the set's cell size, so only a fresh
    // reading of the file can bring it into slot 9.
    QImage grey(71, 96, QImage::Format_RGB32);
    grey.fill(QColor(7, 7, 7));
    testsupport::writeBmp(file(pictures::Spielkarten, 9), grey);
    pictures::Bildwechsel(pictures::Spielkarten, bilder, host.board, host, bitmap::hostFileSystem());
    EXPECT_EQ(testsupport::middleColour(bilder, 9), 0x070707u);
}

TEST_F(BildwahlTest, AFailedSetChangeKeepsTheOldPicturesFromTheFailingSlotOn)
{
    // The first, a middle and the last slot. For 0 no new picture is expected, for 12 only the
    // last old one stays.
    for (const int failing : {0, 7, 12}) {
        // Loading the start pictures again puts the playing cards back into the slots that the
        // previous pass had filled with the other set.
        pictures::LadeStartBilder(bilder, bitmap::hostFileSystem());
        folder.overwrite(pictures::Tiere, failing, "XY this is no bitmap");
        EXPECT_THROW(pictures::Bildwechsel(pictures::Tiere, bilder, host.board, host, bitmap::hostFileSystem()), rtl::EInvalidGraphic) << failing;
        expectSlots(0, failing - 1, pictures::Tiere);
        expectSlots(failing, 12, pictures::Spielkarten);
        // Repairs the overwritten file, so that the next pass meets only its own broken one.
        folder.write(testsupport::TiereSet);
    }
}

TEST_F(BildwahlTest, ASetChangeGivesSlotsWithoutObjectANewOne)
{
    ASSERT_TRUE(QFile::remove(file(pictures::Spielkarten, 3)));
    // After this failure slot 3 has an empty picture and slots 4 to 12 have no object. The set
    // change has to fill both kinds.
    EXPECT_THROW(pictures::LadeStartBilder(bilder, bitmap::hostFileSystem()), rtl::EFOpenError);
    pictures::Bildwechsel(pictures::Urlaub, bilder, host.board, host, bitmap::hostFileSystem());
    expectSlots(0, 12, pictures::Urlaub);
}

} // namespace
