// The working folder of a test, against which the program resolves its relative
// picture paths, and where such a path lies below it. Standard library only.
#pragma once

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <system_error>

#include "rtl/cp1252.h"

namespace testsupport {

// Makes dir the working folder until destroyed; the previous one comes back then.
class WorkingFolder {
public:
    explicit WorkingFolder(const std::filesystem::path& dir) : previous_(std::filesystem::current_path())
    {
        std::error_code error;
        std::filesystem::current_path(dir, error);
        EXPECT_FALSE(error) << "cannot enter " << dir << ": " << error.message();
    }
    ~WorkingFolder()
    {
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
    }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    std::filesystem::path previous_;
};

// Where the host finds a program path (Windows-1252, backslashes) relative to the
// working folder: the same text in UTF-8, with slashes. Written out here rather
// than taken from the loader, so that a loader looking elsewhere fails the tests.
inline std::string onDisk(const std::string& programPath)
{
    std::string path = rtl::cp1252ToUtf8(programPath);
    for (char& ch : path)
        if (ch == '\\')
            ch = '/';
    return path;
}

} // namespace testsupport
