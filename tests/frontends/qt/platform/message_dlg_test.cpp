// Tests of the question box and the information box: look, answers and placement.
#include <QApplication>
#include <QDialogButtonBox>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

#include "message_dlg.h"
#include "modal_responder.h"

using platform::MessageDlg;
using platform::TModalResult;
using platform::TMsgDlgType;
using testsupport::ModalResponder;

namespace {

// Opens question and information boxes through MessageDlg and its shorthands askYesNo and
// showInformation, and checks their look, answers and place. Each test queues its answers in a
// ModalResponder first, since the call that opens a box returns only once the box is closed, and
// then reads the result and the recorded boxes. The last test runs under a substituted application
// style, which its fixture puts in place and takes away again.
const char* name(TModalResult result)
{
    switch (result) {
    case TModalResult::mrYes:
        return "Yes";
    case TModalResult::mrNo:
        return "No";
    case TModalResult::mrCancel:
        return "Cancel";
    }
    // Reached only by a value outside the enumeration; the switch has no default, so a compiler
    // can warn of an enumerator added later.
    return "?";
}

} // namespace

TEST(MessageDlg, EachKindHasItsCaptionIconAndButtons)
{
    struct Case {
        TMsgDlgType type;
        QString caption;
        QMessageBox::Icon icon;
        QStringList buttons;
    };
    const Case cases[] = {
        {TMsgDlgType::mtConfirmation, QStringLiteral("Bestätigung"), QMessageBox::Question,
         {QStringLiteral("&Ja"), QStringLiteral("&Nein")}},
        {TMsgDlgType::mtInformation, QStringLiteral("Information"), QMessageBox::Information,
         {QStringLiteral("&Ja")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        ModalResponder responder;
        responder.clickButton(QStringLiteral("&Ja"));
        // The information box has Ja as its only button, so it too returns mrYes.
        EXPECT_EQ(MessageDlg(QStringLiteral("Willst Du aufgeben?"), c.type), TModalResult::mrYes);
        // Stops the test when no box was recorded, as boxes()[0] below would then be out of range.
        ASSERT_EQ(responder.boxes().size(), 1u);
        const auto& box = responder.boxes()[0];
        EXPECT_EQ(box.caption, c.caption);
        EXPECT_EQ(box.text, QStringLiteral("Willst Du aufgeben?"));
        EXPECT_EQ(box.icon, c.icon);
        // The lists are compared in order, so this checks the buttons' sequence as well as their
        // captions.
        EXPECT_EQ(box.buttons, c.buttons);
        EXPECT_EQ(box.defaultButton, QStringLiteral("&Ja"));
        // Default and focus are separate things in Qt: the focused button receives the keys, while
        // the default one answers Enter when no other button has the focus.
        EXPECT_EQ(box.focusButton, QStringLiteral("&Ja"));
        EXPECT_EQ(box.modality, Qt::ApplicationModal);
    }
}

TEST(MessageDlg, AnswersFollowTheButtonsKeysAndCloseBox)
{
    const auto question = TMsgDlgType::mtConfirmation;
    const auto information = TMsgDlgType::mtInformation;
    struct Case {
        const char* what;
        TMsgDlgType type;
        std::function<void(ModalResponder&)> answer;
        TModalResult expected;
    };
    // Esc and the close box differ: on a question Esc means No and the close box Cancel. The
    // information box ignores Esc and stays open, so those cases go on with sameBox() and a second
    // step on the same box. J and N work with no Alt held, and Key_Enter (keypad) and Key_Return
    // are separate keys.
    const Case cases[] = {
        {"question: click Ja", question, [](auto& r) { r.clickButton("&Ja"); }, TModalResult::mrYes},
        {"question: click Nein", question, [](auto& r) { r.clickButton("&Nein"); }, TModalResult::mrNo},
        {"question: Enter", question, [](auto& r) { r.pressKey(Qt::Key_Enter); }, TModalResult::mrYes},
        {"question: Return", question, [](auto& r) { r.pressKey(Qt::Key_Return); }, TModalResult::mrYes},
        {"question: Esc", question, [](auto& r) { r.pressKey(Qt::Key_Escape); }, TModalResult::mrNo},
        {"question: J", question, [](auto& r) { r.pressKey(Qt::Key_J); }, TModalResult::mrYes},
        {"question: N", question, [](auto& r) { r.pressKey(Qt::Key_N); }, TModalResult::mrNo},
        {"question: Alt+N", question, [](auto& r) { r.pressKey(Qt::Key_N, Qt::AltModifier); }, TModalResult::mrNo},
        {"question: Tab to Nein, Enter", question,
         [](auto& r) { r.pressKey(Qt::Key_Tab).sameBox().pressKey(Qt::Key_Return); }, TModalResult::mrNo},
        {"question: close box", question, [](auto& r) { r.closeBox(); }, TModalResult::mrCancel},
        {"information: click Ja", information, [](auto& r) { r.clickButton("&Ja"); }, TModalResult::mrYes},
        {"information: Enter", information, [](auto& r) { r.pressKey(Qt::Key_Return); }, TModalResult::mrYes},
        {"information: J", information, [](auto& r) { r.pressKey(Qt::Key_J); }, TModalResult::mrYes},
        {"information: close box", information, [](auto& r) { r.closeBox(); }, TModalResult::mrCancel},
        {"information: Esc, then the close box", information,
         [](auto& r) { r.pressKey(Qt::Key_Escape).sameBox().closeBox(); }, TModalResult::mrCancel},
        {"information: Esc, then Enter", information,
         [](auto& r) { r.pressKey(Qt::Key_Escape).sameBox().pressKey(Qt::Key_Return); }, TModalResult::mrYes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModalResponder responder;
        c.answer(responder);
        const TModalResult result = MessageDlg(QStringLiteral("Geschafft!"), c.type);
        // One side is made a std::string so that the texts are compared; two const char* would be
        // compared by address. The names also make a failure readable.
        EXPECT_EQ(name(result), std::string(name(c.expected)));
        // The result alone does not tell whether Esc left the information box open: had Esc closed
        // it with mrCancel, the case ending with the close box would give the same result, but its
        // second step would be left over.
        EXPECT_TRUE(responder.done());
    }
}

TEST(MessageDlg, ConveniencesCountOnlyYes)
{
    struct Case {
        QString button; // empty: the close box
        bool yes;
    };
    // No and the close box give different results in MessageDlg, mrNo and mrCancel, but askYesNo
    // turns both into false.
    const Case cases[] = {{QStringLiteral("&Ja"), true}, {QStringLiteral("&Nein"), false}, {QString(), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button.toStdString());
        ModalResponder responder;
        if (c.button.isEmpty())
            responder.closeBox();
        else
            responder.clickButton(c.button);
        EXPECT_EQ(platform::askYesNo(QStringLiteral("Beenden?")), c.yes);
        ASSERT_EQ(responder.boxes().size(), 1u);
        EXPECT_EQ(responder.boxes()[0].caption, QStringLiteral("Bestätigung"));
    }

    ModalResponder responder;
    responder.closeBox();
    platform::showInformation(QStringLiteral("Paarfix verabschiedet sich"));
    ASSERT_EQ(responder.boxes().size(), 1u);
    EXPECT_EQ(responder.boxes()[0].caption, QStringLiteral("Information"));
    EXPECT_EQ(responder.boxes()[0].text, QStringLiteral("Paarfix verabschiedet sich"));
}

TEST(MessageDlg, QueuedAnswersGoToSuccessiveBoxes)
{
    ModalResponder responder;
    // Without sameBox() between them, the second click waits for the next box: the first answers
    // the question, the second the information.
    responder.clickButton(QStringLiteral("&Ja")).clickButton(QStringLiteral("&Ja"));
    ASSERT_TRUE(platform::askYesNo(QStringLiteral("Beenden?")));
    platform::showInformation(QStringLiteral("Paarfix verabschiedet sich"));
    ASSERT_EQ(responder.boxes().size(), 2u);
    EXPECT_EQ(responder.boxes()[0].text, QStringLiteral("Beenden?"));
    EXPECT_EQ(responder.boxes()[1].text, QStringLiteral("Paarfix verabschiedet sich"));
}

TEST(MessageDlg, IsCentredOnTheScreenNotOnTheActiveWindow)
{
    QWidget window;
    // A small window near the corner, its middle at about (109, 69), so that a box centred on it
    // would lie well away from the middle of the screen.
    window.setGeometry(10, 20, 200, 100);
    window.show();
    window.activateWindow();
    // The window must really be active, or the test could not tell the two ways of centring apart.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    for (const TMsgDlgType type : {TMsgDlgType::mtConfirmation, TMsgDlgType::mtInformation}) {
        ModalResponder responder;
        responder.closeBox();
        MessageDlg(QStringLiteral("Ein etwas längerer Text, damit die Box breiter wird als ihre Knöpfe"), type);
        ASSERT_EQ(responder.boxes().size(), 1u);
        const auto& box = responder.boxes()[0];
        // An empty rectangle would still yield a centre, and the offset below would mean nothing.
        ASSERT_TRUE(box.screenGeometry.isValid());
        const QPoint offset = box.frameGeometry.center() - box.screenGeometry.center();
        EXPECT_LE(std::abs(offset.x()), 1) << "box " << box.frameGeometry.x() << "," << box.frameGeometry.y();
        EXPECT_LE(std::abs(offset.y()), 1) << "box " << box.frameGeometry.x() << "," << box.frameGeometry.y();
        // A box larger than the screen could be centred and yet stick out on both sides.
        EXPECT_TRUE(box.screenGeometry.contains(box.frameGeometry));
    }
}

namespace {

// A desktop whose dialogs put the affirmative button last (GNOME does).
class YesLastStyle : public QProxyStyle {
public:
    // Builds on Fusion whatever the desktop's style is; the proxy takes ownership of the created
    // style.
    YesLastStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        // Only the button order is changed; all other hints come from the base style. The GNOME
        // layout puts the accepting button at the right end.
        if (hint == SH_DialogButtonLayout)
            return QDialogButtonBox::GnomeLayout;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

// Swaps the style of the whole application for one test. TearDown also runs after a failed
// assertion, so the style does not leak into the tests that follow.
class MessageDlgOnYesLastDesktop : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The name is kept and not the pointer, because setStyle() deletes the style it replaces.
        originalStyle_ = QApplication::style()->name();
        QApplication::setStyle(new YesLastStyle);
    }
    void TearDown() override { QApplication::setStyle(QStyleFactory::create(originalStyle_)); }

private:
    QString originalStyle_;
};

} // namespace

TEST_F(MessageDlgOnYesLastDesktop, KeepsJaLeftOfNein)
{
    ModalResponder responder;
    responder.clickButton(QStringLiteral("&Nein"));
    // A click on Nein must still give mrNo, so the captions and their results have to stay
    // together whatever the order.
    EXPECT_EQ(MessageDlg(QStringLiteral("Beenden?"), TMsgDlgType::mtConfirmation), TModalResult::mrNo);
    ASSERT_EQ(responder.boxes().size(), 1u);
    // The parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(responder.boxes()[0].buttons, QStringList({QStringLiteral("&Ja"), QStringLiteral("&Nein")}));
}
