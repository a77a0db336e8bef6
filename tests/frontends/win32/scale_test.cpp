// Screens of higher density: Wine gives every program the DPI of LogPixels in the
// prefix's registry, set here for each case before the program starts. At 200 % the
// windows are twice the size and the cards and the author picture come from their
// twice-size files, pixel for pixel; a twice-size file that is missing, broken or of
// another size leaves the slot's own picture, doubled, and no box; at 150 % every
// cell is the same picture between whole silver lines; a change of the window's DPI
// lays it out anew.
#include <fstream>

#include "fixture.h"

namespace wintest {
namespace {

class ScaleTest : public Win32Test {
protected:
    void startAt(int dpi)
    {
        setScreenDpi(dpi);
        scale_ = {dpi / 96.0};
        start();
    }
    void TearDown() override
    {
        Win32Test::TearDown();
        setScreenDpi(96);
    }

    // Every cell of the board's first columns shows picture, pixel for pixel.
    bool allCellsShow(const Pixels& picture, const pictures::TBildSatz& set = pictures::Spielkarten, int columns = 6)
    {
        return eventually([&] {
            for (int row = 0; row < 4; ++row)
                for (int col = 0; col < columns; ++col)
                    if (cell(col, row, set).rgb != picture.rgb)
                        return false;
            return true;
        }, 10);
    }

    void closeWindow(const std::string& caption)
    {
        x().key("F4", {"Alt_L"});
        waitUntilGone(caption);
    }

    // The main window, its board and its status fields at twice the layout's size.
    void expectMainWindowAtTwiceTheSize()
    {
        const Fields main = mainWindow();
        EXPECT_EQ(main.at("main.client"), "926x900");
        const std::string board = child(main, "main", "TDrawGrid");
        EXPECT_EQ(main.at(board + ".client"), "876x784");
        const Box origin = originOf(main, "main");
        const Box boardOrigin = originOf(main, board);
        EXPECT_EQ(boardOrigin.x - origin.x, 20);
        EXPECT_EQ(boardOrigin.y - origin.y, 20);
        const int lefts[] = {64, 232, 416};
        for (int i = 0; i < 3; ++i) {
            const Box field = rectOf(main, child(main, "main", "Edit", i));
            EXPECT_EQ(field.x - origin.x, 2 * lefts[i]) << i;
            EXPECT_EQ(field.y - origin.y, 2 * 416) << i;
            EXPECT_EQ(field.width, 50) << i;
            EXPECT_EQ(field.height, 42) << i;
            const Box label = rectOf(main, child(main, "main", "Static", i));
            EXPECT_EQ(label.x + label.width, field.x - 2 * 3) << "the label stands 3 layout pixels left of field " << i;
        }
    }
};

TEST_F(ScaleTest, At200PercentTheWindowsAreTwiceTheSizeAndTheCardsAndTheAuthorComeFromTheTwiceSizeFiles)
{
    startAt(192);
    expectMainWindowAtTwiceTheSize();
    const Pixels sharpBack = decoded(pictures::Spielkarten, 0, true);
    ASSERT_EQ(sharpBack.width, 142);
    EXPECT_TRUE(allCellsShow(sharpBack)) << "the card backs at twice the size";
    // A face too, once turned.
    dealAndStart();
    clickCell(4, 2);
    EXPECT_TRUE(eventually([&] {
        const Pixels shown = cell(4, 2);
        for (int n = 1; n <= 12; ++n)
            if (sameInside(shown, decoded(pictures::Spielkarten, n, true)))
                return true;
        return false;
    })) << "the turned card shows no twice-size face";

    menu("h", "t");
    const Fields rules = waitForWindow("Anleitung");
    EXPECT_EQ(rules.at("window.client"), "732x486");
    const Box memo = rectOf(rules, child(rules, "window", "Edit"));
    EXPECT_EQ(memo.width, 664);
    EXPECT_EQ(memo.height, 358);
    closeWindow("Anleitung");

    menu("h", "i");
    const Fields info = waitForWindow("Über das Programm");
    EXPECT_EQ(info.at("window.client"), "804x458");
    const std::string panel = child(info, "window", "TPanel");
    EXPECT_EQ(info.at(panel + ".client"), "738x386");
    const Box copyright = rectOf(info, panel + ".child.2");
    x().click(copyright.x + copyright.width / 2, copyright.y + copyright.height / 2);
    const Fields autor = waitForWindow("Der Autor");
    EXPECT_EQ(autor.at("window.client"), "372x378");
    const std::string picture = child(autor, "window", "TImage");
    EXPECT_EQ(autor.at(picture + ".client"), "300x312");
    const Box at = originOf(autor, picture);
    const Pixels sharpAutor = decoded(folder.path() / "autor@2x.bmp");
    EXPECT_TRUE(eventually([&] { return x().grab({at.x, at.y, 300, 312}).rgb == sharpAutor.rgb; }))
        << "the author picture from autor@2x.bmp";
    closeWindow("Der Autor");
    closeWindow("Über das Programm");
}

// The slot's own file is always read and checked first, and only its errors are
// shown: a twice-size file that cannot be used leaves the slot's own picture, each
// pixel doubled, without a box.
TEST_F(ScaleTest, At200PercentATwiceSizeFileThatDoesNotFitLeavesTheSlotsOwnPictureWithoutABox)
{
    std::filesystem::remove(folder.picture("SpielKarten", "Deckblatt", true));
    std::ofstream(folder.picture("Tiere", "Deckblatt", true), std::ios::binary | std::ios::trunc)
        << "BM: broken, and longer than its header";
    std::filesystem::copy_file(folder.picture("Urlaub", "Deckblatt"), folder.picture("Urlaub", "Deckblatt", true),
                               std::filesystem::copy_options::overwrite_existing);
    // A set's own file broken while its twice-size file is whole: its own error.
    std::ofstream(folder.picture("Computer", "g5"), std::ios::binary | std::ios::trunc)
        << "PK: no bitmap, and longer than its header";
    startAt(192);
    const struct {
        const char* key;  // nullptr: the start
        const pictures::TBildSatz& set;
        const char* error;  // the box the set change shows, nullptr for none
        int columns;
    } cases[] = {
        {nullptr, pictures::Spielkarten, nullptr, 6},  // missing
        {"t", pictures::Tiere, nullptr, 6},           // broken
        {"u", pictures::Urlaub, nullptr, 6},          // the slot's own size
        // The window keeps its place as it widens, so at twice the size the last
        // column lies past the screen's right edge.
        // Its back's twice-size file is whole and shows.
        {"c", pictures::Computer, "Bitmap ist ungültig.", 5},
    };
    for (const auto& c : cases) {
        if (c.key)
            menu("b", c.key);
        if (c.error) {
            Fields box;
            EXPECT_TRUE(eventually([&] {
                box = probe({"box"});
                return box.count("box.text") && box.at("box.text") == "Paarfix" && box.at("box.visible") == "1";
            })) << "no error box for " << c.set.name;
            EXPECT_EQ(box.at(child(box, "box", "Static", 1) + ".text"), c.error) << c.set.name;
            x().key("Return");
            EXPECT_TRUE(eventually([&] { return probe({"box"}).count("error"); })) << c.set.name;
        }
        board_ = boardClient();
        const Pixels own = decoded(c.set, 0);
        const Pixels shown = c.error ? decoded(c.set, 0, true) : resampled(own, 2 * own.width, 2 * own.height);
        EXPECT_TRUE(allCellsShow(shown, c.set, c.columns)) << c.set.name;
        EXPECT_TRUE(probe({"box"}).count("error")) << "a box with " << c.set.name;
    }
}

// 1.5 device pixels a layout pixel: each cell 107 × 144 device pixels, the
// twice-size back resampled to that once and drawn alike in every cell; whatever lies
// between the cells is the lines' silver, 2 or 3 whole pixels wide. Then the window
// is told that its DPI is 192, as Windows tells it when it moves to a screen of that
// density (Wine keeps one DPI and never does): it takes the suggested rectangle and
// lays itself out at 200 %.
TEST_F(ScaleTest, At150PercentEveryCellIsDrawnAlikeBetweenWholeLinesAndADpiChangeLaysTheWindowOutAnew)
{
    startAt(144);
    const Fields main = mainWindow();
    EXPECT_EQ(main.at("main.client"), "695x675");
    const std::string board = child(main, "main", "TDrawGrid");
    EXPECT_EQ(main.at(board + ".client"), "657x588");
    const Pixels back = resampled(decoded(pictures::Spielkarten, 0, true), 107, 144);
    EXPECT_TRUE(allCellsShow(back));

    const Pixels all = x().grab(board_);
    std::vector<bool> inCell(all.rgb.size(), false);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 6; ++col) {
            const Box c = cellBox(col, row);
            EXPECT_EQ(c.width, 107);
            EXPECT_EQ(c.height, 144);
            for (int y = c.y - board_.y; y < c.y - board_.y + c.height; ++y)
                for (int x = c.x - board_.x; x < c.x - board_.x + c.width; ++x)
                    inCell[std::size_t(y * all.width + x)] = true;
        }
    int notSilver = 0;
    for (std::size_t i = 0; i < all.rgb.size(); ++i)
        if (!inCell[i] && all.rgb[i] != 0xC0C0C0u)
            ++notSilver;
    EXPECT_EQ(notSilver, 0) << "pixels between the cells that are not the lines' silver";
    // Columns start at 0, 110, 219, 329, 438 and 548: lines of 3 and 2 pixels.
    EXPECT_EQ(cellBox(1, 0).x - cellBox(0, 0).x, 110);
    EXPECT_EQ(cellBox(2, 0).x - cellBox(1, 0).x, 109);

    // At the screen's top left corner, with the frame the window has now.
    const Box outer = rectOf(main, "main");
    const int frameWidth = outer.width - 695;
    const int frameHeight = outer.height - 675;
    const int width = 926 + frameWidth;
    const int height = 900 + frameHeight;
    ASSERT_EQ(probe({"dpichanged", "192", "0", "0", std::to_string(width), std::to_string(height)}).at("sent"), "1");
    scale_ = {2};
    const Fields after = mainWindow();
    EXPECT_EQ(after.at("main.rect"), "0,0," + std::to_string(width) + "," + std::to_string(height));
    expectMainWindowAtTwiceTheSize();
    board_ = boardClient();
    EXPECT_TRUE(allCellsShow(decoded(pictures::Spielkarten, 0, true))) << "the card backs at twice the size";
}

} // namespace
} // namespace wintest
