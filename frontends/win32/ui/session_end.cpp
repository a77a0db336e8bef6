// Giving and taking back the reason that holds up the end of the session.
#include "session_end.h"

#include "platform/system_libraries.h"

namespace ui {

namespace {

using Create = BOOL(WINAPI*)(HWND, LPCWSTR);
using Destroy = BOOL(WINAPI*)(HWND);

} // namespace

ShutdownBlockReason::ShutdownBlockReason(HWND window, const wchar_t* reason)
    : window_(window)
{
    static const auto create = platform::user32Function<Create>("ShutdownBlockReasonCreate");
    if (create)
        create(window_, reason);
}

// Taken back whatever the creation answered: Wine's answers FALSE and keeps nothing,
// and taking back a reason that is not there does no harm.
ShutdownBlockReason::~ShutdownBlockReason()
{
    static const auto destroy = platform::user32Function<Destroy>("ShutdownBlockReasonDestroy");
    if (destroy)
        destroy(window_);
}

} // namespace ui
