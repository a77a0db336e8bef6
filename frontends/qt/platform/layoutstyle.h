// The layouts' colours and fonts as Qt's.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include "program/layout.h"

namespace platform {

inline QColor colourOf(program::Rgb colour)
{
    return QColor(colour.r, colour.g, colour.b);
}

// The face, the character height in pixels, bold and underline of the layout's
// font; the face goes through the substitutes of InstallFontSubstitutes.
inline QFont fontOf(const program::FontSpec& spec)
{
    QFont font(QString::fromUtf8(spec.family));
    font.setPixelSize(spec.pixels);
    font.setBold(spec.bold);
    font.setUnderline(spec.underline);
    return font;
}

} // namespace platform
