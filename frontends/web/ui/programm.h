// The program on the page: its four windows, created in their order, the message
// loop, and the windows destroyed in the reverse order.
#pragma once

#include <memory>

#include "platform/message_dlg.h"
#include "program/program_start.h"
#include "ui/paarfix.h"

namespace web {

class TProgramm final : public program::ProgramHost {
public:
    TProgramm();
    ~TProgramm() override;

    ErrorBox& errorBox() { return errorBox_; }

    void createPaarfix() override;
    void createInfoBox() override;
    void createAutor() override;
    void createRegelnBox() override;
    // Shows the main window and paints its board, then dispatches events until the
    // close query lets the window close.
    int runMessageLoop() override;
    void destroyRegelnBox() override;
    void destroyAutor() override;
    void destroyInfoBox() override;
    void destroyPaarfix() override;

private:
    ErrorBox errorBox_;
    std::unique_ptr<TPaarfix> paarfix_;
};

} // namespace web
