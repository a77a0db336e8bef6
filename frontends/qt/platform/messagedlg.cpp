// The question box and the information box.
#include "messagedlg.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>

#include "centredmessagebox.h"
#include "program/texts.h"

namespace platform {

namespace {

class TMessageDlg : public TCentredMessageBox {
public:
    TMessageDlg(const QString& text, TMsgDlgType type)
        : TCentredMessageBox(type == TMsgDlgType::mtConfirmation ? Question : Information,
                             QString::fromUtf8(type == TMsgDlgType::mtConfirmation ? program::CaptionBestaetigung
                                                                                   : program::CaptionInformation),
                             text)
        , escapeDoesNothing_(type == TMsgDlgType::mtInformation)
    {
        // Both buttons take the same role so that every desktop's button order
        // keeps them as added: "&Ja" left of "&Nein" (some put Yes last).
        yes_ = addButton(QString::fromUtf8(program::ButtonJa), ActionRole);
        if (type == TMsgDlgType::mtConfirmation) {
            no_ = addButton(QString::fromUtf8(program::ButtonNein), ActionRole);
            setEscapeButton(no_);
        }
        setDefaultButton(yes_);
        if (auto* buttons = findChild<QDialogButtonBox*>())
            buttons->setCenterButtons(true);
    }

    TModalResult answer() const
    {
        if (clickedButton() == yes_)
            return TModalResult::mrYes;
        if (no_ && clickedButton() == no_)
            return TModalResult::mrNo;
        return TModalResult::mrCancel;
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // A box with one button would otherwise let Esc click it.
        if (escapeDoesNothing_ && event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        TCentredMessageBox::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent* event) override
    {
        // The close box answers Cancel in both kinds. QMessageBox would ignore it
        // (no escape button) or click the escape button (answer No); going past
        // it to QDialog closes the box with no button clicked.
        QDialog::closeEvent(event);
    }

private:
    QPushButton* yes_ = nullptr;
    QPushButton* no_ = nullptr;
    bool escapeDoesNothing_;
};

} // namespace

TModalResult MessageDlg(const QString& text, TMsgDlgType type)
{
    TMessageDlg box(text, type);
    box.exec();
    return box.answer();
}

bool askYesNo(const QString& text)
{
    return MessageDlg(text, TMsgDlgType::mtConfirmation) == TModalResult::mrYes;
}

void showInformation(const QString& text)
{
    MessageDlg(text, TMsgDlgType::mtInformation);
}

} // namespace platform
