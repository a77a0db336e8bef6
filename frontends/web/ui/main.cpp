// The program's entry on the page.
#include <emscripten/emscripten.h>

#include "platform/bridge.h"
#include "program/error_box.h"
#include "program/program_start.h"
#include "ui/programm.h"

// Called by the page once the program's code is ready. The program has no main():
// a main() that waits would, on its first wait, return to the run-time's start-up,
// which then takes the program for ended (and spends its time throwing and catching
// that), although the program goes on as soon as its wait is over.
extern "C" EMSCRIPTEN_KEEPALIVE void paarfix_start()
{
    {
        web::TProgramm host;
        program::guarded([&] { program::RunProgram(host); }, host.errorBox());
    }
    paarfix_program_ended();
}
