// The rules of the game: board setup, the deal, a press on a card, start and give-up.
#include "spiel.h"

#include <string>

#include "rtl/checked.h"

namespace game {

using rtl::checkedAdd;

void TSpiel::Einrichten()
{
    for (int zeile = 0; zeile < Zeilen; ++zeile)
        for (int spalte = 0; spalte < Spalten; ++spalte)
            s_.Karten(spalte, zeile) = TKarte{0, true};
    window_.setSpielbeginnEnabled(false);
    board_.disarmTimer();
    random_.randomize();
}

void TSpiel::NeuMischenClick()
{
    // A pair still shown from the last turn gets no tick: the repaint below covers it.
    board_.disarmTimer();

    // Numbers 1..24 not yet dealt; n and n + 12 both give picture n.
    rtl::RangeArray<bool, 1, 2 * Paare> frei;
    for (bool& f : frei)
        f = true;
    for (int zeile = 0; zeile < Zeilen; ++zeile) {
        for (int spalte = 0; spalte < Spalten; ++spalte) {
            int n = 0;
            do
                n = checkedAdd(random_.random(2 * Paare), 1);
            while (!frei[n]);
            frei[n] = false;
            if (n > Paare)
                n -= Paare;
            s_.Karten(spalte, zeile) = TKarte{n, true};
        }
    }

    board_.repaintBoard();
    window_.setSpielbeginnEnabled(true);
    s_.ErsteKarte = true;
    s_.Versuche = 0;
    s_.Treffer = 0;
    s_.Fehler = 0;
    SchreibeNachricht();
}

void TSpiel::SchreibeNachricht()
{
    window_.writeStatusFields(std::to_string(s_.Versuche), std::to_string(s_.Fehler),
                            std::to_string(s_.Treffer));
}

void TSpiel::TischMouseDown(Cell cell)
{
    TKarte& karte = s_.Karten(cell.col, cell.row);  // ERangeError off the board
    if (!karte.Verdeckt)
        return;  // the first card of this turn, or a pair already found

    if (s_.ErsteKarte) {
        s_.Bild1 = karte.Bild;
        s_.Spalte1 = cell.col;
        s_.Zeile1 = cell.row;
        karte.Verdeckt = false;
        s_.ErsteKarte = false;
        board_.repaintBoard();
        return;
    }

    s_.Versuche = checkedAdd(s_.Versuche, 1);
    s_.Bild2 = karte.Bild;
    karte.Verdeckt = false;
    board_.repaintBoard();
    // Armed after a match too; if no timer can be had the press ends here,
    // half done, and the next deal puts the turn state in order.
    board_.armTimer();
    if (s_.Bild1 == s_.Bild2) {
        s_.Treffer = checkedAdd(s_.Treffer, 1);
        if (s_.Treffer == Paare) {
            // The status fields still show the counts from before this turn.
            window_.showInformation(TextGeschafft);
            window_.setSpielbeginnEnabled(false);
            board_.setBoardEnabled(false);
        }
    } else {
        // Face down in the state at once; the board deliberately is not repainted,
        // so the pair stays in view until the reveal timer's tick.
        s_.Fehler = checkedAdd(s_.Fehler, 1);
        s_.Karten(s_.Spalte1, s_.Zeile1).Verdeckt = true;
        karte.Verdeckt = true;
    }
    s_.ErsteKarte = true;
    SchreibeNachricht();
}

void TSpiel::SpielbeginnClick()
{
    board_.setBoardEnabled(true);
    board_.setBoardHandCursor();
}

void TSpiel::AbbruchClick()
{
    if (window_.askYesNo(TextAufgeben)) {
        window_.setSpielbeginnEnabled(false);
        board_.setBoardEnabled(false);
    }
}

} // namespace game
