// The help windows: the rules, the info window with its links' hover looks and the
// URLs they hand to the shell, and the author window with its tooltip.
#include <fstream>
#include <sstream>

#include "fixture.h"

namespace wintest {
namespace {

// Opens each help window from the menu, compares its probed fields with the expected texts, sizes
// and styles, and closes it again. The windows are modal: while one is open its owner is probed as
// disabled, and after closing as enabled, so they have to be closed from the innermost outwards.
// The links are judged both by the label's rectangle and by the pixels in their hover colour.
// Their URLs are caught by registering the probe as the handler, which writes them to a log that
// the test reads.
class HelpTest : public Win32Test {
protected:
    // By Alt+F4, or by the title bar's close box.
    void closeWindow(const std::string& caption, bool closeBox = false)
    {
        if (closeBox) {
            const Box window = x().windows(caption).at(0);
            // The close box is taken to lie 12 pixels in from the window's top right corner.
            x().click(window.x + window.width - 12, window.y + 12);
        } else {
            x().key("F4", {"Alt_L"});
        }
        // Callers probe the owner straight afterwards, so the window has to be gone by then.
        waitUntilGone(caption);
    }

    // The smallest box around the pixels of the colour inside the area.
    static Box extentOf(const Pixels& pixels, std::uint32_t colour)
    {
        // Starts inside out, so that the first hit sets all four edges. Without a hit the width
        // comes out negative: an area 200 wide gives -1 - 200 + 1 = -200, which the link test
        // reads as "colour not there".
        int left = pixels.width, top = pixels.height, right = -1, bottom = -1;
        for (int y = 0; y < pixels.height; ++y)
            for (int x = 0; x < pixels.width; ++x)
                if (pixels.at(x, y) == colour) {
                    left = std::min(left, x);
                    top = std::min(top, y);
                    right = std::max(right, x);
                    bottom = std::max(bottom, y);
                }
        // Both edges belong to the box: columns 3 to 7 are 5 wide.
        return {left, top, right - left + 1, bottom - top + 1};
    }
};

TEST_F(HelpTest, RulesWindowShowsTheTenLinesReadOnlyAndReturnsToTheGame)
{
    start();
    menu("h", "t");
    const Fields window = waitForWindow("Anleitung");
    EXPECT_EQ(window.at("window.client"), "366x243");
    EXPECT_EQ(window.at("window.style"), "sysmenu minimizebox ");
    EXPECT_EQ(window.at("main.enabled"), "0");
    const std::string memo = child(window, "window", "Edit");
    // The line breaks are written as backslash sequences, since the probe prints one key=value
    // pair per line.
    const std::string text =
        "Es werden 12 Kartenpaare verdeckt hingelegt.\\r\\nDu musst die Pärchen ermitteln.\\r\\n"
        "Dazu klickst du eine Karte an,\\r\\nanschließend eine zweite.\\r\\nSind beide Karten gleich, bleiben\\r\\n"
        "sie offen liegen andernfalls werden sie \\r\\nwieder verdeckt.\\r\\nTrainiere also dein Gedächtnis!!!"
        "\\r\\n\\r\\nViel Spaß";
    EXPECT_EQ(window.at(memo + ".text"), text);
    EXPECT_EQ(window.at(memo + ".style"), "tabstop clientedge readonly multiline center ");
    EXPECT_EQ(window.at("focus").substr(0, 5), "Edit:");
    EXPECT_EQ(window.at(child(window, "window", "Static") + ".text"), "Hinweise zum Spiel");
    // A letter and a deletion, both of which a read-only field must ignore; the text is then
    // probed anew, as the first snapshot could not show a change.
    x().key("x");
    x().key("Delete");
    EXPECT_EQ(probe({"window", "Anleitung"}).at(memo + ".text"), text);
    closeWindow("Anleitung");
    EXPECT_EQ(mainWindow().at("main.enabled"), "1");
}

TEST_F(HelpTest, InfoWindowLinksGrowInColourAndOpenTheirUrls)
{
    const auto log = folder.path() / "urls.log";
    // Makes the probe the program that opens both kinds of link. It gets the log's path and the
    // URL, so a click leaves a line in the log. This has to be in place before the first click.
    for (const char* scheme : {"http", "mailto"})
        ASSERT_EQ(std::system(("wine reg add 'HKLM\\Software\\Classes\\" + std::string(scheme)
                               + "\\shell\\open\\command' /ve /f /d '\"" + windowsPath(win32Build() / "paarfix_probe.exe")
                               + "\" url \"" + windowsPath(log) + "\" \"%1\"' >/dev/null 2>&1")
                                  .c_str()),
                  0);
    start();
    menu("h", "i");
    const Fields window = waitForWindow("Über das Programm");
    EXPECT_EQ(window.at("window.client"), "402x229");
    EXPECT_EQ(window.at("window.style"), "sysmenu ");
    EXPECT_EQ(window.at("main.enabled"), "0");
    const std::string panel = child(window, "window", "TPanel");
    const Box panelOrigin = originOf(window, panel);

    const struct {
        int label;
        std::uint32_t hover;
        const char* url;
    } links[] = {
        {4, 0x800080, "http://www.paarfix.example"},
        {5, 0xFF0000, "mailto:kontakt@paarfix.example?subject=Probieren"},
    };
    for (const auto& link : links) {
        const std::string label = panel + ".child." + std::to_string(link.label);
        // Taken from the snapshot made before any hovering, so it is the label at rest for the
        // whole loop.
        const Box at = rectOf(window, label);
        // The link's band of the panel, right of its left edge: nothing else there is
        // drawn in its hover colour.
        const Box area{at.x, at.y, panelOrigin.x + 369 - at.x, 28};
        x().moveTo(at.x + 3, at.y + at.height / 2);
        // Coloured pixels wider than the resting label prove colour and growth at once, and show
        // that the repaint is done before the label is probed.
        ASSERT_TRUE(eventually([&] { return extentOf(x().grab(area), link.hover).width > at.width; })) << link.url;
        const Box hovered = rectOf(probe({"window", "Über das Programm"}), label);
        // The label grows to the right and downwards only; its top left corner stays.
        EXPECT_EQ(hovered.x, at.x);
        EXPECT_EQ(hovered.y, at.y);
        EXPECT_GT(hovered.width, at.width);
        EXPECT_GT(hovered.height, at.height);
        // Off the link onto the panel, in steps as a hand moves.
        for (int step = 1; step <= 4; ++step)
            x().moveTo(at.x + 3, at.y - 6 * step);
        ASSERT_TRUE(eventually([&] { return extentOf(x().grab(area), link.hover).width <= 0; }));
        const Fields left = probe({"window", "Über das Programm"});
        EXPECT_EQ(left.at(label + ".rect"), window.at(label + ".rect"));
        x().moveTo(at.x + 3, at.y + at.height / 2);
        x().click(at.x + 3, at.y + at.height / 2);
        // The log is read afresh on each try and searched, not compared, as it gathers the lines
        // of both links. The line break at the end keeps a longer URL with the same beginning from
        // matching.
        ASSERT_TRUE(eventually([&] {
            std::ifstream in(log);
            std::stringstream text;
            text << in.rdbuf();
            return text.str().find(std::string(link.url) + "\n") != std::string::npos;
        })) << link.url;
    }
    EXPECT_TRUE(x().shows("Über das Programm"));

    // The copyright notice opens the author window above the info window.
    const Box copyright = rectOf(window, panel + ".child.2");
    x().click(copyright.x + copyright.width / 2, copyright.y + copyright.height / 2);
    const Fields autor = waitForWindow("Der Autor");
    EXPECT_EQ(autor.at("window.client"), "186x189");
    // The author window belongs to the info window, not to the main one, and so disables that one
    // in turn.
    EXPECT_EQ(autor.at("window.owner"), "Über das Programm");
    EXPECT_EQ(probe({"window", "Über das Programm"}).at("window.enabled"), "0");
    const std::string picture = child(autor, "window", "TImage");
    const Box image = originOf(autor, picture);
    EXPECT_EQ(autor.at(picture + ".client"), "150x156");
    EXPECT_EQ(x().grab({image.x, image.y, 150, 156}).rgb, decoded(sourceDir() / "resources" / "autor.bmp").rgb);
    // Two moves, so that the pointer also travels within the picture and not just onto it.
    x().moveTo(image.x + 70, image.y + 70);
    x().moveTo(image.x + 75, image.y + 75);
    Fields tips;
    EXPECT_TRUE(eventually([&] {
        tips = probe({"tooltips"});
        return tips.at("tooltips") != "0";
    })) << "no tooltip";
    // By the close box here, by Alt+F4 below, so both ways out are used.
    closeWindow("Der Autor", true);
    EXPECT_EQ(probe({"window", "Über das Programm"}).at("window.enabled"), "1");
    closeWindow("Über das Programm");
    EXPECT_EQ(mainWindow().at("main.enabled"), "1");
}

} // namespace
} // namespace wintest
