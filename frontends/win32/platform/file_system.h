// The picture files as Windows opens them.
#pragma once

#include "bitmap/bitmap.h"

namespace platform {

// Reads a file by the program's path (Windows-1252, backslashes, relative to the
// working folder) through the wide API, shared for reading only: no other program
// may write it meanwhile.
const bitmap::FileSystem& windowsFileSystem();

} // namespace platform
