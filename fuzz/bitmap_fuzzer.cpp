// libFuzzer target: the bitmap decoder on arbitrary bytes. An input must give a picture
// within the cap or one of the decoder's own errors; anything else is a finding.
#include <QtGlobal>
#include <cstddef>
#include <cstdint>

#include "bitmap.h"
#include "bmpdecode.h"
#include "rtl/errors.h"

namespace {

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler(quiet); // Qt's reader warns about every refused picture
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const QImage image = platform::decodeBitmap(bytes);
        if (image.isNull() != bytes.isEmpty())
            __builtin_trap();
        if (!image.isNull()
            && (image.format() != QImage::Format_RGB32 || image.sizeInBytes() > platform::TBitmap::MaxImageBytes))
            __builtin_trap();
    } catch (const rtl::EReadError&) {
    } catch (const rtl::EInvalidGraphic&) {
    }
    return 0;
}
