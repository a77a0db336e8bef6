// Photographs the main window's board in device pixels at one screen scale, and
// puts such photographs side by side: the contact image of the README.
//
//   boardshot --scale 1.5 out.png      the board's top-left cells at 150 %
//   boardshot --combine out.png a.png b.png ...
//
// Runs the real main window on the offscreen platform in the working folder, which
// must hold Bilder/. It deals, turns up the pairs of the photographed cells and
// takes the window's backing store, the pixels the screen would show.
#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <cstdio>
#include <string>
#include <vector>

#include "fonts.h"
#include "game/karten.h"
#include "paarfix.h"
#include "program/layout.h"

namespace {

// The photographed part: the frame and the first three columns of the first two rows.
constexpr int Columns = 3;
constexpr int Rows = 2;

void click(ui::TPaarfix& w, game::Cell cell)
{
    const QPoint at = platform::TDrawGrid::clientToWidget(w.Tisch().CellRect(cell.col, cell.row).center());
    QTest::mouseClick(&w.Tisch(), Qt::LeftButton, Qt::NoModifier, at);
}

// The other cell dealt the same picture.
game::Cell partner(const game::TKarten& karten, game::Cell cell)
{
    for (int r = 0; r < game::Zeilen; ++r)
        for (int c = 0; c < game::Spalten; ++c)
            if (game::Cell{c, r} != cell && karten(c, r).Bild == karten(cell.col, cell.row).Bild)
                return {c, r};
    return cell;
}

int photograph(int argc, char** argv, const char* out)
{
    QApplication app(argc, argv);
    platform::InstallFontSubstitutes();
    ui::TPaarfix w;
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return 1;
    w.NeuMischen->trigger();
    w.Spielbeginn->trigger();
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Columns; ++c)
            if (w.Spielstand().Karten(c, r).Verdeckt) {
                click(w, {c, r});
                click(w, partner(w.Spielstand().Karten, {c, r}));
            }
    // The focus rectangle would lie over the last card turned.
    w.Tisch().clearFocus();
    w.Tisch().Repaint();

    auto* store = dynamic_cast<QImage*>(w.backingStore()->paintDevice());
    if (!store)
        return 1;
    const qreal s = store->devicePixelRatio();
    const QPoint corner = w.Tisch().mapTo(&w, QPoint(0, 0));
    const QRect part(corner, QSize(platform::TDrawGrid::FrameWidth + Columns * (w.Tisch().DefaultColWidth() + 2),
                                   platform::TDrawGrid::FrameWidth + Rows * (w.Tisch().DefaultRowHeight() + 2)));
    const QRect pixels(qRound(part.x() * s), qRound(part.y() * s), qRound(part.width() * s),
                       qRound(part.height() * s));
    QImage shot = store->copy(pixels);
    shot.setDevicePixelRatio(1);
    return shot.save(QString::fromLocal8Bit(out)) ? 0 : 1;
}

// The photographs side by side on the window's green, 16 pixels apart, tops aligned.
int combine(int argc, char** argv)
{
    constexpr int Gap = 16;
    std::vector<QImage> shots;
    int width = Gap;
    int height = 0;
    for (int i = 3; i < argc; ++i) {
        QImage shot(QString::fromLocal8Bit(argv[i]));
        if (shot.isNull())
            return 1;
        width += shot.width() + Gap;
        height = std::max(height, shot.height());
        shots.push_back(shot);
    }
    QImage sheet(width, height + 2 * Gap, QImage::Format_RGB32);
    const program::Rgb green = program::mainwindow::Colour;
    sheet.fill(QColor(green.r, green.g, green.b));
    QPainter painter(&sheet);
    int x = Gap;
    for (const QImage& shot : shots) {
        painter.drawImage(x, Gap, shot);
        x += shot.width() + Gap;
    }
    painter.end();
    return sheet.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--scale" && argc == 4) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_SCALE_FACTOR", argv[2]);
        return photograph(1, argv, argv[3]);
    }
    if (mode == "--combine" && argc >= 4)
        return combine(argc, argv);
    std::fprintf(stderr, "usage: boardshot --scale S out.png | --combine out.png in.png...\n");
    return 2;
}
