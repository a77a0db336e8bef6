// The board's operations on the grid and the timer, and what its cells show.
#include "board_view.h"

#include "accessibility.h"
#include "program/layout.h"

namespace view {

// Sets up the grid and the timer and passes the board's operations on to the grid; the drawing
// itself runs through pictures_ and shown_, which the grid reaches by pointer. Show fills
// pictures_ with its source. When shown_ reports a changed cell, the grid is told that the cell's
// name changed, and OnCellName answers from the same shown_. The destructor takes these links
// back.
TBoardView::TBoardView(QWidget* parent, std::unique_ptr<platform::TTimer> uhr)
    : tisch_(new platform::TDrawGrid(parent))
    , uhr_(uhr ? std::move(uhr) : std::make_unique<platform::TTimer>(nullptr, false, game::RevealMilliseconds))
{
    const pictures::GridGeometry grid = pictures::StartSatz.grid();
    const pictures::Rect& place = program::mainwindow::Board;
    tisch_->setColCount(grid.colCount);
    tisch_->setRowCount(grid.rowCount);
    tisch_->setDefaultColWidth(grid.colWidth);
    tisch_->setDefaultRowHeight(grid.rowHeight);
    tisch_->setGridLineWidth(grid.lineWidth);
    tisch_->setGeometry(place.x, place.y, place.width, place.height);
    tisch_->setEnabled(false);
    tisch_->setPictures(&pictures_);
    tisch_->setShown(&shown_);
    shown_.OnChange = [this](int col, int row) { platform::NotifyCellNameChanged(*tisch_, col, row); };
    tisch_->OnCellName = [this](int col, int row) { return QString::fromStdString(shown_.name(col, row)); };
    tisch_->setAccessibleName(QStringLiteral("Tisch"));
    tisch_->OnMouseDown = [this](Qt::MouseButton, platform::TShiftState, int x, int y) {
        // Tested at each press, so the handler may be set or exchanged after construction.
        if (OnMouseDown)
            OnMouseDown(x, y);
    };
}

TBoardView::~TBoardView()
{
    // The parent window may have deleted the grid already, which leaves the QPointer null. A grid
    // that lives on must lose its pointers to the members and the lambdas holding this.
    if (tisch_) {
        tisch_->setPictures(nullptr);
        tisch_->setShown(nullptr);
        tisch_->OnCellName = nullptr;
        tisch_->OnMouseDown = nullptr;
    }
}

void TBoardView::Show(const game::TKarten& karten, const pictures::TBilder& bilder, SharpPicture sharp,
                      SlotSet sets)
{
    // The grid has pointed to pictures_ since construction, so it isn't touched here.
    pictures_.setSource(karten, bilder, std::move(sharp), std::move(sets));
}

void TBoardView::repaintBoard() { tisch_->Repaint(); }
void TBoardView::setBoardEnabled(bool enabled) { tisch_->setEnabled(enabled); }
void TBoardView::setBoardHandCursor() { tisch_->setCursor(Qt::PointingHandCursor); }
void TBoardView::setDefaultColWidth(int width) { tisch_->setDefaultColWidth(width); }
void TBoardView::setDefaultRowHeight(int height) { tisch_->setDefaultRowHeight(height); }
void TBoardView::setHeight(int height) { tisch_->setHeight(height); }
void TBoardView::setWidth(int width) { tisch_->setWidth(width); }

} // namespace view
