// The rules window: a heading and the rules of the game in a read-only text box.
#pragma once

#include "modal_form.h"

class QLabel;
class QTextEdit;

namespace help {

// "Anleitung", at the layout's size, with a minimise box, shown from the main window's
// Hilfe menu. Components (object names as the members): the heading LabelH and
// the text box MemoTip, the window's only focusable control. No handlers.
class TRegelnBox : public TModalForm {
    Q_OBJECT
public:
    explicit TRegelnBox(QWidget* parent = nullptr) : TRegelnBox(Build::Now, parent) {}
    explicit TRegelnBox(Build build, QWidget* parent = nullptr);

protected:
    // The heading and the text box with their fonts and the text laid out, and
    // the window's font; the text box takes the focus.
    void buildComponents() override;

private:
    QTextEdit* MemoTip = nullptr;
    QLabel* LabelH = nullptr;
};

} // namespace help
