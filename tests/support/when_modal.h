// Test helpers that act inside the nested loop of a modal window, and catch the
// URLs handed to the desktop.
#pragma once

#include <QApplication>
#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

// Calls act once, as soon as expected is the active modal window. Should it not
// appear within five seconds, the failure is recorded and every modal window is
// closed, so the test ends instead of hanging.
inline void WhenModal(QWidget* expected, std::function<void()> act)
{
    auto* poll = new QTimer;
    auto waited = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, expected, act = std::move(act), waited] {
        if (QApplication::activeModalWidget() == expected) {
            poll->stop();
            poll->deleteLater();
            act();
            return;
        }
        if (++*waited * 10 > 5000) {
            poll->stop();
            poll->deleteLater();
            ADD_FAILURE() << "the expected modal window did not open";
            while (QWidget* open = QApplication::activeModalWidget())
                open->close();
        }
    });
    poll->start(10);
}

// Receives the URLs of the "http" and "mailto" schemes while it lives.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    UrlCatcher()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "take");
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "take");
    }
    ~UrlCatcher() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    }

    QStringList urls;

public slots:
    void take(const QUrl& url) { urls.push_back(url.toString()); }
};
