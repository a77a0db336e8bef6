// Photographs the main window, or its board in device pixels at one screen scale, and
// puts such photographs side by side: the README's contact image and its picture of
// the three front-ends.
//
//   boardshot --scale 1.5 out.png      the board's top-left cells at 150 %
//   boardshot --window SLOT out.png    the whole window at 100 %, the first two
//                                      cards turned up as the pair of SLOT (1..12)
//   boardshot --combine out.png a.png b.png ...
//   boardshot --captioned out.png a.png "Caption A" b.png "Caption B" ...
//
// Runs the real main window on the offscreen platform in the working folder, which
// must hold Bilder/. It deals, turns up the pairs of the photographed cells and
// takes the window's backing store, the pixels the screen would show; the whole
// window is taken by QWidget::grab().
#include <QApplication>
#include <QBackingStore>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <cstdio>
#include <cstdlib>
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

// The whole window as QWidget::grab() gives it, after deals until the first two cards
// of the top row hold the pair of slot, which are then turned up by clicks: the Qt
// part of docs/frontends.png, in the state that the other front-ends are shown in.
int photographWindow(int argc, char** argv, int slot, const char* out)
{
    QApplication app(argc, argv);
    platform::InstallFontSubstitutes();
    ui::TPaarfix w;
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return 1;
    const game::TKarten& karten = w.Spielstand().Karten;
    // The pair lies there once in 276 deals; a million tries miss it practically never.
    for (int attempt = 0; attempt < 1000000; ++attempt) {
        w.NeuMischen->trigger();
        if (karten(0, 0).Bild == slot && karten(1, 0).Bild == slot)
            break;
    }
    if (karten(0, 0).Bild != slot || karten(1, 0).Bild != slot)
        return 1;
    w.Spielbeginn->trigger();
    click(w, {0, 0});
    click(w, {1, 0});
    w.Tisch().Repaint();
    QImage shot = w.grab().toImage();
    shot.setDevicePixelRatio(1);
    return shot.save(QString::fromLocal8Bit(out)) ? 0 : 1;
}

// The photographs side by side, 16 pixels apart, tops aligned: on the window's green,
// or with captions on white, where a window without a frame of its own still shows
// its edge, each caption centred in a row of dark text under the tallest.
int combine(const char* out, const std::vector<QString>& files, const std::vector<QString>& captions)
{
    constexpr int Gap = 16;
    std::vector<QImage> shots;
    int width = Gap;
    int height = 0;
    for (const QString& file : files) {
        QImage shot(file);
        if (shot.isNull()) {
            std::fprintf(stderr, "boardshot: cannot read %s\n", qPrintable(file));
            return 1;
        }
        width += shot.width() + Gap;
        height = std::max(height, shot.height());
        shots.push_back(shot);
    }
    QFont font;
    font.setPixelSize(15);
    font.setBold(true);
    const int captionHeight = captions.empty() ? 0 : QFontMetrics(font).height() + Gap / 2;
    QImage sheet(width, height + captionHeight + 2 * Gap, QImage::Format_RGB32);
    const program::Rgb green = program::mainwindow::Colour;
    sheet.fill(captions.empty() ? QColor(green.r, green.g, green.b) : QColor(Qt::white));
    QPainter painter(&sheet);
    painter.setFont(font);
    painter.setPen(QColor(0x20, 0x20, 0x20));
    int x = Gap;
    for (std::size_t i = 0; i < shots.size(); ++i) {
        painter.drawImage(x, Gap, shots[i]);
        if (i < captions.size())
            painter.drawText(QRect(x, Gap + height + Gap / 2, shots[i].width(), captionHeight),
                             Qt::AlignHCenter | Qt::AlignTop, captions[i]);
        x += shots[i].width() + Gap;
    }
    painter.end();
    return sheet.save(QString::fromLocal8Bit(out)) ? 0 : 1;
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
    if (mode == "--window" && argc == 4) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        const int slot = std::atoi(argv[2]);
        if (slot < 1 || slot > game::Paare) {
            std::fprintf(stderr, "boardshot: the slot must be 1 to %d\n", game::Paare);
            return 2;
        }
        return photographWindow(1, argv, slot, argv[3]);
    }
    if (mode == "--combine" && argc >= 4) {
        std::vector<QString> files;
        for (int i = 3; i < argc; ++i)
            files.push_back(QString::fromLocal8Bit(argv[i]));
        return combine(argv[2], files, {});
    }
    if (mode == "--captioned" && argc >= 5 && argc % 2 == 1) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        platform::InstallFontSubstitutes();
        std::vector<QString> files;
        std::vector<QString> captions;
        for (int i = 3; i < argc; i += 2) {
            files.push_back(QString::fromLocal8Bit(argv[i]));
            captions.push_back(QString::fromLocal8Bit(argv[i + 1]));
        }
        return combine(argv[2], files, captions);
    }
    std::fprintf(stderr, "usage: boardshot --scale S out.png | --window SLOT out.png | --combine out.png in.png...\n"
                         "       | --captioned out.png in.png CAPTION...\n");
    return 2;
}
