// Stand-ins for the Windows fonts the layouts name.
#pragma once

namespace platform {

// Makes "MS Sans Serif" resolve to Liberation Sans, whose widths are close to it,
// before the wider default sans serif; without it the rules text would not fit its
// box. Call once after the application object exists and before any window is built.
// "Kids" is left to the system's font matching.
void InstallFontSubstitutes();

} // namespace platform
