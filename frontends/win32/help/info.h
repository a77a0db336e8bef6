// The info window "Über das Programm": the lime panel with the program's name, its
// version, the copyright notice, a remark and the web and mail links.
#pragma once

#include <functional>
#include <memory>

#include "label.h"
#include "platform/form.h"

namespace help {

class TInfoBox : public platform::TForm {
public:
    // owner: the main window, whose handle is also the one the shell is given when a
    // link opens.
    explicit TInfoBox(HWND owner);
    ~TInfoBox() override;

    // What a click on the copyright notice shows modally: the author window.
    std::function<void()> ShowAutor;

    void InternetClick();
    void InternetMouseEnter();
    void InternetMouseLeave();
    void MailToMouseEnter();
    void MailToMouseLeave();
    void MailToClick();
    void CopyrightClick();

private:
    class TPanel;

    void createContents() override;
    void layOutContents() override;
    void removeContents();

    HWND application_;
    std::unique_ptr<TPanel> Panel1;
    std::unique_ptr<TLabel> ProductName;
    std::unique_ptr<TLabel> Version;
    std::unique_ptr<TLabel> Copyright;
    std::unique_ptr<TLabel> Hinweis;
    std::unique_ptr<TLabel> Internet;
    std::unique_ptr<TLabel> MailTo;
};

} // namespace help
