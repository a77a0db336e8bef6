// Loading a picture object from a Windows bitmap file named the way the program names it.
#include "bitmap.h"

#include <atomic>
#include <vector>

namespace bitmap {

namespace {

std::uint64_t nextVersion()
{
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

} // namespace

void TBitmap::LoadFromFile(const std::string& path, const FileSystem& files)
{
    const std::vector<std::uint8_t> data = files.readFile(path, MaxFileBytes);
    Image image = decode(data);
    std::shared_ptr<const Image> loaded;
    if (!image.empty())
        loaded = std::make_shared<const Image>(std::move(image));
    image_ = std::move(loaded);
    version_ = nextVersion();
}

} // namespace bitmap
