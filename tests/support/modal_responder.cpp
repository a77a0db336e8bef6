// The modal window responder: polling for the box, the record, the answers.
#include "modal_responder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace testsupport {

namespace {

// Time-outs and the settle wait are checked only in poll(), so each is noticed at the first tick
// after it has run out, not at the exact moment.
constexpr int PollMs = 10;
// How long a sameBox() answer waits first, so that a box which should have
// stayed open but is closing after all is seen as closed.
constexpr int SettleMs = 200;
// Bounds the loop in abandon(): a modal window that stays active even after forceClose() would
// otherwise keep it running for ever.
constexpr int MaxBoxesToClose = 16;

// Positions are mapped into the box because the buttons may sit in different parent widgets. Rows
// come before columns: a button at (80, 10) sorts ahead of one at (5, 40).
std::vector<QPushButton*> buttonsLeftToRight(QWidget* box)
{
    std::vector<QPushButton*> buttons;
    for (QPushButton* button : box->findChildren<QPushButton*>())
        if (button->isVisibleTo(box))
            buttons.push_back(button);
    std::sort(buttons.begin(), buttons.end(), [box](QPushButton* a, QPushButton* b) {
        const QPoint pa = a->mapTo(box, QPoint(0, 0));
        const QPoint pb = b->mapTo(box, QPoint(0, 0));
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return buttons;
}

BoxRecord snapshot(QWidget* box)
{
    BoxRecord record;
    record.className = QString::fromLatin1(box->metaObject()->className());
    record.caption = box->windowTitle();
    if (auto* messageBox = qobject_cast<QMessageBox*>(box)) {
        record.text = messageBox->text();
        record.icon = messageBox->icon();
    }
    for (QPushButton* button : buttonsLeftToRight(box)) {
        record.buttons << button->text();
        if (button->isDefault())
            record.defaultButton = button->text();
    }
    if (auto* focus = qobject_cast<QPushButton*>(box->focusWidget()))
        record.focusButton = focus->text();
    record.frameGeometry = box->frameGeometry();
    if (QScreen* screen = box->screen())
        record.screenGeometry = screen->geometry();
    record.modality = box->windowModality();
    // The pointers kept here may outlive their windows, so they serve only for the address
    // comparison in over() and must not be dereferenced.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != box && top->isVisible())
            record.windowsOnScreen.push_back(top);
    return record;
}

// Closes a box however it can, so that the modal call waiting on it returns.
void forceClose(QWidget* box)
{
    // reject() lets a dialog end its own loop with the rejected result. Hiding is the fallback for
    // a dialog that stays open and the only way for a widget that is no dialog.
    if (auto* dialog = qobject_cast<QDialog*>(box))
        dialog->reject();
    if (box->isVisible())
        box->hide();
}

// The button Enter would press: the box's default button, else its first one.
QAbstractButton* defaultAnswer(QMessageBox* box)
{
    // This is set only when a default was chosen on the message box itself. The search below also
    // finds a button that QDialog made the default when it was shown.
    if (QPushButton* chosen = box->defaultButton())
        return chosen;
    const std::vector<QPushButton*> buttons = buttonsLeftToRight(box);
    for (QPushButton* button : buttons)
        if (button->isDefault())
            return button;
    if (!box->buttons().isEmpty())
        return box->buttons().first();
    return nullptr;
}

} // namespace

bool BoxRecord::over(const QWidget& window) const
{
    return std::find(windowsOnScreen.begin(), windowsOnScreen.end(), &window) != windowsOnScreen.end();
}

ModalResponder::ModalResponder(int timeoutMs) : timeoutMs_(timeoutMs)
{
    timer_.setInterval(PollMs);
    connect(&timer_, &QTimer::timeout, this, &ModalResponder::poll);
    timer_.start();
    waiting_.start();
}

ModalResponder::~ModalResponder()
{
    timer_.stop();
    if (previous_)
        previous_->removeEventFilter(this);
    if (everyBox_)
        qApp->removeEventFilter(this);
    // After abandon() next_ stands at the end, so the answers given up there are not reported a
    // second time.
    if (next_ < steps_.size()) {
        QStringList left;
        for (std::size_t i = next_; i < steps_.size(); ++i)
            left << steps_[i].description;
        ADD_FAILURE() << "ModalResponder: answers never given: " << left.join(u", ").toStdString();
    }
}

ModalResponder& ModalResponder::clickButton(const QString& text)
{
    // The button is looked up when the answer is given, not when it is queued, so the box need not
    // exist yet. Without a match the box is closed by force, so that the modal call returns and
    // the test goes on to report the failure.
    return queue(QStringLiteral("click \"%1\"").arg(text), [text](QWidget* box) {
        for (QPushButton* button : buttonsLeftToRight(box)) {
            if (button->text() == text) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        ADD_FAILURE() << "ModalResponder: no button \"" << text.toStdString() << "\" in the box \""
                      << box->windowTitle().toStdString() << "\"";
        forceClose(box);
    });
}

ModalResponder& ModalResponder::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // The description names the key in hexadecimal: Qt::Key_Escape, 0x01000000, reads "key
    // 1000000".
    return queue(QStringLiteral("key %1").arg(key, 0, 16), [key, modifiers](QWidget* box) {
        QWidget* target = box->focusWidget() ? box->focusWidget() : box;
        QTest::keyClick(target, key, modifiers);
    });
}

ModalResponder& ModalResponder::closeBox()
{
    // A box may refuse close(), as a QMessageBox without an escape button does. It then still
    // counts as open, and a following answer for a new box times out.
    return queue(QStringLiteral("close"), [](QWidget* box) { box->close(); });
}

ModalResponder& ModalResponder::act(std::function<void(QWidget*)> action)
{
    return queue(QStringLiteral("action"), std::move(action));
}

ModalResponder& ModalResponder::sameBox()
{
    nextSameBox_ = true;
    return *this;
}

ModalResponder& ModalResponder::whenModal(QWidget* window)
{
    nextWindow_ = window;
    // Kept apart from the pointer, which turns null when the window is destroyed: poll() can then
    // tell a window that is gone from an answer that named none.
    nextForWindow_ = true;
    return *this;
}

ModalResponder& ModalResponder::answerEveryBox(std::function<void(QMessageBox*)> whileOpen)
{
    if (!steps_.empty())
        ADD_FAILURE() << "ModalResponder: answerEveryBox() after queued answers; use one or the other";
    whileOpen_ = std::move(whileOpen);
    // A second call replaces whileOpen_ but leaves the application-wide filter as it is.
    if (!everyBox_)
        qApp->installEventFilter(this);
    everyBox_ = true;
    return *this;
}

bool ModalResponder::waitUntilDone(int timeoutMs)
{
    static_cast<void>(QTest::qWaitFor([this] { return next_ >= steps_.size(); }, timeoutMs));
    return done();
}

ModalResponder& ModalResponder::queue(QString description, std::function<void(QWidget*)> action)
{
    if (everyBox_)
        ADD_FAILURE() << "ModalResponder: a queued answer after answerEveryBox(); use one or the other";
    steps_.push_back(Step{std::move(action), std::move(description), nextSameBox_, nextWindow_, nextForWindow_});
    nextSameBox_ = false;
    nextWindow_ = nullptr;
    nextForWindow_ = false;
    // True when the new step is the only one pending, as with next_ 3 and now 4 steps. Its
    // time-out starts here, so that idle time before it was queued does not count.
    if (next_ + 1 == steps_.size())
        waiting_.restart();
    return *this;
}

bool ModalResponder::previousClosed() const
{
    // Also true before the first answer and after the box was destroyed. Going by the Hide event
    // rather than by visibility lets the same box object, hidden and shown again, count as a new
    // box.
    return !previous_ || previousHidden_;
}

bool ModalResponder::acting(const QWidget* box) const
{
    return std::find(acting_.begin(), acting_.end(), box) != acting_.end();
}

void ModalResponder::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    const bool open = modal && modal->isVisible();

    if (next_ >= steps_.size()) {
        pollIdle(open ? modal : nullptr);
        return;
    }
    Step& step = steps_[next_];
    if (step.forWindow) {
        if (!step.window)
            abandon(QStringLiteral("the window for \"%1\" was gone before it opened").arg(step.description));
        else if (open && modal == step.window)
            give(step, modal);
        else if (waiting_.elapsed() > timeoutMs_)
            abandon(QStringLiteral("the window \"%1\" did not become the active modal one for \"%2\"")
                        .arg(step.window->windowTitle(), step.description));
    } else if (step.sameBox) {
        // A closed box is reported at once, while an open one gets its answer only after SettleMs,
        // counted from when the previous answer was given.
        if (previousClosed())
            abandon(QStringLiteral("the box had closed before \"%1\"").arg(step.description));
        else if (waiting_.elapsed() >= SettleMs)
            give(step, previous_);
    } else if (previousClosed() && open) {
        give(step, modal);
    } else if (waiting_.elapsed() > timeoutMs_) {
        abandon(previousClosed() ? QStringLiteral("no modal box appeared for \"%1\"").arg(step.description)
                                 : QStringLiteral("the previous box was still open at \"%1\"")
                                       .arg(step.description));
    }
}

// Nobody is going to answer a modal window that is open now, unless an action is
// still at work on it or every message box is answered anyway: fail it rather than hang.
void ModalResponder::pollIdle(QWidget* modal)
{
    // Restarting on every quiet tick makes the time-out measure only the time a modal window has
    // been open with nobody to answer it.
    if (!modal || acting(modal) || (everyBox_ && qobject_cast<QMessageBox*>(modal))) {
        waiting_.restart();
    } else if (waiting_.elapsed() > timeoutMs_) {
        ADD_FAILURE() << "ModalResponder: a modal box was left open without an answer: \""
                      << modal->windowTitle().toStdString() << "\"";
        forceClose(modal);
        waiting_.restart();
    }
}

// Records the box before its action can change it, then schedules the action. The action is copied
// out of the step, because queueing further answers meanwhile may reallocate steps_.
void ModalResponder::give(Step& step, QWidget* box)
{
    records_.push_back(snapshot(box));
    if (previous_ != box) {
        if (previous_)
            previous_->removeEventFilter(this);
        previous_ = box;
        box->installEventFilter(this);
    }
    // Needed when a box object used before is shown again: its flag is still set from the last
    // time it was hidden.
    previousHidden_ = false;
    ++next_;
    waiting_.restart();
    // The action runs from a timer of its own: a box it opens runs a nested loop,
    // and Qt does not fire this poll timer again while its own handler is running.
    QTimer::singleShot(0, this, [this, action = step.action, target = QPointer<QWidget>(box)] {
        if (target)
            run(action, target);
        else
            ADD_FAILURE() << "ModalResponder: the box was gone before it could be answered";
    });
}

void ModalResponder::run(const std::function<void(QWidget*)>& action, QWidget* box)
{
    // Actions nest when one opens a box that is answered inside its own loop. The list then holds
    // the outer box and the inner one, and the inner is removed first.
    acting_.push_back(box);
    action(box);
    acting_.pop_back();
}

void ModalResponder::answerByDefault(QMessageBox* box)
{
    records_.push_back(snapshot(box));
    // whileOpen_ may delete the box as well as close it, so the pointer is checked before the box
    // is used again.
    const QPointer<QMessageBox> alive(box);
    if (whileOpen_)
        run([this](QWidget* open) { whileOpen_(static_cast<QMessageBox*>(open)); }, box);
    if (!alive || !box->isVisible())
        return;  // whileOpen closed it
    if (QAbstractButton* answer = defaultAnswer(box)) {
        answer->click();
    } else {
        ADD_FAILURE() << "ModalResponder: a message box without a button: \"" << box->windowTitle().toStdString()
                      << "\"";
        forceClose(box);
    }
}

void ModalResponder::abandon(const QString& why)
{
    ADD_FAILURE() << "ModalResponder: " << why.toStdString();
    failed_ = true;
    // Skips the remaining steps, so poll() goes over to the idle watch. failed_ is not reset,
    // which keeps done() false from here on.
    next_ = steps_.size();
    for (int i = 0; i < MaxBoxesToClose; ++i) {
        // Asked anew each round: closing the innermost modal window makes the one beneath it
        // active.
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            break;
        forceClose(modal);
    }
    waiting_.restart();
}

// Watches for two things: the last answered box being hidden and, once every box is to be
// answered, any message box being shown. It takes no event away from its receiver.
bool ModalResponder::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == previous_ && event->type() == QEvent::Hide)
        previousHidden_ = true;
    // Answered from a timer of the box's own loop, which runs once the box is up.
    if (everyBox_ && event->type() == QEvent::Show) {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box != nullptr && box->isWindow())
            QTimer::singleShot(0, this, [this, box = QPointer<QMessageBox>(box)] {
                if (box)
                    answerByDefault(box);
            });
    }
    return QObject::eventFilter(watched, event);
}

} // namespace testsupport
