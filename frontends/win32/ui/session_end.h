// The reason the main window gives the system while it asks whether the session may
// end: Windows shows it beside the program in its list of programs that hold up the
// end of the session.
#pragma once

#include <windows.h>

namespace ui {

inline constexpr const wchar_t* TextSitzungsende = L"Paarfix fragt, ob es beendet werden soll.";

// Gives the window the reason for as long as the object lives (ShutdownBlockReasonCreate,
// then ShutdownBlockReasonDestroy). Both are looked up in USER32 at run time; on a
// system without them (before Vista) nothing is given.
class ShutdownBlockReason {
public:
    ShutdownBlockReason(HWND window, const wchar_t* reason);
    ~ShutdownBlockReason();
    ShutdownBlockReason(const ShutdownBlockReason&) = delete;
    ShutdownBlockReason& operator=(const ShutdownBlockReason&) = delete;

private:
    HWND window_;
};

} // namespace ui
