// The rules window "Anleitung": a heading and the rules in a read-only text box.
#pragma once

#include "platform/form.h"

namespace help {

class TRegelnBox : public platform::TForm {
public:
    // owner: the main window.
    explicit TRegelnBox(HWND owner);
    ~TRegelnBox() override;

private:
    void createContents() override;
    void layOutContents() override;
    LRESULT message(UINT msg, WPARAM wParam, LPARAM lParam) override;

    platform::Font headingFont_;
    platform::Font memoFont_;
    platform::Brush memoGround_;
    HWND LabelH = nullptr;
    HWND MemoTip = nullptr;
};

} // namespace help
