// Gives the X keyboard focus to a top-level window found by its title, as a window
// manager would on mapping it; bench/startup.sh needs it under Xvfb, which has none.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

// The first child of the root window whose WM_NAME is title, or 0.
Window findByTitle(Display* display, const char* title)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) && name) {
            XWindowAttributes attributes{};
            if (std::strcmp(name, title) == 0 && XGetWindowAttributes(display, children[i], &attributes)
                && attributes.map_state == IsViewable)
                found = children[i];
            XFree(name);
        }
    }
    if (children)
        XFree(children);
    return found;
}

} // namespace

// Argument: the window title. Waits up to 5 s for the window to be shown.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s TITLE\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "xfocus: no X display\n");
        return 1;
    }
    Window window = 0;
    for (int attempt = 0; attempt < 50 && !window; ++attempt) {
        window = findByTitle(display, argv[1]);
        if (!window)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (window) {
        XSetInputFocus(display, window, RevertToParent, CurrentTime);
        XSync(display, False);
    } else {
        std::fprintf(stderr, "xfocus: no window titled %s\n", argv[1]);
    }
    XCloseDisplay(display);
    return window ? 0 : 1;
}
