// The computer set: drawings of whole machines and devices.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "computerteile.h"
#include "malen.h"

namespace bildgen::teile {

// Painted back to front: bench, panels, lid, then highlight and lamps, so each later step covers
// the edges of the one before. Pen and brush are left as last set, here and in the other drawings,
// so none may count on them on entry.
void cray(QPainter& p)
{
    const qreal cx = 45, r = 20, oben = 10, unten = 52, ry = 5;
    // The cushioned bench around the foot.
    const QColor polsterRand(120, 70, 30);
    p.setPen(QPen(polsterRand, 0.8));
    p.setBrush(senkrecht(54, 70, QColor(240, 160, 80), QColor(190, 105, 40)));
    QPainterPath bank;
    bank.moveTo(cx - 32, 55);
    bank.lineTo(cx - 32, 62);
    // The left side ends at y 62, the middle height of the arc's box. From 180° the arc sweeps
    // counterclockwise by 180°, along the bottom to the right side.
    bank.arcTo(QRectF(cx - 32, 55, 64, 14), 180, 180);
    bank.lineTo(cx + 32, 55);
    bank.closeSubpath();
    p.drawPath(bank);
    p.setBrush(QColor(250, 190, 120));
    // The seat's ellipse hides the straight edge that closes the bench at y 55.
    p.drawEllipse(QPointF(cx, 55), 32, 7);
    // The tower: curved panels, alternately light and dark; an open wedge at the front right.
    constexpr int Teile = 14;
    for (int i = 0; i < Teile; ++i) {
        // The angle runs from π down to 0, so the panels go from left to right. With y pointing
        // down, a positive sine bulges towards the viewer: panel 0 starts at (25, 10), while panel
        // 7 starts at the front, at (45, 15).
        const qreal a0 = M_PI - i * M_PI / Teile, a1 = M_PI - (i + 1) * M_PI / Teile;
        const qreal x0 = cx + r * std::cos(a0), x1 = cx + r * std::cos(a1);
        // Brightness from 0 to 1, highest where the panel's middle angle is about 0.97, at the
        // front right. The leftmost panel gets about 0.27 and so stays nearly black.
        const qreal licht = 0.5 + 0.5 * std::sin((a0 + a1) / 2 + 0.6);
        // Panels 9 and 10 span the angles 5π/14 to 3π/14. The wedge in the lid below uses the same
        // two angles, so the number of panels, these indices and those fractions must change
        // together.
        const bool offen = i == 9 || i == 10;
        const QColor base = offen ? QColor(25, 20, 50) : (i % 2 ? QColor(60, 70, 170) : QColor(130, 90, 210));
        QPainterPath teil;
        teil.moveTo(x0, oben + ry * std::sin(a0));
        teil.lineTo(x1, oben + ry * std::sin(a1));
        teil.lineTo(x1, unten + ry * std::sin(a1));
        teil.lineTo(x0, unten + ry * std::sin(a0));
        teil.closeSubpath();
        p.fillPath(teil, offen ? base : mische(Qt::black, base, licht));
    }
    p.setPen(QPen(QColor(30, 25, 70), 0.8));
    p.setBrush(senkrecht(oben - ry, oben + ry, QColor(235, 235, 245), QColor(185, 185, 200)));
    p.drawEllipse(QPointF(cx, oben), r, ry);
    // The opening goes on across the lid, from its centre to the rim, and so has to be drawn after
    // the lid.
    QPainterPath keil;
    keil.moveTo(cx, oben);
    keil.lineTo(cx + r * std::cos(M_PI * 5 / 14), oben + ry * std::sin(M_PI * 5 / 14));
    keil.lineTo(cx + r * std::cos(M_PI * 3 / 14), oben + ry * std::sin(M_PI * 3 / 14));
    keil.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 35, 80));
    p.drawPath(keil);
    p.setPen(QPen(QColor(255, 255, 255, 110), 1));
    p.drawLine(QPointF(cx - 9, oben + 7), QPointF(cx - 9, unten + 2));
    for (int i = 0; i < 4; ++i)
        led(p, QPointF(cx - 14 + i * 3, oben + 12), i == 2 ? QColor(255, 80, 60) : QColor(60, 230, 90), 0.7);
}

void drucker(QPainter& p)
{
    // Paper in the feeder, the body, the front slot, the sheet coming out.
    kasten(p, QRectF(26, 6, 38, 26), 0.5, Qt::white, QColor(150, 150, 150));
    p.setPen(QPen(QColor(160, 170, 190), 1));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(30, 11 + i * 4), QPointF(i == 3 ? 48 : 60, 11 + i * 4));
    // The body starts at y 26 and hides the lower end of the feeder paper, which reaches down to
    // 32. The last line of print, at y 23, stays clear of it.
    kasten(p, QRectF(10, 26, 70, 30), 5, senkrecht(26, 56, QColor(230, 232, 236), QColor(160, 164, 172)),
           QColor(90, 95, 105), 1);
    p.fillRect(QRectF(18, 44, 54, 3), QColor(50, 55, 65));
    kasten(p, QRectF(58, 30, 18, 9), 2, QColor(70, 80, 95), QColor());
    led(p, QPointF(63, 34.5), QColor(60, 220, 80));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 205, 215));
    p.drawEllipse(QPointF(70.5, 34.5), 2, 2);
    QPainterPath ablage;
    ablage.moveTo(16, 56);
    ablage.lineTo(74, 56);
    ablage.lineTo(80, 66);
    ablage.lineTo(10, 66);
    ablage.closeSubpath();
    p.setPen(QPen(QColor(90, 95, 105), 0.8));
    p.setBrush(QColor(190, 194, 202));
    p.drawPath(ablage);
    // The sheet's top edge, at y 46, lies inside the slot (44 to 47), so it seems to come out of
    // it. It widens from 46 to 52 towards the viewer and is drawn over the tray.
    QPainterPath blatt;
    blatt.moveTo(22, 46);
    blatt.lineTo(68, 46);
    blatt.lineTo(71, 62);
    blatt.lineTo(19, 62);
    blatt.closeSubpath();
    p.setPen(QPen(QColor(170, 170, 170), 0.6));
    p.setBrush(Qt::white);
    p.drawPath(blatt);
    p.setPen(QPen(QColor(60, 120, 220), 1.1));
    // The left ends move out by half a unit a line, following the sheet's slanted edge. The last
    // line stops short at 46, like the end of a paragraph.
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(26 - i * 0.5, 50 + i * 4), QPointF(i == 2 ? 46 : 62 + i * 0.5, 50 + i * 4));
}

void g5(QPainter& p)
{
    const QRectF koerper(25, 10, 40, 58);
    // Handles over and under the case, as loops of the same metal.
    p.setPen(QPen(QColor(150, 154, 165), 3));
    p.setBrush(Qt::NoBrush);
    // The loop reaches down to y 16, but the case drawn later covers it from y 10 on, leaving just
    // the upper part as a handle.
    p.drawRoundedRect(QRectF(27, 4, 36, 12), 3, 3);
    kasten(p, koerper.translated(2, 1.5), 3, QColor(0, 0, 0, 45), QColor());
    // Both points have y 0, so the metal changes from left to right alone. The brightest stop, at
    // 0.35, falls on x 39.
    QLinearGradient metall(QPointF(koerper.left(), 0), QPointF(koerper.right(), 0));
    metall.setColorAt(0, QColor(170, 174, 184));
    metall.setColorAt(0.35, QColor(236, 238, 244));
    metall.setColorAt(1, QColor(150, 154, 166));
    kasten(p, koerper, 3, metall, QColor(100, 104, 115), 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 74, 85));
    for (int reihe = 0; reihe < 8; ++reihe)
        for (int spalte = 0; spalte < 9; ++spalte) {
            // Two blocks of four rows: the upper from y 15 to 22.8, the lower from 54 to 61.8. Odd
            // rows move right by 1.2 to stagger the holes.
            const qreal y = reihe < 4 ? koerper.top() + 5 + reihe * 2.6 : koerper.bottom() - 14 + (reihe - 4) * 2.6;
            p.drawEllipse(QPointF(koerper.left() + 5 + spalte * 3.75 + (reihe % 2) * 1.2, y), 0.7, 0.7);
        }
    p.fillRect(QRectF(koerper.left() + 6, koerper.top() + 20, 28, 1.5), QColor(90, 94, 105));
    p.setPen(QPen(QColor(120, 125, 135), 0.8));
    p.setBrush(QColor(210, 212, 220));
    p.drawEllipse(QPointF(koerper.center().x(), koerper.top() + 30), 2.4, 2.4);
    led(p, QPointF(koerper.center().x(), koerper.top() + 30), QColor(255, 255, 255), 0.7);
}

void modem(QPainter& p)
{
    // The telephone line: a cord from the back of the box up to a telephone.
    p.setPen(QPen(QColor(60, 60, 70), 1.2));
    p.setBrush(Qt::NoBrush);
    QPainterPath kabel;
    // The cord starts at y 26, below the lid's back edge at 24, so the lid painted later hides its
    // end. It stops at (44, 12), the middle of the right side of the telephone's box.
    kabel.moveTo(60, 26);
    kabel.cubicTo(60, 14, 48, 18, 44, 12);
    p.drawPath(kabel);
    emoji(p, QRectF(20, 3, 24, 18), QStringLiteral("\u260E\uFE0F"));
    QPainterPath deckel;
    deckel.moveTo(14, 34);
    deckel.lineTo(24, 24);
    deckel.lineTo(78, 24);
    deckel.lineTo(76, 34);
    deckel.closeSubpath();
    p.setPen(QPen(QColor(80, 84, 95), 0.8));
    p.setBrush(senkrecht(24, 34, QColor(235, 232, 220), QColor(205, 200, 185)));
    p.drawPath(deckel);
    // This side shares the edge from (76, 34) to (78, 24) with the lid and keeps the lid's pen;
    // moving one of these corners means moving it in both paths.
    QPainterPath seite;
    seite.moveTo(76, 34);
    seite.lineTo(78, 24);
    seite.lineTo(78, 40);
    seite.lineTo(76, 52);
    seite.closeSubpath();
    p.setBrush(QColor(165, 160, 145));
    p.drawPath(seite);
    kasten(p, QRectF(12, 34, 64, 18), 1.5, senkrecht(34, 52, QColor(215, 210, 195), QColor(175, 170, 155)),
           QColor(80, 84, 95));
    p.fillRect(QRectF(16, 38, 56, 10), QColor(40, 44, 52));
    const QColor farben[] = {QColor(60, 230, 90), QColor(60, 230, 90), QColor(255, 190, 40), QColor(255, 70, 60),
                             QColor(60, 230, 90), QColor(255, 190, 40), QColor(60, 230, 90)};
    // The count must match the colours above. The last lamp sits at x 66 and its glow reaches 2.64
    // further, still inside the dark strip that ends at 72.
    for (int i = 0; i < 7; ++i)
        led(p, QPointF(21 + i * 7.5, 43), farben[i], 1.2);
    schrift(p, QRectF(12, 54, 64, 10), QStringLiteral("56k"), QColor(70, 74, 90), 8, true);
}

void tastatur(QPainter& p)
{
    QPainterPath koerper;
    koerper.moveTo(12, 20);
    koerper.lineTo(78, 20);
    koerper.lineTo(86, 62);
    koerper.lineTo(4, 62);
    koerper.closeSubpath();
    p.setPen(QPen(QColor(30, 32, 40), 0.8));
    p.setBrush(senkrecht(20, 62, QColor(95, 100, 112), QColor(55, 58, 68)));
    p.drawPath(koerper);
    // Four rows of keys and the space bar, narrowing towards the back.
    constexpr int Reihen = 5;
    for (int r = 0; r < Reihen; ++r) {
        // The rows start at y 23 and follow every 7.6, with keys 6.2 high, so the last one ends at
        // 59.6, before the front edge at 62.
        const qreal y0 = 23 + r * 7.6, y1 = y0 + 6.2;
        // Both functions follow the slanted sides of the body, which move out by 8 over a height
        // of 42, and keep 2 units of margin. At y 23 the keys run from about 13.4 to 76.6.
        auto links = [](qreal y) { return 12 - (y - 20) * 8 / 42 + 2; };
        auto rechts = [](qreal y) { return 78 + (y - 20) * 8 / 42 - 2; };
        const qreal l0 = links(y0), r0 = rechts(y0), l1 = links(y1), r1 = rechts(y1);
        const int tasten = r == Reihen - 1 ? 3 : 12;
        for (int t = 0; t < tasten; ++t) {
            qreal a = t / static_cast<qreal>(tasten), b = (t + 1) / static_cast<qreal>(tasten);
            // The front row replaces the even division with its own borders, giving the middle key
            // 56 % of the width.
            if (r == Reihen - 1) {
                const qreal grenzen[] = {0, 0.22, 0.78, 1};
                a = grenzen[t];
                b = grenzen[t + 1];
            }
            // The same fractions apply to the key's back and front edges, so its sides lean with
            // the body. The gap g is taken off at both ends, leaving 1.2 between neighbours.
            QPainterPath taste;
            const qreal g = 0.6;
            taste.moveTo(l0 + (r0 - l0) * a + g, y0);
            taste.lineTo(l0 + (r0 - l0) * b - g, y0);
            taste.lineTo(l1 + (r1 - l1) * b - g, y1);
            taste.lineTo(l1 + (r1 - l1) * a + g, y1);
            taste.closeSubpath();
            p.setPen(QPen(QColor(120, 124, 135), 0.5));
            p.setBrush(senkrecht(y0, y1, QColor(245, 246, 250), QColor(200, 203, 212)));
            p.drawPath(taste);
        }
    }
}

void subsystem(QPainter& p)
{
    const QRectF schrank(20, 4, 50, 66);
    kasten(p, schrank.translated(2, 1.5), 2, QColor(0, 0, 0, 50), QColor());
    kasten(p, schrank, 2, senkrecht(schrank.top(), schrank.bottom(), QColor(70, 75, 88), QColor(35, 38, 46)), QColor(15, 15, 20), 1);
    p.fillRect(QRectF(schrank.left() + 4, schrank.top() + 3, schrank.width() - 8, 6), QColor(25, 28, 34));
    led(p, QPointF(schrank.left() + 8, schrank.top() + 6), QColor(60, 160, 255), 1);
    schrift(p, QRectF(schrank.left() + 12, schrank.top() + 3, 30, 6), QStringLiteral("RAID"), QColor(180, 190, 210), 5.5, true);
    // One number is drawn for each bay in loop order. Another draw or a different order changes
    // which lamps turn amber, though every run still gives the same picture.
    Zufall z(17);
    for (int reihe = 0; reihe < 7; ++reihe)
        for (int spalte = 0; spalte < 2; ++spalte) {
            // The columns start at x 24 and 45.5. The seventh row ends at y 68, two units above
            // the cabinet's bottom edge.
            const QRectF fach(schrank.left() + 4 + spalte * 21.5, schrank.top() + 12 + reihe * 7.6, 20, 6.4);
            kasten(p, fach, 0.8, senkrecht(fach.top(), fach.bottom(), QColor(190, 194, 205), QColor(130, 134, 148)),
                   QColor(30, 32, 40), 0.5);
            p.fillRect(QRectF(fach.left() + 2, fach.top() + 2.6, 10, 1.2), QColor(70, 74, 86));
            led(p, QPointF(fach.right() - 3, fach.center().y()),
                z.naechste() < 0.2 ? QColor(255, 170, 30) : QColor(60, 230, 90), 0.9);
        }
}

} // namespace bildgen::teile
