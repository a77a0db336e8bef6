// The computer set: drawings of parts from inside the case, and the memory stick.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "computerteile.h"
#include "malen.h"

namespace bildgen::teile {

// Built in layers from below: shadow, board, contacts, metal lid, lettering. The lid is 40 wide on
// a board of 56, leaving a rim of 8 all round for the contacts and the corner mark.
void cpu(QPainter& p)
{
    const QRectF sub(17, 8, 56, 56);
    kasten(p, sub.translated(1.5, 2), 2, QColor(0, 0, 0, 50), QColor());
    kasten(p, sub, 2, senkrecht(sub.top(), sub.bottom(), QColor(45, 140, 85), QColor(25, 95, 55)), QColor(15, 60, 35));
    p.setPen(Qt::NoPen);
    p.setBrush(Gold);
    QPainterPath marke;
    marke.moveTo(sub.left() + 2, sub.bottom() - 2);
    marke.lineTo(sub.left() + 7, sub.bottom() - 2);
    marke.lineTo(sub.left() + 2, sub.bottom() - 7);
    // The path is left open, as filling closes it anyway and there is no pen to show the missing
    // side.
    p.drawPath(marke);
    p.setBrush(QColor(150, 110, 70));
    for (int i = 0; i < 6; ++i) {
        // The six contacts span 13 to 42.7 of the board's 56, which centres them; the lower row
        // mirrors the upper one.
        p.drawRect(QRectF(sub.left() + 13 + i * 5.5, sub.top() + 2.2, 2.2, 1.4));
        p.drawRect(QRectF(sub.left() + 13 + i * 5.5, sub.bottom() - 3.6, 2.2, 1.4));
    }
    const QRectF deckel(sub.left() + 8, sub.top() + 8, 40, 40);
    kasten(p, deckel, 3, waagrecht(deckel.left(), deckel.right(), QColor(238, 238, 244), QColor(160, 162, 175)),
           QColor(110, 110, 120));
    // The text gets the band from 5 to 23 below the lid's top edge, clear of the three lines that
    // begin at 26.
    schrift(p, deckel.adjusted(0, 5, 0, -17), QStringLiteral("3.2 GHz"), QColor(95, 95, 108), 7.5, true);
    p.setPen(QPen(QColor(130, 130, 140), 0.6));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(deckel.left() + 8, deckel.top() + 26 + i * 3.2), QPointF(deckel.right() - 8, deckel.top() + 26 + i * 3.2));
}

void festplatte(QPainter& p)
{
    const QRectF gehaeuse(8, 7, 74, 61);
    kasten(p, gehaeuse.translated(1.5, 1.5), 4, QColor(0, 0, 0, 50), QColor());
    kasten(p, gehaeuse, 4, senkrecht(gehaeuse.top(), gehaeuse.bottom(), QColor(150, 155, 165), QColor(95, 100, 110)),
           QColor(60, 62, 70));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 200, 210));
    for (const QPointF& c : {QPointF(12, 11), QPointF(78, 11), QPointF(12, 64), QPointF(78, 64)})
        p.drawEllipse(c, 1.8, 1.8);
    const QPointF mitte(36, 37.5);
    // The gradient's centre is moved 8 up and to the left of the platter's, so the shine looks lit
    // from there.
    QRadialGradient scheibe(mitte + QPointF(-8, -8), 34);
    scheibe.setColorAt(0, QColor(250, 250, 255));
    scheibe.setColorAt(0.6, QColor(185, 190, 205));
    scheibe.setColorAt(1, QColor(120, 125, 145));
    p.setPen(QPen(QColor(70, 72, 85), 0.8));
    p.setBrush(scheibe);
    p.drawEllipse(mitte, 25, 25);
    p.setPen(QPen(QColor(255, 255, 255, 70), 0.6));
    // The rings are outlines only. With a brush, each larger one would paint over those before it.
    p.setBrush(Qt::NoBrush);
    for (qreal r : {12.0, 16.0, 20.0})
        p.drawEllipse(mitte, r, r);
    p.setPen(QPen(QColor(80, 80, 90), 0.8));
    p.setBrush(QColor(210, 212, 220));
    p.drawEllipse(mitte, 6, 6);
    p.setBrush(QColor(120, 122, 130));
    p.drawEllipse(mitte, 2, 2);
    // The head arm from its pivot at the lower right over the platter.
    const QPointF achse(70, 56);
    QPainterPath arm;
    // The arm narrows from the pivot to the head near (46, 24), about 17 from the platter's centre
    // and so well inside its radius of 25. Both corners at the wide end lie less than 6 from
    // achse, so the pivot disc drawn afterwards hides them.
    arm.moveTo(achse + QPointF(-3, -3));
    arm.lineTo(QPointF(46, 25));
    arm.lineTo(QPointF(48, 23));
    arm.lineTo(achse + QPointF(3, -5));
    arm.closeSubpath();
    p.setPen(QPen(QColor(60, 60, 70), 0.6));
    p.setBrush(waagrecht(46, 72, QColor(210, 210, 220), QColor(140, 140, 155)));
    p.drawPath(arm);
    p.setBrush(QColor(60, 62, 72));
    p.drawEllipse(achse, 6, 6);
    p.setBrush(QColor(180, 182, 190));
    p.drawEllipse(achse, 2.2, 2.2);
    p.setBrush(QColor(230, 180, 60));
    p.drawRect(QRectF(44.5, 22.5, 3, 3));
}

void grafikkarte(QPainter& p)
{
    // Slot bracket at the left with its sockets; board, cooler with fan; gold edge contacts.
    kasten(p, QRectF(6, 8, 7, 58), 1, waagrecht(6, 13, QColor(220, 222, 230), QColor(150, 152, 162)), QColor(90, 92, 100));
    kasten(p, QRectF(7.5, 14, 4, 12), 0.5, QColor(235, 235, 235), QColor(60, 60, 60));
    kasten(p, QRectF(7.5, 30, 4, 8), 0.5, QColor(40, 40, 45), QColor());
    kasten(p, QRectF(7.5, 42, 4, 8), 0.5, QColor(40, 40, 45), QColor());
    kasten(p, QRectF(13, 12, 70, 46), 1.5, senkrecht(12, 58, QColor(40, 140, 80), Platine.darker(120)), QColor(15, 70, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(Gold);
    // The contacts hang below the board's lower edge at y = 58, from x = 24 to 69.8. The dark
    // strip that follows covers their top pixel and so has to come after them.
    for (int i = 0; i < 18; ++i)
        p.drawRect(QRectF(24 + i * 2.6, 58, 1.6, 6));
    p.fillRect(QRectF(22, 58, 50, 1), Platine.darker(120));
    kasten(p, QRectF(16, 14, 64, 38), 4, senkrecht(14, 52, QColor(70, 74, 84), QColor(30, 32, 38)), QColor(15, 15, 20));
    p.fillRect(QRectF(16, 48, 64, 1.5), QColor(220, 60, 50));
    const QPointF nabe(48, 32);
    p.setPen(QPen(QColor(15, 15, 20), 0.8));
    p.setBrush(QColor(20, 22, 26));
    p.drawEllipse(nabe, 16, 16);
    p.setBrush(QColor(95, 100, 112));
    // Nine blades 40 degrees apart make the full turn. Each is drawn pointing right from the hub
    // and reaches 15, within the fan's radius of 16. Without save and restore the shifts and turns
    // would add up from blade to blade.
    for (int i = 0; i < 9; ++i) {
        p.save();
        p.translate(nabe);
        p.rotate(i * 40);
        QPainterPath fluegel;
        fluegel.moveTo(3, 0);
        fluegel.cubicTo(8, -4, 13, -3, 15, 1);
        fluegel.cubicTo(11, 1, 7, 2, 3, 3);
        fluegel.closeSubpath();
        p.drawPath(fluegel);
        p.restore();
    }
    p.setBrush(QColor(200, 60, 50));
    // Drawn after the blades, so that the hub covers the point where they meet.
    p.drawEllipse(nabe, 4, 4);
}

void prozessor(QPainter& p)
{
    kasten(p, QRectF(8, 6, 74, 64), 2, senkrecht(6, 70, QColor(40, 130, 75), Platine.darker(115)), QColor(15, 70, 40));
    const QRectF chip(27, 20, 36, 36);
    p.setPen(QPen(Gold, 0.9));
    constexpr int Beine = 8;
    // Nine gaps for eight pins keep them off the chip's corners: 36 / 9 = 4, so they sit at 4, 8
    // and so on up to 32.
    const qreal schritt = chip.width() / (Beine + 1);
    for (int i = 1; i <= Beine; ++i) {
        const qreal o = i * schritt;
        // Spreads the traces outwards from the middle: pins 1 to 4 get -16, -12, -8, -4 and pins 5
        // to 8 get 4, 8, 12, 16. At the top, half of that moves the first trace from x = 31 to 23.
        // The halves mirror each other only while Beine is even, because Beine / 2 is a
        // whole-number division.
        const qreal ausX = i < Beine / 2 + 1 ? -4.0 * (Beine / 2 + 1 - i) : 4.0 * (i - Beine / 2);
        p.drawLine(QPointF(chip.left() + o, chip.top()), QPointF(chip.left() + o + ausX * 0.5, 8));
        p.drawLine(QPointF(chip.left() + o, chip.bottom()), QPointF(chip.left() + o + ausX * 0.5, 68));
        p.drawLine(QPointF(chip.left(), chip.top() + o), QPointF(10, chip.top() + o + ausX * 0.4));
        p.drawLine(QPointF(chip.right(), chip.top() + o), QPointF(80, chip.top() + o + ausX * 0.4));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(205, 208, 215));
    // The metal pins lie over the start of the traces, 4 long and centred on them by the 0.8 taken
    // off.
    for (int i = 1; i <= Beine; ++i) {
        const qreal o = i * schritt;
        p.drawRect(QRectF(chip.left() + o - 0.8, chip.top() - 4, 1.6, 4));
        p.drawRect(QRectF(chip.left() + o - 0.8, chip.bottom(), 1.6, 4));
        p.drawRect(QRectF(chip.left() - 4, chip.top() + o - 0.8, 4, 1.6));
        p.drawRect(QRectF(chip.right(), chip.top() + o - 0.8, 4, 1.6));
    }
    kasten(p, chip, 1.5, senkrecht(chip.top(), chip.bottom(), QColor(60, 62, 70), QColor(20, 20, 24)), QColor(0, 0, 0));
    p.setBrush(QColor(90, 92, 100));
    p.drawEllipse(QPointF(chip.left() + 5, chip.top() + 5), 1.8, 1.8);
    schrift(p, chip, QString::fromUtf8("\u00B5P"), QColor(200, 200, 210), 11, true);
}

namespace {

// One memory module with its upper left corner at (x, y), 76 by 24. dunkel enters the mixing with
// black for every part, so that board, chips and contacts darken together.
void modul(QPainter& p, qreal x, qreal y, qreal dunkel)
{
    const QColor platine = mische(QColor(40, 140, 80), Qt::black, dunkel);
    kasten(p, QRectF(x, y, 76, 24), 1, platine, platine.darker(150));
    p.setPen(Qt::NoPen);
    // Eight chips of 6.6 at steps of 8.8 reach from 4 to 72.2, leaving nearly the same margin at
    // both ends.
    for (int i = 0; i < 8; ++i)
        kasten(p, QRectF(x + 4 + i * 8.8, y + 3, 6.6, 12), 0.6,
               senkrecht(y + 3, y + 15, mische(QColor(55, 58, 66), Qt::black, dunkel), mische(QColor(20, 20, 24), Qt::black, dunkel)),
               QColor());
    p.setBrush(mische(Gold, Qt::black, dunkel));
    for (int i = 0; i < 30; ++i) {
        // From the fifteenth contact on, all are moved 2.2 further, which leaves the notch:
        // contact 13 starts at 34.2 and contact 14 at 38.8, a step of 4.6 instead of 2.4.
        const qreal cx = x + 3 + i * 2.4 + (i >= 14 ? 2.2 : 0);
        p.drawRect(QRectF(cx, y + 18.5, 1.5, 5.5));
    }
}

} // namespace

void speicher(QPainter& p)
{
    // The darker module stands behind, shifted 6 to the right; the front one begins at y = 36,
    // just where it ends (12 + 24).
    modul(p, 10, 12, 0.35);
    modul(p, 4, 36, 0);
}

// The stick is drawn lying flat around its own origin and turned as a whole, its plug pointing up
// to the right. The plug comes first, and the body reaches 2 over it to hide the joint.
void usbStick(QPainter& p)
{
    p.save();
    p.translate(45, 38);
    p.rotate(-32);
    kasten(p, QRectF(14, -7, 17, 14), 1, waagrecht(14, 31, QColor(225, 227, 235), QColor(160, 163, 175)), QColor(90, 92, 100));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 52, 60));
    p.drawRect(QRectF(21, -4.5, 3, 3));
    p.drawRect(QRectF(21, 1.5, 3, 3));
    kasten(p, QRectF(-30, -10, 46, 20), 5, senkrecht(-10, 10, QColor(70, 130, 230), QColor(25, 70, 170)), QColor(15, 40, 110), 1);
    p.setPen(QPen(QColor(15, 40, 110), 1.2));
    p.setBrush(senkrecht(-10, 10, QColor(230, 240, 255), QColor(170, 185, 210)));
    p.drawEllipse(QPointF(-24, 0), 3, 3);
    kasten(p, QRectF(-14, -6, 22, 12), 2, QColor(255, 255, 255, 60), QColor());
    led(p, QPointF(10, 5.5), QColor(255, 80, 60), 1);
    p.restore();
    // Back in card coordinates. The hole at (-24, 0) of the turned stick lands near (24.6, 50.7),
    // and the outline of this cord loop passes close by it.
    p.setPen(QPen(QColor(150, 150, 160), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(20, 55), 7, 5);
}

} // namespace bildgen::teile
