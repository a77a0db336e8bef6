// The errors that end in the error box through the headless front-end: damaged
// and missing pictures, no timer left, and a script it cannot read.
#include <gtest/gtest.h>

#include <stdexcept>

#include "headless_fixture.h"
#include "rtl/cp1252.h"

namespace {

using headless_test::Lines;
using headless_test::ScriptedWindow;

// Drives the headless window with short scripts while pictures, clock or script text are spoiled,
// and reads the error box from the transcript. Pictures are damaged or erased before open(), since
// creating the window already loads the start set. The window tests then play on, to show what
// state the error left behind. cannotOpen builds the expected message, with the Windows-1252 path
// turned into UTF-8.
std::string cannotOpen(const pictures::TBildSatz& satz, int n)
{
    return "error Datei " + rtl::cp1252ToUtf8(pictures::Pfad(satz, n)) + " kann nicht geöffnet werden.";
}

TEST(HeadlessErrors, ADamagedPictureEndsTheSetChangeInTheErrorBoxAndPlayGoesOn)
{
    ScriptedWindow s("menu NeuMischen\nmenu Spielbeginn\nmenu Tiere\nclick 0 0\nmenu Urlaub\n");
    // The start set stays whole, so the error comes with the third event, the change to Tiere, and
    // not at creation.
    s.files.files[pictures::Pfad(pictures::Tiere, 7)] = "BX not a bitmap";
    headless::TPaarfix& w = s.open();
    s.run(3);
    EXPECT_EQ(s.transcript.lines, (Lines{"error Bitmap ist ungültig."}));
    EXPECT_EQ(w.CheckedSet(), "Tiere") << "the steps before the load have run";
    s.run();
    EXPECT_EQ(s.row(0), "01 ## ## ## ## ##") << "the game goes on";
    s.run();
    EXPECT_EQ(s.transcript.lines.size(), 1u) << "the next set loads";
    EXPECT_EQ(w.CheckedSet(), "Urlaub");
}

TEST(HeadlessErrors, AMissingStartUpPictureIsShownAtCreationAndItsSlotsDrawNothing)
{
    const struct {
        int missing;
        const char* row;  // the first row after a deal: backs, or nothing for a missing back
    } cases[] = {{0, ".. .. .. .. .. .."}, {5, "## ## ## ## ## ##"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        ScriptedWindow s("menu NeuMischen\nmenu Spielbeginn\nclick 4 1\n");  // (4, 1) shows picture 6
        s.files.files.erase(pictures::Pfad(pictures::Spielkarten, c.missing));
        headless::TPaarfix& w = s.open();
        EXPECT_EQ(s.transcript.lines, (Lines{cannotOpen(pictures::Spielkarten, c.missing)}));
        EXPECT_TRUE(w.SpielbeginnEnabled()) << "the board setup did not run";
        s.run(3);
        EXPECT_EQ(s.row(0), c.row);
        // A cell takes three characters, so column 4 starts at 12. Picture 6 is in the files, yet
        // its slot is empty: the first failure ends the loading.
        EXPECT_EQ(s.row(1).substr(12, 2), "..") << "slot 6 has no picture object";
    }
}

TEST(HeadlessErrors, APressWithoutATimerEndsInTheErrorBoxAndTheNextDealMendsIt)
{
    ScriptedWindow s("menu NeuMischen\nmenu Spielbeginn\nclick 0 0\nclick 2 0\nmenu NeuMischen\nclick 0 0\nclick 2 0\n"
                     "wait 1000\n");
    headless::TPaarfix& w = s.open();
    s.run(3);
    w.Clock().noTimerLeft = true;
    // The second press has to arm the timer and fails there, before the counters change.
    s.run();
    EXPECT_EQ(s.transcript.lines, (Lines{"error Nicht genügend Timer verfügbar."}));
    EXPECT_EQ(w.Fields(), (std::array<std::string, 3>{"0", "0", "0"})) << "the press ended at the arming";
    w.Clock().noTimerLeft = false;
    // The same draws again, so the new deal also puts 1 and 2 under the two clicks and they miss.
    s.random.script = testing_game::drawsFor(testing_game::pairsSideBySide());
    s.run(4);
    EXPECT_EQ(s.transcript.lines.size(), 1u);
    EXPECT_EQ(s.row(0), "## ## ## ## ## ##") << "the new deal's timer ticks again";
    EXPECT_EQ(w.Fields(), (std::array<std::string, 3>{"1", "1", "0"}));
}

TEST(HeadlessErrors, AScriptLineItDoesNotKnowIsRefusedByItsNumber)
{
    for (const char* line : {"menu Nothing", "press 1", "wait -5", "answer vielleicht", "close now", "jump"}) {
        SCOPED_TRACE(line);
        std::istringstream script(std::string("# a comment\nmenu NeuMischen\n") + line + "\n");
        try {
            headless::ScriptedPlayer player(script);
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), std::string("script line 3: ") + line);
        }
    }
}

} // namespace
