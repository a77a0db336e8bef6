// The message boxes as page layers.
#include "platform/message_dlg.h"

#include "platform/bridge.h"
#include "platform/json.h"
#include "program/texts.h"

namespace web {

namespace {

std::string button(const char* caption, ModalResult answer)
{
    return JsonObject().add("caption", caption).add("answer", static_cast<int>(answer)).str();
}

ModalResult show(const JsonObject& description)
{
    const int box = MessageLoop::newBox();
    paarfix_show_box(box, description.str().c_str());
    return MessageLoop::runModal(box);
}

} // namespace

ModalResult MessageDlg(const std::string& text, TMsgDlgType type)
{
    const bool question = type == TMsgDlgType::mtConfirmation;
    JsonObject box;
    box.add("kind", question ? "question" : "information")
        .add("caption", question ? program::CaptionBestaetigung : program::CaptionInformation)
        .add("text", text);
    if (question) {
        box.addJson("buttons", JsonArray({button(program::ButtonJa, ModalResult::Yes),
                                          button(program::ButtonNein, ModalResult::No)}))
            .add("escape", static_cast<int>(ModalResult::No));
    } else {
        box.addJson("buttons", JsonArray({button(program::ButtonJa, ModalResult::Yes)})).addJson("escape", "null");
    }
    box.add("close", static_cast<int>(ModalResult::Cancel));
    return show(box);
}

bool askYesNo(const std::string& text)
{
    return MessageDlg(text, TMsgDlgType::mtConfirmation) == ModalResult::Yes;
}

void showInformation(const std::string& text)
{
    MessageDlg(text, TMsgDlgType::mtInformation);
}

void ErrorBox::showError(const std::string& text)
{
    JsonObject box;
    box.add("kind", "error")
        .add("caption", title_)
        .add("text", text)
        .addJson("buttons", JsonArray({button(program::ButtonOk, ModalResult::Ok)}))
        .add("escape", static_cast<int>(ModalResult::Ok))
        .add("close", static_cast<int>(ModalResult::Ok));
    show(box);
}

} // namespace web
