// The windows' creation and end, and the message loop.
#include "programm.h"

namespace headless {

void TProgramm::createPaarfix()
{
    paarfix_ = std::make_unique<TPaarfix>(files_, random_, player_, transcript_);
}

void dispatch(TPaarfix& window, const Event& event)
{
    switch (event.kind) {
    // The command travels as an int in a, as menuEntry stored it, and is cast back here.
    case Event::Kind::Menu: window.menu(static_cast<program::Command>(event.a), event.b); break;
    case Event::Kind::Press: window.press(event.a, event.b); break;
    case Event::Kind::Wait: window.wait(event.a); break;
    case Event::Kind::Close: window.requestClose(); break;
    }
    // Painting before the next event lets the looking player read the board as this event left it.
    window.idle();
}

int TProgramm::runMessageLoop()
{
    paarfix_->idle();  // shown, the window paints its board
    while (!paarfix_->Closed()) {
        const auto event = player_.next(*paarfix_);
        if (!event)
            break;
        dispatch(*paarfix_, *event);
    }
    return 0;
}

void TProgramm::destroyPaarfix()
{
    // The text is copied first, because the board that owns it goes with the window.
    lastPicture_ = paarfix_->Board().Picture();
    paarfix_.reset();
}

} // namespace headless
