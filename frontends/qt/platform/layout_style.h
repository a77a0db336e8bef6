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
inline QFont fontOf(const program::FontSpec& face)
{
    QFont font(QString::fromUtf8(face.family));
    font.setPixelSize(face.pixels);
    font.setBold(face.bold);
    font.setUnderline(face.underline);
    return font;
}

} // namespace platform
