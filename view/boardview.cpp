// Drawing the cards, the reveal tick and the board operations of the game core.
#include "boardview.h"

#include <QPainter>

namespace view {

TBoardView::TBoardView(QWidget* parent, const game::TKarten& karten, const TBilder& bilder,
                       std::unique_ptr<platform::TTimer> uhr)
    : karten_(karten)
    , bilder_(bilder)
    , tisch_(new platform::TDrawGrid(parent))
    , uhr_(uhr ? std::move(uhr) : std::make_unique<platform::TTimer>(nullptr, true, 1000))
{
    tisch_->setColCount(game::Spalten);
    tisch_->setRowCount(game::Zeilen);
    tisch_->setDefaultColWidth(71);
    tisch_->setDefaultRowHeight(96);
    tisch_->setGridLineWidth(2);
    // The outer size follows from the cells: 6 × (71 + 2) + 4 = 442 and 4 × (96 + 2) + 4 = 396,
    // the same sum that Bildwechsel forms for a new set.
    tisch_->setGeometry(8, 8, 442, 396);
    tisch_->setEnabled(false);
    tisch_->OnDrawCell = [this](int col, int row, const QRect&, platform::TGridDrawState, QPainter& painter) {
        TischDrawCell(col, row, painter);
    };
    tisch_->OnCellOpaque = [this](int col, int row) { return CellCovered(col, row); };
    uhr_->OnTimer = [this] { UhrTimer(); };
}

TBoardView::~TBoardView()
{
    // The parent owns the grid, so it may already be gone, which the QPointer shows as null. If it
    // lives on, its handlers must go, because they capture this view.
    if (tisch_) {
        tisch_->OnDrawCell = nullptr;
        tisch_->OnCellOpaque = nullptr;
        tisch_->OnMouseDown = nullptr;
    }
}

void TBoardView::setOnMouseDown(platform::TDrawGrid::MouseDownHandler handler)
{
    tisch_->OnMouseDown = std::move(handler);
}

void TBoardView::repaintBoard()
{
    tisch_->Repaint();
}

void TBoardView::armTimer()
{
    uhr_->setEnabled(true);
}

void TBoardView::disarmTimer()
{
    uhr_->setEnabled(false);
}

void TBoardView::setBoardEnabled(bool enabled)
{
    tisch_->setEnabled(enabled);
}

void TBoardView::setBoardHandCursor()
{
    tisch_->setCursor(Qt::PointingHandCursor);
}

game::Cell TBoardView::cellAt(int x, int y) const
{
    const platform::TGridCoord cell = tisch_->MouseToCell(x, y);
    return {cell.X, cell.Y};
}

void TBoardView::TischDrawCell(int col, int row, QPainter& painter)
{
    // At 71 × 96 with lines of 2, column 2, row 1 starts at (146, 98).
    const int x = col * (tisch_->DefaultColWidth() + tisch_->GridLineWidth());
    const int y = row * (tisch_->DefaultRowHeight() + tisch_->GridLineWidth());
    const game::TKarte& karte = karten_(col, row);
    const int slot = karte.Verdeckt ? 0 : karte.Bild;
    const auto& bild = bilder_[slot];
    if (!bild || bild->Empty())
        return;
    // The checked access to bilder_ above has already raised for a slot outside 0..12, so the cast
    // cannot turn a negative number into a huge index.
    painter.drawImage(QPoint(x, y), images_[static_cast<std::size_t>(slot)].of(*bild));
}

bool TBoardView::CellCovered(int col, int row) const
{
    const game::TKarte& karte = karten_(col, row);
    const int slot = karte.Verdeckt ? 0 : karte.Bild;
    // Answers false where bilder_[slot] would raise, leaving the error to the drawing.
    if (slot < 0 || slot >= Bildzahl)
        return false;
    // A 71 × 96 picture left in a 90 × 90 cell is too narrow and gives false.
    const auto& bild = bilder_[slot];
    return bild && !bild->Empty() && bild->Width() >= tisch_->DefaultColWidth()
           && bild->Height() >= tisch_->DefaultRowHeight();
}

void TBoardView::UhrTimer()
{
    // The tick turns no card itself; it shows whatever Verdeckt holds by now. Disarming afterwards
    // means the next tick needs a new armTimer.
    repaintBoard();
    disarmTimer();
}

} // namespace view
