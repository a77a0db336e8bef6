// The menu tree as every front-end builds it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/menu.h"

namespace {

// One line per entry: place, name, caption and whether it runs a command.
std::vector<std::string> listing()
{
    std::vector<std::string> lines;
    for (const program::MenuBarEntry& bar : program::MainMenu()) {
        // Only an entry with a command gets a star: Spielbeginn runs directly from the bar, while
        // Datei merely opens its items.
        lines.push_back(std::string(bar.name) + " " + bar.caption + (bar.command != program::Command::None ? " *" : ""));
        // Two spaces mark the level below the bar. The separators N1 and N2 are ordinary items
        // with the caption "-" and no command.
        for (const program::MenuItem& item : bar.items)
            lines.push_back(std::string("  ") + item.name + " " + item.caption
                            + (item.command != program::Command::None ? " *" : ""));
    }
    return lines;
}

TEST(Menu, TheTreeFromLeftToRightWithItsCaptionsAndCommands)
{
    // The whole tree is compared at once, so an entry that is added, moved or renamed has to be
    // changed here too.
    EXPECT_EQ(listing(), (std::vector<std::string>{
                             "Datei &Datei", "  NeuMischen &neu mischen *", "  Abbruch &Abbruch *", "  N1 -",
                             "  Beenden &Beenden *", "Spielbeginn &Spielbeginn *", "Bilderwahl &Bilderwahl",
                             "  Computer &Computer *", "  Tiere &Tiere *", "  Spielkarten &Spielkarten *",
                             "  Urlaub &Urlaub *", "Hilfe &Hilfe", "  Tips &Tips *", "  N2 -", "  Info &Info *"}));
}

TEST(Menu, EachSetEntryNamesItsSetByItsPlaceInTheSetTable)
{
    const auto items = program::BilderwahlItems();
    ASSERT_EQ(items.size(), 4u);
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].command, program::Command::Bildsatz);
        // This number goes with the Bildsatz command to choose the set, so reordering the entries
        // without the set table would load a different set from the one the caption names.
        EXPECT_EQ(items[i].set, int(i));
    }
}

} // namespace
