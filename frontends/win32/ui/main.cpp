// The program's entry: the four windows and the message loop; no command line.
#include <windows.h>

#include "platform/error_box.h"
#include "program/program_start.h"
#include "ui/programm.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    int status = 1;
    program::guarded(
        [&] {
            ui::TProgramm programm;
            status = program::RunProgram(programm);
        },
        platform::applicationErrorBox());
    return status;
}
