// The black-box tests' fixture: a fresh program under Wine in a working folder of
// its own, the probe's view of its windows, and the pixels of its board.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "pictures/bildsatz.h"
#include "pictures/device_pixels.h"
#include "wine_session.h"
#include "x_display.h"

namespace wintest {

// A picture file as the core's decoder reads it, as 0xRRGGBB pixels: a set's slot
// file, or its twice-size file with sharp.
Pixels decoded(const std::filesystem::path& file);
Pixels decoded(const pictures::TBildSatz& set, int slot, bool sharp = false);
// The picture resampled to width × height by the core's rule (pictures::Resample).
Pixels resampled(const Pixels& picture, int width, int height);
// The part of pixels in the box.
Pixels crop(const Pixels& pixels, const Box& box);
// Whether two pictures of one size agree but for their outermost pixels, where the
// board draws its focus rectangle over the current cell.
bool sameInside(const Pixels& a, const Pixels& b);

class Win32Test : public testing::Test {
protected:
    static XDisplay& x();

    void TearDown() override { program.reset(); }

    // Starts the program and waits until its main window shows, or until an error
    // box shows first when errorFirst.
    void start(bool errorFirst = false);
    // Waits for the main window to be shown and painted.
    void waitForMainWindow();

    Fields mainWindow() { return probe({"main"}); }
    // Waits for a box with the caption and gives the probe's view of it.
    Fields waitForBox(const std::string& caption);
    // Waits for a visible window with the caption and gives the probe's view of it.
    Fields waitForWindow(const std::string& caption);
    void waitUntilGone(const std::string& caption);
    // The text of the n-th status field (0 Versuch, 1 Fehler, 2 Treffer).
    static std::string statusField(const Fields& main, int n);
    // The key prefix of the first child window of the class, "" if none.
    static std::string child(const Fields& fields, const std::string& prefix, const std::string& className,
                             int skip = 0);
    // A window's outer rectangle on the screen, and its client area's origin there
    // (width and height 0), by its key prefix.
    static Box rectOf(const Fields& fields, const std::string& key);
    static Box originOf(const Fields& fields, const std::string& key);

    // The board's client area on the screen, and one cell's picture area there, in
    // the screen's pixels at the program's scale.
    Box boardClient();
    Box cellBox(int col, int row, const pictures::TBildSatz& set = pictures::Spielkarten) const;
    Pixels cell(int col, int row, const pictures::TBildSatz& set = pictures::Spielkarten);
    // Clicks a cell's centre.
    void clickCell(int col, int row, int button = 1, const pictures::TBildSatz& set = pictures::Spielkarten);
    // Waits until the cell shows the picture; false if it does not.
    bool cellShows(int col, int row, const Pixels& picture, const pictures::TBildSatz& set = pictures::Spielkarten);
    // The menu command by its access keys: Alt+first, then second if given.
    void menu(const std::string& first, const std::string& second = "");
    // Deals and starts a game, waiting for each to take effect.
    void dealAndStart();

    WorkFolder folder;
    std::unique_ptr<Program> program;
    Box board_{};
    // The screen's pixels per layout pixel that the program draws at.
    pictures::DeviceScale scale_;
};

} // namespace wintest
