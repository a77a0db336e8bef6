// The host's file system for picture files: std::filesystem and std::ifstream.
#include "filesystem.h"

#include <algorithm>
#include <fstream>
#include <ios>

#include "rtl/cp1252.h"
#include "rtl/errors.h"

namespace bitmap {

namespace {

class HostFileSystem : public FileSystem {
public:
    std::vector<std::uint8_t> readFile(const std::string& path, std::size_t limit) const override
    {
        const std::filesystem::path name = hostPath(path);
        // Opening a folder for reading can succeed, and opening a pipe waits for a
        // writer: only a regular file (or a link to one) is a picture file.
        std::error_code error;
        if (!std::filesystem::is_regular_file(std::filesystem::status(name, error)))
            throw rtl::EFOpenError(rtl::cp1252ToUtf8(path));
        std::ifstream in(name, std::ios::binary);
        if (!in)
            throw rtl::EFOpenError(rtl::cp1252ToUtf8(path));
        // No more is asked for than the file holds, and one byte: a buffer of the whole
        // limit would reserve 65 MB for every small picture.
        const std::uintmax_t size = std::filesystem::file_size(name, error);
        std::vector<std::uint8_t> data(std::size_t(std::min<std::uintmax_t>(error ? 0 : size, limit)) + 1);
        std::size_t got = 0;
        for (;;) {
            in.read(reinterpret_cast<char*>(data.data() + got), std::streamsize(data.size() - got));
            got += std::size_t(in.gcount());
            if (!in || got > limit)
                break;
            // The file has grown since its size was taken: read on, up to the limit and one byte.
            data.resize(std::min(limit + 1, 2 * data.size()));
        }
        if (in.bad())
            throw rtl::EReadError();
        data.resize(got);
        return data;
    }
};

} // namespace

const FileSystem& hostFileSystem()
{
    static const HostFileSystem files;
    return files;
}

std::filesystem::path hostPath(const std::string& path)
{
    std::string utf8 = rtl::cp1252ToUtf8(path);
    std::replace(utf8.begin(), utf8.end(), '\\', '/');
    // From UTF-8 code units, so that a Windows build turns them into wide characters
    // rather than reading them in the process's code page.
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

} // namespace bitmap
