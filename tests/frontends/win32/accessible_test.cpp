// The program under Wine as a screen reader reads it, through the probe's
// AccessibleObjectFromWindow: the board's 24 cells named as drawn and placed, the
// status fields named by their labels, a cell's default action playing a turn, a
// miss read as its faces until the tick, and keys that move the focused cell but turn
// no card. Wine 8 hands no win event of one process to another's hook, so the events
// that tell a screen reader of a change (names, focus) are recorded inside the
// program's process, by the probe's hook library.
#include <algorithm>
#include <string>
#include <vector>

#include "fixture.h"
#include "rtl/cp1252.h"

namespace wintest {
namespace {

class AccessibleTest : public Win32Test {
protected:
    static Fields board() { return probe({"accessible"}); }
    // The cell's default action (child id 1..24), and the names once it is named anew.
    static Fields press(int id) { return probe({"accessible", std::to_string(id)}); }

    static std::vector<std::string> names(const Fields& fields)
    {
        std::vector<std::string> out;
        for (int id = 1; id <= 24; ++id) {
            const auto found = fields.find("cell." + std::to_string(id) + ".name");
            out.push_back(found == fields.end() ? "?" : found->second);
        }
        return out;
    }
    static bool isFace(const std::string& name)
    {
        for (int n = 1; n < pictures::Bildzahl; ++n)
            if (rtl::cp1252ToUtf8(pictures::Spielkarten.names[static_cast<std::size_t>(n)]) == name)
                return true;
        return false;
    }
};

TEST_F(AccessibleTest, TheBoardIsATableOfTwentyFourPlacedCellsAndTheFieldsAreNamedByTheirLabels)
{
    start();
    const Fields f = board();
    ASSERT_FALSE(f.count("error")) << f.at("error");
    EXPECT_EQ(f.at("board.name"), "Tisch");
    EXPECT_EQ(f.at("board.role"), "24");  // ROLE_SYSTEM_TABLE
    EXPECT_EQ(f.at("board.children"), "24");
    EXPECT_TRUE(std::stol(f.at("board.state")) & 0x1) << "unavailable before Spielbeginn";
    EXPECT_EQ(names(f), std::vector<std::string>(24, "verdeckt"));
    for (int id = 1; id <= 24; ++id) {
        const std::string key = "cell." + std::to_string(id);
        const int col = (id - 1) % 6;
        const int row = (id - 1) / 6;
        EXPECT_EQ(f.at(key + ".role"), "29") << id;  // ROLE_SYSTEM_CELL
        EXPECT_EQ(f.at(key + ".description"), "Zeile " + std::to_string(row + 1) + ", Spalte " + std::to_string(col + 1));
        EXPECT_EQ(f.at(key + ".action"), "Drücken");
        const Box cell = cellBox(col, row);
        EXPECT_EQ(f.at(key + ".location"), std::to_string(cell.x) + "," + std::to_string(cell.y) + ","
                                               + std::to_string(cell.width) + "," + std::to_string(cell.height));
    }
    const char* labels[] = {"Versuch", "Fehler", "Treffer"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(f.at("field." + std::to_string(i) + ".name"), labels[i]);
}

TEST_F(AccessibleTest, DefaultActionsPlayTurnsAndAMissReadsAsItsFacesUntilTheTick)
{
    start();
    dealAndStart();
    Fields f;

    // Pairs of cells in turn until one is a miss read before its tick.
    bool missRead = false;
    for (int first = 1; first < 24 && !missRead; first += 2) {
        f = press(first);
        const std::string a = names(f)[first - 1];
        ASSERT_TRUE(isFace(a)) << a;
        const std::string versuche = std::to_string(first / 2 + 1);

        f = press(first + 1);
        const std::vector<std::string> read = names(f);
        const std::string b = read[first];
        ASSERT_TRUE(eventually([&] { return statusField(mainWindow(), 0) == versuche; })) << "the turn is counted";
        if (a == b || b == "verdeckt" || read[first - 1] == "verdeckt")
            continue;  // a pair, or a miss whose tick came before the reading
        missRead = true;
        EXPECT_TRUE(isFace(b)) << b;
        EXPECT_EQ(std::count(read.begin(), read.end(), "verdeckt"), 22) << "both faces, the rest backs";
        EXPECT_TRUE(eventually([&] {
            const std::vector<std::string> now = names(board());
            return now[first - 1] == "verdeckt" && now[first] == "verdeckt";
        })) << "the tick turns the miss back, names and all";
    }
    EXPECT_TRUE(missRead);
}

TEST_F(AccessibleTest, TheCurrentCellIsTheFocusedOneAndEnterAndSpaceTurnNoCard)
{
    start();
    dealAndStart();
    x().key("Tab", {"Shift_L"});
    ASSERT_TRUE(eventually([] { return board().count("board.focus") && board().at("board.focus") == "1"; }))
        << "the board's focused cell: the current one, 1";
    x().key("Right");
    ASSERT_TRUE(eventually([] { return board().at("board.focus") == "2"; }));
    x().key("Return");
    x().key("space");
    x().key("Down");  // after Enter and Space: once it has moved the focus, both were handled
    ASSERT_TRUE(eventually([] { return board().at("board.focus") == "8"; }));
    const Fields f = board();
    EXPECT_EQ(names(f), std::vector<std::string>(24, "verdeckt"));
    EXPECT_TRUE(std::stol(f.at("cell.8.state")) & 0x4) << "STATE_SYSTEM_FOCUSED";
    EXPECT_EQ(statusField(mainWindow(), 0), "0");
}

// The events since the last reading: (kind, child id) of the board's, "value" of
// any control's.
std::vector<std::pair<std::string, int>> boardEvents()
{
    std::vector<std::pair<std::string, int>> out;
    const Fields f = probe({"events"});
    for (int i = 0; f.count("event." + std::to_string(i)); ++i) {
        const std::string& e = f.at("event." + std::to_string(i));
        const std::size_t bar = e.find('|');
        const std::size_t last = e.rfind('|');
        if (e.substr(bar + 1, last - bar - 1) == "TDrawGrid")
            out.emplace_back(e.substr(0, bar), std::stoi(e.substr(last + 1)));
    }
    return out;
}

TEST_F(AccessibleTest, EachChangeOfACellsNameOrOfTheFocusedCellIsTold)
{
    start();
    dealAndStart();
    ASSERT_EQ(probe({"watch"}).count("watching"), 1u);
    using Events = std::vector<std::pair<std::string, int>>;

    // The press focuses the board (the system tells that of the window itself, child
    // 0) at its current cell, moves that to the pressed cell and turns it.
    Fields f = press(8);
    const std::string a = names(f)[7];
    EXPECT_EQ(boardEvents(), (Events{{"focus", 0}, {"focus", 1}, {"focus", 8}, {"name", 8}}));
    x().key("Right");
    ASSERT_TRUE(eventually([] { return board().at("board.focus") == "9"; }));
    EXPECT_EQ(boardEvents(), (Events{{"focus", 9}})) << "a move names no cell anew";

    f = press(9);
    const std::string b = names(f)[8];
    EXPECT_EQ(boardEvents(), (Events{{"name", 9}})) << "the current cell pressed: no move of the focus";
    if (a != b) {  // a miss
        ASSERT_TRUE(eventually([] { return names(board())[8] == "verdeckt"; }));
        Events tick = boardEvents();
        std::sort(tick.begin(), tick.end());
        EXPECT_EQ(tick, (Events{{"name", 8}, {"name", 9}})) << "the tick names the miss's cells anew";
    }
}

} // namespace
} // namespace wintest
