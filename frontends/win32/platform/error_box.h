// The error box for errors that no handler catches.
#pragma once

#include "program/error_box.h"

namespace platform {

// The program's one error box: a modal box captioned with the application's title
// (the program file's name), a stop icon and a single "OK".
program::ErrorBox& applicationErrorBox();

} // namespace platform
