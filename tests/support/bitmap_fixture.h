// Shared pieces of the picture loader's tests: a temporary working folder to write
// fixture files into, and a load's outcome as one comparable string.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "bitmap.h"
#include "bmp_outcomes.h"
#include "memory_files.h"
#include "rtl/errors.h"
#include "working_folder.h"

namespace bmptest {

using testsupport::MemoryFiles;

// What loading path into bitmap did: "ok", "empty", or the error's type and message.
inline std::string outcome(bitmap::TBitmap& bitmap, const std::string& path,
                           const bitmap::FileSystem& files = bitmap::hostFileSystem())
{
    try {
        bitmap.LoadFromFile(path, files);
        return bitmap.Empty() ? "empty" : "ok";
    } catch (const rtl::EReadError& e) {
        return std::string("EReadError: ") + e.what();
    } catch (const rtl::EInvalidGraphic& e) {
        return std::string("EInvalidGraphic: ") + e.what();
    } catch (const rtl::EFOpenError& e) {
        return std::string("EFOpenError: ") + e.what();
    } catch (const std::exception& e) {
        return std::string("other: ") + e.what();
    }
}

// True when actual is expected, or starts with expected less its final '*'.
inline bool matches(const std::string& actual, const std::string& expected)
{
    if (!expected.empty() && expected.back() == '*')
        return actual.compare(0, expected.size() - 1, expected, 0, expected.size() - 1) == 0;
    return actual == expected;
}

// Everything a picture object shows, to tell whether a load changed it.
struct Shown {
    std::uint64_t version = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    friend bool operator==(const Shown&, const Shown&) = default;
};

inline Shown shown(const bitmap::TBitmap& b)
{
    const std::uint32_t* p = b.Pixels();
    return {b.Version(), b.Width(), b.Height(),
            p ? std::vector<std::uint32_t>(p, p + std::size_t(b.Width()) * std::size_t(b.Height()))
              : std::vector<std::uint32_t>()};
}

// True when every pixel has the alpha byte 0xFF, as the one drawing format has it.
inline bool opaque(const bitmap::TBitmap& b)
{
    for (std::uint32_t p : shown(b).pixels)
        if (p >> 24 != 0xFF)
            return false;
    return true;
}

// Each test runs in a fresh empty working folder, so that the relative paths the
// program builds ("./Bilder/...", with backslashes) resolve inside it.
class LoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device random;
        folder_ = std::filesystem::temp_directory_path() / ("paarfix-bitmap-" + std::to_string(random()));
        ASSERT_TRUE(std::filesystem::create_directory(folder_));
        inFolder_.emplace(folder_);
    }

    void TearDown() override
    {
        inFolder_.reset();
        std::error_code ignored;
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(folder_, ignored);
    }

    // Writes bytes to name (UTF-8, slashes, relative to the working folder).
    static void write(const std::string& name, const std::string& bytes)
    {
        const std::filesystem::path path(std::u8string(name.begin(), name.end()));
        if (path.has_parent_path())
            std::filesystem::create_directories(path.parent_path());
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), std::streamsize(bytes.size()));
        ASSERT_TRUE(file.good()) << name;
    }

private:
    std::filesystem::path folder_;
    std::optional<testsupport::WorkingFolder> inFolder_;
};

} // namespace bmptest
