// The one helper that answers modal windows in the widget tests: queued answers to
// the next box or to a named window, or the default button of every message box,
// with a record of what each box showed.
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
    std::vector<const QWidget*> windowsOnScreen;  // the other visible top-level windows

    // Whether window was on screen when the box was answered.
    bool over(const QWidget& window) const;
};

// Usage, answers queued one by one:
//     ModalResponder responder;
//     responder.pressKey(Qt::Key_Escape).sameBox().closeBox();
//     const auto result = platform::MessageDlg(...);
//     EXPECT_EQ(responder.boxes()[0].caption, ...);
//
// Each queued answer waits for the next modal widget (the previous one must have
// closed first), unless sameBox() marks it for the box the previous answer went
// to, which must then still be open, or whenModal(window) names the window it
// goes to once that is the active modal one, whether or not the window answered
// before it has closed (an action can open it from inside that window's loop). A
// step that finds no box within the time-out fails the test and closes every
// modal window.
//
// Usage, every box answered alike:
//     ModalResponder responder;
//     responder.answerEveryBox();
//     ui::TProgramm programm;  // any number of message boxes, none included
//
// A responder takes queued answers or answers every box, not both. It polls every
// 10 ms. A modal window nobody answers is failed and closed after the time-out, so
// no test hangs; one whose action is still running is not left unanswered. Use
// one responder at a time.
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
    // Runs action on the box inside its loop; the action must close it unless a
    // sameBox() answer follows.
    ModalResponder& act(std::function<void(QWidget*)> action);
    // The next answer queued goes to the box the one before it went to.
    ModalResponder& sameBox();
    // The next answer queued goes to window once it is the active modal window.
    ModalResponder& whenModal(QWidget* window);

    // From now on every message box that opens is answered with its default button
    // (its first one when it has none) as soon as its own loop runs, and recorded;
    // whileOpen, when given, runs first, with the box on screen.
    ModalResponder& answerEveryBox(std::function<void(QMessageBox*)> whileOpen = {});

    // True when every queued answer has been given (and none was given up).
    bool done() const { return !failed_ && next_ >= steps_.size(); }
    // Processes events until every answer has been given or given up, or timeoutMs
    // has passed; returns done().
    bool waitUntilDone(int timeoutMs = 5000);

    // One record per answer given, in order.
    const std::vector<BoxRecord>& boxes() const { return records_; }
    // Drops the records so far, so that a long run does not grow them.
    void forgetBoxes() { records_.clear(); }

private:
    struct Step {
        std::function<void(QWidget*)> action;
        QString description;
        bool sameBox = false;
        QPointer<QWidget> window;  // set for a whenModal() answer
        bool forWindow = false;
    };

    ModalResponder& queue(QString description, std::function<void(QWidget*)> action);
    void poll();
    void pollIdle(QWidget* modal);
    void give(Step& step, QWidget* box);
    void run(const std::function<void(QWidget*)>& action, QWidget* box);
    void answerByDefault(QMessageBox* box);
    void abandon(const QString& why);
    bool previousClosed() const;
    bool acting(const QWidget* box) const;
    bool eventFilter(QObject* watched, QEvent* event) override;

    int timeoutMs_;
    QTimer timer_;
    QElapsedTimer waiting_;  // since the current step (or the idle watch) began
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    bool nextSameBox_ = false;
    QPointer<QWidget> nextWindow_;
    bool nextForWindow_ = false;
    bool failed_ = false;  // the remaining answers were given up
    QPointer<QWidget> previous_;  // the box the last answer went to
    bool previousHidden_ = false;
    bool everyBox_ = false;
    std::function<void(QMessageBox*)> whileOpen_;
    std::vector<QWidget*> acting_;  // the boxes whose actions run now, innermost last
    std::vector<BoxRecord> records_;
};

} // namespace testsupport
