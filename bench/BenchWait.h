// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Waiting in the benchmarks, besides waitUntil (tests/support/WaitUntil.h), which runs a real
// event loop for the reason given there.

#include "WaitUntil.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>

#include <unistd.h>

namespace BenchWait {

// Runs the event loop for the given time.
inline void idle(int ms)
{
    (void)waitUntil([] { return false; }, ms);
}

// Runs the event loop until standard input closes (the measuring script is done).
inline void untilInputCloses()
{
    QEventLoop loop;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &loop, [&] {
        char buffer[256];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            loop.quit();
    });
    loop.exec();
}

}
