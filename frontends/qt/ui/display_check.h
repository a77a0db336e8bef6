// The check at program start that the window system platform Qt would start has a display to work with.
#pragma once

#include <string>

namespace ui {

// Why the platform plugin that the application object would start cannot reach
// its display, as one line for the terminal ("DISPLAY ist nicht gesetzt"); empty
// when it can, or when the platform needs no display (offscreen, a frame buffer).
// Call before the application object exists: once it is being built, Qt ends the
// process with abort() when no platform plugin starts. Reads the platform as Qt
// does: Qt's own -platform and -display arguments, then QT_QPA_PLATFORM, else
// Wayland in a Wayland session and X11.
std::string MissingDisplay(int argc, char** argv);

} // namespace ui
