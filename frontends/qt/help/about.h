// The author window: one compiled-in picture carrying the tooltip "Altmeister".
#pragma once

#include "modal_form.h"

class QLabel;

namespace help {

// "Der Autor", at the layout's size, shown from the info window's copyright notice.
// Its one component is the picture AutorBild (object name "AutorBild"); the
// window has no handlers: a click on the picture does nothing.
class TAutor : public TModalForm {
    Q_OBJECT
public:
    explicit TAutor(QWidget* parent = nullptr) : TAutor(Build::Now, parent) {}
    explicit TAutor(Build build, QWidget* parent = nullptr);

protected:
    // The picture, decoded here, and the window's font.
    void buildComponents() override;

private:
    QLabel* AutorBild = nullptr;
};

} // namespace help
