// What the program's start leaves for later and what it sets up in its own way:
// the help windows get their components only at their first showing, every window
// shares one icon, and the main window's font is set after the status fields
// without changing any font.
#include <QIcon>
#include <QLabel>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "modal_responder.h"
#include "program_fixture.h"

namespace {

using uitest::ProgramTest;

bool HasComponents(QWidget& window) { return !window.findChildren<QWidget*>().isEmpty(); }

TEST_F(ProgramTest, TheHelpWindowsGetTheirComponentsAtTheirFirstShowing)
{
    EXPECT_FALSE(HasComponents(programm().InfoBox()));
    EXPECT_FALSE(HasComponents(programm().Autor()));
    EXPECT_FALSE(HasComponents(programm().RegelnBox()));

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
    EXPECT_FALSE(HasComponents(programm().InfoBox())) << "showing one window built another";
    EXPECT_FALSE(HasComponents(programm().Autor()));

    // The info window, and from its copyright notice the author window above it.
    bool pictureWhileOpen = false;
    testsupport::ModalResponder helpWindows;
    helpWindows.whenModal(&programm().InfoBox()).act([&](QWidget*) {
        auto* copyright = programm().InfoBox().findChild<QLabel*>(QStringLiteral("Copyright"));
        if (copyright)
            QTest::mouseClick(copyright, Qt::LeftButton, {}, copyright->rect().center());
        programm().InfoBox().close();
    });
    helpWindows.whenModal(&programm().Autor()).act([&](QWidget*) {
        auto* bild = programm().Autor().findChild<QLabel*>(QStringLiteral("AutorBild"));
        pictureWhileOpen = bild && bild->isVisible() && !bild->pixmap().isNull();
        programm().Autor().close();
    });
    w().Info->trigger();
    EXPECT_TRUE(helpWindows.waitUntilDone());
    EXPECT_TRUE(pictureWhileOpen) << "the author window showed without its picture";
}

// The application and its four windows show the compiled-in icon, pixel for pixel,
// read once and shared.
TEST_F(ProgramTest, EveryWindowShowsTheProgramIcon)
{
    const QImage picture = QImage(QStringLiteral(":/paarfix/paarfix-32.png")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(picture.isNull());
    const QIcon application = QApplication::windowIcon();
    for (QWidget* window : std::initializer_list<QWidget*>{&w(), &programm().InfoBox(), &programm().Autor(),
                                                           &programm().RegelnBox()}) {
        SCOPED_TRACE(window->objectName().toStdString());
        const QIcon icon = window->windowIcon();
        EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
        EXPECT_EQ(icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32), picture);
        EXPECT_EQ(icon.cacheKey(), application.cacheKey());
    }
}

// The client area has the layout's font, and the status fields and their labels
// the fonts they have when the window's font is set before they are made.
TEST_F(ProgramTest, TheClientAreaAndTheStatusFieldsHaveTheLayoutsFonts)
{
    const QFont client = w().Client()->font();
    EXPECT_EQ(client.family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(client.pixelSize(), 11);
    EXPECT_FALSE(client.bold());

    QWidget fontFirst;
    fontFirst.setFont(client);
    const platform::TLabeledEdit reference(QStringLiteral("Versuch"), &fontFirst);
    for (platform::TLabeledEdit* field : {w().LabeledEditV, w().LabeledEditF, w().LabeledEditT}) {
        SCOPED_TRACE(field->objectName().toStdString());
        EXPECT_EQ(field->font().toString(), reference.font().toString());
        EXPECT_EQ(field->font().resolveMask(), reference.font().resolveMask());
        EXPECT_EQ(field->EditLabel()->font().toString(), reference.EditLabel()->font().toString());
        EXPECT_TRUE(field->font().bold());
        EXPECT_EQ(field->font().pixelSize(), 11);
    }
}

} // namespace
