// The message loop over the page's event queue.
#include "platform/message_loop.h"

#include "platform/bridge.h"

namespace web {

namespace {

EventTarget* target = nullptr;
bool quitting = false;
int modalDepth = 0;
int lastBox = 0;

bool passesModal(EventKind kind)
{
    return kind == EventKind::Tick || kind == EventKind::Focus;
}

} // namespace

void MessageLoop::setTarget(EventTarget* newTarget)
{
    target = newTarget;
}

Event MessageLoop::next()
{
    // The page paints nothing by itself: what is marked is painted before the
    // program waits, as a window system paints once the queue is empty.
    if (target)
        target->idle();
    int raw[6] = {};
    paarfix_next_event(raw);
    return {static_cast<EventKind>(raw[0]), raw[1], raw[2], raw[3], raw[4], raw[5]};
}

void MessageLoop::dispatch(const Event& event)
{
    if (!target)
        return;
    if (modalDepth > 0 && !passesModal(event.kind))
        return;
    target->dispatch(event, modalDepth > 0);
}

void MessageLoop::run()
{
    while (!quitting)
        dispatch(next());
}

void MessageLoop::quit()
{
    quitting = true;
}

int MessageLoop::newBox()
{
    return ++lastBox;
}

ModalResult MessageLoop::runModal(int box)
{
    struct Depth {
        Depth() { ++modalDepth; }
        ~Depth() { --modalDepth; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
    } depth;
    for (;;) {
        const Event event = next();
        if (event.kind == EventKind::Answer && event.a == box)
            return static_cast<ModalResult>(event.b);
        dispatch(event);
    }
}

bool MessageLoop::modal()
{
    return modalDepth > 0;
}

} // namespace web
