// bildgen: draws the 52 card pictures, the program icon in five sizes and the
// author picture, and writes them below the project root.
//
//   bildgen [--root DIR] [--sheet FILE.png] [--zoom N]
//
// DIR (default: the working folder) is the project root. --sheet also writes a
// contact sheet of everything drawn, N times enlarged, for looking the pictures over.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "bildgen.h"
#include "bmpdatei.h"
#include "malen.h"
#include "rtl/cp1252.h"

namespace {

using namespace bildgen;

struct Gemalt {
    const view::TBildSatz* satz;
    Satz bilder;
};

// The file of slot n below root, in UTF-8 with forward slashes.
QString dateiname(const QString& root, const view::TBildSatz& satz, int n)
{
    std::string pfad = rtl::cp1252ToUtf8(view::Pfad(satz, n));
    for (char& ch : pfad)
        if (ch == '\\')
            ch = '/';
    if (pfad.rfind("./", 0) == 0)
        pfad.erase(0, 2);
    return root + '/' + QString::fromStdString(pfad);
}

void schreibePng(const QImage& image, const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    if (!image.save(path, "PNG"))
        throw std::runtime_error("cannot write " + path.toStdString());
    std::printf("%s\n", qPrintable(path));
}

void kontaktbogen(const std::vector<Gemalt>& saetze, const std::vector<QImage>& extra, int zoom,
                  const QString& path)
{
    constexpr int Abstand = 6;
    int breite = 0, hoehe = Abstand;
    for (const Gemalt& g : saetze) {
        breite = std::max(breite, view::Bildzahl * (g.satz->cellWidth + Abstand) + Abstand);
        hoehe += g.satz->cellHeight + Abstand;
    }
    int extraBreite = Abstand, extraHoehe = 0;
    for (const QImage& img : extra) {
        extraBreite += img.width() + Abstand;
        extraHoehe = std::max(extraHoehe, img.height());
    }
    breite = std::max(breite, extraBreite);
    hoehe += extraHoehe + Abstand;

    QImage sheet(breite * zoom, hoehe * zoom, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0, 128, 0));
    QPainter p(&sheet);
    p.scale(zoom, zoom);
    int y = Abstand;
    for (const Gemalt& g : saetze) {
        int x = Abstand;
        for (const QImage& bild : g.bilder) {
            p.drawImage(x, y, bild);
            x += bild.width() + Abstand;
        }
        y += g.satz->cellHeight + Abstand;
    }
    int x = Abstand;
    for (const QImage& img : extra) {
        p.drawImage(x, y, img);
        x += img.width() + Abstand;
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

    std::vector<Gemalt> saetze{{&view::Spielkarten, spielkarten()},
                               {&view::Urlaub, urlaub()},
                               {&view::Tiere, tiere()},
                               {&view::Computer, computer()}};
    for (const Gemalt& g : saetze) {
        for (int n = 0; n < view::Bildzahl; ++n) {
            const QImage& bild = g.bilder[static_cast<std::size_t>(n)];
            if (bild.width() != g.satz->cellWidth || bild.height() != g.satz->cellHeight)
                throw std::runtime_error("picture of the wrong size for " + view::Pfad(*g.satz, n));
            const QString path = dateiname(root, *g.satz, n);
            QDir().mkpath(QFileInfo(path).path());
            schreibeBmp24(bild, path);
            std::printf("%s\n", qPrintable(path));
        }
    }

    std::vector<QImage> extra;
    const QImage symbol = programmsymbol(32);
    schreibePng(symbol, root + "/resources/paarfix-32.png");
    extra.push_back(symbol);
    for (int size : {48, 64, 128, 256}) {
        const QImage gross = programmsymbol(size);
        schreibePng(gross, root + QStringLiteral("/resources/icons/paarfix-%1.png").arg(size));
        extra.push_back(gross);
    }
    const QImage autor = autorbild();
    schreibeBmp24(autor, root + "/resources/autor.bmp");
    std::printf("%s\n", qPrintable(root + "/resources/autor.bmp"));
    extra.insert(extra.begin(), autor);

    if (!sheet.isEmpty())
        kontaktbogen(saetze, extra, zoom, sheet);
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
