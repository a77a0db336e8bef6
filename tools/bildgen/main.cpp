// bildgen: draws the 52 card pictures, the program icon at the desktop's sizes
// and the author picture, each at its own size and again at twice its size for
// screens scaled to 200 %, and writes them below the project root, the icon also
// as the Windows program's icon file.
//
//   bildgen [--root DIR] [--sheet FILE.png] [--zoom N]
//
// DIR (default: the working folder) is the project root. --sheet also writes
// two contact sheets of everything drawn, for looking the pictures over:
// FILE.png with the pictures at their own size enlarged N times, and
// FILE@2x.png with the twice-size pictures in the same layout at N / 2 times
// their pixels (at least their own pixels); at an even N both are one size.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "bildgen.h"
#include "bmpdatei.h"
#include "malen.h"
#include "symboldatei.h"
#include "rtl/cp1252.h"

namespace {

using namespace bildgen;

// The icon sizes of the desktop's hicolor theme that the icon is made for.
constexpr int Symbolgroessen[] = {16, 22, 24, 32, 48, 64, 128, 256};
// The sizes that the Windows icon file holds as classic bitmaps, in 16 and 256
// colours and 32 bits, for older shells and views that take no PNG image; the
// other sizes it holds as their PNG files.
constexpr int Klassisch[] = {16, 32};

struct Gemalt {
    const pictures::TBildSatz* satz;
    Satz bilder;
};

// Everything drawn at one density: the four sets, then the author picture and the icons.
struct Ernte {
    std::vector<Gemalt> saetze;
    std::vector<QImage> extra;
};

// What an icon's file name gets before its extension at a density: nothing at 1,
// "@2x" at 2, as the pictures' twice-size files have it.
QString zusatz(int dichte)
{
    return dichte == 1 ? QString() : QStringLiteral("@%1x").arg(dichte);
}

// The file of slot n below root at a density, in UTF-8 with forward slashes.
QString dateiname(const QString& root, const pictures::TBildSatz& satz, int n, int dichte)
{
    std::string pfad = rtl::cp1252ToUtf8(dichte == 1 ? pictures::Pfad(satz, n) : pictures::Pfad2x(satz, n));
    for (char& ch : pfad)
        if (ch == '\\')
            ch = '/';
    if (pfad.rfind("./", 0) == 0)
        pfad.erase(0, 2);
    return root + '/' + QString::fromStdString(pfad);
}

QString symboldatei(const QString& root, int size, int dichte)
{
    // The pixel-drawn 32 is the one the program shows itself; it lies beside the author picture.
    if (size == 32 && dichte == 1)
        return root + "/resources/paarfix-32.png";
    return root + QStringLiteral("/resources/icons/paarfix-%1%2.png").arg(size).arg(zusatz(dichte));
}

void pruefeGroesse(const QImage& bild, int w, int h, int dichte, const std::string& was)
{
    if (bild.width() != w * dichte || bild.height() != h * dichte)
        throw std::runtime_error("picture of the wrong size for " + was);
}

void schreibePng(const QImage& image, const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    if (!image.save(path, "PNG"))
        throw std::runtime_error("cannot write " + path.toStdString());
    std::printf("%s\n", qPrintable(path));
}

void schreibeBmp(const QImage& image, const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    schreibeBmp24(image, path);
    std::printf("%s\n", qPrintable(path));
}

Ernte maleAlles(const QString& root, int dichte)
{
    Ernte ernte;
    ernte.saetze = {{&pictures::Spielkarten, spielkarten(dichte)},
                    {&pictures::Urlaub, urlaub(dichte)},
                    {&pictures::Tiere, tiere(dichte)},
                    {&pictures::Computer, computer(dichte)}};
    for (const Gemalt& g : ernte.saetze) {
        for (int n = 0; n < pictures::Bildzahl; ++n) {
            const QImage& bild = g.bilder[static_cast<std::size_t>(n)];
            pruefeGroesse(bild, g.satz->cellWidth, g.satz->cellHeight, dichte, pictures::Pfad(*g.satz, n));
            schreibeBmp(bild, dateiname(root, *g.satz, n, dichte));
        }
    }

    const QImage autor = autorbild(dichte);
    pruefeGroesse(autor, 150, 156, dichte, "the author picture");
    schreibeBmp(autor, root + "/resources/autor" + zusatz(dichte) + ".bmp");
    ernte.extra.push_back(autor);
    std::vector<Symbolbild> ico;
    for (int size : Symbolgroessen) {
        const QImage symbol = programmsymbol(size, dichte);
        pruefeGroesse(symbol, size, size, dichte, "the icon");
        schreibePng(symbol, symboldatei(root, size, dichte));
        ernte.extra.push_back(symbol);
        if (std::find(std::begin(Klassisch), std::end(Klassisch), size) == std::end(Klassisch))
            ico.push_back({{}, 0, symboldatei(root, size, dichte)});
        else
            for (int bits : {4, 8, 32})
                ico.push_back({symbol, bits, {}});
    }
    if (dichte == 1) {
        const QString path = root + "/resources/paarfix.ico";
        schreibeIco(ico, path);
        std::printf("%s\n", qPrintable(path));
    }
    return ernte;
}

// The size of a picture in its own coordinates, whatever its density.
QSize eigeneGroesse(const QImage& bild)
{
    return bild.deviceIndependentSize().toSize();
}

// A sheet with one row a set and a row of the extras below, laid out in the
// pictures' own coordinates; pro is the sheet's pixels for one of them.
void kontaktbogen(const Ernte& ernte, int pro, const QString& path)
{
    constexpr int Abstand = 6;
    int breite = 0, hoehe = Abstand;
    for (const Gemalt& g : ernte.saetze) {
        breite = std::max(breite, pictures::Bildzahl * (g.satz->cellWidth + Abstand) + Abstand);
        hoehe += g.satz->cellHeight + Abstand;
    }
    int extraBreite = Abstand, extraHoehe = 0;
    for (const QImage& img : ernte.extra) {
        extraBreite += eigeneGroesse(img).width() + Abstand;
        extraHoehe = std::max(extraHoehe, eigeneGroesse(img).height());
    }
    breite = std::max(breite, extraBreite);
    hoehe += extraHoehe + Abstand;

    QImage sheet(breite * pro, hoehe * pro, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0, 128, 0));
    // Without smooth scaling every picture pixel becomes a whole block of sheet pixels.
    QPainter p(&sheet);
    p.scale(pro, pro);
    int y = Abstand;
    for (const Gemalt& g : ernte.saetze) {
        int x = Abstand;
        for (const QImage& bild : g.bilder) {
            p.drawImage(x, y, bild);
            x += eigeneGroesse(bild).width() + Abstand;
        }
        y += g.satz->cellHeight + Abstand;
    }
    int x = Abstand;
    for (const QImage& img : ernte.extra) {
        p.drawImage(x, y, img);
        x += eigeneGroesse(img).width() + Abstand;
    }
    p.end();
    schreibePng(sheet, path);
}

int run(const QStringList& args)
{
    QString root = QStringLiteral(".");
    QString sheet;
    int zoom = 1;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--root" && i + 1 < args.size())
            root = args[++i];
        else if (args[i] == "--sheet" && i + 1 < args.size())
            sheet = args[++i];
        else if (args[i] == "--zoom" && i + 1 < args.size())
            zoom = std::max(1, args[++i].toInt());
        else {
            std::fprintf(stderr, "usage: bildgen [--root DIR] [--sheet FILE.png] [--zoom N]\n");
            return 2;
        }
    }
    pruefeSchriften();

    const Ernte einfach = maleAlles(root, 1);
    const Ernte doppelt = maleAlles(root, 2);
    if (!sheet.isEmpty()) {
        kontaktbogen(einfach, zoom, sheet);
        const QFileInfo info(sheet);
        const QString endung = info.suffix().isEmpty() ? QString() : '.' + info.suffix();
        const QString sheet2 = info.dir().filePath(info.completeBaseName() + zusatz(2) + endung);
        kontaktbogen(doppelt, 2 * std::max(1, zoom / 2), sheet2);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Drawing needs no screen; the offscreen platform keeps it runnable anywhere.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        return run(app.arguments());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bildgen: %s\n", e.what());
        return 1;
    }
}
