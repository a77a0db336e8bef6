// Program start and end: the four windows created in their order, the message loop,
// and the windows destroyed in the reverse order.
#pragma once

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

// Creates Paarfix, InfoBox, Autor and RegelnBox in this order, runs the message loop,
// then destroys RegelnBox, Autor, InfoBox and Paarfix. Should a creation or the loop
// throw, the windows created so far are destroyed in the same reverse order before
// the error passes on. Gives the loop's exit status.
int RunProgram(ProgramHost& host);

} // namespace program
