// The menu "&Hilfe": the rules and the info window shown modally over the game,
// whose reveal timer keeps ticking meanwhile.
#include <gtest/gtest.h>

#include "modal_responder.h"
#include "program_fixture.h"

namespace {

using uitest::ProgramTest;

TEST_F(ProgramTest, HilfeShowsTheHelpWindowsModallyWhileTheRevealGoesOn)
{
    // One menu entry and the window it must open. Both are picked at run time, through a member
    // pointer and a captureless lambda, so that one loop body serves windows of different types.
    struct Case {
        QAction* ui::TPaarfix::*entry;
        QWidget* (*window)(ui::TProgramm&);
    };
    const Case cases[] = {
        {&ui::TPaarfix::Tips, [](ui::TProgramm& p) -> QWidget* { return &p.RegelnBox(); }},
        {&ui::TPaarfix::Info, [](ui::TProgramm& p) -> QWidget* { return &p.InfoBox(); }},
    };
    for (const Case& c : cases) {
        QAction* entry = w().*(c.entry);
        SCOPED_TRACE(entry->text().toStdString());
        uitest::dealAndStart(w());
        const auto [a, b] = uitest::miss(w());
        ASSERT_TRUE(w().Uhr().Enabled());
        // Taken after the miss, so the comparison at the end covers both the press on the blocked
        // board and the tick.
        const uitest::Snapshot before(w());

        QWidget* shown = nullptr;
        // These start false, so a responder step that never runs fails the expectations below.
        bool tickedWhileOpen = false;
        bool blockedWhileOpen = false;
        bool backsWhileOpen = false;
        testsupport::ModalResponder responder;
        responder.act([&](QWidget* window) {
            shown = window;
            // ErsteKarte still true after this press means that no first card was turned up.
            uitest::clickThroughWindow(w(), uitest::pairs(w())[7].first);
            blockedWhileOpen = w().Spielstand().ErsteKarte;
            // Waiting runs the event loop, which lets the timer fire; it ends once the tick has
            // disabled the timer, or after 3 seconds. The backs, slot 0, can be looked for only
            // after that.
            tickedWhileOpen = QTest::qWaitFor([&] { return !w().Uhr().Enabled(); }, 3000);
            backsWhileOpen = uitest::cellShows(w(), uitest::onScreen(w()), a, 0)
                             && uitest::cellShows(w(), uitest::onScreen(w()), b, 0);
            window->close();
        });
        entry->trigger();
        ASSERT_TRUE(responder.waitUntilDone());

        EXPECT_EQ(shown, c.window(programm())) << "the program's own help window";
        EXPECT_EQ(responder.boxes().at(0).modality, Qt::ApplicationModal);
        EXPECT_TRUE(blockedWhileOpen) << "the board takes no press while the window is open";
        EXPECT_TRUE(tickedWhileOpen) << "the reveal timer ticked while the window was open";
        EXPECT_TRUE(backsWhileOpen) << "and its tick turned the missed pair on screen";
        EXPECT_FALSE(c.window(programm())->isVisible());
        EXPECT_TRUE(before == uitest::Snapshot(w())) << "the game is as it was";
        // The same card as pressed before, so only the closed window can account for the different
        // outcome: ErsteKarte goes false.
        uitest::clickThroughWindow(w(), uitest::pairs(w())[7].first);
        EXPECT_FALSE(w().Spielstand().ErsteKarte) << "once it is closed the board takes presses again";
    }
}

} // namespace
