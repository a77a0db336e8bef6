// The error box's text rules and the handler guard.
#include "program/error_box.h"

#include <exception>

#include "program/texts.h"

namespace program {

std::string ApplicationTitle(std::string_view programFile)
{
    const auto slash = programFile.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? programFile : programFile.substr(slash + 1);
    const auto dot = name.find_last_of('.');
    if (dot != std::string_view::npos && dot > 0)
        name = name.substr(0, dot);
    std::string title(name);
    for (std::size_t i = 0; i < title.size(); ++i) {
        char& ch = title[i];
        if (i == 0 && ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
        else if (i > 0 && ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    }
    return title;
}

std::string ErrorBoxText(std::string_view message)
{
    std::string text(message);
    // A character beyond ASCII ends in a UTF-8 byte of 0x80 or more, which sorts
    // after "." just as the character itself does.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
        text += '.';
    return text;
}

namespace {

void report(ErrorBox& box, std::string_view message) noexcept
{
    try {
        box.showError(ErrorBoxText(message));
    } catch (...) {
        // Nothing more can be reported, and the caller's loop must not see it.
    }
}

} // namespace

void guarded(const std::function<void()>& handler, ErrorBox& box) noexcept
{
    try {
        if (handler)
            handler();
    } catch (const std::exception& error) {
        report(box, error.what());
    } catch (...) {
        report(box, TextUnbekannterFehler);
    }
}

} // namespace program
