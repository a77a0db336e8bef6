// Program start and end: the four windows created in their order, the message loop,
// and the windows destroyed in the reverse order.
#pragma once

#include <cstddef>

namespace program {

// What the program's run needs of a front-end. Each window is created hidden but
// the main window, whose creation runs its creation sequence (an error there is
// shown in the error box and the window is still created).
class ProgramHost {
public:
    virtual ~ProgramHost() = default;
    virtual void createPaarfix() = 0;
    virtual void createInfoBox() = 0;
    virtual void createAutor() = 0;
    virtual void createRegelnBox() = 0;
    // Shows the main window, then takes and dispatches messages until the program
    // is told to end; gives the exit status.
    virtual int runMessageLoop() = 0;
    virtual void destroyRegelnBox() = 0;
    virtual void destroyAutor() = 0;
    virtual void destroyInfoBox() = 0;
    // Destroying the main window releases its pictures.
    virtual void destroyPaarfix() = 0;
};

// One run of the program: creating it creates Paarfix, InfoBox, Autor and RegelnBox
// in this order; destroying it destroys RegelnBox, Autor, InfoBox and Paarfix, the
// windows created so far, also when a creation or the loop threw.
class ProgramRun {
public:
    explicit ProgramRun(ProgramHost& host);
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // Runs the message loop; gives its exit status.
    int loop() { return host_.runMessageLoop(); }

private:
    void destroyAll() noexcept;

    ProgramHost& host_;
    std::size_t created_ = 0;
};

// The whole run: the windows, the loop, the windows' end. Gives the loop's exit status.
int RunProgram(ProgramHost& host);

} // namespace program
