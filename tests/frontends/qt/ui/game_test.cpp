// Playing through the real window: a whole game to "Geschafft!", the reveal of
// a missed pair, giving up, and errors raised inside a handler.
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include "modal_responder.h"
#include "program_fixture.h"

namespace {

using uitest::ProgramTest;

// The order is attempts, misses, hits: after two misses and no pair it reads "2", "2", "0".
QStringList fields(ui::TPaarfix& w) { return {w.LabeledEditV->text(), w.LabeledEditF->text(), w.LabeledEditT->text()}; }

TEST_F(ProgramTest, AWholeGameEndsWithGeschafftAndADisabledBoard)
{
    uitest::dealAndStart(w());
    EXPECT_EQ(fields(w()), (QStringList{"0", "0", "0"}));

    uitest::miss(w(), 0, 1);
    uitest::miss(w(), 2, 3);
    EXPECT_EQ(fields(w()), (QStringList{"2", "2", "0"}));

    const auto p = uitest::pairs(w());
    // Leaves out the last pair, because finding it opens the box. The two misses are already
    // counted, so i = 0 gives 3, 2, 1 and the last pass, i = 10, gives 13, 2, 11.
    for (int i = 0; i < game::Paare - 1; ++i) {
        uitest::click(w(), p[i].first);
        uitest::click(w(), p[i].second);
        EXPECT_EQ(fields(w()), (QStringList{QString::number(3 + i), "2", QString::number(1 + i)}));
    }

    // Filled in while the box is open. The click that completes the game comes back only after the
    // box is closed, when the fields already show the final counts.
    QStringList during;
    bool facesDuring = false;
    bool stillPlayableDuring = false;
    testsupport::ModalResponder responder;
    // The first step only looks and leaves the box open, sameBox() makes sure that it is still
    // there, and the click closes it. Looking and clicking each leave a record, hence two records
    // for one box.
    responder
        .act([&](QWidget*) {
            during = fields(w());
            const QImage screen = uitest::onScreen(w());
            // Starts as true and is only ever narrowed, so a single wrong cell makes the result
            // false. If the step never ran, the value false from the declaration would remain.
            facesDuring = true;
            for (int r = 0; r < game::Zeilen; ++r)
                for (int c = 0; c < game::Spalten; ++c)
                    facesDuring = facesDuring && uitest::cellShows(w(), screen, {c, r}, karten()(c, r).Bild);
            stillPlayableDuring = w().Spielbeginn->isEnabled() && w().Tisch().isEnabled();
        })
        .sameBox()
        .clickButton("&Ja");
    uitest::click(w(), p[game::Paare - 1].first);
    uitest::click(w(), p[game::Paare - 1].second);
    ASSERT_TRUE(responder.waitUntilDone());

    ASSERT_EQ(responder.boxes().size(), 2u);
    const testsupport::BoxRecord& box = responder.boxes()[0];
    EXPECT_EQ(box.caption, "Information");
    EXPECT_EQ(box.text, "Geschafft!");
    EXPECT_EQ(box.icon, QMessageBox::Information);
    EXPECT_EQ(box.buttons, QStringList{"&Ja"});
    EXPECT_EQ(during, (QStringList{"13", "2", "11"})) << "the fields show the counts from before the last turn";
    EXPECT_TRUE(facesDuring) << "all 24 faces are on screen while the box is open";
    EXPECT_TRUE(stillPlayableDuring) << "entry and board are disabled only after the box";

    // The last pair adds one attempt and one hit to the counts seen during the box: 13 + 1 = 14
    // and 11 + 1 = 12, with the misses still at 2.
    EXPECT_EQ(fields(w()), (QStringList{"14", "2", "12"}));
    const game::TSpielstand& s = w().Spielstand();
    EXPECT_EQ(s.Versuche, s.Treffer + s.Fehler);
    EXPECT_FALSE(w().Spielbeginn->isEnabled());
    EXPECT_FALSE(w().Tisch().isEnabled());

    // The board no longer takes presses, and "&Spielbeginn" cannot be chosen.
    const uitest::Snapshot after(w());
    // Neither step may have an effect: the board is disabled, and triggering a disabled QAction
    // does nothing.
    uitest::click(w(), {0, 0});
    w().Spielbeginn->trigger();
    EXPECT_TRUE(after == uitest::Snapshot(w()));
}

TEST_F(ProgramTest, AMissedPairStaysInViewUntilTheTickAboutASecondLater)
{
    uitest::dealAndStart(w());
    QElapsedTimer sinceArmed;
    const auto [a, b] = uitest::miss(w());
    // Started after the miss and so slightly after the timer was armed: the measured time can fall
    // a little short of the real delay, which the limit of 900 below allows for.
    sinceArmed.start();

    // State and screen differ on purpose here: the cards already count as face down while their
    // faces are still painted.
    EXPECT_TRUE(karten()(a.col, a.row).Verdeckt) << "the state has the pair face down at once";
    EXPECT_TRUE(karten()(b.col, b.row).Verdeckt);
    EXPECT_EQ(fields(w()), (QStringList{"1", "1", "0"}));
    ASSERT_TRUE(w().Uhr().Enabled());

    // Until the tick the screen keeps both faces; checked on every pass of the loop.
    int passes = 0;
    int facesGone = 0;
    // The limit of 5000 ends the loop if the tick does not come; the assertion after it then fails
    // instead of the test hanging.
    while (w().Uhr().Enabled() && sinceArmed.elapsed() < 5000) {
        const QImage screen = uitest::onScreen(w());
        ++passes;
        if (!uitest::cellShows(w(), screen, a, karten()(a.col, a.row).Bild)
            || !uitest::cellShows(w(), screen, b, karten()(b.col, b.row).Bild))
            ++facesGone;
        QTest::qWait(20);
    }
    ASSERT_FALSE(w().Uhr().Enabled()) << "the tick disarms the timer";
    EXPECT_GE(sinceArmed.elapsed(), 900) << "the tick comes a second after the second card";
    // Guards the check that follows: with no or hardly any passes, facesGone would be 0 without
    // having shown anything.
    EXPECT_GT(passes, 5);
    EXPECT_EQ(facesGone, 0) << "the pair left the screen before the tick";
    EXPECT_TRUE(uitest::allBacks(w(), uitest::onScreen(w()))) << "the tick shows the backs";
}

TEST_F(ProgramTest, APressBeforeTheTickHidesTheMissedPair)
{
    struct Case {
        const char* name;
        bool onePartner;  // the press goes to the first card of the missed pair
    };
    for (const Case c : {Case{"press on a third card", false}, Case{"press on a card of the pair", true}}) {
        SCOPED_TRACE(c.name);
        uitest::dealAndStart(w());
        const auto [a, b] = uitest::miss(w());
        // Either a card of the missed pair itself, which has to come up again, or a card of the
        // pair at index 2.
        const game::Cell next = c.onePartner ? a : uitest::pairs(w())[2].first;
        uitest::click(w(), next);
        // Shows that the press did not disarm the timer and that the backs seen below come from
        // the press, not from the tick.
        ASSERT_TRUE(w().Uhr().Enabled()) << "the press came before the tick";

        const QImage screen = uitest::onScreen(w());
        EXPECT_TRUE(uitest::cellShows(w(), screen, next, karten()(next.col, next.row).Bild));
        for (const game::Cell cell : {a, b}) {
            // When the press went to a card of the missed pair, that card shows its face as the
            // new first card, and only its partner must show the back.
            if (!(cell == next)) {
                EXPECT_TRUE(uitest::cellShows(w(), screen, cell, 0)) << cell.col << "," << cell.row;
            }
        }
        // The flag says whether the next press would be a first card; false therefore means that
        // the game waits for the second one.
        EXPECT_FALSE(w().Spielstand().ErsteKarte) << "the press is the first card of the next turn";
        EXPECT_EQ(w().Spielstand().Spalte1, next.col);
        EXPECT_EQ(w().Spielstand().Zeile1, next.row);
    }
}

TEST_F(ProgramTest, AbbruchEndsTheGameOnlyOnYes)
{
    struct Case {
        const char* answer;
        bool givesUp;
    };
    for (const Case c : {Case{"&Nein", false}, Case{"&Ja", true}}) {
        SCOPED_TRACE(c.answer);
        uitest::dealAndStart(w());
        const game::Cell first = uitest::pairs(w())[0].first;
        uitest::click(w(), first);
        const uitest::Snapshot before(w());

        testsupport::ModalResponder responder;
        responder.clickButton(c.answer);
        w().Abbruch->trigger();
        ASSERT_TRUE(responder.waitUntilDone());
        const testsupport::BoxRecord& box = responder.boxes().at(0);
        EXPECT_EQ(box.caption, "Bestätigung");
        EXPECT_EQ(box.text, "Willst Du aufgeben?");
        EXPECT_EQ(box.icon, QMessageBox::Question);
        EXPECT_EQ(box.buttons, (QStringList{"&Ja", "&Nein"}));
        EXPECT_EQ(box.defaultButton, "&Ja");

        // Starts from the state before the question, so anything that changes beyond the two flags
        // makes the comparison fail, and after No nothing may change.
        uitest::Snapshot expected = before;
        if (c.givesUp) {
            expected.tischEnabled = false;
            expected.spielbeginnEnabled = false;
        }
        EXPECT_TRUE(expected == uitest::Snapshot(w())) << "only the two enabled flags may change";
        EXPECT_TRUE(uitest::cellShows(w(), uitest::painted(w()), first, karten()(first.col, first.row).Bild))
            << "the first card stays face up";

        // Play goes on after No; after Yes the board takes no press.
        uitest::click(w(), uitest::pairs(w())[0].second);
        // After No the second card completes the turn, which counts as one attempt. After Yes the
        // press is ignored, and the turn that was begun is never counted.
        EXPECT_EQ(w().Spielstand().Versuche, c.givesUp ? 0 : 1);
    }
}

TEST(HandlerErrors, AFailedSetChangeShowsTheErrorBoxAndPlayGoesOn)
{
    struct Case {
        const char* name;
        // Damages the set Tiere in the temporary folder; the set Spielkarten, with which the
        // program starts, stays intact.
        std::function<void(const testsupport::PictureFolder&)> spoil;
        const char* message;
    };
    // Three different points of failure: the folder is gone, so the card back cannot be opened;
    // four bytes are too few for a bitmap header; 200 bytes are enough to read but do not begin
    // with the "BM" of a bitmap.
    const Case cases[] = {
        {"no folder",
         [](const testsupport::PictureFolder& folder) {
             QDir(testsupport::onDisk(folder.path(), pictures::Tiere.folder)).removeRecursively();
         },
         "Datei .\\Bilder\\Tiere\\Deckblatt.bmp kann nicht geöffnet werden."},
        {"short file", [](const testsupport::PictureFolder& folder) { folder.overwrite(pictures::Tiere, 4, "BM12"); },
         "Stream-Lesefehler."},
        {"not a bitmap",
         [](const testsupport::PictureFolder& folder) { folder.overwrite(pictures::Tiere, 11, QByteArray(200, 'x')); },
         "Bitmap ist ungültig."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the program, so it is destroyed after it and the files exist as long as
        // the program may read them.
        testsupport::PictureFolder folder{testsupport::SpielkartenSet, testsupport::TiereSet};
        c.spoil(folder);
        uitest::StartedProgram program(folder.path());
        ui::TPaarfix& w = program.w();
        // A fatal failure inside show() would only leave show() itself; this macro ends the test
        // as well.
        ASSERT_NO_FATAL_FAILURE(program.show());
        uitest::dealAndStart(w);
        const auto p = uitest::pairs(w);
        uitest::click(w, p[0].first);

        testsupport::ModalResponder responder;
        // The error box has a standard OK button, so it is fetched by its role and not by the
        // "&Ja" text of the other boxes.
        responder.act([](QWidget* box) { qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click(); });
        w.SetEntry(pictures::Tiere)->trigger();
        ASSERT_TRUE(responder.waitUntilDone());
        ASSERT_EQ(responder.boxes().size(), 1u);
        EXPECT_EQ(responder.boxes()[0].caption, "Ui_tests");
        EXPECT_EQ(responder.boxes()[0].text.toStdString(), c.message);
        EXPECT_EQ(responder.boxes()[0].icon, QMessageBox::Critical);

        // The bullet therefore moves to Tiere even though its pictures could not be loaded.
        EXPECT_TRUE(w.SetEntry(pictures::Tiere)->isChecked()) << "the entry was checked before the loads";
        EXPECT_FALSE(w.Spielstand().ErsteKarte) << "the turn is still under way";
        // The first card was turned before the failed change, so this single click completes the
        // pair and brings the hits to 1.
        uitest::click(w, p[0].second);
        EXPECT_EQ(w.LabeledEditT->text(), "1") << "and play goes on";
    }
}

} // namespace
