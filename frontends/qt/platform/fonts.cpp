// Font substitutes for the layouts' Windows fonts.
#include "fonts.h"

#include <QFont>
#include <QStringList>

namespace platform {

void InstallFontSubstitutes()
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
                                QStringLiteral("DejaVu Sans")});
}

} // namespace platform
