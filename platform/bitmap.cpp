// Loading a picture object from a Windows bitmap file.
// (First cut: the checks with fixed messages; hostile headers are refined later.)
#include "bitmap.h"

#include <QFile>
#include <QImageReader>

#include "rtl/cp1252.h"
#include "rtl/errors.h"

namespace platform {

namespace {

QString fileSystemPath(const std::string& path)
{
    std::string utf8 = rtl::cp1252ToUtf8(path);
    for (char& ch : utf8)
        if (ch == '\\')
            ch = '/';
    return QString::fromStdString(utf8);
}

} // namespace

void TBitmap::LoadFromFile(const std::string& path)
{
    QFile file(fileSystemPath(path));
    if (!file.open(QIODevice::ReadOnly))
        throw rtl::EFOpenError(rtl::cp1252ToUtf8(path));
    const QByteArray data = file.readAll();
    if (data.isEmpty()) {
        image_ = QImage();
        return;
    }
    if (data.size() < 14)
        throw rtl::EReadError();
    if (!data.startsWith("BM"))
        throw rtl::EInvalidGraphic();
    QImage image;
    if (!image.loadFromData(data, "BMP"))
        throw rtl::EInvalidGraphic();
    image_ = std::move(image);
}

} // namespace platform
