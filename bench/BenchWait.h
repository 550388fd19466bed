// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Waiting in the benchmarks. They wait in a real event loop: QTest::qWaitFor sleeps 10 ms
// between its passes over the events, and Qt WebEngine's browser side runs on those events, so
// page loads waited for that way take many times longer than in the program.

#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>

#include <unistd.h>

namespace BenchWait {

// Runs the event loop until done() holds or the time is up; done() is asked every few ms.
template <typename Done> bool until(Done done, int timeoutMs)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    poll.start();
    loop.exec();
    return done();
}

// Runs the event loop for the given time.
inline void idle(int ms)
{
    until([] { return false; }, ms);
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
