// The order of the program's start and end.
#include "program/program_start.h"

#include <array>

namespace program {

namespace {

using Step = void (ProgramHost::*)();
constexpr std::array<Step, 4> Create{&ProgramHost::createPaarfix, &ProgramHost::createInfoBox,
                                     &ProgramHost::createAutor, &ProgramHost::createRegelnBox};
// Listed in the order of Create, so that one index means the same window in both arrays;
// destroyAll walks it backwards.
constexpr std::array<Step, 4> Destroy{&ProgramHost::destroyPaarfix, &ProgramHost::destroyInfoBox,
                                      &ProgramHost::destroyAutor, &ProgramHost::destroyRegelnBox};

} // namespace

ProgramRun::ProgramRun(ProgramHost& host) : host_(host)
{
    try {
        for (Step create : Create) {
            (host_.*create)();
            // Counted only once the creation has returned. If createAutor throws, created_ is 2,
            // and InfoBox and then Paarfix are destroyed.
            ++created_;
        }
    } catch (...) {
        // The destructor does not run for an object whose constructor throws.
        destroyAll();
        throw;
    }
}

ProgramRun::~ProgramRun()
{
    destroyAll();
}

void ProgramRun::destroyAll() noexcept
{
    while (created_ > 0)
        (host_.*Destroy[--created_])();
}

int RunProgram(ProgramHost& host)
{
    ProgramRun run(host);
    return run.loop();
}

} // namespace program
