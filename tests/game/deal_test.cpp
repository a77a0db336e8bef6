// Board setup, the deal and the status fields.
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "game_fakes.h"
#include "game/spiel.h"

using namespace game;
using namespace testing_game;
using Ops = std::vector<std::string>;

namespace {

// Checks setup and dealing by driving a TSpiel against a recording view and scripted draws. deal()
// loads the draws for a wanted order of the numbers 1 to 24 and then deals, so a test knows
// beforehand which picture lies in which cell. The tests compare the logged view operations, the
// status texts and the game state. take() hands over the log and empties it, so it is also called
// just to drop the operations of earlier steps. One test uses rtl::ClockRandom instead, to look at
// how the pictures spread.
class DealTest : public ::testing::Test {
protected:
    RecordingView view;
    ScriptedRandom random;
    // Built from the two members above, which therefore have to be declared first; the one view
    // fills both view parameters.
    TSpiel spiel{view, view, random};

    void deal(const std::vector<int>& numbers)
    {
        random.script = drawsFor(numbers);
        spiel.NeuMischenClick();
    }
};

} // namespace

TEST_F(DealTest, NewStateHoldsZeroValues)
{
    const TSpielstand& s = spiel.Stand();
    EXPECT_EQ(s, TSpielstand{});
    // Einrichten has not run yet, so the cards have picture 0 but are not face down; setup is what
    // turns them.
    EXPECT_EQ(s.Karten(0, 0), (TKarte{0, false}));
    EXPECT_FALSE(s.ErsteKarte);
}

TEST_F(DealTest, SetupLaysCardBacksGreysStartStopsTimerAndSeedsOnce)
{
    spiel.Einrichten();
    EXPECT_EQ(view.take(), (Ops{"start off", "disarm"}));
    EXPECT_EQ(random.seedings, 1);
    for (int r = 0; r < Zeilen; ++r)
        for (int c = 0; c < Spalten; ++c)
            EXPECT_EQ(spiel.Stand().Karten(c, r), (TKarte{0, true})) << c << "," << r;
    EXPECT_FALSE(spiel.Stand().ErsteKarte);
    EXPECT_EQ(spiel.Stand().Versuche, 0);
    EXPECT_EQ(view.fields(), ",,") << "the status fields stay empty until the first deal";
}

TEST_F(DealTest, DealRunsItsStepsInOrder)
{
    spiel.Einrichten();
    view.take();
    deal(pairsSideBySide());
    EXPECT_EQ(view.take(), (Ops{"disarm", "repaint", "start on", "status 0,0,0"}));
    EXPECT_TRUE(spiel.Stand().ErsteKarte);
}

TEST_F(DealTest, ScriptedDrawsGiveTheExactArrangementWithRedrawsOfTakenNumbers)
{
    // Draw values are n - 1. Taken numbers (here 24, 13 and 24 again) are drawn anew.
    random.script = {23, 23, 0, 12, 12, 23, 1, 13, 2, 14, 3, 15, 4, 16, 5, 17,
                     6, 18, 7, 19, 8, 20, 9, 21, 10, 22, 11};
    spiel.NeuMischenClick();
    EXPECT_TRUE(random.script.empty());
    // 24 cells take 24 accepted draws and the three repeats cost one more each: 24 + 3 = 27.
    EXPECT_EQ(random.draws, 27);

    // Numbers dealt: 24 1 13 2 14 3 / 15 4 16 5 17 6 / 18 7 19 8 20 9 / 21 10 22 11 23 12.
    const int expected[4][6] = {{12, 1, 1, 2, 2, 3},
                                {3, 4, 4, 5, 5, 6},
                                {6, 7, 7, 8, 8, 9},
                                {9, 10, 10, 11, 11, 12}};
    // The cells fill row by row. Numbers 1 to 12 are their own picture and 13 to 24 stand for n -
    // 12, so 24 in the first cell shows 12 and 13 in the third shows 1.
    for (int r = 0; r < Zeilen; ++r)
        for (int c = 0; c < Spalten; ++c)
            EXPECT_EQ(spiel.Stand().Karten(c, r), (TKarte{expected[r][c], true})) << c << "," << r;
}

TEST_F(DealTest, EveryDealOfTheRealGeneratorHoldsEachPictureTwiceFaceDown)
{
    rtl::ClockRandom clock;
    TSpiel real(view, view, clock);
    real.Einrichten();
    std::map<int, int> firstCell;  // picture in cell [0, 0] -> how often
    // The mean per picture is 12000 / 12 = 1000 and the standard deviation sqrt(12000 * 1/12 *
    // 11/12), about 30. Changing this number means working out the bounds below anew.
    constexpr int deals = 12000;
    for (int i = 0; i < deals; ++i) {
        real.NeuMischenClick();
        // Slot 0 stays unused so that a picture is its own index.
        std::array<int, 13> count{};
        for (int r = 0; r < Zeilen; ++r)
            for (int c = 0; c < Spalten; ++c) {
                const TKarte& k = real.Stand().Karten(c, r);
                ASSERT_TRUE(k.Verdeckt);
                ASSERT_GE(k.Bild, 1);
                ASSERT_LE(k.Bild, 12);
                ++count.at(static_cast<std::size_t>(k.Bild));
            }
        for (int p = 1; p <= 12; ++p)
            ASSERT_EQ(count.at(static_cast<std::size_t>(p)), 2) << "picture " << p << " in deal " << i;
        ++firstCell[real.Stand().Karten(0, 0).Bild];
    }
    // Each picture should lie in the first cell about 1000 times; the bounds are
    // some ten standard deviations wide, so a fair deal never misses them.
    for (int p = 1; p <= 12; ++p) {
        EXPECT_GT(firstCell[p], 700) << "picture " << p;
        EXPECT_LT(firstCell[p], 1300) << "picture " << p;
    }
}

TEST_F(DealTest, TwoDealsAreIndependentAndTheGeneratorIsSeededOnlyAtSetup)
{
    spiel.Einrichten();
    deal(pairsSideBySide());
    // A copy, because the second deal overwrites the board it is compared with.
    const TKarten first = spiel.Stand().Karten;
    std::vector<int> reversed;
    for (int n = 24; n >= 1; --n)
        reversed.push_back(n);
    deal(reversed);
    EXPECT_NE(spiel.Stand().Karten, first);
    // 24 is dealt first and gives 24 - 12 = 12; 1 is dealt last, into the bottom right cell.
    EXPECT_EQ(spiel.Stand().Karten(0, 0).Bild, 12);
    EXPECT_EQ(spiel.Stand().Karten(5, 3).Bild, 1);
    EXPECT_EQ(random.seedings, 1);
}

TEST_F(DealTest, DealInTheMiddleOfAGameResetsCountersAndTheTurn)
{
    spiel.Einrichten();
    deal(pairsSideBySide());
    spiel.SpielbeginnClick();
    spiel.TischMouseDown({0, 0});  // 1
    spiel.TischMouseDown({2, 0});  // 2: a miss
    spiel.TischMouseDown({3, 0});  // the first card of the next turn stays face up
    // Without a half-finished turn here, the check that the deal resets ErsteKarte would prove
    // nothing.
    ASSERT_FALSE(spiel.Stand().ErsteKarte);
    view.take();

    deal(pairsSideBySide());
    EXPECT_EQ(view.take(), (Ops{"disarm", "repaint", "start on", "status 0,0,0"}))
        << "the deal leaves the board's enabled state alone";
    EXPECT_TRUE(view.boardEnabled);
    EXPECT_TRUE(spiel.Stand().ErsteKarte);
    EXPECT_EQ(spiel.Stand().Versuche, 0);
    EXPECT_EQ(spiel.Stand().Fehler, 0);
    EXPECT_TRUE(spiel.Stand().Karten(3, 0).Verdeckt);

    // A second card would also log "arm" and a status line, so a lone repaint shows that the turn
    // starts afresh.
    spiel.TischMouseDown({4, 0});
    EXPECT_EQ(view.take(), (Ops{"repaint"})) << "the next press is a first card";
}

TEST_F(DealTest, CountersOfThreeDigitsAreWrittenWhole)
{
    spiel.Einrichten();
    deal(pairsSideBySide());
    spiel.SpielbeginnClick();
    // A miss turns both cards back, so the same two cells can be pressed in every round; each
    // round adds one to Versuche and one to Fehler.
    for (int turn = 0; turn < 100; ++turn) {
        spiel.TischMouseDown({0, 0});  // picture 1
        spiel.TischMouseDown({2, 0});  // picture 2
    }
    EXPECT_EQ(view.fields(), "100,100,0");
}

TEST_F(DealTest, AGeneratorOutOfRangeIsARangeErrorNotACorruptBoard)
{
    spiel.Einrichten();
    // Valid draws run from 0 to 23, so 24 is the first value beyond them.
    random.script = {24};
    EXPECT_THROW(spiel.NeuMischenClick(), rtl::ERangeError);
}
