// Font creation, text measurement, and the core's pictures to and from DIBs.
#include "gdi.h"

#include <cstring>
#include <cwchar>

#include "dpi.h"
#include "system_libraries.h"
#include "text.h"

namespace platform {

Font createFont(const program::FontSpec& wanted, const pictures::DeviceScale& scale)
{
    LOGFONTW lf{};
    lf.lfHeight = -scale.at(wanted.pixels);
    lf.lfWeight = wanted.bold ? FW_BOLD : FW_NORMAL;
    lf.lfUnderline = wanted.underline ? TRUE : FALSE;
    lf.lfCharSet = std::strcmp(wanted.family, program::Kids) == 0 ? ANSI_CHARSET : DEFAULT_CHARSET;
    lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
    lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    lf.lfQuality = DEFAULT_QUALITY;
    lf.lfPitchAndFamily = DEFAULT_PITCH;
    const std::wstring face = wide(wanted.family);
    wcsncpy(lf.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    return Font(CreateFontIndirectW(&lf));
}

Font createMessageFont(int dpi)
{
    // The metrics at the window's DPI where the system gives them, else at its own.
    using ParametersForDpi = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT, UINT);
    static const auto forDpi = user32Function<ParametersForDpi>("SystemParametersInfoForDpi");
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if ((forDpi && forDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, static_cast<UINT>(dpi)))
        || SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        return Font(CreateFontIndirectW(&metrics.lfMessageFont));
    return createFont({program::SansSerif, 11, false}, scaleAt(dpi));
}

namespace {

// 32-bit pixels of width × height, rows from the top, as the core's pictures hold them.
BITMAPINFO pictureInfo(int width, int height)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down, as the decoder's rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// A DIB section of width × height pixels 0xFFRRGGBB, rows from the top.
Bitmap createDib(const std::uint32_t* pixels, int width, int height)
{
    const BITMAPINFO info = pictureInfo(width, height);
    void* bits = nullptr;
    Bitmap dib(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    // 0xFFRRGGBB words are a 32-bit DIB's blue, green, red, unused bytes.
    if (dib)
        std::memcpy(bits, pixels, std::size_t(width) * std::size_t(height) * sizeof(std::uint32_t));
    return dib;
}

} // namespace

Bitmap createPictureDib(const pictures::PixelView& picture, int width, int height)
{
    if (picture.width == width && picture.height == height)
        return createDib(picture.pixels, width, height);
    return createDib(pictures::Resample(picture, width, height).data(), width, height);
}

std::vector<std::uint32_t> picturePixels(HBITMAP bitmap, int width, int height)
{
    std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height));
    BITMAPINFO info = pictureInfo(width, height);
    HDC dc = GetDC(nullptr);
    const int rows = GetDIBits(dc, bitmap, 0, static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
    if (rows != height)
        return {};
    // A DIB's unused fourth byte is the core's opaque alpha.
    for (std::uint32_t& pixel : pixels)
        pixel |= 0xFF000000u;
    return pixels;
}

SIZE textExtent(HFONT font, const wchar_t* text)
{
    SIZE size{0, 0};
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    GetTextExtentPoint32W(dc, text, static_cast<int>(std::wcslen(text)), &size);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return size;
}

} // namespace platform
