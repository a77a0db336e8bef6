// A test helper that catches the URLs handed to the desktop instead of opening them.
#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

namespace testsupport {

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

} // namespace testsupport
