// Drawing helpers shared by the picture sets: canvases, suit shapes, emoji glyphs and captions.
#include "malen.h"

#include <QFont>
#include <QFontInfo>
#include <QHash>
#include <QRadialGradient>
#include <cmath>
#include <stdexcept>

namespace bildgen {

namespace {

// Both names are also compared with the family Qt really finds, so they must be spelled exactly as
// the installed fonts report them.
const QString EmojiFamily = QStringLiteral("Noto Color Emoji");
const QString TextFamily = QStringLiteral("DejaVu Sans");

// The glyph at the font's native bitmap size, cropped to its opaque pixels.
const QImage& glyphe(const QString& zeichen)
{
    // Each glyph is rendered once per run. The returned reference points into this table, and a
    // later insert may move the entries, so a caller has to copy the image before asking for
    // another glyph.
    static QHash<QString, QImage> cache;
    auto found = cache.find(zeichen);
    if (found != cache.end())
        return *found;

    QImage roh(240, 240, QImage::Format_ARGB32_Premultiplied);
    roh.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixels are read below.
        QPainter p(&roh);
        richte(p);
        QFont font(EmojiFamily);
        font.setPixelSize(136);
        p.setFont(font);
        p.drawText(QRect(0, 0, 240, 240), Qt::AlignCenter, zeichen);
    }
    // The bounds start inside out, so the first visible pixel sets all four. If none is found,
    // right stays at -1, which is the test for an empty glyph.
    int left = roh.width(), top = roh.height(), right = -1, bottom = -1;
    for (int y = 0; y < roh.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(roh.constScanLine(y));
        for (int x = 0; x < roh.width(); ++x) {
            // Nearly transparent pixels, with alpha up to 8 of 255, don't count, so a faint fringe
            // can't enlarge the crop and make the emoji smaller in its box.
            if (qAlpha(line[x]) > 8) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0)
        throw std::runtime_error("emoji font draws nothing for " + zeichen.toStdString());
    // Both bounds are inclusive, hence the 1 added: columns 10 to 12 are 3 wide. An empty glyph
    // has thrown before this and never enters the cache.
    return *cache.insert(zeichen, roh.copy(left, top, right - left + 1, bottom - top + 1));
}

} // namespace

QImage leinwand(int w, int h, const QColor& fill, int dichte)
{
    QImage image(w * dichte, h * dichte, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dichte);
    image.fill(fill);
    return image;
}

// The hints belong to the painter and not to its image, so each new painter needs this call.
void richte(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
}

void pruefeSchriften()
{
    for (const QString& family : {EmojiFamily, TextFamily}) {
        // QFontInfo reports the font that was really matched, while QFont would just repeat the
        // requested name. Font lookup needs the QGuiApplication to exist already.
        const QFontInfo info{QFont(family)};
        if (info.family() != family)
            throw std::runtime_error("font \"" + family.toStdString() + "\" is not installed (found \""
                                     + info.family().toStdString()
                                     + "\"); on Debian: apt-get install fonts-noto-color-emoji fonts-dejavu-core");
    }
}

void emoji(QPainter& p, const QRectF& box, const QString& zeichen, bool mirrored)
{
    QImage bild = glyphe(zeichen);
    if (mirrored)
        bild = bild.mirrored(true, false);
    // Scaled once, from the glyph straight to the canvas's pixels, and drawn
    // pixel for pixel: drawing a smaller copy enlarged would blur it.
    const qreal dichte = p.device()->devicePixelRatio();
    // The tighter side decides. A glyph of 120 × 100 in a box of 24 × 18 at density 2 gets
    // min(0.2, 0.18) × 2 = 0.36, that is 43 × 36 device pixels.
    const qreal scale = std::min(box.width() / bild.width(), box.height() / bild.height()) * dichte;
    // At least one pixel each way, because scaling to an empty size would give a null image.
    const QSize size(std::max(1, static_cast<int>(std::lround(bild.width() * scale))),
                     std::max(1, static_cast<int>(std::lround(bild.height() * scale))));
    QImage klein = bild.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    klein.setDevicePixelRatio(dichte);
    const QPointF at(box.center().x() - size.width() / (2.0 * dichte),
                     box.center().y() - size.height() / (2.0 * dichte));
    // Rounds to a whole device pixel: at density 2, x 21.3 becomes 42.6, then 43, and is drawn at
    // 21.5.
    p.drawImage(QPointF(std::round(at.x() * dichte) / dichte, std::round(at.y() * dichte) / dichte), klein);
}

QPainterPath herzPfad(const QRectF& b)
{
    // Maps fractions from 0 to 1 onto the box, so the shape stretches with it.
    auto pt = [&b](qreal x, qreal y) { return QPointF(b.left() + x * b.width(), b.top() + y * b.height()); };
    QPainterPath path;
    // Starts at the notch and runs down the left half to the point, then back up the right. The
    // right half mirrors the left (x becomes 1 - x), so a control point has to be changed on both
    // sides.
    path.moveTo(pt(0.5, 0.22));
    path.cubicTo(pt(0.5, 0.08), pt(0.38, 0.0), pt(0.26, 0.0));
    path.cubicTo(pt(0.10, 0.0), pt(0.0, 0.13), pt(0.0, 0.30));
    path.cubicTo(pt(0.0, 0.58), pt(0.32, 0.74), pt(0.5, 1.0));
    path.cubicTo(pt(0.68, 0.74), pt(1.0, 0.58), pt(1.0, 0.30));
    path.cubicTo(pt(1.0, 0.13), pt(0.90, 0.0), pt(0.74, 0.0));
    path.cubicTo(pt(0.62, 0.0), pt(0.5, 0.08), pt(0.5, 0.22));
    path.closeSubpath();
    return path;
}

QPainterPath pikPfad(const QRectF& b)
{
    auto pt = [&b](qreal x, qreal y) { return QPointF(b.left() + x * b.width(), b.top() + y * b.height()); };
    QPainterPath path;
    // The blade: a heart turned point up, over the upper three quarters.
    path.moveTo(pt(0.5, 0.0));
    // As in the heart, the halves mirror each other around x 0.5. The stem joins at y 0.66, above
    // the blade's lower edge at 0.79, as a neck from 0.47 to 0.53.
    path.cubicTo(pt(0.34, 0.22), pt(0.0, 0.34), pt(0.0, 0.56));
    path.cubicTo(pt(0.0, 0.70), pt(0.10, 0.79), pt(0.25, 0.79));
    path.cubicTo(pt(0.36, 0.79), pt(0.44, 0.73), pt(0.47, 0.66));
    // The stem, flaring out to the foot.
    path.cubicTo(pt(0.46, 0.82), pt(0.40, 0.93), pt(0.28, 1.0));
    path.lineTo(pt(0.72, 1.0));
    path.cubicTo(pt(0.60, 0.93), pt(0.54, 0.82), pt(0.53, 0.66));
    path.cubicTo(pt(0.56, 0.73), pt(0.64, 0.79), pt(0.75, 0.79));
    path.cubicTo(pt(0.90, 0.79), pt(1.0, 0.70), pt(1.0, 0.56));
    path.cubicTo(pt(1.0, 0.34), pt(0.66, 0.22), pt(0.5, 0.0));
    path.closeSubpath();
    return path;
}

void rahmen(QPainter& p, int w, int h, const QColor& farbe, qreal breite, qreal radius)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(farbe, breite));
    // A pen covers half its width on either side of the line. With width 2 on a canvas 90 wide,
    // the rectangle runs from 1 to 89 and the stroke fills 0 to 2 and 88 to 90.
    const qreal half = breite / 2;
    p.drawRoundedRect(QRectF(half, half, w - breite, h - breite), radius, radius);
    p.restore();
}

void schrift(QPainter& p, const QRectF& box, const QString& text, const QColor& farbe, qreal px, bool bold,
             int flags, bool condensed)
{
    p.save();
    QFont font(TextFamily);
    // Sizes are rounded to whole units, so 5.5 becomes 6; px must round to at least 1.
    font.setPixelSize(static_cast<int>(std::lround(px)));
    font.setBold(bold);
    if (condensed)
        font.setStretch(QFont::Condensed);
    // Without hinting the letters aren't fitted to the pixel grid, which keeps their proportions
    // alike at both densities.
    font.setHintingPreference(QFont::PreferNoHinting);
    p.setFont(font);
    p.setPen(farbe);
    p.drawText(box, flags, text);
    p.restore();
}

QLinearGradient senkrecht(qreal y0, qreal y1, const QColor& a, const QColor& b)
{
    // The positions are in the painter's coordinates, not relative to the shape filled. Beyond y0
    // and y1 the end colours simply continue.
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

void kasten(QPainter& p, const QRectF& r, qreal radius, const QBrush& fill, const QColor& rand, qreal stift)
{
    // Unlike rahmen and schrift, this and led leave their pen and brush set on the painter, so
    // callers choose their own again before drawing on.
    p.setPen(rand.isValid() ? QPen(rand, stift) : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawRoundedRect(r, radius, radius);
}

void led(QPainter& p, const QPointF& c, const QColor& farbe, qreal r)
{
    // The glow reaches 2.2 r, and the full colour sits at 0.45 of that, about r itself. The outer
    // stop keeps the same colour with alpha 0, so the edge fades without darkening.
    QRadialGradient g(c, r * 2.2);
    g.setColorAt(0, farbe.lighter(160));
    g.setColorAt(0.45, farbe);
    g.setColorAt(1, QColor(farbe.red(), farbe.green(), farbe.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r * 2.2, r * 2.2);
}

QColor mische(const QColor& a, const QColor& b, qreal t)
{
    // t isn't clamped, so it has to stay within 0 to 1 or a channel may leave 0 to 255. Black
    // towards (130, 90, 210) at 0.5 gives (65, 45, 105).
    auto lerp = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

double Zufall::naechste()
{
    // Numerical Recipes' 32-bit linear congruential step; the top 24 bits are used.
    state_ = state_ * 1664525u + 1013904223u;
    // The unsigned state wraps at 32 bits. The shift leaves 0 to 16777215, so the quotient stays
    // below 1; seed 0 first yields 3960563 / 16777216, about 0.236.
    return static_cast<double>(state_ >> 8) / 16777216.0;
}

} // namespace bildgen
