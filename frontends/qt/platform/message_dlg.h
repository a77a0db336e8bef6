// The program's two kinds of modal message box: the yes/no question and the
// information box, with their German captions and buttons.
#pragma once

#include <QString>

namespace platform {

enum class TMsgDlgType {
    // Caption "Bestätigung", question icon, buttons "&Ja" (default, Enter) and
    // "&Nein" (Esc), left to right.
    mtConfirmation,
    // Caption "Information", information icon, the single button "&Ja"; Enter
    // takes it, Esc does nothing.
    mtInformation,
};

enum class TModalResult {
    mrYes,
    mrNo,
    // The box was closed by its title bar's close button (or Alt+F4).
    mrCancel,
};

// Shows text in a modal box of the given kind, centred on the screen and sized
// to the text, and returns when it is closed. The letter underlined in a button
// (J, N) chooses that button too. While the box is open the program's other
// windows take no input, but timers and repaints go on.
TModalResult MessageDlg(const QString& text, TMsgDlgType type);

// Asks text in a question box; true only for the answer "&Ja".
bool askYesNo(const QString& text);

// Shows text in an information box and returns when it is closed, however that was.
void showInformation(const QString& text);

} // namespace platform
