// The board view: the grid Tisch that shows Karten with the pictures of Bilder,
// and the reveal timer Uhr whose tick repaints it.
#pragma once

#include <QPointer>
#include <array>
#include <memory>

#include "bildsatz.h"
#include "bitmapimage.h"
#include "drawgrid.h"
#include "game_view.h"
#include "karten.h"
#include "timer.h"

namespace view {

// Creates Tisch as a child of the parent window (left 8, top 8, outer 442 × 396,
// 6 × 4 cells of 71 × 96, lines 2 wide, disabled, arrow cursor) and Uhr (1000 ms,
// armed), or takes the timer given as Uhr as it is. The view keeps no copy of the
// game: every painted cell reads karten and bilder as they are at that moment, so
// both must outlive the view.
class TBoardView {
public:
    TBoardView(QWidget* parent, const game::TKarten& karten, const TBilder& bilder,
               std::unique_ptr<platform::TTimer> uhr = nullptr);
    ~TBoardView();
    TBoardView(const TBoardView&) = delete;
    TBoardView& operator=(const TBoardView&) = delete;

    platform::TDrawGrid& Tisch() { return *tisch_; }
    platform::TTimer& Uhr() { return *uhr_; }

    // Sets the handler of presses on Tisch (any button; x, y in client coordinates).
    void setOnMouseDown(platform::TDrawGrid::MouseDownHandler handler);

    // Draws all 24 cells before returning.
    void repaintBoard();
    // Arms Uhr; an armed Uhr keeps its due time. May throw rtl::EOutOfResources.
    void armTimer();
    // Disarms Uhr; a due tick is dropped.
    void disarmTimer();
    // A disabled board takes no presses and no focus but is painted as usual.
    void setBoardEnabled(bool enabled);
    // The hand cursor over Tisch from now on.
    void setBoardHandCursor();
    // The cell at a point in Tisch's client coordinates; (-1, -1) for none.
    game::Cell cellAt(int x, int y) const;

    // OnDrawCell of Tisch: draws the card at col, row from the top-left corner
    // col × (DefaultColWidth + GridLineWidth), row × (DefaultRowHeight +
    // GridLineWidth), at the picture's own size and not clipped to the cell:
    // slot 0 for a face-down card, else slot Bild; a slot without a picture
    // draws nothing. A picture number outside 0..12 raises ERangeError.
    void TischDrawCell(int col, int row, QPainter& painter);
    // Whether TischDrawCell covers the whole cell at col, row: its picture is at
    // least the cell's size (pictures are drawn opaque). False for a picture
    // number outside 0..12, which TischDrawCell reports.
    bool CellCovered(int col, int row) const;
    // OnTimer of Uhr: repaints the board, then disarms Uhr.
    void UhrTimer();

private:
    const game::TKarten& karten_;
    const TBilder& bilder_;
    // The images drawn for the slots, each made again when its picture changes.
    std::array<platform::TPictureImage, Bildzahl> images_;
    QPointer<platform::TDrawGrid> tisch_;  // owned by the parent window
    std::unique_ptr<platform::TTimer> uhr_;
};

} // namespace view
