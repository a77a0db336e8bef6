// The four picture sets, the one list of them: menu entry, folder, cell size and
// the thirteen file names of each, and the paths and sizes that follow from them.
#pragma once

#include <array>
#include <string>

#include "pictures/grid_geometry.h"

namespace pictures {

inline constexpr int Bildzahl = 13;  // slot 0 the card back, slots 1..12 the faces

// One picture set. Folder and names are Windows-1252 text, as the program builds
// its paths; "\xF6" is "ö".
struct TBildSatz {
    const char* name;     // the menu entry's component name
    const char* caption;  // the menu entry's caption, with its access key
    const char* folder;   // relative to the working folder, with a closing backslash
    int cellWidth;
    int cellHeight;
    std::array<const char*, Bildzahl> names;

    // The board grid with this set's cells.
    GridGeometry grid() const { return {6, 4, cellWidth, cellHeight, GridLineWidth}; }
    // The main window's outer width with this set: the board's outer width + 20.
    int windowWidth() const { return grid().outerWidth() + WindowWidthOverBoard; }
};

inline constexpr TBildSatz Spielkarten{
    "Spielkarten", "&Spielkarten", ".\\Bilder\\SpielKarten\\", 71, 96,
    {"Deckblatt", "Herz 10", "Herz 2", "Herz 3", "Herz 4", "Herz 5", "Herz 6", "Herz 7",
     "Herz 8", "Herz 9", "Herz Bube", "Herz Dame", "Herz K\xF6nig"}};

inline constexpr TBildSatz Urlaub{
    "Urlaub", "&Urlaub", ".\\Bilder\\Urlaub\\", 71, 96,
    {"Deckblatt", "Auto", "Berg", "Boot", "Boot 2", "Cocktail", "Cocktail 2", "Eis", "Eis 2",
     "Nacht", "Strand", "Strand 2", "Teich"}};

inline constexpr TBildSatz Tiere{
    "Tiere", "&Tiere", ".\\Bilder\\Tiere\\", 71, 96,
    {"Deckblatt", "Fisch", "Hamster", "Hase", "Hund", "Katze", "Maus 2", "Maus", "Maus 3",
     "Sittich", "Spinne", "Schildkr\xF6te", "Papagei"}};

inline constexpr TBildSatz Computer{
    "Computer", "&Computer", ".\\Bilder\\Computer\\", 90, 90,
    {"Deckblatt", "cpu", "cray", "drucker", "Festplatte", "g5", "modem", "grafikkarte",
     "Prozessor", "speicher", "tastatur", "USB-Stick", "Subsystem"}};

// Every set, in the order of the menu "&Bilderwahl".
inline constexpr std::array<const TBildSatz*, 4> BildSaetze{&Computer, &Tiere, &Spielkarten, &Urlaub};

// The set's place in BildSaetze, which is its entry's place in the menu; -1 for a
// set that is not one of them.
constexpr int IndexOf(const TBildSatz& satz)
{
    for (std::size_t i = 0; i < BildSaetze.size(); ++i)
        if (BildSaetze[i] == &satz)
            return static_cast<int>(i);
    return -1;
}

// The set loaded at start-up, checked in the menu at start; the main window's
// layout has its cell size.
inline constexpr const TBildSatz& StartSatz = Spielkarten;

// The path of slot n (0..12) of a set: folder + name + ".bmp", in Windows-1252.
// A slot outside 0..12 raises ERangeError.
std::string Pfad(const TBildSatz& satz, int n);

// The path of slot n's picture at twice the size: the slot's name and "@2x", which
// no slot name contains.
std::string Pfad2x(const TBildSatz& satz, int n);

} // namespace pictures
