// A test helper that answers modal boxes: started before a call that opens one,
// it waits for the box, records what it shows and answers it as queued.
#pragma once

#include <QElapsedTimer>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <vector>

#include "qt_printers.h"

namespace testsupport {

// What a box showed when an answer was given to it.
struct BoxRecord {
    QString className;
    QString caption;
    QString text;                                 // QMessageBox text; empty otherwise
    QMessageBox::Icon icon = QMessageBox::NoIcon; // likewise
    QStringList buttons;                          // push button texts, left to right, "&" kept
    QString defaultButton;                        // text of the default button, if any
    QString focusButton;                          // text of the button with the focus, if any
    QRect frameGeometry;
    QRect screenGeometry;
    Qt::WindowModality modality = Qt::NonModal;
};

// Usage:
//     ModalResponder responder;
//     responder.pressKey(Qt::Key_Escape).sameBox().closeBox();
//     const auto result = platform::MessageDlg(...);
//     EXPECT_EQ(responder.boxes()[0].caption, ...);
//
// Each queued answer waits for the next modal widget (the previous one must have
// closed first), unless sameBox() marks it for the box the previous answer went
// to, which must then still be open. Polls every 10 ms. A step that finds no box
// within the time-out fails the test; a box left open after the last answer, or
// one nobody answers, is failed and closed after the time-out, so no test hangs.
// Use one responder at a time.
class ModalResponder : public QObject {
public:
    explicit ModalResponder(int timeoutMs = 5000);
    ~ModalResponder() override;

    ModalResponder(const ModalResponder&) = delete;
    ModalResponder& operator=(const ModalResponder&) = delete;

    // Clicks the push button with exactly this text ("&Ja").
    ModalResponder& clickButton(const QString& text);
    // Presses and releases key on the box's focus widget, as the keyboard would.
    ModalResponder& pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Asks the box to close, as its title bar's close button does.
    ModalResponder& closeBox();
    // Runs action on the box; the action must close it unless a sameBox() answer follows.
    ModalResponder& act(std::function<void(QWidget*)> action);
    // The next answer queued goes to the box the one before it went to.
    ModalResponder& sameBox();

    // True when every queued answer has been given (and none was given up).
    bool done() const { return !failed_ && next_ >= steps_.size(); }
    // Processes events until every answer has been given or given up, or timeoutMs
    // has passed; returns done().
    bool waitUntilDone(int timeoutMs = 5000);

    // One record per answer given, in order.
    const std::vector<BoxRecord>& boxes() const { return records_; }

private:
    struct Step {
        std::function<void(QWidget*)> action;
        QString description;
        bool sameBox = false;
    };

    ModalResponder& queue(QString description, std::function<void(QWidget*)> action);
    void poll();
    void give(Step& step, QWidget* box);
    void abandon(const QString& why);
    bool previousClosed() const;
    bool eventFilter(QObject* watched, QEvent* event) override;

    int timeoutMs_;
    QTimer timer_;
    QElapsedTimer waiting_;  // since the current step (or the idle watch) began
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    bool nextSameBox_ = false;
    bool failed_ = false;  // the remaining answers were given up
    QPointer<QWidget> previous_;  // the box the last answer went to
    bool previousHidden_ = false;
    std::vector<BoxRecord> records_;
};

} // namespace testsupport
