// The board's text picture.
#include "board_view.h"

namespace headless {

void TBoardView::setSource(const game::TKarten& karten, const pictures::TBilder& bilder)
{
    karten_ = &karten;
    bilder_ = &bilder;
}

void TBoardView::repaintBoard()
{
    std::string picture;
    for (int row = 0; row < game::Zeilen; ++row) {
        for (int col = 0; col < game::Spalten; ++col) {
            if (col > 0)
                picture += ' ';
            if (!karten_ || !bilder_) {
                picture += "  ";
                continue;
            }
            const int slot = pictures::SlotOf((*karten_)(col, row));
            const bitmap::TBitmap* bild = (*bilder_)[slot].get();
            if (!bild || bild->Empty())
                picture += "..";
            else if (slot == 0)
                picture += "##";
            else
                picture += (slot < 10 ? "0" : "") + std::to_string(slot);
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
