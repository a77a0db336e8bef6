// The board view: the grid Tisch that shows the board with the pictures of the
// slots, and the reveal timer Uhr.
#pragma once

#include <QPointer>
#include <array>
#include <functional>
#include <memory>

#include "bitmapimage.h"
#include "drawgrid.h"
#include "game/karten.h"
#include "pictures/bildwahl.h"
#include "program/board_names.h"
#include "program/main_window_core.h"
#include "timer.h"

namespace view {

// Creates Tisch as a child of the parent window with the layout's place and the
// start set's cells, disabled, with the arrow cursor, and Uhr armed, or takes the
// timer given as Uhr as it is. The
// view keeps no copy of the game: every painted cell reads the board and the slots
// handed to Show as they are at that moment, so both must outlive the view; until
// then every cell is drawn empty. On a screen of more than one device pixel a
// layout pixel, a cell shows its slot's twice-size picture where there is one.
class TBoardView : public program::Board {
public:
    explicit TBoardView(QWidget* parent, std::unique_ptr<platform::TTimer> uhr = nullptr);
    ~TBoardView() override;
    TBoardView(const TBoardView&) = delete;
    TBoardView& operator=(const TBoardView&) = delete;

    // Slot n's picture at twice its size, or nullptr for none; never an error.
    using SharpPicture = std::function<const bitmap::TBitmap*(int n)>;

    // The set slot n's picture came from, or nullptr; never an error.
    using SlotSet = std::function<const pictures::TBildSatz*(int n)>;

    // The board and the slots to draw, and where the slots' twice-size pictures
    // come from (none without it). sharp is asked only while painting at a device
    // pixel ratio above 1. sets names the faces for screen readers (without it a
    // face is named "aufgedeckt").
    void Show(const game::TKarten& karten, const pictures::TBilder& bilder, SharpPicture sharp = {},
              SlotSet sets = {});

    // What each cell showed when it was last drawn: Tisch's cells are named from
    // it, and a drawing that changes a cell's name tells screen readers so.
    const program::ShownBoard& Shown() const { return shown_; }

    platform::TDrawGrid& Tisch() { return *tisch_; }
    platform::TTimer& Uhr() { return *uhr_; }

    // A press on Tisch (any button), at x, y in its client coordinates.
    std::function<void(int x, int y)> OnMouseDown;
    // Uhr's tick.
    std::function<void()> OnTimer;

    // The board's operations: a repaint draws every cell before returning; an
    // armed Uhr keeps its due time (arming may throw rtl::EOutOfResources); a
    // disabled board takes no presses and no focus but is painted as usual; the
    // hand cursor stays once set.
    void repaintBoard() override;
    void armTimer() override;
    void disarmTimer() override;
    void setBoardEnabled(bool enabled) override;
    void setBoardHandCursor() override;
    // What a set change sets: each cell size marks the whole board for painting.
    void setDefaultColWidth(int width) override;
    void setDefaultRowHeight(int height) override;
    void setHeight(int height) override;
    void setWidth(int width) override;

    // OnDrawCell of Tisch: draws the slot of the card at col, row (the back while
    // it lies face down) from the cell's top-left corner, at the picture's own size
    // and not clipped to the cell; a slot without a picture draws nothing. With
    // withLine (which Tisch asks only of a picture exactly the cell's size) the
    // grid line to the picture's right is drawn in the same blit. A picture number
    // outside 0..12 raises ERangeError.
    void TischDrawCell(int col, int row, bool withLine, QPainter& painter);
    void TischDrawCell(int col, int row, QPainter& painter) { TischDrawCell(col, row, false, painter); }
    // The same for the state and rectangle Tisch hands over: at a Scale other than
    // 1, in device pixels from the rectangle's corner, the picture at
    // deviceLength of its width and height, made once from the slot's twice-size
    // picture when the Scale is above 1 and there is one, else from the slot's own
    // (see TPictureImage::scaled).
    void TischDrawCell(int col, int row, const QRect& rect, platform::TGridDrawState state, QPainter& painter);
    // OnCellExtent of Tisch: the size of the picture that TischDrawCell draws at
    // col, row (pictures are drawn opaque); empty for none, and for a picture
    // number outside 0..12, which TischDrawCell reports.
    QSize CellExtent(int col, int row) const;

private:
    // The slot that the card at col, row shows, and its picture; no picture
    // before Show, for a slot without one and for an empty one. A picture number
    // outside 0..12 raises ERangeError.
    struct Drawn {
        int slot = 0;
        const bitmap::TBitmap* bild = nullptr;
    };
    Drawn drawnAt(int col, int row) const;
    // Notes what the cell is drawn with, for its name.
    void noteDrawn(int col, int row, const Drawn& drawn);
    // The picture object of that slot, or nullptr, without the error: nullptr
    // also before Show and for a picture number outside 0..12.
    const bitmap::TBitmap* pictureAt(int col, int row) const;

    const game::TKarten* karten_ = nullptr;
    const pictures::TBilder* bilder_ = nullptr;
    SharpPicture sharp_;
    SlotSet sets_;
    program::ShownBoard shown_;
    // The images drawn for the slots, each made again when its picture changes.
    std::array<platform::TPictureImage, pictures::Bildzahl> images_;
    QPointer<platform::TDrawGrid> tisch_;  // owned by the parent window
    std::unique_ptr<platform::TTimer> uhr_;
};

} // namespace view
