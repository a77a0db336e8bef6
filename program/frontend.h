// The contract between the core and a front-end: every interface a front-end
// implements, gathered here, and the list of its operations with when each is called.
//
// The core calls a front-end only through these operations; everything else a
// front-end needs from the core is an answer it asks for (the menu tree, the box
// kinds, the layouts, the texts, the grid's geometry and selection, the picture
// sets) or a handler of MainWindowCore it calls. docs/architecture.md shows how a
// new front-end puts them together, with frontends/headless as the worked example.
//
// Operation                      What it must do, and when the core calls it
// -- Board (the grid Tisch) -------------------------------------------------------
// repaintBoard()                 draw all 24 cells from Spielstand and Bilder now,
//                                before returning; after every change a turn shows
// setBoardEnabled(b)             take presses on the board or ignore them; at a
//                                start, a win, a give-up
// setBoardHandCursor()           the hand cursor over the board from now on; at a start
// setDefaultColWidth(w)          a set change's cell width; marks the whole board for
// setDefaultRowHeight(h)         painting (also for an unchanged value), in this order,
// setHeight(h) / setWidth(w)     then the board's outer size, frame included
// -- MainWindow ("Paarfix") ----------------------------------------------------
// showInformation(text)          a modal information box; returns when it is closed
// askYesNo(text)                 a modal question; true only for "&Ja"
// setSpielbeginnEnabled(b)       grey out or enable "&Spielbeginn"; at setup, deal, start
// writeStatusFields(v, f, t)     the three status fields; after a deal and every turn
// checkSetEntry(satz)            check the set's radio entry; first step of a set change
// setOuterWidth(w)               the window's outer width, frame included; set change
// showRegelnBox() / showInfoBox()  a help window, modally; Hilfe > Tips / Info
// closeWindow()                  a close request, as the title bar's close box makes;
//                                it must come back through MainWindowCore::closeRequested
// -- the reveal timer's system timer (rtl::SystemTimer) -----------------------------
// start(ms) / stop()             start ticking every ms, false when there is no timer /
//                                stop, a due tick dropped; only rtl::TTimer calls them.
//                                The front-end builds the rtl::TTimer on it, hands it to
//                                MainWindowCore and calls its tick() through the guard
// -- ErrorBox ------------------------------------------------------------------------
// showError(text)                the modal error box; from program::guarded, which
//                                every handler of the front-end runs through
// -- ProgramHost (program start and end) -----------------------------------------------
// createPaarfix() ...            the four windows in their order (RunProgram), the
// runMessageLoop()               main window's creation running MainWindowCore::Create;
// destroy...()                   then the loop, then the windows in reverse order
// -- the board's painting ---------------------------------------------------------------
// (the core painter's drawing interface joins this list with its header)
#pragma once

#include "game/game_view.h"
#include "pictures/bildwahl.h"
#include "program/error_box.h"
#include "program/program_start.h"
#include "rtl/timer.h"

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
