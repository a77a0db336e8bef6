// The holiday set: small framed scenes of a summer holiday, each with one clear motif.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <functional>

#include "bildgen.h"
#include "malen.h"

namespace bildgen {

namespace {

// Paints the pictures of one card set in a fixed space of 71 by 96 units; the density given to
// urlaub() goes to the canvas alone. urlaub() hands one scene function after another to ansicht(),
// which makes the canvas, clips it to Szene, runs the scene and frames the result. A scene paints
// from back to front, so the order of its calls decides what covers what. Many fills run from 0 to
// W or beyond and rely on the clip. wolke, sonne, wellen and tanne leave their pen and brush set,
// so a scene must set its own again after them.
constexpr int W = 71;
constexpr int H = 96;
// Leaves a margin of 3 on each side: x runs from 3 to 68 and y from 3 to 93.
const QRectF Szene(3, 3, W - 6, H - 6);

// The gradient spans the height of r itself, so a band that is partly covered later shows only
// part of its colours.
void verlauf(QPainter& p, const QRectF& r, const QColor& oben, const QColor& unten)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, oben);
    g.setColorAt(1, unten);
    p.fillRect(r, g);
}

// x and y are the centre of the left puff, not of the cloud, which reaches from x - 5s to x +
// 12.5s. With x = 10 and s = 1 that is 5 to 22.5.
void wolke(QPainter& p, qreal x, qreal y, qreal s)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawEllipse(QPointF(x, y), 5 * s, 3 * s);
    p.drawEllipse(QPointF(x + 4 * s, y - 1.5 * s), 4 * s, 3.5 * s);
    p.drawEllipse(QPointF(x + 8 * s, y), 4.5 * s, 2.8 * s);
}

void sonne(QPainter& p, const QPointF& c, qreal r, const QColor& farbe)
{
    QRadialGradient glow(c, r * 2.2);
    glow.setColorAt(0, QColor(farbe.red(), farbe.green(), farbe.blue(), 150));
    glow.setColorAt(1, QColor(farbe.red(), farbe.green(), farbe.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, r * 2.2, r * 2.2);
    p.setBrush(farbe);
    p.drawEllipse(c, r, r);
}

// Short light strokes on water between the heights y0 and y1.
void wellen(QPainter& p, qreal y0, qreal y1, const QColor& farbe, std::uint32_t seed)
{
    Zufall z(seed);
    p.setPen(QPen(farbe, 0.8, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 14; ++i) {
        const qreal y = z.zwischen(y0, y1);
        const qreal x = z.zwischen(2, W - 10);
        // Strokes lengthen towards the viewer, from 3 at y0 to 9 at y1. x ends at W - 10 = 61, so
        // the longest stops at 70, inside the canvas. y1 must differ from y0, or this divides by
        // zero.
        const qreal len = 3 + 6 * (y - y0) / (y1 - y0);
        p.drawLine(QPointF(x, y), QPointF(x + len, y));
    }
}

void tanne(QPainter& p, qreal x, qreal fuss, qreal hoehe)
{
    p.fillRect(QRectF(x - 1, fuss - hoehe * 0.18, 2, hoehe * 0.18), QColor(100, 60, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 100, 50));
    // Three tiers from the bottom up, with bases at 0.15, 0.37 and 0.59 of the height. Each is
    // 0.45 high and so overlaps the next. The top one ends at 1.04: a tree of 22 standing at 88
    // has its tip at about 65.1. The trunk, 0.18 high, reaches into the lowest tier, so no gap
    // shows.
    for (int i = 0; i < 3; ++i) {
        const qreal unten = fuss - hoehe * (0.15 + 0.22 * i);
        const qreal breite = hoehe * (0.42 - 0.1 * i);
        QPainterPath t;
        t.moveTo(x - breite / 2, unten);
        t.lineTo(x, unten - hoehe * 0.45);
        t.lineTo(x + breite / 2, unten);
        t.closeSubpath();
        p.drawPath(t);
    }
}

// The underscore is needed because auto is a keyword.
void auto_(QPainter& p)
{
    verlauf(p, Szene, QColor(70, 150, 235), QColor(200, 232, 255));
    sonne(p, QPointF(54, 16), 6, QColor(255, 220, 70));
    wolke(p, 10, 18, 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 185, 90));
    // Both hills have their tops at 44. The meadow painted next covers them from 52 down and
    // leaves only the crests.
    p.drawEllipse(QPointF(12, 56), 30, 12);
    p.drawEllipse(QPointF(62, 54), 26, 10);
    p.fillRect(QRectF(0, 52, W, H), QColor(95, 170, 70));
    QPainterPath strasse;
    // The road narrows from 85 at the bottom to 9 at y 50, around the line x = 35.5 on which the
    // dashes lie. Its lower corners, at -7 and 78, fall outside the canvas.
    strasse.moveTo(31, 50);
    strasse.lineTo(40, 50);
    strasse.lineTo(78, H);
    strasse.lineTo(-7, H);
    strasse.closeSubpath();
    p.fillPath(strasse, QColor(105, 105, 112));
    p.setPen(QPen(Qt::white, 1.6));
    for (qreal y : {53.0, 62.0, 75.0, 90.0}) {
        // 2 long at y 53 and 7.5 at y 75; the last, 11.25 from y 90, runs out of the scene.
        const qreal len = (y - 45) * 0.25;
        p.drawLine(QPointF(35.5, y), QPointF(35.5, y + len));
    }
    emoji(p, QRectF(7, 50, 57, 40), QStringLiteral("\U0001F697"));
}

void berg(QPainter& p)
{
    verlauf(p, Szene, QColor(50, 130, 220), QColor(190, 225, 250));
    wolke(p, 46, 14, 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(130, 150, 200));
    QPainterPath hinten;
    // This range ends at y 70, but the meadow starts at 72. The mountain painted in between closes
    // that strip: at y 70 it runs from about 1.1 to 69.2, wider than Szene.
    hinten.moveTo(0, 62);
    hinten.lineTo(12, 38);
    hinten.lineTo(22, 48);
    hinten.lineTo(56, 30);
    hinten.lineTo(W, 44);
    hinten.lineTo(W, 70);
    hinten.lineTo(0, 70);
    p.drawPath(hinten);
    QPainterPath berg;
    berg.moveTo(-4, 78);
    berg.lineTo(33, 20);
    berg.lineTo(75, 78);
    berg.closeSubpath();
    QLinearGradient fels(QPointF(20, 0), QPointF(50, 0));
    fels.setColorAt(0, QColor(120, 125, 150));
    // The stops 0.5 and 0.51 lie at x 35 and 35.3, so the colour jumps there and forms a ridge
    // between a light and a dark face.
    fels.setColorAt(0.5, QColor(95, 100, 128));
    fels.setColorAt(0.51, QColor(72, 76, 104));
    fels.setColorAt(1, QColor(60, 64, 90));
    p.setBrush(fels);
    p.drawPath(berg);
    QPainterPath schnee;
    // Starts at the mountain's own peak and keeps close to its slopes, so moving the peak means
    // moving this path too.
    schnee.moveTo(33, 20);
    schnee.lineTo(45.5, 39.5);
    schnee.lineTo(41, 37);
    schnee.lineTo(37, 41);
    schnee.lineTo(33, 36);
    schnee.lineTo(28, 40);
    schnee.lineTo(25, 35);
    schnee.lineTo(20.7, 39);
    schnee.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(schnee);
    verlauf(p, QRectF(0, 72, W, H - 72), QColor(110, 190, 80), QColor(70, 150, 55));
    tanne(p, 12, 88, 22);
    tanne(p, 21, 91, 17);
    tanne(p, 58, 90, 20);
}

void boot(QPainter& p)
{
    verlauf(p, Szene, QColor(80, 165, 240), QColor(215, 240, 255));
    sonne(p, QPointF(15, 15), 5.5, QColor(255, 230, 90));
    wolke(p, 44, 12, 0.9);
    wolke(p, 52, 30, 0.6);
    verlauf(p, QRectF(0, 62, W, H - 62), QColor(40, 135, 210), QColor(12, 70, 150));
    // Before the boat, which then hides the strokes behind it. The boat's box ends at 70, below
    // the waterline at 62.
    wellen(p, 64, 92, QColor(180, 225, 255), 11);
    emoji(p, QRectF(12, 24, 47, 46), QStringLiteral("\u26F5"));
}

void boot2(QPainter& p)
{
    QLinearGradient himmel(QPointF(0, 0), QPointF(0, 56));
    // Three stops, which verlauf() cannot give; the middle one lies at 0.55 * 56 = 30.8.
    himmel.setColorAt(0, QColor(90, 50, 140));
    himmel.setColorAt(0.55, QColor(240, 110, 80));
    himmel.setColorAt(1, QColor(255, 200, 110));
    p.fillRect(QRectF(0, 0, W, 56), himmel);
    p.save();
    // This replaces the rounded clip set by ansicht() until restore(). The glow reaches 26.4 from
    // the centre, x 9.1 to 61.9, and so stays inside Szene all the same. Without restore() the sea
    // and all that follows below 56 would be cut off.
    p.setClipRect(QRectF(0, 0, W, 56));
    sonne(p, QPointF(35.5, 56), 12, QColor(255, 225, 100));
    p.restore();
    verlauf(p, QRectF(0, 56, W, H - 56), QColor(60, 50, 110), QColor(20, 25, 70));
    p.setPen(QPen(QColor(255, 190, 90), 1.2, Qt::SolidLine, Qt::RoundCap));
    // The sun's reflection narrows downwards, from 20 wide at y 58.5 to 7 at y 74.5.
    for (int i = 0; i < 6; ++i) {
        const qreal y = 58.5 + i * 3.2;
        const qreal half = 10 - i * 1.3;
        p.drawLine(QPointF(35.5 - half, y), QPointF(35.5 + half, y));
    }
    emoji(p, QRectF(8, 58, 55, 32), QStringLiteral("\U0001F6A4"));
}

void cocktail(QPainter& p)
{
    verlauf(p, Szene, QColor(40, 15, 70), QColor(120, 40, 110));
    Zufall z(5);
    p.setPen(Qt::NoPen);
    // The discs are translucent, so overlapping ones blend. Centres go down to y 60 and radii up
    // to 7, which keeps them clear of the counter at 78.
    for (int i = 0; i < 14; ++i) {
        const QColor c = i % 2 ? QColor(255, 120, 200, 90) : QColor(255, 220, 120, 80);
        p.setBrush(c);
        const qreal r = z.zwischen(3, 7);
        p.drawEllipse(QPointF(z.zwischen(4, W - 4), z.zwischen(6, 60)), r, r);
    }
    verlauf(p, QRectF(0, 78, W, H - 78), QColor(140, 80, 40), QColor(80, 40, 20));
    p.fillRect(QRectF(0, 78, W, 2), QColor(190, 130, 70));
    emoji(p, QRectF(9, 18, 53, 62), QStringLiteral("\U0001F378"));
}

void cocktail2(QPainter& p)
{
    verlauf(p, QRectF(0, 0, W, 48), QColor(40, 190, 225), QColor(190, 245, 250));
    // Starts 4 above the lower end of the sky, so no gap can open at the horizon.
    verlauf(p, QRectF(0, 44, W, 14), QColor(20, 170, 200), QColor(60, 200, 210));
    verlauf(p, QRectF(0, 58, W, H - 58), QColor(250, 225, 160), QColor(235, 195, 120));
    emoji(p, QRectF(2, 8, 30, 50), QStringLiteral("\U0001F334"));
    // The two boxes share x 14 to 32; painted second, this motif stands in front.
    emoji(p, QRectF(14, 22, 50, 64), QStringLiteral("\U0001F379"));
}

void eis(QPainter& p)
{
    p.fillRect(Szene, QColor(255, 228, 238));
    // A striped awning with a scalloped edge.
    for (int i = 0; i < 8; ++i)
        p.fillRect(QRectF(i * 9, 0, 9, 18), i % 2 ? Qt::white : QColor(235, 70, 120));
    p.setPen(Qt::NoPen);
    // Each scallop is as wide as its stripe and takes the same i % 2 colour, so it looks like the
    // stripe's rounded end. Eight stripes of 9 make 72, just enough to cover W.
    for (int i = 0; i < 8; ++i) {
        p.setBrush(i % 2 ? QColor(Qt::white) : QColor(235, 70, 120));
        p.drawEllipse(QPointF(i * 9 + 4.5, 18), 4.5, 3.5);
    }
    emoji(p, QRectF(8, 26, 55, 62), QStringLiteral("\U0001F366"));
}

void eis2(QPainter& p)
{
    verlauf(p, Szene, QColor(175, 240, 215), QColor(120, 210, 185));
    Zufall z(7);
    const QColor bunt[] = {QColor(240, 80, 80), QColor(250, 200, 50), QColor(80, 140, 240), QColor(255, 255, 255)};
    for (int i = 0; i < 40; ++i) {
        const QPointF a(z.zwischen(4, W - 4), z.zwischen(4, H - 4));
        // An angle in radians over one full turn, so a stroke may point in any direction.
        const qreal w = z.zwischen(0, 6.283);
        p.setPen(QPen(bunt[i % 4], 1.3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a, a + QPointF(2.2 * std::cos(w), 2.2 * std::sin(w)));
    }
    emoji(p, QRectF(6, 20, 59, 62), QStringLiteral("\U0001F368"));
}

void nacht(QPainter& p)
{
    verlauf(p, Szene, QColor(8, 14, 45), QColor(40, 60, 120));
    Zufall z(3);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 30; ++i) {
        p.setBrush(QColor(255, 255, 230, static_cast<int>(z.zwischen(120, 255))));
        const qreal r = z.zwischen(0.3, 0.9);
        p.drawEllipse(QPointF(z.zwischen(2, W - 2), z.zwischen(2, 55)), r, r);
    }
    QPainterPath mond;
    mond.addEllipse(QPointF(48, 20), 10, 10);
    QPainterPath schatten;
    schatten.addEllipse(QPointF(53, 16), 9, 9);
    // Cutting the second circle out, instead of painting it over in a sky colour, keeps the
    // gradient and any stars in the gap visible.
    p.fillPath(mond.subtracted(schatten), QColor(255, 235, 150));
    // A small town on the shore, its windows lit.
    const qreal haeuser[][3] = {{0, 10, 58}, {9, 8, 50}, {16, 11, 62}, {26, 7, 46}, {32, 12, 56},
                                {43, 9, 52}, {51, 10, 60}, {60, 11, 54}};
    // A generator apart from z, so a change to the stars does not alter which windows are lit.
    Zufall fenster(9);
    // A row holds left, width and top; every house stands on 72. Neighbours overlap by 1, as 0 to
    // 10 and 9 to 17 do, and the last ends at 71, so the skyline has no gaps.
    for (const auto& h : haeuser) {
        const QRectF haus(h[0], h[2], h[1], 72 - h[2]);
        p.fillRect(haus, QColor(15, 18, 40));
        // The first house, 10 wide with its top at 58, gets rows at 61, 65 and 69 and columns at 2
        // and 5. The limit of 70 keeps the last row, 2 high, above the water at 72.
        for (qreal y = haus.top() + 3; y < 70; y += 4)
            for (qreal x = haus.left() + 2; x < haus.right() - 2; x += 3)
                if (fenster.naechste() < 0.45)
                    p.fillRect(QRectF(x, y, 1.5, 2), QColor(255, 210, 90));
    }
    verlauf(p, QRectF(0, 72, W, H - 72), QColor(20, 30, 80), QColor(8, 12, 40));
    p.setPen(QPen(QColor(255, 220, 120, 150), 1, Qt::SolidLine, Qt::RoundCap));
    // The moonlight widens downwards, from 6 at y 75 to 12 at y 91.5, centred on the moon's x of
    // 48.
    for (int i = 0; i < 6; ++i) {
        const qreal y = 75 + i * 3.3;
        p.drawLine(QPointF(45 - i * 0.6, y), QPointF(51 + i * 0.6, y));
    }
}

void strand(QPainter& p)
{
    verlauf(p, QRectF(0, 0, W, 46), QColor(70, 160, 240), QColor(200, 235, 255));
    sonne(p, QPointF(56, 14), 6, QColor(255, 225, 80));
    verlauf(p, QRectF(0, 44, W, 16), QColor(20, 110, 190), QColor(50, 170, 220));
    QPainterPath sand;
    sand.moveTo(0, 60);
    // The curve starts at 60, the lower edge of the sea, and stays above it (58.5 at its middle),
    // so no strip is left unpainted between water and sand.
    sand.cubicTo(20, 55, 45, 62, W, 57);
    sand.lineTo(W, H);
    sand.lineTo(0, H);
    sand.closeSubpath();
    p.fillPath(sand, QColor(245, 220, 160));
    // U+FE0F asks for the coloured emoji form of a character that otherwise defaults to its text
    // form.
    emoji(p, QRectF(6, 22, 58, 64), QStringLiteral("\u26F1\uFE0F"));
    emoji(p, QRectF(48, 77, 14, 12), QStringLiteral("\U0001F41A"));
}

void strand2(QPainter& p)
{
    verlauf(p, QRectF(0, 0, W, 36), QColor(255, 170, 110), QColor(255, 230, 170));
    wolke(p, 8, 12, 0.8);
    verlauf(p, QRectF(0, 36, W, H - 36), QColor(40, 200, 205), QColor(10, 120, 170));
    wellen(p, 40, 92, QColor(190, 250, 250), 13);
    emoji(p, QRectF(5, 24, 61, 62), QStringLiteral("\U0001F3DD\uFE0F"));
}

void teich(QPainter& p)
{
    verlauf(p, QRectF(0, 0, W, 30), QColor(150, 205, 245), QColor(220, 240, 255));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 130, 60));
    // Bushes 16 wide and 11 apart merge into a hedge. The meadow painted next hides their lower
    // halves from 28 down.
    for (int i = 0; i < 7; ++i)
        p.drawEllipse(QPointF(i * 11 + 3, 28), 8, 7);
    verlauf(p, QRectF(0, 28, W, H - 28), QColor(120, 200, 90), QColor(80, 160, 60));
    QRadialGradient wasser(QPointF(35, 62), 32);
    wasser.setColorAt(0, QColor(110, 190, 240));
    wasser.setColorAt(1, QColor(40, 120, 190));
    p.setPen(QPen(QColor(70, 120, 60), 1.2));
    p.setBrush(wasser);
    p.drawEllipse(QPointF(36, 63), 31, 20);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 160, 70));
    for (const QPointF& c : {QPointF(17, 70), QPointF(52, 74), QPointF(46, 54)}) {
        QPainterPath blatt;
        blatt.addEllipse(c, 5, 3);
        QPainterPath kerbe;
        // The notch runs from the leaf's centre to 6 on the right, past the leaf's radius of 5, so
        // the cut opens through the rim.
        kerbe.moveTo(c);
        kerbe.lineTo(c + QPointF(6, -1.5));
        kerbe.lineTo(c + QPointF(6, 1.5));
        kerbe.closeSubpath();
        p.drawPath(blatt.subtracted(kerbe));
    }
    emoji(p, QRectF(12, 61, 12, 10), QStringLiteral("\U0001FAB7"));
    // Reeds at the left bank.
    p.setPen(QPen(QColor(60, 110, 40), 1));
    for (qreal x : {4.0, 7.0, 10.0})
        p.drawLine(QPointF(x, 60), QPointF(x + 1, 38 + x));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 70, 30));
    // The same x values and the same 38 + x as for the stalks, so each head sits on its stalk's
    // tip: for x = 4 both start at y 42. Change the two loops together.
    for (qreal x : {4.0, 7.0, 10.0})
        p.drawRoundedRect(QRectF(x - 0.2, 38 + x, 2.2, 6), 1, 1);
    emoji(p, QRectF(25, 36, 30, 32), QStringLiteral("\U0001F986"));
}

QImage ansicht(const std::function<void(QPainter&)>& szene, int dichte)
{
    QImage bild = leinwand(W, H, Qt::white, dichte);
    QPainter p(&bild);
    richte(p);
    QPainterPath clip;
    clip.addRoundedRect(Szene, 2, 2);
    // Takes back the clip, pen and brush that the scene leaves behind, so the frame is drawn on
    // the whole canvas and from a known state.
    p.save();
    p.setClipPath(clip);
    szene(p);
    p.restore();
    rahmen(p, W, H, QColor(170, 170, 170), 1, 4);
    return bild;
}

void rueckseite(QPainter& p)
{
    // Dividing by 2.0 keeps the half: 35.5, where integer division would give 35.
    const QPointF mitte(W / 2.0, H / 2.0);
    p.fillRect(Szene, QColor(20, 150, 180));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 185, 205));
    constexpr int Strahlen = 16;
    // Only every second of the 16 sectors is painted, which gives eight wedges of 22.5 degrees
    // with the ground showing between them. Their length of 100 goes well past the corners of
    // Szene, about 55.5 from the centre, so the clip and not the wedge forms the edge.
    for (int i = 0; i < Strahlen; i += 2) {
        const qreal a0 = i * 2 * M_PI / Strahlen, a1 = (i + 1) * 2 * M_PI / Strahlen;
        QPainterPath keil;
        keil.moveTo(mitte);
        keil.lineTo(mitte + QPointF(100 * std::cos(a0), 100 * std::sin(a0)));
        keil.lineTo(mitte + QPointF(100 * std::cos(a1), 100 * std::sin(a1)));
        keil.closeSubpath();
        p.drawPath(keil);
    }
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(Szene.adjusted(2.5, 2.5, -2.5, -2.5), 2, 2);
    p.setPen(QPen(QColor(255, 150, 40), 2));
    p.setBrush(Qt::white);
    p.drawEllipse(mitte, 17, 17);
    emoji(p, QRectF(mitte.x() - 13, mitte.y() - 13, 26, 26), QStringLiteral("\u2600\uFE0F"));
}

} // namespace

// The back comes first, then the twelve motifs at positions 1 to 12. Position alone tells them
// apart, so inserting or swapping an entry changes which picture a number stands for.
Satz urlaub(int dichte)
{
    const int d = dichte;
    return {ansicht(rueckseite, d), ansicht(auto_, d),     ansicht(berg, d), ansicht(boot, d),
            ansicht(boot2, d),      ansicht(cocktail, d),  ansicht(cocktail2, d), ansicht(eis, d),
            ansicht(eis2, d),       ansicht(nacht, d),     ansicht(strand, d), ansicht(strand2, d),
            ansicht(teich, d)};
}

} // namespace bildgen
