// The main window's menu tree: the entries on the bar, their lists, captions, names
// and the command each one runs. Every front-end builds its menu from this table.
#pragma once

#include <array>
#include <span>

namespace program {

enum class Command {
    None,          // a drop-down or a separator
    NeuMischen,
    Abbruch,
    Beenden,
    Spielbeginn,
    Bildsatz,      // one of the picture sets: the entry's set is its index in BildSaetze
    Tips,
    Info,
};

// An entry in a drop-down list. A caption of "-" is a separator line.
struct MenuItem {
    const char* name;
    const char* caption;
    Command command;
    int set = -1;  // for Command::Bildsatz
};

// An entry on the menu bar: a drop-down with items, or a command on the bar itself
// when it has none.
struct MenuBarEntry {
    const char* name;
    const char* caption;
    Command command;
    std::span<const MenuItem> items;
};

inline constexpr MenuItem DateiItems[] = {
    {"NeuMischen", "&neu mischen", Command::NeuMischen},
    {"Abbruch", "&Abbruch", Command::Abbruch},
    {"N1", "-", Command::None},
    {"Beenden", "&Beenden", Command::Beenden},
};

// The four radio entries of the picture sets, built from the set table.
std::span<const MenuItem> BilderwahlItems();

inline constexpr MenuItem HilfeItems[] = {
    {"Tips", "&Tips", Command::Tips},
    {"N2", "-", Command::None},
    {"Info", "&Info", Command::Info},
};

// The bar from left to right. Only "&Spielbeginn" ever changes its enabled state;
// the greying at start is the board setup's. The set entries form one radio group.
std::span<const MenuBarEntry> MainMenu();

} // namespace program
