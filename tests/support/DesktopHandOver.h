// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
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

// The desktop's opener is a stand-in "xdg-open" while this lives (the only program on PATH):
// it notes each address it is given and exits with the given status, as Debian's xdg-open
// exits with 3 when no browser or mail program is behind it.
class FakeDesktopOpener {
public:
    explicit FakeDesktopOpener(int exitStatus);
    ~FakeDesktopOpener();
    FakeDesktopOpener(const FakeDesktopOpener&) = delete;
    FakeDesktopOpener& operator=(const FakeDesktopOpener&) = delete;

    bool isValid() const { return m_valid; }
    QStringList opened() const; // the addresses given, in order

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
    bool m_pathSet = false;
    QByteArray m_path;
};
