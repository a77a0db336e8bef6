// Font creation and text measurement.
#include "gdi.h"

#include <cstring>
#include <cwchar>

#include "text.h"

namespace platform {

Font createFont(const program::FontSpec& wanted)
{
    LOGFONTW lf{};
    lf.lfHeight = -wanted.pixels;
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

Font createMessageFont()
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        return Font(CreateFontIndirectW(&metrics.lfMessageFont));
    return createFont({program::SansSerif, 11, false});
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
