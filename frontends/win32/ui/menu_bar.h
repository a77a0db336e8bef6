// The main window's menu, built from the program's menu tree: access keys,
// separators, "&Spielbeginn" as a command on the bar, the picture sets as radio items.
#pragma once

#include <windows.h>

#include <vector>

#include "pictures/bildsatz.h"
#include "program/menu.h"

namespace ui {

class MenuBar {
public:
    // The command every entry sends, its set for a picture-set entry.
    struct Entry {
        program::Command command;
        int set;
    };

    // Builds the menu with every entry enabled and the start set checked.
    MenuBar();
    MenuBar(const MenuBar&) = delete;
    MenuBar& operator=(const MenuBar&) = delete;
    // The window that the menu is given to destroys it.
    HMENU handle() const { return menu_; }

    // The entry of a WM_COMMAND id, or nullptr for an id that is no menu entry's.
    const Entry* entry(UINT id) const;

    // Greys "&Spielbeginn" out or makes it available; the bar shows it at once.
    void setSpielbeginnEnabled(HWND window, bool enabled);
    // Checks the set's entry and unchecks the others.
    void checkSet(const pictures::TBildSatz& satz);

private:
    UINT add(HMENU menu, const char* caption, Entry entry, bool radio, HMENU popup = nullptr);

    HMENU menu_;
    HMENU bilderwahl_ = nullptr;
    std::vector<Entry> entries_;  // index = id - FirstId
    UINT spielbeginn_ = 0;
    std::vector<UINT> sets_;
};

} // namespace ui
