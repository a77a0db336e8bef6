// The program's four windows and its message loop, in the order of start and end; the
// three help windows get their system windows at their first showing.
#pragma once

#include <functional>
#include <memory>

#include "help/about.h"
#include "help/info.h"
#include "help/hilfe_regeln.h"
#include "paarfix.h"
#include "program/program_start.h"

namespace ui {

class TProgramm : public program::ProgramHost {
public:

    void createPaarfix() override;
    void createInfoBox() override;
    void createAutor() override;
    void createRegelnBox() override;
    int runMessageLoop() override;
    void destroyRegelnBox() override { RegelnBox.reset(); }
    void destroyAutor() override { Autor.reset(); }
    void destroyInfoBox() override { InfoBox.reset(); }
    void destroyPaarfix() override { Paarfix.reset(); }

private:
    // The info window, made at its first use.
    help::TInfoBox& infoBox();

    std::function<void()> showAutor_;
    std::unique_ptr<TPaarfix> Paarfix;
    std::unique_ptr<help::TInfoBox> InfoBox;
    std::unique_ptr<help::TAutor> Autor;
    std::unique_ptr<help::TRegelnBox> RegelnBox;
};

} // namespace ui
