// The program's modal boxes as every front-end builds them: the question box, the
// information box and the error box, with their captions, icons and buttons, and
// the answer that each key, button and the close box gives.
#pragma once

#include <span>
#include <string_view>

namespace program {

enum class ModalResult { None, Yes, No, Ok, Cancel };

enum class BoxIcon { Question, Information, Stop };

struct BoxButton {
    const char* caption;  // UTF-8; "&" marks the access key
    ModalResult result;
};

struct BoxKind {
    // UTF-8; nullptr for the error box, whose caption is the application's title.
    const char* caption;
    BoxIcon icon;
    std::span<const BoxButton> buttons;  // left to right, centred along the bottom
    int defaultButton;                   // index into buttons: focused at first, Enter takes it
    ModalResult escape;                  // what Esc answers; None: Esc does nothing
    ModalResult closeBox;                // what the title bar's close box answers
};

// "Bestätigung", the question mark, "&Ja" (default) and "&Nein"; Esc answers No.
const BoxKind& QuestionBox();
// "Information", the information sign, a single "&Ja"; Esc does nothing.
const BoxKind& InformationBox();
// The error box: the stop icon and a single "OK", which Esc takes too.
const BoxKind& ErrorBoxKind();

// The key that the button's caption marks with "&", in upper case; 0 when none.
char AccessKey(std::string_view caption);

enum class BoxKey { Enter, Escape, CloseBox };

// The answer to a key pressed while the box's own default button has the focus
// (Enter on another focused button takes that button); None when the box stays open.
ModalResult AnswerFor(const BoxKind& kind, BoxKey key);
// The answer to a letter typed in the box: the button whose access key it is, case
// ignored; None when no button has it.
ModalResult AnswerFor(const BoxKind& kind, char letter);

} // namespace program
