// Starting the program, finding its windows and reading its board.
#include "fixture.h"

#include <fstream>
#include <iterator>

#include "bitmap/bitmap.h"

namespace wintest {

// Runs the program for the window tests and turns both its screen and the picture files into
// Pixels that can be compared. Waiting is done by polling the probe and the X display, since the
// program works in a process of its own. Cell positions rest on board_, which waitForMainWindow
// sets; after a change of picture set a test must set it again from boardClient() before it reads
// or clicks cells.
Pixels decoded(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    const bitmap::Image image = bitmap::decode(bytes);
    Pixels pixels{image.width, image.height, {}};
    for (std::uint32_t pixel : image.pixels)
        pixels.rgb.push_back(pixel & 0xFFFFFFu);
    return pixels;
}

Pixels decoded(const pictures::TBildSatz& set, int slot, bool sharp)
{
    // Reads from the source folder, so a file damaged in a test's working folder does not change
    // the expected picture.
    return decoded(sourceDir() / bitmap::hostPath(sharp ? pictures::Pfad2x(set, slot) : pictures::Pfad(set, slot)));
}

Pixels resampled(const Pixels& picture, int width, int height)
{
    const std::vector<std::uint32_t> scaled =
        pictures::Resample({picture.width, picture.height, picture.rgb.data(), 1}, width, height);
    Pixels pixels{width, height, {}};
    // The top byte is dropped, as in decoded(), so that only colours are compared.
    for (std::uint32_t pixel : scaled)
        pixels.rgb.push_back(pixel & 0xFFFFFFu);
    return pixels;
}

Pixels crop(const Pixels& pixels, const Box& box)
{
    Pixels part{box.width, box.height, {}};
    for (int y = box.y; y < box.y + box.height; ++y)
        for (int x = box.x; x < box.x + box.width; ++x)
            part.rgb.push_back(pixels.at(x, y));
    return part;
}

bool sameInside(const Pixels& a, const Pixels& b)
{
    // Sizes below 2 are refused because the inside would get a negative width or height. A 71 × 96
    // cell is compared over 69 × 94 pixels.
    if (a.width != b.width || a.height != b.height || a.width < 2 || a.height < 2)
        return false;
    const Box inside{1, 1, a.width - 2, a.height - 2};
    return crop(a, inside).rgb == crop(b, inside).rgb;
}

XDisplay& Win32Test::x()
{
    // Made at the first call and shared by all tests of the process.
    static XDisplay display;
    return display;
}

void Win32Test::start(bool errorFirst)
{
    ASSERT_TRUE(std::filesystem::exists(win32Build() / "paarfix.exe")) << "build the windows-x64 preset first";
    // The pointer waits in the screen's corner, off every window: where an earlier
    // case left it, a window opening under it would see it there at once.
    x().moveTo(0, 0);
    // The new Program is built before the assignment drops an old one, so a test that starts
    // several times ends the earlier program first.
    program = std::make_unique<Program>(folder.path());
    if (!errorFirst)
        waitForMainWindow();
}

void Win32Test::waitForMainWindow()
{
    // An error box bears the same caption, so a shown "Paarfix" is not enough; main.visible is
    // checked below as well.
    ASSERT_TRUE(eventually([this] { return x().shows("Paarfix") && !probe({"main"}).count("error"); }))
        << "the main window did not show";
    const Fields main = mainWindow();
    ASSERT_EQ(main.at("main.visible"), "1");
    // Painted: the board's first cell no longer shows the X server's black.
    board_ = boardClient();
    // With a 71 × 96 picture area, (70, 95) is the first cell's bottom right pixel. board_ must be
    // set before this, as the grab is placed by it.
    ASSERT_TRUE(eventually([this] { return x().grab({board_.x + 70, board_.y + 95, 1, 1}).at(0, 0) != 0; }));
}

Fields Win32Test::waitForWindow(const std::string& caption)
{
    Fields window;
    // EXPECT, not ASSERT, because the function returns a value: after a timeout the caller gets
    // the last reading, which may lack the keys it looks up.
    EXPECT_TRUE(eventually([&] {
        window = probe({"window", caption});
        return window.count("window.visible") && window.at("window.visible") == "1" && x().shows(caption);
    })) << "no window \"" << caption << "\"";
    return window;
}

Fields Win32Test::waitForBox(const std::string& caption)
{
    Fields box;
    EXPECT_TRUE(eventually([&] {
        // The probe is asked only once the caption is on the screen, and its box must bear that
        // caption too, so another open box is not taken for this one.
        if (!x().shows(caption))
            return false;
        box = probe({"box"});
        return box.count("box.text") && box.at("box.text") == caption;
    })) << "no box \"" << caption << "\"";
    return box;
}

void Win32Test::waitUntilGone(const std::string& caption)
{
    EXPECT_TRUE(eventually([&] { return !x().shows(caption); })) << "\"" << caption << "\" stays";
}

std::string Win32Test::child(const Fields& fields, const std::string& prefix, const std::string& className, int skip)
{
    // Children are numbered without gaps, so the first missing number ends the search. skip is
    // lowered only at a child of the class: for "Static" with skip 1 among Button, Static, Static,
    // child 1 lowers it to 0 and child 2 is returned.
    for (int i = 0;; ++i) {
        const std::string key = prefix + ".child." + std::to_string(i);
        const auto found = fields.find(key + ".class");
        if (found == fields.end())
            return "";
        if (found->second == className && skip-- == 0)
            return key;
    }
}

Box Win32Test::rectOf(const Fields& fields, const std::string& key)
{
    Box box;
    std::sscanf(fields.at(key + ".rect").c_str(), "%d,%d,%d,%d", &box.x, &box.y, &box.width, &box.height);
    return box;
}

Box Win32Test::originOf(const Fields& fields, const std::string& key)
{
    Box box;
    std::sscanf(fields.at(key + ".origin").c_str(), "%d,%d", &box.x, &box.y);
    return box;
}

std::string Win32Test::statusField(const Fields& main, int n)
{
    return main.at(child(main, "main", "Edit", n) + ".text");
}

Box Win32Test::boardClient()
{
    const Fields main = mainWindow();
    const std::string board = child(main, "main", "TDrawGrid");
    // The origin gives the place on the screen, and the size comes from a text such as "438x392".
    Box client = originOf(main, board);
    std::sscanf(main.at(board + ".client").c_str(), "%dx%d", &client.width, &client.height);
    return client;
}

Box Win32Test::cellBox(int col, int row, const pictures::TBildSatz& set) const
{
    // The cell's layout rectangle is scaled first and then moved by the board's origin, which is
    // already in screen pixels. At scale 1 a card cell (3, 2) lies 219 right of and 196 below it.
    // The set must be the one on show.
    const pictures::Rect r = scale_.rect(set.grid().cellRect(col, row));
    return {board_.x + r.x, board_.y + r.y, r.width, r.height};
}

Pixels Win32Test::cell(int col, int row, const pictures::TBildSatz& set)
{
    return x().grab(cellBox(col, row, set));
}

void Win32Test::clickCell(int col, int row, int button, const pictures::TBildSatz& set)
{
    const Box r = cellBox(col, row, set);
    x().click(r.x + r.width / 2, r.y + r.height / 2, button);
}

bool Win32Test::cellShows(int col, int row, const Pixels& picture, const pictures::TBildSatz& set)
{
    // Grabs the cell anew at each try, as the program may paint it later than the command that
    // changes it.
    return eventually([&] { return sameInside(cell(col, row, set), picture); }, 10);
}

void Win32Test::menu(const std::string& first, const std::string& second)
{
    x().key(first, {"Alt_L"});
    // Without a second key, Alt+first is the whole command, as with "s" in dealAndStart.
    if (!second.empty())
        x().key(second);
}

void Win32Test::dealAndStart()
{
    menu("d", "n");
    // The start is sent only after the deal shows as "0" in the first status field; an enabled
    // board then tells that the game runs. A failed ASSERT leaves only this function, not the test
    // that called it.
    ASSERT_TRUE(eventually([this] { return statusField(mainWindow(), 0) == "0"; })) << "no deal";
    menu("s");
    ASSERT_TRUE(eventually([this] {
        const Fields main = mainWindow();
        return main.at(child(main, "main", "TDrawGrid") + ".enabled") == "1";
    })) << "the game did not start";
}

} // namespace wintest
