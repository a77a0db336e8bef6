// What assistive technology reads of the board and the status fields: each cell's
// name as its last drawing shows it, its place, and the counters' announcement.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "bitmap/bitmap.h"
#include "game/karten.h"
#include "pictures/bildsatz.h"

namespace program {

// The names of a cell that shows a card back and of one that shows nothing.
inline constexpr const char* TextVerdeckt = "verdeckt";
inline constexpr const char* TextLeer = "leer";

// What one cell showed when it was drawn: nothing, the card back, or a face with the
// name of its picture file (Windows-1252, as the set table holds it; nullptr when the
// set it came from is not known).
struct ShownCell {
    enum class Kind { Nothing, Back, Face };
    Kind kind = Kind::Nothing;
    const char* face = nullptr;

    // The same kind, and for a face the same name.
    friend bool operator==(const ShownCell& a, const ShownCell& b)
    {
        if (a.kind != b.kind)
            return false;
        if (a.kind != Kind::Face || a.face == b.face)
            return true;
        return a.face && b.face && std::string_view(a.face) == b.face;
    }
};

// What a cell drawn from slot (0 the back) shows with the picture bild, loaded from
// the set satz: nothing when bild is null or empty.
ShownCell ShownOf(int slot, const bitmap::TBitmap* bild, const pictures::TBildSatz* satz);

// The name of what a cell shows, in UTF-8: the face's file name without ".bmp"
// ("Herz Dame"), "verdeckt" for the back, "leer" for nothing; a face of an unknown
// set is named "aufgedeckt".
std::string CellName(const ShownCell& shown);

// A cell's place, counted from 1: "Zeile 2, Spalte 3" for column 2, row 1.
std::string CellPlace(int col, int row);

// The status fields' announcement, each counter after its label:
// "Versuch 3, Fehler 2, Treffer 1".
std::string CountersAnnouncement(const std::string& versuche, const std::string& fehler,
                                 const std::string& treffer);

// What each of the board's cells showed when it was last drawn; at start every cell
// shows nothing. A front-end notes each cell as it draws it and reads the names from
// here, so that they change exactly when the drawing does: a miss, turned face down
// in the game's state at once, reads as its faces until the repaint at the tick.
class ShownBoard {
public:
    // Notes what the cell at col, row showed as it was drawn; true when that differs
    // from what it showed before. A cell off the board raises ERangeError.
    bool note(int col, int row, const ShownCell& shown);
    const ShownCell& at(int col, int row) const;
    std::string name(int col, int row) const { return CellName(at(col, row)); }

private:
    std::array<ShownCell, game::Spalten * game::Zeilen> cells_{};
};

} // namespace program
