// Picture-set changes: the radio check, the board's and the window's new sizes, and
// the new set's pictures, umlauts in their file names included.
#include "fixture.h"

namespace wintest {
namespace {

class BilderwahlTest : public Win32Test {};

TEST_F(BilderwahlTest, EachSetChecksItsEntryAndSizesBoardAndWindow)
{
    start();
    const struct {
        const char* key;
        const pictures::TBildSatz& set;
        const char* menuKey;
        int outerWidth;
        const char* boardClient;
    } cases[] = {
        {"c", pictures::Computer, "menu.2.0", 576, "552x368"},
        {"t", pictures::Tiere, "menu.2.1", 462, "438x392"},
        {"t", pictures::Tiere, "menu.2.1", 462, "438x392"},  // the set in use, read anew
        {"s", pictures::Spielkarten, "menu.2.2", 462, "438x392"},
        {"u", pictures::Urlaub, "menu.2.3", 462, "438x392"},
    };
    const int height = x().windows("Paarfix").at(0).height;
    const Box place = x().windows("Paarfix").at(0);
    for (const auto& c : cases) {
        menu("b", c.key);
        ASSERT_TRUE(eventually([&] { return x().windows("Paarfix").at(0).width == c.outerWidth; })) << c.key;
        const Fields main = mainWindow();
        const std::string board = child(main, "main", "TDrawGrid");
        EXPECT_EQ(main.at(board + ".client"), c.boardClient) << c.set.name;
        for (const char* entry : {"menu.2.0", "menu.2.1", "menu.2.2", "menu.2.3"})
            EXPECT_EQ(main.at(entry).find("checked") != std::string::npos, std::string(entry) == c.menuKey)
                << c.set.name << " " << entry;
        const Box window = x().windows("Paarfix").at(0);
        EXPECT_EQ(window.height, height);
        EXPECT_EQ(window.x, place.x);
        EXPECT_EQ(window.y, place.y);
        // The status fields keep their places whatever the board's height.
        EXPECT_EQ(main.at(child(main, "main", "Edit") + ".rect").substr(0, 3),
                  std::to_string(place.x + (window.width - std::stoi(main.at("main.client"))) / 2 + 64));
        board_ = boardClient();
        const Pixels back = decoded(c.set, 0);
        EXPECT_TRUE(cellShows(5, 3, back, c.set)) << c.set.name;
        EXPECT_EQ(cell(0, 0, c.set).rgb, back.rgb) << c.set.name;
        EXPECT_FALSE(x().shows("Paarfix") && x().windows("Paarfix").size() > 1) << "an error box for " << c.set.name;
    }
}

TEST_F(BilderwahlTest, FacesOfTheNewSetShowOnTheSameCards)
{
    start();
    dealAndStart();
    clickCell(3, 2);
    int picture = 0;
    ASSERT_TRUE(eventually([&] {
        for (int n = 1; n <= 12; ++n)
            if (sameInside(cell(3, 2), decoded(pictures::Spielkarten, n)))
                picture = n;
        return picture != 0;
    }));
    // The animals hold "Schildkröte" at 11: every file must load for the face to show.
    menu("b", "t");
    EXPECT_TRUE(cellShows(3, 2, decoded(pictures::Tiere, picture), pictures::Tiere));
    EXPECT_EQ(x().windows("Paarfix").size(), 1u);
    menu("b", "c");
    board_ = boardClient();
    EXPECT_TRUE(cellShows(3, 2, decoded(pictures::Computer, picture), pictures::Computer));
}

} // namespace
} // namespace wintest
