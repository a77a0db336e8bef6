// What assistive technology reads of the board and the status fields besides each
// cell's name (pictures::ShownBoard): the cells' places and the counters'
// announcement.
#pragma once

#include <string>

#include "pictures/shown_board.h"

namespace program {

// A cell's place, counted from 1: "Zeile 2, Spalte 3" for column 2, row 1.
std::string CellPlace(int col, int row);

// The status fields' announcement, each counter after its label:
// "Versuch 3, Fehler 2, Treffer 1".
std::string CountersAnnouncement(const std::string& versuche, const std::string& fehler,
                                 const std::string& treffer);

} // namespace program
