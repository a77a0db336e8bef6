// The order of the program's start and end.
#include "program/program_start.h"

#include <array>

namespace program {

namespace {

// Destroys, on leaving its scope, the windows created so far, the last first.
class CreatedWindows {
public:
    explicit CreatedWindows(ProgramHost& host) : host_(host) {}
    CreatedWindows(const CreatedWindows&) = delete;
    CreatedWindows& operator=(const CreatedWindows&) = delete;
    ~CreatedWindows()
    {
        using Destroy = void (ProgramHost::*)();
        constexpr std::array<Destroy, 4> destroy{&ProgramHost::destroyPaarfix, &ProgramHost::destroyInfoBox,
                                                 &ProgramHost::destroyAutor, &ProgramHost::destroyRegelnBox};
        while (count_ > 0)
            (host_.*destroy[--count_])();
    }

    void create(void (ProgramHost::*create)())
    {
        (host_.*create)();
        ++count_;
    }

private:
    ProgramHost& host_;
    std::size_t count_ = 0;
};

} // namespace

int RunProgram(ProgramHost& host)
{
    CreatedWindows windows(host);
    windows.create(&ProgramHost::createPaarfix);
    windows.create(&ProgramHost::createInfoBox);
    windows.create(&ProgramHost::createAutor);
    windows.create(&ProgramHost::createRegelnBox);
    return host.runMessageLoop();
}

} // namespace program
