// Tests of the error box: its title and text, and the guard that shows it.
#include <QApplication>
#include <functional>
#include <gtest/gtest.h>

#include "error_box.h"
#include "modal_responder.h"
#include "rtl/errors.h"

using testsupport::ModalResponder;

// Raises exceptions inside platform::guarded and checks the box that comes up in place of each
// one. The answer is queued in a ModalResponder before guarded is called, because the call does
// not return while its modal box is open. The box recorded by the responder is then compared after
// it has closed.
TEST(ErrorBox, TitleIsTheProgramNameCapitalised)
{
    EXPECT_EQ(platform::ApplicationTitle(), QStringLiteral("Dialog_tests"));
}

TEST(ErrorBox, GuardShowsTheErrorAndReturns)
{
    ModalResponder responder;
    responder.clickButton(QStringLiteral("OK"));
    bool rest = false;
    platform::guarded([&] {
        // The throw ends the handler here, so rest can turn true only if the handler somehow went
        // on after the error.
        throw rtl::EInvalidGraphic();
        rest = true;
    });
    EXPECT_FALSE(rest);
    ASSERT_EQ(responder.boxes().size(), 1u);
    const auto& box = responder.boxes()[0];
    EXPECT_EQ(box.caption, QStringLiteral("Dialog_tests"));
    EXPECT_EQ(box.text, QStringLiteral("Bitmap ist ungültig."));
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, QStringList{QStringLiteral("OK")});
    EXPECT_EQ(box.modality, Qt::ApplicationModal);
    // QRect::center() rounds to whole pixels, hence the tolerance of 1. On a screen 800 wide the
    // centre is 399; a box 201 wide has its centre at 399 when it stands at x 299 and at 400 when
    // at 300, and both pass.
    const QPoint offset = box.frameGeometry.center() - box.screenGeometry.center();
    EXPECT_LE(std::abs(offset.x()), 1);
    EXPECT_LE(std::abs(offset.y()), 1);
}

TEST(ErrorBox, GuardCatchesEveryKindOfThrownObject)
{
    const struct {
        const char* what;
        std::function<void()> handler;
        // An exception derived from std::exception shows its own message; an int or a C string has
        // none and gets the general text.
        QString text;
    } cases[] = {
        {"range error", [] { throw rtl::ERangeError(); }, QStringLiteral("Fehler bei Bereichsprüfung.")},
        {"std error", [] { throw std::logic_error("Geschafft!"); }, QStringLiteral("Geschafft!")},
        {"int", [] { throw 7; }, QStringLiteral("Unbekannter Fehler.")},
        {"C string", [] { throw "Fehler"; }, QStringLiteral("Unbekannter Fehler.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ModalResponder responder;
        responder.clickButton(QStringLiteral("OK"));
        platform::guarded(c.handler);
        ASSERT_EQ(responder.boxes().size(), 1u);
        EXPECT_EQ(responder.boxes()[0].text, c.text);
    }
}

TEST(ErrorBox, EnterEscAndTheCloseBoxAllCloseIt)
{
    const struct {
        const char* what;
        std::function<void(ModalResponder&)> answer;
    } cases[] = {
        {"Enter", [](ModalResponder& r) { r.pressKey(Qt::Key_Return); }},
        {"Esc", [](ModalResponder& r) { r.pressKey(Qt::Key_Escape); }},
        {"close box", [](ModalResponder& r) { r.closeBox(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ModalResponder responder;
        c.answer(responder);
        platform::guarded([] { throw rtl::EIntOverflow(); });
        EXPECT_TRUE(responder.done());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}
