// Decoding the bytes of a Windows bitmap file into an image, with the checks that
// keep a damaged or hostile file from being shown half-drawn or from taking memory.
#pragma once

#include <QByteArray>
#include <QImage>

namespace platform {

// The longest file the decoder looks at: the largest picture allowed plus room for
// headers, palette and gaps. A longer file is refused without being read whole.
inline constexpr qsizetype MaxBitmapFileBytes = 64 * 1024 * 1024 + 1024 * 1024;

// Decodes data, the whole content of a bitmap file.
// 0 bytes give a null image. Otherwise the result is a Format_RGB32 image, or:
// - rtl::EReadError when the data ends before the headers, the palette or the
//   pixels it promises are complete (1 to 13 bytes among them);
// - rtl::EInvalidGraphic() ("Bitmap ist ungültig") when the data does not begin
//   with "BM", the colour-plane count is not 1, or the reader refuses the pixels;
// - rtl::EInvalidGraphic with its own message for unsupported variants, absurd
//   sizes and pictures larger than TBitmap::MaxImageBytes.
// No image larger than TBitmap::MaxImageBytes is ever allocated.
QImage decodeBitmap(const QByteArray& data);

} // namespace platform
