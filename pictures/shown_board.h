// What each of the board's cells showed when it was last painted, and the name
// assistive technology reads for it.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "bitmap/bitmap.h"
#include "game/karten.h"
#include "pictures/bildsatz.h"

namespace pictures {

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
ShownCell ShownOf(int slot, const bitmap::TBitmap* bild, const TBildSatz* satz);

// The name of what a cell shows, in UTF-8: the face's file name without ".bmp"
// ("Herz Dame"), "verdeckt" for the back, "leer" for nothing; a face of an unknown
// set is named "aufgedeckt".
std::string CellName(const ShownCell& shown);

// What each of the board's cells showed when it was last painted; at start every
// cell shows nothing. The board painter notes each cell it paints (BoardScene::shown),
// so that the names read from here change exactly when the drawing does: a miss,
// turned face down in the game's state at once, reads as its faces until the
// repaint at the tick.
class ShownBoard {
public:
    // Called after a note changed what a cell shows, with that cell.
    std::function<void(int col, int row)> OnChange;

    // Notes what the cell at col, row showed as it was drawn; true (after OnChange)
    // when that differs from what it showed before. A cell off the board raises
    // ERangeError.
    bool note(int col, int row, const ShownCell& shown);
    const ShownCell& at(int col, int row) const;
    std::string name(int col, int row) const { return CellName(at(col, row)); }

private:
    std::array<ShownCell, game::Spalten * game::Zeilen> cells_{};
};

} // namespace pictures
