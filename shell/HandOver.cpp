// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/HandOver.h"

#include <QFileInfo>

#include <cstdio>

namespace {

// The web engine's processes end within a second of the program; a slow machine gets more.
constexpr int EndWaitMs = 10000;

}

void HandOver::request(const QString& program)
{
    m_program = program;
}

void HandOver::noteRunningProcesses()
{
    if (requested())
        m_family = ChildProcess::descendants();
}

int HandOver::finish()
{
    if (!requested())
        return 0;
    // The web engine's processes end when the program does; some may have been noted before.
    QList<qint64> family = m_family;
    for (qint64 p : ChildProcess::descendants()) {
        if (!family.contains(p))
            family.append(p);
    }
    QString error;
    if (ChildProcess::startAfterExit(
            family, EndWaitMs, m_program, {}, QFileInfo(m_program).absolutePath(), &error)
        < 0) {
        // No window is left to say it in.
        std::fprintf(stderr, "bidwren: %s could not be started: %s\n", qPrintable(m_program),
            qPrintable(error));
        return 1;
    }
    return 0;
}
