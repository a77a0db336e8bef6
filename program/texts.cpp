// The rules text as one string.
#include "program/texts.h"

namespace program {

std::string RegelnText()
{
    std::string text;
    for (std::size_t i = 0; i < RegelnLines.size(); ++i) {
        if (i > 0)
            text += '\n';
        text += RegelnLines[i];
    }
    return text;
}

} // namespace program
