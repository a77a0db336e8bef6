// The error box for errors that no handler catches, and the guard that every
// event handler runs through so that no exception crosses Qt's event loop.
#pragma once

#include <QString>
#include <functional>

#include "program/error_box.h"

namespace platform {

// The application's title by the core's rule, from the program file's name
// ("dialog_tests" gives "Dialog_tests").
QString ApplicationTitle();

// Shows the modal error box: caption ApplicationTitle(), stop icon, one OK button
// (Enter, Esc and the close box all close it) and text as it stands. Centred on the
// screen; returns when the box is closed.
void ShowErrorBox(const QString& text);

// Runs handler through the core's guard: an exception escaping it ends the handler,
// is shown in the error box with the core's text rule, and goes no further; guarded
// returns normally and the caller carries on. Without a QApplication the message
// goes to stderr. Nothing escapes guarded, not even a failure to show the box.
void guarded(const std::function<void()>& handler) noexcept;
// The error box that guarded shows, for the core's own guarded steps.
program::ErrorBox& applicationErrorBox();

} // namespace platform
