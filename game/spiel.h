// The state of a game and its rules: board setup, deal, turns, start and give-up.
#pragma once

#include <cstdint>

#include "game_view.h"
#include "karten.h"
#include "rtl/random.h"

namespace game {

inline constexpr const char* TextGeschafft = "Geschafft!";
inline constexpr const char* TextAufgeben = "Willst Du aufgeben?";

// The board and the record of the current turn. A new state holds the zero values:
// every cell picture 0 and face up, ErsteKarte false, all numbers 0.
struct TSpielstand {
    TKarten Karten;
    bool ErsteKarte = false;     // the next accepted press turns the first card of a turn
    std::int32_t Bild1 = 0;      // picture of the first card of the current turn
    std::int32_t Bild2 = 0;      // picture of the second card of the current turn
    std::int32_t Spalte1 = 0;    // column of the first card of the current turn
    std::int32_t Zeile1 = 0;     // row of the first card of the current turn
    std::int32_t Versuche = 0;   // turns completed since the last deal
    std::int32_t Treffer = 0;    // pairs found since the last deal
    std::int32_t Fehler = 0;     // turns without a match since the last deal

    friend bool operator==(const TSpielstand&, const TSpielstand&) = default;
};

// The game core. It owns the state and reaches the screen only through the board
// view and the main window. Every operation runs its effects in a fixed order; an
// error thrown by either (or a range or overflow error) ends the operation where it
// stands.
class TSpiel {
public:
    TSpiel(BoardView& board, GameWindow& window, rtl::RandomSource& random)
        : board_(board), window_(window), random_(random) {}

    const TSpielstand& Stand() const { return s_; }

    // Board setup at window creation: 24 card backs, "&Spielbeginn" greyed,
    // reveal timer stopped, the one seeding of the random generator.
    void Einrichten();
    // Deals a new game (menu command "&neu mischen").
    void NeuMischenClick();
    // Writes the three counters into the status fields.
    void SchreibeNachricht();
    // A mouse press on the board (any button) at the cell under the pointer, as the
    // board's point-to-cell mapping gives it. A point on no cell, (-1, -1), raises
    // ERangeError before anything changes.
    void TischMouseDown(Cell cell);
    // Lets play begin (menu command "&Spielbeginn").
    void SpielbeginnClick();
    // Asks whether to give up (menu command "&Abbruch").
    void AbbruchClick();

private:
    BoardView& board_;
    GameWindow& window_;
    rtl::RandomSource& random_;
    TSpielstand s_;
};

} // namespace game
