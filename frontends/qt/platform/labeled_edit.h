// A one-line edit field with a caption label to its left, as the main window's
// status fields use it.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QString>

#include "program/layout.h"

namespace platform {

// The field is the QLineEdit itself; its label is a separate QLabel with the same
// parent, lying on the parent's background. The label is sized to its text and
// kept the main window layout's LabelSpacing pixels left of the field, centred
// vertically on it as the layout's LabelTop puts it. Both show the layout's status
// font, bold "MS Sans Serif" (or the font the system puts in its place) 11 pixels
// high, in the window text colour. The field starts empty and read-only; it can still
// take the keyboard focus.
class TLabeledEdit : public QLineEdit {
    Q_OBJECT

public:
    static constexpr int LabelSpacing = program::mainwindow::LabelSpacing;

    // parent must not be null: the label is placed on it.
    TLabeledEdit(const QString& caption, QWidget* parent);
    ~TLabeledEdit() override;

    // Places the field (in parent coordinates) and its label with it. Moving or
    // resizing the field any other way moves the label too, at the latest when
    // the field is shown.
    void setGeometry(int left, int top, int width, int height);
    void setGeometry(const QRect& bounds);

    QString Text() const { return text(); }

    // The most characters the user can type or paste. Text that the program sets
    // is never cut; an edit by the user that would leave more characters than
    // this is refused, while deleting is always allowed. 0 means no limit.
    // Default the layout's StatusMaxLength, 2.
    int maxTypedLength() const { return maxTypedLength_; }
    void setMaxTypedLength(int length);

    QLabel* EditLabel() const { return label_; }
    void setCaption(const QString& caption);

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    class TypingLimit;

    void placeLabel();

    QPointer<QLabel> label_;
    int maxTypedLength_ = program::mainwindow::StatusMaxLength;
    int inUserInput_ = 0;  // depth of input events (keys, drops, paste) being handled
};

} // namespace platform
