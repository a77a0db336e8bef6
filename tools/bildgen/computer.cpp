// The computer set: drawn computer parts on tinted cards, each with its name in a caption strip.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <functional>

#include "bildgen.h"
#include "computerteile.h"
#include "malen.h"

namespace bildgen {

namespace {

constexpr int S = 90;  // the cards are square
// Inset by 1.5 so that the frame, a pen of 1.5 centred on this edge, runs from 0.75 to 2.25 and
// stays on the canvas.
const QRectF Feld(1.5, 1.5, S - 3, S - 3);
const QColor Leiste(38, 48, 64);

QImage karte(const QColor& tint, const QString& name, const std::function<void(QPainter&)>& zeichne,
             int dichte)
{
    QImage bild = leinwand(S, S, Qt::white, dichte);
    QPainter p(&bild);
    richte(p);
    QPainterPath form;
    form.addRoundedRect(Feld, 6, 6);
    p.fillPath(form, senkrecht(0, S, tint.lighter(118), tint));
    // The clip gives both the drawing and the caption strip the card's rounded corners. It has to
    // be lifted before the frame, whose outer half it would cut off; restore also undoes whatever
    // pen, brush or transform zeichne left behind.
    p.save();
    p.setClipPath(form);
    zeichne(p);
    // Drawn after the part, so anything reaching below y = 73 disappears under the strip.
    p.fillRect(QRectF(0, 73, S, S - 73), Leiste);
    p.restore();
    // The last argument is true only for names of more than 12 characters; the longest here,
    // Grafikkarte, has 11.
    schrift(p, QRectF(2, 73, S - 4, 15), name, Qt::white, 10, true, Qt::AlignCenter, name.size() > 12);
    p.setPen(QPen(Leiste, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(form);
    return bild;
}

// Fills a rectangle with square corners, and pads may fall beyond it, so it relies on the clip
// that deckblatt sets.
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
        // Seven traces per side at x = -12 to 12, within the chip's half width of 15. They start
        // at 14 from the middle, under the edge of the chip drawn later.
        for (int i = -3; i <= 3; ++i) {
            const qreal x = i * 4.0;
            const qreal knick = z.zwischen(20, 30);
            // The middle trace stays straight, but its number is drawn all the same, so every
            // trace takes three numbers from z.
            const qreal schraeg = (i == 0 ? 0 : (i < 0 ? -1 : 1)) * z.zwischen(4, 9);
            QPainterPath bahn;
            bahn.moveTo(x, -14);
            bahn.lineTo(x, -knick);
            // Equal steps sideways and outwards make a bend of 45 degrees: with knick 25 and
            // schraeg 6 it goes from (x, -25) to (x + 6, -31).
            bahn.lineTo(x + schraeg, -knick - std::abs(schraeg));
            bahn.lineTo(x + schraeg, -43);
            p.setPen(QPen(QColor(210, 170, 70), 1.1));
            p.drawPath(bahn);
            p.setPen(QPen(QColor(210, 170, 70), 1));
            // Filled with the ground's colour, the pad hides the trace beneath and looks like a
            // ring. The brush is cleared again afterwards, or the next trace would be filled as an
            // area.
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

QImage deckblatt(int dichte)
{
    QImage bild = leinwand(S, S, Qt::white, dichte);
    QPainter p(&bild);
    richte(p);
    QPainterPath form;
    form.addRoundedRect(Feld, 6, 6);
    p.setClipPath(form);
    rueckseite(p);
    // The frame is drawn unclipped, as in karte, to keep its full width.
    p.setClipping(false);
    p.setPen(QPen(Leiste, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(form);
    return bild;
}

} // namespace

Satz computer(int dichte)
{
    // The position in this list is the slot number, so an entry must not be moved on its own. An
    // entry left out would still compile and leave the last slot with a null image.
    return {deckblatt(dichte),
            karte(QColor(175, 200, 230), QStringLiteral("CPU"), teile::cpu, dichte),
            karte(QColor(205, 190, 235), QStringLiteral("Cray"), teile::cray, dichte),
            karte(QColor(235, 220, 190), QStringLiteral("Drucker"), teile::drucker, dichte),
            karte(QColor(190, 205, 215), QStringLiteral("Festplatte"), teile::festplatte, dichte),
            karte(QColor(215, 215, 220), QStringLiteral("G5"), teile::g5, dichte),
            karte(QColor(190, 225, 190), QStringLiteral("Modem"), teile::modem, dichte),
            karte(QColor(240, 200, 170), QStringLiteral("Grafikkarte"), teile::grafikkarte, dichte),
            karte(QColor(240, 225, 150), QStringLiteral("Prozessor"), teile::prozessor, dichte),
            karte(QColor(175, 230, 215), QStringLiteral("Speicher"), teile::speicher, dichte),
            karte(QColor(170, 210, 245), QStringLiteral("Tastatur"), teile::tastatur, dichte),
            karte(QColor(240, 190, 215), QStringLiteral("USB-Stick"), teile::usbStick, dichte),
            karte(QColor(170, 220, 225), QStringLiteral("Subsystem"), teile::subsystem, dichte)};
}

} // namespace bildgen
