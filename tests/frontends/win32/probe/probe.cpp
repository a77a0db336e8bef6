// The Win32 probe: run in the same Wine session as the program, it reads through the
// Win32 API what the X server cannot show (control texts, enabled states, menu
// checks, the focus) and prints it as key=value lines; it also stands in for the
// desktop's web browser and mail program, ends the session on request, and tells the
// program's main window that its DPI changed. What it reads from files, shortcuts and
// the registry is in files.cpp.
#include <windows.h>

#include "accessible.h"

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "probe.h"

namespace {

// Texts are printed with line feeds as \n and carriage returns as \r, so that a
// value is one line.
std::string escaped(const std::string& text)
{
    std::string out;
    for (char ch : text) {
        if (ch == '\n')
            out += "\\n";
        else if (ch == '\r')
            out += "\\r";
        else
            out += ch;
    }
    return out;
}

std::string windowText(HWND hwnd)
{
    // WM_GETTEXT reaches controls of another process, as GetWindowText does not.
    const LRESULT length = SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(std::size_t(length) + 1, L'\0');
    SendMessageW(hwnd, WM_GETTEXT, WPARAM(text.size()), reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::wcslen(text.c_str()));
    return escaped(utf8(text));
}

std::string className(HWND hwnd)
{
    wchar_t name[256] = {};
    GetClassNameW(hwnd, name, 256);
    return utf8(name);
}

std::string rect(const RECT& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right - r.left) + ","
           + std::to_string(r.bottom - r.top);
}

std::string colour(COLORREF c)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
    return text;
}

void printWindow(const std::string& key, HWND hwnd)
{
    RECT outer, client;
    GetWindowRect(hwnd, &outer);
    GetClientRect(hwnd, &client);
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
    const LONG exStyle = GetWindowLongW(hwnd, GWL_EXSTYLE);
    print(key + ".class", className(hwnd));
    print(key + ".text", windowText(hwnd));
    print(key + ".rect", rect(outer));
    print(key + ".client", std::to_string(client.right) + "x" + std::to_string(client.bottom));
    print(key + ".origin", std::to_string(origin.x) + "," + std::to_string(origin.y));
    print(key + ".enabled", IsWindowEnabled(hwnd) ? "1" : "0");
    print(key + ".visible", IsWindowVisible(hwnd) ? "1" : "0");
    std::string flags;
    // WS_MINIMIZEBOX and WS_MAXIMIZEBOX are WS_GROUP and WS_TABSTOP on a child.
    const bool child = (style & WS_CHILD) != 0;
    const std::pair<LONG, const char*> styles[] = {
        {WS_SYSMENU, "sysmenu"}, {WS_THICKFRAME, "sizable"},
        {WS_MINIMIZEBOX, child ? "group" : "minimizebox"}, {WS_MAXIMIZEBOX, child ? "tabstop" : "maximizebox"}};
    for (auto [bit, name] : styles)
        if (style & bit)
            flags += std::string(name) + " ";
    if (exStyle & WS_EX_CLIENTEDGE)
        flags += "clientedge ";
    if (className(hwnd) == "Edit") {
        if (style & ES_READONLY)
            flags += "readonly ";
        if (style & ES_MULTILINE)
            flags += "multiline ";
        if (style & ES_CENTER)
            flags += "center ";
        if (style & (WS_VSCROLL | WS_HSCROLL))
            flags += "scrollbars ";
        print(key + ".limit", std::to_string(SendMessageW(hwnd, EM_GETLIMITTEXT, 0, 0)));
    }
    if (className(hwnd) == "Button" && (style & 0x0F) == BS_DEFPUSHBUTTON)
        flags += "default ";
    print(key + ".style", flags);
    HWND owner = GetWindow(hwnd, GW_OWNER);
    print(key + ".owner", owner ? windowText(owner) : "");
}

void printChildren(const std::string& key, HWND parent)
{
    int index = 0;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const std::string name = key + ".child." + std::to_string(index++);
        printWindow(name, child);
        printChildren(name, child);
    }
}

// The menu and the class icon live in the program's process: a message hook loads
// the probe's library there, which takes a registered message with the request in
// shared memory and writes its answer there. Gives whether the message was answered;
// the answer is "" without the library.
bool askInside(HWND window, const wchar_t* message, const std::string& request, std::string& answer)
{
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring library(path);
    library = library.substr(0, library.find_last_of(L"\\/") + 1) + L"paarfix_probe_inside.dll";
    HMODULE module = LoadLibraryW(library.c_str());
    auto* hook = module ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(module, "probeHook"))) : nullptr;
    if (!hook) {
        print("error", "no hook library");
        return false;
    }
    constexpr DWORD Size = 65536;
    HANDLE mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, Size,
                                        L"PaarfixProbeDescription");
    char* view = static_cast<char*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 0));
    std::snprintf(view, Size, "%s", request.c_str());
    HHOOK installed = SetWindowsHookExW(WH_CALLWNDPROC, hook, module, GetWindowThreadProcessId(window, nullptr));
    DWORD_PTR ignored = 0;
    const bool sent =
        SendMessageTimeoutW(window, RegisterWindowMessageW(message), 0, 0, SMTO_NORMAL, 10000, &ignored) != 0;
    UnhookWindowsHookEx(installed);
    answer = request.empty() ? view : "";
    UnmapViewOfFile(view);
    CloseHandle(mapping);
    return sent;
}

void printInside(HWND window)
{
    std::string description;
    askInside(window, L"PaarfixProbeDescribe", "", description);
    std::fputs(description.c_str(), stdout);
}

// Sends the main window a WM_DPICHANGED for dpi with the suggested outer rectangle,
// from inside its process, as the system does when the window moves to a screen of
// another density.
int dpiChanged(const std::string& dpi, const std::string& left, const std::string& top, const std::string& right,
               const std::string& bottom)
{
    HWND main = FindWindowW(L"TPaarfix", nullptr);
    if (!main) {
        print("error", "no main window");
        return 1;
    }
    std::string ignored;
    const std::string request = dpi + " " + left + " " + top + " " + right + " " + bottom;
    const bool sent = askInside(main, L"PaarfixProbeDpiChanged", request, ignored);
    print("sent", sent ? "1" : "0");
    return sent ? 0 : 1;
}

HWND findTopLevel(const char* caption)
{
    return FindWindowW(nullptr, wide(caption).c_str());
}

BOOL CALLBACK firstBox(HWND hwnd, LPARAM result)
{
    if (IsWindowVisible(hwnd) && className(hwnd) == "#32770") {
        *reinterpret_cast<HWND*>(result) = hwnd;
        return FALSE;
    }
    return TRUE;
}

// The program's boxes are dialogs; the one in front is the last one shown.
HWND findBox()
{
    HWND found = nullptr;
    EnumWindows(&firstBox, reinterpret_cast<LPARAM>(&found));
    return found;
}

std::string focusOf(HWND window)
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) || !info.hwndFocus)
        return "";
    return className(info.hwndFocus) + ":" + windowText(info.hwndFocus);
}

int mainWindow()
{
    HWND main = FindWindowW(L"TPaarfix", nullptr);
    if (!main) {
        print("error", "no main window");
        return 1;
    }
    printWindow("main", main);
    printChildren("main", main);
    printInside(main);
    print("focus", focusOf(main));
    print("colour.window", colour(GetSysColor(COLOR_WINDOW)));
    print("colour.highlight", colour(GetSysColor(COLOR_HIGHLIGHT)));
    return 0;
}

int box()
{
    HWND found = findBox();
    if (!found) {
        print("error", "no box");
        return 1;
    }
    printWindow("box", found);
    printChildren("box", found);
    printInside(found);
    print("focus", focusOf(found));
    print("screen", std::to_string(GetSystemMetrics(SM_CXSCREEN)) + "x" + std::to_string(GetSystemMetrics(SM_CYSCREEN)));
    return 0;
}

int window(const char* caption)
{
    HWND found = findTopLevel(caption);
    if (!found) {
        print("error", "no window");
        return 1;
    }
    printWindow("window", found);
    printChildren("window", found);
    print("focus", focusOf(found));
    HWND main = FindWindowW(L"TPaarfix", nullptr);
    print("main.enabled", main && IsWindowEnabled(main) ? "1" : "0");
    return 0;
}

BOOL CALLBACK printTooltip(HWND hwnd, LPARAM count)
{
    if (className(hwnd) == "tooltips_class32" && IsWindowVisible(hwnd)) {
        const std::string key = "tooltip." + std::to_string((*reinterpret_cast<int*>(count))++);
        print(key + ".text", windowText(hwnd));
        RECT r;
        GetWindowRect(hwnd, &r);
        print(key + ".rect", rect(r));
    }
    return TRUE;
}

int tooltips()
{
    int index = 0;
    EnumWindows(&printTooltip, reinterpret_cast<LPARAM>(&index));
    print("tooltips", std::to_string(index));
    return 0;
}

// As the end of the log-on asks: true lets the session end.
int endSession()
{
    HWND main = FindWindowW(L"TPaarfix", nullptr);
    if (!main) {
        print("error", "no main window");
        return 1;
    }
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutW(main, WM_QUERYENDSESSION, 0, 0, SMTO_NORMAL, 60000, &answer)) {
        print("error", "no answer");
        return 1;
    }
    print("answer", answer ? "1" : "0");
    if (answer)
        SendMessageTimeoutW(main, WM_ENDSESSION, TRUE, 0, SMTO_NORMAL, 60000, &answer);
    return 0;
}

// The shell hands a URL here: appended to the log file as one line.
int url(const wchar_t* log, const wchar_t* address)
{
    HANDLE file = CreateFileW(log, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    const std::string line = utf8(address) + "\n";
    DWORD written = 0;
    WriteFile(file, line.data(), DWORD(line.size()), &written, nullptr);
    CloseHandle(file);
    return 0;
}

// Starts recording the accessibility events that the program raises, or gives
// those recorded since the last time (event.N=name|CLASS|CHILD, focus, value).
int events(bool start)
{
    HWND main = FindWindowW(L"TPaarfix", nullptr);
    std::string answer;
    if (!main || !askInside(main, start ? L"PaarfixProbeWatch" : L"PaarfixProbeEvents", "", answer)) {
        print("error", "no answer");
        return 1;
    }
    std::fputs(answer.c_str(), stdout);
    return 0;
}

// The board and the status fields as a screen reader reads them; with a child id,
// that cell's default action instead and what it changed.
int accessible(LONG press)
{
    HWND main = FindWindowW(L"TPaarfix", nullptr);
    HWND board = main ? FindWindowExW(main, nullptr, L"TDrawGrid", nullptr) : nullptr;
    if (!board) {
        print("error", "no board");
        return 1;
    }
    int index = 0;
    for (HWND child = GetWindow(main, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (className(child) == "Edit")
            accessibleField(child, "field." + std::to_string(index++));
    return press > 0 ? accessiblePress(board, press) : accessibleBoard(board);
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    const std::string command = argc > 1 ? utf8(argv[1]) : "";
    int status = 2;
    if (command == "main")
        status = mainWindow();
    else if (command == "box")
        status = box();
    else if (command == "window" && argc > 2)
        status = window(utf8(argv[2]).c_str());
    else if (command == "tooltips")
        status = tooltips();
    else if (command == "endsession")
        status = endSession();
    else if (command == "url" && argc > 3)
        status = url(argv[2], argv[3]);
    else if (command == "watch" || command == "events")
        status = events(command == "watch");
    else if (command == "accessible")
        status = accessible(argc > 2 ? std::wcstol(argv[2], nullptr, 10) : 0);
    else if (command == "dpichanged" && argc > 6)
        status = dpiChanged(utf8(argv[2]), utf8(argv[3]), utf8(argv[4]), utf8(argv[5]), utf8(argv[6]));
    else if (command == "version" && argc > 2)
        status = printVersion(argv[2]);
    else if (command == "icon" && argc > 2)
        status = printIcon(argv[2]);
    else if (command == "shortcut" && argc > 2)
        status = printShortcut(argv[2]);
    else if (command == "folders")
        status = printFolders();
    else if (command == "entry")
        status = printUninstallEntry();
    else if (command == "open" && argc > 2)
        status = openFile(argv[2]);
    else
        std::fprintf(stderr, "usage: probe main | box | window CAPTION | tooltips | endsession | url LOG URL"
                             " | dpichanged DPI LEFT TOP RIGHT BOTTOM | accessible [CELL] | watch | events"
                             " | version FILE | icon FILE | shortcut LNK | folders | entry | open FILE\n");
    std::fflush(stdout);
    return status;
}
