// The set table's paths and the board grid's measures.
#include <gtest/gtest.h>

#include "pictures/bildsatz.h"
#include "pictures/grid_geometry.h"
#include "rtl/errors.h"

using namespace pictures;

TEST(Bildsatz, PathsJoinFolderNameAndExtensionInWindows1252)
{
    // \xF6 is ö as one Windows-1252 byte. A hex escape swallows whatever hex digits follow it; t
    // and n end it here, but a letter from a to f would need the literal split.
    EXPECT_EQ(Pfad(Tiere, 11), ".\\Bilder\\Tiere\\Schildkr\xF6te.bmp");
    EXPECT_EQ(Pfad(Spielkarten, 0), ".\\Bilder\\SpielKarten\\Deckblatt.bmp");
    EXPECT_EQ(Pfad(Computer, 1), ".\\Bilder\\Computer\\cpu.bmp");
    EXPECT_EQ(Pfad2x(Spielkarten, 12), ".\\Bilder\\SpielKarten\\Herz K\xF6nig@2x.bmp");
    EXPECT_THROW(Pfad(Urlaub, 13), rtl::ERangeError);
    EXPECT_THROW(Pfad2x(Urlaub, -1), rtl::ERangeError);
}

TEST(Bildsatz, EachSetsCellsGiveTheBoardAndWindowSizes)
{
    // For the cards, 6 columns of 71 + 2 and 4 rows of 96 + 2 make 438 × 392, and the outer size
    // adds 4 each way: 442 × 396. The computer's square cells give 6 × 92 + 4 = 556 and 4 × 92 + 4
    // = 372. Each window is 20 wider than its board.
    const struct {
        const TBildSatz* satz;
        int boardWidth, boardHeight, windowWidth;
    } cases[] = {
        {&Spielkarten, 442, 396, 462},
        {&Urlaub, 442, 396, 462},
        {&Tiere, 442, 396, 462},
        {&Computer, 556, 372, 576},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.satz->grid().outerWidth(), c.boardWidth) << c.satz->name;
        EXPECT_EQ(c.satz->grid().outerHeight(), c.boardHeight) << c.satz->name;
        EXPECT_EQ(c.satz->windowWidth(), c.windowWidth) << c.satz->name;
    }
}

TEST(Bildsatz, ASetsIndexIsItsPlaceInTheMenuAndAnyOtherSetHasNone)
{
    EXPECT_EQ(IndexOf(Computer), 0);
    EXPECT_EQ(IndexOf(Tiere), 1);
    EXPECT_EQ(IndexOf(Spielkarten), 2);
    EXPECT_EQ(IndexOf(Urlaub), 3);
    // A copy of a set is not the set.
    const TBildSatz copy = Tiere;
    // IndexOf goes by the object, not its contents, so a set has to be handed on by reference to
    // keep its index.
    EXPECT_EQ(IndexOf(copy), -1);
}

TEST(GridGeometry, ALineBelongsToTheCellLeftOfOrAboveItAndNothingOutsideMaps)
{
    const GridGeometry cards = Spielkarten.grid();
    const GridGeometry computer = Computer.grid();
    // Inside the grid the cell is the coordinate divided by the pitch, 73 × 98 for cards: 150, 200
    // gives 2, 2. The -1 case matters because integer division turns -1 / 73 into 0.
    const struct {
        const GridGeometry* grid;
        int x, y;
        game::Cell cell;
    } cases[] = {
        {&cards, 0, 0, {0, 0}},
        {&cards, 70, 95, {0, 0}},
        {&cards, 72, 97, {0, 0}},  // on the lines right of and below [0, 0]
        {&cards, 73, 98, {1, 1}},
        {&cards, 150, 200, {2, 2}},
        {&cards, 437, 391, {5, 3}},
        {&cards, 438, 0, {-1, -1}},
        {&cards, 0, 392, {-1, -1}},
        {&cards, -1, 0, {-1, -1}},
        {&computer, 91, 183, {0, 1}},
        {&computer, 460, 276, {5, 3}},
        {&computer, 551, 367, {5, 3}},
        {&computer, 552, 367, {-1, -1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.grid->cellAt(c.x, c.y), c.cell) << c.x << "," << c.y;
}

TEST(GridGeometry, CellsLieOnePitchApart)
{
    const GridGeometry computer = Computer.grid();
    EXPECT_EQ(computer.cellRect(0, 0), (Rect{0, 0, 90, 90}));
    EXPECT_EQ(computer.cellRect(5, 3), (Rect{460, 276, 90, 90}));
    // The client size includes the line after the last cell: that cell ends at 550, the grid at
    // 552.
    EXPECT_EQ(computer.clientWidth(), 552);
    EXPECT_EQ(computer.clientHeight(), 368);
}
