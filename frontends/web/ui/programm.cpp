// The program's windows and its message loop.
#include "ui/programm.h"

#include "platform/bridge.h"
#include "program/error_box.h"

namespace web {

namespace {

// The program file of the page; the error box's caption is its application title.
constexpr const char* ProgramFile = "paarfix.wasm";

} // namespace

// Carries out the program's start and end on the page. Paarfix is an object here that receives the
// loop's events; the other three windows are created and destroyed on the page by name alone.
TProgramm::TProgramm() : errorBox_(program::ApplicationTitle(ProgramFile)) {}

TProgramm::~TProgramm()
{
    // If the program ends early through an exception, the loop must not keep a pointer to the
    // window, which is destroyed after this body.
    MessageLoop::setTarget(nullptr);
}

void TProgramm::createPaarfix()
{
    paarfix_ = std::make_unique<TPaarfix>(errorBox_);
    // Set only once the window is built: an error box during its construction waits with no
    // target, so no event reaches a half-built window.
    MessageLoop::setTarget(paarfix_.get());
}

void TProgramm::createInfoBox()
{
    paarfix_create_window("InfoBox");
}

void TProgramm::createAutor()
{
    paarfix_create_window("Autor");
}

void TProgramm::createRegelnBox()
{
    paarfix_create_window("RegelnBox");
}

int TProgramm::runMessageLoop()
{
    paarfix_show_main_window();
    // This only marks the cells; the loop's first idle() paints them.
    if (paarfix_)
        paarfix_->board().Tisch().markAll();
    MessageLoop::run();
    return 0;
}

void TProgramm::destroyRegelnBox()
{
    paarfix_destroy_window("RegelnBox");
}

void TProgramm::destroyAutor()
{
    paarfix_destroy_window("Autor");
}

void TProgramm::destroyInfoBox()
{
    paarfix_destroy_window("InfoBox");
}

void TProgramm::destroyPaarfix()
{
    // The loop lets go of the window first, and the page's window goes last, after the destructor
    // has run FormDestroy.
    MessageLoop::setTarget(nullptr);
    paarfix_.reset();
    paarfix_destroy_window("Paarfix");
}

} // namespace web
