// Start-up benchmark under Wine: starts the program and the floor in turn, in
// alternating order, and times, from CreateProcess, until the screen shows the first
// full paint: the 24 card backs of the board, or the floor's whole green client area.
// Prints every run and the medians of each order and of both.
//   startup_bench PAARFIX.EXE FLOOR.EXE [RUNS]   (in the folder that holds Bilder)
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bitmap/bitmap.h"
#include "pictures/bildsatz.h"

namespace {

double now()
{
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER count;
    QueryPerformanceCounter(&count);
    return double(count.QuadPart) * 1000.0 / double(frequency.QuadPart);
}

// The screen's pixels in a rectangle, as 0xRRGGBB.
std::vector<std::uint32_t> grab(int x, int y, int width, int height)
{
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, bitmap);
    BitBlt(dc, 0, 0, width, height, screen, x, y, SRCCOPY);
    GdiFlush();
    std::vector<std::uint32_t> pixels(static_cast<const std::uint32_t*>(bits),
                                      static_cast<const std::uint32_t*>(bits) + width * height);
    for (auto& p : pixels)
        p &= 0xFFFFFFu;
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return pixels;
}

struct Target {
    const wchar_t* windowClass;
    const wchar_t* childClass;  // the painted area: a child of this class, or the client area
    std::vector<std::uint32_t> expected;  // what a full paint shows there; empty: all green
};

bool painted(const Target& target)
{
    HWND window = FindWindowW(target.windowClass, nullptr);
    if (!window || !IsWindowVisible(window))
        return false;
    HWND area = target.childClass ? FindWindowExW(window, nullptr, target.childClass, nullptr) : window;
    if (!area)
        return false;
    RECT client;
    GetClientRect(area, &client);
    POINT origin{0, 0};
    ClientToScreen(area, &origin);
    const auto pixels = grab(origin.x, origin.y, client.right, client.bottom);
    if (target.expected.empty())
        return client.right > 0 && std::all_of(pixels.begin(), pixels.end(), [](auto p) { return p == 0x008000u; });
    return pixels == target.expected;
}

double startOnce(const std::wstring& program, const Target& target)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::wstring commandLine = L"\"" + program + L"\"";
    const double start = now();
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return -1;
    double elapsed = -1;
    while (now() - start < 30000) {
        if (painted(target)) {
            elapsed = now() - start;
            break;
        }
        Sleep(1);
    }
    TerminateProcess(process.hProcess, 0);
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    // Let the X server forget the window before the next start.
    Sleep(300);
    return elapsed;
}

// The board as its first full paint shows it: 24 backs on silver lines.
std::vector<std::uint32_t> board()
{
    std::ifstream in("Bilder/SpielKarten/Deckblatt.bmp", std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    const bitmap::Image back = bitmap::decode(bytes);
    const pictures::GridGeometry grid = pictures::Spielkarten.grid();
    std::vector<std::uint32_t> pixels(std::size_t(grid.clientWidth() * grid.clientHeight()), 0xC0C0C0u);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 6; ++col)
            for (int y = 0; y < back.height; ++y)
                for (int x = 0; x < back.width; ++x)
                    pixels[std::size_t((row * grid.pitchY() + y) * grid.clientWidth() + col * grid.pitchX() + x)] =
                        back.pixels[std::size_t(y * back.width + x)] & 0xFFFFFFu;
    return pixels;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_bench PAARFIX.EXE FLOOR.EXE [RUNS]\n");
        return 2;
    }
    const int runs = argc > 3 ? _wtoi(argv[3]) : 20;
    const Target paarfix{L"TPaarfix", L"TDrawGrid", board()};
    const Target floor{L"PaarfixFloor", nullptr, {}};
    // The order changes every run: whichever starts second finds the first one's
    // libraries and files warm, and the medians of each order show how much.
    std::vector<double> game[2], bare[2];
    for (int i = 0; i < runs; ++i) {
        const int order = i % 2;  // 0: the program first, 1: the floor first
        double g = -1, f = -1;
        if (order == 0) {
            g = startOnce(argv[1], paarfix);
            f = startOnce(argv[2], floor);
        } else {
            f = startOnce(argv[2], floor);
            g = startOnce(argv[1], paarfix);
        }
        if (g < 0 || f < 0) {
            std::fprintf(stderr, "startup_bench: run %d showed no full paint\n", i);
            return 1;
        }
        game[order].push_back(g);
        bare[order].push_back(f);
        std::printf("run %2d (%s first): paarfix %.1f ms, floor %.1f ms\n", i, order ? "floor" : "paarfix", g, f);
    }
    const char* names[] = {"paarfix first", "floor first"};
    for (int order = 0; order < 2 && runs > order; ++order) {
        const double g = median(game[order]), f = median(bare[order]);
        std::printf("median, %s: paarfix %.1f ms, floor %.1f ms, ratio %.2f\n", names[order], g, f, g / f);
    }
    std::vector<double> allGame(game[0]), allBare(bare[0]);
    allGame.insert(allGame.end(), game[1].begin(), game[1].end());
    allBare.insert(allBare.end(), bare[1].begin(), bare[1].end());
    const double g = median(allGame), f = median(allBare);
    std::printf("median, both orders: paarfix %.1f ms, floor %.1f ms, ratio %.2f\n", g, f, g / f);
    return 0;
}
