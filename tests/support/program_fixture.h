// The program started in a folder of pictures, for the tests that run the whole
// program: the started program, a fixture on it, and playing it by clicks.
#pragma once

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "board_on_screen.h"
#include "game/karten.h"
#include "paarfix.h"
#include "picture_folder.h"
#include "pictures/bildsatz.h"
#include "programm.h"
#include "rtl/cp1252.h"
#include "timer.h"
#include "working_folder.h"

namespace uitest {

// Asks for the main window alone, without the help windows, on the reveal timer
// uhr; without one the window makes its own.
struct MainWindowAlone {
    std::unique_ptr<platform::TTimer> uhr;
};

// The folder is made the working folder first, then the program is built there as
// its start builds it: the main window, whose creation loads the pictures, then the
// three help windows; or the main window alone. Nothing is shown until show(), so
// that what the creation did can be checked before. The working folder comes back
// once the program is gone.
class StartedProgram {
public:
    explicit StartedProgram(const QString& folder = testsupport::fullPictureFolder())
        : folder_(folder.toStdString()), programm_(std::make_unique<ui::TProgramm>())
    {
    }
    StartedProgram(const QString& folder, MainWindowAlone alone)
        : folder_(folder.toStdString()), window_(std::make_unique<ui::TPaarfix>(nullptr, std::move(alone.uhr)))
    {
    }

    // Shows the main window, activated as a window manager activates a new window,
    // and waits until it is on screen.
    void show()
    {
        w().show();
        w().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w()));
    }

    ui::TPaarfix& w() { return programm_ ? programm_->Paarfix() : *window_; }
    // The whole program; a main window built alone has none.
    ui::TProgramm& programm()
    {
        if (!programm_)
            throw std::logic_error("the main window was built alone, without the program");
        return *programm_;
    }

private:
    testsupport::WorkingFolder folder_;
    std::unique_ptr<ui::TProgramm> programm_;
    std::unique_ptr<ui::TPaarfix> window_;
};

// The whole program started and shown in the folder with all four picture sets.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        program_.emplace();
        ASSERT_NO_FATAL_FAILURE(program_->show());
    }
    void TearDown() override { program_.reset(); }

    ui::TProgramm& programm() { return program_->programm(); }
    ui::TPaarfix& w() { return program_->w(); }
    const game::TKarten& karten() { return w().Spielstand().Karten; }

private:
    std::optional<StartedProgram> program_;
};

// The error box's text for a file that cannot be opened, with the path as the program builds it.
inline QString cannotOpen(const pictures::TBildSatz& satz, int n)
{
    return QString::fromStdString("Datei " + rtl::cp1252ToUtf8(pictures::Pfad(satz, n)) + " kann nicht geöffnet werden.");
}

// A click in the middle of a cell, through the real grid.
inline void click(ui::TPaarfix& w, game::Cell cell, Qt::MouseButton button = Qt::LeftButton)
{
    const QPoint at = platform::TDrawGrid::clientToWidget(w.Tisch().CellRect(cell.col, cell.row).center());
    QTest::mouseClick(&w.Tisch(), button, Qt::NoModifier, at);
}

// A left click in the middle of a cell sent through the window system, where a
// modal window blocks the input of the others (QTest's widget clicks bypass that).
inline void clickThroughWindow(ui::TPaarfix& w, game::Cell cell)
{
    const QPoint at
        = w.Tisch().mapTo(&w, platform::TDrawGrid::clientToWidget(w.Tisch().CellRect(cell.col, cell.row).center()));
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

// The two cells of each picture number 1..12 (index 0..11), found in Karten after a deal.
inline std::vector<std::pair<game::Cell, game::Cell>> pairs(ui::TPaarfix& w)
{
    std::vector<std::pair<game::Cell, game::Cell>> found(game::Paare + 1);
    for (int r = 0; r < game::Zeilen; ++r)
        for (int c = 0; c < game::Spalten; ++c) {
            auto& p = found[static_cast<std::size_t>(w.Spielstand().Karten(c, r).Bild)];
            (p.first.col < 0 ? p.first : p.second) = {c, r};
        }
    found.erase(found.begin());
    return found;
}

// Deals and starts a game, as the player does from the menu.
inline void dealAndStart(ui::TPaarfix& w)
{
    w.NeuMischen->trigger();
    w.Spielbeginn->trigger();
    EXPECT_TRUE(w.Tisch().isEnabled());
}

// A turn that misses: the first cards of the pairs of pictures a + 1 and b + 1.
// Returns the two cells.
inline std::pair<game::Cell, game::Cell> miss(ui::TPaarfix& w, int a = 0, int b = 1)
{
    const auto p = pairs(w);
    const game::Cell first = p[static_cast<std::size_t>(a)].first;
    const game::Cell second = p[static_cast<std::size_t>(b)].first;
    click(w, first);
    click(w, second);
    return {first, second};
}

// Turns every pair face up, one matching turn after the other; the last one ends
// the game with "Geschafft!".
inline void findAllPairs(ui::TPaarfix& w)
{
    for (const auto& [a, b] : pairs(w)) {
        click(w, a);
        click(w, b);
    }
}

// Everything a close query or a help window must leave as it was.
struct Snapshot {
    game::TSpielstand stand;
    bool tischEnabled;
    bool spielbeginnEnabled;
    QStringList fields;

    explicit Snapshot(ui::TPaarfix& w)
        : stand(w.Spielstand())
        , tischEnabled(w.Tisch().isEnabled())
        , spielbeginnEnabled(w.Spielbeginn->isEnabled())
        , fields{w.LabeledEditV->text(), w.LabeledEditF->text(), w.LabeledEditT->text()}
    {
    }
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

} // namespace uitest
