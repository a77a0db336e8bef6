// The menu tree's entries that come from the set table.
#include "program/menu.h"

#include "pictures/bildsatz.h"

namespace program {

namespace {

// Each entry stores its own index in BildSaetze as its set, so menu position and picture set stay
// in step. The array's size comes from the table too.
constexpr std::array<MenuItem, pictures::BildSaetze.size()> bilderwahl()
{
    std::array<MenuItem, pictures::BildSaetze.size()> items{};
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i] = {pictures::BildSaetze[i]->name, pictures::BildSaetze[i]->caption, Command::Bildsatz, int(i)};
    return items;
}

// Bar and BilderwahlItems() hold spans, which do not own their items, so the list needs static
// storage.
constexpr auto BilderwahlList = bilderwahl();

constexpr MenuBarEntry Bar[] = {
    {"Datei", "&Datei", Command::None, DateiItems},
    {"Spielbeginn", "&Spielbeginn", Command::Spielbeginn, {}},
    {"Bilderwahl", "&Bilderwahl", Command::None, BilderwahlList},
    {"Hilfe", "&Hilfe", Command::None, HilfeItems},
};

} // namespace

std::span<const MenuItem> BilderwahlItems() { return BilderwahlList; }
std::span<const MenuBarEntry> MainMenu() { return Bar; }

} // namespace program
