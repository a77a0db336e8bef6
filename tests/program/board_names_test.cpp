// The names a screen reader reads of the board: what each cell showed at its last
// painting, through the real core and a front-end whose repaint runs the core's
// board painter, and the cells' places and the counters' announcement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend_fakes.h"
#include "game_fakes.h"
#include "pictures/board_painter.h"
#include "program/board_names.h"
#include "program/main_window_core.h"
#include "rtl/errors.h"
#include "test_pictures.h"

using testsupport::MemoryFiles;
using testsupport::writeAllSets;

namespace {

// A canvas that draws nothing: only what the painter notes is looked at.
class NoCanvas final : public pictures::BoardCanvas {
public:
    void fill(const pictures::Rect&, pictures::BoardColour) override {}
    void drawPicture(const pictures::Rect&, const pictures::CellPicture&) override {}
    void drawFocusRect(const pictures::Rect&) override {}
};

// A front-end whose repaint paints the whole board through the core's painter, as
// every front-end's does, into the shown board.
class PaintingFrontEnd : public testing_frontend::RecordingFrontEnd {
public:
    PaintingFrontEnd()
    {
        shown.OnChange = [this](int, int) { ++changedAtLastPaint; };
    }

    program::MainWindowCore* core = nullptr;
    pictures::BoardPictures pictures;
    pictures::ShownBoard shown;
    int changedAtLastPaint = 0;

    void repaintBoard() override
    {
        RecordingFrontEnd::repaintBoard();
        changedAtLastPaint = 0;
        const pictures::GridGeometry grid = pictures::StartSatz.grid();
        const pictures::BoardScene scene{grid, pictures::DeviceScale{1}, grid.clientWidth(), grid.clientHeight(),
                                         nullptr, false, &pictures, &shown};
        NoCanvas canvas;
        pictures::PaintBoard(scene, canvas, pictures::Rect{0, 0, scene.width, scene.height});
    }
};

class BoardNamesTest : public ::testing::Test {
protected:
    BoardNamesTest()
    {
        writeAllSets(files);
        frontEnd.core = &core;
        frontEnd.pictures.setSource(core.Spielstand().Karten, core.Bilder(), {},
                                    [this](int n) { return core.SatzOf(n); });
        random.script = testing_game::drawsFor(testing_game::pairsSideBySide());
    }

    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        for (int row = 0; row < game::Zeilen; ++row)
            for (int col = 0; col < game::Spalten; ++col)
                out.push_back(frontEnd.shown.name(col, row));
        return out;
    }
    static std::vector<std::string> all(const std::string& name) { return std::vector<std::string>(24, name); }

    PaintingFrontEnd frontEnd;
    MemoryFiles files;
    testing_game::ScriptedRandom random;
    program::MainWindowCore core{frontEnd, frontEnd, frontEnd.uhr, files, random};
};

TEST_F(BoardNamesTest, NamesFollowTheDrawingThroughATurnAMissAndTheTick)
{
    EXPECT_EQ(names(), all("leer"));  // nothing drawn yet
    core.FormCreate();
    core.NeuMischenClick();
    EXPECT_EQ(names(), all("verdeckt"));
    core.SpielbeginnClick();

    // A pair: slots 1 (Herz 10) at columns 0 and 1 of the first row.
    core.TischMouseDown({0, 0});
    core.TischMouseDown({1, 0});
    std::vector<std::string> expected = all("verdeckt");
    expected[0] = expected[1] = "Herz 10";
    EXPECT_EQ(names(), expected);

    // A miss: Herz 2 (column 2) and Herz K\xF6nig (last row, column 5). The state turns
    // both face down at once; the drawing, and so the names, keep the faces.
    core.TischMouseDown({2, 0});
    core.TischMouseDown({5, 3});
    EXPECT_TRUE(core.Spielstand().Karten(5, 3).Verdeckt);
    expected[2] = "Herz 2";
    expected[23] = "Herz König";
    EXPECT_EQ(names(), expected);

    core.UhrTimer();
    expected[2] = expected[23] = "verdeckt";
    EXPECT_EQ(names(), expected);
    EXPECT_EQ(frontEnd.changedAtLastPaint, 2);
}

TEST_F(BoardNamesTest, EachFaceTakesItsNameFromTheSetItsPictureCameFrom)
{
    core.FormCreate();
    core.NeuMischenClick();
    core.SpielbeginnClick();
    core.TischMouseDown({0, 3});  // slot 10 in every set: Herz Bube, Strand, Spinne, tastatur
    // A set change that fails at slot 11: slots 0..10 hold the animals, 11 and 12 the cards.
    files.files.erase(pictures::Pfad(pictures::Tiere, 11));
    EXPECT_THROW(core.BildsatzClick(pictures::Tiere), rtl::EFOpenError);
    frontEnd.repaintBoard();  // the repaint the set change marked
    EXPECT_EQ(frontEnd.shown.name(0, 3), "Spinne");
    core.TischMouseDown({4, 2});  // slot 9, loaded from the animals: a miss
    EXPECT_EQ(frontEnd.shown.name(4, 2), "Sittich");
    // Slot 12 still holds the cards' picture. This press repaints the board, and the
    // miss, face down in the state, is drawn face down with it.
    core.TischMouseDown({4, 3});
    EXPECT_EQ(frontEnd.shown.name(4, 3), "Herz König");
    EXPECT_EQ(frontEnd.shown.name(4, 2), "verdeckt");
}

TEST_F(BoardNamesTest, ACellWhosePictureIsEmptyIsNamedEmpty)
{
    files.files[pictures::Pfad(pictures::Spielkarten, 0)] = {};  // a 0-byte back: it loads, empty
    core.FormCreate();
    core.NeuMischenClick();
    EXPECT_EQ(names(), all("leer"));
    core.SpielbeginnClick();
    core.TischMouseDown({0, 0});
    EXPECT_EQ(frontEnd.shown.name(0, 0), "Herz 10");
    EXPECT_EQ(frontEnd.shown.name(1, 0), "leer");
}

TEST(BoardTextsTest, PlacesAndTheCountersAnnouncement)
{
    EXPECT_EQ(program::CellPlace(0, 0), "Zeile 1, Spalte 1");
    EXPECT_EQ(program::CellPlace(2, 1), "Zeile 2, Spalte 3");
    EXPECT_EQ(program::CellPlace(5, 3), "Zeile 4, Spalte 6");
    EXPECT_EQ(program::CountersAnnouncement("12", "3", "9"), "Versuch 12, Fehler 3, Treffer 9");
}

} // namespace
