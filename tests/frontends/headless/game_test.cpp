// Whole games through the headless front-end, and the reveal of a miss on the
// run's own clock with presses mapped through the board's measures.
#include <gtest/gtest.h>

#include <map>

#include "headless_fixture.h"
#include "seeded_random.h"

namespace {

using headless_test::Lines;
using headless_test::ScriptedWindow;

// Plays whole programs with a seeded player and single windows with a script, then reads the
// outcome from the text picture of the last repaint, the counters and the transcript. The scripted
// deal lays pairs side by side, so a click's face follows from its cell: (0, 0) and (1, 0) match,
// (0, 0) and (2, 0) do not. Time moves with the script's wait events, so the run() calls decide
// when a tick can come.
TEST(HeadlessGame, TheLookingPlayerPlaysWholeGamesToGeschafftThenEnds)
{
    for (const unsigned seed : {1u, 7u, 42u, 2027u}) {
        SCOPED_TRACE(seed);
        testsupport::MemoryFiles files;
        testsupport::writeAllSets(files);
        headless::SeededRandom random(seed);
        headless::LookingPlayer player(seed);
        headless::Transcript transcript;
        headless::TProgramm program(files, random, player, transcript);
        EXPECT_EQ(program::RunProgram(program), 0);
        EXPECT_EQ(transcript.lines, (Lines{"info Geschafft!", "ask Beenden? Ja", "info Paarfix verabschiedet sich"}));
        // The last repaint shows every face, each twice.
        std::map<std::string, int> faces;
        const std::string& picture = program.LastPicture();
        // Four rows of six cells at three characters each: cell 23 starts at 69. A shorter picture
        // must stop here, as substr throws for a start beyond the end.
        ASSERT_EQ(picture.size(), 4u * 18u);
        for (std::size_t i = 0; i < 24; ++i)
            ++faces[picture.substr(i * 3, 2)];
        ASSERT_EQ(faces.size(), 12u);
        EXPECT_EQ(faces.begin()->first, "01");
        EXPECT_EQ(faces.rbegin()->first, "12");
        for (const auto& [face, count] : faces)
            EXPECT_EQ(count, 2) << face;
    }
}

TEST(HeadlessGame, AMissStaysInViewUntilTheTickAndAMatchIsCounted)
{
    ScriptedWindow s("menu NeuMischen\nmenu Spielbeginn\n"
                     "click 0 0\nclick 2 0\nwait 999\nwait 1\n"  // 1 and 2: a miss
                     "click 0 0\nclick 1 0\nwait 5000\n");       // 1 and 1: a pair
    headless::TPaarfix& w = s.open();
    EXPECT_FALSE(w.SpielbeginnEnabled()) << "the board setup greys it";
    s.run(2);
    EXPECT_TRUE(w.Board().Enabled());
    EXPECT_TRUE(w.Board().HandCursor());
    EXPECT_EQ(s.row(0), "## ## ## ## ## ##");
    s.run(2);
    EXPECT_EQ(s.row(0), "01 ## 02 ## ## ##");
    EXPECT_EQ(w.Fields(), (std::array<std::string, 3>{"1", "1", "0"}));
    // Taken after the second press, so both counts below are measured from the first miss in view.
    const int repaints = w.Board().Repaints();
    s.run();
    EXPECT_EQ(s.row(0), "01 ## 02 ## ## ##") << "still in view after 999 ms";
    s.run();
    EXPECT_EQ(s.row(0), "## ## ## ## ## ##") << "the tick after 1000 ms repaints";
    EXPECT_EQ(w.Board().Repaints(), repaints + 1);
    s.run(3);
    EXPECT_EQ(s.row(0), "01 01 ## ## ## ##");
    EXPECT_EQ(w.Fields(), (std::array<std::string, 3>{"2", "1", "1"}));
    // The pair's own tick repaints as well, though its cards stay face up: 1 + 2 + 1 = 4.
    EXPECT_EQ(w.Board().Repaints(), repaints + 4) << "the first tick, two presses, the second tick";
    EXPECT_TRUE(s.transcript.lines.empty());
}

TEST(HeadlessGame, ASetChangeSizesTheBoardEndsARevealAndPressesFollowItsNewCells)
{
    ScriptedWindow s("menu NeuMischen\nmenu Spielbeginn\nclick 0 0\nclick 2 0\nmenu Computer\nclick 5 3\n");
    headless::TPaarfix& w = s.open();
    s.run(4);
    EXPECT_EQ(s.row(0), "01 ## 02 ## ## ##");
    // No wait stands between the second click and this event, so it is the set change that turns
    // the two cards back, not a tick.
    s.run();
    EXPECT_EQ(s.row(0), "## ## ## ## ## ##") << "the marked board is painted once the command has ended";
    EXPECT_EQ(w.CheckedSet(), "Computer");
    EXPECT_EQ(w.Board().Grid().colWidth, 90);
    EXPECT_EQ(w.Board().Grid().rowHeight, 90);
    // Six columns of 90 make 540 and four rows 360; the board is 16 and 12 pixels larger than its
    // cells.
    EXPECT_EQ(w.Board().Width(), 556);
    EXPECT_EQ(w.Board().Height(), 372);
    EXPECT_EQ(w.OuterWidth(), 576);
    s.run();
    EXPECT_EQ(s.row(3), "## ## ## ## ## 12");
    // The same cell by its point in the 90-pixel grid: off the board in the old one.
    EXPECT_EQ(w.Board().MouseToCell(505, 321), (game::Cell{5, 3}));
    EXPECT_EQ(pictures::StartSatz.grid().cellAt(505, 321), game::Cell{});
    EXPECT_TRUE(s.transcript.lines.empty());
}

TEST(HeadlessGame, TheCloseQueryAsksUntilTheAnswerIsYes)
{
    ScriptedWindow s("close\nmenu Tips\nmenu Info\nanswer ja\nmenu Beenden\nmenu NeuMischen\n");
    headless::TPaarfix& w = s.open();
    s.run(3);
    EXPECT_FALSE(w.Closed());
    // The answer line is no event of its own: this one run takes it together with Beenden, and
    // NeuMischen is left unplayed.
    s.run();
    EXPECT_TRUE(w.Closed());
    EXPECT_EQ(s.transcript.lines, (Lines{"ask Beenden? Nein", "show RegelnBox", "show InfoBox", "ask Beenden? Ja",
                                         "info Paarfix verabschiedet sich"}));
}

} // namespace
