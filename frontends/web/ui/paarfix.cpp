// The main window's events and view operations.
#include "ui/paarfix.h"

#include "platform/bridge.h"
#include "program/board_names.h"

namespace web {

// Joins the page's main window to the game core: events from the message loop go to the board or
// the core, and the core's requests go back to the page. The constructor creates the page's
// window, gives the board its sources and its click handler, and only then runs core_.Create,
// which relies on them. Handlers run inside guarded() report their errors in the error box.
TPaarfix::TPaarfix(ErrorBox& errorBox)
    : errorBox_(errorBox)
    , core_(board_, *this, board_.Uhr(), files_, random_)
{
    paarfix_create_window("Paarfix");
    board_.setSource(&core_.Spielstand().Karten, &core_.Bilder(), [this](int n) { return core_.SharpBild(n); },
                     [this](int n) { return core_.SatzOf(n); });
    board_.announceCells();
    board_.Tisch().OnMouseDown = [this](int, bool, int x, int y) {
        core_.TischMouseDown(board_.Tisch().MouseToCell(x, y));
    };
    core_.Create(errorBox_);
}

TPaarfix::~TPaarfix()
{
    // The board holds pointers into core_ and is destroyed after it, so they are cut before the
    // core is taken down.
    board_.setSource(nullptr, nullptr, nullptr);
    core_.FormDestroy();
}

// The modal flag is not needed here: while a box is open, the message loop passes on ticks and
// focus changes only.
void TPaarfix::dispatch(const Event& event, bool)
{
    TDrawGrid& tisch = board_.Tisch();
    switch (event.kind) {
    case EventKind::Tick:
        // A tick may still be queued when the timer is restarted: once generation 3 runs, a tick
        // numbered 2 is dropped.
        if (board_.UhrSystem().isCurrent(event.a))
            guarded([this] { board_.Uhr().tick(); });
        break;
    case EventKind::Focus:
        tisch.focusChanged(event.a != 0);
        break;
    case EventKind::MouseDown:
        guarded([&] { tisch.mouseDown(event.a, event.b, event.c, event.d != 0, event.e != 0); });
        break;
    case EventKind::MouseMove:
        tisch.mouseMove(event.a, event.b, event.c != 0);
        break;
    case EventKind::MouseUp:
        tisch.mouseUp(event.c);
        break;
    case EventKind::Activate:
        guarded([&] { tisch.activate(event.a, event.b); });
        break;
    case EventKind::Key:
        // The page counts keys from 1 and GridKey from 0, so 1 to 8 become 0 to 7; other numbers
        // are ignored before the cast.
        if (event.a >= 1 && event.a <= 8)
            tisch.key(static_cast<pictures::GridKey>(event.a - 1), event.b != 0, event.c != 0);
        break;
    case EventKind::Command:
        guarded([&] { core_.run(static_cast<program::Command>(event.a), event.b); });
        break;
    case EventKind::CloseRequest:
        guarded([this] { closeWindow(); });
        break;
    case EventKind::Answer:
        // runModal takes the answer it waits for itself, so one that gets here belongs to no open
        // box.
        break;
    case EventKind::Scale:
        // Taken, and the board drawn anew at it, when the board is painted next:
        // once the queue has run dry.
        break;
    }
}

void TPaarfix::idle()
{
    // Runs before every wait, in nested loops too, so the board is also repainted behind an open
    // box.
    guarded([this] { board_.Tisch().paintMarked(); });
}

void TPaarfix::setSpielbeginnEnabled(bool enabled)
{
    paarfix_set_entry_enabled("Spielbeginn", enabled ? 1 : 0);
}

void TPaarfix::writeStatusFields(const std::string& versuche, const std::string& fehler, const std::string& treffer)
{
    paarfix_set_status_fields(versuche.c_str(), fehler.c_str(), treffer.c_str());
    // Said once for each change, the fields' clearing at start aside.
    const std::string said = program::CountersAnnouncement(versuche, fehler, treffer);
    // Writing the same counters again stays silent.
    if (said != announced_ && !(versuche.empty() && fehler.empty() && treffer.empty()))
        paarfix_announce(said.c_str());
    // Kept even when nothing was said, so the next call compares with the fields' latest state.
    announced_ = said;
}

void TPaarfix::checkSetEntry(const pictures::TBildSatz& satz)
{
    paarfix_check_entry(satz.name);
}

void TPaarfix::setOuterWidth(int width)
{
    paarfix_set_outer_width(width);
}

void TPaarfix::showRegelnBox()
{
    ShowModal("RegelnBox");
}

void TPaarfix::showInfoBox()
{
    ShowModal("InfoBox");
}

void TPaarfix::closeWindow()
{
    // quit() only sets a flag; run() sees it once this event's dispatch has returned.
    if (core_.closeRequested())
        MessageLoop::quit();
}

void ShowModal(const char* window)
{
    // Windows and message boxes draw on one number sequence, so their answers cannot be confused.
    // The answer itself is not used.
    const int box = MessageLoop::newBox();
    paarfix_show_modal_window(window, box);
    MessageLoop::runModal(box);
}

} // namespace web
