// A picture object: empty, or holding one image read from a Windows bitmap file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "bmpdecode.h"
#include "filesystem.h"
#include "image.h"

namespace bitmap {

// Copies share the image, which no load ever changes in place: a load gives the object
// a new image and leaves the old one to the copies that still show it.
class TBitmap {
public:
    // The most memory one image may take; larger pictures are refused.
    static constexpr std::size_t MaxImageBytes = bitmap::MaxImageBytes;

    bool Empty() const { return !image_; }
    int Width() const { return image_ ? image_->width : 0; }
    int Height() const { return image_ ? image_->height : 0; }
    // Width() × Height() pixels 0xFFRRGGBB, rows from top to bottom without padding;
    // nullptr when empty. Valid and unchanged until the object's next successful load
    // or its end, that is while Version() stays the same.
    const std::uint32_t* Pixels() const { return image_ ? image_->pixels.data() : nullptr; }

    // Changes with every load that succeeds, and only then; 0 before the first. Each
    // load gives a number never given before in the process, so that two objects show
    // the same version only when one is a copy of the other, with the same pixels at
    // the same address. A front-end may keep what it made from Pixels() until then.
    std::uint64_t Version() const { return version_; }

    // Loads the picture from path, given as the program builds it: Windows-1252 bytes
    // with backslashes as separators, relative to the working folder. A 0-byte file
    // makes the object empty. On any error the previous image stays and one of these is
    // thrown: rtl::EFOpenError (its message names the path as given, in UTF-8),
    // rtl::EReadError, rtl::EInvalidGraphic (see decode).
    void LoadFromFile(const std::string& path, const FileSystem& files = hostFileSystem());

private:
    std::shared_ptr<const Image> image_;
    std::uint64_t version_ = 0;
};

} // namespace bitmap
