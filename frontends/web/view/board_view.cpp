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
    tisch_.setPictures(&pictures_);
    tisch_.OnShow = [](const std::vector<std::uint8_t>& rgba, int width, int height, const Rect& changed,
                       double scale) {
        paarfix_put_board(rgba.data(), width, height, changed.x, changed.y, changed.width, changed.height, scale);
    };
    tisch_.OnScale = [] { return paarfix_board_scale(); };
}

void TBoardView::setSource(const game::TKarten* karten, const pictures::TBilder* bilder, SharpSource sharp)
{
    if (karten && bilder)
        pictures_.setSource(*karten, *bilder, std::move(sharp));
    else
        pictures_ = {};
}

void TBoardView::setBoardEnabled(bool enabled)
{
    tisch_.setEnabled(enabled);
    paarfix_set_board_enabled(enabled ? 1 : 0);
}

void TBoardView::setBoardHandCursor()
{
    paarfix_set_board_hand_cursor();
}

} // namespace web
