// The board: 24 cells in 6 columns and 4 rows, each a picture number and a face-down flag.
#pragma once

#include <cstdint>

#include "rtl/checked.h"

namespace game {

constexpr int Spalten = 6;  // columns 0..5, left to right
constexpr int Zeilen = 4;   // rows 0..3, top to bottom
constexpr int Paare = 12;   // picture numbers 1..12, each dealt twice

// One board cell. A new cell holds picture 0 and lies face up; the board setup
// turns every cell face down.
struct TKarte {
    std::int32_t Bild = 0;  // picture number 0..12; 0 until the first deal
    bool Verdeckt = false;  // true while the card lies face down

    friend bool operator==(const TKarte&, const TKarte&) = default;
};

// The board, indexed [column, row]. An index outside 0..5 or 0..3 raises ERangeError.
class TKarten {
public:
    TKarte& operator()(int spalte, int zeile) { return zeilen_[zeile][spalte]; }
    const TKarte& operator()(int spalte, int zeile) const { return zeilen_[zeile][spalte]; }

    friend bool operator==(const TKarten&, const TKarten&) = default;

private:
    rtl::RangeArray<rtl::RangeArray<TKarte, 0, Spalten - 1>, 0, Zeilen - 1> zeilen_;
};

} // namespace game
