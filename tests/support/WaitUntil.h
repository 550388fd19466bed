// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTest>

#include <functional>

// Waits until the condition holds, at most timeoutMs; false when it never did.
//
// QTest::qWaitFor and qWait sleep 10 ms between their turns of the event loop: every reply the
// fixture site or the web engine's own thread waits for from this thread waits up to that long,
// and a page load that takes many such turns takes seconds instead of milliseconds. Here the
// event loop runs all the time, and the condition is checked every few milliseconds.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 5000);

// QTest's QTRY_ checks on waitUntil: each waits until its expression holds (or the test has
// failed), at most the timeout (5 s without one), then checks it as QVERIFY and QCOMPARE do.
#define TRY_VERIFY_WITH_TIMEOUT(expr, timeout)                                                     \
    do {                                                                                           \
        (void)waitUntil([&] { return QTest::currentTestFailed() || bool(expr); }, timeout);        \
        QVERIFY(expr);                                                                             \
    } while (false)
#define TRY_VERIFY(expr) TRY_VERIFY_WITH_TIMEOUT(expr, 5000)
#define TRY_VERIFY2_WITH_TIMEOUT(expr, message, timeout)                                           \
    do {                                                                                           \
        (void)waitUntil([&] { return QTest::currentTestFailed() || bool(expr); }, timeout);        \
        QVERIFY2(expr, message);                                                                   \
    } while (false)
#define TRY_VERIFY2(expr, message) TRY_VERIFY2_WITH_TIMEOUT(expr, message, 5000)
#define TRY_COMPARE_WITH_TIMEOUT(actual, expected, timeout)                                        \
    do {                                                                                           \
        (void)waitUntil(                                                                           \
            [&] { return QTest::currentTestFailed() || (actual) == (expected); }, timeout);        \
        QCOMPARE(actual, expected);                                                                \
    } while (false)
#define TRY_COMPARE(actual, expected) TRY_COMPARE_WITH_TIMEOUT(actual, expected, 5000)
