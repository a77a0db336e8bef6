// Readable GoogleTest output for Qt strings: "&Ja" instead of a list of QChar bytes.
#pragma once

#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
