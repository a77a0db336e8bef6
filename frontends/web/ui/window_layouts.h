// The descriptions the page builds its four windows from, written from the core's
// layouts, texts and menu tree when the site is built (tools/site_data.cpp), so that
// the page repeats none of them and the program spends no time on them at its start.
#pragma once

#include <string>

namespace web {

// Each is a JSON object: caption, client size, colours ("#rrggbb"), fonts (family,
// px, bold, underline), places as [left, top, width, height], and the window's parts.
std::string PaarfixLayout();
std::string InfoBoxLayout();
std::string AutorLayout();
std::string RegelnBoxLayout();

// What the page shows once the program has ended, a text no desktop window has: the
// note and the caption of the button that starts the program again.
std::string EndedLayout();

} // namespace web
