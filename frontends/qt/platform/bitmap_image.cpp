// Qt images over the pixels of the core's pictures.
#include "bitmap_image.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

QImage wrap(const std::uint32_t* pixels, int width, int height)
{
    // Without pixels the result is a null image, whatever the width and height say.
    if (!pixels)
        return QImage();
    // The pixels' layout is Format_RGB32's: 0xFFRRGGBB, rows of 4 × width bytes.
    return QImage(reinterpret_cast<const uchar*>(pixels), width, height, qsizetype(width) * 4,
                  QImage::Format_RGB32);
}

} // namespace

QImage imageOf(const bitmap::TBitmap& picture)
{
    return wrap(picture.Pixels(), picture.Width(), picture.Height());
}

QImage imageOf(const bitmap::Image& image)
{
    return wrap(image.empty() ? nullptr : image.pixels.data(), image.width, image.height);
}

const QImage& TPictureImage::of(const bitmap::TBitmap& picture)
{
    // A new version may mean new pixels elsewhere, so the old wrapping must not be used past it.
    if (picture.Version() != version_) {
        image_ = imageOf(picture);
        version_ = picture.Version();
    }
    return image_;
}

const QImage& TPictureImage::withRightEdge(const bitmap::TBitmap& picture, int edgeWidth, const QColor& edgeColour)
{
    const QRgb colour = edgeColour.rgb();
    if (picture.Version() == edgedVersion_ && edgeWidth == edgeWidth_ && colour == edgeColour_)
        return edged_;
    // The key is stored before the pixels are looked at, so an empty picture's null image is
    // remembered too.
    edgedVersion_ = picture.Version();
    edgeWidth_ = edgeWidth;
    edgeColour_ = colour;
    edged_ = QImage();
    const std::uint32_t* pixels = picture.Pixels();
    if (!pixels)
        return edged_;
    const int width = picture.Width();
    const int height = picture.Height();
    // A negative edge counts as none. A picture 20 wide with an edge of 1 gives rows of 21 pixels:
    // 80 bytes copied, then one pixel filled.
    edged_ = QImage(width + std::max(edgeWidth, 0), height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(edged_.scanLine(y));
        std::memcpy(line, pixels + std::size_t(y) * std::size_t(width), std::size_t(width) * sizeof(QRgb));
        std::fill(line + width, line + edged_.width(), colour);
    }
    return edged_;
}

const QImage& TPictureImage::scaled(const bitmap::TBitmap& picture, const bitmap::TBitmap* sharp, QSize size)
{
    // 0 stands for no sharp picture, so its coming or going also changes the key.
    const std::uint64_t sharpVersion = sharp ? sharp->Version() : 0;
    if (picture.Version() == scaledVersion_ && sharpVersion == scaledSharpVersion_ && size == scaledSize_)
        return scaled_;
    scaledVersion_ = picture.Version();
    scaledSharpVersion_ = sharpVersion;
    scaledSize_ = size;
    scaled_ = QImage();
    // A sharp picture that is still empty is passed over for the plain one.
    const QImage source = imageOf(sharp && !sharp->Empty() ? *sharp : picture);
    if (source.isNull() || size.isEmpty())
        return scaled_;
    // At equal size the result still shares the picture's pixels; the version test above renews it
    // in time. From a 20 × 20 source, 40 × 60 leaves no remainder and repeats pixels, while 30 ×
    // 30 leaves 10 and is smoothed, as is any smaller size.
    if (source.size() == size)
        scaled_ = source;
    else if (size.width() % source.width() == 0 && size.height() % source.height() == 0)
        scaled_ = source.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    else
        scaled_ = source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return scaled_;
}

} // namespace platform
