// The program's message loop: the page queues every input, tick and answer as an
// event; the program takes them one at a time, in a nested loop while a modal box is
// open, and paints what is marked whenever the queue has run dry.
#pragma once

#include <cstdint>

#include "program/message_box.h"

namespace web {

// The kinds of event, with the page's numbers (js/library_paarfix.js uses them too).
enum class EventKind : int {
    Tick = 1,          // a: the timer generation that ticked
    MouseDown = 2,     // a, b: board point with the frame; c: button 0..2; d: second press of a
                       // double click; e: Shift held
    MouseMove = 3,     // a, b: board point; c: left button held
    MouseUp = 4,       // c: button
    Key = 5,           // a: the key, 1 to 8 (Up, Down, Left, Right, PageUp, PageDown,
                       // Home, End); b: Shift held; c: Ctrl held
    Focus = 6,         // a: 1 the board took the keyboard focus, 0 it lost it
    Command = 7,       // a: program::Command; b: the set for Command::Bildsatz
    CloseRequest = 8,  // the main window's close box
    Answer = 9,        // a: box; b: the answer (a ModalResult)
    Scale = 10,        // the screen's device pixels per board pixel changed
    Activate = 11,     // a, b: the board cell assistive technology activated
};

struct Event {
    EventKind kind{};
    int a = 0;
    int b = 0;
    int c = 0;
    int d = 0;
    int e = 0;
};

// The answers of boxes and windows, numbered as the core's (site/js/queue.js numbers
// them so too).
using program::ModalResult;

// What receives the events. While a modal box is open, only the events that every
// loop passes on reach it, with modal true: ticks and focus changes; the input meant
// for the main window is dropped then, as a disabled window drops it.
class EventTarget {
public:
    virtual ~EventTarget() = default;
    virtual void dispatch(const Event& event, bool modal) = 0;
    // The queue is empty: paint what is marked for painting.
    virtual void idle() = 0;
};

class MessageLoop {
public:
    static void setTarget(EventTarget* target);

    // Takes and dispatches events until quit() has been called.
    static void run();
    static void quit();

    // A number for a new modal box or window, for its Answer event.
    static int newBox();
    // Runs a nested loop until the Answer event of box comes, and gives its answer.
    // Ticks and focus changes are dispatched meanwhile; other input is dropped.
    static ModalResult runModal(int box);
    // Whether a modal box or window is open.
    static bool modal();

private:
    static Event next();
    static void dispatch(const Event& event);
};

} // namespace web
