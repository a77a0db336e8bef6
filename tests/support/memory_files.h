// Picture files held in memory, by the path exactly as the program gives it; every
// read is recorded, with the limit it asked for.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "bitmap/filesystem.h"
#include "rtl/cp1252.h"
#include "rtl/errors.h"

namespace testsupport {

// A path with no file cannot be opened, as a missing file on disk: the error names
// the path in UTF-8, as the host's file system does.
class MemoryFiles : public bitmap::FileSystem {
public:
    std::map<std::string, std::string> files;
    mutable std::vector<std::string> reads;
    mutable std::vector<std::size_t> limits;

    std::vector<std::uint8_t> readFile(const std::string& path, std::size_t limit) const override
    {
        reads.push_back(path);
        limits.push_back(limit);
        const auto found = files.find(path);
        if (found == files.end())
            throw rtl::EFOpenError(rtl::cp1252ToUtf8(path));
        const std::string& bytes = found->second;
        return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), limit + 1))};
    }
};

} // namespace testsupport
