// The message boxes: the question box and the information box the program asks
// through, and the error box for errors no handler catches. Each is a modal layer of
// the page; the program waits for its answer in a nested message loop, so that the
// reveal timer still ticks while it is open.
#pragma once

#include <string>

#include "platform/message_loop.h"
#include "program/error_box.h"

namespace web {

enum class TMsgDlgType { mtConfirmation, mtInformation };

// Shows text in a box of the kind and gives the answer: "&Ja" Yes, "&Nein" No, the
// box's close button Cancel. A question takes Enter for "&Ja" (its default button)
// and Esc for "&Nein"; an information box has "&Ja" alone, takes Enter for it and
// ignores Esc. J and N choose their buttons in both.
ModalResult MessageDlg(const std::string& text, TMsgDlgType type);

// True only for the answer "&Ja".
bool askYesNo(const std::string& text);
void showInformation(const std::string& text);

// The error box: the application's title as caption, a stop icon and one OK button,
// which Enter, Esc and the close button all answer.
class ErrorBox final : public program::ErrorBox {
public:
    explicit ErrorBox(std::string title) : title_(std::move(title)) {}
    void showError(const std::string& text) override;

private:
    std::string title_;
};

} // namespace web
