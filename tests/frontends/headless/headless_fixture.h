// The headless main window on pictures held in memory, played by a script given
// as text, one event at a time.
#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game_fakes.h"
#include "memory_files.h"
#include "paarfix.h"
#include "player.h"
#include "programm.h"
#include "test_pictures.h"

namespace headless_test {

using Lines = std::vector<std::string>;

// The deal lays the pairs side by side, row by row: 1 1 2 2 3 3 / 4 4 5 5 6 6 / ...
struct ScriptedWindow {
    explicit ScriptedWindow(const std::string& script, bool allSets = true) : text(script)
    {
        if (allSets)
            testsupport::writeAllSets(files);
        random.script = testing_game::drawsFor(testing_game::pairsSideBySide());
    }

    // Builds the window (its creation runs now).
    headless::TPaarfix& open()
    {
        window.emplace(files, random, player, transcript);
        return *window;
    }
    // Runs the next n events of the script.
    void run(int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            const auto event = player.next(*window);
            ASSERT_TRUE(event) << "the script has run out";
            headless::dispatch(*window, *event);
        }
    }
    // One row of the board's last repaint.
    std::string row(int r) const { return window->Board().Picture().substr(static_cast<std::size_t>(r) * 18, 17); }

    testsupport::MemoryFiles files;
    testing_game::ScriptedRandom random;
    std::istringstream text;
    headless::ScriptedPlayer player{text};
    headless::Transcript transcript;
    std::optional<headless::TPaarfix> window;
};

} // namespace headless_test
