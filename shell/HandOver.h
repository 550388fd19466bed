// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/ChildProcess.h"

#include <QList>
#include <QString>

// Hands over to a companion program once this program's window has closed. The companion is
// started only after this program and its web engine's processes have ended, so that none of
// them lives on beside it and the store is no longer in use.
class HandOver {
public:
    // The program (an absolute path) to start in its folder.
    void request(const QString& program);
    bool requested() const { return !m_program.isEmpty(); }
    // Notes the processes to wait for: call while the application object still lives.
    void noteRunningProcesses();
    // Call once the application object is gone, just before the program returns: leaves behind
    // a process that starts the companion when the program has ended. The exit status for the
    // program: 0 when that worked or no companion was asked for.
    int finish();

private:
    QString m_program;
    QList<qint64> m_family;
};
