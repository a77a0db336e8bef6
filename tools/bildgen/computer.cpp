// The computer set: drawn computer parts on tinted cards, each with its name in a caption strip.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <functional>

#include "bildgen.h"
#include "malen.h"

namespace bildgen {

namespace {

constexpr int S = 90;  // the cards are square
const QRectF Feld(1.5, 1.5, S - 3, S - 3);
const QColor Leiste(38, 48, 64);
const QColor Gold(222, 178, 70);
const QColor Platine(30, 120, 70);

QLinearGradient senkrecht(qreal y0, qreal y1, const QColor& a, const QColor& b)
{
    QLinearGradient g(QPointF(0, y0), QPointF(0, y1));
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

QLinearGradient waagrecht(qreal x0, qreal x1, const QColor& a, const QColor& b)
{
    QLinearGradient g(QPointF(x0, 0), QPointF(x1, 0));
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

QImage karte(const QColor& tint, const QString& name, const std::function<void(QPainter&)>& zeichne)
{
    QImage bild = leinwand(S, S, Qt::white);
    QPainter p(&bild);
    richte(p);
    QPainterPath form;
    form.addRoundedRect(Feld, 6, 6);
    p.fillPath(form, senkrecht(0, S, tint.lighter(118), tint));
    p.save();
    p.setClipPath(form);
    zeichne(p);
    p.fillRect(QRectF(0, 73, S, S - 73), Leiste);
    p.restore();
    schrift(p, QRectF(2, 73, S - 4, 15), name, Qt::white, 10, true, Qt::AlignCenter, name.size() > 12);
    p.setPen(QPen(Leiste, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(form);
    return bild;
}

void kasten(QPainter& p, const QRectF& r, qreal radius, const QBrush& fill, const QColor& rand, qreal stift = 0.8)
{
    p.setPen(rand.isValid() ? QPen(rand, stift) : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawRoundedRect(r, radius, radius);
}

void led(QPainter& p, const QPointF& c, const QColor& farbe, qreal r = 1.3)
{
    QRadialGradient g(c, r * 2.2);
    g.setColorAt(0, farbe.lighter(160));
    g.setColorAt(0.45, farbe);
    g.setColorAt(1, QColor(farbe.red(), farbe.green(), farbe.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r * 2.2, r * 2.2);
}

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
    p.drawPath(marke);
    p.setBrush(QColor(150, 110, 70));
    for (int i = 0; i < 6; ++i) {
        p.drawRect(QRectF(sub.left() + 13 + i * 5.5, sub.top() + 2.2, 2.2, 1.4));
        p.drawRect(QRectF(sub.left() + 13 + i * 5.5, sub.bottom() - 3.6, 2.2, 1.4));
    }
    const QRectF deckel(sub.left() + 8, sub.top() + 8, 40, 40);
    kasten(p, deckel, 3, waagrecht(deckel.left(), deckel.right(), QColor(238, 238, 244), QColor(160, 162, 175)),
           QColor(110, 110, 120));
    schrift(p, deckel.adjusted(0, 5, 0, -17), QStringLiteral("3.2 GHz"), QColor(95, 95, 108), 7.5, true);
    p.setPen(QPen(QColor(130, 130, 140), 0.6));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(deckel.left() + 8, deckel.top() + 26 + i * 3.2), QPointF(deckel.right() - 8, deckel.top() + 26 + i * 3.2));
}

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
    bank.arcTo(QRectF(cx - 32, 55, 64, 14), 180, 180);
    bank.lineTo(cx + 32, 55);
    bank.closeSubpath();
    p.drawPath(bank);
    p.setBrush(QColor(250, 190, 120));
    p.drawEllipse(QPointF(cx, 55), 32, 7);
    // The tower: curved panels, alternately light and dark; an open wedge at the front right.
    constexpr int Teile = 14;
    for (int i = 0; i < Teile; ++i) {
        const qreal a0 = M_PI - i * M_PI / Teile, a1 = M_PI - (i + 1) * M_PI / Teile;
        const qreal x0 = cx + r * std::cos(a0), x1 = cx + r * std::cos(a1);
        const qreal licht = 0.5 + 0.5 * std::sin((a0 + a1) / 2 + 0.6);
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
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(26 - i * 0.5, 50 + i * 4), QPointF(i == 2 ? 46 : 62 + i * 0.5, 50 + i * 4));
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
    QRadialGradient scheibe(mitte + QPointF(-8, -8), 34);
    scheibe.setColorAt(0, QColor(250, 250, 255));
    scheibe.setColorAt(0.6, QColor(185, 190, 205));
    scheibe.setColorAt(1, QColor(120, 125, 145));
    p.setPen(QPen(QColor(70, 72, 85), 0.8));
    p.setBrush(scheibe);
    p.drawEllipse(mitte, 25, 25);
    p.setPen(QPen(QColor(255, 255, 255, 70), 0.6));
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

void g5(QPainter& p)
{
    const QRectF koerper(25, 10, 40, 58);
    // Handles over and under the case, as loops of the same metal.
    p.setPen(QPen(QColor(150, 154, 165), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(27, 4, 36, 12), 3, 3);
    kasten(p, koerper.translated(2, 1.5), 3, QColor(0, 0, 0, 45), QColor());
    QLinearGradient metall(QPointF(koerper.left(), 0), QPointF(koerper.right(), 0));
    metall.setColorAt(0, QColor(170, 174, 184));
    metall.setColorAt(0.35, QColor(236, 238, 244));
    metall.setColorAt(1, QColor(150, 154, 166));
    kasten(p, koerper, 3, metall, QColor(100, 104, 115), 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 74, 85));
    for (int reihe = 0; reihe < 8; ++reihe)
        for (int spalte = 0; spalte < 9; ++spalte) {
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
    for (int i = 0; i < 7; ++i)
        led(p, QPointF(21 + i * 7.5, 43), farben[i], 1.2);
    schrift(p, QRectF(12, 54, 64, 10), QStringLiteral("56k"), QColor(70, 74, 90), 8, true);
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
    p.drawEllipse(nabe, 4, 4);
}

void prozessor(QPainter& p)
{
    kasten(p, QRectF(8, 6, 74, 64), 2, senkrecht(6, 70, QColor(40, 130, 75), Platine.darker(115)), QColor(15, 70, 40));
    const QRectF chip(27, 20, 36, 36);
    p.setPen(QPen(Gold, 0.9));
    constexpr int Beine = 8;
    const qreal schritt = chip.width() / (Beine + 1);
    for (int i = 1; i <= Beine; ++i) {
        const qreal o = i * schritt;
        const qreal ausX = i < Beine / 2 + 1 ? -4.0 * (Beine / 2 + 1 - i) : 4.0 * (i - Beine / 2);
        p.drawLine(QPointF(chip.left() + o, chip.top()), QPointF(chip.left() + o + ausX * 0.5, 8));
        p.drawLine(QPointF(chip.left() + o, chip.bottom()), QPointF(chip.left() + o + ausX * 0.5, 68));
        p.drawLine(QPointF(chip.left(), chip.top() + o), QPointF(10, chip.top() + o + ausX * 0.4));
        p.drawLine(QPointF(chip.right(), chip.top() + o), QPointF(80, chip.top() + o + ausX * 0.4));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(205, 208, 215));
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

void modul(QPainter& p, qreal x, qreal y, qreal dunkel)
{
    const QColor platine = mische(QColor(40, 140, 80), Qt::black, dunkel);
    kasten(p, QRectF(x, y, 76, 24), 1, platine, platine.darker(150));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 8; ++i)
        kasten(p, QRectF(x + 4 + i * 8.8, y + 3, 6.6, 12), 0.6,
               senkrecht(y + 3, y + 15, mische(QColor(55, 58, 66), Qt::black, dunkel), mische(QColor(20, 20, 24), Qt::black, dunkel)),
               QColor());
    p.setBrush(mische(Gold, Qt::black, dunkel));
    for (int i = 0; i < 30; ++i) {
        const qreal cx = x + 3 + i * 2.4 + (i >= 14 ? 2.2 : 0);
        p.drawRect(QRectF(cx, y + 18.5, 1.5, 5.5));
    }
}

void speicher(QPainter& p)
{
    modul(p, 10, 12, 0.35);
    modul(p, 4, 36, 0);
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
        const qreal y0 = 23 + r * 7.6, y1 = y0 + 6.2;
        auto links = [](qreal y) { return 12 - (y - 20) * 8 / 42 + 2; };
        auto rechts = [](qreal y) { return 78 + (y - 20) * 8 / 42 - 2; };
        const qreal l0 = links(y0), r0 = rechts(y0), l1 = links(y1), r1 = rechts(y1);
        const int tasten = r == Reihen - 1 ? 3 : 12;
        for (int t = 0; t < tasten; ++t) {
            qreal a = t / static_cast<qreal>(tasten), b = (t + 1) / static_cast<qreal>(tasten);
            if (r == Reihen - 1) {
                const qreal grenzen[] = {0, 0.22, 0.78, 1};
                a = grenzen[t];
                b = grenzen[t + 1];
            }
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
    p.setPen(QPen(QColor(150, 150, 160), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(20, 55), 7, 5);
}

void subsystem(QPainter& p)
{
    const QRectF schrank(20, 4, 50, 66);
    kasten(p, schrank.translated(2, 1.5), 2, QColor(0, 0, 0, 50), QColor());
    kasten(p, schrank, 2, senkrecht(schrank.top(), schrank.bottom(), QColor(70, 75, 88), QColor(35, 38, 46)), QColor(15, 15, 20), 1);
    p.fillRect(QRectF(schrank.left() + 4, schrank.top() + 3, schrank.width() - 8, 6), QColor(25, 28, 34));
    led(p, QPointF(schrank.left() + 8, schrank.top() + 6), QColor(60, 160, 255), 1);
    schrift(p, QRectF(schrank.left() + 12, schrank.top() + 3, 30, 6), QStringLiteral("RAID"), QColor(180, 190, 210), 5.5, true);
    Zufall z(17);
    for (int reihe = 0; reihe < 7; ++reihe)
        for (int spalte = 0; spalte < 2; ++spalte) {
            const QRectF fach(schrank.left() + 4 + spalte * 21.5, schrank.top() + 12 + reihe * 7.6, 20, 6.4);
            kasten(p, fach, 0.8, senkrecht(fach.top(), fach.bottom(), QColor(190, 194, 205), QColor(130, 134, 148)),
                   QColor(30, 32, 40), 0.5);
            p.fillRect(QRectF(fach.left() + 2, fach.top() + 2.6, 10, 1.2), QColor(70, 74, 86));
            led(p, QPointF(fach.right() - 3, fach.center().y()),
                z.naechste() < 0.2 ? QColor(255, 170, 30) : QColor(60, 230, 90), 0.9);
        }
}

void rueckseite(QPainter& p)
{
    p.fillRect(Feld, senkrecht(0, S, QColor(20, 95, 60), QColor(10, 60, 40)));
    const QPointF mitte(S / 2.0, S / 2.0);
    Zufall z(29);
    // Traces from the chip's pins towards the edges, with a bend and a pad at the end.
    p.setBrush(Qt::NoBrush);
    for (int seite = 0; seite < 4; ++seite) {
        p.save();
        p.translate(mitte);
        p.rotate(seite * 90);
        for (int i = -3; i <= 3; ++i) {
            const qreal x = i * 4.0;
            const qreal knick = z.zwischen(20, 30);
            const qreal schraeg = (i == 0 ? 0 : (i < 0 ? -1 : 1)) * z.zwischen(4, 9);
            QPainterPath bahn;
            bahn.moveTo(x, -14);
            bahn.lineTo(x, -knick);
            bahn.lineTo(x + schraeg, -knick - std::abs(schraeg));
            bahn.lineTo(x + schraeg, -43);
            p.setPen(QPen(QColor(210, 170, 70), 1.1));
            p.drawPath(bahn);
            p.setPen(QPen(QColor(210, 170, 70), 1));
            p.setBrush(QColor(10, 60, 40));
            const qreal ende = -knick - std::abs(schraeg) - z.zwischen(3, 10);
            p.drawEllipse(QPointF(x + schraeg, ende), 1.6, 1.6);
            p.setBrush(Qt::NoBrush);
        }
        p.restore();
    }
    const QRectF chip(mitte.x() - 15, mitte.y() - 15, 30, 30);
    kasten(p, chip, 2, senkrecht(chip.top(), chip.bottom(), QColor(60, 62, 70), QColor(20, 20, 24)), QColor(210, 170, 70), 1.2);
    schrift(p, chip, QStringLiteral("01\n10"), QColor(120, 230, 150), 8, true);
    p.setPen(QPen(QColor(210, 170, 70), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(Feld.adjusted(3, 3, -3, -3), 4, 4);
}

QImage deckblatt()
{
    QImage bild = leinwand(S, S, Qt::white);
    QPainter p(&bild);
    richte(p);
    QPainterPath form;
    form.addRoundedRect(Feld, 6, 6);
    p.setClipPath(form);
    rueckseite(p);
    p.setClipping(false);
    p.setPen(QPen(Leiste, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(form);
    return bild;
}

} // namespace

Satz computer()
{
    return {deckblatt(),
            karte(QColor(175, 200, 230), QStringLiteral("CPU"), cpu),
            karte(QColor(205, 190, 235), QStringLiteral("Cray"), cray),
            karte(QColor(235, 220, 190), QStringLiteral("Drucker"), drucker),
            karte(QColor(190, 205, 215), QStringLiteral("Festplatte"), festplatte),
            karte(QColor(215, 215, 220), QStringLiteral("G5"), g5),
            karte(QColor(190, 225, 190), QStringLiteral("Modem"), modem),
            karte(QColor(240, 200, 170), QStringLiteral("Grafikkarte"), grafikkarte),
            karte(QColor(240, 225, 150), QStringLiteral("Prozessor"), prozessor),
            karte(QColor(175, 230, 215), QStringLiteral("Speicher"), speicher),
            karte(QColor(170, 210, 245), QStringLiteral("Tastatur"), tastatur),
            karte(QColor(240, 190, 215), QStringLiteral("USB-Stick"), usbStick),
            karte(QColor(170, 220, 225), QStringLiteral("Subsystem"), subsystem)};
}

} // namespace bildgen
