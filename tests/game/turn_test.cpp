// Turn rules and game phases: presses, matches and misses, the end, start and give-up.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <map>
#include <string>

#include "game_fakes.h"
#include "game/spiel.h"

using namespace game;
using namespace testing_game;
using Ops = std::vector<std::string>;

namespace {

// Plays the game through its commands and presses, and checks the phase, the view's operations and
// the game state after each step. The game has no phase value of its own: phase() derives one from
// the view's enabled flags, ErsteKarte and the cards. reach() brings a game into a given phase and
// empties the log, after which a test fires its event. The helpers press() and spielbeginn() drop
// what the disabled board or menu entry would hold back, so the game is called only when the user
// could have done so. A parameter table covers the transitions, and single tests cover whole
// games, range errors and a failing timer.
enum class Phase { NotDealt, Dealt, PlayingFirst, PlayingSecond, Won, Abandoned };

std::string toString(Phase p)
{
    switch (p) {
    case Phase::NotDealt: return "not dealt";
    case Phase::Dealt: return "dealt";
    case Phase::PlayingFirst: return "playing, first card";
    case Phase::PlayingSecond: return "playing, second card";
    case Phase::Won: return "won";
    case Phase::Abandoned: return "abandoned";
    }
    // Reached only by a value outside the enumerators, as each of them returns above.
    return "?";
}

// A game dealt with the pairs side by side: [0, r] and [1, r] hold one picture,
// [2, r] and [3, r] the next, [4, r] and [5, r] the third.
class TurnTest : public ::testing::Test {
protected:
    RecordingView view;
    ScriptedRandom random;
    TSpiel spiel{view, view, random};

    void deal()
    {
        random.script = drawsFor(pairsSideBySide());
        spiel.NeuMischenClick();
    }
    // A press reaches the core only while the board takes presses, as on the real grid.
    void press(int col, int row)
    {
        if (view.boardEnabled)
            spiel.TischMouseDown({col, row});
    }
    // The menu runs the command only while the entry is enabled.
    void spielbeginn()
    {
        if (view.spielbeginnEnabled)
            spiel.SpielbeginnClick();
    }
    void abbruch(bool yes)
    {
        // The answer has to be set first, because the question is asked during the click. Unlike
        // the two helpers above, this one has no enabled check, so the question can come up in
        // every phase.
        view.answerYes = yes;
        spiel.AbbruchClick();
    }
    // Expects a turn at its first card and an even leftCol (0, 2 or 4); from an odd column the two
    // cards would belong to different pairs.
    void findPair(int row, int leftCol)
    {
        press(leftCol, row);
        press(leftCol + 1, row);
    }
    // Pairs already found are skipped by looking at their left card only, which is enough because
    // a found pair lies face up as a whole. It must start at a first card, since a single open
    // card would shift every later press by one.
    void playToTheEnd()
    {
        for (int row = 0; row < Zeilen; ++row)
            for (int col = 0; col < Spalten; col += 2)
                if (spiel.Stand().Karten(col, row).Verdeckt)
                    findPair(row, col);
    }

    bool allFaceUp() const
    {
        for (int r = 0; r < Zeilen; ++r)
            for (int c = 0; c < Spalten; ++c)
                if (spiel.Stand().Karten(c, r).Verdeckt)
                    return false;
        return true;
    }
    // A deal gives pictures from 1 to 12, so picture 0 in every cell means that none has taken
    // place.
    bool notYetDealt() const
    {
        for (int r = 0; r < Zeilen; ++r)
            for (int c = 0; c < Spalten; ++c)
                if (spiel.Stand().Karten(c, r) != TKarte{0, true})
                    return false;
        return true;
    }

    // The phase follows from the board, the menu entry, ErsteKarte and the cards.
    Phase phase() const
    {
        // The order of the tests matters: the first two settle the phases with an enabled menu
        // entry, so the cards are looked at only when it is off.
        const bool erste = spiel.Stand().ErsteKarte;
        if (view.boardEnabled && view.spielbeginnEnabled)
            return erste ? Phase::PlayingFirst : Phase::PlayingSecond;
        if (!view.boardEnabled && view.spielbeginnEnabled)
            return Phase::Dealt;
        // Setup leaves ErsteKarte false and a deal sets it, which separates an untouched board
        // from a dealt one.
        if (notYetDealt() && !erste)
            return Phase::NotDealt;
        if (allFaceUp() && erste)
            return Phase::Won;
        // What remains is a dealt game that was stopped, for example with [0, 0] and one found
        // pair face up and the rest face down.
        return Phase::Abandoned;
    }

    // Builds later phases on earlier ones by calling itself, so Einrichten runs again at each
    // level: three times for Abandoned. It has to return void because ASSERT_EQ leaves the
    // function with a bare return.
    void reach(Phase p)
    {
        spiel.Einrichten();
        switch (p) {
        case Phase::NotDealt: break;
        case Phase::Dealt: deal(); break;
        case Phase::PlayingFirst:
            deal();
            spielbeginn();
            // The fields now read 1,0,1, and the numbers in the transition table count on from
            // there.
            findPair(3, 4);  // one pair found, so the board has face-up cards
            break;
        case Phase::PlayingSecond:
            reach(Phase::PlayingFirst);
            // [0, 0] shows picture 1, so a press on [1, 0] is then a match and one on [2, 0] a
            // miss.
            press(0, 0);
            break;
        case Phase::Won:
            deal();
            spielbeginn();
            playToTheEnd();
            break;
        case Phase::Abandoned:
            reach(Phase::PlayingSecond);
            abbruch(true);
            break;
        }
        ASSERT_EQ(phase(), p) << "could not reach " << toString(p);
        // Drops the operations of the way here, so that a test sees only those of its own event.
        view.take();
    }
};

} // namespace

TEST_F(TurnTest, AWholeGameRunsTheViewOperationsInOrder)
{
    spiel.Einrichten();
    deal();
    spielbeginn();
    // The first "disarm" comes from the setup, the second from the deal.
    EXPECT_EQ(view.take(), (Ops{"start off", "disarm", "disarm", "repaint", "start on", "status 0,0,0",
                                "board on", "hand"}));

    press(0, 0);  // first card
    EXPECT_EQ(view.take(), (Ops{"repaint"}));
    EXPECT_FALSE(spiel.Stand().Karten(0, 0).Verdeckt);
    EXPECT_FALSE(spiel.Stand().ErsteKarte);
    EXPECT_EQ(spiel.Stand().Bild1, 1);

    press(2, 0);  // a miss: no repaint after the cards are turned back
    EXPECT_EQ(view.take(), (Ops{"repaint", "arm", "status 1,1,0"}));
    EXPECT_TRUE(spiel.Stand().Karten(0, 0).Verdeckt);
    EXPECT_TRUE(spiel.Stand().Karten(2, 0).Verdeckt);
    EXPECT_EQ(spiel.Stand().Bild2, 2);
    EXPECT_TRUE(spiel.Stand().ErsteKarte);

    findPair(0, 0);  // a match: the pair stays face up, the timer is armed all the same
    EXPECT_EQ(view.take(), (Ops{"repaint", "repaint", "arm", "status 2,1,1"}));
    EXPECT_FALSE(spiel.Stand().Karten(0, 0).Verdeckt);
    EXPECT_FALSE(spiel.Stand().Karten(1, 0).Verdeckt);

    // Leaves out the pair already found and the one kept for last: 12 - 2 = 10 pairs, which with
    // the first match make 11.
    for (int row = 0; row < Zeilen; ++row)
        for (int col = 0; col < Spalten; col += 2)
            if (!(row == 0 && col == 0) && !(row == 3 && col == 4))
                findPair(row, col);
    view.take();
    ASSERT_EQ(spiel.Stand().Treffer, 11);

    findPair(3, 4);  // the last pair
    // One miss and 12 matches make 13 turns. Only the last match adds the box and the two "off"
    // operations, and they come between arming the timer and writing the fields.
    EXPECT_EQ(view.take(), (Ops{"repaint", "repaint", "arm", "info Geschafft!", "start off", "board off",
                                "status 13,1,12"}));
    EXPECT_EQ(view.fieldsAtInformation, "12,1,11") << "the box comes while the fields show the turn before";
    EXPECT_EQ(phase(), Phase::Won);
}

// One row of the table: event must be a key of the map in the test below, and effects is the
// exact, ordered list of view operations.
struct Transition {
    Phase from;
    std::string event;
    Phase to;
    Ops effects;
};

void PrintTo(const Transition& t, std::ostream* os)
{
    *os << toString(t.from) << " + " << t.event << " -> " << toString(t.to);
}

class PhaseTable : public TurnTest, public ::testing::WithParamInterface<Transition> {};

TEST_P(PhaseTable, EventLeadsToPhaseWithEffects)
{
    const Transition& t = GetParam();
    reach(t.from);
    // A copy, to be compared with the state after the event.
    const TSpielstand before = spiel.Stand();
    // The cells fit the layout that reach() leaves: [0, 0] is the open first card of
    // PlayingSecond, and [4, 3] belongs to the pair found on the way to PlayingFirst.
    const std::map<std::string, std::function<void()>> events = {
        {"NeuMischen", [&] { deal(); }},
        {"Spielbeginn", [&] { spielbeginn(); }},
        {"press first card", [&] { press(0, 0); }},
        {"press miss", [&] { press(2, 0); }},
        {"press match", [&] { press(1, 0); }},
        {"press found pair", [&] { press(4, 3); }},
        {"press first card again", [&] { press(0, 0); }},
        {"Abbruch yes", [&] { abbruch(true); }},
        {"Abbruch no", [&] { abbruch(false); }},
    };
    // at() throws on an event name that is not in the map, so a misspelt row fails instead of
    // passing without doing anything.
    events.at(t.event)();
    EXPECT_EQ(phase(), t.to);
    EXPECT_EQ(view.take(), t.effects);
    // NeuMischen is left out because it changes the state even when the phase stays: from
    // PlayingFirst the counters fall from 1,0,1 to 0,0,0.
    if (t.from == t.to && t.event != "NeuMischen") {
        EXPECT_EQ(spiel.Stand(), before) << "nothing in the game changes";
    }
}

// No "board on" or "board off" occurs here. That is why a deal during play leads to PlayingFirst,
// while one after Won or Abandoned leads to Dealt.
const Ops dealt{"disarm", "repaint", "start on", "status 0,0,0"};
// No status operation is among them, so the fields keep their last values after giving up.
const Ops gaveUp{"ask Willst Du aufgeben?", "start off", "board off"};
const Ops askedOnly{"ask Willst Du aufgeben?"};

// Empty effects have two causes. With the board or the menu entry disabled, the helper drops the
// event; a press on a found pair or on the open first card does reach the game, which ignores
// cards that lie face up.
INSTANTIATE_TEST_SUITE_P(Transitions, PhaseTable, ::testing::Values(
    Transition{Phase::NotDealt, "NeuMischen", Phase::Dealt, dealt},
    Transition{Phase::Dealt, "NeuMischen", Phase::Dealt, dealt},
    Transition{Phase::Won, "NeuMischen", Phase::Dealt, dealt},
    Transition{Phase::Abandoned, "NeuMischen", Phase::Dealt, dealt},
    Transition{Phase::PlayingFirst, "NeuMischen", Phase::PlayingFirst, dealt},
    Transition{Phase::PlayingSecond, "NeuMischen", Phase::PlayingFirst, dealt},
    Transition{Phase::Dealt, "Spielbeginn", Phase::PlayingFirst, {"board on", "hand"}},
    Transition{Phase::PlayingFirst, "Spielbeginn", Phase::PlayingFirst, {"board on", "hand"}},
    Transition{Phase::PlayingSecond, "Spielbeginn", Phase::PlayingSecond, {"board on", "hand"}},
    Transition{Phase::NotDealt, "Spielbeginn", Phase::NotDealt, {}},
    Transition{Phase::Won, "Spielbeginn", Phase::Won, {}},
    Transition{Phase::Abandoned, "Spielbeginn", Phase::Abandoned, {}},
    Transition{Phase::PlayingFirst, "press first card", Phase::PlayingSecond, {"repaint"}},
    Transition{Phase::PlayingSecond, "press miss", Phase::PlayingFirst, {"repaint", "arm", "status 2,1,1"}},
    Transition{Phase::PlayingSecond, "press match", Phase::PlayingFirst, {"repaint", "arm", "status 2,0,2"}},
    Transition{Phase::PlayingFirst, "press found pair", Phase::PlayingFirst, {}},
    Transition{Phase::PlayingSecond, "press found pair", Phase::PlayingSecond, {}},
    Transition{Phase::PlayingSecond, "press first card again", Phase::PlayingSecond, {}},
    Transition{Phase::NotDealt, "press first card", Phase::NotDealt, {}},
    Transition{Phase::Dealt, "press first card", Phase::Dealt, {}},
    Transition{Phase::Won, "press first card", Phase::Won, {}},
    Transition{Phase::Abandoned, "press miss", Phase::Abandoned, {}},
    Transition{Phase::Dealt, "Abbruch yes", Phase::Abandoned, gaveUp},
    Transition{Phase::PlayingFirst, "Abbruch yes", Phase::Abandoned, gaveUp},
    Transition{Phase::PlayingSecond, "Abbruch yes", Phase::Abandoned, gaveUp},
    Transition{Phase::NotDealt, "Abbruch yes", Phase::NotDealt, gaveUp},
    Transition{Phase::Won, "Abbruch yes", Phase::Won, gaveUp},
    Transition{Phase::Abandoned, "Abbruch yes", Phase::Abandoned, gaveUp},
    Transition{Phase::NotDealt, "Abbruch no", Phase::NotDealt, askedOnly},
    Transition{Phase::Dealt, "Abbruch no", Phase::Dealt, askedOnly},
    Transition{Phase::PlayingFirst, "Abbruch no", Phase::PlayingFirst, askedOnly},
    Transition{Phase::PlayingSecond, "Abbruch no", Phase::PlayingSecond, askedOnly},
    Transition{Phase::Won, "Abbruch no", Phase::Won, askedOnly},
    Transition{Phase::Abandoned, "Abbruch no", Phase::Abandoned, askedOnly}),
    [](const ::testing::TestParamInfo<Transition>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names and wants each to
        // be unique, which the index ensures. The first row becomes "not_dealt_NeuMischen_0".
        std::string name = toString(info.param.from) + "_" + info.param.event;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name + "_" + std::to_string(info.index);
    });

TEST_F(TurnTest, AbbruchLeavesAnUnfinishedTurnAsItLayUntilTheNextDeal)
{
    reach(Phase::PlayingSecond);
    abbruch(true);
    EXPECT_FALSE(spiel.Stand().Karten(0, 0).Verdeckt);
    EXPECT_FALSE(spiel.Stand().ErsteKarte);
    EXPECT_EQ(view.fields(), "1,0,1") << "the status fields keep their values";

    deal();
    EXPECT_TRUE(spiel.Stand().ErsteKarte);
    EXPECT_TRUE(spiel.Stand().Karten(0, 0).Verdeckt);
}

TEST_F(TurnTest, APressOnTheCardsOfAMissBeforeTheTickStartsTheNextTurn)
{
    reach(Phase::PlayingFirst);
    press(0, 0);
    press(2, 0);  // miss: both face down in the state, still on screen
    view.take();
    // The state already has both cards face down, so this press counts as a first card: Bild1
    // becomes 2 and [0, 0] stays covered.
    press(2, 0);
    EXPECT_EQ(view.take(), (Ops{"repaint"}));
    EXPECT_FALSE(spiel.Stand().Karten(2, 0).Verdeckt);
    EXPECT_TRUE(spiel.Stand().Karten(0, 0).Verdeckt);
    EXPECT_EQ(spiel.Stand().Bild1, 2);
}

TEST_F(TurnTest, APressOffTheBoardIsARangeErrorBeforeAnythingChanges)
{
    // (-1, -1) is what the board's mapping gives for a point on no cell; the others
    // are cells that a wrong mapping could give.
    const Cell cells[] = {{-1, -1}, {6, 0}, {0, 4}, {-1, 0}, {0, -1}, {-5000, -5000}};
    // Columns run from 0 to 5 and rows from 0 to 3, so 6 and 4 are the first values past the end.
    // Both halves of a turn are tried, as each has different state to spoil.
    for (bool secondCard : {false, true}) {
        reach(secondCard ? Phase::PlayingSecond : Phase::PlayingFirst);
        const TSpielstand before = spiel.Stand();
        for (Cell cell : cells) {
            // Calls the game directly, without the enabled check in press().
            EXPECT_THROW(spiel.TischMouseDown(cell), rtl::ERangeError) << cell.col << "," << cell.row;
            EXPECT_EQ(spiel.Stand(), before);
            EXPECT_TRUE(view.take().empty());
        }
    }
}

TEST_F(TurnTest, NoTimerLeftEndsThePressHalfDoneAndTheNextDealMendsIt)
{
    reach(Phase::PlayingSecond);
    view.failArm = true;
    // The view logs "arm" and then throws. By then the card is turned and Versuche has gone from 1
    // to 2, while the match test, the change of turn and the status line would have followed.
    EXPECT_THROW(press(2, 0), rtl::EOutOfResources);
    EXPECT_EQ(view.take(), (Ops{"repaint", "arm"}));
    EXPECT_EQ(spiel.Stand().Versuche, 2);
    EXPECT_EQ(spiel.Stand().Fehler, 0) << "the match test did not run";
    EXPECT_FALSE(spiel.Stand().Karten(2, 0).Verdeckt);
    EXPECT_FALSE(spiel.Stand().ErsteKarte);
    EXPECT_EQ(view.fields(), "1,0,1") << "the status fields are not written";

    // Must be cleared before the next full turn, whose second card arms the timer again; the deal
    // itself only disarms it.
    view.failArm = false;
    deal();
    EXPECT_TRUE(spiel.Stand().ErsteKarte);
    EXPECT_EQ(view.fields(), "0,0,0");
    press(0, 0);
    press(1, 0);
    EXPECT_EQ(view.fields(), "1,0,1");
}
