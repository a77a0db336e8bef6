// Every way of closing asks "Beenden?": the answers that keep the program, the one
// that ends it through the farewell box, and the end of the session.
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

TEST_F(CloseTest, EndOfTheSessionAsksAndNoKeepsIt)
{
    start();
    Fields refused;
    {
        // The probe waits for the answer while the box is answered here.
        std::thread session([&] { refused = probe({"endsession"}); });
        waitForBox("Bestätigung");
        x().key("n");
        session.join();
    }
    EXPECT_EQ(refused.at("answer"), "0");
    EXPECT_TRUE(program->running());

    Fields allowed;
    std::thread session([&] { allowed = probe({"endsession"}); });
    waitForBox("Bestätigung");
    x().key("j");
    waitForBox("Information");
    x().key("Return");
    session.join();
    EXPECT_EQ(allowed.at("answer"), "1");
    EXPECT_EQ(program->waitForExit(20), 0);
}

} // namespace
} // namespace wintest
