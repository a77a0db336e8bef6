// Drawing the cards, and the board's operations on the grid and the timer.
#include "boardview.h"

#include <QPainter>

#include "accessibility.h"
#include "devicepixels.h"
#include "program/layout.h"

namespace view {

// Draws the cards from callbacks of the grid and passes presses and timer ticks to the owner's
// handlers. Painting a cell goes through TischDrawCell: drawnAt looks up slot and picture,
// noteDrawn records them for the cell's name, and the slot's entry in images_ supplies the image
// to blit. CellExtent answers the grid's question about the picture's size by a lookup that
// doesn't raise. Both lookups read the board and slots that Show stored.
TBoardView::TBoardView(QWidget* parent, std::unique_ptr<platform::TTimer> uhr)
    : tisch_(new platform::TDrawGrid(parent))
    , uhr_(uhr ? std::move(uhr) : std::make_unique<platform::TTimer>(nullptr, true, game::RevealMilliseconds))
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
    tisch_->OnDrawCell = [this](int col, int row, const QRect& rect, platform::TGridDrawState state,
                                QPainter& painter) { TischDrawCell(col, row, rect, state, painter); };
    tisch_->OnCellExtent = [this](int col, int row) { return CellExtent(col, row); };
    tisch_->OnCellName = [this](int col, int row) { return QString::fromStdString(shown_.name(col, row)); };
    tisch_->setAccessibleName(QStringLiteral("Tisch"));
    tisch_->OnMouseDown = [this](Qt::MouseButton, platform::TShiftState, int x, int y) {
        if (OnMouseDown)
            OnMouseDown(x, y);
    };
    // uhr_ belongs to the view, so the destructor needn't take this callback back as it does those
    // of the grid, which the parent window owns.
    uhr_->OnTimer = [this] {
        if (OnTimer)
            OnTimer();
    };
}

TBoardView::~TBoardView()
{
    // Null when the parent window has deleted the grid first; otherwise the grid may outlive the
    // view, and its callbacks hold this.
    if (tisch_) {
        tisch_->OnDrawCell = nullptr;
        tisch_->OnCellExtent = nullptr;
        tisch_->OnCellName = nullptr;
        tisch_->OnMouseDown = nullptr;
    }
}

void TBoardView::Show(const game::TKarten& karten, const pictures::TBilder& bilder, SharpPicture sharp,
                      SlotSet sets)
{
    // Only addresses are kept and no painting is asked for. images_ stays as it is, since each
    // drawing hands its image object the slot's current bitmap.
    karten_ = &karten;
    bilder_ = &bilder;
    sharp_ = std::move(sharp);
    sets_ = std::move(sets);
}

void TBoardView::repaintBoard() { tisch_->Repaint(); }
void TBoardView::armTimer() { uhr_->setEnabled(true); }
void TBoardView::disarmTimer() { uhr_->setEnabled(false); }
void TBoardView::setBoardEnabled(bool enabled) { tisch_->setEnabled(enabled); }
void TBoardView::setBoardHandCursor() { tisch_->setCursor(Qt::PointingHandCursor); }
void TBoardView::setDefaultColWidth(int width) { tisch_->setDefaultColWidth(width); }
void TBoardView::setDefaultRowHeight(int height) { tisch_->setDefaultRowHeight(height); }
void TBoardView::setHeight(int height) { tisch_->setHeight(height); }
void TBoardView::setWidth(int width) { tisch_->setWidth(width); }

TBoardView::Drawn TBoardView::drawnAt(int col, int row) const
{
    if (!karten_ || !bilder_)
        return {};
    // SlotOf raises for a number out of range before the slot is used as an index here or in
    // images_.
    const int slot = pictures::SlotOf((*karten_)(col, row));
    const bitmap::TBitmap* bild = (*bilder_)[slot].get();
    // A missing and an empty bitmap both become nullptr, so callers need one test; the slot is
    // still reported.
    return {slot, bild && !bild->Empty() ? bild : nullptr};
}

void TBoardView::noteDrawn(int col, int row, const Drawn& drawn)
{
    // The set is asked for only when there is a picture to name.
    const pictures::TBildSatz* satz = drawn.bild && sets_ ? sets_(drawn.slot) : nullptr;
    // The note comes before the notice, because a screen reader that then asks for the name is
    // answered from shown_.
    if (shown_.note(col, row, program::ShownOf(drawn.slot, drawn.bild, satz)))
        platform::NotifyCellNameChanged(*tisch_, col, row);
}

void TBoardView::TischDrawCell(int col, int row, bool withLine, QPainter& painter)
{
    const Drawn drawn = drawnAt(col, row);
    // Noted before the return below, so that a cell without a picture is recorded too.
    noteDrawn(col, row, drawn);
    const auto [slot, bild] = drawn;
    if (!bild)
        return;
    // This overload gets no rectangle and takes the cell's corner from the grid's geometry.
    const pictures::Rect cell = tisch_->Geometry().cellRect(col, row);
    platform::TPictureImage& image = images_[static_cast<std::size_t>(slot)];
    painter.drawImage(QPoint(cell.x, cell.y),
                      withLine ? image.withRightEdge(*bild, tisch_->GridLineWidth(), platform::TDrawGrid::GridLineColor)
                               : image.of(*bild));
}

void TBoardView::TischDrawCell(int col, int row, const QRect& rect, platform::TGridDrawState state,
                               QPainter& painter)
{
    // At scale 1 the picture is drawn unscaled, and rect isn't needed.
    if (state.Scale == 1) {
        TischDrawCell(col, row, state.WithLine, painter);
        return;
    }
    const Drawn drawn = drawnAt(col, row);
    noteDrawn(col, row, drawn);
    const auto [slot, bild] = drawn;
    if (!bild)
        return;
    // Stays nullptr at scales below 1, where the slot's own picture has pixels enough.
    const bitmap::TBitmap* sharp = state.Scale > 1 && sharp_ ? sharp_(slot) : nullptr;
    // Measured from the slot's own picture even when sharp is used: one 50 pixels wide becomes 75
    // at scale 1.5, reduced from the 100 of its twice-size picture.
    const QSize size(platform::deviceLength(bild->Width(), state.Scale),
                     platform::deviceLength(bild->Height(), state.Scale));
    painter.drawImage(rect.topLeft(), images_[static_cast<std::size_t>(slot)].scaled(*bild, sharp, size));
}

const bitmap::TBitmap* TBoardView::pictureAt(int col, int row) const
{
    if (!karten_ || !bilder_)
        return nullptr;
    const game::TKarte& karte = (*karten_)(col, row);
    // Chosen without SlotOf, which would raise: a face-up card with Bild 13 ends in nullptr, while
    // any face-down card gives slot 0, the back.
    const int slot = karte.Verdeckt ? 0 : karte.Bild;
    if (slot < 0 || slot >= pictures::Bildzahl)
        return nullptr;
    return (*bilder_)[slot].get();
}

QSize TBoardView::CellExtent(int col, int row) const
{
    const bitmap::TBitmap* bild = pictureAt(col, row);
    // The same test for empty bitmaps as in drawnAt, so a cell that draws nothing for lack of a
    // picture also reports no extent.
    if (!bild || bild->Empty())
        return QSize();
    return QSize(bild->Width(), bild->Height());
}

} // namespace view
