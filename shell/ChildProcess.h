// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;

// Programs that Bidwren starts and lets go of (the companion programs, the desktop's opener).
// A child inherits no descriptor but the standard three: the web engine's files, shared memory
// and sockets stay with Bidwren, so that none of its processes lives on in the child. The child
// is never ended by Bidwren and outlives it.
namespace ChildProcess {

// Starts the program (an absolute path) in the folder. Its process id, or -1 when it could not
// be started; then `error` tells why.
qint64 start(const QString& program, const QStringList& arguments,
    const QString& workingDirectory = QString(), QString* error = nullptr);

// Starts the program and, without blocking the window, tells `finished` its exit status once
// it has ended: -1 when it could not start or did not end normally. Nothing is told once
// `context` is gone.
void run(const QString& program, const QStringList& arguments, QObject* context,
    std::function<void(int exitStatus)> finished);

// The processes below this one: its children, their children and so on.
QList<qint64> descendants();

// Starts the program once this process has ended and each of the processes is gone (or
// `waitMs` have passed), for a program that must not run beside this one. Returns
// at once: the process id of the waiting child, or -1 when it could not be made. A failure to
// run the program later is not reported.
qint64 startAfterExit(const QList<qint64>& processes, int waitMs, const QString& program,
    const QStringList& arguments, const QString& workingDirectory = QString(),
    QString* error = nullptr);

}
