// The program: its four windows, created in a fixed order and destroyed in reverse.
#pragma once

#include <QTranslator>

#include "about.h"
#include "hilferegeln.h"
#include "info.h"
#include "paarfix.h"

namespace ui {

// Creates the main window Paarfix (whose creation runs FormCreate), then InfoBox,
// Autor and RegelnBox, all three hidden. Members are destroyed in the reverse
// order: RegelnBox, Autor, InfoBox, Paarfix (whose destruction releases the pictures).
class TProgramm {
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
    int Run();

    TPaarfix Paarfix;
    help::TInfoBox InfoBox;
    help::TAutor Autor;
    help::TRegelnBox RegelnBox;
};

} // namespace ui
