// Every way of closing asks "Beenden?": the answers that keep the program, the one
// that ends it through the farewell box, and the end of the session with the reason
// the program gives the system meanwhile.
#include <fstream>
#include <iterator>
#include <thread>

#include "fixture.h"

namespace wintest {
namespace {

class CloseTest : public Win32Test {
protected:
    // The main window's close box: the caption's right end, one button in from the
    // frame.
    void clickCloseBox()
    {
        const Box window = x().windows("Paarfix").at(0);
        x().click(window.x + window.width - 12, window.y + 12);
    }

    void askToClose(const std::string& how)
    {
        if (how == "Beenden")
            menu("d", "b");
        else if (how == "Alt+F4")
            x().key("F4", {"Alt_L"});
        else
            clickCloseBox();
    }

    void answer(const std::string& how)
    {
        if (how == "close box") {
            const Box box = x().windows("Bestätigung").at(0);
            x().click(box.x + box.width - 12, box.y + 12);
        } else {
            x().key(how);
        }
    }
};

TEST_F(CloseTest, EveryWayAsksAndEveryAnswerButYesKeepsTheGameAsItWas)
{
    start();
    dealAndStart();
    clickCell(0, 0);  // a turn under way: its first card face up
    ASSERT_TRUE(eventually([&] { return !sameInside(cell(0, 0), decoded(pictures::Spielkarten, 0)); }));
    const Pixels before = x().grab(board_);
    const struct {
        const char* how;
        const char* answer;
    } cases[] = {
        {"Beenden", "n"}, {"Alt+F4", "Escape"}, {"close box", "close box"}, {"Beenden", "N"}, {"close box", "n"},
    };
    for (const auto& c : cases) {
        askToClose(c.how);
        const Fields box = waitForBox("Bestätigung");
        ASSERT_EQ(box.at(child(box, "box", "Static", 1) + ".text"), "Beenden?") << c.how;
        EXPECT_EQ(box.at("box.icon"), "question");
        EXPECT_EQ(box.at(child(box, "box", "Button") + ".text"), "&Ja");
        EXPECT_EQ(box.at(child(box, "box", "Button") + ".style"), "tabstop default ");
        EXPECT_EQ(box.at(child(box, "box", "Button", 1) + ".text"), "&Nein");
        EXPECT_EQ(box.at("focus"), "Button:&Ja");
        answer(c.answer);
        waitUntilGone("Bestätigung");
        EXPECT_TRUE(program->running()) << c.how << ", " << c.answer;
    }
    const Fields main = mainWindow();
    EXPECT_EQ(statusField(main, 0), "0");
    EXPECT_EQ(main.at("main.enabled"), "1");
    EXPECT_EQ(x().grab(board_).rgb, before.rgb);
}

TEST_F(CloseTest, YesSaysGoodbyeWhichEscDoesNotCloseAndTheProgramEnds)
{
    const char* closings[] = {"Return", "close box", "j"};
    for (const char* closing : closings) {
        start();
        x().key("F4", {"Alt_L"});
        waitForBox("Bestätigung");
        x().key("j");
        const Fields box = waitForBox("Information");
        EXPECT_EQ(box.at(child(box, "box", "Static", 1) + ".text"), "Paarfix verabschiedet sich");
        EXPECT_EQ(box.at("box.icon"), "information");
        EXPECT_EQ(child(box, "box", "Button", 1), "");
        x().key("Escape");
        // Esc does nothing: the box is still there when the probe looks again.
        EXPECT_EQ(probe({"box"}).at("box.text"), "Information");
        EXPECT_TRUE(program->running());
        if (std::string(closing) == "close box") {
            const Box window = x().windows("Information").at(0);
            x().click(window.x + window.width - 12, window.y + 12);
        } else {
            x().key(closing);
        }
        EXPECT_EQ(program->waitForExit(20), 0) << closing;
        EXPECT_FALSE(x().shows("Paarfix"));
    }
}

// Wine's user32 only stands in for the shutdown reason's functions: its fixme notes
// in the log show each call and its text.
int countIn(const std::filesystem::path& log, const std::string& text)
{
    std::ifstream in(log);
    const std::string all((std::istreambuf_iterator<char>(in)), {});
    int count = 0;
    for (std::size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1))
        ++count;
    return count;
}

TEST_F(CloseTest, EndOfTheSessionAsksGivingItsReasonMeanwhileAndNoKeepsIt)
{
    const std::filesystem::path log = folder.path() / "wine.log";
    program = std::make_unique<Program>(folder.path(), log);
    waitForMainWindow();
    const std::string reason = "ShutdownBlockReasonCreate (" ;
    const std::string text = "L\"Paarfix fragt, ob es beendet werden soll.\"";
    const std::string destroyed = "ShutdownBlockReasonDestroy";
    Fields refused;
    {
        // The probe waits for the answer while the box is answered here.
        std::thread session([&] { refused = probe({"endsession"}); });
        waitForBox("Bestätigung");
        EXPECT_TRUE(eventually([&] { return countIn(log, text) == 1; })) << "no reason while the question is open";
        EXPECT_EQ(countIn(log, reason), 1);
        EXPECT_EQ(countIn(log, destroyed), 0);
        x().key("n");
        session.join();
    }
    EXPECT_EQ(refused.at("answer"), "0");
    EXPECT_TRUE(program->running());
    EXPECT_TRUE(eventually([&] { return countIn(log, destroyed) == 1; })) << "the reason stays after the answer";

    // A close query of the program's own gives no reason.
    x().key("F4", {"Alt_L"});
    waitForBox("Bestätigung");
    x().key("n");
    waitUntilGone("Bestätigung");
    EXPECT_EQ(countIn(log, reason), 1);

    Fields allowed;
    std::thread session([&] { allowed = probe({"endsession"}); });
    waitForBox("Bestätigung");
    EXPECT_TRUE(eventually([&] { return countIn(log, text) == 2; }));
    x().key("j");
    waitForBox("Information");
    EXPECT_EQ(countIn(log, destroyed), 2);
    x().key("Return");
    session.join();
    EXPECT_EQ(allowed.at("answer"), "1");
    EXPECT_EQ(program->waitForExit(20), 0);
}

} // namespace
} // namespace wintest
