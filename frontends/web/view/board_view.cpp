// The board's pictures, the page's hooks of the draw grid, and the board operations
// of the game core.
#include "view/board_view.h"

#include "platform/bridge.h"
#include "program/layout.h"

namespace web {

namespace {

constexpr pictures::GridGeometry StartGrid{};

} // namespace

TBoardView::TBoardView()
    : tisch_(program::mainwindow::Board.width, program::mainwindow::Board.height, StartGrid.colWidth,
             StartGrid.rowHeight)
    , uhr_(system_, false, game::RevealMilliseconds)
{
    // The grid is given the addresses of pictures_ and shown_, and a hook below captures this, so
    // a built TBoardView must stay where it is. Both members are declared before tisch_ and so
    // outlive it.
    tisch_.setPictures(&pictures_);
    tisch_.OnShow = [](const std::vector<std::uint8_t>& rgba, int width, int height, const Rect& changed,
                       double scale) {
        paarfix_put_board(rgba.data(), width, height, changed.x, changed.y, changed.width, changed.height, scale);
    };
    tisch_.OnScale = [] { return paarfix_board_scale(); };
    tisch_.setShown(&shown_);
    shown_.OnChange = [this](int col, int row) {
        // Changes before announceCells are held back here; its full pass then reports what the
        // cells show by that time.
        if (announced_)
            paarfix_set_cell(col, row, shown_.name(col, row).c_str(), program::CellPlace(col, row).c_str());
    };
    tisch_.OnCurrentChanged = [](game::Cell cell) { paarfix_set_current_cell(cell.col, cell.row); };
}

void TBoardView::announceCells()
{
    // Set before the pass, so that a change from here on reaches the page through OnChange.
    announced_ = true;
    for (int row = 0; row < tisch_.RowCount(); ++row)
        for (int col = 0; col < tisch_.ColCount(); ++col)
            paarfix_set_cell(col, row, shown_.name(col, row).c_str(), program::CellPlace(col, row).c_str());
    paarfix_set_current_cell(0, 0);
}

void TBoardView::setSource(const game::TKarten* karten, const pictures::TBilder* bilder, SharpSource sharp,
                       SetSource sets)
{
    // Both are needed: if either is null, the pictures are emptied. Assigning to pictures_ keeps
    // its address, so the grid's pointer stays valid.
    if (karten && bilder)
        pictures_.setSource(*karten, *bilder, std::move(sharp), std::move(sets));
    else
        pictures_ = {};
}

void TBoardView::setBoardEnabled(bool enabled)
{
    // The grid and the page each keep their own enabled state, so both are told.
    tisch_.setEnabled(enabled);
    paarfix_set_board_enabled(enabled ? 1 : 0);
}

void TBoardView::setBoardHandCursor()
{
    paarfix_set_board_hand_cursor();
}

} // namespace web
