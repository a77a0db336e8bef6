// What the game core asks of the screen: the board's operations, the main
// window's, and the two kinds of modal box; the front-ends provide them, tests
// provide recording fakes.
#pragma once

#include <string>

namespace game {

// A board cell; column -1 and row -1 when a point lies on no cell.
struct Cell {
    int col = -1;
    int row = -1;

    friend bool operator==(const Cell&, const Cell&) = default;
};

// How long a turned pair stays in view: the reveal timer's interval.
inline constexpr int RevealMilliseconds = 1000;

// The board grid Tisch as the screen shows it; the front-end provides it.
class BoardScreen {
public:
    virtual ~BoardScreen() = default;

    // Redraws all 24 cells from the board, returning only when the drawing is done.
    virtual void repaintBoard() = 0;
    // Lets the board take mouse presses, or makes it ignore them.
    virtual void setBoardEnabled(bool enabled) = 0;
    // Shows the hand cursor over the board from now on.
    virtual void setBoardHandCursor() = 0;
};

// The board as the game reaches it: the screen and the reveal timer Uhr (the
// program's core puts the two together; the timer's rules are rtl::TTimer's).
class BoardView : public BoardScreen {
public:
    // Starts the reveal timer if it is stopped; a running timer keeps
    // its due time. May throw EOutOfResources when no timer can be had.
    virtual void armTimer() = 0;
    // Stops the reveal timer; a stopped timer delivers no tick.
    virtual void disarmTimer() = 0;
};

// The two kinds of modal message box; while one is open the program's windows take
// no input, but timer ticks and repaints go on.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Shows text in a modal information box; returns when it is closed.
    virtual void showInformation(const std::string& text) = 0;
    // Asks text in a modal yes/no box; true only for the answer "&Ja".
    virtual bool askYesNo(const std::string& text) = 0;
};

// The main window around the board: its menu command "&Spielbeginn", its status
// fields and its message boxes.
class GameWindow : public Dialogs {
public:
    // Makes the menu command "&Spielbeginn" available, or greys it out.
    virtual void setSpielbeginnEnabled(bool enabled) = 0;
    // Writes the three status fields, in this order: turns, misses, pairs.
    virtual void writeStatusFields(const std::string& versuche, const std::string& fehler,
                                   const std::string& treffer) = 0;
};

} // namespace game
