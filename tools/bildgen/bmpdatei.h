// Writing an image as an uncompressed 24-bit Windows bitmap file.
#pragma once

#include <QImage>
#include <QString>

namespace bildgen {

// Writes image (any format; alpha is dropped) to path as a BMP with a
// BITMAPINFOHEADER, one plane, 24 bits per pixel, rows bottom-up and padded to
// four bytes. The resolution is 96 pixels per inch times the image's device
// pixel ratio, so that a twice-size picture keeps its size on paper.
// Throws std::runtime_error when the file cannot be written.
void schreibeBmp24(const QImage& image, const QString& path);

} // namespace bildgen
