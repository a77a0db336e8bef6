// Reading the board of the program's main window: what the screen shows or a
// paint gives for each cell, and what each picture slot holds.
#pragma once

#include <QImage>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QScreen>

#include "bitmap_image.h"
#include "game/karten.h"
#include "paarfix.h"
#include "picture_folder.h"
#include "pictures/bildsatz.h"

namespace uitest {

// Whether the image shows pic with its top-left corner at topLeft. The outermost
// pixel ring is left out: the focus rectangle of the current cell inverts it.
inline bool shows(const QImage& shot, QPoint topLeft, const QImage& pic)
{
    const QRect inner = pic.rect().adjusted(1, 1, -1, -1);
    const QImage want = pic.convertToFormat(QImage::Format_RGB32).copy(inner);
    const QImage have = shot.convertToFormat(QImage::Format_RGB32).copy(inner.translated(topLeft));
    return want == have;
}

// Where a cell's picture lies in Tisch's widget coordinates.
inline QPoint cellOrigin(ui::TPaarfix& w, int col, int row)
{
    return platform::TDrawGrid::clientToWidget(w.Tisch().CellRect(col, row).topLeft());
}

// What the window's backing store holds for Tisch now, that is what the screen
// shows, without painting anything anew (grab() would paint from Karten).
inline QImage onScreen(ui::TPaarfix& w)
{
    const QImage shot = w.screen()->grabWindow(w.winId()).toImage();
    return shot.copy(QRect(w.Tisch().mapTo(&w, QPoint(0, 0)), w.Tisch().size()));
}

// What painting Tisch now gives.
inline QImage painted(ui::TPaarfix& w) { return w.Tisch().grab().toImage(); }

// Whether the cell shows the picture of slot n (as loaded into the window) in an image of Tisch.
inline bool cellShows(ui::TPaarfix& w, const QImage& image, game::Cell cell, int n)
{
    return shows(image, cellOrigin(w, cell.col, cell.row), platform::imageOf(*w.Bilder()[n]));
}

// Whether every cell of an image of Tisch shows the card back.
inline bool allBacks(ui::TPaarfix& w, const QImage& image)
{
    for (int r = 0; r < game::Zeilen; ++r)
        for (int c = 0; c < game::Spalten; ++c)
            if (!cellShows(w, image, {c, r}, 0))
                return false;
    return true;
}

// Whether the cell shows the top-left 60 × 60 pixels of pic (less the outermost
// ring, which the focus rectangle inverts) in an image of Tisch. That part lies
// inside the cell for every picture, even one taller or wider than the cell.
inline bool showsCorner(ui::TPaarfix& w, const QImage& board, game::Cell cell, const QImage& pic)
{
    const QRect part(1, 1, 59, 59);
    const QPoint at = cellOrigin(w, cell.col, cell.row);
    return board.convertToFormat(QImage::Format_RGB32).copy(part.translated(at))
           == pic.convertToFormat(QImage::Format_RGB32).copy(part);
}

// Whether the cell shows no picture: the grid's fill at its top-left part, the
// highlight for the current cell while the grid has no focus.
inline bool showsNothing(ui::TPaarfix& w, const QImage& board, game::Cell cell)
{
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Highlight}) {
        QImage fill(60, 60, QImage::Format_RGB32);
        fill.fill(w.Tisch().palette().color(QPalette::Active, role));
        if (showsCorner(w, board, cell, fill))
            return true;
    }
    return false;
}

// Whether slot n holds the test picture n of the set.
inline bool holds(ui::TPaarfix& w, int n, const pictures::TBildSatz& satz)
{
    const auto& bild = w.Bilder()[n];
    return bild
           && platform::imageOf(*bild)
                  == testsupport::picture(testsupport::setIndex(satz), n, satz.cellWidth, satz.cellHeight);
}

} // namespace uitest
