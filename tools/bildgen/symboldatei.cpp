// Writing the program icon as an .ico file of classic bitmap and PNG images.
#include "symboldatei.h"

#include <QFile>
#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "bildgen.h"

namespace bildgen {

namespace {

using Bytes = std::vector<unsigned char>;

// Low byte first, whatever the machine's own byte order; bits above the sixteenth are dropped.
void le16(Bytes& out, std::uint32_t v)
{
    out.push_back(static_cast<unsigned char>(v & 0xFF));
    out.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}

// The low half goes first: 0x12345678 becomes 78 56 34 12.
void le32(Bytes& out, std::uint32_t v)
{
    le16(out, v & 0xFFFF);
    le16(out, v >> 16);
}

// The squared distance in RGB, alpha left out. At most 3 × 255² = 195075, so it fits an int.
int abstand(QRgb a, QRgb b)
{
    const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
    return r * r + g * g + bl * bl;
}

// The table must not be empty. Among equally near colours the first wins, and an exact match has
// distance 0.
int naechste(const std::vector<QRgb>& tabelle, QRgb farbe)
{
    const auto besser = [&](QRgb a, QRgb b) { return abstand(a, farbe) < abstand(b, farbe); };
    return static_cast<int>(std::min_element(tabelle.begin(), tabelle.end(), besser) - tabelle.begin());
}

bool deckend(QRgb pixel) { return qAlpha(pixel) >= 128; }

// The colour table of a classic image: the VGA colours for 4 bits; for 8, black
// first (what a transparent pixel holds, so that the mask leaves the ground as it
// is), then the picture's opaque colours, or the 6 × 6 × 6 cube if they are more
// than 256.
std::vector<QRgb> farbtabelle(const QImage& bild, int bits)
{
    if (bits == 4)
        return {Vga.begin(), Vga.end()};
    std::vector<QRgb> tabelle{qRgb(0, 0, 0)};
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb pixel = bild.pixel(x, y);
            // Alpha is dropped here, so pixels of one colour with different opacity share an
            // entry; opaque black finds the one already there.
            const QRgb farbe = qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
            if (deckend(pixel) && std::find(tabelle.begin(), tabelle.end(), farbe) == tabelle.end())
                tabelle.push_back(farbe);
        }
    // The leading black counts towards the 256.
    if (tabelle.size() <= 256)
        return tabelle;
    tabelle.clear();
    // Colour (r, g, b) gets index 36r + 6g + b, 216 entries in all. The first is black again, so
    // index 0 keeps its meaning for transparent pixels.
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                tabelle.push_back(qRgb(r * 51, g * 51, b * 51));
    return tabelle;
}

// The image as an icon resource holds it: a BITMAPINFOHEADER of twice the height,
// the colour table, the colour rows and the mask's rows, each bottom-up and padded
// to four bytes.
Bytes klassisch(const QImage& quelle, int bits)
{
    // This format holds colours not multiplied by alpha, so the channels can be read and stored as
    // they are.
    const QImage bild = quelle.convertToFormat(QImage::Format_ARGB32);
    const int w = bild.width(), h = bild.height();
    const std::vector<QRgb> tabelle = bits == 32 ? std::vector<QRgb>{} : farbtabelle(bild, bits);
    const int farben = bits == 32 ? 0 : 1 << bits;
    // Bits rounded up to whole 32-bit words, then counted in bytes: 20 pixels at 4 bits are 80
    // bits, three words, 12 bytes. The mask row of the same image takes 4.
    const int zeile = (w * bits + 31) / 32 * 4;
    const int maskenzeile = (w + 31) / 32 * 4;
    Bytes out;
    // The header's fields follow in their fixed order, starting with its own size in bytes.
    le32(out, 40);
    le32(out, static_cast<std::uint32_t>(w));
    le32(out, static_cast<std::uint32_t>(2 * h));
    le16(out, 1);
    le16(out, static_cast<std::uint32_t>(bits));
    le32(out, 0);  // BI_RGB
    le32(out, static_cast<std::uint32_t>((zeile + maskenzeile) * h));
    for (int i = 0; i < 4; ++i)
        le32(out, 0);  // resolution, colours used (all), important colours
    // Writes all 16 or 256 entries, filling up with black when the picture has fewer colours: the
    // header promises a full table, and the rows start right behind it.
    for (int i = 0; i < farben; ++i) {
        const QRgb farbe = i < static_cast<int>(tabelle.size()) ? tabelle[static_cast<std::size_t>(i)] : 0;
        out.insert(out.end(), {static_cast<unsigned char>(qBlue(farbe)), static_cast<unsigned char>(qGreen(farbe)),
                               static_cast<unsigned char>(qRed(farbe)), 0});
    }
    for (int y = h - 1; y >= 0; --y) {
        Bytes reihe(static_cast<std::size_t>(zeile), 0);
        for (int x = 0; x < w; ++x) {
            const QRgb pixel = bild.pixel(x, y);
            if (bits == 32) {
                const auto p = reihe.begin() + 4 * x;
                p[0] = static_cast<unsigned char>(qBlue(pixel));
                p[1] = static_cast<unsigned char>(qGreen(pixel));
                p[2] = static_cast<unsigned char>(qRed(pixel));
                p[3] = static_cast<unsigned char>(qAlpha(pixel));
                continue;
            }
            const int index = deckend(pixel) ? naechste(tabelle, pixel | 0xFF000000u) : 0;
            // At 4 bits two pixels share a byte, the left one in the upper half: indices 3 and 12
            // give 0x3C. The |= relies on the row starting out as zeros.
            if (bits == 8)
                reihe[static_cast<std::size_t>(x)] = static_cast<unsigned char>(index);
            else
                reihe[static_cast<std::size_t>(x / 2)] |= static_cast<unsigned char>(x % 2 ? index : index << 4);
        }
        out.insert(out.end(), reihe.begin(), reihe.end());
    }
    for (int y = h - 1; y >= 0; --y) {
        Bytes reihe(static_cast<std::size_t>(maskenzeile), 0);
        for (int x = 0; x < w; ++x) {
            const QRgb pixel = bild.pixel(x, y);
            // With 32 bits the alpha channel carries partial transparency, so the mask marks only
            // pixels that are fully clear. The leftmost pixel is the highest bit: x = 10 sets 0x20
            // in byte 1.
            if (bits == 32 ? qAlpha(pixel) == 0 : !deckend(pixel))
                reihe[static_cast<std::size_t>(x / 8)] |= static_cast<unsigned char>(0x80 >> (x % 8));
        }
        out.insert(out.end(), reihe.begin(), reihe.end());
    }
    return out;
}

Bytes lies(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    const QByteArray inhalt = file.readAll();
    return {inhalt.begin(), inhalt.end()};
}

} // namespace

// Header and directory grow in kopf while the image data collects in daten, both in the order of
// bilder, as the offsets require. An empty list gives a bare header of six bytes.
void schreibeIco(const std::vector<Symbolbild>& bilder, const QString& path)
{
    std::vector<Bytes> daten;
    Bytes kopf;
    le16(kopf, 0);
    le16(kopf, 1);  // an icon
    le16(kopf, static_cast<std::uint32_t>(bilder.size()));
    // The first image starts behind the header and all directory entries: 6 + 3 × 16 = 54 for
    // three images.
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(bilder.size());
    for (const Symbolbild& b : bilder) {
        // A PNG is decoded only to learn its size; the bytes stored are those of the file. One
        // that does not load gives a null image and ends in the exception.
        const QImage groesse = b.bits ? b.bild : QImage(b.png);
        if (groesse.isNull() || groesse.width() > 256 || groesse.height() > 256)
            throw std::runtime_error("no icon image of at most 256 pixels for " + path.toStdString());
        daten.push_back(b.bits ? klassisch(b.bild, b.bits) : lies(b.png));
        // A byte each for width and height, 0 standing for 256; the colour count
        // below 256 colours, one plane, the bits, the image's size and place.
        kopf.push_back(static_cast<unsigned char>(groesse.width() % 256));
        kopf.push_back(static_cast<unsigned char>(groesse.height() % 256));
        kopf.push_back(static_cast<unsigned char>(b.bits == 4 ? 16 : 0));
        // A reserved byte.
        kopf.push_back(0);
        le16(kopf, 1);
        le16(kopf, static_cast<std::uint32_t>(b.bits ? b.bits : 32));
        le32(kopf, static_cast<std::uint32_t>(daten.back().size()));
        le32(kopf, offset);
        offset += static_cast<std::uint32_t>(daten.back().size());
    }
    // Opened only now that the images are read and converted, so bad input throws before an
    // existing file at path is truncated.
    QFile file(path);
    // Comparing with the length catches short writes as well as the -1 of a failed one.
    const auto schreibe = [&](const Bytes& b) {
        const auto laenge = static_cast<qint64>(b.size());
        return file.write(reinterpret_cast<const char*>(b.data()), laenge) == laenge;
    };
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && schreibe(kopf);
    for (const Bytes& d : daten)
        ok = ok && schreibe(d);
    // QFile buffers, so a write may fail only when flushed.
    if (!ok || !file.flush())
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace bildgen
