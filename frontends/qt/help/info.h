// The info window: the game's name, version and copyright on a lime panel, with a
// web link and a mail link that react to the pointer.
#pragma once

#include "modal_form.h"

#include <QPointer>

class QLabel;

namespace help {

class TAutor;

// "Über das Programm", at the layout's size, shown from the main window's Hilfe menu.
// Components (object names as the members): the panel Panel1 and on it the labels
// ProductName, Version, Copyright, Hinweis, Internet and MailTo. Clicking
// Copyright shows the author window given by SetAutor above this window.
class TInfoBox : public TModalForm {
    Q_OBJECT
public:
    explicit TInfoBox(QWidget* parent = nullptr) : TInfoBox(Build::Now, parent) {}
    explicit TInfoBox(Build build, QWidget* parent = nullptr);

    // The author window that CopyrightClick shows. The program creates the info
    // window first, so it is handed in afterwards; without one, a click on the
    // copyright notice reports the missing window in the error box.
    void SetAutor(TAutor* autor);

protected:
    // The panel with its labels, their fonts and sizes, and the window's font.
    void buildComponents() override;
    // Routes pointer and click events of the link labels and the copyright notice
    // to their handlers, each through platform::guarded.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InternetClick();
    void InternetMouseEnter();
    void InternetMouseLeave();
    void MailToMouseEnter();
    void MailToMouseLeave();
    void MailToClick();
    void CopyrightClick();

    QWidget* Panel1 = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Copyright = nullptr;
    QLabel* Hinweis = nullptr;
    QLabel* Internet = nullptr;
    QLabel* MailTo = nullptr;

    QPointer<TAutor> autor_;
    QObject* pressed_ = nullptr;  // the label under a left press, until its release
};

} // namespace help
