// What a cell shows and its name, and the shown board's notes of its changes.
#include <gtest/gtest.h>

#include <string>

#include "pictures/bildsatz.h"
#include "pictures/shown_board.h"
#include "rtl/errors.h"
#include "test_pictures.h"

namespace {

// Checks how a slot number, its picture and its set become a ShownCell and then a name, and how a
// ShownBoard keeps one such cell for each place. A missing or empty picture counts before the slot
// number, so slot 0 without a picture is "leer", not "verdeckt". The board calls OnChange when a
// note differs from what it holds.
TEST(ShownCellTest, NamesOfWhatACellShows)
{
    const auto picture = testsupport::solidPicture(4, 4, 0x123456);
    const bitmap::TBitmap empty;
    struct Case {
        int slot;
        const bitmap::TBitmap* bild;
        const pictures::TBildSatz* satz;
        const char* name;
    } cases[] = {
        {0, picture.get(), &pictures::Computer, "verdeckt"},
        {4, picture.get(), &pictures::Computer, "Festplatte"},
        {11, picture.get(), &pictures::Tiere, "Schildkröte"},
        {11, picture.get(), nullptr, "aufgedeckt"},
        {4, &empty, &pictures::Computer, "leer"},
        {0, nullptr, &pictures::Computer, "leer"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pictures::CellName(pictures::ShownOf(c.slot, c.bild, c.satz)), c.name) << c.slot;
    EXPECT_THROW(pictures::ShownOf(13, picture.get(), &pictures::Tiere), rtl::ERangeError);
}

TEST(ShownCellTest, ANoteReportsAChangeOnlyWhenWhatTheCellShowsDiffers)
{
    pictures::ShownBoard board;
    int changes = 0;
    board.OnChange = [&](int col, int row) {
        // Folds column and row into one number: 5 * 10 + 3 = 53.
        EXPECT_EQ(col * 10 + row, 53);
        ++changes;
    };
    const pictures::ShownCell back{pictures::ShownCell::Kind::Back, nullptr};
    // The same name from another copy of the text is no change.
    const std::string dame = "Herz Dame";
    const pictures::ShownCell face{pictures::ShownCell::Kind::Face, pictures::Spielkarten.names[11]};
    // Points to other memory than the set's name, so comparing the pointers instead of the text
    // would report a change.
    const pictures::ShownCell sameFace{pictures::ShownCell::Kind::Face, dame.c_str()};
    // A new board's cells are empty, so noting an empty cell is no change.
    EXPECT_FALSE(board.note(5, 3, {}));
    EXPECT_TRUE(board.note(5, 3, back));
    EXPECT_FALSE(board.note(5, 3, back));
    EXPECT_TRUE(board.note(5, 3, face));
    EXPECT_FALSE(board.note(5, 3, sameFace));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(board.name(5, 3), "Herz Dame");
    EXPECT_EQ(board.name(4, 3), "leer");
    // Column 6 and row 4 are the first outside the board of 6 × 4 cells.
    EXPECT_THROW(board.note(6, 0, back), rtl::ERangeError);
    EXPECT_THROW(board.at(0, 4), rtl::ERangeError);
}

} // namespace
