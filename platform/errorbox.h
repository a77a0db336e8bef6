// The error box for errors that no handler catches, and the guard that every
// event handler runs through so that no exception crosses Qt's event loop.
#pragma once

#include <QString>
#include <exception>
#include <functional>

namespace platform {

// The application's title: the program file's name without folder and last
// extension, its first letter upper case and every letter after it lower case
// ("dialog_tests" gives "Dialog_tests").
QString ApplicationTitle();

// The error box's text for a message: a full stop is appended when the last
// character comes after "." in character order, so a message ending in a letter,
// a digit or ")" gets one, and one ending in "." or "!" does not.
QString ErrorBoxText(const QString& message);

// Shows the modal error box: caption ApplicationTitle(), stop icon, one OK
// button (Enter, Esc and the close box all close it), the text
// ErrorBoxText(error.what()), where what() is UTF-8. Centred on the screen;
// returns when the box is closed.
void ShowException(const std::exception& error);

// Runs handler. An exception escaping it ends the handler, is shown in the error
// box, and goes no further: guarded returns normally and the caller carries on.
// Nothing escapes guarded, not even a failure to show the box.
void guarded(const std::function<void()>& handler) noexcept;

} // namespace platform
