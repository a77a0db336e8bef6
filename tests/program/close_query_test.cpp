// The close query and the end of the desktop session, against scripted answers.
#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "program/close_query.h"

namespace {

using Ops = std::vector<std::string>;

class ScriptedDialogs : public game::Dialogs {
public:
    std::deque<bool> answers;
    Ops ops;

    void showInformation(const std::string& text) override { ops.push_back("info " + text); }
    bool askYesNo(const std::string& text) override
    {
        // Noted before the queue is looked at, so even a question that throws leaves its trace. An
        // empty queue throws instead of inventing an answer, which turns an unexpected question
        // into a failure.
        ops.push_back("ask " + text);
        if (answers.empty())
            throw std::logic_error("no answer scripted");
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }
};

TEST(CloseQuery, YesSaysGoodbyeAndLetsTheWindowCloseAnythingElseKeepsIt)
{
    for (bool yes : {true, false}) {
        ScriptedDialogs dialogs;
        dialogs.answers = {yes};
        program::CloseQuery query(dialogs);
        EXPECT_EQ(query.closeRequested(), yes);
        EXPECT_EQ(dialogs.ops, yes ? (Ops{"ask Beenden?", "info Paarfix verabschiedet sich"}) : (Ops{"ask Beenden?"}));
    }
}

TEST(CloseQuery, EveryRequestAsksAgainUntilTheAnswerIsYes)
{
    ScriptedDialogs dialogs;
    dialogs.answers = {false, false, true};
    program::CloseQuery query(dialogs);
    EXPECT_FALSE(query.closeRequested());
    EXPECT_FALSE(query.closeRequested());
    EXPECT_TRUE(query.closeRequested());
    // Each No leaves only its question, the Yes leaves question and farewell: 1 + 1 + 2 = 4.
    EXPECT_EQ(dialogs.ops.size(), 4u);
}

TEST(CloseQuery, SessionEndAsksOnceAndYesClosesTheWindowWithoutAskingAgain)
{
    ScriptedDialogs dialogs;
    dialogs.answers = {true};
    program::CloseQuery query(dialogs);
    EXPECT_EQ(query.sessionEnds(true), program::CloseQuery::SessionAnswer::AllowAndClose);
    // The only answer is already used up, so a second question would throw here.
    EXPECT_TRUE(query.closeRequested());
    EXPECT_EQ(query.sessionEnds(true), program::CloseQuery::SessionAnswer::Allow);
    EXPECT_EQ(dialogs.ops, (Ops{"ask Beenden?", "info Paarfix verabschiedet sich"}));
}

TEST(CloseQuery, SessionEndAnsweredNoIsRefusedAndTheWindowStillAsks)
{
    ScriptedDialogs dialogs;
    dialogs.answers = {false, false};
    program::CloseQuery query(dialogs);
    EXPECT_EQ(query.sessionEnds(true), program::CloseQuery::SessionAnswer::Refuse);
    // The refusal is not carried over: this request takes the second scripted No.
    EXPECT_FALSE(query.closeRequested());
    EXPECT_EQ(dialogs.ops, (Ops{"ask Beenden?", "ask Beenden?"}));
}

TEST(CloseQuery, SessionEndThatAllowsNoQuestionGoesOnUnasked)
{
    ScriptedDialogs dialogs;
    program::CloseQuery query(dialogs);
    EXPECT_EQ(query.sessionEnds(false), program::CloseQuery::SessionAnswer::Allow);
    EXPECT_TRUE(dialogs.ops.empty());
}

TEST(CloseQuery, ABoxThatCannotBeShownKeepsTheWindowOpen)
{
    ScriptedDialogs dialogs;  // no answer: the question throws
    program::CloseQuery query(dialogs);
    EXPECT_THROW(query.closeRequested(), std::logic_error);
    // The same query goes on after the exception and has to ask afresh, so a failed question must
    // not count as an answer.
    dialogs.answers = {false};
    EXPECT_FALSE(query.closeRequested());
}

} // namespace
