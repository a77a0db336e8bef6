// What the three help windows share: title bar, size, ground, icon, their place
// from one showing to the next, and application modality.
#include "about.h"
#include "hilfe_regeln.h"
#include "info.h"
#include "modal_responder.h"
#include "played_frames.h"

#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One row for each help window, so that every test here runs over all three. The factory gives a
// test a window of its own that has never been shown, which the tests of the first showing depend
// on.
struct WindowCase {
    const char* caption;
    std::function<std::unique_ptr<help::TModalForm>()> make;
    QSize client;
    bool minimizeBox;
};

// The rows are built at the first call and then shared. The captions are UTF-8 bytes, so they have
// to be read with fromUtf8 for the umlaut to compare equal.
const std::vector<WindowCase>& Windows()
{
    static const std::vector<WindowCase> cases = {
        {"Über das Programm", [] { return std::make_unique<help::TInfoBox>(); }, {402, 229}, false},
        {"Der Autor", [] { return std::make_unique<help::TAutor>(); }, {186, 189}, false},
        {"Anleitung", [] { return std::make_unique<help::TRegelnBox>(); }, {366, 243}, true},
    };
    return cases;
}

TEST(HelpWindows, TitleBarSizeGroundAndIcon)
{
    for (const WindowCase& c : Windows()) {
        SCOPED_TRACE(c.caption);
        auto window = c.make();
        EXPECT_FALSE(window->isVisible()) << "created hidden";
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(window->size(), c.client);
        // With minimum and maximum both equal to the size, the user cannot resize the window.
        EXPECT_EQ(window->minimumSize(), c.client);
        EXPECT_EQ(window->maximumSize(), c.client);

        const Qt::WindowFlags flags = window->windowFlags();
        EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << "without it the platform adds its own buttons";
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
        EXPECT_EQ(bool(flags & Qt::WindowMinimizeButtonHint), c.minimizeBox);

        const QIcon icon = window->windowIcon();
        ASSERT_FALSE(icon.isNull());
        EXPECT_FALSE(icon.pixmap(32, 32).isNull());

        // grab() paints the window although it is hidden. The two points lie near opposite
        // corners, for the first window (2, 2) and (399, 226), so the ground must reach across the
        // whole area.
        const QImage ground = window->grab().toImage();
        EXPECT_EQ(ground.pixelColor(2, 2), QColor(0, 128, 0));
        EXPECT_EQ(ground.pixelColor(c.client.width() - 3, c.client.height() - 3), QColor(0, 128, 0));
    }
}

// Centred at the first showing; later showings put the window back where it was
// when it closed, also after it was dragged by the window system.
TEST(HelpWindows, FirstShowingCentresLaterOnesKeepThePlace)
{
    for (const WindowCase& c : Windows()) {
        SCOPED_TRACE(c.caption);
        auto window = c.make();
        help::TModalForm* w = window.get();

        testsupport::ModalResponder responder;
        QRect first;
        // Every showing gets an action that closes the window, registered beforehand, because
        // ShowModal does not return while the window is open.
        responder.whenModal(w).act([&](QWidget*) {
            first = w->frameGeometry();
            w->close();
        });
        w->ShowModal();
        const QRect screen = w->screen()->availableGeometry();
        // One pixel is allowed for rounding. A window 189 high on a screen 600 high leaves 411
        // pixels, which split into 205 and 206; placed at 206 its centre is 300, while the
        // screen's is 299.
        EXPECT_LE(std::abs(first.center().x() - screen.center().x()), 1);
        EXPECT_LE(std::abs(first.center().y() - screen.center().y()), 1);

        // Moved by different amounts in the two directions, so neither a window centred again nor
        // one with its axes mixed up would pass.
        const QPoint dragged = first.topLeft() + QPoint(-57, 31);
        responder.whenModal(w).act([&](QWidget*) {
            w->windowHandle()->setFramePosition(dragged);
            // The window system may apply the move later. Closing before pos() reports the new
            // place could store the old one.
            EXPECT_TRUE(QTest::qWaitFor([&] { return w->pos() == dragged; }));
            w->close();
        });
        w->ShowModal();

        QPoint again;
        responder.whenModal(w).act([&](QWidget*) {
            again = w->pos();
            w->close();
        });
        w->ShowModal();
        EXPECT_EQ(again, dragged);
        EXPECT_FALSE(w->isVisible()) << "closing hides it";
    }
}

// A window manager frames a window only once it is mapped; the first showing is
// then centred anew by the frame that came, and later showings keep their place.
TEST(HelpWindows, AFrameThatComesAfterTheFirstShowingCentresTheWindowByIt)
{
    for (const WindowCase& c : Windows()) {
        SCOPED_TRACE(c.caption);
        testsupport::PlayedFrames frames;
        auto window = c.make();
        help::TModalForm* w = window.get();
        testsupport::ModalResponder responder;
        QRect outer;
        responder.whenModal(w).act([&](QWidget*) {
            // These margins make the window 12 pixels wider and 36 higher, so the first one grows
            // from 402 by 229 to 414 by 265. The top is 24 thicker than the bottom, which puts the
            // outer centre 12 pixels above the inner one; centring by the inner area would show.
            frames.frameArrives(*w, QMargins(6, 30, 6, 6));
            outer = frames.outer(*w);
            w->close();
        });
        w->ShowModal();
        EXPECT_TRUE(testsupport::centredIn(outer, w->screen()->availableGeometry()));

        QRect again;
        responder.whenModal(w).act([&](QWidget*) {
            again = frames.outer(*w);
            w->close();
        });
        w->ShowModal();
        // No frame arrives anew in the second showing, and the outer rectangle must still be the
        // same: the frame may neither be counted twice nor move the window by its margins.
        EXPECT_EQ(again, outer);
    }
}

TEST(HelpWindows, EscapeDoesNotCloseAndCloseBoxResultIsRejected)
{
    for (const WindowCase& c : Windows()) {
        SCOPED_TRACE(c.caption);
        auto window = c.make();
        help::TModalForm* w = window.get();
        testsupport::ModalResponder responder;
        bool openAfterEscape = false;
        responder.whenModal(w).act([&](QWidget*) {
            // A real key press goes to the widget with the focus, so the key is sent there, or to
            // the window itself if nothing has the focus.
            QWidget* target = w->focusWidget() ? w->focusWidget() : w;
            QTest::keyClick(target, Qt::Key_Escape);
            // Must be read before close(), which hides the window anyway. The result cannot tell
            // the two apart, because a QDialog closed by Escape also gives Rejected.
            openAfterEscape = w->isVisible();
            w->close();
        });
        EXPECT_EQ(w->ShowModal(), QDialog::Rejected);
        EXPECT_TRUE(openAfterEscape);
    }
}

// While a help window is open the other windows take no input, yet timers run.
TEST(HelpWindows, ModalOverOtherWindowsWhileTimersRun)
{
    QWidget main;
    main.resize(200, 100);
    auto* button = new QPushButton(QStringLiteral("Probe"), &main);
    button->setGeometry(10, 10, 100, 30);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    main.move(0, 0);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    // The button's centre in the window's coordinates: its own centre (49, 14) plus its position
    // (10, 10) gives (59, 24).
    const QPoint onButton = button->mapTo(&main, button->rect().center());

    for (const WindowCase& c : Windows()) {
        SCOPED_TRACE(c.caption);
        auto window = c.make();
        help::TModalForm* w = window.get();

        int ticks = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
        ticker.start(5);
        testsupport::ModalResponder responder;
        responder.whenModal(w).act([&](QWidget*) {
            EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
            // Sent to the window and not straight to the button, so the click takes the way of
            // real input, where Qt holds back what is meant for a window blocked by a modal one.
            QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {}, onButton);
            // The ticks can only come from an event loop that keeps running while the window is
            // open.
            EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }));
            w->close();
        });
        w->ShowModal();
        // The count is never reset, so a click let through under one window would also fail the
        // rounds after it.
        EXPECT_EQ(clicks, 0) << "a click on another window went through";
    }

    // The same click reaches the button once no modal window is open.
    QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {}, onButton);
    // Shows that the point really hits the button, so the zeros above come from the modal windows
    // and not from a click that missed.
    EXPECT_EQ(clicks, 1);
}

} // namespace
