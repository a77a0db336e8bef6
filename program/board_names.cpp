// The board's cell names, their places and the counters' announcement.
#include "program/board_names.h"

#include "program/texts.h"
#include "rtl/checked.h"
#include "rtl/cp1252.h"

namespace program {

namespace {

std::size_t indexOf(int col, int row)
{
    return static_cast<std::size_t>(rtl::checkedIndex(row, 0, game::Zeilen - 1) * game::Spalten
                                    + rtl::checkedIndex(col, 0, game::Spalten - 1));
}

} // namespace

ShownCell ShownOf(int slot, const bitmap::TBitmap* bild, const pictures::TBildSatz* satz)
{
    if (!bild || bild->Empty())
        return {};
    if (slot == 0)
        return {ShownCell::Kind::Back, nullptr};
    const int n = rtl::checkedIndex(slot, 1, pictures::Bildzahl - 1);
    return {ShownCell::Kind::Face, satz ? satz->names[static_cast<std::size_t>(n)] : nullptr};
}

std::string CellName(const ShownCell& shown)
{
    switch (shown.kind) {
    case ShownCell::Kind::Back: return TextVerdeckt;
    case ShownCell::Kind::Face: return shown.face ? rtl::cp1252ToUtf8(shown.face) : "aufgedeckt";
    case ShownCell::Kind::Nothing: break;
    }
    return TextLeer;
}

std::string CellPlace(int col, int row)
{
    return "Zeile " + std::to_string(row + 1) + ", Spalte " + std::to_string(col + 1);
}

std::string CountersAnnouncement(const std::string& versuche, const std::string& fehler,
                                 const std::string& treffer)
{
    return std::string(LabelVersuch) + " " + versuche + ", " + LabelFehler + " " + fehler + ", " + LabelTreffer
           + " " + treffer;
}

bool ShownBoard::note(int col, int row, const ShownCell& shown)
{
    ShownCell& cell = cells_[indexOf(col, row)];
    const bool changed = cell != shown;
    cell = shown;
    return changed;
}

const ShownCell& ShownBoard::at(int col, int row) const
{
    return cells_[indexOf(col, row)];
}

} // namespace program
