// Test doubles for the game core: a board view and main window that record every
// operation, and a random source that plays back a script.
#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/game_view.h"
#include "rtl/errors.h"
#include "rtl/random.h"

namespace testing_game {

// Both the board view and the main window, recording into one list so that the order
// of their operations shows.
class RecordingView : public game::BoardView, public game::GameWindow {
public:
    std::vector<std::string> ops;  // every operation, in order
    bool boardEnabled = false;
    bool spielbeginnEnabled = true;  // the menu entry starts enabled until the board setup
    bool timerArmed = true;          // the timer is created armed
    bool answerYes = false;          // the answer to the next question
    bool failArm = false;            // arming throws as if no timer were left
    std::string versuche, fehler, treffer;  // the status fields
    std::string fieldsAtInformation;        // the status fields while the last box was open

    std::string fields() const { return versuche + "," + fehler + "," + treffer; }

    void repaintBoard() override { ops.push_back("repaint"); }
    void armTimer() override
    {
        ops.push_back("arm");
        if (failArm)
            throw rtl::EOutOfResources("Nicht genügend Timer verfügbar");
        timerArmed = true;
    }
    void disarmTimer() override
    {
        ops.push_back("disarm");
        timerArmed = false;
    }
    void setBoardEnabled(bool enabled) override
    {
        ops.push_back(enabled ? "board on" : "board off");
        boardEnabled = enabled;
    }
    void setBoardHandCursor() override { ops.push_back("hand"); }
    void setSpielbeginnEnabled(bool enabled) override
    {
        ops.push_back(enabled ? "start on" : "start off");
        spielbeginnEnabled = enabled;
    }
    void showInformation(const std::string& text) override
    {
        ops.push_back("info " + text);
        fieldsAtInformation = fields();
    }
    bool askYesNo(const std::string& text) override
    {
        ops.push_back("ask " + text);
        return answerYes;
    }
    void writeStatusFields(const std::string& v, const std::string& f, const std::string& t) override
    {
        versuche = v;
        fehler = f;
        treffer = t;
        ops.push_back("status " + fields());
    }
    // The operations since the last call.
    std::vector<std::string> take()
    {
        auto out = std::move(ops);
        ops.clear();
        return out;
    }
};

// Plays back scripted draws (values 0..23); running out of script is a test fault.
class ScriptedRandom : public rtl::RandomSource {
public:
    std::deque<int> script;
    int seedings = 0;
    int draws = 0;

    void randomize() override { ++seedings; }
    int random(int range) override
    {
        if (range != 24)
            throw std::logic_error("the deal draws below 24");
        if (script.empty())
            throw std::logic_error("random script exhausted");
        ++draws;
        const int n = script.front();
        script.pop_front();
        return n;
    }
};

// Draw values (0..23) that deal the numbers 1..24 in this order with no redraws.
inline std::deque<int> drawsFor(const std::vector<int>& numbers)
{
    std::deque<int> out;
    for (int n : numbers)
        out.push_back(n - 1);
    return out;
}

// Numbers 1..24 that lay the pairs side by side, row by row: 1 1 2 2 3 3 / 4 4 5 5 6 6 / ...
inline std::vector<int> pairsSideBySide()
{
    std::vector<int> out;
    for (int p = 1; p <= 12; ++p) {
        out.push_back(p);
        out.push_back(p + 12);
    }
    return out;
}

} // namespace testing_game
