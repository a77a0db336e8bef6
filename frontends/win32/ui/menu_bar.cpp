// Building the menu tree with the Win32 menu functions.
#include "menu_bar.h"

#include <algorithm>
#include <cstring>

#include "platform/text.h"

namespace ui {

namespace {

constexpr UINT FirstId = 100;

bool isSeparator(const char* caption) { return std::strcmp(caption, "-") == 0; }

} // namespace

MenuBar::MenuBar() : menu_(CreateMenu())
{
    for (const program::MenuBarEntry& bar : program::MainMenu()) {
        // An entry without items becomes a command on the bar itself; its set is -1, as for no
        // picture set.
        if (bar.items.empty()) {
            const UINT id = add(menu_, bar.caption, {bar.command, -1}, false);
            if (bar.command == program::Command::Spielbeginn)
                spielbeginn_ = id;
            continue;
        }
        HMENU popup = CreatePopupMenu();
        for (const program::MenuItem& item : bar.items) {
            if (isSeparator(item.caption)) {
                AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
                continue;
            }
            const bool radio = item.command == program::Command::Bildsatz;
            const UINT id = add(popup, item.caption, {item.command, item.set}, radio);
            if (radio) {
                bilderwahl_ = popup;
                // sets_ is indexed by set number, whatever order the items come in: if set 2 came
                // first, the vector would grow to three, with 0 in the first two places until
                // their items arrive.
                if (sets_.size() <= static_cast<std::size_t>(item.set))
                    sets_.resize(static_cast<std::size_t>(item.set) + 1);
                sets_[static_cast<std::size_t>(item.set)] = id;
            }
        }
        // A popup gets id 0 and no place in entries_, so the entry passed here is dropped; only
        // commands use up ids.
        add(menu_, bar.caption, {program::Command::None, -1}, false, popup);
    }
    // Must follow the loop: checkSet reads sets_.front() and needs the popup in bilderwahl_.
    checkSet(pictures::StartSatz);
}

UINT MenuBar::add(HMENU menu, const char* caption, Entry entry, bool radio, HMENU popup)
{
    const std::wstring text = platform::wide(caption);
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STRING | MIIM_ID | (popup ? MIIM_SUBMENU : 0);
    info.fType = MFT_STRING | (radio ? MFT_RADIOCHECK : 0);
    info.dwTypeData = const_cast<wchar_t*>(text.c_str());
    UINT id = 0;
    if (!popup) {
        // The id is taken before the entry is appended, so it matches the entry's index: the first
        // command gets 100, the third 102, and entry(102) reads entries_[2]. Entries must
        // therefore never be removed or reordered.
        id = FirstId + static_cast<UINT>(entries_.size());
        entries_.push_back(entry);
    }
    info.wID = id;
    info.hSubMenu = popup;
    // Inserting by position at the current item count appends the item.
    InsertMenuItemW(menu, static_cast<UINT>(GetMenuItemCount(menu)), TRUE, &info);
    return id;
}

const MenuBar::Entry* MenuBar::entry(UINT id) const
{
    if (id < FirstId || id - FirstId >= entries_.size())
        return nullptr;
    return &entries_[id - FirstId];
}

void MenuBar::setSpielbeginnEnabled(HWND window, bool enabled)
{
    EnableMenuItem(menu_, spielbeginn_, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
    // A hidden window draws its bar when it is shown.
    if (IsWindowVisible(window))
        DrawMenuBar(window);
}

void MenuBar::checkSet(const pictures::TBildSatz& satz)
{
    // The set entries lie side by side in one list: one radio group.
    UINT first = sets_.front();
    UINT last = sets_.front();
    for (UINT id : sets_) {
        first = std::min(first, id);
        last = std::max(last, id);
    }
    // A set that IndexOf does not find leaves the present check mark as it is. Otherwise the call
    // checks one id and unchecks the rest from first to last.
    if (const int i = pictures::IndexOf(satz); i >= 0)
        CheckMenuRadioItem(bilderwahl_, first, last, sets_.at(static_cast<std::size_t>(i)), MF_BYCOMMAND);
}

} // namespace ui
