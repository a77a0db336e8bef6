// What the game core asks of the screen: the board view and the main window
// provide these operations, and tests provide a recording fake.
#pragma once

#include <string>

namespace game {

// A board cell; column -1 and row -1 when a point lies on no cell.
struct Cell {
    int col = -1;
    int row = -1;

    friend bool operator==(const Cell&, const Cell&) = default;
};

class GameView {
public:
    virtual ~GameView() = default;

    // Redraws all 24 cells from the board, returning only when the drawing is done.
    virtual void repaintBoard() = 0;
    // Starts the one-second reveal timer if it is stopped; a running timer keeps
    // its due time. May throw EOutOfResources when no timer can be had.
    virtual void armTimer() = 0;
    // Stops the reveal timer; a stopped timer delivers no tick.
    virtual void disarmTimer() = 0;
    // Lets the board take mouse presses, or makes it ignore them.
    virtual void setBoardEnabled(bool enabled) = 0;
    // Shows the hand cursor over the board from now on.
    virtual void setBoardHandCursor() = 0;
    // Makes the menu command "&Spielbeginn" available, or greys it out.
    virtual void setSpielbeginnEnabled(bool enabled) = 0;
    // Shows text in a modal information box; returns when it is closed.
    virtual void showInformation(const std::string& text) = 0;
    // Asks text in a modal yes/no box; true only for the answer "&Ja".
    virtual bool askYesNo(const std::string& text) = 0;
    // Writes the three status fields, in this order: turns, misses, pairs.
    virtual void writeStatusFields(const std::string& versuche, const std::string& fehler,
                                   const std::string& treffer) = 0;
    // The cell under a point in the board's client coordinates.
    virtual Cell cellAt(int x, int y) const = 0;
};

} // namespace game
