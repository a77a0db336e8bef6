// The start-up load, the set change and the release of the picture slots, on
// picture folders written to a temporary working folder.
#include <QEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "bild_fixture.h"
#include "bildwahl.h"
#include "rtl/errors.h"

namespace {

using view::TBildSatz;

// The index of a set in view::BildSaetze, which picks its test colours.
int setIndex(const TBildSatz& satz)
{
    // The set is found by address, so satz must be one of the objects BildSaetze points to; an
    // equal copy would give -1.
    for (int i = 0; i < 4; ++i)
        if (view::BildSaetze[static_cast<std::size_t>(i)] == &satz)
            return i;
    return -1;
}

// A main window stand-in that records what the set change asks of it, with the
// grid's settings at the time of each call.
class TestHost : public view::BildwahlHost, public QObject {
public:
    // The grid starts as it stands for cells of 71x96, at 442x396. The filter goes on last, after
    // the geometry is set.
    TestHost()
    {
        window.resize(463, 480);
        grid = new platform::TDrawGrid(&window);
        grid->setDefaultColWidth(71);
        grid->setDefaultRowHeight(96);
        grid->setGeometry(8, 8, 442, 396);
        grid->OnDrawCell = [this](int, int, const QRect&, platform::TGridDrawState, QPainter&) { ++paints; };
        grid->installEventFilter(this);
    }
    // Members are destroyed in reverse order, so calls is gone before window and the grid inside
    // it. Without the filter's removal, an event to the dying grid could still reach a destroyed
    // vector.
    ~TestHost() override { grid->removeEventFilter(this); }

    void checkSetEntry(const TBildSatz& satz) override { calls.push_back(std::string("check ") + satz.caption + state()); }
    platform::TDrawGrid& tisch() override { return *grid; }
    void setOuterWidth(int width) override { calls.push_back("width " + std::to_string(width) + state()); }

    // Notes each size the grid passes through, so a change made in two steps shows up as two
    // entries. Returning false lets the grid handle the event as usual.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize) {
            const QSize s = static_cast<QResizeEvent*>(event)->size();
            calls.push_back("resize " + std::to_string(s.width()) + "x" + std::to_string(s.height()));
        }
        return false;
    }

    // Read at the moment of the call, giving for example " at 71x96 442x396": the cell size first,
    // then the grid's outer size. This is what lets the tests check the order of the steps.
    std::string state() const
    {
        return " at " + std::to_string(grid->DefaultColWidth()) + "x" + std::to_string(grid->DefaultRowHeight()) + " " +
               std::to_string(grid->width()) + "x" + std::to_string(grid->height());
    }

    QWidget window;
    // Owned by window as its Qt parent, so it is not deleted here.
    platform::TDrawGrid* grid = nullptr;
    std::vector<std::string> calls;
    int paints = 0;
};

// The four picture folders in a temporary working folder, each picture in its
// set's colour; the previous working folder comes back afterwards.
class BildwahlTest : public ::testing::Test {
protected:
    // The files are written through the absolute temporary path; only then does the folder become
    // current, since the program's picture paths are relative. The window has to be on screen
    // before a test starts, because a hidden grid would never be painted.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        for (const TBildSatz* satz : view::BildSaetze)
            testbild::writeSet(dir.path(), *satz, setIndex(*satz));
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
        host.window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.window));
        // Lets the first paints finish, so that they are not counted in a test's paints.
        QTest::qWait(20);
    }
    // Runs before the members are destroyed, so the temporary folder is no longer the current one
    // when dir removes it.
    void TearDown() override { QDir::setCurrent(oldCwd); }

    QString file(const TBildSatz& satz, int n) const { return testbild::onDisk(dir.path(), view::Pfad(satz, n)); }
    // Expects slots from..to (inclusive) to show the set's pictures.
    void expectSlots(int from, int to, const TBildSatz& satz) const
    {
        // A range with to below from checks nothing, which the failure test uses for its slot 0:
        // expectSlots(0, -1).
        for (int n = from; n <= to; ++n)
            EXPECT_EQ(testbild::middle(bilder[n]), testbild::colour(setIndex(satz), n)) << satz.caption << " slot " << n;
    }

    // Taken while the fixture is constructed, before SetUp changes the folder.
    const QString oldCwd = QDir::currentPath();
    QTemporaryDir dir;
    view::TBilder bilder;
    TestHost host;
};

TEST_F(BildwahlTest, TheStartUpLoadFillsThirteenNewObjectsWithThePlayingCards)
{
    view::LadeStartBilder(bilder);
    expectSlots(0, 12, view::Spielkarten);
}

TEST_F(BildwahlTest, AFailedStartUpLoadLeavesItsSlotEmptyAndTheLaterOnesWithoutObject)
{
    ASSERT_TRUE(QFile::remove(file(view::Spielkarten, 4)));
    // Caught by hand rather than with EXPECT_THROW, because the message with the program's own
    // path is checked too.
    try {
        view::LadeStartBilder(bilder);
        FAIL() << "no error";
    } catch (const rtl::EFOpenError& error) {
        EXPECT_STREQ(error.what(), "Datei .\\Bilder\\SpielKarten\\Herz 4.bmp kann nicht geöffnet werden");
    }
    expectSlots(0, 3, view::Spielkarten);
    // The object is created before its file is opened: slot 4 holds an empty bitmap, while slots 5
    // to 12 were never reached and stay null.
    ASSERT_TRUE(bilder[4]);
    EXPECT_TRUE(bilder[4]->Empty());
    for (int n = 5; n <= 12; ++n)
        EXPECT_FALSE(bilder[n]) << n;

    // The release has to cope with all three states at once: loaded, empty and null.
    view::FreigebenBilder(bilder);
    for (int n = 0; n <= 12; ++n)
        EXPECT_FALSE(bilder[n]) << n;
}

TEST_F(BildwahlTest, ASetChangeSizesTheBoardAndTheWindowInOrderAndLoadsIntoTheSameObjects)
{
    view::LadeStartBilder(bilder);
    // Only the addresses are kept, to show later that a set change loads into these objects and
    // does not replace them.
    std::vector<const bitmap::TBitmap*> objects;
    for (const auto& b : bilder)
        objects.push_back(b.get());

    struct Case {
        const TBildSatz* satz;
        std::vector<std::string> calls;
    };
    // The cases build on each other, each starting from the sizes the last one left, so their
    // order matters. From 71x96 to 90x90 cells the grid grows by 114 = 6 * 19 in width and shrinks
    // by 24 = 4 * 6 in height, the height changing first. The window is 20 wider than the grid.
    // The last case keeps the cell size, so no resize arrives, yet the width is still set.
    const Case cases[] = {
        {&view::Computer,
         {"check &Computer at 71x96 442x396", "resize 442x372", "resize 556x372", "width 576 at 90x90 556x372"}},
        {&view::Tiere,
         {"check &Tiere at 90x90 556x372", "resize 556x396", "resize 442x396", "width 462 at 71x96 442x396"}},
        {&view::Spielkarten, {"check &Spielkarten at 71x96 442x396", "width 462 at 71x96 442x396"}},
    };
    for (const Case& c : cases) {
        host.calls.clear();
        view::Bildwechsel(*c.satz, bilder, host);
        EXPECT_EQ(host.calls, c.calls);
        expectSlots(0, 12, *c.satz);
        for (int n = 0; n <= 12; ++n)
            EXPECT_EQ(bilder[n].get(), objects[static_cast<std::size_t>(n)]);
    }
}

TEST_F(BildwahlTest, ASetChangeRepaintsNothingItselfButMarksTheWholeBoard)
{
    view::LadeStartBilder(bilder);
    host.paints = 0;
    view::Bildwechsel(view::Urlaub, bilder, host);
    // No events have been processed since the reset, so a count above 0 could only come from
    // painting inside the call.
    EXPECT_EQ(host.paints, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.paints >= 24; }));
    // The wait ends at 24 or more; the exact comparison then also catches cells painted twice.
    EXPECT_EQ(host.paints, 24);
}

TEST_F(BildwahlTest, ChoosingTheSetInUseReadsItsFilesAgain)
{
    view::LadeStartBilder(bilder);
    // Slot 9 is already loaded in the set's colour, so the grey can only appear if the file is
    // read again.
    testbild::writeBmp(file(view::Spielkarten, 9), 71, 96, QColor(7, 7, 7));
    view::Bildwechsel(view::Spielkarten, bilder, host);
    EXPECT_EQ(testbild::middle(bilder[9]), QColor(7, 7, 7));
}

TEST_F(BildwahlTest, AFailedSetChangeKeepsTheOldPicturesFromTheFailingSlotOn)
{
    // The first, a middle and the last slot, so that both ranges checked below are also tried at
    // their limits.
    for (const int failing : {0, 7, 12}) {
        // Puts the playing cards back into all slots, since the round before left a mixture.
        view::LadeStartBilder(bilder);
        const QString broken = file(view::Tiere, failing);
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("XY this is no bitmap");
        f.close();
        EXPECT_THROW(view::Bildwechsel(view::Tiere, bilder, host), rtl::EInvalidGraphic) << failing;
        expectSlots(0, failing - 1, view::Tiere);
        expectSlots(failing, 12, view::Spielkarten);
        // Repairs the broken file; otherwise the round for slot 7 would already fail at slot 0.
        testbild::writeSet(dir.path(), view::Tiere, setIndex(view::Tiere));
    }
}

TEST_F(BildwahlTest, ASetChangeGivesSlotsWithoutObjectANewOne)
{
    // The load stops at slot 3, leaving an empty object there and none in slots 4 to 12, which the
    // set change then has to fill.
    ASSERT_TRUE(QFile::remove(file(view::Spielkarten, 3)));
    EXPECT_THROW(view::LadeStartBilder(bilder), rtl::EFOpenError);
    view::Bildwechsel(view::Urlaub, bilder, host);
    expectSlots(0, 12, view::Urlaub);
}

} // namespace
