// Creating and writing the status fields.
#include "status_fields.h"

#include <algorithm>

#include "platform/text.h"
#include "platform/window.h"
#include "program/layout.h"

namespace ui {

namespace {

HWND child(HWND parent, DWORD exStyle, const wchar_t* className, const std::wstring& text, DWORD style,
           const program::Rect& r, HFONT font)
{
    HWND control = CreateWindowExW(exStyle, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, r.x, r.y, r.width,
                                   r.height, parent, nullptr, platform::instance(), nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
}

} // namespace

StatusFields::StatusFields(HWND parent) : font_(platform::createFont(program::mainwindow::StatusFont))
{
    namespace ml = program::mainwindow;
    for (std::size_t i = 0; i < ml::StatusFields.size(); ++i) {
        const auto& f = ml::StatusFields[i];
        // The label fits its text and stands LabelSpacing left of the field, centred
        // on it vertically.
        const std::wstring caption = platform::wide(f.label);
        const SIZE size = platform::textExtent(font_.get(), caption.c_str());
        const program::Rect label{f.field.x - ml::LabelSpacing - size.cx, ml::LabelTop(f.field, size.cy), size.cx,
                                  size.cy};
        labels_[i] = child(parent, 0, L"STATIC", caption, SS_LEFT | SS_NOPREFIX, label, font_.get());
        fields_[i] = child(parent, WS_EX_CLIENTEDGE, L"EDIT", L"", WS_TABSTOP | ES_READONLY | ES_AUTOHSCROLL, f.field,
                           font_.get());
        SendMessageW(fields_[i], EM_SETLIMITTEXT, ml::StatusMaxLength, 0);
    }
}

void StatusFields::write(const std::string& versuche, const std::string& fehler, const std::string& treffer)
{
    SetWindowTextW(fields_[0], platform::wide(versuche).c_str());
    SetWindowTextW(fields_[1], platform::wide(fehler).c_str());
    SetWindowTextW(fields_[2], platform::wide(treffer).c_str());
}

bool StatusFields::isField(HWND control) const
{
    return std::find(fields_.begin(), fields_.end(), control) != fields_.end();
}

bool StatusFields::isLabel(HWND control) const
{
    return std::find(labels_.begin(), labels_.end(), control) != labels_.end();
}

} // namespace ui
