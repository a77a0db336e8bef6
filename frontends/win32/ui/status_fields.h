// The three status fields under the board: read-only edit controls, each with its
// label to its left on the window's green; laid out at the window's scale.
#pragma once

#include <windows.h>

#include <array>
#include <string>

#include "platform/gdi.h"

namespace ui {

class StatusFields {
public:
    // Creates the fields LabeledEditV, LabeledEditF, LabeledEditT, empty, in this
    // order (the tab order), each after its label, at the scale.
    StatusFields(HWND parent, const pictures::DeviceScale& scale);

    // Lays the fields and labels out anew at the scale, with their font.
    void setScale(const pictures::DeviceScale& scale);

    // Writes the three texts (UTF-8) whole: the fields' two-character limit holds for
    // typing only.
    void write(const std::string& versuche, const std::string& fehler, const std::string& treffer);

    bool isField(HWND control) const;

private:
    platform::Font font_;
    std::array<HWND, 3> fields_{};
    std::array<HWND, 3> labels_{};
};

} // namespace ui
