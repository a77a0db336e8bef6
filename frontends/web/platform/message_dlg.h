// The message boxes: the question box and the information box the program asks
// through, and the error box for errors no handler catches. Each is a modal layer of
// the page; the program waits for its answer in a nested message loop, so that the
// reveal timer still ticks while it is open.
#pragma once

#include <string>

#include "platform/message_loop.h"
#include "program/error_box.h"
#include "program/message_box.h"

namespace web {

// Shows text in a box of the kind, with its caption, icon and buttons, and gives the
// answer that a button, an access key, Enter, Esc or the close box chose. caption
// replaces the kind's caption when the kind has none.
ModalResult MessageDlg(const program::BoxKind& kind, const std::string& text, const std::string& caption = {});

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
