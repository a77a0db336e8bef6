// The answerer of modal windows itself: a box or window it cannot answer fails the
// test instead of hanging it, and every message box is answered alike when asked.
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <vector>

#include "message_dlg.h"
#include "modal_responder.h"

using platform::MessageDlg;
using platform::TModalResult;
using platform::TMsgDlgType;
using testsupport::ModalResponder;

namespace {

TEST(ModalResponderTest, FailsAndClosesABoxItCannotAnswerInsteadOfHanging)
{
    TModalResult result = TModalResult::mrYes;
    EXPECT_NONFATAL_FAILURE(
        {
            ModalResponder responder(300);
            responder.clickButton(QStringLiteral("&Vielleicht"));
            result = MessageDlg(QStringLiteral("Beenden?"), TMsgDlgType::mtConfirmation);
        },
        "no button \"&Vielleicht\"");
    EXPECT_EQ(result, TModalResult::mrCancel);

    EXPECT_NONFATAL_FAILURE(
        {
            ModalResponder responder(300);
            MessageDlg(QStringLiteral("Geschafft!"), TMsgDlgType::mtInformation);
        },
        "left open without an answer");
    EXPECT_NONFATAL_FAILURE(
        {
            ModalResponder responder(300);
            responder.clickButton(QStringLiteral("&Ja"));
            EXPECT_FALSE(responder.waitUntilDone());
        },
        "no modal box appeared");
    EXPECT_NONFATAL_FAILURE(
        {
            QDialog neverShown;
            neverShown.setWindowTitle(QStringLiteral("Anleitung"));
            ModalResponder responder(300);
            responder.whenModal(&neverShown).closeBox();
            EXPECT_FALSE(responder.waitUntilDone());
        },
        "the window \"Anleitung\" did not become the active modal one");
}

// An action that keeps its box open for longer than the time-out, as one waiting
// for a tick does, is still at work on the box: the box is not left unanswered.
TEST(ModalResponderTest, ABoxWhoseActionStillRunsIsNotFailedAsUnanswered)
{
    ModalResponder responder(200);
    bool openAfterTheWait = false;
    responder.act([&](QWidget* box) {
        QTest::qWait(400);
        openAfterTheWait = box->isVisible();
        box->close();
    });
    MessageDlg(QStringLiteral("Geschafft!"), TMsgDlgType::mtInformation);
    EXPECT_TRUE(responder.done());
    EXPECT_TRUE(openAfterTheWait);
}

// Any number of boxes, none included, each answered with its default button once
// whileOpen, which may take longer than the time-out, has seen it on screen.
TEST(ModalResponderTest, AnswersEveryMessageBoxWithItsDefaultButtonAndRecordsIt)
{
    for (const std::size_t count : {0u, 1u, 3u}) {
        SCOPED_TRACE(count);
        ModalResponder responder(200);
        std::vector<bool> onScreen;
        responder.answerEveryBox([&](QMessageBox* box) {
            QTest::qWait(300);
            onScreen.push_back(box->isVisible());
        });
        std::vector<TModalResult> results;
        for (std::size_t i = 0; i < count; ++i)
            results.push_back(MessageDlg(QStringLiteral("Frage %1").arg(i), TMsgDlgType::mtConfirmation));

        EXPECT_EQ(results, std::vector<TModalResult>(count, TModalResult::mrYes));
        EXPECT_EQ(onScreen, std::vector<bool>(count, true));
        ASSERT_EQ(responder.boxes().size(), count);
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_EQ(responder.boxes()[i].text, QStringLiteral("Frage %1").arg(i));
            EXPECT_EQ(responder.boxes()[i].defaultButton, QStringLiteral("&Ja"));
        }
        EXPECT_TRUE(responder.done());
    }
}

} // namespace
