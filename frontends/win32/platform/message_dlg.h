// The program's own message boxes: built here, not by the system, so that captions
// and buttons are the program's German ones whatever the system's language.
#pragma once

#include <string>

#include "program/message_box.h"

namespace platform {

// Shows text (UTF-8) in a modal box of the kind and returns its answer. The box is
// centred on the screen, sized to its text (lines wrap at half the screen's width),
// with the kind's icon at its left and its buttons centred along the bottom, in the
// system's message font; the access keys of the buttons choose them, with or without
// Alt. caption replaces the kind's caption when the kind has none. While the box is
// open the program's other windows take no input; timers and repaints go on.
program::ModalResult MessageDlg(const program::BoxKind& kind, const std::string& text,
                                const std::string& caption = {});

} // namespace platform
