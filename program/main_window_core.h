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
#include "program/error_box.h"
#include "program/frontend.h"
#include "program/menu.h"
#include "rtl/random.h"
#include "rtl/timer.h"

namespace program {

// Every handler throws what its steps throw (a picture that cannot be loaded, no
// timer left, a range or overflow error); the front-end runs each one through its
// error box guard, which ends the handler there and lets the program go on.
class MainWindowCore {
public:
    // The board, the window and the reveal timer uhr must outlive the core; the core
    // does not call them before Create (or FormCreate). The core takes uhr over: its OnTimer runs
    // UhrTimer, and arming and disarming are the core's; the front-end builds it
    // disarmed on its system timer (interval game::RevealMilliseconds) and only
    // delivers its ticks (uhr.tick(), through the error box guard).
    MainWindowCore(Board& board, MainWindow& window, rtl::TTimer& uhr, const bitmap::FileSystem& files,
                   rtl::RandomSource& random);
    // Disarms the timer and unhooks it: no tick reaches a destroyed core.
    ~MainWindowCore();
    MainWindowCore(const MainWindowCore&) = delete;
    MainWindowCore& operator=(const MainWindowCore&) = delete;

    const game::TSpielstand& Spielstand() const { return spiel_.Stand(); }
    const pictures::TBilder& Bilder() const { return bilder_; }
    // Slot n's picture at twice its size, for a screen of more than one device pixel
    // a layout pixel; nullptr when there is none that fits (see pictures::SharpPictures).
    const bitmap::TBitmap* SharpBild(int n) { return sharp_.of(bilder_, n, files_); }
    // The set slot n's picture came from, for the name of what a cell shows; nullptr
    // for none (see pictures::SharpPictures::loadedFrom).
    const pictures::TBildSatz* SatzOf(int n) const { return sharp_.loadedFrom(bilder_, n); }

    // The main window's creation as every front-end runs it once its board and
    // window exist: the reveal timer armed, as the layout creates it, then
    // FormCreate, whose board setup disarms it. Each step runs through the guard
    // with box: an error is shown there and the creation goes on.
    void Create(ErrorBox& box) noexcept;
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
    // The reveal timer's tick (uhr's OnTimer): repaints the board, then disarms the timer.
    void UhrTimer();

    // Whether the window may close now (see CloseQuery).
    bool closeRequested() { return closeQuery_.closeRequested(); }
    CloseQuery::SessionAnswer sessionEnds(bool mayAsk) { return closeQuery_.sessionEnds(mayAsk); }

private:
    // The board as the game reaches it: the front-end's screen with the core's timer.
    class GameBoard final : public game::BoardView {
    public:
        GameBoard(game::BoardScreen& screen, rtl::TTimer& uhr) : screen_(screen), uhr_(uhr) {}
        void repaintBoard() override { screen_.repaintBoard(); }
        void setBoardEnabled(bool enabled) override { screen_.setBoardEnabled(enabled); }
        void setBoardHandCursor() override { screen_.setBoardHandCursor(); }
        void armTimer() override { uhr_.setEnabled(true); }
        void disarmTimer() override { uhr_.setEnabled(false); }

    private:
        game::BoardScreen& screen_;
        rtl::TTimer& uhr_;
    };

    Board& board_;
    MainWindow& window_;
    rtl::TTimer& uhr_;
    GameBoard gameBoard_;
    const bitmap::FileSystem& files_;
    rtl::RandomSource& random_;
    pictures::TBilder bilder_;
    pictures::SharpPictures sharp_;
    game::TSpiel spiel_;
    CloseQuery closeQuery_;
};

} // namespace program
