// The contract between the core and a front-end: every interface a front-end
// implements, gathered here, and the list of its operations with when each is called.
//
// The core calls a front-end only through these operations; everything else a
// front-end needs from the core is an answer it asks for (the menu tree, the box
// kinds, the layouts, the texts, the grid's geometry and selection, the picture
// sets) or a handler of MainWindowCore it calls. docs/architecture.md shows how a
// new front-end puts them together, with frontends/headless as the worked example.
//
// Operation                     What it must do, and when the core calls it
// -- Board, the grid Tisch (game/game_view.h, pictures/bildwahl.h) --------------------
// repaintBoard()                draw all 24 cells from Spielstand and Bilder before it
//                               returns; when a turn, a deal or the reveal's tick shows
// setBoardEnabled(b)            take presses on the board, or ignore them; at a start,
//                               a win, a give-up
// setBoardHandCursor()          the hand cursor over the board from now on; at a start
// setDefaultColWidth(w)         set change, in this order: the cell width, the cell
// setDefaultRowHeight(h)        height (each marks the whole board for painting, also
// setHeight(h), setWidth(w)     for an unchanged value), the outer size with the frame
// -- MainWindow "Paarfix" (game/game_view.h, pictures/bildwahl.h, here) --------------
// showInformation(text)         a modal information box; returns when it is closed
// askYesNo(text)                a modal question; true only for "&Ja"
// setSpielbeginnEnabled(b)      grey out or enable "&Spielbeginn"; board setup, deal, start
// writeStatusFields(v, f, t)    the three status fields; after a deal and every turn
// checkSetEntry(satz)           check the set's radio entry; a set change's first step
// setOuterWidth(w)              the window's outer width, frame included; a set change
// showRegelnBox()               the rules window, modally; Hilfe > Tips
// showInfoBox()                 the info window, modally; Hilfe > Info
// closeWindow()                 close as the title bar's close box does; Datei > Beenden.
//                               The request comes back through closeRequested
// -- rtl::SystemTimer, behind the reveal timer Uhr (rtl/timer.h) ---------------------
// start(ms)                     tick every ms on the GUI thread, also under a modal box;
//                               false when there is no timer. Called by rtl::TTimer only
// stop()                        stop ticking, a due tick dropped; by rtl::TTimer only
// -- program::ErrorBox (program/error_box.h) -------------------------------------------
// showError(text)               the modal error box; from program::guarded, which every
//                               handler of the front-end runs through
// -- program::ProgramHost (program/program_start.h), from RunProgram in this order ----
// createPaarfix()               build the main window; it runs MainWindowCore::Create
// createInfoBox(), createAutor(), createRegelnBox()   build each help window, hidden
// runMessageLoop()              show the main window, dispatch events until the program
//                               ends; the exit status
// destroyRegelnBox(), destroyAutor(), destroyInfoBox()   destroy each help window
// destroyPaarfix()              destroy the main window; its FormDestroy frees the pictures
// -- pictures::BoardCanvas, the board's drawing (pictures/board_painter.h) -------------
// fill(rect, colour)            fill device pixels in the window, highlight or line
//                               colour; from pictures::PaintBoard, in its order
// drawPicture(rect, picture)    draw the cell's picture (CellPicture::pixels) opaque over
//                               the rectangle, resampled where the sizes differ
// drawFocusRect(cell)           invert every second dot inside the cell's edges
// drawPictureWithLine(...)      optional: the picture and the line strip beside it in one
//                               operation, for a canvas that keeps the two together
// A front-end's repaint builds a pictures::BoardScene (the grid's geometry, its
// DeviceScale, the selection, the focus, the BoardPictures that answer which picture a
// cell shows, and a ShownBoard for screen readers) and calls PaintBoard over the area
// the platform repaints; the paint order, what may be left out, the twice-size choice
// and the device-pixel rounding are the painter's (RepaintedArea and MarkRect for
// platforms whose update regions round).
//
// What the front-end calls, each through program::guarded: MainWindowCore::Create
// once the board, the window and the timer exist; run(command, set) for a menu
// entry; TischMouseDown(cell) for a press on the enabled board; tick() of the
// reveal timer (an rtl::TTimer on the front-end's system timer, built disarmed with
// game::RevealMilliseconds and handed to MainWindowCore, which arms and disarms it);
// closeRequested() for every close request; sessionEnds(mayAsk); FormDestroy.
#pragma once

#include "game/game_view.h"
#include "pictures/bildwahl.h"
#include "program/error_box.h"
#include "program/program_start.h"
#include "rtl/timer.h"
#include "pictures/board_painter.h"

namespace program {

// The board grid Tisch as the front-end provides it.
class Board : public game::BoardScreen, public pictures::BoardGrid {};

// The main window "Paarfix" around the board, as the front-end provides it.
class MainWindow : public game::GameWindow, public pictures::SetChangeWindow {
public:
    // Shows the rules window, or the info window, modally; returns when it is closed.
    virtual void showRegelnBox() = 0;
    virtual void showInfoBox() = 0;
    // Asks the window to close, as its title bar's close box does; the request comes
    // back through MainWindowCore::closeRequested.
    virtual void closeWindow() = 0;
};

} // namespace program
