// Photographs the Win32 program's main window under Wine as the X server shows it,
// Wine's caption and menu bar included: the Windows part of docs/frontends.png.
//
//   frontshot_win32 FOLDER      writes FOLDER/win32.ppm and FOLDER/slot
//
// Runs in the Wine session that tools/make-frontends-picture.sh starts. It deals and
// turns up the first two cards of the top row until they are a pair, so the other
// front-ends can be photographed with the same pair; slot holds its picture's slot.
// Written as one case on the black-box tests' fixture, which starts the program and
// reads its board.
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

#include "fixture.h"

namespace wintest {
namespace {

std::filesystem::path folder_;

// Binary PPM: the smallest format that QImage reads back.
void writePpm(const std::filesystem::path& path, const Pixels& pixels)
{
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << pixels.width << ' ' << pixels.height << "\n255\n";
    for (std::uint32_t p : pixels.rgb) {
        const char rgb[3] = {static_cast<char>(p >> 16), static_cast<char>(p >> 8), static_cast<char>(p)};
        out.write(rgb, 3);
    }
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

class WindowShot : public Win32Test {
protected:
    // The slot whose picture the cell shows face up, 0 while it shows none.
    int slotShown(int col, int row)
    {
        const Pixels shown = cell(col, row);
        for (int slot = 1; slot <= 12; ++slot)
            if (sameInside(shown, decoded(pictures::Spielkarten, slot)))
                return slot;
        return 0;
    }
};

TEST_F(WindowShot, DealtWithThePairOfTheFirstTwoCardsTurnedUp)
{
    start();
    int slot = 0;
    // A deal puts a pair on these two cells once in 23; 400 tries miss it once in 10^7.
    for (int attempt = 0; attempt < 400 && slot == 0; ++attempt) {
        dealAndStart();
        if (HasFatalFailure())
            return;
        int first = 0;
        int second = 0;
        clickCell(0, 0);
        ASSERT_TRUE(eventually([&] { return (first = slotShown(0, 0)) != 0; })) << "the first card did not turn";
        clickCell(1, 0);
        ASSERT_TRUE(eventually([&] { return (second = slotShown(1, 0)) != 0; })) << "the second card did not turn";
        if (second == first)
            slot = second;
    }
    ASSERT_NE(slot, 0) << "no deal put a pair on the first two cards";
    // Painted: the status bar counts the pair.
    ASSERT_TRUE(eventually([this] { return statusField(mainWindow(), 2) == "1"; }));
    const std::vector<Box> windows = x().windows("Paarfix");
    ASSERT_EQ(windows.size(), 1u);
    x().sync();
    writePpm(folder_ / "win32.ppm", x().grab(windows[0]));
    std::ofstream(folder_ / "slot") << slot << '\n';
}

} // namespace
} // namespace wintest

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: frontshot_win32 FOLDER\n");
        return 2;
    }
    wintest::folder_ = argv[1];
    return RUN_ALL_TESTS();
}
