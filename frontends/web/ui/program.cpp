// The program's windows and its message loop.
#include "ui/program.h"

#include "platform/bridge.h"
#include "program/error_box.h"

namespace web {

namespace {

// The program file of the page; the error box's caption is its application title.
constexpr const char* ProgramFile = "paarfix.wasm";

} // namespace

TProgram::TProgram() : errorBox_(program::ApplicationTitle(ProgramFile)) {}

TProgram::~TProgram()
{
    MessageLoop::setTarget(nullptr);
}

void TProgram::createPaarfix()
{
    paarfix_ = std::make_unique<TPaarfix>(errorBox_);
    MessageLoop::setTarget(paarfix_.get());
}

void TProgram::createInfoBox()
{
    paarfix_create_window("InfoBox");
}

void TProgram::createAutor()
{
    paarfix_create_window("Autor");
}

void TProgram::createRegelnBox()
{
    paarfix_create_window("RegelnBox");
}

int TProgram::runMessageLoop()
{
    paarfix_show_main_window();
    if (paarfix_)
        paarfix_->board().Tisch().markAll();
    MessageLoop::run();
    return 0;
}

void TProgram::destroyRegelnBox()
{
    paarfix_destroy_window("RegelnBox");
}

void TProgram::destroyAutor()
{
    paarfix_destroy_window("Autor");
}

void TProgram::destroyInfoBox()
{
    paarfix_destroy_window("InfoBox");
}

void TProgram::destroyPaarfix()
{
    MessageLoop::setTarget(nullptr);
    paarfix_.reset();
    paarfix_destroy_window("Paarfix");
}

} // namespace web
