// Creating the windows, the message loop, and destroying the windows.
#include "programm.h"

#include "platform/file_system.h"

namespace ui {

void TProgramm::createPaarfix()
{
    Paarfix = std::make_unique<TPaarfix>(platform::windowsFileSystem());
}

void TProgramm::createInfoBox()
{
    InfoBox = std::make_unique<help::TInfoBox>(Paarfix->handle());
    Paarfix->ShowInfoBox = [this] { InfoBox->ShowModal(); };
}

void TProgramm::createAutor()
{
    Autor = std::make_unique<help::TAutor>(InfoBox->handle());
    InfoBox->ShowAutor = [this] { Autor->ShowModal(); };
}

void TProgramm::createRegelnBox()
{
    RegelnBox = std::make_unique<help::TRegelnBox>(Paarfix->handle());
    Paarfix->ShowRegelnBox = [this] { RegelnBox->ShowModal(); };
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
