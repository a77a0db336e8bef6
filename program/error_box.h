// The error box for errors that no handler catches: its caption and text rules, and
// the guard every event handler of a front-end runs through.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace program {

// The application's title: the program file's name without folder and last
// extension, its first letter upper case and every later ASCII letter lower case
// ("dialog_tests" gives "Dialog_tests", "C:\\Spiele\\PAARFIX.EXE" "Paarfix").
std::string ApplicationTitle(std::string_view programFile);

// The error box's text for a UTF-8 message: a full stop is appended when the last
// character comes after "." in character order, so a message ending in a letter, a
// digit, ")" or any character beyond ASCII gets one, and one ending in "." or "!"
// does not.
std::string ErrorBoxText(std::string_view message);

// The platform's error box: modal, the application's title as caption, a stop icon
// and a single OK button; returns when it is closed.
class ErrorBox {
public:
    virtual ~ErrorBox() = default;
    virtual void showError(const std::string& text) = 0;
};

// Runs handler. An error escaping it ends the handler and is shown in the error box
// with ErrorBoxText of its message ("Unbekannter Fehler" for a thrown object that is
// no std::exception); the caller carries on. Nothing escapes, not even a failure to
// show the box.
void guarded(const std::function<void()>& handler, ErrorBox& box) noexcept;

} // namespace program
