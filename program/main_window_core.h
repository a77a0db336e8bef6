// The main window without a window: it owns the game, the picture slots and the
// close query, and runs every handler of the main window in the order its effects
// must come, through what the front-end's board and window provide.
#pragma once

#include "bitmap/bitmap.h"
#include "game/game_view.h"
#include "game/spiel.h"
#include "pictures/bildwahl.h"
#include "pictures/sharp_pictures.h"
#include "program/close_query.h"
#include "program/menu.h"
#include "rtl/random.h"

namespace program {

// The board grid Tisch with its reveal timer, as the front-end provides it.
class Board : public game::BoardView, public pictures::BoardGrid {};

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

// Every handler throws what its steps throw (a picture that cannot be loaded, no
// timer left, a range or overflow error); the front-end runs each one through its
// error box guard, which ends the handler there and lets the program go on.
class MainWindowCore {
public:
    // The board and the window must outlive the core; the core does not call them
    // before FormCreate.
    MainWindowCore(Board& board, MainWindow& window, const bitmap::FileSystem& files, rtl::RandomSource& random);

    const game::TSpielstand& Spielstand() const { return spiel_.Stand(); }
    const pictures::TBilder& Bilder() const { return bilder_; }
    // Slot n's picture at twice its size, for a screen of more than one device pixel
    // a layout pixel; nullptr when there is none that fits (see pictures::SharpPictures).
    const bitmap::TBitmap* SharpBild(int n) { return sharp_.of(bilder_, n, files_); }
    // The set slot n's picture came from, for the name of what a cell shows; nullptr
    // for none (see pictures::SharpPictures::loadedFrom).
    const pictures::TBildSatz* SatzOf(int n) const { return sharp_.loadedFrom(bilder_, n); }

    // The creation sequence: the start-up load of the playing cards, then the board
    // setup. A failed load ends it there and throws; the random generator is seeded
    // all the same, so that a game dealt later is not the same in every run.
    void FormCreate();
    // The destruction: releases the thirteen pictures.
    void FormDestroy();

    // The menu's commands. set is the index in pictures::BildSaetze for
    // Command::Bildsatz and is ignored otherwise.
    void run(Command command, int set = -1);
    void NeuMischenClick() { spiel_.NeuMischenClick(); }
    void AbbruchClick() { spiel_.AbbruchClick(); }
    void SpielbeginnClick() { spiel_.SpielbeginnClick(); }
    void BeendenClick() { window_.closeWindow(); }
    void TipsClick() { window_.showRegelnBox(); }
    void InfoClick() { window_.showInfoBox(); }
    void BildsatzClick(const pictures::TBildSatz& satz);

    // A press on the board, at the cell that the board's point-to-cell mapping gave.
    void TischMouseDown(game::Cell cell) { spiel_.TischMouseDown(cell); }
    // The reveal timer's tick: repaints the board, then disarms the timer.
    void UhrTimer();

    // Whether the window may close now (see CloseQuery).
    bool closeRequested() { return closeQuery_.closeRequested(); }
    CloseQuery::SessionAnswer sessionEnds(bool mayAsk) { return closeQuery_.sessionEnds(mayAsk); }

private:
    Board& board_;
    MainWindow& window_;
    const bitmap::FileSystem& files_;
    rtl::RandomSource& random_;
    pictures::TBilder bilder_;
    pictures::SharpPictures sharp_;
    game::TSpiel spiel_;
    CloseQuery closeQuery_;
};

} // namespace program
