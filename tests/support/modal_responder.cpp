// The modal box responder: polling for the box, the record, the answers.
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

constexpr int PollMs = 10;
// How long a sameBox() answer waits first, so that a box which should have
// stayed open but is closing after all is seen as closed.
constexpr int SettleMs = 200;
constexpr int MaxBoxesToClose = 16;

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
    return record;
}

// Closes a box however it can, so that the modal call waiting on it returns.
void forceClose(QWidget* box)
{
    if (auto* dialog = qobject_cast<QDialog*>(box))
        dialog->reject();
    if (box->isVisible())
        box->hide();
}

} // namespace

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
    if (next_ < steps_.size()) {
        QStringList left;
        for (std::size_t i = next_; i < steps_.size(); ++i)
            left << steps_[i].description;
        ADD_FAILURE() << "ModalResponder: answers never given: " << left.join(u", ").toStdString();
    }
}

ModalResponder& ModalResponder::clickButton(const QString& text)
{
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
    return queue(QStringLiteral("key %1").arg(key, 0, 16), [key, modifiers](QWidget* box) {
        QWidget* target = box->focusWidget() ? box->focusWidget() : box;
        QTest::keyClick(target, key, modifiers);
    });
}

ModalResponder& ModalResponder::closeBox()
{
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

bool ModalResponder::waitUntilDone(int timeoutMs)
{
    static_cast<void>(QTest::qWaitFor([this] { return next_ >= steps_.size(); }, timeoutMs));
    return done();
}

ModalResponder& ModalResponder::queue(QString description, std::function<void(QWidget*)> action)
{
    steps_.push_back(Step{std::move(action), std::move(description), nextSameBox_});
    nextSameBox_ = false;
    if (next_ + 1 == steps_.size())
        waiting_.restart();
    return *this;
}

bool ModalResponder::previousClosed() const
{
    return !previous_ || previousHidden_;
}

void ModalResponder::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    const bool open = modal && modal->isVisible();

    if (next_ >= steps_.size()) {
        // Nobody is going to answer a box that opens now: fail it rather than hang.
        if (!open) {
            waiting_.restart();
        } else if (waiting_.elapsed() > timeoutMs_) {
            ADD_FAILURE() << "ModalResponder: a modal box was left open without an answer: \""
                          << modal->windowTitle().toStdString() << "\"";
            forceClose(modal);
            waiting_.restart();
        }
    } else {
        Step& step = steps_[next_];
        if (step.sameBox) {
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
}

void ModalResponder::give(Step& step, QWidget* box)
{
    records_.push_back(snapshot(box));
    if (previous_ != box) {
        if (previous_)
            previous_->removeEventFilter(this);
        previous_ = box;
        box->installEventFilter(this);
    }
    previousHidden_ = false;
    ++next_;
    waiting_.restart();
    // The action runs from a timer of its own: a box it opens runs a nested loop,
    // and Qt does not fire this poll timer again while its own handler is running.
    QTimer::singleShot(0, this, [action = step.action, target = QPointer<QWidget>(box)] {
        if (target)
            action(target);
        else
            ADD_FAILURE() << "ModalResponder: the box was gone before it could be answered";
    });
}

void ModalResponder::abandon(const QString& why)
{
    ADD_FAILURE() << "ModalResponder: " << why.toStdString();
    failed_ = true;
    next_ = steps_.size();
    for (int i = 0; i < MaxBoxesToClose; ++i) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            break;
        forceClose(modal);
    }
    waiting_.restart();
}

bool ModalResponder::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == previous_ && event->type() == QEvent::Hide)
        previousHidden_ = true;
    return QObject::eventFilter(watched, event);
}

} // namespace testsupport
