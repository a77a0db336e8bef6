// The three kinds of modal box and their answers.
#include "program/message_box.h"

#include "program/texts.h"

namespace program {

namespace {

// Changes ASCII letters only. The bytes of a multi-byte UTF-8 character pass through as they are,
// whatever the locale.
char upper(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; }

constexpr BoxButton JaNein[] = {{ButtonJa, ModalResult::Yes}, {ButtonNein, ModalResult::No}};
constexpr BoxButton JaAllein[] = {{ButtonJa, ModalResult::Yes}};
constexpr BoxButton OkAllein[] = {{ButtonOk, ModalResult::Ok}};

constexpr BoxKind Question{CaptionBestaetigung, BoxIcon::Question, JaNein, 0, ModalResult::No,
                           ModalResult::Cancel};
// Esc answers None here, which keeps the box open, while the close box still ends it with Cancel.
constexpr BoxKind Information{CaptionInformation, BoxIcon::Information, JaAllein, 0, ModalResult::None,
                              ModalResult::Cancel};
constexpr BoxKind Error{nullptr, BoxIcon::Stop, OkAllein, 0, ModalResult::Ok, ModalResult::Ok};

} // namespace

const BoxKind& QuestionBox() { return Question; }
const BoxKind& InformationBox() { return Information; }
const BoxKind& ErrorBoxKind() { return Error; }

// "&Ja" gives 'J' and "A&&B&c" gives 'C'. The bound i + 1 < size() leaves out a trailing "&" and
// also holds for an empty caption, where size() - 1 would wrap around.
char AccessKey(std::string_view caption)
{
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] != '&')
            return upper(caption[i + 1]);
        ++i;  // "&&" is a plain ampersand
    }
    return 0;
}

ModalResult AnswerFor(const BoxKind& kind, BoxKey key)
{
    switch (key) {
    case BoxKey::Enter: return kind.buttons[static_cast<std::size_t>(kind.defaultButton)].result;
    case BoxKey::Escape: return kind.escape;
    case BoxKey::CloseBox: return kind.closeBox;
    }
    return ModalResult::None;
}

ModalResult AnswerFor(const BoxKind& kind, char letter)
{
    // AccessKey gives 0 for a caption without a mark, such as "OK", so a letter of 0 would
    // otherwise match that button.
    if (letter == 0)
        return ModalResult::None;
    for (const BoxButton& button : kind.buttons)
        if (AccessKey(button.caption) == upper(letter))
            return button.result;
    return ModalResult::None;
}

} // namespace program
