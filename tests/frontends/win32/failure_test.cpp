// Pictures that cannot be loaded: the error box with the application's title, its
// message and its single OK, before the main window; the program goes on.
#include <fstream>

#include "fixture.h"

namespace wintest {
namespace {

// Starts the program with a picture file damaged, removed or emptied, and checks what it shows
// instead. Each test changes the file before the program runs: in a folder of its own for each
// start-up case, otherwise in the fixture's folder. waitForErrorBox polls the probe until the box
// is whole, and the fixture's helpers then read the main window and the board's pixels.
class FailureTest : public Win32Test {
protected:
    Fields waitForErrorBox()
    {
        Fields box;
        EXPECT_TRUE(eventually([&] {
            box = probe({"box"});
            // Shown, the box is whole: it gets its controls before it shows.
            return box.count("box.text") && box.at("box.text") == "Paarfix" && box.at("box.visible") == "1";
        })) << "no error box";
        return box;
    }
};

TEST_F(FailureTest, StartUpErrorIsShownBeforeTheMainWindowWhichThenOpens)
{
    // Each content fails at another point: the X's lack a bitmap's signature, the removed file
    // cannot be opened, and "BM" has the signature but ends after two bytes.
    const struct {
        const char* name;
        const char* content;  // nullptr: the file is removed
        const char* message;
    } cases[] = {
        {"Herz 5", "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", "Bitmap ist ungültig."},
        {"Herz K\xC3\xB6nig", nullptr, "Datei .\\Bilder\\SpielKarten\\Herz König.bmp kann nicht geöffnet werden."},
        {"Herz 3", "BM", "Stream-Lesefehler."},
    };
    for (const auto& c : cases) {
        WorkFolder damaged;
        const auto file = damaged.picture("SpielKarten", c.name);
        if (c.content)
            std::ofstream(file, std::ios::binary | std::ios::trunc) << c.content;
        else
            std::filesystem::remove(file);
        // Built directly because start() would run the program in the fixture's folder, not in the
        // damaged one.
        program = std::make_unique<Program>(damaged.path());
        const Fields box = waitForErrorBox();
        EXPECT_EQ(box.at(child(box, "box", "Static", 1) + ".text"), c.message) << c.name;
        EXPECT_EQ(box.at("box.icon"), "stop");
        EXPECT_EQ(box.at(child(box, "box", "Button") + ".text"), "OK");
        EXPECT_EQ(child(box, "box", "Button", 1), "");
        // Read while the box is still open, as Return then lets the main window show.
        EXPECT_EQ(mainWindow().at("main.visible"), "0") << "the main window came before the box";
        x().key("Return");
        waitForMainWindow();
        EXPECT_TRUE(program->running());
        // The program is a member and would outlive this pass of the loop, so it ends here, before
        // its folder goes out of scope.
        program.reset();
    }
}

TEST_F(FailureTest, SetChangeErrorLeavesTheProgramRunningWithTheNewSizes)
{
    // The damaged set is not the one in use at the start, so start() still reaches the main window
    // and the error comes with the menu command.
    std::ofstream(folder.picture("Computer", "g5"), std::ios::binary | std::ios::trunc) << "PK: no bitmap, and longer than its header";
    start();
    menu("b", "c");
    const Fields box = waitForErrorBox();
    EXPECT_EQ(box.at(child(box, "box", "Static", 1) + ".text"), "Bitmap ist ungültig.");
    x().key("Escape");
    ASSERT_TRUE(eventually([&] { return probe({"box"}).count("error"); })) << "Esc does not close the error box";
    const Fields main = mainWindow();
    EXPECT_NE(main.at("menu.2.0").find("checked"), std::string::npos);
    EXPECT_EQ(main.at(child(main, "main", "TDrawGrid") + ".client"), "552x368");
    EXPECT_EQ(x().windows("Paarfix").at(0).width, 576);
}

TEST_F(FailureTest, EmptyPictureFileShowsTheCellsFillColours)
{
    // Opening with trunc and writing nothing leaves a file of 0 bytes.
    std::ofstream(folder.picture("SpielKarten", "Deckblatt"), std::ios::binary | std::ios::trunc);
    start();
    const Fields main = mainWindow();
    EXPECT_EQ(x().windows("Paarfix").size(), 1u) << "a file of 0 bytes is no error";
    const std::uint32_t window = std::stoul(main.at("colour.window"), nullptr, 16);
    const std::uint32_t highlight = std::stoul(main.at("colour.highlight"), nullptr, 16);
    // Not focused, the current cell (0, 0) is the selected one.
    EXPECT_EQ(cell(0, 0).at(35, 48), highlight);
    EXPECT_EQ(cell(1, 0).at(35, 48), window);
    EXPECT_EQ(cell(5, 3).at(0, 0), window);
    // The silver grid lines right of and below each cell.
    const Pixels all = x().grab(board_);
    // A cell's picture is 71 × 96 with two grid lines after it, so columns 71 and 72 and row 96
    // are silver. Six columns of 73 and four rows of 98 make 438 × 392, whose last pixel is (437,
    // 391).
    EXPECT_EQ(all.at(71, 10), 0xC0C0C0u);
    EXPECT_EQ(all.at(72, 10), 0xC0C0C0u);
    EXPECT_EQ(all.at(10, 96), 0xC0C0C0u);
    EXPECT_EQ(all.at(437, 391), 0xC0C0C0u);
}

} // namespace
} // namespace wintest
