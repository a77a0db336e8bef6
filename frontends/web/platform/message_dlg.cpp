// The message boxes as page layers.
#include "platform/message_dlg.h"

#include <vector>

#include "platform/bridge.h"
#include "platform/json.h"

namespace web {

namespace {

// Describes a box to the page as JSON, has it shown under a fresh number and waits in a nested
// loop for the answer with that number. The three short functions at the end pick a kind and go
// through MessageDlg, and askYesNo takes every answer but Yes as a no.
const char* kindName(program::BoxIcon icon)
{
    switch (icon) {
    case program::BoxIcon::Question: return "question";
    case program::BoxIcon::Information: return "information";
    case program::BoxIcon::Stop: return "error";
    }
    return "error";
}

} // namespace

ModalResult MessageDlg(const program::BoxKind& kind, const std::string& text, const std::string& caption)
{
    std::vector<std::string> buttons;
    // Each button carries its answer as a number; runModal casts the number in the Answer event
    // back to a ModalResult.
    for (const program::BoxButton& button : kind.buttons)
        buttons.push_back(
            JsonObject().add("caption", button.caption).add("answer", static_cast<int>(button.result)).str());
    JsonObject box;
    box.add("kind", kindName(kind.icon))
        .add("caption", kind.caption ? std::string(kind.caption) : caption)
        .add("text", text)
        .addJson("buttons", JsonArray(buttons))
        .add("default", kind.defaultButton);
    // A kind without an Esc answer is written as null, not as the number of None.
    if (kind.escape == ModalResult::None)
        box.addJson("escape", "null");
    else
        box.add("escape", static_cast<int>(kind.escape));
    box.add("close", static_cast<int>(kind.closeBox));
    // Numbers count up and are not reused, so a late answer to an earlier box cannot end this
    // wait.
    const int number = MessageLoop::newBox();
    paarfix_show_box(number, box.str().c_str());
    return MessageLoop::runModal(number);
}

bool askYesNo(const std::string& text)
{
    return MessageDlg(program::QuestionBox(), text) == ModalResult::Yes;
}

void showInformation(const std::string& text)
{
    MessageDlg(program::InformationBox(), text);
}

void ErrorBox::showError(const std::string& text)
{
    MessageDlg(program::ErrorBoxKind(), text, title_);
}

} // namespace web
