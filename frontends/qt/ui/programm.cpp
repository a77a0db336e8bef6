// Program start: the windows in their order, then the message loop.
#include "programm.h"

#include <QApplication>
#include <QLibraryInfo>

#include "fonts.h"
#include "program_icon.h"

namespace ui {

TProgramm::Anwendung::Anwendung()
{
    platform::InstallFontSubstitutes();
    QApplication::setWindowIcon(platform::ProgramIcon());
    // The texts that Qt draws itself (the edit fields' context menu, key names) in
    // German like the rest of the program, whatever the user's locale. Without the
    // translation file they stay English and the program runs as before.
    if (QtTexte.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&QtTexte);
}

TProgramm::TProgramm() = default;

void TProgramm::createPaarfix() { paarfix_.emplace(); }

// The help windows are built hidden and get their components at their first
// showing: most runs never show them, and the first paint of the game need not
// wait for their fonts, text layouts and the author picture.
void TProgramm::createInfoBox()
{
    infoBox_.emplace(help::Build::AtFirstShowing);
    paarfix_->SetHilfeFenster(&*infoBox_, nullptr);
}

void TProgramm::createAutor()
{
    autor_.emplace(help::Build::AtFirstShowing);
    infoBox_->SetAutor(&*autor_);
}

void TProgramm::createRegelnBox()
{
    regelnBox_.emplace(help::Build::AtFirstShowing);
    paarfix_->SetHilfeFenster(&*infoBox_, &*regelnBox_);
}

int TProgramm::runMessageLoop()
{
    paarfix_->show();
    return QApplication::exec();
}

} // namespace ui
