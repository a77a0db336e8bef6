// Creating the windows, the message loop, and destroying the windows.
#include "programm.h"

#include "platform/file_system.h"

namespace ui {

void TProgramm::createPaarfix()
{
    Paarfix = std::make_unique<TPaarfix>(platform::windowsFileSystem());
}

// The help windows exist from their creation on as objects that make their window,
// a hidden frame, at the first showing: a start that never shows them does not pay
// for three top-level windows, about a tenth of the start under Wine.
void TProgramm::createInfoBox()
{
    Paarfix->ShowInfoBox = [this] { infoBox().ShowModal(); };
}

void TProgramm::createAutor()
{
    // The author window is shown from the info window, which therefore exists then.
    showAutor_ = [this] {
        if (!Autor)
            Autor = std::make_unique<help::TAutor>(InfoBox->handle());
        Autor->ShowModal();
    };
}

void TProgramm::createRegelnBox()
{
    Paarfix->ShowRegelnBox = [this] {
        if (!RegelnBox)
            RegelnBox = std::make_unique<help::TRegelnBox>(Paarfix->handle());
        RegelnBox->ShowModal();
    };
}

help::TInfoBox& TProgramm::infoBox()
{
    if (!InfoBox) {
        InfoBox = std::make_unique<help::TInfoBox>(Paarfix->handle());
        InfoBox->ShowAutor = showAutor_;
    }
    return *InfoBox;
}

int TProgramm::runMessageLoop()
{
    Paarfix->Show();
    MSG msg;
    for (;;) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0)
            return static_cast<int>(msg.wParam);
        if (got < 0)
            return 1;
        // Tab moves the focus between the board and the status fields.
        if (!IsDialogMessageW(Paarfix->handle(), &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
}

} // namespace ui
