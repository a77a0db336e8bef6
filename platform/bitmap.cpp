// Loading a picture object from a Windows bitmap file named the way the program names it.
#include "bitmap.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "bmpdecode.h"
#include "rtl/cp1252.h"
#include "rtl/errors.h"

namespace platform {

namespace {

// The program's paths are Windows-1252 text with backslashes; the file system here
// takes UTF-8 names with slashes.
QString fileSystemPath(const std::string& path)
{
    std::string utf8 = rtl::cp1252ToUtf8(path);
    std::replace(utf8.begin(), utf8.end(), '\\', '/');
    return QString::fromStdString(utf8);
}

} // namespace

void TBitmap::LoadFromFile(const std::string& path)
{
    const QString name = fileSystemPath(path);
    QFile file(name);
    // Opening a folder for reading can succeed here, and opening a pipe waits for a
    // writer: only a regular file (or a link to one) is a picture file.
    if (!QFileInfo(name).isFile() || !file.open(QIODevice::ReadOnly))
        throw rtl::EFOpenError(rtl::cp1252ToUtf8(path));
    // One byte more than the decoder accepts tells it that the file is too long.
    // No more is asked for than the file holds (and one byte): a read of the whole
    // limit would reserve 128 MB for every small picture.
    const QByteArray data = file.read(std::min(file.size(), MaxBitmapFileBytes) + 1);
    if (file.error() != QFileDevice::NoError)
        throw rtl::EReadError();
    QImage image = decodeBitmap(data);
    image_ = std::move(image);
}

} // namespace platform
