// The four picture sets: menu caption, folder, cell size and the thirteen file names.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "bitmap.h"
#include "rtl/checked.h"

namespace view {

constexpr int Bildzahl = 13;  // slot 0 the card back, slots 1..12 the faces

// One picture set. Folder and names are Windows-1252 text, as the program
// builds its paths; "\xF6" is "ö".
struct TBildSatz {
    const char* caption;  // menu entry, with its access key
    const char* folder;   // relative to the working folder, with a closing backslash
    int cellWidth;
    int cellHeight;
    std::array<const char*, Bildzahl> names;
};

inline constexpr TBildSatz Spielkarten{
    "&Spielkarten", ".\\Bilder\\SpielKarten\\", 71, 96,
    {"Deckblatt", "Herz 10", "Herz 2", "Herz 3", "Herz 4", "Herz 5", "Herz 6", "Herz 7",
     "Herz 8", "Herz 9", "Herz Bube", "Herz Dame", "Herz K\xF6nig"}};

inline constexpr TBildSatz Urlaub{
    "&Urlaub", ".\\Bilder\\Urlaub\\", 71, 96,
    {"Deckblatt", "Auto", "Berg", "Boot", "Boot 2", "Cocktail", "Cocktail 2", "Eis", "Eis 2",
     "Nacht", "Strand", "Strand 2", "Teich"}};

inline constexpr TBildSatz Tiere{
    "&Tiere", ".\\Bilder\\Tiere\\", 71, 96,
    {"Deckblatt", "Fisch", "Hamster", "Hase", "Hund", "Katze", "Maus 2", "Maus", "Maus 3",
     "Sittich", "Spinne", "Schildkr\xF6te", "Papagei"}};

inline constexpr TBildSatz Computer{
    "&Computer", ".\\Bilder\\Computer\\", 90, 90,
    {"Deckblatt", "cpu", "cray", "drucker", "Festplatte", "g5", "modem", "grafikkarte",
     "Prozessor", "speicher", "tastatur", "USB-Stick", "Subsystem"}};

// The sets in the order of the menu "&Bilderwahl".
inline constexpr std::array<const TBildSatz*, 4> BildSaetze{&Computer, &Tiere, &Spielkarten, &Urlaub};

// The path of slot n (0..12) of a set: folder + name + ".bmp", in Windows-1252.
inline std::string Pfad(const TBildSatz& satz, int n)
{
    return std::string(satz.folder) + satz.names[static_cast<std::size_t>(rtl::checkedIndex(n, 0, Bildzahl - 1))] + ".bmp";
}

// The thirteen picture slots; a slot holds a picture object or none.
using TBilder = rtl::RangeArray<std::unique_ptr<bitmap::TBitmap>, 0, Bildzahl - 1>;

} // namespace view
