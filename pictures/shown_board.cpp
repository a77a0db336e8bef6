// What the board's cells showed when last painted, and their names.
#include "pictures/shown_board.h"

#include "rtl/checked.h"
#include "rtl/cp1252.h"

namespace pictures {

namespace {

// Turns what was drawn in a cell into a small record, keeps one record per board cell in a flat
// array, row after row, and makes the cell's name from it. Column and row are checked separately,
// so a column too large cannot land in the next row.
std::size_t indexOf(int col, int row)
{
    return static_cast<std::size_t>(rtl::checkedIndex(row, 0, game::Zeilen - 1) * game::Spalten
                                    + rtl::checkedIndex(col, 0, game::Spalten - 1));
}

} // namespace

ShownCell ShownOf(int slot, const bitmap::TBitmap* bild, const TBildSatz* satz)
{
    if (!bild || bild->Empty())
        return {};
    if (slot == 0)
        return {ShownCell::Kind::Back, nullptr};
    const int n = rtl::checkedIndex(slot, 1, Bildzahl - 1);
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

bool ShownBoard::note(int col, int row, const ShownCell& shown)
{
    ShownCell& cell = cells_[indexOf(col, row)];
    const bool changed = cell != shown;
    // The record is stored before OnChange runs, so a handler that asks for the cell's name gets
    // the new one.
    cell = shown;
    if (changed && OnChange)
        OnChange(col, row);
    return changed;
}

const ShownCell& ShownBoard::at(int col, int row) const
{
    return cells_[indexOf(col, row)];
}

} // namespace pictures
