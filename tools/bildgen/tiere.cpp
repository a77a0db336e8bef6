// The animal set: one animal a card on its own coloured ground, with a hint of its home.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <functional>

#include "bildgen.h"
#include "malen.h"

namespace bildgen {

namespace {

constexpr int W = 71;
constexpr int H = 96;
// A margin of two units inside the card; the rim, a pen of width 2 centred on this edge, takes up
// one of them.
const QRectF Feld(2, 2, W - 4, H - 4);

// The card: a soft radial ground in the given colour, a darker rim, and what zeichne adds.
QImage karte(const QColor& grund, int dichte, const std::function<void(QPainter&)>& zeichne)
{
    QImage bild = leinwand(W, H, Qt::white, dichte);
    QPainter p(&bild);
    richte(p);
    QPainterPath form;
    form.addRoundedRect(Feld, 6, 6);
    // Centred a little above the middle, at y = 40.3. Beyond the radius of 58, towards the lower
    // corners, the ground keeps the plain colour.
    QRadialGradient g(QPointF(W / 2.0, H * 0.42), 58);
    g.setColorAt(0, grund.lighter(125));
    g.setColorAt(1, grund);
    p.fillPath(form, g);
    p.save();
    p.setClipPath(form);
    zeichne(p);
    // The clip has to go before the rim, half of whose width lies outside form.
    p.restore();
    p.setPen(QPen(grund.darker(150), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(form);
    return bild;
}

// The ground's upper edge is a gentle wave, from y + 2 at the left to y at the right. It runs the
// full width of the card and leaves the rounding of the corners to the clip in karte.
void boden(QPainter& p, qreal y, const QColor& oben, const QColor& unten)
{
    QPainterPath b;
    b.moveTo(0, y + 2);
    b.cubicTo(20, y - 2, 50, y + 3, W, y);
    b.lineTo(W, H);
    b.lineTo(0, H);
    b.closeSubpath();
    QLinearGradient g(QPointF(0, y), QPointF(0, H));
    g.setColorAt(0, oben);
    g.setColorAt(1, unten);
    p.fillPath(b, g);
}

// Centred across the card whatever the animal's box, and six units high. Scenes call it before
// tier, so that the animal stands on its shadow.
void schatten(QPainter& p, qreal y, qreal breite)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 45));
    p.drawEllipse(QPointF(W / 2.0, y), breite / 2, 3);
}

// Scatters 22 blades with their feet up to 14 units below y, each 2 to 4 high and leaning at most
// 1.5 to a side. The three scenes with grass pass different seeds.
void gras(QPainter& p, qreal y, std::uint32_t seed)
{
    Zufall z(seed);
    p.setPen(QPen(QColor(60, 140, 50), 1, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 22; ++i) {
        const qreal x = z.zwischen(2, W - 2);
        const qreal y0 = y + z.zwischen(0, 14);
        p.drawLine(QPointF(x, y0), QPointF(x + z.zwischen(-1.5, 1.5), y0 - z.zwischen(2, 4)));
    }
}

// Scenes call this last, which puts the animal in front of ground, shadow and props.
void tier(QPainter& p, const QString& zeichen, const QRectF& box = QRectF(6, 16, 59, 60), bool mirrored = false)
{
    emoji(p, box, zeichen, mirrored);
}

QImage fisch(int dichte)
{
    return karte(QColor(70, 160, 220), dichte, [](QPainter& p) {
        QLinearGradient g(QPointF(0, 0), QPointF(0, H));
        g.setColorAt(0, QColor(140, 215, 250));
        g.setColorAt(1, QColor(30, 110, 190));
        // The water covers the radial ground from karte completely, so the colour passed there
        // shows only in the rim.
        p.fillRect(QRectF(0, 0, W, H), g);
        boden(p, 82, QColor(240, 220, 160), QColor(210, 180, 120));
        p.setPen(QPen(QColor(40, 150, 70), 2.2, Qt::SolidLine, Qt::RoundCap));
        // Without this a brush would fill the open curves of the weeds as if they were closed; the
        // bubbles further down stay hollow through it too.
        p.setBrush(Qt::NoBrush);
        for (qreal x : {9.0, 14.0, 60.0}) {
            QPainterPath tang;
            tang.moveTo(x, 88);
            // Rooted at y = 88, below the sand's edge at 82, hence drawn after boden. The weed at
            // x = 60 ends at 66, four units lower than the two on the left.
            tang.cubicTo(x - 4, 78, x + 4, 72, x, 62 + (x > 30 ? 4 : 0));
            p.drawPath(tang);
        }
        p.setPen(QPen(QColor(255, 255, 255, 200), 0.9));
        for (const auto& [c, r] : {std::pair{QPointF(52, 22), 2.5}, {QPointF(56, 14), 1.8}, {QPointF(50, 8), 1.3},
                                   {QPointF(14, 30), 1.6}})
            p.drawEllipse(c, r, r);
        tier(p, QStringLiteral("\U0001F420"), QRectF(6, 26, 59, 46));
    });
}

QImage hamster(int dichte)
{
    return karte(QColor(240, 200, 140), dichte, [](QPainter& p) {
        boden(p, 74, QColor(235, 210, 150), QColor(215, 180, 110));
        Zufall z(21);
        p.setPen(QPen(QColor(190, 150, 80), 0.9, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 26; ++i) {
            // A straw starts at a and is 4 units long whatever its angle w, which stays within 0.6
            // radians, some 34 degrees, of the horizontal.
            const QPointF a(z.zwischen(2, W - 2), z.zwischen(78, H - 3));
            const qreal w = z.zwischen(-0.6, 0.6);
            p.drawLine(a, a + QPointF(4 * std::cos(w), 4 * std::sin(w)));
        }
        schatten(p, 76, 44);
        tier(p, QStringLiteral("\U0001F439"), QRectF(8, 22, 55, 56));
    });
}

QImage hase(int dichte)
{
    return karte(QColor(150, 210, 120), dichte, [](QPainter& p) {
        boden(p, 70, QColor(120, 195, 90), QColor(80, 160, 60));
        gras(p, 72, 31);
        // Its box overlaps the animal's between y = 70 and 76, so it has to come first to lie
        // behind.
        emoji(p, QRectF(48, 70, 16, 18), QStringLiteral("\U0001F955"));
        tier(p, QStringLiteral("\U0001F407"), QRectF(5, 14, 61, 62));
    });
}

QImage hund(int dichte)
{
    return karte(QColor(130, 185, 235), dichte, [](QPainter& p) {
        boden(p, 72, QColor(120, 195, 90), QColor(80, 160, 60));
        gras(p, 74, 41);
        schatten(p, 77, 46);
        emoji(p, QRectF(6, 78, 18, 10), QStringLiteral("\U0001F9B4"));
        tier(p, QStringLiteral("\U0001F415"), QRectF(4, 18, 63, 60));
    });
}

QImage katze(int dichte)
{
    return karte(QColor(185, 160, 220), dichte, [](QPainter& p) {
        boden(p, 74, QColor(160, 130, 200), QColor(130, 100, 175));
        schatten(p, 77, 44);
        emoji(p, QRectF(47, 70, 17, 17), QStringLiteral("\U0001F9F6"));
        tier(p, QStringLiteral("\U0001F408"), QRectF(5, 16, 58, 62));
    });
}

QImage maus2(int dichte)
{
    return karte(QColor(250, 175, 200), dichte, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 70));
        // Five translucent discs with radii 10 to 46, one over the other. The middle lies under
        // all of them and comes out about 80% white, the outermost ring only about 27%, which
        // gives a stepped glow.
        for (int i = 0; i < 5; ++i)
            p.drawEllipse(QPointF(W / 2.0, H * 0.45), 10.0 + i * 9, 10.0 + i * 9);
        tier(p, QStringLiteral("\U0001F42D"), QRectF(8, 22, 55, 52));
    });
}

QImage maus(int dichte)
{
    return karte(QColor(160, 205, 110), dichte, [](QPainter& p) {
        boden(p, 66, QColor(110, 180, 80), QColor(75, 145, 55));
        gras(p, 68, 51);
        schatten(p, 70, 48);
        // The only animal drawn mirrored.
        tier(p, QStringLiteral("\U0001F401"), QRectF(4, 28, 63, 44), true);
    });
}

QImage maus3(int dichte)
{
    return karte(QColor(245, 210, 90), dichte, [](QPainter& p) {
        boden(p, 68, QColor(200, 150, 90), QColor(160, 110, 60));
        emoji(p, QRectF(40, 62, 26, 22), QStringLiteral("\U0001F9C0"));
        // Drawn after the emoji beside the animal, so the shadow falls on that as well; the animal
        // then covers both.
        schatten(p, 72, 44);
        tier(p, QStringLiteral("\U0001F400"), QRectF(3, 30, 50, 42));
    });
}

QImage sittich(int dichte)
{
    return karte(QColor(120, 200, 240), dichte, [](QPainter& p) {
        p.setPen(QPen(QColor(120, 80, 40), 3.2, Qt::SolidLine, Qt::RoundCap));
        // The branch stands in for the ground. It passes y = 63 at the middle of the card, inside
        // the animal's box, which ends at 66, so the animal is drawn over it.
        p.drawLine(QPointF(0, 66), QPointF(W, 60));
        p.setPen(QPen(QColor(120, 80, 40), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(52, 61), QPointF(62, 52));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 160, 60));
        p.drawEllipse(QPointF(63, 50), 4, 2.2);
        p.drawEllipse(QPointF(8, 70), 4, 2.2);
        tier(p, QStringLiteral("\U0001F426"), QRectF(10, 22, 50, 44));
    });
}

QImage spinne(int dichte)
{
    return karte(QColor(165, 180, 205), dichte, [](QPainter& p) {
        const QPointF mitte(W / 2.0, 40);
        p.setPen(QPen(QColor(255, 255, 255, 230), 0.7));
        p.setBrush(Qt::NoBrush);
        constexpr int Speichen = 12;
        for (int i = 0; i < Speichen; ++i) {
            const qreal a = i * 2 * M_PI / Speichen;
            // A length of 80 takes the spokes past the farthest corner, about 63.5 from the
            // centre; the clip in karte cuts them off.
            p.drawLine(mitte, mitte + QPointF(80 * std::cos(a), 80 * std::sin(a)));
        }
        for (int ring = 1; ring <= 7; ++ring) {
            QPainterPath netz;
            // Each ring is a polygon with its corners on the spokes, 30 degrees apart. The loop
            // runs to Speichen inclusive, so the thirteenth point falls on the first and closes
            // it.
            for (int i = 0; i <= Speichen; ++i) {
                const qreal a = i * 2 * M_PI / Speichen;
                const qreal r = ring * 7.0;
                const QPointF pt = mitte + QPointF(r * std::cos(a), r * std::sin(a));
                if (i == 0)
                    netz.moveTo(pt);
                else
                    netz.lineTo(pt);
            }
            p.drawPath(netz);
        }
        p.setPen(QPen(QColor(250, 250, 255), 0.8));
        // The thread ends at y = 40, inside the animal's box, which begins at 34, so the animal is
        // drawn over its end.
        p.drawLine(QPointF(W / 2.0, 0), QPointF(W / 2.0, 40));
        tier(p, QStringLiteral("\U0001F577\uFE0F"), QRectF(9, 34, 53, 50));
    });
}

QImage schildkroete(int dichte)
{
    return karte(QColor(200, 225, 140), dichte, [](QPainter& p) {
        boden(p, 68, QColor(225, 205, 150), QColor(195, 170, 110));
        Zufall z(61);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(160, 140, 110));
        // The pebbles stay at y = 80 or below, clear of the ground's upper edge at about 68.
        for (int i = 0; i < 8; ++i)
            p.drawEllipse(QPointF(z.zwischen(4, W - 4), z.zwischen(80, H - 4)), z.zwischen(1, 2.2), z.zwischen(0.8, 1.4));
        schatten(p, 72, 52);
        tier(p, QStringLiteral("\U0001F422"), QRectF(4, 30, 63, 44));
    });
}

QImage papagei(int dichte)
{
    return karte(QColor(70, 170, 90), dichte, [](QPainter& p) {
        // Both leaves reach beyond the card, to x = -6 and x = 74; the clip trims them.
        emoji(p, QRectF(-6, 4, 34, 34), QStringLiteral("\U0001F33F"));
        emoji(p, QRectF(44, 58, 30, 30), QStringLiteral("\U0001F33F"), true);
        p.setPen(QPen(QColor(110, 70, 35), 3.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, 80), QPointF(W, 74));
        tier(p, QStringLiteral("\U0001F99C"), QRectF(8, 14, 55, 64));
    });
}

// The paw is drawn around the origin, about 10 units wide and high, then scaled, turned and moved
// to c, in that order. So s does not affect the position, and restore keeps the transform from
// piling up from paw to paw.
void pfote(QPainter& p, const QPointF& c, qreal s, qreal drehung, const QColor& farbe)
{
    p.save();
    p.translate(c);
    p.rotate(drehung);
    p.scale(s, s);
    p.setPen(Qt::NoPen);
    p.setBrush(farbe);
    p.drawEllipse(QPointF(0, 2), 3.2, 2.7);
    p.drawEllipse(QPointF(-3.6, -1.8), 1.3, 1.6);
    p.drawEllipse(QPointF(-1.3, -3.8), 1.3, 1.6);
    p.drawEllipse(QPointF(1.3, -3.8), 1.3, 1.6);
    p.drawEllipse(QPointF(3.6, -1.8), 1.3, 1.6);
    p.restore();
}

QImage rueckseite(int dichte)
{
    return karte(QColor(40, 130, 80), dichte, [](QPainter& p) {
        const QColor hell(90, 175, 120);
        int reihe = 0;
        // Odd rows start 8 units further right, half the spacing of 16, and tilt the other way, so
        // the paws are staggered. Those at the edges are cut by the clip.
        for (qreal y = 6; y < H; y += 12, ++reihe)
            for (qreal x = (reihe % 2) ? 12 : 4; x < W; x += 16)
                pfote(p, QPointF(x, y), 0.9, reihe % 2 ? 20 : -20, hell);
        const QPointF mitte(W / 2.0, H / 2.0);
        p.setPen(QPen(QColor(250, 200, 60), 2));
        p.setBrush(QColor(255, 250, 235));
        p.drawEllipse(mitte, 17, 17);
        // Ball and toes are not centred on the paw's origin, hence the shift by 1.5: the paw then
        // reaches from 12.5 above the middle to 13.7 below, inside the circle of radius 17.
        pfote(p, mitte + QPointF(0, 1.5), 2.6, 0, QColor(140, 90, 50));
    });
}

} // namespace

Satz tiere(int dichte)
{
    const int d = dichte;
    // The position in the list fixes the slot, with the back first; the numbers in the names do
    // not follow it, as maus2 stands before maus. There are thirteen images, as many as in
    // spielkarten.
    return {rueckseite(d), fisch(d),   hamster(d), hase(d),   hund(d),         katze(d),  maus2(d),
            maus(d),       maus3(d),   sittich(d), spinne(d), schildkroete(d), papagei(d)};
}

} // namespace bildgen
