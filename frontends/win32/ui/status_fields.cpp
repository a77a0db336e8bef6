// Creating and writing the status fields.
#include "status_fields.h"

#include <algorithm>

#include "platform/text.h"
#include "platform/window.h"
#include "program/layout.h"

namespace ui {

// Creates three pairs of label and read-only edit control as children of the main window and keeps
// their handles in two parallel arrays, so that one index means the same field in creation, layout
// and writing. The constructor makes the controls at size zero and leaves their place and font to
// setScale, which also serves every later change of scale. The font is owned here and only lent to
// the controls.
StatusFields::StatusFields(HWND parent, const pictures::DeviceScale& scale)
{
    namespace ml = program::mainwindow;
    for (std::size_t i = 0; i < ml::StatusFields.size(); ++i) {
        const auto& f = ml::StatusFields[i];
        labels_[i] = CreateWindowExW(0, L"STATIC", platform::wide(f.label).c_str(),
                                     WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0, 0, 0, 0, parent, nullptr,
                                     platform::instance(), nullptr);
        fields_[i] = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                                     WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_READONLY | ES_AUTOHSCROLL, 0, 0, 0, 0,
                                     parent, nullptr, platform::instance(), nullptr);
        // The limit is a property of the control, so setting it once here is enough; setScale
        // leaves it alone.
        SendMessageW(fields_[i], EM_SETLIMITTEXT, ml::StatusMaxLength, 0);
    }
    setScale(scale);
}

// Safe to repeat at any scale, because each position is worked out from the layout table and not
// from where the controls stand now.
void StatusFields::setScale(const pictures::DeviceScale& scale)
{
    namespace ml = program::mainwindow;
    // The controls take the new font before the old one goes.
    platform::Font font = platform::createFont(ml::StatusFont, scale);
    for (std::size_t i = 0; i < ml::StatusFields.size(); ++i) {
        const auto& f = ml::StatusFields[i];
        const program::Rect field = scale.rect(f.field);
        // The label fits its text and stands LabelSpacing left of the field, centred
        // on it vertically.
        const SIZE size = platform::textExtent(font.get(), platform::wide(f.label).c_str());
        const program::Rect label{field.x - scale.at(ml::LabelSpacing) - size.cx,
                                  ml::LabelTop(field, size.cy), size.cx, size.cy};
        SetWindowPos(labels_[i], nullptr, label.x, label.y, label.width, label.height, SWP_NOZORDER | SWP_NOACTIVATE);
        SetWindowPos(fields_[i], nullptr, field.x, field.y, field.width, field.height, SWP_NOZORDER | SWP_NOACTIVATE);
        // WM_SETFONT passes a handle that the control goes on using without owning it, so font_
        // has to keep the font alive as long as the controls draw with it.
        SendMessageW(labels_[i], WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
        SendMessageW(fields_[i], WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
    }
    font_ = std::move(font);
}

void StatusFields::write(const std::string& versuche, const std::string& fehler, const std::string& treffer)
{
    // The indexes are the creation order, so a reordered layout table would put the texts into the
    // wrong fields.
    SetWindowTextW(fields_[0], platform::wide(versuche).c_str());
    SetWindowTextW(fields_[1], platform::wide(fehler).c_str());
    SetWindowTextW(fields_[2], platform::wide(treffer).c_str());
}

bool StatusFields::isField(HWND control) const
{
    // Only the edit controls count; the handle of a label gives false.
    return std::find(fields_.begin(), fields_.end(), control) != fields_.end();
}

} // namespace ui
