// Reading a whole picture file with CreateFileW.
#include "file_system.h"

#include <windows.h>

#include <algorithm>

#include "rtl/cp1252.h"
#include "rtl/errors.h"
#include "text.h"

namespace platform {

namespace {

class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle()
    {
        if (handle_ != INVALID_HANDLE_VALUE)
            CloseHandle(handle_);
    }
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

class WindowsFileSystem : public bitmap::FileSystem {
public:
    std::vector<std::uint8_t> readFile(const std::string& path, std::size_t limit) const override
    {
        // A folder cannot be opened without backup semantics, so it fails here too.
        const Handle file(CreateFileW(wideFromCp1252(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file.get() == INVALID_HANDLE_VALUE || GetFileType(file.get()) != FILE_TYPE_DISK)
            throw rtl::EFOpenError(rtl::cp1252ToUtf8(path));
        std::vector<std::uint8_t> data;
        LARGE_INTEGER size{};
        if (GetFileSizeEx(file.get(), &size) && size.QuadPart >= 0)
            data.reserve(static_cast<std::size_t>(std::min<LONGLONG>(size.QuadPart, LONGLONG(limit) + 1)));
        // Up to limit + 1 bytes, so that the reader sees a file that is too long.
        std::uint8_t chunk[65536];
        while (data.size() <= limit) {
            const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(sizeof chunk, limit + 1 - data.size()));
            DWORD got = 0;
            if (!ReadFile(file.get(), chunk, wanted, &got, nullptr))
                throw rtl::EReadError();
            if (got == 0)
                break;
            data.insert(data.end(), chunk, chunk + got);
        }
        return data;
    }
};

} // namespace

const bitmap::FileSystem& windowsFileSystem()
{
    static WindowsFileSystem files;
    return files;
}

} // namespace platform
