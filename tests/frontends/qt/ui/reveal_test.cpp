// The reveal of a missed pair while the keyboard focus and the window's activation
// change: the pair stays on screen until the tick, whatever moves the focus.
#include <QMenuBar>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "modal_responder.h"
#include "program_fixture.h"
#include "held_timer.h"

namespace {

using testsupport::HeldTimer;

// Paints at once whatever is marked for painting in the window: a synchronous
// repaint of any part of a window first paints everything marked in it.
void paintMarked(QWidget& window)
{
    QCoreApplication::processEvents();
    window.repaint(QRect(0, 0, 1, 1));
}

// The main window, shown and active, in a folder with every picture set, on a
// desktop whose inactive colours differ from its active ones; a game is dealt
// and started. The cases of a table reach its helpers through the fixture.
class RevealTest : public ::testing::Test {
public:
    static void activate(QWidget& window)
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The first card of a miss: that of the first pair.
    void turnFirst()
    {
        const auto p = uitest::pairs(*w);
        first = p[0].first;
        second = p[1].first;
        bild = w->Spielstand().Karten(first.col, first.row).Bild;
        uitest::click(*w, first);
    }

    // The second card of the miss: that of the second pair.
    void turnSecond()
    {
        uitest::click(*w, second);
        ASSERT_EQ(w->Spielstand().Fehler, 1);
        ASSERT_TRUE(w->Uhr().Enabled());
    }

    // The first card of the miss is on screen face up.
    void expectFirstCardUp(const char* when)
    {
        paintMarked(*w);
        EXPECT_TRUE(uitest::cellShows(*w, uitest::onScreen(*w), first, bild)) << "the first card was hidden " << when;
    }

    // The close query, answered No.
    void refuseClose()
    {
        testsupport::ModalResponder responder;
        responder.act([&](QWidget*) { expectFirstCardUp("by the opening box"); }).sameBox().clickButton("&Nein");
        w->close();
        ASSERT_TRUE(responder.waitUntilDone());
    }

    std::unique_ptr<uitest::StartedProgram> program;
    ui::TPaarfix* w = nullptr;
    QWidget other;  // another program's window
    game::Cell first;
    game::Cell second;
    int bild = 0;

protected:
    void SetUp() override
    {
        program = std::make_unique<uitest::StartedProgram>(testsupport::fullPictureFolder(),
                                                           uitest::MainWindowAlone{std::make_unique<HeldTimer>()});
        w = &program->w();
        QPalette colours = w->palette();
        colours.setColor(QPalette::Inactive, QPalette::Base, QColor(250, 240, 200));
        colours.setColor(QPalette::Inactive, QPalette::Highlight, QColor(120, 120, 120));
        colours.setColor(QPalette::Inactive, QPalette::Window, QColor(90, 90, 90));
        w->setPalette(colours);
        activate(*w);
        uitest::dealAndStart(*w);
    }
};

TEST_F(RevealTest, AChangeOfTheFocusLeavesTheFirstCardOfAMissInViewUntilTheTick)
{
    struct Case {
        const char* name;
        std::function<void(RevealTest&)> play;  // the miss, then the changes
    };
    const Case cases[] = {
        {"Tab to the status fields",
         [](RevealTest& t) {
             t.turnFirst();
             t.turnSecond();
             QTest::keyClick(&t.w->Tisch(), Qt::Key_Tab);
             ASSERT_TRUE(t.w->LabeledEditV->hasFocus());
             t.expectFirstCardUp("by Tab");
         }},
        {"another window activated, then the game's again",
         [](RevealTest& t) {
             t.turnFirst();
             t.turnSecond();
             activate(t.other);
             t.expectFirstCardUp("by the deactivation");
             activate(*t.w);
             t.expectFirstCardUp("by the activation");
         }},
        {"a menu opened from the menu bar and closed",
         [](RevealTest& t) {
             t.turnFirst();
             t.turnSecond();
             QMenuBar* bar = t.w->menuBar();
             QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(t.w->Datei->menuAction()).center());
             ASSERT_TRUE(QTest::qWaitFor([&] { return t.w->Datei->isVisible(); }));
             t.expectFirstCardUp("by the opening menu");
             t.w->Datei->close();
             t.expectFirstCardUp("by the closing menu");
         }},
        {"the close query opened, answered No, and the window activated again",
         [](RevealTest& t) {
             t.turnFirst();
             t.turnSecond();
             t.refuseClose();
             t.expectFirstCardUp("by the closing box");
             activate(*t.w);
             t.expectFirstCardUp("by the activation after the box");
         }},
        // Without a window manager the window stays inactive after a box; a click
        // makes the platform activate it once the press has been handled.
        {"the second card clicked in a window left inactive by a box",
         [](RevealTest& t) {
             t.turnFirst();
             t.refuseClose();
             ASSERT_FALSE(t.w->isActiveWindow());
             t.turnSecond();
             activate(*t.w);
             t.expectFirstCardUp("by the activation on the click");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        activate(*w);
        c.play(*this);
        w->Uhr().OnTimer();
        paintMarked(*w);
        const QImage screen = uitest::onScreen(*w);
        EXPECT_TRUE(uitest::cellShows(*w, screen, first, 0)) << "the tick shows the backs";
        EXPECT_TRUE(uitest::cellShows(*w, screen, second, 0));
        EXPECT_FALSE(w->Uhr().Enabled());
        uitest::dealAndStart(*w);
    }
}

} // namespace
