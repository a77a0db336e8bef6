// Errors inside the handlers of the running window: a press whose reveal timer
// cannot be had, and the tick and the repaints that run while the error box of a
// failed set change is open. Each ends in the error box, and the game goes on.
#include <gtest/gtest.h>

#include "modal_responder.h"
#include "program_fixture.h"
#include "timer.h"

namespace {


// A reveal timer for which the system has no timer left the next few times it is
// armed; it ticks as usual afterwards. Created armed, like the window's own.
class ScarceTimer : public platform::TTimer {
public:
    explicit ScarceTimer(int failures) : TTimer(nullptr, true, 1000), failures_(failures) {}

    int refused = 0;

protected:
    bool startSystemTimer(int ms) override
    {
        if (failures_ > 0) {
            --failures_;
            ++refused;
            return false;
        }
        return TTimer::startSystemTimer(ms);
    }

private:
    int failures_;
};

QStringList fields(ui::TPaarfix& w) { return {w.LabeledEditV->text(), w.LabeledEditF->text(), w.LabeledEditT->text()}; }

TEST(HandlerFaults, APressWithoutATimerEndsInTheErrorBoxAndTheNextDealPlaysOn)
{
    struct Case {
        const char* name;
        bool match;  // the failing turn finds a pair
    };
    for (const Case c : {Case{"a miss", false}, Case{"a match", true}}) {
        SCOPED_TRACE(c.name);
        auto owned = std::make_unique<ScarceTimer>(1);
        ScarceTimer& uhr = *owned;
        uitest::StartedProgram program(testsupport::fullPictureFolder(),
                                       uitest::MainWindowAlone{std::move(owned)});
        ui::TPaarfix& w = program.w();
        ASSERT_EQ(&w.Uhr(), &uhr);
        ASSERT_NO_FATAL_FAILURE(program.show());
        testsupport::ModalResponder responder;
        responder.answerEveryBox();

        uitest::dealAndStart(w);
        const auto p = uitest::pairs(w);
        const game::Cell first = p[3].first;
        const game::Cell second = c.match ? p[3].second : p[4].first;
        uitest::click(w, first);
        uitest::click(w, second);

        ASSERT_EQ(responder.boxes().size(), 1u);
        EXPECT_EQ(responder.boxes()[0].text, "Nicht genügend Timer verfügbar.");
        EXPECT_EQ(responder.boxes()[0].caption, "Reliability_tests");
        EXPECT_EQ(responder.boxes()[0].icon, QMessageBox::Critical);
        EXPECT_EQ(uhr.refused, 1);
        // The press stopped at the arming: the turn is counted and both cards are up
        // on screen, but neither the hit nor the miss is, nor are the fields written.
        const game::TSpielstand& s = w.Spielstand();
        EXPECT_EQ(s.Versuche, 1);
        EXPECT_EQ(s.Treffer + s.Fehler, 0);
        EXPECT_EQ(fields(w), (QStringList{"0", "0", "0"}));
        const QImage screen = uitest::onScreen(w);
        EXPECT_TRUE(uitest::cellShows(w, screen, first, 4));
        EXPECT_TRUE(uitest::cellShows(w, screen, second, c.match ? 4 : 5));
        EXPECT_TRUE(uhr.Enabled()) << "a refused timer counts as armed";

        // The next deal puts the turn in order, and a whole game follows.
        uitest::dealAndStart(w);
        EXPECT_EQ(fields(w), (QStringList{"0", "0", "0"}));
        uitest::miss(w, 0, 1);
        EXPECT_EQ(fields(w), (QStringList{"1", "1", "0"}));
        uitest::findAllPairs(w);
        ASSERT_EQ(responder.boxes().size(), 2u);
        EXPECT_EQ(responder.boxes()[1].text, "Geschafft!");
        EXPECT_EQ(fields(w), (QStringList{"13", "1", "12"}));
        EXPECT_FALSE(w.Tisch().isEnabled());
    }
}

TEST(HandlerFaults, TheTickAndTheRepaintsRunWhileTheErrorBoxOfAFailedSetChangeIsOpen)
{
    testsupport::PictureFolder folder{testsupport::SpielkartenSet, testsupport::TiereSet};
    uitest::StartedProgram program(folder.path());
    ui::TPaarfix& w = program.w();
    ASSERT_NO_FATAL_FAILURE(program.show());
    uitest::dealAndStart(w);
    const auto p = uitest::pairs(w);
    uitest::click(w, p[0].first);
    uitest::click(w, p[0].second);
    const auto [a, b] = uitest::miss(w, 1, 8);
    ASSERT_TRUE(w.Uhr().Enabled());
    folder.spoil(pictures::Tiere, 5, testsupport::Fault::Missing);

    testsupport::ModalResponder responder;
    bool ticked = false;
    QImage during;
    responder.answerEveryBox([&](QMessageBox*) {
        ticked = QTest::qWaitFor([&] { return !w.Uhr().Enabled(); }, 5000);
        during = uitest::onScreen(w);
    });
    w.SetEntry(pictures::Tiere)->trigger();
    ASSERT_EQ(responder.boxes().size(), 1u);
    EXPECT_EQ(responder.boxes()[0].text, uitest::cannotOpen(pictures::Tiere, 5));
    ASSERT_TRUE(ticked) << "the reveal tick came while the box was open";

    // The screen showed the slots as the failed change left them: the missed pair
    // face down with the new card back, the pair found with the new face 1.
    const QImage tiereBack = testsupport::picture(testsupport::TiereSet, 0, 71, 96);
    const QImage tiereFace = testsupport::picture(testsupport::TiereSet, 1, 71, 96);
    for (const game::Cell cell : {a, b})
        EXPECT_TRUE(uitest::shows(during, uitest::cellOrigin(w, cell.col, cell.row), tiereBack))
            << cell.col << "," << cell.row;
    for (const game::Cell cell : {p[0].first, p[0].second})
        EXPECT_TRUE(uitest::shows(during, uitest::cellOrigin(w, cell.col, cell.row), tiereFace))
            << cell.col << "," << cell.row;

    // The turn goes on after the box.
    uitest::click(w, p[6].first);
    uitest::click(w, p[6].second);
    EXPECT_EQ(fields(w), (QStringList{"3", "1", "2"}));
    EXPECT_TRUE(uitest::shows(uitest::painted(w), uitest::cellOrigin(w, p[6].first.col, p[6].first.row),
                              testsupport::picture(testsupport::SpielkartenSet, 7, 71, 96)))
        << "face 7 lies in slot 7, which kept the old set's picture";
}

} // namespace
