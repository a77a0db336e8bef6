// Shared ground of the reliability tests: an answerer for every message box, the
// faults a picture file can have on disk, and reading the cells of the board.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "qt_program_fixture.h"

namespace reliability {

// What a message box showed, and whether the main window was on screen by then.
struct ShownBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool mainWindowVisible = false;
};

// While it lives, records every message box that opens and answers it with its
// default button as soon as the box's own loop runs, so that any number of boxes,
// none included, passes without a wait. whileOpen, when set, runs first, with the
// box still on screen.
class BoxWatch : public QObject {
public:
    BoxWatch() { qApp->installEventFilter(this); }
    ~BoxWatch() override { qApp->removeEventFilter(this); }
    BoxWatch(const BoxWatch&) = delete;
    BoxWatch& operator=(const BoxWatch&) = delete;

    std::vector<ShownBox> boxes;
    std::function<void(QMessageBox*)> whileOpen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (event->type() != QEvent::Show || box == nullptr || !box->isWindow())
            return false;
        ShownBox shown{box->windowTitle(), box->text(), box->icon(), false};
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<ui::TPaarfix*>(top) && top->isVisible())
                shown.mainWindowVisible = true;
        boxes.push_back(shown);
        QTimer::singleShot(0, box, [this, box] {
            if (whileOpen)
                whileOpen(box);
            QAbstractButton* answer = box->defaultButton();
            if (answer == nullptr && !box->buttons().isEmpty())
                answer = box->buttons().first();
            ASSERT_NE(answer, nullptr) << "a box without a button";
            answer->click();
        });
        return false;
    }
};

// What a picture file can be instead of a good picture.
enum class Fault {
    Missing,  // no file
    Folder,   // a folder of the file's name
    Empty,    // a file of 0 bytes: no error, an empty picture
};

// Gives the file of slot n of a set below dir the fault.
inline void spoil(const QString& dir, const pictures::TBildSatz& satz, int n, Fault fault)
{
    const QString path = uitest::onDisk(dir, pictures::Pfad(satz, n));
    switch (fault) {
    case Fault::Missing:
        ASSERT_TRUE(QFile::remove(path)) << path.toStdString();
        break;
    case Fault::Folder:
        ASSERT_TRUE(QFile::remove(path)) << path.toStdString();
        ASSERT_TRUE(QDir().mkpath(path)) << path.toStdString();
        break;
    case Fault::Empty: {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        break;
    }
    }
}

// The error box's text for a file that cannot be opened, with the path as the program builds it.
inline QString cannotOpen(const pictures::TBildSatz& satz, int n)
{
    return QString::fromStdString("Datei " + rtl::cp1252ToUtf8(pictures::Pfad(satz, n)) + " kann nicht geöffnet werden.");
}

// The index in pictures::BildSaetze of a set, which picks the colours of its test pictures.
inline int setIndex(const pictures::TBildSatz& satz)
{
    for (int i = 0; i < 4; ++i)
        if (pictures::BildSaetze[static_cast<std::size_t>(i)] == &satz)
            return i;
    return -1;
}

// Whether slot n holds the test picture n of the set.
inline bool holds(ui::TPaarfix& w, int n, const pictures::TBildSatz& satz)
{
    const auto& bild = w.Bilder()[n];
    return bild && platform::imageOf(*bild)
                       == uitest::picture(setIndex(satz), n, satz.cellWidth, satz.cellHeight);
}

// Whether the cell shows the top-left 60 × 60 pixels of pic (less the outermost
// ring, which the focus rectangle inverts) in an image of Tisch. That part lies
// inside the cell for every picture, even one taller or wider than the cell.
inline bool showsCorner(ui::TPaarfix& w, const QImage& board, game::Cell cell, const QImage& pic)
{
    const QRect part(1, 1, 59, 59);
    const QPoint at = uitest::cellOrigin(w, cell.col, cell.row);
    return board.convertToFormat(QImage::Format_RGB32).copy(part.translated(at))
           == pic.convertToFormat(QImage::Format_RGB32).copy(part);
}

// Whether the cell shows no picture: the grid's fill at its top-left part, the
// highlight for the current cell while the grid has no focus.
inline bool showsNothing(ui::TPaarfix& w, const QImage& board, game::Cell cell)
{
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Highlight}) {
        QImage fill(60, 60, QImage::Format_RGB32);
        fill.fill(w.Tisch().palette().color(QPalette::Active, role));
        if (showsCorner(w, board, cell, fill))
            return true;
    }
    return false;
}

// Turns every pair face up, one matching turn after the other; the last one ends
// the game with "Geschafft!".
inline void findAllPairs(ui::TPaarfix& w)
{
    for (const auto& [a, b] : uitest::pairs(w)) {
        uitest::click(w, a);
        uitest::click(w, b);
    }
}

} // namespace reliability
