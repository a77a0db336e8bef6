// The program: its four windows, created in the core's order and destroyed in reverse.
#pragma once

#include <QTranslator>
#include <optional>

#include "about.h"
#include "hilfe_regeln.h"
#include "info.h"
#include "paarfix.h"
#include "program/program_start.h"

namespace ui {

// Building it runs the program's start up to the message loop: the main window
// Paarfix (whose creation runs its creation sequence), then InfoBox, Autor and
// RegelnBox, all three hidden, each building its components at its first
// showing. Destroying it destroys them in the reverse order (Paarfix last, which
// releases the pictures).
class TProgramm : private program::ProgramHost {
    // Built before the windows: the program-wide font substitutes and icon, and
    // Qt's own texts in German. Destroyed after them.
    struct Anwendung {
        Anwendung();
        QTranslator QtTexte;
    } anwendung_;

public:
    // Needs the application object.
    TProgramm();

    // Shows the main window and runs the message loop until the program is told to end.
    int Run() { return run_.loop(); }

    TPaarfix& Paarfix() { return *paarfix_; }
    help::TInfoBox& InfoBox() { return *infoBox_; }
    help::TAutor& Autor() { return *autor_; }
    help::TRegelnBox& RegelnBox() { return *regelnBox_; }

private:
    void createPaarfix() override;
    void createInfoBox() override;
    void createAutor() override;
    void createRegelnBox() override;
    int runMessageLoop() override;
    void destroyRegelnBox() override { regelnBox_.reset(); }
    void destroyAutor() override { autor_.reset(); }
    void destroyInfoBox() override { infoBox_.reset(); }
    void destroyPaarfix() override { paarfix_.reset(); }

    std::optional<TPaarfix> paarfix_;
    std::optional<help::TInfoBox> infoBox_;
    std::optional<help::TAutor> autor_;
    std::optional<help::TRegelnBox> regelnBox_;
    program::ProgramRun run_{*this};  // last: built after the windows' places, ended first
};

} // namespace ui
