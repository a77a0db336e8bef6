// Which cells the draw grid paints anew when its focus, its window's activation,
// its enabled state, its style or its font changes: only those whose marking changes.
#include <QMenu>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <set>
#include <utility>

#include "draw_grid.h"
#include "grid_probe.h"

namespace {

using platform::TDrawGrid;
using testsupport::Cells;
using testsupport::allCells;

// Paints at once whatever is marked for painting in the window: a synchronous
// repaint of any part of a window first paints everything marked in it.
void paintMarked(QWidget& window)
{
    QCoreApplication::processEvents();
    window.repaint(QRect(0, 0, 1, 1));
}

// A shown, active window holding a grid of 6 × 4 cells of 71 × 96 whose current
// cell, column 2 row 1, has the focus. The window's inactive colours differ from
// its active ones, as on many desktops; the grid paints with the active ones.
class GridMarkingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QPalette colours = host.palette();
        colours.setColor(QPalette::Inactive, QPalette::Base, QColor(250, 240, 200));
        colours.setColor(QPalette::Inactive, QPalette::Highlight, QColor(120, 120, 120));
        host.setPalette(colours);
        host.resize(470, 420);
        grid = new TDrawGrid(&host);
        grid->setDefaultColWidth(71);
        grid->setDefaultRowHeight(96);
        grid->setGeometry(8, 8, 442, 396);
        grid->setPictures(&probe.pictures);
        host.show();
        host.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
        QTest::mouseClick(grid, Qt::LeftButton, {}, TDrawGrid::clientToWidget(grid->CellRect(2, 1).center()));
        ASSERT_TRUE(grid->hasFocus());
        other.setGeometry(600, 500, 100, 60);
    }

    std::unique_ptr<QStyle> style{QStyleFactory::create(QStringLiteral("Windows"))};  // outlives the grid
    testsupport::GridProbe probe;                                                     // likewise
    QWidget host;
    QWidget other;  // another window of the desktop
    TDrawGrid* grid = nullptr;
};

TEST_F(GridMarkingTest, OnlyACellWhoseMarkingChangesIsPaintedAnew)
{
    QMenu menu;
    menu.addAction(QStringLiteral("Eintrag"));
    const auto activate = [](QWidget& window) {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    };
    const auto withColour = [this](QPalette::ColorGroup group, QPalette::ColorRole role, QColor colour) {
        QPalette colours = host.palette();
        colours.setColor(group, role, colour);
        host.setPalette(colours);
    };
    struct Step {
        const char* name;
        std::function<void()> change;
        Cells painted;
        bool focused;  // whether the grid has the focus afterwards
    };
    const std::pair<int, int> current{2, 1};
    const Step steps[] = {
        {"the focus leaves the grid", [&] { grid->clearFocus(); }, Cells{current}, false},
        {"the focus comes back by Tab", [&] { grid->setFocus(Qt::TabFocusReason); }, Cells{current}, true},
        // The popup takes the keyboard, but the focus stays in the grid.
        {"a menu opens", [&] { menu.popup(host.mapToGlobal(QPoint(30, 30))); }, {}, true},
        {"the menu closes", [&] { menu.close(); }, {}, true},
        {"another window becomes active", [&] { activate(other); }, Cells{current}, false},
        {"the window becomes active again", [&] { activate(host); }, Cells{current}, true},
        {"the style changes", [&] { grid->setStyle(style.get()); }, {}, true},
        {"the font changes", [&] { grid->setFont(QFont(QStringLiteral("DejaVu Serif"), 17)); }, {}, true},
        // Disabling a focused grid moves the focus away from it.
        {"the grid is disabled", [&] { grid->setEnabled(false); }, Cells{current}, false},
        {"the grid is enabled", [&] { grid->setEnabled(true); }, {}, false},
        // New system colours are the window system's need.
        {"the window colour changes", [&] { withColour(QPalette::Active, QPalette::Base, Qt::yellow); }, allCells(),
         false},
    };
    int step = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        paintMarked(host);
        // A colour of its own for each step: the cells painted in it show it.
        const QColor colour(10 + 20 * step++, 200, 90);
        probe.show(colour);
        s.change();
        paintMarked(host);
        EXPECT_EQ(testsupport::GridProbe::cellsShowing(host, *grid, colour), s.painted);
        EXPECT_EQ(grid->hasFocus(), s.focused);
    }
}

} // namespace
