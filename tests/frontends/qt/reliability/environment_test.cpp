// Picture files that are missing, folders or empty, at start-up and in a set
// change, through the real program: the error box, the slots, what the board
// shows, and the game that goes on.
#include <gtest/gtest.h>
#include <string>

#include "modal_responder.h"
#include "program_fixture.h"

namespace {

using testsupport::Fault;

const char* faultName(Fault fault)
{
    switch (fault) {
    case Fault::Missing:
        return "missing";
    case Fault::Folder:
        return "folder";
    case Fault::Empty:
        return "0 bytes";
    }
    return "?";
}

struct FaultCase {
    Fault fault;
    int slot;
};

std::string describe(const FaultCase& c)
{
    return std::string(faultName(c.fault)) + " at slot " + std::to_string(c.slot);
}

TEST(StartUpFaults, TheErrorBoxComesFirstThenTheWindowOpensWithTheSlotsLoadedSoFar)
{
    const FaultCase cases[] = {
        {Fault::Missing, 0}, {Fault::Missing, 5}, {Fault::Missing, 12},
        {Fault::Folder, 5},  {Fault::Empty, 0},   {Fault::Empty, 7},
    };
    const pictures::TBildSatz& satz = pictures::Spielkarten;
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(describe(c));
        testsupport::PictureFolder folder{testsupport::SpielkartenSet, testsupport::TiereSet};
        folder.spoil(satz, c.slot, c.fault);
        const bool fails = c.fault != Fault::Empty;

        testsupport::ModalResponder responder;
        responder.answerEveryBox();
        uitest::StartedProgram program(folder.path());
        ui::TPaarfix& w = program.w();
        if (fails) {
            ASSERT_EQ(responder.boxes().size(), 1u) << "one error box, shown while the window is built";
            EXPECT_EQ(responder.boxes()[0].text, uitest::cannotOpen(satz, c.slot));
            EXPECT_EQ(responder.boxes()[0].caption, "Reliability_tests");
            EXPECT_EQ(responder.boxes()[0].icon, QMessageBox::Critical);
            EXPECT_FALSE(responder.boxes()[0].over(w));
        } else {
            EXPECT_TRUE(responder.boxes().empty()) << "an empty file is no error";
        }
        ASSERT_NO_FATAL_FAILURE(program.show());

        // Slots before the failing one are loaded, it is empty, later ones have no
        // object; an empty file leaves only its own slot empty.
        for (int n = 0; n < pictures::Bildzahl; ++n) {
            SCOPED_TRACE("slot " + std::to_string(n));
            if (n == c.slot) {
                ASSERT_NE(w.Bilder()[n], nullptr);
                EXPECT_TRUE(w.Bilder()[n]->Empty());
            } else if (n > c.slot && fails) {
                EXPECT_EQ(w.Bilder()[n], nullptr);
            } else {
                EXPECT_TRUE(uitest::holds(w, n, satz));
            }
        }
        // A failed start-up skips the board setup: Spielbeginn stays enabled and the
        // cells hold picture 0 face up, which is the card back too.
        EXPECT_EQ(w.Spielbeginn->isEnabled(), fails);
        const QImage start = uitest::painted(w);
        for (const game::Cell cell : {game::Cell{0, 0}, game::Cell{3, 2}, game::Cell{5, 3}}) {
            if (c.slot == 0)
                EXPECT_TRUE(uitest::showsNothing(w, start, cell)) << cell.col << "," << cell.row;
            else
                EXPECT_TRUE(uitest::cellShows(w, start, cell, 0)) << cell.col << "," << cell.row;
        }

        // A press on the board before the first deal finds no card to turn.
        if (fails) {
            w.Spielbeginn->trigger();
            const uitest::Snapshot before(w);
            uitest::click(w, {2, 1});
            EXPECT_TRUE(before == uitest::Snapshot(w));
        }

        // A whole game: the faces whose slot holds no picture show nothing.
        uitest::dealAndStart(w);
        uitest::findAllPairs(w);
        ASSERT_EQ(responder.boxes().size(), fails ? 2u : 1u);
        EXPECT_EQ(responder.boxes().back().text, "Geschafft!");
        EXPECT_EQ(w.LabeledEditT->text(), "12");
        const QImage faces = uitest::painted(w);
        for (int r = 0; r < game::Zeilen; ++r)
            for (int col = 0; col < game::Spalten; ++col) {
                const int bild = w.Spielstand().Karten(col, r).Bild;
                const bool none = bild == c.slot || (fails && bild > c.slot);
                EXPECT_EQ(uitest::showsNothing(w, faces, {col, r}), none)
                    << col << "," << r << " picture " << bild;
                if (!none) {
                    EXPECT_TRUE(uitest::cellShows(w, faces, {col, r}, bild)) << col << "," << r;
                }
            }

        // A set whose files are all there fills every slot again.
        w.SetEntry(pictures::Tiere)->trigger();
        EXPECT_EQ(responder.boxes().size(), fails ? 2u : 1u);
        for (int n = 0; n < pictures::Bildzahl; ++n)
            EXPECT_TRUE(uitest::holds(w, n, pictures::Tiere)) << "slot " << n;
    }
}

TEST(SetChangeFaults, OneErrorBoxAndTheBoardShowsTheNewSetUpToTheFailingSlotAndTheOldFromThere)
{
    struct Case {
        const char* name;
        std::function<void(const testsupport::PictureFolder&)> spoil;
        int slot;  // the failing slot; -1 for none
    };
    const auto at = [](int n, Fault fault) {
        return [n, fault](const testsupport::PictureFolder& folder) { folder.spoil(pictures::Computer, n, fault); };
    };
    const Case cases[] = {
        {"missing at slot 0", at(0, Fault::Missing), 0},
        {"missing at slot 5", at(5, Fault::Missing), 5},
        {"missing at slot 12", at(12, Fault::Missing), 12},
        {"folder at slot 5", at(5, Fault::Folder), 5},
        {"0 bytes at slot 5", at(5, Fault::Empty), -1},
        {"no Bilder folder",
         [](const testsupport::PictureFolder& folder) {
             ASSERT_TRUE(QDir(folder.path() + "/Bilder").removeRecursively());
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::PictureFolder folder{testsupport::SpielkartenSet, testsupport::ComputerSet};
        testsupport::ModalResponder responder;
        responder.answerEveryBox();
        uitest::StartedProgram program(folder.path());
        ui::TPaarfix& w = program.w();
        ASSERT_NO_FATAL_FAILURE(program.show());
        ASSERT_TRUE(responder.boxes().empty());
        uitest::dealAndStart(w);
        const auto p = uitest::pairs(w);
        uitest::click(w, p[0].first);
        uitest::click(w, p[0].second);

        c.spoil(folder);
        w.SetEntry(pictures::Computer)->trigger();
        if (c.slot >= 0) {
            ASSERT_EQ(responder.boxes().size(), 1u);
            EXPECT_EQ(responder.boxes()[0].text, uitest::cannotOpen(pictures::Computer, c.slot));
            EXPECT_EQ(responder.boxes()[0].icon, QMessageBox::Critical);
        } else {
            EXPECT_TRUE(responder.boxes().empty());
        }
        // The mark and the sizes come before the loads.
        EXPECT_TRUE(w.SetEntry(pictures::Computer)->isChecked());
        EXPECT_FALSE(w.SetEntry(pictures::Spielkarten)->isChecked());
        EXPECT_EQ(w.Tisch().size(), QSize(556, 372));
        EXPECT_EQ(w.frameGeometry().width(), 576);

        // Slots before the failing one hold the new set, the rest the old; an empty
        // file empties its own slot only.
        const int failing = c.slot >= 0 ? c.slot : pictures::Bildzahl;
        for (int n = 0; n < pictures::Bildzahl; ++n) {
            if (c.slot < 0 && n == 5)
                EXPECT_TRUE(w.Bilder()[n]->Empty());
            else
                EXPECT_TRUE(uitest::holds(w, n, n < failing ? pictures::Computer : pictures::Spielkarten)) << "slot " << n;
        }

        // The game goes on to its end, and every cell shows its slot as it now is.
        const uitest::Snapshot midGame(w);
        EXPECT_EQ(midGame.fields, (QStringList{"1", "0", "1"}));
        for (std::size_t i = 1; i < p.size(); ++i) {
            uitest::click(w, p[i].first);
            uitest::click(w, p[i].second);
        }
        ASSERT_FALSE(responder.boxes().empty());
        EXPECT_EQ(responder.boxes().back().text, "Geschafft!");
        const QImage board = uitest::painted(w);
        for (int r = 0; r < game::Zeilen; ++r)
            for (int col = 0; col < game::Spalten; ++col) {
                const int bild = w.Spielstand().Karten(col, r).Bild;
                if (c.slot < 0 && bild == 5)
                    EXPECT_TRUE(uitest::showsNothing(w, board, {col, r})) << col << "," << r;
                else
                    EXPECT_TRUE(uitest::showsCorner(w, board, {col, r}, platform::imageOf(*w.Bilder()[bild])))
                        << col << "," << r;
            }
    }
}

TEST(SetChangeFaults, AFileRemovedBetweenTwoSetChangesFailsTheSecondChangeOnlyAtItsSlot)
{
    testsupport::PictureFolder folder{testsupport::SpielkartenSet, testsupport::TiereSet, testsupport::UrlaubSet};
    testsupport::ModalResponder responder;
    responder.answerEveryBox();
    uitest::StartedProgram program(folder.path());
    ui::TPaarfix& w = program.w();
    ASSERT_NO_FATAL_FAILURE(program.show());

    w.SetEntry(pictures::Tiere)->trigger();
    const QString removed = folder.file(pictures::Tiere, 7);
    QFile file(removed);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    file.close();
    ASSERT_TRUE(QFile::remove(removed));
    w.SetEntry(pictures::Urlaub)->trigger();
    ASSERT_TRUE(responder.boxes().empty()) << "the sets in use are read anew, the others not at all";

    w.SetEntry(pictures::Tiere)->trigger();
    ASSERT_EQ(responder.boxes().size(), 1u);
    EXPECT_EQ(responder.boxes()[0].text, "Datei .\\Bilder\\Tiere\\Maus.bmp kann nicht geöffnet werden.");
    for (int n = 0; n < pictures::Bildzahl; ++n)
        EXPECT_TRUE(uitest::holds(w, n, n < 7 ? pictures::Tiere : pictures::Urlaub)) << "slot " << n;

    // Back on disk, the file is read by the next change.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    w.SetEntry(pictures::Tiere)->trigger();
    EXPECT_EQ(responder.boxes().size(), 1u);
    for (int n = 0; n < pictures::Bildzahl; ++n)
        EXPECT_TRUE(uitest::holds(w, n, pictures::Tiere)) << "slot " << n;
}

} // namespace
