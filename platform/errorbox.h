// The error box for errors that no handler catches, and the guard that every
// event handler runs through so that no exception crosses Qt's event loop.
#pragma once

#include <QString>
#include <exception>
#include <functional>

namespace platform {

// The application's title: the program file's name without folder and extension,
// its first letter upper case and every letter after it lower case.
QString ApplicationTitle();

// The error box's text for a message: a full stop is appended when the last
// character sorts after "." (so "Geschafft!" and "Ende." get none).
QString ErrorBoxText(const QString& message);

// Shows the modal error box (stop icon, one OK button, caption ApplicationTitle()).
void ShowException(const std::exception& error);

// Runs handler. An exception escaping it ends the handler, is shown in the error
// box, and goes no further; the caller carries on.
void guarded(const std::function<void()>& handler) noexcept;

} // namespace platform
