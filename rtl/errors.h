// The program's error types: every failure the player may see is one of these,
// carrying the German message the error box shows.
#pragma once

#include <stdexcept>
#include <string>

namespace rtl {

// Base of all program errors; what() is the message as UTF-8 text.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An array index outside its declared bounds.
class ERangeError : public Exception {
public:
    ERangeError() : Exception("Fehler bei Bereichsprüfung") {}
};

// A 32-bit integer operation whose result does not fit.
class EIntOverflow : public Exception {
public:
    EIntOverflow() : Exception("Integerüberlauf") {}
};

// A system resource (such as a timer) that could not be had.
class EOutOfResources : public Exception {
public:
    using Exception::Exception;
};

// A file that cannot be opened; the message names the path as the program built it.
class EFOpenError : public Exception {
public:
    explicit EFOpenError(const std::string& pathUtf8)
        : Exception("Datei " + pathUtf8 + " kann nicht geöffnet werden") {}
};

// A file shorter than the structure that must be read from it.
class EReadError : public Exception {
public:
    EReadError() : Exception("Stream-Lesefehler") {}
};

// A file whose content is not a picture the program can use.
class EInvalidGraphic : public Exception {
public:
    EInvalidGraphic() : Exception("Bitmap ist ungültig") {}
    using Exception::Exception;
};

} // namespace rtl
