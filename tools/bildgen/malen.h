// Drawing helpers shared by the picture sets: canvases, suit shapes, emoji glyphs and captions.
#pragma once

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <cstdint>

namespace bildgen {

// A canvas for a picture of w × h in its own coordinates, filled with fill: it
// holds dichte × dichte pixels for each of them and has that device pixel ratio,
// so that a painter on it draws in the picture's coordinates at dichte times the
// detail. dichte 1 is one pixel for one.
QImage leinwand(int w, int h, const QColor& fill, int dichte);

// A painter on image with antialiasing and smooth scaling switched on.
void richte(QPainter& p);

// Throws std::runtime_error unless the colour emoji font and DejaVu Sans are
// installed: a silent fallback font would change the pictures.
void pruefeSchriften();

// Draws one emoji (a string of code points) as large as fits into box, centred,
// keeping its proportions. mirrored flips it left to right. The glyph is scaled
// to the device pixels of p's canvas and put on whole device pixels; p must
// carry no transformation of its own.
void emoji(QPainter& p, const QRectF& box, const QString& zeichen, bool mirrored = false);

// A heart or spade filling box, point down (heart) or up (spade).
QPainterPath herzPfad(const QRectF& box);
QPainterPath pikPfad(const QRectF& box);

// A rounded rectangle outline of the whole w × h canvas, inset by half the pen.
void rahmen(QPainter& p, int w, int h, const QColor& farbe, qreal breite, qreal radius);

// Text centred in box (or aligned by flags) in DejaVu Sans at pixel size px.
void schrift(QPainter& p, const QRectF& box, const QString& text, const QColor& farbe, qreal px,
             bool bold = true, int flags = Qt::AlignCenter, bool condensed = false);

// Linear gradients from a to b, top to bottom between y0 and y1, or left to right between x0 and x1.
QLinearGradient senkrecht(qreal y0, qreal y1, const QColor& a, const QColor& b);
QLinearGradient waagrecht(qreal x0, qreal x1, const QColor& a, const QColor& b);

// A rounded rectangle filled with fill and outlined in rand (no outline when rand is invalid).
void kasten(QPainter& p, const QRectF& r, qreal radius, const QBrush& fill, const QColor& rand, qreal stift = 0.8);

// A small glowing lamp of radius r at c.
void led(QPainter& p, const QPointF& c, const QColor& farbe, qreal r = 1.3);

// a blended towards b by t (0 gives a, 1 gives b).
QColor mische(const QColor& a, const QColor& b, qreal t);

// A fixed-seed generator so that every run draws the same stars and dots.
class Zufall {
public:
    explicit Zufall(std::uint32_t seed) : state_(seed) {}
    // A number in [0, 1).
    double naechste();
    double zwischen(double lo, double hi) { return lo + (hi - lo) * naechste(); }

private:
    std::uint32_t state_;
};

} // namespace bildgen
