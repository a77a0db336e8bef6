// The program icon: a spade with eyes and three hearts in a 2 × 2 arrangement.
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>

#include "bildgen.h"
#include "malen.h"

namespace bildgen {

namespace {

// The 16 colours of the VGA palette that the small icon uses.
const QColor Schwarz(0, 0, 0);
const QColor Dunkelrot(128, 0, 0);
const QColor Lila(128, 0, 128);
const QColor Rot(255, 0, 0);
const QColor Gelb(255, 255, 0);
const QColor Magenta(255, 0, 255);
const QColor Weiss(255, 255, 255);
const QColor Grau(128, 128, 128);

// Pixel shapes 14 wide. X is the body, H a highlight, E an eye, P a pupil, . transparent.
constexpr std::array<const char*, 15> Pik{
    "......XX......",
    ".....XXXX.....",
    "....XXXXXX....",
    "...XXXXXXXX...",
    "..XXXXXXXXXX..",
    ".XXXXXXXXXXXX.",
    ".XXEEXXXXEEXX.",
    "XXXEPXXXXPEXXX",
    "XXXXXXXXXXXXXX",
    "XXXXXXXXXXXXXX",
    ".XXXXXXXXXXXX.",
    "..XXX.XX.XXX..",
    "......XX......",
    ".....XXXX.....",
    "....XXXXXX....",
};

// The blank first and last rows count in the placement: a heart set at y 1 shows its first pixels
// in row 2.
constexpr std::array<const char*, 14> Herz{
    "..............",
    "..XXX....XXX..",
    ".XHXXX..XXXXX.",
    "XHHXXXXXXXXXXX",
    "XHXXXXXXXXXXXX",
    "XXXXXXXXXXXXXX",
    ".XXXXXXXXXXXX.",
    ".XXXXXXXXXXXX.",
    "..XXXXXXXXXX..",
    "...XXXXXXXX...",
    "....XXXXXX....",
    ".....XXXX.....",
    "......XX......",
    "..............",
};

// The height follows from the array, but the width is fixed, so every row must have 14 characters.
template <std::size_t N>
void setze(QImage& bild, int ox, int oy, const std::array<const char*, N>& form, const QColor& koerper,
           const QColor& licht)
{
    for (int y = 0; y < static_cast<int>(N); ++y)
        for (int x = 0; x < 14; ++x) {
            QColor c;
            switch (form[static_cast<std::size_t>(y)][x]) {
            case 'X': c = koerper; break;
            case 'H': c = licht; break;
            case 'E': c = Gelb; break;
            case 'P': c = Schwarz; break;
            default: continue;
            }
            // The colour has to match a palette entry exactly, alpha included; otherwise the
            // search ends past the last entry. The 1 added skips the transparent entry 0, so the
            // first palette colour has index 1.
            const auto index = std::find(Vga.begin(), Vga.end(), c.rgba()) - Vga.begin();
            bild.setPixel(ox + x, oy + y, static_cast<uint>(index + 1));
        }
}

QImage klein()
{
    QImage bild(32, 32, QImage::Format_Indexed8);
    // Entry 0 of the colour table is the transparent ground.
    QList<QRgb> tabelle{qRgba(0, 0, 0, 0)};
    tabelle.append(QList<QRgb>(Vga.begin(), Vga.end()));
    // The table comes before the drawing because setPixel checks an index against it. The fill is
    // needed too, as a new QImage holds undefined pixels and setze leaves the dots of a shape
    // untouched.
    bild.setColorTable(tabelle);
    bild.fill(0);
    // The shapes take columns 1 to 14 and 17 to 30, which leaves two free columns between them.
    setze(bild, 1, 0, Pik, Schwarz, Grau);
    setze(bild, 17, 1, Herz, Rot, Weiss);
    setze(bild, 1, 17, Herz, Dunkelrot, Rot);
    setze(bild, 17, 17, Herz, Lila, Magenta);
    return bild;
}

void herzGross(QPainter& p, const QRectF& box, const QColor& farbe)
{
    const QPainterPath form = herzPfad(box);
    // The light sits at the upper left of the heart. Gradient and outline are measured from the
    // box, so the look is the same at every size.
    QRadialGradient g(box.left() + box.width() * 0.3, box.top() + box.height() * 0.28, box.width() * 0.9);
    g.setColorAt(0, farbe.lighter(150));
    g.setColorAt(0.45, farbe);
    g.setColorAt(1, farbe.darker(140));
    p.setPen(QPen(farbe.darker(200), box.width() / 30));
    p.setBrush(g);
    p.drawPath(form);
}

QImage gross(int size, int dichte)
{
    QImage bild = leinwand(size, size, Qt::transparent, dichte);
    QPainter p(&bild);
    richte(p);
    const qreal h = size / 2.0;
    // All measures derive from size. At 64 a quarter is 32 wide, the margin 2.24 and the side left
    // for a shape 27.52.
    const qreal rand = size * 0.035;
    const qreal seite = h - 2 * rand;
    // Centres a lower shape vertically in its quarter. At size 64 a heart 24.77 high in the upper
    // right starts at x 34.24 and y 3.62.
    auto feld = [&](int spalte, int zeile, qreal hoehe) {
        return QRectF(spalte * h + rand, zeile * h + rand + (seite - hoehe) / 2, seite, hoehe);
    };
    const QRectF pik = feld(0, 0, seite);
    QRadialGradient g(pik.left() + seite * 0.35, pik.top() + seite * 0.35, seite * 0.8);
    g.setColorAt(0, QColor(80, 80, 90));
    g.setColorAt(1, QColor(0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(pikPfad(pik));
    for (qreal dx : {-0.17, 0.17}) {
        const QPointF auge(pik.center().x() + dx * seite, pik.top() + seite * 0.5);
        p.setBrush(QColor(255, 230, 0));
        p.drawEllipse(auge, seite * 0.085, seite * 0.1);
        p.setBrush(Qt::black);
        // The pupil moves against the sign of dx, towards the spade's middle, and slightly down,
        // so the eyes squint inwards as in the pixel shape.
        p.drawEllipse(auge + QPointF(-dx * seite * 0.12, seite * 0.03), seite * 0.035, seite * 0.05);
    }
    const qreal herzHoehe = seite * 0.9;
    herzGross(p, feld(1, 0, herzHoehe), QColor(230, 20, 30));
    herzGross(p, feld(0, 1, herzHoehe), QColor(140, 0, 10));
    herzGross(p, feld(1, 1, herzHoehe), QColor(140, 30, 160));
    return bild;
}

} // namespace

QImage programmsymbol(int size, int dichte)
{
    // Just the 32 at density 1 is set pixel by pixel, as an indexed image. At density 2 the same
    // size is painted from the curves on 64 × 64 pixels.
    return size == 32 && dichte == 1 ? klein() : gross(size, dichte);
}

} // namespace bildgen
