// The main window's creation sequence, set changes, tick and commands, through a
// recording front-end and pictures held in memory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend_fakes.h"
#include "game_fakes.h"
#include "program/main_window_core.h"
#include "test_pictures.h"

using namespace testing_frontend;
using testsupport::colourOf;
using testsupport::MemoryFiles;
using testsupport::setIndex;
using testsupport::solidBmp;
using testsupport::writeAllSets;
using Ops = std::vector<std::string>;

namespace {

// Runs the main window core against a front-end that notes the calls it receives and a file store
// in memory that notes the reads. A test performs a step, takes the noted calls, which empties the
// record, and compares them in order. Picture colours depend on set and slot, so the middle colour
// of a slot tells which file it was loaded from. Failures are staged by erasing or replacing
// single files before a load.
class MainWindowCoreTest : public ::testing::Test {
protected:
    // The members, the core among them, are built before this body writes the files. That works
    // because the core reads no picture until FormCreate.
    MainWindowCoreTest() { writeAllSets(files); }

    std::vector<std::string> paths(const pictures::TBildSatz& satz, int from, int to) const
    {
        // Both ends are included, and the order counts when the list is compared with the reads: 0
        // to 12 means 13 files, each read once and in turn.
        std::vector<std::string> out;
        for (int n = from; n <= to; ++n)
            out.push_back(pictures::Pfad(satz, n));
        return out;
    }
    void expectSlots(int from, int to, const pictures::TBildSatz& satz) const
    {
        for (int n = from; n <= to; ++n)
            EXPECT_EQ(testsupport::middleColour(core.Bilder(), n), colourOf(setIndex(satz), n)) << satz.name << " slot " << n;
    }

    RecordingFrontEnd frontEnd;
    MemoryFiles files;
    testing_game::ScriptedRandom random;
    // Has to stay the last member: it is built from the others and destroyed before them, and its
    // destruction still reaches the front-end's timer.
    program::MainWindowCore core{frontEnd, frontEnd, frontEnd.uhr, files, random};
};

TEST_F(MainWindowCoreTest, CreationLoadsThePlayingCardsThenSetsTheBoardUp)
{
    core.FormCreate();
    EXPECT_EQ(files.reads, paths(pictures::Spielkarten, 0, 12));
    expectSlots(0, 12, pictures::Spielkarten);
    // The board setup: backs everywhere, Spielbeginn greyed, the timer stopped, one seeding.
    EXPECT_EQ(frontEnd.take(), (Ops{"start off", "disarm"}));
    EXPECT_EQ(random.seedings, 1);
    for (int r = 0; r < game::Zeilen; ++r)
        for (int c = 0; c < game::Spalten; ++c)
            EXPECT_EQ(core.Spielstand().Karten(c, r), (game::TKarte{0, true}));
}

TEST_F(MainWindowCoreTest, AFailedStartUpLoadEndsCreationButStillSeedsOnce)
{
    // The first, a middle and the last slot, each with a core and files of its own so that no
    // picture is left over from the pass before.
    for (int failing : {0, 5, 12}) {
        RecordingFrontEnd fe;
        MemoryFiles mf;
        writeAllSets(mf);
        mf.files.erase(pictures::Pfad(pictures::Spielkarten, failing));
        testing_game::ScriptedRandom rnd;
        program::MainWindowCore c(fe, fe, fe.uhr, mf, rnd);
        try {
            c.FormCreate();
            ADD_FAILURE() << "no error at slot " << failing;
        } catch (const rtl::EFOpenError& e) {
            EXPECT_EQ(e.what(), "Datei " + rtl::cp1252ToUtf8(pictures::Pfad(pictures::Spielkarten, failing))
                                    + " kann nicht geöffnet werden");
        }
        // Loading stops at the failing file, which is itself among the reads: a failure at slot 5
        // leaves six.
        EXPECT_EQ(mf.reads, paths(pictures::Spielkarten, 0, failing));
        for (int n = 0; n < failing; ++n)
            EXPECT_EQ(testsupport::middleColour(c.Bilder(), n), colourOf(setIndex(pictures::Spielkarten), n));
        // Colour 0 marks an object without a picture, 1 a slot without an object. With slot 5
        // failing, slots 0 to 4 are loaded, 5 gives 0 and 6 to 12 give 1, so the object must be in
        // its slot before the load fails.
        EXPECT_EQ(testsupport::middleColour(c.Bilder(), failing), 0u) << "the failing slot holds an empty object";
        for (int n = failing + 1; n < pictures::Bildzahl; ++n)
            EXPECT_EQ(testsupport::middleColour(c.Bilder(), n), 1u) << "slot " << n << " holds no object";
        // The rest of the board setup does not run; the seeding does.
        EXPECT_TRUE(fe.ops.empty());
        EXPECT_EQ(rnd.seedings, 1);
        // Face up, where a completed creation leaves {0, true}: the board setup was never reached.
        EXPECT_EQ(c.Spielstand().Karten(0, 0), (game::TKarte{0, false}));
    }
}

TEST_F(MainWindowCoreTest, ASetChangeSizesBoardAndWindowInOrderThenLoadsEverySlot)
{
    // The sizes follow from the cell: for Computer 4 * 90 + 12 = 372 high and 6 * 90 + 16 = 556
    // wide, with the window another 20 wider. Spielkarten follows Tiere with equal sizes, so the
    // calls must be made even when no size changes.
    const struct {
        const pictures::TBildSatz* satz;
        Ops ops;
    } cases[] = {
        {&pictures::Computer,
         {"check Computer", "col width 90", "row height 90", "height 372", "width 556", "window width 576"}},
        {&pictures::Tiere, {"check Tiere", "col width 71", "row height 96", "height 396", "width 442", "window width 462"}},
        {&pictures::Spielkarten,
         {"check Spielkarten", "col width 71", "row height 96", "height 396", "width 442", "window width 462"}},
    };
    core.FormCreate();
    for (const auto& c : cases) {
        // With the timer armed, a set change that stopped it would show up as a "disarm". The
        // "arm" noted here is dropped by the take that follows.
        frontEnd.uhr.setEnabled(true);
        frontEnd.take();
        files.reads.clear();
        core.BildsatzClick(*c.satz);
        EXPECT_EQ(frontEnd.take(), c.ops) << c.satz->name;  // nothing repainted, nothing of the game touched
        EXPECT_EQ(files.reads, paths(*c.satz, 0, 12));
        expectSlots(0, 12, *c.satz);
    }
}

TEST_F(MainWindowCoreTest, ASetChangeLoadsIntoTheSameObjectsAndReadsTheSetInUseAgain)
{
    core.FormCreate();
    const bitmap::TBitmap* first = core.Bilder()[3].get();
    // Another colour in the file of the set already in use: only a real second read can bring it
    // into slot 3.
    files.files[pictures::Pfad(pictures::Spielkarten, 3)] = solidBmp(71, 96, 0x123456);
    core.run(program::Command::Bildsatz, setIndex(pictures::Spielkarten));
    EXPECT_EQ(core.Bilder()[3].get(), first);
    EXPECT_EQ(testsupport::middleColour(core.Bilder(), 3), 0x123456u);
}

TEST_F(MainWindowCoreTest, AFailedSetChangeKeepsTheSizesAndTheOldPicturesFromTheFailingSlotOn)
{
    core.FormCreate();
    frontEnd.take();
    files.files[pictures::Pfad(pictures::Tiere, 7)] = "BX not a bitmap";
    try {
        core.BildsatzClick(pictures::Tiere);
        ADD_FAILURE() << "no error";
    } catch (const rtl::EInvalidGraphic& e) {
        EXPECT_STREQ(e.what(), "Bitmap ist ungültig");
    }
    // The last sizing call has been made although the load failed, so sizing comes before loading
    // and is not undone.
    EXPECT_EQ(frontEnd.take().back(), "window width 462");
    // Slots are replaced one by one: 0 to 6 already show the new set, 7 keeps its old picture when
    // its file is refused, and 8 to 12 are never reached.
    expectSlots(0, 6, pictures::Tiere);
    expectSlots(7, 12, pictures::Spielkarten);
}

TEST_F(MainWindowCoreTest, ASetChangeGivesASlotWithoutObjectANewOne)
{
    // Leaves slot 4 with an empty object and slots 5 to 12 with none, so the set change below has
    // to fill both kinds.
    files.files.erase(pictures::Pfad(pictures::Spielkarten, 4));
    EXPECT_THROW(core.FormCreate(), rtl::EFOpenError);
    core.BildsatzClick(pictures::Urlaub);
    expectSlots(0, 12, pictures::Urlaub);
}

TEST_F(MainWindowCoreTest, TheTickRepaintsThenDisarms)
{
    core.UhrTimer();
    EXPECT_EQ(frontEnd.take(), (Ops{"repaint", "disarm"}));
    frontEnd.uhr.setEnabled(true);
    frontEnd.take();
    frontEnd.uhr.tick();  // the system's tick reaches UhrTimer
    EXPECT_EQ(frontEnd.take(), (Ops{"repaint", "disarm"}));
    frontEnd.uhr.tick();  // a late tick of the disarmed timer is dropped
    EXPECT_TRUE(frontEnd.take().empty());
}

class RecordingErrorBox : public program::ErrorBox {
public:
    std::vector<std::string> shown;
    void showError(const std::string& text) override { shown.push_back(text); }
};

TEST(MainWindowCoreCreation, CreateArmsTheTimerThenRunsFormCreateEachErrorInTheBox)
{
    // Arming and FormCreate fail independently. Without a timer the error is shown and creation
    // still runs, but there is no "disarm" because nothing was armed. With picture 2 missing,
    // creation ends before the board setup that would stop the timer, which therefore stays armed.
    const struct {
        const char* name;
        bool noTimer;      // the system has no timer to give
        int missingSlot;   // a start-up picture that cannot be loaded; -1 for none
        Ops ops;
        std::vector<std::string> shown;
        bool armedAfter;
    } cases[] = {
        {"all goes well", false, -1, {"arm", "start off", "disarm"}, {}, false},
        {"no timer left", true, -1, {"arm", "start off"}, {"Nicht genügend Timer verfügbar."}, false},
        {"a picture missing", false, 2, {"arm"},
         {"Datei " + rtl::cp1252ToUtf8(pictures::Pfad(pictures::Spielkarten, 2)) + " kann nicht geöffnet werden."},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingFrontEnd fe;
        // Starts from a stopped timer and an empty record, so that the "arm" expected below can
        // only come from Create.
        fe.uhr.setEnabled(false);
        fe.take();
        fe.system.failStart = c.noTimer;
        MemoryFiles mf;
        writeAllSets(mf);
        if (c.missingSlot >= 0)
            mf.files.erase(pictures::Pfad(pictures::Spielkarten, c.missingSlot));
        testing_game::ScriptedRandom rnd;
        RecordingErrorBox box;
        {
            // The inner scope ends the core while the front-end still lives, so its timer can be
            // examined afterwards. In the missing picture case it is still armed at that moment.
            program::MainWindowCore core(fe, fe, fe.uhr, mf, rnd);
            core.Create(box);
            EXPECT_EQ(fe.take(), c.ops);
            EXPECT_EQ(box.shown, c.shown);
            EXPECT_EQ(fe.uhr.Enabled(), c.armedAfter);
            EXPECT_EQ(rnd.seedings, 1);
        }
        // The destroyed core leaves the timer disarmed and unhooked.
        EXPECT_FALSE(fe.uhr.Enabled());
        EXPECT_FALSE(fe.uhr.OnTimer);
    }
}

TEST_F(MainWindowCoreTest, EachMenuCommandReachesItsHandler)
{
    core.FormCreate();
    random.script = testing_game::drawsFor(testing_game::pairsSideBySide());
    // The order matters, since all the commands act on one core: the cards are shuffled before the
    // game begins, and only then is giving up asked about.
    const struct {
        program::Command command;
        Ops ops;
    } cases[] = {
        {program::Command::NeuMischen, {"disarm", "repaint", "start on", "status 0,0,0"}},
        {program::Command::Spielbeginn, {"board on", "hand"}},
        {program::Command::Abbruch, {"ask Willst Du aufgeben?"}},
        {program::Command::Tips, {"show RegelnBox"}},
        {program::Command::Info, {"show InfoBox"}},
        {program::Command::Beenden, {"close"}},
        {program::Command::None, {}},
    };
    for (const auto& c : cases) {
        // Armed anew for each command, so the lists also show that only NeuMischen stops the
        // timer.
        frontEnd.uhr.setEnabled(true);
        frontEnd.take();
        core.run(c.command);
        EXPECT_EQ(frontEnd.take(), c.ops);
    }
    // The sets are numbered 0 to 3, so 4 is the first index out of range.
    EXPECT_THROW(core.run(program::Command::Bildsatz, 4), rtl::ERangeError);
}

TEST_F(MainWindowCoreTest, ThePressOfTheFrontEndsMappingPlaysTheCard)
{
    core.FormCreate();
    random.script = testing_game::drawsFor(testing_game::pairsSideBySide());
    core.NeuMischenClick();
    core.SpielbeginnClick();
    frontEnd.take();
    // 150 lies beyond two column widths (142) and 200 beyond two row heights (192), which gives
    // column 2, row 2.
    core.TischMouseDown(pictures::Spielkarten.grid().cellAt(150, 200));
    EXPECT_FALSE(core.Spielstand().Karten(2, 2).Verdeckt);
    EXPECT_EQ(frontEnd.take(), (Ops{"repaint"}));
    // 438 is still inside the board's width of 442 but to the right of its six columns, so there
    // is no card to press. The check accepts the error from the mapping or from the press.
    EXPECT_THROW(core.TischMouseDown(pictures::Spielkarten.grid().cellAt(438, 0)), rtl::ERangeError);
}

TEST_F(MainWindowCoreTest, TheCloseQueryAsksAndSaysGoodbye)
{
    frontEnd.answerYes = true;
    EXPECT_TRUE(core.closeRequested());
    EXPECT_EQ(frontEnd.take(), (Ops{"ask Beenden?", "info Paarfix verabschiedet sich"}));
}

TEST_F(MainWindowCoreTest, DestructionReleasesEveryPicture)
{
    core.FormCreate();
    core.FormDestroy();
    // The fixture destroys the core after this, so its destruction has to cope with slots that are
    // already empty.
    for (int n = 0; n < pictures::Bildzahl; ++n)
        EXPECT_EQ(core.Bilder()[n], nullptr);
}

} // namespace
