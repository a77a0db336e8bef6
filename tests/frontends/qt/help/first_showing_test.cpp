// Help windows that build their components at their first showing: nothing but
// the window before it, and from it on the same window as one built at once.
#include "about.h"
#include "hilfe_regeln.h"
#include "info.h"
#include "modal_responder.h"

#include <QLabel>
#include <QTest>
#include <QTextEdit>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Builds each help window in two ways, with its components at once and at the first showing, and
// checks that the second is empty before it is shown and equal to the first afterwards. Kinds()
// supplies the windows with a factory for either way. Describe turns a window into text, so that a
// difference appears as a readable line, and a grabbed image covers what the text leaves out. The
// last two tests cover a plain show() and the handlers on late components. Modal windows are
// answered by a ModalResponder that is set up before ShowModal blocks.
struct WindowKind {
    const char* name;
    // Makes a new window on each call, owned by the caller, so the two ways of building never
    // share an object.
    std::function<std::unique_ptr<help::TModalForm>(help::Build)> make;
};

// The list is built at the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<WindowKind>& Kinds()
{
    static const std::vector<WindowKind> kinds = {
        {"InfoBox", [](help::Build b) { return std::make_unique<help::TInfoBox>(b); }},
        {"Autor", [](help::Build b) { return std::make_unique<help::TAutor>(b); }},
        {"RegelnBox", [](help::Build b) { return std::make_unique<help::TRegelnBox>(b); }},
    };
    return kinds;
}

// Shows the window modally, as its callers do, and closes it again.
void ShowAndClose(help::TModalForm& window)
{
    testsupport::ModalResponder responder;
    responder.whenModal(&window).act([&](QWidget*) { window.close(); });
    window.ShowModal();
    // Confirms that the prepared answer was really used, so a window that closed by itself does
    // not pass.
    EXPECT_TRUE(responder.waitUntilDone());
}

// One line per widget of the window, the window first and its descendants in
// creation order: everything about a component that its look and its handlers
// depend on.
std::string Describe(const help::TModalForm& window)
{
    std::ostringstream out;
    std::vector<const QWidget*> widgets{&window};
    for (const QWidget* child : window.findChildren<QWidget*>())
        widgets.push_back(child);
    for (const QWidget* w : widgets) {
        const QPalette& p = w->palette();
        // isVisibleTo tells whether a component would show if the window did. It therefore works
        // on a window that is already closed, where isVisible would be false for all of them.
        out << w->metaObject()->className() << " '" << w->objectName().toStdString() << "' parent '"
            << (w->parentWidget() ? w->parentWidget()->objectName().toStdString() : "") << "' at "
            << w->geometry().x() << "," << w->geometry().y() << " " << w->width() << "x" << w->height()
            << " shown " << w->isVisibleTo(&window) << " font " << w->font().toString().toStdString() << " colours "
            << p.color(QPalette::WindowText).name().toStdString() << " " << p.color(QPalette::Window).name().toStdString()
            << " " << p.color(QPalette::Base).name().toStdString() << " " << p.color(QPalette::Text).name().toStdString()
            << " fill " << w->autoFillBackground() << " cursor " << w->cursor().shape() << " focus "
            << w->focusPolicy() << " tip '" << w->toolTip().toStdString() << "'";
        // A label without a picture reports 0x0, so text labels and picture labels go through the
        // same line.
        if (const auto* label = qobject_cast<const QLabel*>(w))
            out << " text '" << label->text().toStdString() << "' align " << label->alignment() << " wrap "
                << label->wordWrap() << " picture " << label->pixmap().width() << "x" << label->pixmap().height();
        if (const auto* memo = qobject_cast<const QTextEdit*>(w))
            out << " text '" << memo->toPlainText().toStdString() << "' read-only " << memo->isReadOnly();
        out << "\n";
    }
    // The window remembers its focus widget even while it is not active, so the focus can be
    // compared after closing.
    out << "focus '" << (window.focusWidget() ? window.focusWidget()->objectName().toStdString() : "") << "'\n";
    return out.str();
}

TEST(HelpWindowsAtFirstShowing, HaveTheirWindowButNoComponentsUntilShown)
{
    for (const WindowKind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        const auto now = kind.make(help::Build::Now);
        const auto later = kind.make(help::Build::AtFirstShowing);
        EXPECT_TRUE(now->built());
        EXPECT_FALSE(later->built());
        EXPECT_FALSE(later->isVisible());
        // The search covers all descendants, not just direct children.
        EXPECT_TRUE(later->findChildren<QWidget*>().isEmpty()) << "components built before the first showing";
        EXPECT_EQ(later->objectName(), now->objectName());
        EXPECT_EQ(later->windowTitle(), now->windowTitle());
        EXPECT_EQ(later->size(), now->size());
        EXPECT_EQ(later->windowFlags(), now->windowFlags());

        // Counted while the window is open, to show that the components are there during the first
        // showing and not just after it.
        std::size_t componentsWhileShown = 0;
        testsupport::ModalResponder responder;
        responder.whenModal(later.get()).act([&](QWidget*) {
            componentsWhileShown = later->findChildren<QWidget*>().size();
            later->close();
        });
        later->ShowModal();
        EXPECT_TRUE(responder.waitUntilDone());
        EXPECT_TRUE(later->built());
        // The window built at once has not been shown here, so its count is the one it got from
        // construction.
        EXPECT_EQ(componentsWhileShown, now->findChildren<QWidget*>().size());
    }
}

TEST(HelpWindowsAtFirstShowing, AreOnceShownTheWindowsBuiltAtOnceComponentForComponentAndPixelForPixel)
{
    for (const WindowKind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        const auto now = kind.make(help::Build::Now);
        const auto later = kind.make(help::Build::AtFirstShowing);
        // Both windows go through the same showing and closing, so whatever a showing changes,
        // such as the focus or the layout, has happened to both before they are compared.
        ShowAndClose(*now);
        ShowAndClose(*later);
        EXPECT_EQ(Describe(*later), Describe(*now));
        // grab() renders a hidden window too, so neither has to be open again.
        const QImage expected = now->grab().toImage();
        const QImage drawn = later->grab().toImage();
        ASSERT_EQ(drawn.size(), expected.size());
        EXPECT_TRUE(drawn == expected) << "the window looks different";
    }
}

// A plain show() builds the components as well, before the window appears.
TEST(HelpWindowsAtFirstShowing, AShowWithoutModalityBuildsThemToo)
{
    help::TRegelnBox regeln(help::Build::AtFirstShowing);
    // Unlike ShowModal, show() returns at once, so no responder is needed and the checks can
    // follow directly.
    regeln.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&regeln));
    auto* memo = regeln.findChild<QTextEdit*>(QStringLiteral("MemoTip"));
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->isVisible());
    EXPECT_EQ(regeln.focusWidget(), memo);
    regeln.hide();
}

// The info window's handlers work on components built at its first showing: a
// link takes its hover look, and the copyright notice opens an author window that
// builds its picture when it is opened.
TEST(HelpWindowsAtFirstShowing, TheInfoWindowsHandlersWorkOnTheLateComponents)
{
    help::TInfoBox info(help::Build::AtFirstShowing);
    help::TAutor autor(help::Build::AtFirstShowing);
    info.SetAutor(&autor);

    int hoverPixels = 0;
    bool pictureShown = false;
    QWidget* modalAfter = nullptr;
    testsupport::ModalResponder responder;
    responder.whenModal(&info).act([&](QWidget*) {
        auto* internet = info.findChild<QLabel*>(QStringLiteral("Internet"));
        auto* copyright = info.findChild<QLabel*>(QStringLiteral("Copyright"));
        if (internet && copyright) {
            // Two moves on empty ground first, so that the move to the link is seen as entering
            // it.
            QTest::mouseMove(info.windowHandle(), QPoint(1, 1));
            QTest::mouseMove(info.windowHandle(), QPoint(3, 3));
            QTest::mouseMove(info.windowHandle(), internet->mapTo(&info, internet->rect().center()));
            // The larger font is the sign of the hover look. If it does not come in time,
            // hoverPixels stays 0 and the check at the end fails.
            if (QTest::qWaitFor([&] { return internet->font().pixelSize() == 19; }))
                hoverPixels = internet->font().pixelSize();
            QTest::mouseMove(info.windowHandle(), QPoint(3, 3));
            // The author window opens modally above; the next answer goes to it.
            QTest::mouseClick(copyright, Qt::LeftButton, {}, copyright->rect().center());
            // The click returns after the author window has closed, as that window runs its own
            // modal loop inside the handler. By now the info window must be the active modal one
            // again.
            modalAfter = QApplication::activeModalWidget();
        } else {
            ADD_FAILURE() << "the info window has no links";
        }
        // Reached with or without the links, since ShowModal below would not return while the
        // window stays open.
        info.close();
    });
    // Registered second because this window opens second, from within the first answer.
    responder.whenModal(&autor).act([&](QWidget*) {
        auto* bild = autor.findChild<QLabel*>(QStringLiteral("AutorBild"));
        // Tests the pointer first, so a missing picture gives false and the window is still
        // closed.
        pictureShown = bild && bild->isVisible() && bild->size() == QSize(150, 156);
        autor.close();
    });
    info.ShowModal();
    EXPECT_TRUE(responder.waitUntilDone());

    EXPECT_EQ(hoverPixels, 19);
    EXPECT_TRUE(pictureShown);
    EXPECT_EQ(modalAfter, &info);
}

} // namespace
