// A picture object: empty, or holding one image read from a Windows bitmap file.
#pragma once

#include <QImage>
#include <string>

namespace platform {

class TBitmap {
public:
    // The most memory one decoded image may take; larger pictures are refused.
    static constexpr qsizetype MaxImageBytes = 64 * 1024 * 1024;

    bool Empty() const { return image_.isNull(); }
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    const QImage& Image() const { return image_; }

    // Loads the picture from path, given as the program builds it: Windows-1252
    // bytes with backslashes as separators, relative to the working folder.
    // A 0-byte file makes the object empty. On any error the previous image stays
    // and one of these is thrown: rtl::EFOpenError (message names the path as
    // given), rtl::EReadError, rtl::EInvalidGraphic.
    void LoadFromFile(const std::string& path);

private:
    QImage image_;
};

} // namespace platform
