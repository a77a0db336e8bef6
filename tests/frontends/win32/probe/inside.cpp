// The probe's hook library: loaded into the program's process by a message hook, it
// reads what only that process can (the menu's entries and states, the window
// class's icon) and writes it as key=value lines into the probe's shared memory; it
// sends the window a WM_DPICHANGED from inside the process, where the message's
// rectangle is the process's own memory; and it records the accessibility events
// the program raises, which Wine hands to no other process's hook.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>

namespace {

// Asking for the size with a length of -1 counts the terminator too, so the result is cut by one:
// "é" gives a count of 3 and a string of 2 bytes. A failed conversion gives a count of 0 and so an
// empty string.
std::string utf8(const wchar_t* text)
{
    const int count = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string result(std::size_t(count), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), count, nullptr, nullptr);
    result.resize(std::size_t(count > 0 ? count - 1 : 0));
    return result;
}

// Walks the menu depth first and builds each key from the positions on the way: the second entry
// of the first popup is menu.0.1. A popup's own line comes before its entries. For a null menu
// GetMenuItemCount returns -1, so nothing is written.
void describeMenu(std::string& out, const std::string& key, HMENU menu)
{
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        wchar_t text[256] = {};
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_SUBMENU | MIIM_STRING;
        info.dwTypeData = text;
        // One less than the zeroed buffer, so the text stays terminated even when a long caption
        // is cut.
        info.cch = 255;
        GetMenuItemInfoW(menu, UINT(i), TRUE, &info);
        std::string flags;
        if (info.fType & MFT_SEPARATOR)
            flags += "separator ";
        if (info.fType & MFT_RADIOCHECK)
            flags += "radio ";
        if (info.fState & MFS_GRAYED)
            flags += "grayed ";
        if (info.fState & MFS_CHECKED)
            flags += "checked ";
        if (info.hSubMenu)
            flags += "popup ";
        const std::string name = key + "." + std::to_string(i);
        out += name + "=" + utf8(text) + "|" + flags + "\n";
        if (info.hSubMenu)
            describeMenu(out, name, info.hSubMenu);
    }
}

// The system icon that a box's icon control shows: system icons are shared, so the
// handles compare within the process.
std::string boxIcon(HWND box)
{
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        // The static control's type is a number in the low style bits, not a flag, so it is masked
        // out and compared whole. The first icon control found decides the result; later ones are
        // not looked at.
        if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON)
            continue;
        HICON shown = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
        const std::pair<const wchar_t*, const char*> icons[] = {
            {IDI_QUESTION, "question"}, {IDI_INFORMATION, "information"}, {IDI_HAND, "stop"},
            {IDI_EXCLAMATION, "warning"}};
        for (auto [id, name] : icons)
            if (LoadIconW(nullptr, id) == shown)
                return name;
        return "unknown";
    }
    return "none";
}

// Message boxes and other dialogs have the class #32770 and give only their icon line; any other
// window gives its menu and the size of its class icon.
std::string describe(HWND window)
{
    std::string out;
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    if (std::wcscmp(name, L"#32770") == 0)
        return "box.icon=" + boxIcon(window) + "\n";
    describeMenu(out, "menu", GetMenu(window));
    HICON icon = reinterpret_cast<HICON>(GetClassLongPtrW(window, GCLP_HICON));
    ICONINFO info{};
    BITMAP bitmap{};
    if (icon && GetIconInfo(icon, &info)) {
        GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
        // A monochrome icon has no colour bitmap, and its mask holds two images stacked: a 32x64
        // mask means a 32x32 icon.
        const int height = info.hbmColor ? bitmap.bmHeight : bitmap.bmHeight / 2;
        out += "icon=" + std::to_string(bitmap.bmWidth) + "x" + std::to_string(height) + "\n";
    } else {
        out += "icon=none\n";
    }
    return out;
}

// The events recorded since the last reading, as key=value lines.
std::string recorded;
// Both the number of the next event and the total so far, so it must be reset together with the
// text: after event.0 and event.1 the reading ends with events=2.
int recordedCount = 0;

void CALLBACK onEvent(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG idObject, LONG idChild, DWORD, DWORD)
{
    // Events for other parts of a window, such as its caption, caret or scroll bars, are dropped
    // here.
    if (idObject != OBJID_CLIENT)
        return;
    const char* kind = event == EVENT_OBJECT_NAMECHANGE    ? "name"
                       : event == EVENT_OBJECT_FOCUS       ? "focus"
                       : event == EVENT_OBJECT_VALUECHANGE ? "value"
                                                           : nullptr;
    // The hook covers a whole range of event numbers, so kinds lying between the three wanted ones
    // arrive too and are ignored.
    if (!kind)
        return;
    wchar_t name[64] = {};
    GetClassNameW(hwnd, name, 64);
    recorded += "event." + std::to_string(recordedCount++) + "=" + kind + "|" + utf8(name) + "|"
                + std::to_string(idChild) + "\n";
}

// Starts recording, once: the library stays loaded from then on.
void watch()
{
    static HWINEVENTHOOK hook = nullptr;
    if (hook)
        return;
    HMODULE self = nullptr;
    // The probe removes its message hook after each request, which could unload the library while
    // the event hook still points at onEvent. Pinning the module keeps that address valid until
    // the process ends.
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                       reinterpret_cast<LPCWSTR>(&onEvent), &self);
    // Out-of-context events are queued and delivered to this thread as it fetches messages, so the
    // recording and the hook procedure's readings share one thread and need no lock.
    hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_VALUECHANGE, nullptr, &onEvent, GetCurrentProcessId(),
                           GetCurrentThreadId(), WINEVENT_OUTOFCONTEXT);
}

void answer(const std::string& text)
{
    if (HANDLE mapping = OpenFileMappingW(FILE_MAP_WRITE, FALSE, L"PaarfixProbeDescription")) {
        if (void* view = MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 0)) {
            // The probe creates the mapping with 65536 bytes; longer text is cut to leave room for
            // the terminator.
            const std::size_t size = std::min<std::size_t>(text.size(), 65535);
            std::memcpy(view, text.data(), size);
            static_cast<char*>(view)[size] = '\0';
            UnmapViewOfFile(view);
        }
        CloseHandle(mapping);
    }
}

} // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK probeHook(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    // Registering the same string gives the same number in every process of the session, so these
    // match what the probe sends.
    static const UINT request = RegisterWindowMessageW(L"PaarfixProbeDescribe");
    static const UINT dpiRequest = RegisterWindowMessageW(L"PaarfixProbeDpiChanged");
    static const UINT watchRequest = RegisterWindowMessageW(L"PaarfixProbeWatch");
    static const UINT eventsRequest = RegisterWindowMessageW(L"PaarfixProbeEvents");
    // The code is tested first because lParam is known to point to a CWPSTRUCT only for HC_ACTION.
    if (code == HC_ACTION && sent->message == watchRequest) {
        watch();
        // Also runs when recording is already on, so each watch request starts again from event.0.
        recorded.clear();
        recordedCount = 0;
        answer("watching=1\n");
    }
    if (code == HC_ACTION && sent->message == eventsRequest) {
        // The answer is built before the reset, so each reading gives only the events since the
        // one before.
        answer(recorded + "events=" + std::to_string(recordedCount) + "\n");
        recorded.clear();
        recordedCount = 0;
    }
    if (code == HC_ACTION && sent->message == dpiRequest) {
        // The shared memory holds "DPI LEFT TOP RIGHT BOTTOM".
        UINT dpi = 0;
        RECT suggested{};
        bool read = false;
        if (HANDLE mapping = OpenFileMappingW(FILE_MAP_READ, FALSE, L"PaarfixProbeDescription")) {
            if (const void* view = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0)) {
                read = std::sscanf(static_cast<const char*>(view), "%u %ld %ld %ld %ld", &dpi, &suggested.left,
                                   &suggested.top, &suggested.right, &suggested.bottom)
                       == 5;
                UnmapViewOfFile(view);
            }
            CloseHandle(mapping);
        }
        // Sent only if all five numbers were read. The DPI goes into both words, for x and y: 144
        // gives 144 in each. SendMessageW returns after the window has handled the message, so the
        // local rectangle outlives its use.
        if (read)
            SendMessageW(sent->hwnd, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    }
    if (code == HC_ACTION && sent->message == request) {
        if (HANDLE mapping = OpenFileMappingW(FILE_MAP_WRITE, FALSE, L"PaarfixProbeDescription")) {
            if (void* view = MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 0)) {
                // Runs on the window's own thread, before the window procedure gets the request;
                // the probe's send returns only afterwards, when the text is complete.
                const std::string text = describe(sent->hwnd);
                const std::size_t size = std::min<std::size_t>(text.size(), 65535);
                std::memcpy(view, text.data(), size);
                static_cast<char*>(view)[size] = '\0';
                UnmapViewOfFile(view);
            }
            CloseHandle(mapping);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
