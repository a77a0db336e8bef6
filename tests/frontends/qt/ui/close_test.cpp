// Ending the program: every way of closing asks "Beenden?", No keeps the game as
// it was, Yes says goodbye and ends the message loop.
#include <QCloseEvent>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "modal_responder.h"
#include "program_fixture.h"

namespace {

// The end of the desktop session, with the calls the close query made on it.
class FakeSessionEnd : public ui::SessionEnd {
public:
    bool interaction = true;
    // Counted rather than flagged, so that a second release would be noticed.
    int releases = 0;
    int cancels = 0;

    bool allowsInteraction() override { return interaction; }
    void release() override { ++releases; }
    void cancel() override { ++cancels; }
};

// One way of asking the main window to close; returns whether the window agreed.
struct Way {
    const char* name;
    // The answer is known only when the boxes have been dealt with, so the responder needs its
    // steps queued before this is called.
    std::function<bool(ui::TPaarfix&)> ask;
};

// Triggering an action returns nothing, so the visibility of the window tells whether it agreed.
const Way ViaBeenden{"Datei > Beenden", [](ui::TPaarfix& w) {
                      w.Beenden->trigger();
                      return !w.isVisible();
                  }};
const Way ViaCloseBox{"title bar close box", [](ui::TPaarfix& w) { return w.close(); }};
// Alt+F4 belongs to the window manager, which turns it into a close event.
const Way ViaCloseEvent{"close event (Alt+F4, taskbar)", [](ui::TPaarfix& w) {
                         // A new QCloseEvent starts out accepted; a refusal shows only because the
                         // window ignores it. Sending the event directly runs the handler but does
                         // not hide the window, as QWidget::close() would.
                         QCloseEvent event;
                         QCoreApplication::sendEvent(&w, &event);
                         return event.isAccepted();
                     }};
// The outcome is read from the fake session: agreeing means that cancel() was not called. The
// interaction must be released exactly once, whether the answer was yes or no.
const Way ViaSessionEnd{"end of the desktop session", [](ui::TPaarfix& w) {
                         FakeSessionEnd session;
                         w.SessionEndQuery(session);
                         EXPECT_EQ(session.releases, 1) << "the interaction is handed back";
                         return session.cancels == 0;
                     }};

enum class Phase { Start, FirstCardUp, Reveal };

// The program started and shown in the folder with all pictures, brought to a
// phase: right after start, with the first card of a turn face up, or with a
// missed pair on screen and the timer armed.
struct Started {
    // Must stay declared before w: members are initialised in the order of their declaration, and
    // w is taken from program.
    uitest::StartedProgram program;
    ui::TPaarfix& w = program.w();

    explicit Started(Phase phase)
    {
        program.show();
        if (phase == Phase::Start)
            return;
        uitest::dealAndStart(w);
        // The two branches leave different states: after a miss the turn is over and the timer
        // runs, after the single click the turn waits for the second card of pair 4, which the
        // test clicks later.
        if (phase == Phase::Reveal)
            uitest::miss(w);
        else
            uitest::click(w, uitest::pairs(w)[4].first);
    }
};

// The list of buttons is compared as a whole, so an additional button or another order fails too.
void expectQuestion(const testsupport::BoxRecord& box)
{
    EXPECT_EQ(box.caption, "Bestätigung");
    EXPECT_EQ(box.text, "Beenden?");
    EXPECT_EQ(box.icon, QMessageBox::Question);
    EXPECT_EQ(box.buttons, (QStringList{"&Ja", "&Nein"}));
}

void expectFarewell(const testsupport::BoxRecord& box)
{
    EXPECT_EQ(box.caption, "Information");
    EXPECT_EQ(box.text, "Paarfix verabschiedet sich");
    EXPECT_EQ(box.icon, QMessageBox::Information);
    EXPECT_EQ(box.buttons, QStringList{"&Ja"});
}

TEST(CloseQuery, AnythingButYesKeepsTheGameAsItWas)
{
    struct Case {
        const Way& way;
        Phase phase;
        // Only queues the answer on the responder; it takes effect when the box is open.
        std::function<void(testsupport::ModalResponder&)> answer;
        const char* answerName;
    };
    const auto no = [](testsupport::ModalResponder& r) { r.clickButton("&Nein"); };
    const auto esc = [](testsupport::ModalResponder& r) { r.pressKey(Qt::Key_Escape); };
    const auto closeBox = [](testsupport::ModalResponder& r) { r.closeBox(); };
    const Case cases[] = {
        {ViaBeenden, Phase::Start, no, "&Nein"},
        {ViaCloseBox, Phase::FirstCardUp, esc, "Esc"},
        {ViaCloseEvent, Phase::Reveal, closeBox, "close box"},
        {ViaSessionEnd, Phase::FirstCardUp, no, "&Nein"},
        {ViaSessionEnd, Phase::Reveal, esc, "Esc"},
    };
    for (const Case& c : cases) {
        // Indexed by the value of Phase, so the texts must keep the order of the enumerators:
        // Reveal is 2 and gives the third text.
        const char* const phases[] = {"right after start", "first card up", "missed pair in view"};
        SCOPED_TRACE(std::string(c.way.name) + ", answered " + c.answerName + ", "
                     + phases[static_cast<int>(c.phase)]);
        // Each case gets its own program, so the counters start at zero and one found pair at the
        // end gives exactly 1.
        Started program(c.phase);
        ui::TPaarfix& w = program.w;
        const uitest::Snapshot before(w);
        const bool revealing = c.phase == Phase::Reveal;
        // Without an armed timer the wait for its end further down would succeed at once and prove
        // nothing.
        if (revealing) {
            ASSERT_TRUE(w.Uhr().Enabled());
        }

        testsupport::ModalResponder responder;
        c.answer(responder);
        EXPECT_FALSE(c.way.ask(w)) << "the close was refused";
        ASSERT_TRUE(responder.waitUntilDone());
        // Fatal, because the next line takes the first record.
        ASSERT_EQ(responder.boxes().size(), 1u);
        expectQuestion(responder.boxes()[0]);

        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(before == uitest::Snapshot(w)) << "the board, the turn, the counters and the menu stay";
        if (revealing) {
            // The timer went on: its tick shows the missed pair's backs.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !w.Uhr().Enabled(); }, 3000));
            const QImage screen = uitest::onScreen(w);
            // cellShows adds 1 for each cell with the back, picture 0. No pair has been found yet,
            // so after the tick all 24 cells must count.
            int backs = 0;
            for (int r = 0; r < game::Zeilen; ++r)
                for (int col = 0; col < game::Spalten; ++col)
                    backs += uitest::cellShows(w, screen, {col, r}, 0);
            EXPECT_EQ(backs, 24);
        }
        // Right after the start no game is under way, so there is nothing to continue. With the
        // first card up one more click completes the pair; after a miss both cards of the pair
        // have to be clicked.
        if (c.phase != Phase::Start) {
            if (c.phase == Phase::Reveal)
                uitest::click(w, uitest::pairs(w)[4].first);
            uitest::click(w, uitest::pairs(w)[4].second);
            EXPECT_EQ(w.Spielstand().Treffer, 1) << "play goes on";
        }
    }
}

TEST(CloseQuery, YesSaysGoodbyeAndClosesTheWindow)
{
    struct Case {
        const Way& way;
        // Queues the step that finally closes the farewell box; the answer to the question before
        // it is the same in all cases.
        std::function<void(testsupport::ModalResponder&)> farewellAnswer;
    };
    const Case cases[] = {
        {ViaBeenden, [](testsupport::ModalResponder& r) { r.clickButton("&Ja"); }},
        {ViaCloseBox, [](testsupport::ModalResponder& r) { r.pressKey(Qt::Key_Return); }},
        {ViaCloseEvent, [](testsupport::ModalResponder& r) { r.closeBox(); }},
        {ViaSessionEnd, [](testsupport::ModalResponder& r) { r.pressKey(Qt::Key_J); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way.name);
        Started program(Phase::FirstCardUp);
        ui::TPaarfix& w = program.w;

        testsupport::ModalResponder responder;
        // The first step answers the question, Esc goes to the farewell box, and sameBox() demands
        // that this box is still the one in front for the last step. sameBox() adds no record of
        // its own, so two boxes give three records: the question, the farewell, and the farewell
        // again.
        responder.clickButton("&Ja").pressKey(Qt::Key_Escape).sameBox();
        c.farewellAnswer(responder);
        EXPECT_TRUE(c.way.ask(w));
        ASSERT_TRUE(responder.waitUntilDone());
        ASSERT_EQ(responder.boxes().size(), 3u) << "the farewell box stays open on Esc";
        expectQuestion(responder.boxes()[0]);
        expectFarewell(responder.boxes()[1]);

        // The window closes, and is not asked a second time (a box would fail the responder).
        if (&c.way != &ViaCloseEvent) {
            // The directly sent event is left out, since accepting it does not hide the window.
            // The ways are told apart by address, which works because Case holds a reference and
            // not a copy.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !w.isVisible(); }, 2000));
        }
        // Gives a late second question time to open before the check for a modal box.
        QTest::qWait(50);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

TEST(CloseQuery, SessionEndWithoutInteractionGoesOnUnasked)
{
    Started program(Phase::Start);
    FakeSessionEnd session;
    // Has to be set before the query, which asks the session whether it may show a box.
    session.interaction = false;
    program.w.SessionEndQuery(session);
    // No cancel means that the session may go on ending.
    EXPECT_EQ(session.cancels, 0);
    QTest::qWait(50);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no question without interaction";
}

TEST(ProgramEnd, YesEndsTheMessageLoop)
{
    for (const Way* way : {&ViaBeenden, &ViaSessionEnd}) {
        SCOPED_TRACE(way->name);
        uitest::StartedProgram program;
        ui::TProgramm& programm = program.programm();

        testsupport::ModalResponder responder;
        responder.clickButton("&Ja").clickButton("&Ja");
        // Queued now but run only inside the message loop. It cannot be called directly here,
        // since quitting a loop that has not started has no effect.
        QTimer::singleShot(0, &programm.Paarfix(), [&] { way->ask(programm.Paarfix()); });
        // QCoreApplication::quit() ends the loop with 0, the same result as a regular end, so the
        // flag is needed to tell the two apart.
        bool hung = false;
        QTimer safety;
        safety.setSingleShot(true);
        QObject::connect(&safety, &QTimer::timeout, [&] {
            hung = true;
            QCoreApplication::quit();
        });
        // Keeps a loop that does not end from blocking the whole test run.
        safety.start(10000);

        const int result = programm.Run();
        EXPECT_FALSE(hung) << "the message loop did not end";
        EXPECT_EQ(result, 0);
        EXPECT_TRUE(responder.done());
        EXPECT_FALSE(programm.Paarfix().isVisible());
    }
}

} // namespace
