// Owning handles for GDI objects, the fonts and colours of the layouts, and the core's
// pictures as DIBs.
#pragma once

#include <windows.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "pictures/device_pixels.h"
#include "program/layout.h"

namespace platform {

// A GDI object (font, brush, bitmap) deleted with its owner.
template <typename Handle>
class GdiObject {
public:
    GdiObject() = default;
    explicit GdiObject(Handle handle) : handle_(handle) {}
    GdiObject(GdiObject&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    GdiObject& operator=(GdiObject&& other) noexcept
    {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~GdiObject()
    {
        if (handle_)
            DeleteObject(handle_);
    }

    Handle get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }

private:
    Handle handle_ = nullptr;
};

using Font = GdiObject<HFONT>;
using Brush = GdiObject<HBRUSH>;
using Bitmap = GdiObject<HBITMAP>;

constexpr COLORREF colour(program::Rgb rgb) { return RGB(rgb.r, rgb.g, rgb.b); }

// A font of the layouts: the face at its character height in layout pixels (the em
// height, a negative logical height) on a screen of the scale, in whole device pixels.
// "Kids" asks for the ANSI character set, every other face for the default one; where
// the face is missing the system maps it.
Font createFont(const program::FontSpec& wanted, const pictures::DeviceScale& scale);
// The system's message font, as message boxes use it, for a window at dpi.
Font createMessageFont(int dpi);

// A DIB section of the picture at width × height device pixels: its own pixels where
// it has that size, else resampled to it (pictures::Resample); null when the system
// refuses it.
Bitmap createPictureDib(const pictures::PixelView& picture, int width, int height);
// The pixels of a bitmap of width × height, as the core's pictures hold them; empty if
// they cannot be read.
std::vector<std::uint32_t> picturePixels(HBITMAP bitmap, int width, int height);

// Width and height of a single line of text in a font.
SIZE textExtent(HFONT font, const wchar_t* text);

} // namespace platform
