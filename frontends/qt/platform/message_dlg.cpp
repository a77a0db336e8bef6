// The question box and the information box, built from the core's table of box kinds.
#include "message_dlg.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <vector>

#include "centred_message_box.h"
#include "program/message_box.h"

namespace platform {

namespace {

const program::BoxKind& kindOf(TMsgDlgType type)
{
    return type == TMsgDlgType::mtConfirmation ? program::QuestionBox() : program::InformationBox();
}

QMessageBox::Icon iconOf(program::BoxIcon icon)
{
    switch (icon) {
    case program::BoxIcon::Question: return QMessageBox::Question;
    case program::BoxIcon::Information: return QMessageBox::Information;
    case program::BoxIcon::Stop: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

TModalResult resultOf(program::ModalResult result)
{
    switch (result) {
    case program::ModalResult::Yes: return TModalResult::mrYes;
    case program::ModalResult::No: return TModalResult::mrNo;
    default: return TModalResult::mrCancel;
    }
}

class TMessageDlg : public TCentredMessageBox {
public:
    TMessageDlg(const QString& text, const program::BoxKind& kind)
        : TCentredMessageBox(iconOf(kind.icon), QString::fromUtf8(kind.caption), text)
        , kind_(kind)
    {
        // Every button takes the same role so that every desktop's button order
        // keeps them as the kind lists them: "&Ja" left of "&Nein" (some put Yes last).
        for (const program::BoxButton& button : kind.buttons) {
            QPushButton* added = addButton(QString::fromUtf8(button.caption), ActionRole);
            buttons_.push_back({added, button.result});
            if (button.result == kind.escape)
                setEscapeButton(added);
        }
        setDefaultButton(buttons_.at(static_cast<std::size_t>(kind.defaultButton)).button);
        if (auto* box = findChild<QDialogButtonBox*>())
            box->setCenterButtons(true);
    }

    TModalResult answer() const
    {
        for (const auto& [button, result] : buttons_)
            if (clickedButton() == button)
                return resultOf(result);
        return resultOf(kind_.closeBox);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // A box with one button would otherwise let Esc click it.
        if (kind_.escape == program::ModalResult::None && event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        TCentredMessageBox::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent* event) override
    {
        // The close box gives the kind's own answer, no button clicked. QMessageBox
        // would ignore it (no escape button) or click the escape button; going past
        // it to QDialog closes the box with no button clicked.
        QDialog::closeEvent(event);
    }

private:
    struct Button {
        QPushButton* button;
        program::ModalResult result;
    };
    const program::BoxKind& kind_;
    std::vector<Button> buttons_;
};

} // namespace

TModalResult MessageDlg(const QString& text, TMsgDlgType type)
{
    TMessageDlg box(text, kindOf(type));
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
