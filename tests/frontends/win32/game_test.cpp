// The program under Wine from start to "Geschafft!": the window as it opens, a whole
// game played by clicks with every face checked against its file, and the counters.
#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "fixture.h"

namespace wintest {
namespace {

// Plays the program from outside: menus, clicks and keys go to its real window, and the results
// come back as probed fields and as grabbed pixels of single cells. start() opens the program, and
// dealAndStart() follows it where a game is to be played. Input takes effect some time after it is
// sent, so a check after input first polls with eventually() or waits for a window, and takes its
// snapshot of the fields afterwards. A snapshot does not follow the program, hence the fresh
// mainWindow() after each change. Picture 0 of a set is the card back, 1 to 12 are the faces.
class GameTest : public Win32Test {};

TEST_F(GameTest, OpensCentredWithCardBacksAndTheMenuAsAtStart)
{
    start();
    const Fields main = mainWindow();
    EXPECT_EQ(main.at("main.text"), "Paarfix");
    EXPECT_EQ(main.at("main.client"), "463x450");
    // The whole string is compared, trailing blank included, so a style too many fails as well as
    // a missing one.
    EXPECT_EQ(main.at("main.style"), "sysmenu minimizebox ");
    const std::vector<Box> windows = x().windows("Paarfix");
    ASSERT_EQ(windows.size(), 1u);
    const Box screen = x().screen();
    // Integer halves: a difference of 555 pixels must give 277, the odd pixel falling to the far
    // side.
    EXPECT_EQ(windows[0].x, (screen.width - windows[0].width) / 2);
    EXPECT_EQ(windows[0].y, (screen.height - windows[0].height) / 2);

    const std::string board = child(main, "main", "TDrawGrid");
    EXPECT_EQ(main.at(board + ".enabled"), "0");
    EXPECT_EQ(main.at(board + ".client"), "438x392");
    const Pixels back = decoded(pictures::Spielkarten, 0);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 6; ++col)
            EXPECT_EQ(cell(col, row).rgb, back.rgb) << col << "," << row;

    const std::array<const char*, 3> labels{"Versuch", "Fehler", "Treffer"};
    for (int i = 0; i < 3; ++i) {
        // The fields are empty before the first deal; a deal turns the first one into "0", which
        // the next test waits for.
        EXPECT_EQ(statusField(main, i), "") << i;
        EXPECT_EQ(main.at(child(main, "main", "Static", i) + ".text"), labels[static_cast<std::size_t>(i)]);
        const std::string field = child(main, "main", "Edit", i);
        EXPECT_EQ(main.at(field + ".style"), "tabstop clientedge readonly ");
        EXPECT_EQ(main.at(field + ".limit"), "2");
    }
    EXPECT_EQ(main.at("focus"), "Edit:");

    // Each value is the entry's text, a bar, then its flags, each with a blank behind it. The
    // separators menu.0.2 and menu.3.1 are left out here and looked at below.
    const std::pair<const char*, const char*> entries[] = {
        {"menu.0", "&Datei|popup "},          {"menu.0.0", "&neu mischen|"},
        {"menu.0.1", "&Abbruch|"},            {"menu.0.3", "&Beenden|"},
        {"menu.1", "&Spielbeginn|grayed "},   {"menu.2", "&Bilderwahl|popup "},
        {"menu.2.0", "&Computer|radio "},     {"menu.2.1", "&Tiere|radio "},
        {"menu.2.2", "&Spielkarten|radio checked "}, {"menu.2.3", "&Urlaub|radio "},
        {"menu.3", "&Hilfe|popup "},          {"menu.3.0", "&Tips|"},
        {"menu.3.2", "&Info|"},
    };
    for (auto [key, value] : entries)
        EXPECT_EQ(main.at(key), value) << key;
    EXPECT_NE(main.at("menu.0.2").find("separator"), std::string::npos);
    EXPECT_NE(main.at("menu.3.1").find("separator"), std::string::npos);
    EXPECT_EQ(main.at("icon"), "32x32");
}

// That nothing happens cannot be waited for, so the test sends the two inputs, then one that does
// have a visible effect, and looks at the board after that.
TEST_F(GameTest, GreyedSpielbeginnAndTheDisabledBoardTakeNothing)
{
    start();
    menu("s");
    clickCell(2, 1);
    const Pixels back = decoded(pictures::Spielkarten, 0);
    // A deal afterwards is seen through, so both have had their turn.
    menu("d", "n");
    ASSERT_TRUE(eventually([this] { return statusField(mainWindow(), 0) == "0"; }));
    const Fields main = mainWindow();
    EXPECT_EQ(main.at(child(main, "main", "TDrawGrid") + ".enabled"), "0");
    // The deal alone frees the menu entry; the board stays disabled and the cell clicked earlier
    // still shows its back.
    EXPECT_EQ(main.at("menu.1"), "&Spielbeginn|");
    EXPECT_EQ(cell(2, 1).rgb, back.rgb);
}

// Plays a whole game by clicks, learning each face from the screen: every face must
// be exactly one of the set's twelve pictures.
TEST_F(GameTest, WholeGameToGeschafftWithTheCounters)
{
    start();
    dealAndStart();
    // A picture number indexes this array directly, with the back at 0, which leaves 0 free to
    // mean "not seen".
    std::array<Pixels, 13> faces;
    for (int n = 0; n < 13; ++n)
        faces[static_cast<std::size_t>(n)] = decoded(pictures::Spielkarten, n);
    std::array<int, 24> seen{};  // picture number once seen, 0 before
    // Cells of solved pairs. The last pair is not entered, as the loop ends with it.
    std::array<bool, 24> found{};
    int turns = 0, misses = 0, pairs = 0;

    // Clicks a cell and polls until it shows a face; index 13 is column 1, row 2. The search
    // starts at picture 1, so a cell still showing its back counts as not yet turned. On a timeout
    // it returns 0, which the caller must check.
    auto reveal = [&](int index) {
        clickCell(index % 6, index / 6);
        int picture = 0;
        EXPECT_TRUE(eventually([&] {
            const Pixels shown = cell(index % 6, index / 6);
            for (int n = 1; n <= 12; ++n)
                if (sameInside(shown, faces[static_cast<std::size_t>(n)]))
                    picture = n;
            return picture != 0;
        })) << "cell " << index << " shows no face of the set";
        seen[static_cast<std::size_t>(index)] = picture;
        return picture;
    };
    // The cell itself has to be skipped, as reveal() has already noted its picture. With picture 3
    // seen at cell 2 and now at cell 7, partnerOf(7, 3) gives 2.
    auto partnerOf = [&](int index, int picture) -> std::optional<int> {
        for (int other = 0; other < 24; ++other)
            if (other != index && !found[static_cast<std::size_t>(other)] && seen[static_cast<std::size_t>(other)] == picture)
                return other;
        return std::nullopt;
    };

    // Each turn opens the lowest unseen card, then its partner if that is known, otherwise the
    // next unseen card. So every turn uncovers something new or solves a pair, and the game ends.
    while (pairs < 12) {
        int first = 0;
        while (found[static_cast<std::size_t>(first)] || seen[static_cast<std::size_t>(first)] != 0) {
            // Leaves before the condition is tested again, so index 24 is not read from the
            // arrays.
            if (++first == 24)
                break;
        }
        // Every card seen: a known pair is left.
        if (first == 24)
            for (first = 0; found[static_cast<std::size_t>(first)]; ++first) {
            }
        const int picture = reveal(first);
        // Going on with 0 would make partnerOf() take any unseen cell for the partner, since
        // unseen cells hold 0 too.
        ASSERT_NE(picture, 0);
        int second;
        if (auto partner = partnerOf(first, picture)) {
            second = *partner;
        } else {
            // The first card was the lowest unseen one and its partner is unseen as well, so an
            // unseen card lies above it and the search ends before 24.
            second = first + 1;
            while (found[static_cast<std::size_t>(second)] || seen[static_cast<std::size_t>(second)] != 0)
                ++second;
        }
        // With 22 cards solved the two left must match, so the second is clicked without reveal(),
        // and the box is awaited instead of the face.
        if (pairs == 11) {
            // The last pair: the box opens while the fields show the turn before.
            clickCell(second % 6, second / 6);
            const Fields box = waitForBox("Information");
            EXPECT_EQ(box.at(child(box, "box", "Static", 1) + ".text"), "Geschafft!");
            EXPECT_EQ(box.at("box.icon"), "information");
            EXPECT_EQ(box.at(child(box, "box", "Button") + ".text"), "&Ja");
            EXPECT_EQ(child(box, "box", "Button", 1), "");
            const Fields during = mainWindow();
            EXPECT_EQ(statusField(during, 2), "11");
            EXPECT_EQ(during.at("main.enabled"), "0");
            x().key("Return");
            waitUntilGone("Information");
            // Done by hand because reveal() was not called for this card; the check of all 24
            // faces at the end needs its picture.
            seen[static_cast<std::size_t>(second)] = picture;
            ++turns;
            ++pairs;
            break;
        }
        const int other = reveal(second);
        ++turns;
        if (other == picture) {
            ++pairs;
            found[static_cast<std::size_t>(first)] = found[static_cast<std::size_t>(second)] = true;
        } else {
            ++misses;
        }
    }

    const Fields main = mainWindow();
    EXPECT_EQ(statusField(main, 0), std::to_string(turns));
    EXPECT_EQ(statusField(main, 1), std::to_string(misses));
    EXPECT_EQ(statusField(main, 2), "12");
    EXPECT_EQ(main.at("menu.1"), "&Spielbeginn|grayed ");
    EXPECT_EQ(main.at(child(main, "main", "TDrawGrid") + ".enabled"), "0");
    // All 24 faces up, each its own picture.
    for (int index = 0; index < 24; ++index)
        EXPECT_TRUE(sameInside(cell(index % 6, index / 6), faces[static_cast<std::size_t>(seen[static_cast<std::size_t>(index)])]))
            << index;
}

// With an empty card back every face-down cell shows its fill: the keys move the
// current cell (the focus rectangle) and stretch the selection (the highlight), and
// each step repaints what it marks anew.
TEST_F(GameTest, KeysMoveTheCurrentCellAndStretchTheSelection)
{
    // Emptied before start(), so that the program meets the blank back from the beginning.
    std::ofstream(folder.picture("SpielKarten", "Deckblatt"), std::ios::binary | std::ios::trunc);
    start();
    dealAndStart();
    const Fields main = mainWindow();
    const std::uint32_t window = std::stoul(main.at("colour.window"), nullptr, 16);
    const std::uint32_t highlight = std::stoul(main.at("colour.highlight"), nullptr, 16);
    // From the first status field back to the board.
    x().key("Tab", {"Shift_L"});
    ASSERT_TRUE(eventually([this] { return mainWindow().at("focus") == "TDrawGrid:"; }));

    // Each step goes on from where the one before left off. The current cell is not listed as
    // highlit: Shift+Right stretches from (1,0) to (2,1), four cells, of which three are lit.
    // Control+Right changes nothing, and a move without Shift drops the selection.
    const struct {
        const char* key;
        std::vector<std::string> modifiers;
        game::Cell current;
        std::vector<game::Cell> highlit;
    } steps[] = {
        {"Right", {}, {1, 0}, {}},
        {"Down", {"Shift_L"}, {1, 1}, {{1, 0}}},
        {"Right", {"Shift_L"}, {2, 1}, {{1, 0}, {2, 0}, {1, 1}}},
        {"Right", {"Control_L"}, {2, 1}, {{1, 0}, {2, 0}, {1, 1}}},
        {"End", {"Control_L"}, {5, 3}, {}},
        {"Home", {}, {0, 3}, {}},
        {"Prior", {}, {0, 0}, {}},
    };
    for (const auto& step : steps) {
        x().key(step.key, step.modifiers);
        // Looks at all 24 cells, so a mark left behind at the old place fails as surely as one
        // missing at the new.
        auto shown = [&] {
            for (int row = 0; row < 4; ++row)
                for (int col = 0; col < 6; ++col) {
                    const game::Cell at{col, row};
                    const Pixels pixels = cell(col, row);
                    const bool lit = std::find(step.highlit.begin(), step.highlit.end(), at) != step.highlit.end();
                    // A point near the middle of the cell, which is about 438 / 6 = 73 by 392 / 4
                    // = 98 pixels, well away from the focus rectangle.
                    if (pixels.at(35, 48) != (lit ? highlight : window))
                        return false;
                    // The focus rectangle's dots along the border of the current cell only.
                    if ((pixels.at(0, 0) != (lit ? highlight : window)) != (at == step.current))
                        return false;
                }
            return true;
        };
        EXPECT_TRUE(eventually(shown)) << step.key << " to " << step.current.col << "," << step.current.row;
    }
}

} // namespace
} // namespace wintest
