// The playing-card set: a patterned back and the hearts from 2 to King, red on white.
#include <QPainterPath>
#include <cmath>
#include <utility>
#include <vector>

#include "bildgen.h"
#include "malen.h"

namespace bildgen {

namespace {

// Card units, not pixels: the coordinates below are laid out on a 71 × 96 card, and dichte goes to
// leinwand for the finer canvases.
constexpr int W = 71;
constexpr int H = 96;
const QColor Rot(208, 18, 43);
const QColor Dunkelrot(128, 10, 26);
const QColor Gold(232, 176, 32);
const QColor Haut(253, 230, 210);
const QColor Kante(150, 150, 150);

void herz(QPainter& p, const QRectF& box)
{
    p.fillPath(herzPfad(box), Rot);
}

// Draws with the painter turned half a turn around the card's centre.
template <typename F>
void gedreht(QPainter& p, F&& zeichne)
{
    // The transforms apply in reverse order of the calls: shift the centre to the origin, turn,
    // shift back, so a point (x, y) lands on (71 - x, 96 - y). Save and restore also undo whatever
    // pen, brush or clip zeichne sets, so the caller's painter comes back unchanged.
    p.save();
    p.translate(W / 2.0, H / 2.0);
    p.rotate(180);
    p.translate(-W / 2.0, -H / 2.0);
    zeichne();
    p.restore();
}

void ecke(QPainter& p, const QString& rang)
{
    // Of the ranks used, only "10" has two characters; it gets size 11 instead of 12 in the same
    // box, 15 units wide.
    const bool lang = rang.size() > 1;
    schrift(p, QRectF(0, 2, 15, 13), rang, Rot, lang ? 11 : 12, true, Qt::AlignCenter, lang);
    herz(p, QRectF(4, 15.5, 7, 7));
}

// The base of number and court cards alike: white ground, rim and the rank in two opposite
// corners. The callers open a new painter on the returned image, and as painter settings do not
// live in the image, they pass it through richte again.
QImage karte(const QString& rang, int dichte)
{
    QImage bild = leinwand(W, H, Qt::white, dichte);
    QPainter p(&bild);
    richte(p);
    rahmen(p, W, H, Kante, 1, 4);
    ecke(p, rang);
    gedreht(p, [&] { ecke(p, rang); });
    return bild;
}

// The classic pip layout: centres on three columns; pips below the middle stand on their heads.
std::vector<QPointF> augen(int zahl)
{
    // The columns lie 12.5 to either side of W / 2. Oben and Unten add up to H and Mitte is half
    // of it, so half a turn of the card maps the outer rows onto each other and leaves the middle
    // one in place.
    constexpr qreal L = 23, M = 35.5, R = 48;
    constexpr qreal Oben = 19, Unten = 77, Mitte = 48;
    // For the cards with four rows: 58 / 3 is about 19.3, which puts the rows at 19, 38.3, 57.7
    // and 77.
    const qreal drittel = (Unten - Oben) / 3;
    std::vector<QPointF> pos;
    // Appends a left and a right pip for each row given, so four rows make eight pips.
    auto spalten = [&](std::initializer_list<qreal> ys) {
        for (qreal y : ys) {
            pos.emplace_back(L, y);
            pos.emplace_back(R, y);
        }
    };
    switch (zahl) {
    case 2: pos = {{M, Oben}, {M, Unten}}; break;
    case 3: pos = {{M, Oben}, {M, Mitte}, {M, Unten}}; break;
    case 4: spalten({Oben, Unten}); break;
    case 5: spalten({Oben, Unten}); pos.emplace_back(M, Mitte); break;
    case 6: spalten({Oben, Mitte, Unten}); break;
    // The seventh pip sits at y = 33.5 in the upper half alone, so this card is not the same
    // upside down; the eight adds its counterpart at 62.5.
    case 7: spalten({Oben, Mitte, Unten}); pos.emplace_back(M, (Oben + Mitte) / 2); break;
    case 8:
        spalten({Oben, Mitte, Unten});
        pos.emplace_back(M, (Oben + Mitte) / 2);
        pos.emplace_back(M, (Mitte + Unten) / 2);
        break;
    case 9:
        spalten({Oben, Oben + drittel, Unten - drittel, Unten});
        pos.emplace_back(M, Mitte);
        break;
    // Meant for the ten, but any number outside 2 to 9 ends here too. The two middle pips sit
    // halfway between the outer and the inner rows, at about 28.7 and 67.3.
    default:
        spalten({Oben, Oben + drittel, Unten - drittel, Unten});
        pos.emplace_back(M, Oben + drittel / 2);
        pos.emplace_back(M, Unten - drittel / 2);
        break;
    }
    return pos;
}

QImage zahlkarte(int zahl, int dichte)
{
    QImage bild = karte(QString::number(zahl), dichte);
    QPainter p(&bild);
    richte(p);
    constexpr qreal Gross = 12;
    for (const QPointF& c : augen(zahl)) {
        const QRectF box(c.x() - Gross / 2, c.y() - Gross / 2, Gross, Gross);
        // The extra half unit keeps the pips of the middle row, at y = 48, upright. For a pip
        // below, the box is mirrored through the centre first, so that the turn brings it back to
        // its place: the pip at (23, 77) has its box at (17, 71), is drawn at (42, 13) and lands
        // on (17, 71), head down.
        if (c.y() > H / 2.0 + 0.5)
            gedreht(p, [&] { herz(p, QRectF(W - box.right(), H - box.bottom(), Gross, Gross)); });
        else
            herz(p, box);
    }
    return bild;
}

enum class Figur { Bube, Dame, Koenig };

constexpr qreal Mx = 35.5;  // the card's vertical middle line

// Needs at least one point, as the path starts at the first. Callers give x values left of or on
// Mx.
QPainterPath spiegelPfad(std::initializer_list<QPointF> linkeHaelfte)
{
    // A path symmetric about the middle line, given by its left half from top to bottom.
    std::vector<QPointF> pts(linkeHaelfte);
    QPainterPath path;
    path.moveTo(pts.front());
    for (std::size_t i = 1; i < pts.size(); ++i)
        path.lineTo(pts[i]);
    // Walks back from bottom to top with x reflected to 71 - x, so 30 becomes 41. A last point on
    // the middle line is its own reflection and just repeats; closing the path then draws the top
    // edge between the first point and its mirror image.
    for (auto it = pts.rbegin(); it != pts.rend(); ++it)
        path.lineTo(2 * Mx - it->x(), it->y());
    path.closeSubpath();
    return path;
}

// Everything is placed relative to c, the centre of the head. The pen and brush are left as the
// last step set them, so callers choose their own afterwards.
void gesicht(QPainter& p, const QPointF& c, bool bart)
{
    p.setPen(QPen(Dunkelrot, 0.8));
    p.setBrush(Haut);
    p.drawEllipse(c, 6.2, 7.2);
    p.setPen(Qt::NoPen);
    p.setBrush(Dunkelrot);
    p.drawEllipse(QPointF(c.x() - 2.4, c.y() - 1), 0.9, 1.0);
    p.drawEllipse(QPointF(c.x() + 2.4, c.y() - 1), 0.9, 1.0);
    p.setPen(QPen(Dunkelrot, 0.6));
    p.drawLine(QPointF(c.x(), c.y() - 0.5), QPointF(c.x() - 0.6, c.y() + 1.8));
    if (bart) {
        // The beard runs from cheek to cheek with its tip 12 below c, well past the chin at 7.2.
        // Its upper edge sags to 3.5 below c in the middle, which keeps the nose, ending at 1.8,
        // uncovered. The mouth at 4.3 therefore lies on the beard and is drawn in the skin colour.
        QPainterPath b;
        b.moveTo(c.x() - 6, c.y() + 0.5);
        b.cubicTo(c.x() - 5.5, c.y() + 8, c.x() - 2.5, c.y() + 11, c.x(), c.y() + 12);
        b.cubicTo(c.x() + 2.5, c.y() + 11, c.x() + 5.5, c.y() + 8, c.x() + 6, c.y() + 0.5);
        b.cubicTo(c.x() + 4, c.y() + 4.5, c.x() - 4, c.y() + 4.5, c.x() - 6, c.y() + 0.5);
        p.setPen(Qt::NoPen);
        p.fillPath(b, Dunkelrot);
        p.setPen(QPen(Haut, 0.8));
        p.drawLine(QPointF(c.x() - 1.3, c.y() + 4.3), QPointF(c.x() + 1.3, c.y() + 4.3));
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(Rot);
        p.drawEllipse(QPointF(c.x(), c.y() + 3.8), 1.4, 0.8);
    }
}

// Here unten is the y of the crown's base and the points rise from it. With the King's 19, 15 and
// 8 the base spans x = 28 to 43, the outer points lean out by one unit to 27 and 44 at y = 11, and
// the middle one reaches 10.2.
void krone(QPainter& p, qreal unten, qreal breite, qreal hoehe)
{
    const qreal l = Mx - breite / 2, r = Mx + breite / 2;
    QPainterPath k;
    k.moveTo(l, unten);
    k.lineTo(l - 1, unten - hoehe);
    k.lineTo(l + breite * 0.25, unten - hoehe * 0.45);
    k.lineTo(Mx, unten - hoehe * 1.1);
    k.lineTo(r - breite * 0.25, unten - hoehe * 0.45);
    k.lineTo(r + 1, unten - hoehe);
    k.lineTo(r, unten);
    k.closeSubpath();
    p.setPen(QPen(Dunkelrot, 0.7));
    p.setBrush(Gold);
    p.drawPath(k);
    p.setPen(Qt::NoPen);
    p.setBrush(Rot);
    p.drawEllipse(QPointF(l - 1, unten - hoehe), 1.2, 1.2);
    p.drawEllipse(QPointF(r + 1, unten - hoehe), 1.2, 1.2);
    p.drawEllipse(QPointF(Mx, unten - hoehe * 1.1), 1.3, 1.3);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(Mx, unten - hoehe * 0.3), 1.3, 1.1);
}

// The robe over the shoulders, from the neck at y down to the middle of the card:
// red sleeves, a front panel of the given colour with a gold trim, a collar.
void gewand(QPainter& p, qreal y, const QColor& front, const QColor& kragen)
{
    // One unit past the card's middle, so that the outline along the bottom edge falls outside the
    // clip that bildkarte sets at y = 48, and no seam line from it shows where the halves meet.
    const qreal unten = H / 2.0 + 1;
    p.setPen(QPen(Dunkelrot, 0.7));
    p.setBrush(Rot);
    p.drawPath(spiegelPfad({{30, y}, {22, y + 2}, {16.5, y + 7}, {14.5, y + 10}, {14.5, unten}, {Mx, unten}}));
    p.setBrush(front);
    p.drawPath(spiegelPfad({{31, y + 1}, {28, unten}, {Mx, unten}}));
    // The trim runs along the slanted sides of the front panel and covers its dark outline. The
    // right-hand numbers are the left ones mirrored: 71 - 28.3 = 42.7.
    p.setPen(QPen(Gold, 1.2));
    p.drawLine(QPointF(28.3, unten), QPointF(31, y + 2));
    p.drawLine(QPointF(42.7, unten), QPointF(40, y + 2));
    p.setPen(QPen(Dunkelrot, 0.6));
    p.drawLine(QPointF(21, y + 5), QPointF(21, unten));
    p.drawLine(QPointF(50, y + 5), QPointF(50, unten));
    // Two curves between the same end points make a crescent: in the middle the lower one reaches
    // y + 4.25 and the upper one y + 1.75. It comes last to cover the top of the panel and trim.
    QPainterPath c;
    c.moveTo(27, y - 0.5);
    c.quadTo(Mx, y + 9, 44, y - 0.5);
    c.quadTo(Mx, y + 4, 27, y - 0.5);
    p.setBrush(kragen);
    p.drawPath(c);
}

void hand(QPainter& p, const QPointF& c)
{
    p.setPen(QPen(Dunkelrot, 0.6));
    p.setBrush(Haut);
    p.drawEllipse(c, 2.2, 2.0);
}

// Paints the upper half alone, in card units and from back to front, so the order of the calls
// decides what covers what. It leaves pen and brush changed; bildkarte wraps it in save and
// restore.
void halbfigur(QPainter& p, Figur figur)
{
    // With its radius of 7.2 the head spans y = 17.3 to 31.7, so robes starting at 31.5 or 32.5
    // meet the chin.
    const QPointF kopf(Mx, 24.5);
    switch (figur) {
    case Figur::Koenig: {
        // Sword behind the head, then robe, face and crown.
        p.setPen(QPen(QColor(150, 150, 165), 1.6));
        p.drawLine(QPointF(19, 12), QPointF(25, 40));
        p.setPen(QPen(Gold, 1.6));
        p.drawLine(QPointF(22.5, 38.5), QPointF(27.5, 37.5));
        p.drawLine(QPointF(25.2, 39), QPointF(26, 45));
        gewand(p, 31.5, Qt::white, Qt::white);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        for (qreal x : {30.0, 33.5, 37.5, 41.0})
            p.drawRect(QRectF(x - 0.4, 33.2, 0.8, 1.2));
        for (qreal y : {38.0, 42.0, 46.0})
            p.drawRect(QRectF(Mx - 0.4, y, 0.8, 1.2));
        hand(p, QPointF(26, 44));
        // After the robe, because the beard's tip at y = 36.5 hangs over it.
        gesicht(p, kopf, true);
        p.setPen(Qt::NoPen);
        p.setBrush(Dunkelrot);
        p.drawEllipse(QPointF(Mx - 6.2, kopf.y() - 2), 1.4, 3.2);
        p.drawEllipse(QPointF(Mx + 6.2, kopf.y() - 2), 1.4, 3.2);
        // Last, as its base at y = 19 has to cover the top of the head.
        krone(p, 19, 15, 8);
        break;
    }
    case Figur::Dame: {
        QPainterPath haar;
        // Larger than the face on all sides and painted first: robe and face then cover its middle
        // and lower parts, and what is left frames the head.
        haar.addEllipse(kopf + QPointF(0, 3), 9.5, 11);
        p.fillPath(haar, Dunkelrot);
        gewand(p, 32.5, QColor(255, 220, 225), Qt::white);
        p.setPen(Qt::NoPen);
        p.setBrush(Rot);
        for (qreal y : {39.0, 44.0})
            p.drawEllipse(QPointF(Mx, y), 1.2, 1.2);
        // A rose held up in her left hand.
        p.setPen(QPen(QColor(40, 120, 40), 1));
        p.drawLine(QPointF(46, 46), QPointF(47.5, 33));
        // The bloom is a small heart painted over the upper end of the stem, and the hand drawn
        // next closes over the stem at y = 42.
        p.fillPath(herzPfad(QRectF(44, 28, 7, 6.5)), Rot);
        hand(p, QPointF(46.5, 42));
        gesicht(p, kopf, false);
        krone(p, 18.5, 10, 5);
        break;
    }
    case Figur::Bube: {
        // Halberd at his side, tunic, face with hair, cap with feather.
        p.setPen(QPen(QColor(120, 85, 40), 1.2));
        p.drawLine(QPointF(50.5, 11), QPointF(50.5, 48));
        QPainterPath beil;
        // The curved edge lies to the right of the shaft; closing the path runs the straight edge
        // back along the shaft at x = 50.5.
        beil.moveTo(50.5, 12);
        beil.quadTo(56.5, 14, 56, 20);
        beil.quadTo(53, 18.5, 50.5, 19);
        beil.closeSubpath();
        p.setPen(QPen(Dunkelrot, 0.5));
        p.setBrush(QColor(195, 195, 210));
        p.drawPath(beil);
        gewand(p, 31.5, Gold, Qt::white);
        p.setPen(Qt::NoPen);
        p.setBrush(Dunkelrot);
        for (qreal y : {38.0, 42.0, 46.0})
            p.drawEllipse(QPointF(Mx, y), 0.9, 0.9);
        hand(p, QPointF(50.5, 40));
        // Only the brush changes; the dark red pen set by hand still outlines the hair. Unlike the
        // King's, this hair comes before the face, which covers its inner part.
        p.setBrush(Dunkelrot);
        p.drawEllipse(QPointF(Mx - 5.8, kopf.y() + 1), 1.8, 4.5);
        p.drawEllipse(QPointF(Mx + 5.8, kopf.y() + 1), 1.8, 4.5);
        gesicht(p, kopf, false);
        QPainterPath muetze;
        muetze.moveTo(27.5, 21);
        muetze.cubicTo(25, 11, 47, 10.5, 44.5, 20.5);
        muetze.lineTo(27.5, 21);
        p.setPen(QPen(Dunkelrot, 0.7));
        p.setBrush(Rot);
        p.drawPath(muetze);
        p.setPen(QPen(Gold, 1.5));
        p.drawLine(QPointF(27.8, 20.4), QPointF(44.2, 19.8));
        QPainterPath feder;
        feder.moveTo(39, 16);
        feder.cubicTo(42, 7, 49, 7, 46, 12);
        feder.cubicTo(44, 15, 41.5, 16, 39, 16);
        p.setPen(QPen(Kante, 0.5));
        p.setBrush(Qt::white);
        p.drawPath(feder);
        break;
    }
    }
}

QImage bildkarte(Figur figur, const QString& buchstabe, int dichte)
{
    QImage bild = karte(buchstabe, dichte);
    QPainter p(&bild);
    richte(p);
    // Centred on the card, 14.5 + 56.5 = 71 and 9.5 + 86.5 = 96, so the turned half fills the same
    // frame exactly.
    const QRectF feld(14.5, 9.5, 42, 77);
    auto haelfte = [&] {
        p.save();
        // Ends at y = 48, so neither half paints over the other. In the turned call the clip turns
        // along and covers the lower half.
        p.setClipRect(QRectF(feld.left(), feld.top(), feld.width(), H / 2.0 - feld.top()));
        p.fillRect(feld, QColor(255, 244, 230));
        halbfigur(p, figur);
        p.restore();
    };
    haelfte();
    gedreht(p, haelfte);
    // After both halves and outside their clip, so that the frame and the dividing line lie over
    // the figures whole.
    p.setPen(QPen(Rot, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(feld);
    p.drawLine(QPointF(feld.left(), H / 2.0), QPointF(feld.right(), H / 2.0));
    return bild;
}

QImage rueckseite(int dichte)
{
    QImage bild = leinwand(W, H, Qt::white, dichte);
    QPainter p(&bild);
    richte(p);
    rahmen(p, W, H, Kante, 1, 4);
    const QRectF innen(4, 4, W - 8, H - 8);
    QPainterPath feld;
    feld.addRoundedRect(innen, 3, 3);
    p.fillPath(feld, QColor(28, 58, 130));
    p.save();
    p.setClipPath(feld);
    // At one pixel a unit the painter draws a pen this thin as a hairline one
    // pixel across its run, which on these diagonals lays down only 1/√2 of the
    // colour of a true stroke. Finer canvases stroke it truly, so there the pen
    // is that much thinner, to keep the lattice as light as on the small card.
    p.setPen(QPen(QColor(86, 124, 204), dichte == 1 ? 1.0 : 1 / std::sqrt(2.0)));
    // The range runs past both sides so that the diagonals reach every corner: the first falls
    // from (-96, 0) to the lower left corner, and of the last pair, at d = 162, the left-leaning
    // line still meets the bottom edge at x = 66.
    for (int d = -H; d < W + H; d += 6) {
        p.drawLine(QPointF(d, 0), QPointF(d + H, H));
        p.drawLine(QPointF(d, 0), QPointF(d - H, H));
    }
    p.restore();
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(innen.adjusted(2.5, 2.5, -2.5, -2.5), 2, 2);
    const QPointF mitte(W / 2.0, H / 2.0);
    p.setPen(QPen(Gold, 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(mitte, 15, 20);
    p.fillPath(herzPfad(QRectF(mitte.x() - 9, mitte.y() - 9, 18, 18)), Rot);
    p.setPen(Qt::NoPen);
    p.setBrush(Gold);
    // Offsets from the centre; at 27 and 20 the lozenges stay just clear of the oval with its
    // radii of 20 and 15.
    for (const QPointF& d : {QPointF(0, -27), QPointF(0, 27), QPointF(-20, 0), QPointF(20, 0)}) {
        QPainterPath raute;
        const QPointF c = mitte + d;
        raute.moveTo(c.x(), c.y() - 4);
        raute.lineTo(c.x() + 3, c.y());
        raute.lineTo(c.x(), c.y() + 4);
        raute.lineTo(c.x() - 3, c.y());
        raute.closeSubpath();
        p.drawPath(raute);
    }
    return bild;
}

} // namespace

Satz spielkarten(int dichte)
{
    // Slot order of the name table: back, 10, 2..9, Bube, Dame, König.
    const int d = dichte;
    // A card's place in this list is its slot: number n from 2 to 9 sits at index n, the 10 at
    // index 1, right after the back.
    return {rueckseite(d),   zahlkarte(10, d), zahlkarte(2, d), zahlkarte(3, d), zahlkarte(4, d),
            zahlkarte(5, d), zahlkarte(6, d),  zahlkarte(7, d), zahlkarte(8, d), zahlkarte(9, d),
            bildkarte(Figur::Bube, "B", d), bildkarte(Figur::Dame, "D", d), bildkarte(Figur::Koenig, "K", d)};
}

} // namespace bildgen
