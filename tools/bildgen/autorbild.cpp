// The author picture: an old master of cards, painted in the manner of an old portrait.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "bildgen.h"
#include "malen.h"

namespace bildgen {

namespace {

constexpr int W = 150;
constexpr int H = 156;
// The vertical middle line, W / 2, about which the head, beard and ruff are built.
constexpr qreal Mx = 75;

const QColor Haut(226, 180, 140);
const QColor HautSchatten(150, 100, 70);
const QColor Bart(235, 232, 222);
const QColor BartSchatten(170, 165, 155);

// Fills the whole canvas and so has to come first. The light sits at the upper left; the far
// corner (150, 156) is about 153 away, just past the radius of 150, and takes the darkest colour.
void hintergrund(QPainter& p)
{
    QRadialGradient g(QPointF(50, 40), 150);
    g.setColorAt(0, QColor(110, 80, 45));
    g.setColorAt(0.5, QColor(60, 40, 22));
    g.setColorAt(1, QColor(20, 12, 6));
    p.fillRect(QRectF(0, 0, W, H), g);
}

void koerper(QPainter& p)
{
    // A dark doublet over the shoulders, lit from the left.
    QPainterPath rock;
    rock.moveTo(0, H);
    rock.lineTo(0, 128);
    rock.cubicTo(10, 112, 35, 104, 55, 102);
    rock.lineTo(95, 102);
    rock.cubicTo(115, 104, 140, 112, W, 128);
    rock.lineTo(W, H);
    rock.closeSubpath();
    // Runs across only, from the left edge to the right; the stop at 0.4 lies at x = 60.
    QLinearGradient g(QPointF(0, 0), QPointF(W, 0));
    g.setColorAt(0, QColor(70, 45, 35));
    g.setColorAt(0.4, QColor(45, 28, 22));
    g.setColorAt(1, QColor(18, 10, 8));
    p.fillPath(rock, g);
    // The white ruff: a pleated collar, its folds shaded.
    QRadialGradient k(QPointF(65, 106), 40);
    // The bright centre is 10 left of the ruff's own middle, in keeping with the light from the
    // left.
    k.setColorAt(0, QColor(252, 250, 244));
    k.setColorAt(1, QColor(185, 180, 170));
    p.setPen(QPen(QColor(140, 135, 125), 0.8));
    p.setBrush(k);
    p.drawEllipse(QPointF(Mx, 111), 38, 10);
    p.setPen(QPen(QColor(150, 145, 135), 0.8));
    for (int i = 0; i <= 16; ++i) {
        // The angle runs from 0.05 to 0.95 of a half turn, so the 17 folds cover just the front,
        // lower half of the collar. With i = 8 it is a quarter turn, and the fold goes from (75,
        // 116) straight down to (75, 121). The minus before the cosine makes them run from left to
        // right.
        const qreal a = M_PI * (0.05 + 0.9 * i / 16.0);
        const QPointF aussen(Mx - 38 * std::cos(a), 111 + 10 * std::sin(a));
        const QPointF innen(Mx - 30 * std::cos(a), 111 + 5 * std::sin(a));
        p.drawLine(innen, aussen);
    }
}

void kopf(QPainter& p)
{
    // White hair behind the face, showing at the temples and running into the beard.
    QRadialGradient haar(QPointF(62, 60), 40);
    haar.setColorAt(0, Bart);
    haar.setColorAt(0.8, Bart.darker(110));
    haar.setColorAt(1, BartSchatten);
    p.setPen(Qt::NoPen);
    p.setBrush(haar);
    // Wider than the face by 8.5 on each side, which is the hair that stays visible once the face
    // is drawn over it.
    p.drawEllipse(QPointF(Mx, 70), 30, 31);
    p.setPen(QPen(BartSchatten, 0.7));
    p.setBrush(Qt::NoBrush);
    // Qt measures arcs in sixteenths of a degree, counter-clockwise from three o'clock. The left
    // strands span 100 to 240 degrees and the right ones -60 to 80, each bulging outwards. The
    // boxes mirror each other about Mx: 46 to 56 on the left matches 94 to 104 on the right, and
    // each step goes 7 down and 1.5 inwards.
    for (int i = 0; i < 4; ++i) {
        p.drawArc(QRectF(46 + i * 1.5, 50 + i * 7, 10, 14), 100 * 16, 140 * 16);
        p.drawArc(QRectF(94 - i * 1.5, 50 + i * 7, 10, 14), -60 * 16, 140 * 16);
    }
    // Face, lit from the upper left.
    QRadialGradient g(QPointF(64, 62), 38);
    g.setColorAt(0, Haut.lighter(112));
    g.setColorAt(0.6, Haut);
    g.setColorAt(1, HautSchatten);
    p.setPen(Qt::NoPen);
    p.setBrush(HautSchatten);
    // The ears come before the face, which covers their inner halves.
    p.drawEllipse(QPointF(Mx - 22, 70), 3.5, 6.5);
    p.drawEllipse(QPointF(Mx + 22, 70), 3.5, 6.5);
    p.setBrush(g);
    p.drawEllipse(QPointF(Mx, 70), 21.5, 28);
    // Brows, eyes with a glint, nose.
    p.setPen(QPen(Bart, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(58, 58), QPointF(70, 56));
    p.drawLine(QPointF(80, 56), QPointF(92, 58));
    // Pupil and glint are shifted the same way in both eyes, not mirrored, so that they look in
    // one direction. The closing arc from 200 to 340 degrees is the lower lid.
    for (qreal x : {64.0, 86.0}) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(245, 240, 230));
        p.drawEllipse(QPointF(x, 64), 4.5, 2.6);
        p.setBrush(QColor(70, 50, 35));
        p.drawEllipse(QPointF(x + 0.5, 64), 2.3, 2.3);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x - 0.3, 63.2), 0.7, 0.7);
        p.setPen(QPen(HautSchatten, 0.9));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(x - 5, 64, 10, 6), 200 * 16, 140 * 16);
    }
    QPainterPath nase;
    nase.moveTo(74, 64);
    nase.cubicTo(72, 72, 70, 78, 73, 80);
    nase.cubicTo(75, 81.5, 78, 81, 80, 79);
    p.setPen(QPen(HautSchatten, 1.4, Qt::SolidLine, Qt::RoundCap));
    // The nose is an open line; with a brush left set, drawPath would close and fill it.
    p.setBrush(Qt::NoBrush);
    p.drawPath(nase);
    // A full white beard down to the ruff, with a moustache.
    QPainterPath bart;
    // Starts and ends at (52, 72). The upper edge dips to y = 85 below the nose, and the tip at y
    // = 118 lies over the ruff, which koerper has painted before.
    bart.moveTo(52, 72);
    bart.cubicTo(52, 95, 62, 112, Mx, 118);
    bart.cubicTo(88, 112, 98, 95, 98, 72);
    bart.cubicTo(94, 82, 88, 86, Mx, 85);
    bart.cubicTo(62, 86, 56, 82, 52, 72);
    QLinearGradient b(QPointF(52, 0), QPointF(98, 0));
    b.setColorAt(0, Bart);
    b.setColorAt(0.55, Bart.darker(108));
    b.setColorAt(1, BartSchatten);
    p.setPen(Qt::NoPen);
    p.fillPath(bart, b);
    p.setPen(QPen(BartSchatten, 0.7));
    for (int i = 0; i < 7; ++i) {
        // Each strand leans towards the middle by 30 % of its distance from it: the first goes
        // from x = 58 to 63.1, the fourth from 74.5 to 74.65, so the beard seems to narrow
        // downwards.
        const qreal x = 58 + i * 5.5;
        p.drawLine(QPointF(x, 90), QPointF(x + (Mx - x) * 0.3, 108));
    }
    QPainterPath schnurr;
    schnurr.moveTo(Mx, 82);
    schnurr.cubicTo(68, 80, 62, 84, 58, 90);
    schnurr.cubicTo(64, 88, 70, 88, Mx, 86);
    schnurr.cubicTo(80, 88, 86, 88, 92, 90);
    schnurr.cubicTo(88, 84, 82, 80, Mx, 82);
    p.fillPath(schnurr, Bart.lighter(103));
    p.setPen(QPen(QColor(120, 60, 50), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(71, 89), QPointF(79, 89));
}

// Has to follow kopf, since the cap covers the top of the hair, which reaches up to y = 39.
void barett(QPainter& p)
{
    QPainterPath kappe;
    kappe.moveTo(38, 52);
    kappe.cubicTo(30, 30, 60, 18, 82, 20);
    kappe.cubicTo(108, 22, 122, 36, 114, 52);
    kappe.cubicTo(100, 46, 55, 45, 38, 52);
    QRadialGradient g(QPointF(62, 28), 50);
    g.setColorAt(0, QColor(150, 30, 35));
    g.setColorAt(0.6, QColor(95, 15, 20));
    g.setColorAt(1, QColor(40, 5, 8));
    p.setPen(Qt::NoPen);
    p.fillPath(kappe, g);
    p.setPen(QPen(QColor(220, 180, 80), 2));
    p.setBrush(Qt::NoBrush);
    // The upper part of a flat ellipse, 20 to 160 degrees, as a gold band along the cap's curved
    // lower edge.
    p.drawArc(QRectF(40, 44, 72, 12), 20 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 195, 90));
    p.drawEllipse(QPointF(100, 44), 3, 3);
}

// Draws one card turned about fuss, the point where the fan is held. The card stands upright above
// that point, its lower edge 2 away, so cards sharing a fuss spread like a fan. A positive winkel
// tilts it to the right. "H" gives a heart, any other text a spade.
void karte(QPainter& p, const QPointF& fuss, qreal winkel, const QString& zeichen, const QColor& farbe)
{
    // Saved and restored so that the next card's shift and turn start from the canvas again
    // instead of adding up.
    p.save();
    p.translate(fuss);
    p.rotate(winkel);
    const QRectF blatt(-9, -28, 18, 26);
    p.setPen(QPen(QColor(120, 110, 90), 0.6));
    p.setBrush(QColor(245, 238, 220));
    p.drawRoundedRect(blatt, 2, 2);
    if (zeichen == QStringLiteral("H"))
        p.fillPath(herzPfad(QRectF(-5, -20, 10, 10)), farbe);
    else
        p.fillPath(pikPfad(QRectF(-5, -21, 10, 11)), farbe);
    p.restore();
}

void haende(QPainter& p)
{
    // A fan of cards held up in the right hand at the lower right.
    const QPointF griff(112, 148);
    // Steps of 18 degrees from left to right, each card lying over the one before. The hand
    // follows last and hides the lower ends.
    karte(p, griff, -32, "P", QColor(20, 20, 20));
    karte(p, griff, -14, "H", QColor(190, 20, 30));
    karte(p, griff, 4, "P", QColor(20, 20, 20));
    karte(p, griff, 22, "H", QColor(190, 20, 30));
    QRadialGradient g(QPointF(108, 140), 16);
    g.setColorAt(0, Haut);
    g.setColorAt(1, HautSchatten);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(112, 146), 12, 9);
    p.drawEllipse(QPointF(102, 138), 4, 6);
    p.setPen(QPen(HautSchatten.darker(120), 0.8));
    p.setBrush(Qt::NoBrush);
    for (qreal x : {108.0, 113.0, 118.0})
        p.drawLine(QPointF(x, 140), QPointF(x + 1, 146));
}

// Goes over everything else, so it has to be the last step. The darkening starts at 0.55 * 110 =
// 60.5 from the centre and is strongest in the corners.
void firnis(QPainter& p)
{
    // A darkening towards the edges and a gilt frame.
    QRadialGradient v(QPointF(Mx, 72), 110);
    v.setColorAt(0.55, QColor(0, 0, 0, 0));
    v.setColorAt(1, QColor(0, 0, 0, 140));
    p.fillRect(QRectF(0, 0, W, H), v);
    QLinearGradient gold(QPointF(0, 0), QPointF(W, H));
    gold.setColorAt(0, QColor(250, 215, 120));
    gold.setColorAt(0.5, QColor(180, 130, 40));
    gold.setColorAt(1, QColor(120, 80, 20));
    p.setPen(QPen(QBrush(gold), 6));
    p.setBrush(Qt::NoBrush);
    // A pen is centred on its line, so a width of 6 on a rectangle inset by 3 fills exactly the
    // outer 6 pixels. The thin lines at 6.5 and 0.5 then mark the band's inner edge and its
    // outermost pixel.
    p.drawRect(QRectF(3, 3, W - 6, H - 6));
    p.setPen(QPen(QColor(90, 60, 15), 1));
    p.drawRect(QRectF(6.5, 6.5, W - 13, H - 13));
    p.setPen(QPen(QColor(255, 235, 170), 1));
    p.drawRect(QRectF(0.5, 0.5, W - 1, H - 1));
}

} // namespace

// Paints from back to front, and each step relies on the ones before lying beneath it. The
// coordinates stay 150 by 156 at any dichte.
QImage autorbild(int dichte)
{
    QImage bild = leinwand(W, H, Qt::black, dichte);
    QPainter p(&bild);
    richte(p);
    hintergrund(p);
    koerper(p);
    kopf(p);
    barett(p);
    haende(p);
    firnis(p);
    return bild;
}

} // namespace bildgen
