// The modal boxes' answers to keys, letters and the close box.
#include <gtest/gtest.h>

#include "program/message_box.h"

namespace {

using program::BoxKey;
using program::ModalResult;

// Checks the rules of the modal boxes without opening one: a kind of box and a key or letter go
// in, a result comes out. The three kinds are plain descriptions with caption, icon and buttons,
// and the answers are worked out from them. The later tests cover how an access key is read from a
// caption and what each kind contains.
TEST(MessageBox, KeysAndCloseBoxAnswerAsEachKindSays)
{
    const struct {
        const program::BoxKind& kind;
        BoxKey key;
        ModalResult answer;
    } cases[] = {
        {program::QuestionBox(), BoxKey::Enter, ModalResult::Yes},
        {program::QuestionBox(), BoxKey::Escape, ModalResult::No},
        {program::QuestionBox(), BoxKey::CloseBox, ModalResult::Cancel},
        // A single button does not make Esc take it, and the close box is no Yes.
        {program::InformationBox(), BoxKey::Enter, ModalResult::Yes},
        {program::InformationBox(), BoxKey::Escape, ModalResult::None},
        {program::InformationBox(), BoxKey::CloseBox, ModalResult::Cancel},
        {program::ErrorBoxKind(), BoxKey::Enter, ModalResult::Ok},
        {program::ErrorBoxKind(), BoxKey::Escape, ModalResult::Ok},
        {program::ErrorBoxKind(), BoxKey::CloseBox, ModalResult::Ok},
    };
    // The error box has a null caption, which must not be streamed as a C string, so the failure
    // message uses a name instead.
    for (const auto& c : cases)
        EXPECT_EQ(program::AnswerFor(c.kind, c.key), c.answer)
            << (c.kind.caption ? c.kind.caption : "error box") << " key " << int(c.key);
}

TEST(MessageBox, LettersChooseTheButtonWhoseAccessKeyTheyAre)
{
    // Case does not matter: 'j' and 'J' both choose "&Ja". AccessKey uses 0 for "no key", so the
    // letter '\0' must not choose a button either.
    const struct {
        const program::BoxKind& kind;
        char letter;
        ModalResult answer;
    } cases[] = {
        {program::QuestionBox(), 'j', ModalResult::Yes},
        {program::QuestionBox(), 'J', ModalResult::Yes},
        {program::QuestionBox(), 'n', ModalResult::No},
        {program::QuestionBox(), 'x', ModalResult::None},
        {program::InformationBox(), 'j', ModalResult::Yes},
        {program::InformationBox(), 'n', ModalResult::None},
        // "OK" has no access key.
        {program::ErrorBoxKind(), 'o', ModalResult::None},
        {program::QuestionBox(), '\0', ModalResult::None},
    };
    // The char argument selects the overload for letters; the test above reaches the one for
    // BoxKey.
    for (const auto& c : cases)
        EXPECT_EQ(program::AnswerFor(c.kind, c.letter), c.answer) << c.letter;
}

TEST(MessageBox, AccessKeyIsTheLetterAfterASingleAmpersand)
{
    // A doubled ampersand is skipped as a pair: in "Tom && &Jerry" the search goes on to "&J" and
    // gives 'J'. An ampersand at the very end has no letter after it and gives 0. The key comes
    // back as a capital, 'N' for "&neu mischen".
    const struct {
        const char* caption;
        char key;
    } cases[] = {
        {"&Ja", 'J'}, {"&neu mischen", 'N'}, {"OK", 0}, {"Tom && &Jerry", 'J'}, {"&&", 0}, {"Ende&", 0}, {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(program::AccessKey(c.caption), c.key) << c.caption;
}

TEST(MessageBox, KindsShowTheirCaptionsAndButtonsLeftToRight)
{
    const auto& question = program::QuestionBox();
    // ASSERT, because the lines below index the buttons and must not run with fewer than two.
    ASSERT_EQ(question.buttons.size(), 2u);
    EXPECT_STREQ(question.caption, "Bestätigung");
    EXPECT_STREQ(question.buttons[0].caption, "&Ja");
    EXPECT_STREQ(question.buttons[1].caption, "&Nein");
    EXPECT_EQ(question.icon, program::BoxIcon::Question);

    const auto& information = program::InformationBox();
    ASSERT_EQ(information.buttons.size(), 1u);
    EXPECT_STREQ(information.caption, "Information");
    EXPECT_STREQ(information.buttons[0].caption, "&Ja");
    EXPECT_EQ(information.icon, program::BoxIcon::Information);

    const auto& error = program::ErrorBoxKind();
    ASSERT_EQ(error.buttons.size(), 1u);
    // Compares the pointer itself: this kind has no caption at all, which is not the same as an
    // empty one.
    EXPECT_EQ(error.caption, nullptr);
    EXPECT_STREQ(error.buttons[0].caption, "OK");
    EXPECT_EQ(error.icon, program::BoxIcon::Stop);
}

} // namespace
