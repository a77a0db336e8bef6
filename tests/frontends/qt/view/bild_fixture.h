// Test pictures: solid-colour bitmap files, one distinct colour for each set and slot.
#pragma once

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "pictures/bildsatz.h"
#include "bitmap.h"
#include "bitmapimage.h"
#include "rtl/cp1252.h"

namespace testbild {

// The colour of slot n of the set with index set (0..3 in pictures::BildSaetze); any
// other set index gives a colour of its own too.
inline QColor colour(int set, int n)
{
    return QColor(20 + 15 * n, 40 + 50 * set, 250 - 15 * n);
}

// Writes a solid w × h picture to path (UTF-8, slashes) as a 24-bit BMP file.
inline void writeBmp(const QString& path, int w, int h, const QColor& c)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(c);
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_TRUE(image.save(path, "BMP")) << path.toStdString();
}

// The file system path of a program path (Windows-1252, backslashes), relative to dir.
inline QString onDisk(const QString& dir, const std::string& programPath)
{
    QString p = QString::fromStdString(rtl::cp1252ToUtf8(programPath));
    p.replace(u'\\', u'/');
    return QDir(dir).filePath(p);
}

// Writes the thirteen pictures of a set below dir, at the set's cell size.
inline void writeSet(const QString& dir, const pictures::TBildSatz& satz, int set)
{
    for (int n = 0; n < pictures::Bildzahl; ++n)
        writeBmp(onDisk(dir, pictures::Pfad(satz, n)), satz.cellWidth, satz.cellHeight, colour(set, n));
}

// A picture object holding a solid picture, read from a file below dir.
inline std::unique_ptr<bitmap::TBitmap> bitmap(const QString& dir, int w, int h, const QColor& c)
{
    const QString path = QDir(dir).filePath(QString("%1x%2-%3.bmp").arg(w).arg(h).arg(c.name().mid(1)));
    writeBmp(path, w, h, c);
    auto b = std::make_unique<bitmap::TBitmap>();
    b->LoadFromFile(path.toStdString());
    return b;
}

// The colour at the middle of a slot's picture; invalid for a slot without one.
inline QColor middle(const std::unique_ptr<bitmap::TBitmap>& b)
{
    if (!b || b->Empty())
        return {};
    return platform::imageOf(*b).pixelColor(b->Width() / 2, b->Height() / 2);
}

} // namespace testbild
