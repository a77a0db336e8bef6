// The floor of the start-up benchmark: a bare Win32 window program with the main
// window's menu bar and a green client area of the same size, and nothing else.
#include <windows.h>

#include <initializer_list>

namespace {

LRESULT CALLBACK procedure(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_CLOSE) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    WNDCLASSW wc{};
    wc.lpfnWndProc = procedure;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = CreateSolidBrush(RGB(0, 128, 0));
    wc.lpszClassName = L"PaarfixFloor";
    RegisterClassW(&wc);
    HMENU menu = CreateMenu();
    for (const wchar_t* entry : {L"&Datei", L"&Spielbeginn", L"&Bilderwahl", L"&Hilfe"})
        AppendMenuW(menu, MF_STRING, 0, entry);
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT rect{0, 0, 463, 450};
    AdjustWindowRect(&rect, style, TRUE);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    HWND hwnd = CreateWindowW(L"PaarfixFloor", L"Paarfix", style, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                              (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, nullptr, menu, instance,
                              nullptr);
    ShowWindow(hwnd, SW_SHOW);
    UpdateWindow(hwnd);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
