// What the draw grid's cells show in the tests: one solid picture in every cell,
// whose colour changes without a painting, so that the cells painted since show
// the new colour and the others the old.
#pragma once

#include <QColor>
#include <QImage>
#include <QScreen>
#include <QWidget>
#include <set>
#include <utility>

#include "draw_grid.h"
#include "game/karten.h"
#include "pictures/board_painter.h"
#include "test_pictures.h"

namespace testsupport {

using Cells = std::set<std::pair<int, int>>;

// All 24 cells of the board.
inline Cells allCells()
{
    Cells all;
    for (int row = 0; row < game::Zeilen; ++row)
        for (int col = 0; col < game::Spalten; ++col)
            all.insert({col, row});
    return all;
}

struct GridProbe {
    GridProbe() { pictures.setSource(karten, bilder); }

    // Every card (all show slot 0) shows a solid 71 × 96 picture of colour from the
    // next painting of its cell on.
    void show(const QColor& colour) { bilder[0] = solidPicture(71, 96, colour.rgb() & 0xFFFFFF); }

    // The cells whose middle shows colour in the window's backing store, where the
    // last paintings left them.
    static Cells cellsShowing(QWidget& window, const platform::TDrawGrid& grid, const QColor& colour)
    {
        const QImage shot = window.screen()->grabWindow(window.winId()).toImage();
        Cells found;
        for (int row = 0; row < grid.RowCount(); ++row)
            for (int col = 0; col < grid.ColCount(); ++col) {
                const QPoint middle = platform::TDrawGrid::clientToWidget(grid.CellRect(col, row).center());
                if (shot.pixelColor(grid.mapTo(&window, middle)) == colour)
                    found.insert({col, row});
            }
        return found;
    }

    game::TKarten karten;
    pictures::TBilder bilder;
    pictures::BoardPictures pictures;
};

} // namespace testsupport
