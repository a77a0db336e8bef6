// The players that stand in for the user: one that plays a script, one that looks
// at the board and plays a game to its end. A player gives the window's events
// one by one and answers its questions.
#pragma once

#include <deque>
#include <istream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "program/menu.h"

namespace headless {

class TPaarfix;

// An event for the main window: a menu entry (a, b: its command and set), a press
// (a, b: a point in the board's client coordinates), a wait (a: milliseconds) or
// the title bar's close box.
struct Event {
    enum class Kind { Menu, Press, Wait, Close };
    Kind kind;
    int a = 0;
    int b = -1;
};

class Player {
public:
    virtual ~Player() = default;
    // The next event, the window as it is now in view; none ends the message loop.
    virtual std::optional<Event> next(const TPaarfix& window) = 0;
    // The answer to a yes/no box: true for "&Ja".
    virtual bool answer(const std::string& question) = 0;
};

// Plays a script of one event a line; "#" begins a comment:
//   menu NAME     the menu entry of that name (NeuMischen, Spielbeginn, Computer, Tips...)
//   press X Y     a press at a point in the board's client coordinates
//   click COL ROW a press in the middle of that cell, by the board's measures now
//   wait MS       time passing
//   answer ja|nein  the answer to the next question; without one the answer is no
//   close         the title bar's close box
class ScriptedPlayer final : public Player {
public:
    // Throws std::invalid_argument naming the line for a line it does not know.
    explicit ScriptedPlayer(std::istream& script);

    std::optional<Event> next(const TPaarfix& window) override;
    bool answer(const std::string& question) override;

private:
    struct Step {
        Event event;
        bool cell = false;  // a click: a and b are the cell's column and row
    };
    std::deque<Step> steps_;
    std::deque<std::pair<std::size_t, bool>> answers_;  // each before the step of that index
    std::size_t done_ = 0;
};

// Deals, starts and plays one game to "Geschafft!": turns a pair it knows, else a
// card it has not seen (then its partner when that is known), remembering every
// face the board shows; waits out each reveal; then closes the window, answering
// yes. The unseen card is drawn at random from seed.
class LookingPlayer final : public Player {
public:
    explicit LookingPlayer(unsigned seed) : engine_(seed) {}

    std::optional<Event> next(const TPaarfix& window) override;
    bool answer(const std::string&) override { return true; }

private:
    std::optional<Event> turn(const TPaarfix& window);

    std::mt19937 engine_;
    enum class Phase { Deal, Start, Play, Close, Done } phase_ = Phase::Deal;
    std::vector<int> seen_;  // the face each cell showed, by col + 6 * row; 0 for unseen
    int first_ = -1;         // the turn's first card, while its second is to come
    std::deque<Event> queued_;
};

} // namespace headless
