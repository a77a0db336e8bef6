// The info window's links as a screen reader gets them: links named by their text
// whose press action follows them once, as a click does; the copyright notice
// among them, which leads to the author window.
#include <QAccessible>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include "about.h"
#include "modal_responder.h"
#include "info.h"
#include "program/texts.h"
#include "qt_printers.h"
#include "url_catcher.h"

namespace {

// Each round presses one link through its accessible interface while a catcher records the URLs
// asked for. Comparing whole lists means that a press that opens nothing, opens twice or opens the
// other link's address fails.
TEST(InfoLinksAccessible, EachLinkIsALinkWhosePressFollowsItOnce)
{
    help::TInfoBox info;
    help::TAutor autor;
    info.SetAutor(&autor);
    info.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&info));
    const struct {
        const char* name;
        QString text;
        QString url;
    } links[] = {
        {"Internet", QString::fromUtf8(program::MakerHost), QString::fromStdString(program::InternetUrl())},
        {"MailTo", QString::fromUtf8(program::ContactMail), QString::fromStdString(program::MailToUrl())},
    };
    for (const auto& link : links) {
        SCOPED_TRACE(link.name);
        auto* label = info.findChild<QLabel*>(QString::fromLatin1(link.name));
        ASSERT_NE(label, nullptr);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label);
        EXPECT_EQ(iface->role(), QAccessible::Link);
        EXPECT_EQ(iface->text(QAccessible::Name), link.text);
        ASSERT_NE(iface->actionInterface(), nullptr);
        EXPECT_EQ(iface->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});

        // Made anew for each link, so the lists compared below hold this link's requests alone.
        testsupport::UrlCatcher catcher;
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The press is not carried out inside doAction but waits for the event loop. The list must
        // therefore be empty here and hold one URL after processEvents; without that call the
        // second check would come too early.
        EXPECT_TRUE(catcher.urls.isEmpty()) << "the press comes after the request is answered";
        QCoreApplication::processEvents();
        EXPECT_EQ(catcher.urls, QStringList{link.url});
    }
    // The other labels stay text.
    auto* version = info.findChild<QLabel*>(QStringLiteral("Version"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(version)->role(), QAccessible::StaticText);
}

TEST(InfoLinksAccessible, TheCopyrightNoticeIsALinkToTheAuthorWindow)
{
    help::TInfoBox info;
    help::TAutor autor;
    info.SetAutor(&autor);
    auto* copyright = info.findChild<QLabel*>(QStringLiteral("Copyright"));
    int authorShowings = 0;
    testsupport::ModalResponder responder;
    // Both actions are registered before ShowModal, which does not return until the info window
    // closes. The author window opens while this action is still running, inside processEvents, so
    // the author's action runs nested in this one and must close its window before this one can go
    // on to close the info window.
    responder.whenModal(&info).act([&](QWidget*) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(copyright);
        EXPECT_EQ(iface->role(), QAccessible::Link);
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(program::TextCopyright));
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
        info.close();
    });
    responder.whenModal(&autor).act([&](QWidget*) {
        ++authorShowings;
        autor.close();
    });
    info.ShowModal();
    // Counted in the author's own action, so zero means the press opened nothing and two means it
    // was followed twice.
    EXPECT_EQ(authorShowings, 1);
}

} // namespace
