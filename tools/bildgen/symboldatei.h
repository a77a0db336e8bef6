// The program icon as a Windows icon file: classic bitmap images for older shells
// and small views, PNG images for the larger sizes.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace bildgen {

// One image of the icon file: a picture stored as a classic bitmap image with bits
// 4 (the 16 VGA colours), 8 (a table of at most 256 colours) or 32 (with alpha), or,
// with bits 0, the PNG file png as it is.
struct Symbolbild {
    QImage bild;
    int bits = 0;
    QString png;
};

// Writes the images to path as an .ico file, in their order. A classic image's
// pixels of alpha below one half are transparent in its mask; the others take
// the nearest colour of the table. Throws std::runtime_error when a file cannot
// be read or written, or a picture is larger than 256 pixels.
void schreibeIco(const std::vector<Symbolbild>& bilder, const QString& path);

} // namespace bildgen
