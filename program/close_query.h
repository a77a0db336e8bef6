// The close query: every way of closing the main window asks "Beenden?" and, on Yes,
// says goodbye; the end of the desktop session asks the same.
#pragma once

#include "game/game_view.h"

namespace program {

class CloseQuery {
public:
    explicit CloseQuery(game::Dialogs& dialogs) : dialogs_(dialogs) {}

    // Asks "Beenden?"; on Yes shows "Paarfix verabschiedet sich" and, once that box
    // is closed however it was, gives true (the window may close). Any other answer
    // gives false and changes nothing. A box that cannot be shown throws.
    bool FormCloseQuery();

    // A close request of the main window (the menu's Beenden, the title bar's close
    // box, Alt+F4, the taskbar): true when the window may close. Once the session's
    // end has been allowed, the window closes without asking again.
    bool closeRequested();

    enum class SessionAnswer {
        Refuse,        // the session must not end; the program runs on unchanged
        Allow,         // the session may end; the program ends with it
        AllowAndClose, // the session may end, and the front-end closes the main window
    };
    // The end of the desktop session. When the session allows no question (or its
    // end was allowed before) it goes on unasked; otherwise the close query decides.
    // After Yes, closeRequested lets the window close without asking again.
    SessionAnswer sessionEnds(bool mayAsk);

private:
    game::Dialogs& dialogs_;
    bool approved_ = false;  // the session's end was allowed
};

} // namespace program
