// Folders of pictures on disk for the widget tests: the test pictures of the four
// sets as Qt images (and at twice their size), written where the program looks for
// them, the faults a file can have there, and one folder with every set for a
// whole test program.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

#include "pictures/bildsatz.h"
#include "test_pictures.h"
#include "working_folder.h"

namespace testsupport {

// The index in pictures::BildSaetze of each set.
enum SetIndex { ComputerSet = 0, TiereSet = 1, SpielkartenSet = 2, UrlaubSet = 3 };

// The file system path of a program path (Windows-1252, backslashes) below dir.
inline QString onDisk(const QString& dir, const std::string& programPath)
{
    return QDir(dir).filePath(QString::fromStdString(onDisk(programPath)));
}

// The colour of slot n of the set with index set, as colourOf gives it.
inline QColor colour(int set, int n) { return QColor(colourOf(set, n)); }

// Test picture n of the set with index set: its colour with a dark mark whose
// place depends on n, so that no two pictures look alike anywhere. The middle of
// a cell of either size stays clear of the mark.
inline QImage picture(int set, int n, int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour(set, n));
    QPainter painter(&image);
    painter.fillRect(4 + 4 * n, 6 + 5 * n, 9, 7, QColor(10, 10, 10 + 20 * set));
    return image;
}

// The colour of the twice-size test picture of slot n, unlike every colour().
inline QColor sharpColour(int set, int n) { return QColor(colourOf(set, n) ^ 0x00AA55); }

// The twice-size test picture of slot n, 2w × 2h: its own colour (so that a cell
// tells which file it shows), the mark at twice its place and size, and a
// checkerboard of single pixels near the bottom-left corner, which shows any
// shift or scaling. The middle stays clear, as in picture().
inline QImage sharpPicture(int set, int n, int w, int h)
{
    QImage image(2 * w, 2 * h, QImage::Format_RGB32);
    image.fill(sharpColour(set, n));
    QPainter painter(&image);
    painter.fillRect(2 * (4 + 4 * n), 2 * (6 + 5 * n), 18, 14, QColor(10, 10, 10 + 20 * set));
    for (int y = 2 * h - 36; y < 2 * h - 4; ++y)
        for (int x = 4; x < 36; ++x)
            if ((x + y) % 2 == 0)
                painter.fillRect(x, y, 1, 1, Qt::black);
    return image;
}

// Writes image to path (UTF-8, slashes) as a BMP file, making its folder.
inline void writeBmp(const QString& path, const QImage& image)
{
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_TRUE(image.save(path, "BMP")) << path.toStdString();
}

// Writes the thirteen test pictures of the set with index set below dir, at the
// set's cell size.
inline void writeSet(const QString& dir, int set)
{
    const pictures::TBildSatz& satz = *pictures::BildSaetze[static_cast<std::size_t>(set)];
    for (int n = 0; n < pictures::Bildzahl; ++n)
        writeBmp(onDisk(dir, pictures::Pfad(satz, n)), picture(set, n, satz.cellWidth, satz.cellHeight));
}

// What a picture file can be instead of a good picture.
enum class Fault {
    Missing,  // no file
    Folder,   // a folder of the file's name
    Empty,    // a file of 0 bytes: no error, an empty picture
};

// A temporary folder with the test pictures of the given sets, removed with it.
class PictureFolder {
public:
    explicit PictureFolder(std::initializer_list<SetIndex> sets = {ComputerSet, TiereSet, SpielkartenSet, UrlaubSet})
    {
        EXPECT_TRUE(dir_.isValid());
        for (SetIndex set : sets)
            writeSet(path(), set);
    }

    QString path() const { return dir_.path(); }
    // The file of slot n of a set.
    QString file(const pictures::TBildSatz& satz, int n) const { return onDisk(path(), pictures::Pfad(satz, n)); }
    // Writes the set's test pictures again, over whatever is there.
    void write(SetIndex set) const { writeSet(path(), set); }

    // The twice-size file of slot n of a set, beside the slot's own.
    QString sharpFile(const pictures::TBildSatz& satz, int n) const
    {
        return onDisk(path(), pictures::Pfad2x(satz, n));
    }
    // Writes the set's thirteen twice-size test pictures.
    void writeSharp(SetIndex set) const
    {
        const pictures::TBildSatz& satz = *pictures::BildSaetze[static_cast<std::size_t>(set)];
        for (int n = 0; n < pictures::Bildzahl; ++n)
            writeBmp(sharpFile(satz, n), sharpPicture(set, n, satz.cellWidth, satz.cellHeight));
    }

    // Gives the file of slot n of a set the fault.
    void spoil(const pictures::TBildSatz& satz, int n, Fault fault) const
    {
        const QString at = file(satz, n);
        switch (fault) {
        case Fault::Missing:
            ASSERT_TRUE(QFile::remove(at)) << at.toStdString();
            break;
        case Fault::Folder:
            ASSERT_TRUE(QFile::remove(at)) << at.toStdString();
            ASSERT_TRUE(QDir().mkpath(at)) << at.toStdString();
            break;
        case Fault::Empty:
            overwrite(satz, n, {});
            break;
        }
    }

    // Replaces the bytes of the file of slot n of a set.
    void overwrite(const pictures::TBildSatz& satz, int n, const QByteArray& bytes) const
    {
        QFile f(file(satz, n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << f.fileName().toStdString();
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

private:
    QTemporaryDir dir_;
};

// A folder with all four sets, written once for the whole test program.
inline QString fullPictureFolder()
{
    static const PictureFolder folder;
    return folder.path();
}

} // namespace testsupport
