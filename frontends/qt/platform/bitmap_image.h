// The core's pictures as Qt images, for drawing: wrapped, never converted.
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <cstdint>

#include "bitmap.h"

namespace platform {

// A Format_RGB32 image over the picture's pixels, without copying them: valid while
// the picture keeps its Version(), and so is whatever shares it (a QPixmap made from
// it may); copy() it to keep it longer. A null image for an empty picture.
QImage imageOf(const bitmap::TBitmap& picture);

// The same over a decoded image: valid while image keeps its pixels.
QImage imageOf(const bitmap::Image& image);

// The image of one picture object, made again only when the picture's version has
// changed since the last call, so that drawing costs no conversion and no allocation.
class TPictureImage {
public:
    const QImage& of(const bitmap::TBitmap& picture);

    // The picture with edgeWidth columns of edgeColour added on its right, as a
    // board cell is drawn with the grid line beside it: a copy, made again only when
    // the picture's version, the width or the colour has changed. A null image for
    // an empty picture.
    const QImage& withRightEdge(const bitmap::TBitmap& picture, int edgeWidth, const QColor& edgeColour);

    // The picture at size device pixels, made from sharp, its twice-size picture,
    // when there is one, else from the picture itself: the source as it is where it
    // has that size, each pixel repeated where the size is a whole multiple of the
    // source's, else scaled smoothly. Made again only when a version or the size
    // has changed. A null image for an empty picture or an empty size.
    const QImage& scaled(const bitmap::TBitmap& picture, const bitmap::TBitmap* sharp, QSize size);

private:
    std::uint64_t version_ = 0;
    QImage image_;
    std::uint64_t edgedVersion_ = 0;
    int edgeWidth_ = 0;
    QRgb edgeColour_ = 0;
    QImage edged_;
    std::uint64_t scaledVersion_ = 0;
    std::uint64_t scaledSharpVersion_ = 0;
    QSize scaledSize_;
    QImage scaled_;
};

} // namespace platform
