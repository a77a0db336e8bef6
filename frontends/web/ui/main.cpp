// The program's entry on the page.
#include "platform/bridge.h"
#include "program/error_box.h"
#include "program/program_start.h"
#include "ui/program.h"

int main()
{
    {
        web::TProgram host;
        program::guarded([&] { program::RunProgram(host); }, host.errorBox());
    }
    paarfix_program_ended();
    return 0;
}
