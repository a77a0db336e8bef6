// Xlib and XTest behind the tests' view of the screen.
#include "x_display.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace wintest {

namespace {

// A window that Wine destroys between the listing of the screen's windows and the
// look at one of them is no error of the test: it is no longer among them. Any
// other error ends the tests, as Xlib's own handler would.
int ignoreVanishedWindows(Display* display, XErrorEvent* error)
{
    if (error->error_code == BadWindow)
        return 0;
    char text[256];
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "X error: %s (request %d)\n", text, error->request_code);
    std::exit(1);
}

} // namespace

XDisplay::XDisplay() : display_(XOpenDisplay(nullptr))
{
    if (!display_)
        throw std::runtime_error("no X display");
    XSetErrorHandler(&ignoreVanishedWindows);
}

XDisplay::~XDisplay()
{
    XCloseDisplay(display_);
}

namespace {

std::string nameOf(Display* display, Window window)
{
    static const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    static const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string name;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data)
            == Success
        && data) {
        name.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
        return name;
    }
    char* plain = nullptr;
    if (XFetchName(display, window, &plain) && plain) {
        name = plain;
        XFree(plain);
    }
    return name;
}

// A window may close between XQueryTree and the questions about it; Xlib's default
// handler would end the test program on the BadWindow that follows. With this one the
// question fails and the window is passed over.
int passOver(Display*, XErrorEvent*)
{
    return 0;
}

// Sets passOver as the error handler while it lives, after the requests before it.
class PassingOverErrors {
public:
    explicit PassingOverErrors(Display* display) : display_(display)
    {
        XSync(display_, False);
        previous_ = XSetErrorHandler(passOver);
    }
    ~PassingOverErrors()
    {
        XSync(display_, False);
        XSetErrorHandler(previous_);
    }
    PassingOverErrors(const PassingOverErrors&) = delete;
    PassingOverErrors& operator=(const PassingOverErrors&) = delete;

private:
    Display* display_;
    XErrorHandler previous_ = nullptr;
};

} // namespace

std::vector<Box> XDisplay::windows(const std::string& name) const
{
    Window root = DefaultRootWindow(display_), parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::vector<Box> found;
    const PassingOverErrors passingOver(display_);
    if (!XQueryTree(display_, root, &root, &parent, &children, &count))
        return found;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display_, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        if (nameOf(display_, children[i]) == name)
            found.push_back({attributes.x, attributes.y, attributes.width, attributes.height});
    }
    if (children)
        XFree(children);
    return found;
}

Box XDisplay::screen() const
{
    return {0, 0, DisplayWidth(display_, DefaultScreen(display_)), DisplayHeight(display_, DefaultScreen(display_))};
}

Pixels XDisplay::grab(const Box& area) const
{
    XImage* image = XGetImage(display_, DefaultRootWindow(display_), area.x, area.y,
                              static_cast<unsigned>(area.width), static_cast<unsigned>(area.height), AllPlanes,
                              ZPixmap);
    if (!image)
        throw std::runtime_error("no image of the screen");
    Pixels pixels{area.width, area.height, {}};
    pixels.rgb.reserve(static_cast<std::size_t>(area.width * area.height));
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
            pixels.rgb.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFFu);
    XDestroyImage(image);
    return pixels;
}

void XDisplay::moveTo(int x, int y)
{
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    XSync(display_, False);
}

void XDisplay::click(int x, int y, int button)
{
    moveTo(x, y);
    XTestFakeButtonEvent(display_, static_cast<unsigned>(button), True, CurrentTime);
    XTestFakeButtonEvent(display_, static_cast<unsigned>(button), False, CurrentTime);
    XSync(display_, False);
}

void XDisplay::key(const std::string& keysym, const std::vector<std::string>& modifiers)
{
    auto code = [this](const std::string& name) {
        const KeySym sym = XStringToKeysym(name.c_str());
        const KeyCode keycode = XKeysymToKeycode(display_, sym);
        if (sym == NoSymbol || keycode == 0)
            throw std::runtime_error("no key for " + name);
        return keycode;
    };
    for (const std::string& modifier : modifiers)
        XTestFakeKeyEvent(display_, code(modifier), True, CurrentTime);
    XTestFakeKeyEvent(display_, code(keysym), True, CurrentTime);
    XTestFakeKeyEvent(display_, code(keysym), False, CurrentTime);
    for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it)
        XTestFakeKeyEvent(display_, code(*it), False, CurrentTime);
    XSync(display_, False);
}

void XDisplay::sync() const
{
    XSync(display_, False);
}

} // namespace wintest
