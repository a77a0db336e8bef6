// The labelled edit field: the label's placement and the typing limit.
#include "labeled_edit.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QValidator>

#include "accessibility.h"
#include "layout_style.h"

namespace platform {

namespace {

QFont statusFont()
{
    QFont font = fontOf(program::mainwindow::StatusFont);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// The events through which the user changes the text: typing, input methods,
// dropping, the middle-button paste and the context menu's commands.
bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::MouseButtonRelease:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

} // namespace

// Refuses an edit made by the user that leaves the text longer than the limit,
// unless it shortens it. QLineEdit::setMaxLength would cut setText() too, and
// QLineEdit validates set text as well (only it never undoes it), so the limit
// applies only while a user input event is being handled.
class TLabeledEdit::TypingLimit : public QValidator {
public:
    explicit TypingLimit(TLabeledEdit* edit) : QValidator(edit), edit_(edit)
    {
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { accepted_ = text; });
    }

    State validate(QString& input, int&) const override
    {
        const int limit = edit_->maxTypedLength_;
        if (edit_->inUserInput_ == 0 || limit <= 0 || input.size() <= limit || input == accepted_
            || input.size() < accepted_.size())
            return Acceptable;
        return Invalid;
    }

private:
    const TLabeledEdit* edit_;
    // The text before the edit being checked: QLineEdit already holds the new
    // text while it asks.
    QString accepted_;
};

TLabeledEdit::TLabeledEdit(const QString& caption, QWidget* parent)
    : QLineEdit(parent)
    , label_(new QLabel(parent))
{
    // Before anything that tells assistive tools of a change and so makes the
    // field's accessible interface.
    MarkAsCounter(*this);
    const QFont font = statusFont();
    setFont(font);
    setReadOnly(true);
    setFocusPolicy(Qt::StrongFocus);
    setValidator(new TypingLimit(this));

    label_->setFont(font);
    label_->setForegroundRole(QPalette::WindowText);
    label_->setAutoFillBackground(false);
    label_->setBuddy(this);
    setCaption(caption);
}

TLabeledEdit::~TLabeledEdit()
{
    delete label_.data();
}

void TLabeledEdit::setGeometry(int left, int top, int width, int height)
{
    QLineEdit::setGeometry(left, top, width, height);
    placeLabel();
}

void TLabeledEdit::setGeometry(const QRect& bounds)
{
    setGeometry(bounds.x(), bounds.y(), bounds.width(), bounds.height());
}

void TLabeledEdit::setMaxTypedLength(int length)
{
    maxTypedLength_ = length;
}

void TLabeledEdit::setCaption(const QString& caption)
{
    if (!label_)
        return;
    label_->setText(caption);
    label_->resize(label_->sizeHint());
    placeLabel();
}

void TLabeledEdit::moveEvent(QMoveEvent* event)
{
    QLineEdit::moveEvent(event);
    placeLabel();
}

void TLabeledEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    placeLabel();
}

void TLabeledEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && label_)
        label_->setEnabled(isEnabled());
}

bool TLabeledEdit::event(QEvent* event)
{
    // The label is shown and hidden with its field.
    if (label_) {
        if (event->type() == QEvent::ShowToParent)
            label_->show();
        else if (event->type() == QEvent::HideToParent)
            label_->hide();
    }
    const bool userInput = isUserInput(event->type());
    inUserInput_ += userInput ? 1 : 0;
    const bool handled = QLineEdit::event(event);
    inUserInput_ -= userInput ? 1 : 0;
    return handled;
}

void TLabeledEdit::placeLabel()
{
    if (!label_)
        return;
    const QRect field = geometry();
    label_->move(field.left() - LabelSpacing - label_->width(),
                 program::mainwindow::LabelTop({field.x(), field.y(), field.width(), field.height()},
                                               label_->height()));
}

} // namespace platform
