// The author window "Der Autor": one picture with the tooltip "Altmeister".
#pragma once

#include <memory>

#include "platform/form.h"

namespace help {

class TAutor : public platform::TForm {
public:
    // owner: the info window, above which it opens.
    explicit TAutor(HWND owner);
    ~TAutor() override;

private:
    class TImage;

    void createContents() override;
    void layOutContents() override;

    std::unique_ptr<TImage> AutorBild;
    HWND tooltip_ = nullptr;
};

} // namespace help
