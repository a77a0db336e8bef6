// Reading a picture file by the path the program builds, behind a small interface that
// each front-end may provide in its own way, and the standard library's implementation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bitmap {

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Reads the file at path, given as the program builds it: Windows-1252 bytes with
    // backslashes as separators, relative to the working folder. Returns the file's
    // bytes, but no more than limit + 1 of them, so that a caller tells a file longer
    // than limit without reading it whole. Throws rtl::EFOpenError (its message names
    // path as given, in UTF-8) when the file cannot be opened for reading or is not a
    // regular file: a folder or a pipe in its place fails at once, without waiting.
    // Throws rtl::EReadError when reading the opened file fails.
    virtual std::vector<std::uint8_t> readFile(const std::string& path, std::size_t limit) const = 0;
};

// The file system of the host, through std::filesystem and std::ifstream, with the
// path rule of hostPath. Cross-built for Windows it opens wide-character paths.
const FileSystem& hostFileSystem();

// Where the host finds a program path: the Windows-1252 text in UTF-8, backslashes
// turned into slashes.
std::filesystem::path hostPath(const std::string& path);

} // namespace bitmap
