// The program's help windows: built hidden at start, each getting its components
// only when it is first shown from the menu or the info window.
#include <QLabel>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "modal_responder.h"
#include "qt_program_fixture.h"
#include "when_modal.h"

namespace {

using uitest::ProgramTest;

bool HasComponents(QWidget& window) { return !window.findChildren<QWidget*>().isEmpty(); }

TEST_F(ProgramTest, TheHelpWindowsGetTheirComponentsAtTheirFirstShowing)
{
    EXPECT_FALSE(HasComponents(programm->InfoBox()));
    EXPECT_FALSE(HasComponents(programm->Autor()));
    EXPECT_FALSE(HasComponents(programm->RegelnBox()));

    bool memoWhileOpen = false;
    testsupport::ModalResponder responder;
    responder.act([&](QWidget* window) {
        auto* memo = window->findChild<QTextEdit*>(QStringLiteral("MemoTip"));
        memoWhileOpen = memo && memo->isVisible() && window->focusWidget() == memo;
        window->close();
    });
    w().Tips->trigger();
    ASSERT_TRUE(responder.waitUntilDone());
    EXPECT_TRUE(memoWhileOpen) << "the rules window showed without its text box";
    EXPECT_FALSE(HasComponents(programm->InfoBox())) << "showing one window built another";
    EXPECT_FALSE(HasComponents(programm->Autor()));

    // The info window, and from its copyright notice the author window above it.
    bool pictureWhileOpen = false;
    WhenModal(&programm->InfoBox(), [&] {
        WhenModal(&programm->Autor(), [&] {
            auto* bild = programm->Autor().findChild<QLabel*>(QStringLiteral("AutorBild"));
            pictureWhileOpen = bild && bild->isVisible() && !bild->pixmap().isNull();
            programm->Autor().close();
        });
        auto* copyright = programm->InfoBox().findChild<QLabel*>(QStringLiteral("Copyright"));
        if (copyright)
            QTest::mouseClick(copyright, Qt::LeftButton, {}, copyright->rect().center());
        programm->InfoBox().close();
    });
    w().Info->trigger();
    EXPECT_TRUE(pictureWhileOpen) << "the author window showed without its picture";
}

} // namespace
