// The board cells' places and the counters' announcement.
#include "program/board_names.h"

#include "program/texts.h"

namespace program {

std::string CellPlace(int col, int row)
{
    // Both arguments count from 0 and the row is spoken first: col 0, row 3 gives "Zeile 4, Spalte
    // 1".
    return "Zeile " + std::to_string(row + 1) + ", Spalte " + std::to_string(col + 1);
}

std::string CountersAnnouncement(const std::string& versuche, const std::string& fehler,
                                 const std::string& treffer)
{
    // The first label becomes a std::string so that every + joins strings.
    return std::string(LabelVersuch) + " " + versuche + ", " + LabelFehler + " " + fehler + ", " + LabelTreffer
           + " " + treffer;
}

} // namespace program
