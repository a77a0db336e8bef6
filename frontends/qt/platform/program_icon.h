// The program icon that the application and every window show.
#pragma once

#include <QIcon>

namespace platform {

// The icon of the compiled-in picture ":/paarfix/paarfix-32.png", read once for
// the application object and shared by every caller; null while the program's
// resources are not registered. Needs the application object.
QIcon ProgramIcon();

} // namespace platform
