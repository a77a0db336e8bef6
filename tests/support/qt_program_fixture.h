// Shared ground of the main-window tests: picture folders on disk, the working
// folder, a shown main window, and reading the cards off the screen.
#pragma once

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pictures/bildsatz.h"
#include "bitmapimage.h"
#include "game/karten.h"
#include "paarfix.h"
#include "programm.h"
#include "rtl/cp1252.h"

namespace uitest {

// The file system path of a program path (Windows-1252, backslashes) below dir.
inline QString onDisk(const QString& dir, const std::string& programPath)
{
    QString p = QString::fromStdString(rtl::cp1252ToUtf8(programPath));
    p.replace(u'\\', u'/');
    return QDir(dir).filePath(p);
}

// Picture n of the set with index set: a colour of its own with a dark mark whose
// place depends on n, so that no two pictures look alike anywhere.
inline QImage picture(int set, int n, int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(20 + 15 * n, 40 + 50 * set, 250 - 15 * n));
    QPainter painter(&image);
    painter.fillRect(4 + 4 * n, 6 + 5 * n, 9, 7, QColor(10, 10, 10 + 20 * set));
    return image;
}

// Writes the thirteen pictures of set number set (its index in pictures::BildSaetze) below dir.
inline void writeSet(const QString& dir, int set)
{
    const pictures::TBildSatz& satz = *pictures::BildSaetze[static_cast<std::size_t>(set)];
    for (int n = 0; n < pictures::Bildzahl; ++n) {
        const QString path = onDisk(dir, pictures::Pfad(satz, n));
        QDir().mkpath(QFileInfo(path).path());
        ASSERT_TRUE(picture(set, n, satz.cellWidth, satz.cellHeight).save(path, "BMP")) << path.toStdString();
    }
}

// The index in pictures::BildSaetze of each set.
enum SetIndex { ComputerSet = 0, TiereSet = 1, SpielkartenSet = 2, UrlaubSet = 3 };

// A folder with all four picture sets, written once for the whole test program.
inline QString fullPictureFolder()
{
    static QTemporaryDir dir;
    static const bool written = [] {
        for (int set = 0; set < 4; ++set)
            writeSet(dir.path(), set);
        return true;
    }();
    (void)written;
    return dir.path();
}

// Makes dir the working folder until destroyed.
class WorkingFolder {
public:
    explicit WorkingFolder(const QString& dir) : previous_(QDir::currentPath()) { EXPECT_TRUE(QDir::setCurrent(dir)); }
    ~WorkingFolder() { QDir::setCurrent(previous_); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    QString previous_;
};

// Whether the image shows pic with its top-left corner at topLeft. The outermost
// pixel ring is left out: the focus rectangle of the current cell inverts it.
inline bool shows(const QImage& shot, QPoint topLeft, const QImage& pic)
{
    const QRect inner = pic.rect().adjusted(1, 1, -1, -1);
    const QImage want = pic.convertToFormat(QImage::Format_RGB32).copy(inner);
    const QImage have = shot.convertToFormat(QImage::Format_RGB32).copy(inner.translated(topLeft));
    return want == have;
}

// Where a cell's picture lies in Tisch's widget coordinates.
inline QPoint cellOrigin(ui::TPaarfix& w, int col, int row)
{
    return platform::TDrawGrid::clientToWidget(w.Tisch().CellRect(col, row).topLeft());
}

// A click in the middle of a cell, through the real grid.
inline void click(ui::TPaarfix& w, game::Cell cell, Qt::MouseButton button = Qt::LeftButton)
{
    const QPoint at = platform::TDrawGrid::clientToWidget(w.Tisch().CellRect(cell.col, cell.row).center());
    QTest::mouseClick(&w.Tisch(), button, Qt::NoModifier, at);
}

// A left click in the middle of a cell sent through the window system, where a
// modal window blocks the input of the others (QTest's widget clicks bypass that).
inline void clickThroughWindow(ui::TPaarfix& w, game::Cell cell)
{
    const QPoint at
        = w.Tisch().mapTo(&w, platform::TDrawGrid::clientToWidget(w.Tisch().CellRect(cell.col, cell.row).center()));
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

// What the window's backing store holds for Tisch now, that is what the screen
// shows, without painting anything anew (grab() would paint from Karten).
inline QImage onScreen(ui::TPaarfix& w)
{
    const QImage shot = w.screen()->grabWindow(w.winId()).toImage();
    return shot.copy(QRect(w.Tisch().mapTo(&w, QPoint(0, 0)), w.Tisch().size()));
}

// What painting Tisch now gives.
inline QImage painted(ui::TPaarfix& w) { return w.Tisch().grab().toImage(); }

// Whether the cell shows the picture of slot n (as loaded into the window) in an image of Tisch.
inline bool cellShows(ui::TPaarfix& w, const QImage& image, game::Cell cell, int n)
{
    return shows(image, cellOrigin(w, cell.col, cell.row), platform::imageOf(*w.Bilder()[n]));
}

// Whether every cell of an image of Tisch shows the card back.
inline bool allBacks(ui::TPaarfix& w, const QImage& image)
{
    for (int r = 0; r < game::Zeilen; ++r)
        for (int c = 0; c < game::Spalten; ++c)
            if (!cellShows(w, image, {c, r}, 0))
                return false;
    return true;
}

// The two cells of each picture number 1..12 (index 0..11), found in Karten after a deal.
inline std::vector<std::pair<game::Cell, game::Cell>> pairs(ui::TPaarfix& w)
{
    std::vector<std::pair<game::Cell, game::Cell>> found(game::Paare + 1);
    for (int r = 0; r < game::Zeilen; ++r)
        for (int c = 0; c < game::Spalten; ++c) {
            auto& p = found[static_cast<std::size_t>(w.Spielstand().Karten(c, r).Bild)];
            (p.first.col < 0 ? p.first : p.second) = {c, r};
        }
    found.erase(found.begin());
    return found;
}

// Deals and starts a game, as the player does from the menu.
inline void dealAndStart(ui::TPaarfix& w)
{
    w.NeuMischen->trigger();
    w.Spielbeginn->trigger();
    EXPECT_TRUE(w.Tisch().isEnabled());
}

// A turn that misses: the first cards of the pairs of pictures a + 1 and b + 1.
// Returns the two cells.
inline std::pair<game::Cell, game::Cell> miss(ui::TPaarfix& w, int a = 0, int b = 1)
{
    const auto p = pairs(w);
    const game::Cell first = p[static_cast<std::size_t>(a)].first;
    const game::Cell second = p[static_cast<std::size_t>(b)].first;
    click(w, first);
    click(w, second);
    return {first, second};
}

// Everything a close query or a help window must leave as it was.
struct Snapshot {
    game::TSpielstand stand;
    bool tischEnabled;
    bool spielbeginnEnabled;
    QStringList fields;

    explicit Snapshot(ui::TPaarfix& w)
        : stand(w.Spielstand())
        , tischEnabled(w.Tisch().isEnabled())
        , spielbeginnEnabled(w.Spielbeginn->isEnabled())
        , fields{w.LabeledEditV->text(), w.LabeledEditF->text(), w.LabeledEditT->text()}
    {
    }
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

// The program (main window, then the three help windows) started in a working
// folder with all four picture sets, the main window shown as the message loop
// shows it.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::make_unique<WorkingFolder>(fullPictureFolder());
        programm = std::make_unique<ui::TProgramm>();
        w().show();
        w().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w()));
    }

    void TearDown() override
    {
        programm.reset();
        folder.reset();
    }

    ui::TPaarfix& w() { return programm->Paarfix(); }
    const game::TKarten& karten() { return w().Spielstand().Karten; }

    std::unique_ptr<WorkingFolder> folder;
    std::unique_ptr<ui::TProgramm> programm;
};

} // namespace uitest
