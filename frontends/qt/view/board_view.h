// The board view: the grid Tisch that shows the board with the pictures of the
// slots, and the reveal timer Uhr.
#pragma once

#include <QPointer>
#include <functional>
#include <memory>

#include "draw_grid.h"
#include "game/karten.h"
#include "pictures/bildwahl.h"
#include "pictures/board_painter.h"
#include "pictures/shown_board.h"
#include "program/main_window_core.h"
#include "timer.h"

namespace view {

// Creates Tisch as a child of the parent window with the layout's place and the
// start set's cells, disabled, with the arrow cursor, and Uhr disarmed (the
// main window's core arms it at creation), or takes the timer given as Uhr as it
// is. The
// view keeps no copy of the game: every painted cell reads the board and the slots
// handed to Show as they are at that moment, so both must outlive the view; until
// then every cell is drawn empty. What a cell shows, at which size and from which
// pixels, is the core's answer (pictures::BoardPictures).
class TBoardView : public program::Board {
public:
    explicit TBoardView(QWidget* parent, std::unique_ptr<platform::TTimer> uhr = nullptr);
    ~TBoardView() override;
    TBoardView(const TBoardView&) = delete;
    TBoardView& operator=(const TBoardView&) = delete;

    // Slot n's picture at twice its size, or nullptr for none; never an error.
    using SharpPicture = pictures::BoardPictures::SharpSource;

    // The set slot n's picture came from, or nullptr; never an error.
    using SlotSet = pictures::BoardPictures::SetSource;

    // The board and the slots to draw, and where the slots' twice-size pictures
    // come from (none without it). sharp is asked only while painting at a device
    // pixel ratio above 1. sets names the faces for screen readers (without it a
    // face is named "aufgedeckt").
    void Show(const game::TKarten& karten, const pictures::TBilder& bilder, SharpPicture sharp = {},
              SlotSet sets = {});

    // What each cell showed when it was last painted (the core's painter notes it):
    // Tisch's cells are named from it, and a painting that changes a cell's name
    // tells screen readers so.
    const pictures::ShownBoard& Shown() const { return shown_; }

    platform::TDrawGrid& Tisch() { return *tisch_; }
    platform::TTimer& Uhr() { return *uhr_; }

    // A press on Tisch (any button), at x, y in its client coordinates.
    std::function<void(int x, int y)> OnMouseDown;

    // The board's operations: a repaint draws every cell before returning; a
    // disabled board takes no presses and no focus but is painted as usual; the
    // hand cursor stays once set.
    void repaintBoard() override;
    void setBoardEnabled(bool enabled) override;
    void setBoardHandCursor() override;
    // What a set change sets: each cell size marks the whole board for painting.
    void setDefaultColWidth(int width) override;
    void setDefaultRowHeight(int height) override;
    void setHeight(int height) override;
    void setWidth(int width) override;

private:
    pictures::BoardPictures pictures_;
    pictures::ShownBoard shown_;
    QPointer<platform::TDrawGrid> tisch_;  // owned by the parent window
    std::unique_ptr<platform::TTimer> uhr_;
};

} // namespace view
