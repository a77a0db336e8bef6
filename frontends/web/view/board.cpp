// Drawing the cards and the board operations of the game core.
#include "view/board.h"

#include "platform/bridge.h"
#include "program/layout.h"

namespace web {

namespace {

constexpr pictures::GridGeometry StartGrid{};

} // namespace

TBoard::TBoard()
    : tisch_(program::mainwindow::Board.width, program::mainwindow::Board.height, StartGrid.colWidth,
             StartGrid.rowHeight)
    , uhr_(system_, false, game::RevealMilliseconds)
{
    tisch_.OnDrawCell = [this](int col, int row) { TischDrawCell(col, row); };
    tisch_.OnShow = [](const std::vector<std::uint8_t>& rgba, int width, int height, const Rect& changed,
                       double scale) {
        paarfix_put_board(rgba.data(), width, height, changed.x, changed.y, changed.width, changed.height, scale);
    };
    tisch_.OnScale = [] { return paarfix_board_scale(); };
}

void TBoard::setSource(const game::TKarten* karten, const pictures::TBilder* bilder, SharpSource sharp)
{
    karten_ = karten;
    bilder_ = bilder;
    sharp_ = std::move(sharp);
}

void TBoard::setBoardEnabled(bool enabled)
{
    tisch_.setEnabled(enabled);
    paarfix_set_board_enabled(enabled ? 1 : 0);
}

void TBoard::setBoardHandCursor()
{
    paarfix_set_board_hand_cursor();
}

void TBoard::TischDrawCell(int col, int row)
{
    if (!karten_ || !bilder_)
        return;
    // From the cell's top-left corner, at the picture's own size.
    const Rect cell = tisch_.CellRect(col, row);
    const int slot = pictures::SlotOf((*karten_)(col, row));
    const auto& bild = (*bilder_)[slot];
    if (!bild || bild->Empty())
        return;
    // The twice-size picture covers the same layout pixels as the slot's own.
    const bitmap::TBitmap* sharp = tisch_.Scale() > 1 && sharp_ ? sharp_(slot) : nullptr;
    tisch_.drawPicture(cell.x, cell.y, bild->Width(), bild->Height(), pictures::viewOf(sharp ? *sharp : *bild));
}

} // namespace web
