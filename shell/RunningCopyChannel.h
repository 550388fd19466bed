// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// How a second start reaches the running copy: the running copy listens on a local socket that
// only its user may connect to; a second start asks it to show its window and ends.
class RunningCopyChannel : public QObject {
    Q_OBJECT
public:
    explicit RunningCopyChannel(const QString& socketPath, QObject* parent = nullptr);
    ~RunningCopyChannel() override;

    // Only the copy that holds the instance lock listens, so a socket already there was left by
    // a crashed copy and is replaced. False (with the reason) when the socket cannot be made.
    bool listen(QString* error = nullptr);

    // The second start: asks the running copy to show its window. False when no copy answered
    // within the time.
    static bool askToShow(const QString& socketPath, int timeoutMs = 2000);

signals:
    void showRequested();

private:
    void readRequest();

    QString m_socketPath;
    QLocalServer* m_server = nullptr;
};
