// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QUrl>

// Takes the addresses handed to the desktop (QDesktopServices::setUrlHandler(scheme, &catcher,
// "open")).
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

// The desktop has no opener while this lives: nothing on PATH, no browser named.
class NoDesktopOpener {
public:
    NoDesktopOpener();
    ~NoDesktopOpener();
    NoDesktopOpener(const NoDesktopOpener&) = delete;
    NoDesktopOpener& operator=(const NoDesktopOpener&) = delete;

private:
    struct Saved {
        const char* name;
        bool set;
        QByteArray value;
    };
    QList<Saved> m_saved;
};
