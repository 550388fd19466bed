// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <atomic>
#include <thread>

// A FIFO standing for any local file that markup could name (<img src=...>). Whoever opens it
// for reading is recorded and let go at once: a thread waits as its writer and hangs up, so a
// faulty reader ends with an empty file instead of hanging the test.
class FifoTrap {
public:
    explicit FifoTrap(const QString& path);
    ~FifoTrap();
    FifoTrap(const FifoTrap&) = delete;
    FifoTrap& operator=(const FifoTrap&) = delete;

    bool isValid() const { return m_valid; }
    QString path() const { return m_path; }
    // Some reader has opened the FIFO since the trap was set.
    bool wasOpened() const { return m_opened; }
    // Some reader holds the FIFO open at this moment.
    bool hasReaderNow() const;

private:
    void serve();

    QString m_path;
    bool m_valid = false;
    std::atomic<bool> m_opened { false };
    std::atomic<bool> m_stopping { false };
    std::thread m_thread;
};

// Names a user, another store or a web page could give: markup, an image naming the FIFO,
// entities, a 10,000-character name, control characters and right-to-left marks.
struct HostileText {
    QByteArray tag;
    QString text;
};
QList<HostileText> hostileTexts(const QString& fifoPath);
