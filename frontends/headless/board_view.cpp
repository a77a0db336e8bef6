// The board's text picture, painted by the core's board painter on a text canvas.
#include "board_view.h"

#include <array>

#include "pictures/board_painter.h"

namespace headless {

namespace {

using Cells = std::array<std::string, game::Spalten * game::Zeilen>;

// The board's drawing operations on text: a picture drawn at a cell's corner writes
// the slot's label into that cell; fills and the focus rectangle leave the text as
// it is, so a cell the painter draws no picture into keeps "..".
class TextCanvas final : public pictures::BoardCanvas {
public:
    TextCanvas(const pictures::GridGeometry& grid, Cells& cells) : grid_(grid), cells_(cells) {}

    void fill(const pictures::Rect&, pictures::BoardColour) override {}
    void drawPicture(const pictures::Rect& at, const pictures::CellPicture& picture) override
    {
        const game::Cell cell = grid_.cellAt(at.x, at.y);
        if (cell.col < 0)
            return;
        std::string& text = cells_[static_cast<std::size_t>(cell.row * game::Spalten + cell.col)];
        text = picture.slot == 0 ? "##" : (picture.slot < 10 ? "0" : "") + std::to_string(picture.slot);
    }
    void drawFocusRect(const pictures::Rect&) override {}

private:
    const pictures::GridGeometry& grid_;
    Cells& cells_;
};

} // namespace

void TBoardView::setSource(const game::TKarten& karten, const pictures::TBilder& bilder)
{
    pictures_.setSource(karten, bilder);
    sourced_ = true;
}

void TBoardView::repaintBoard()
{
    Cells cells;
    cells.fill(sourced_ ? ".." : "  ");
    if (sourced_) {
        const pictures::BoardScene scene{grid_, {}, grid_.clientWidth(), grid_.clientHeight(), nullptr, false,
                                         &pictures_, nullptr};
        TextCanvas canvas(grid_, cells);
        pictures::PaintBoard(scene, canvas, pictures::Rect{0, 0, scene.width, scene.height});
    }
    std::string picture;
    for (int row = 0; row < game::Zeilen; ++row) {
        for (int col = 0; col < game::Spalten; ++col) {
            if (col > 0)
                picture += ' ';
            picture += cells[static_cast<std::size_t>(row * game::Spalten + col)];
        }
        picture += '\n';
    }
    picture_ = std::move(picture);
    marked_ = false;
    ++repaints_;
}

void TBoardView::paintMarked()
{
    if (marked_)
        repaintBoard();
}

} // namespace headless
