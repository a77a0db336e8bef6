// Qt images over the pixels of the core's pictures.
#include "bitmapimage.h"

namespace platform {

namespace {

QImage wrap(const std::uint32_t* pixels, int width, int height)
{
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
    if (picture.Version() != version_) {
        image_ = imageOf(picture);
        version_ = picture.Version();
    }
    return image_;
}

} // namespace platform
