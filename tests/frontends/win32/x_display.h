// The X server as the tests see the program under Wine: its top-level windows by
// name, their places and pixels, and the mouse and keyboard through XTest.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct _XDisplay;

namespace wintest {

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Pixels as 0xRRGGBB, rows top to bottom.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgb;
    std::uint32_t at(int x, int y) const { return rgb[static_cast<std::size_t>(y * width + x)]; }
};

class XDisplay {
public:
    // Opens $DISPLAY; throws when there is none.
    XDisplay();
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    // The mapped top-level windows whose name (UTF-8) is name, in stacking order.
    std::vector<Box> windows(const std::string& name) const;
    bool shows(const std::string& name) const { return !windows(name).empty(); }
    Box screen() const;

    Pixels grab(const Box& area) const;

    void moveTo(int x, int y);
    // Presses and releases a mouse button (1 left, 2 middle, 3 right) at a point.
    void click(int x, int y, int button = 1);
    // Presses and releases the key of a keysym name ("Return", "Escape", "j", "F4"),
    // with the modifiers' keysym names held down meanwhile ("Alt_L").
    void key(const std::string& keysym, const std::vector<std::string>& modifiers = {});
    void sync() const;

private:
    _XDisplay* display_;
};

} // namespace wintest
