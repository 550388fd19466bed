// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TestProgram.h"

#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// Starts the real program (start-up order, search editor, main window) over the current test
// folder, and closes it again.
class MainWindowFixture {
public:
    // The main window's controls; nullptr when the program did not start.
    const MainControls* start();
    TestProgram& program() { return m_program; }

private:
    TestProgram m_program;
};

// Runs `action` on the next modal window as soon as it shows, while its exec() runs; a window the
// action leaves open is rejected. Counts the windows it has seen.
class ModalWatcher : public QObject {
public:
    using Action = std::function<void(QWidget*)>;
    explicit ModalWatcher(Action action = {});
    // Keeps answering every modal window that shows, instead of only the next one.
    void repeat() { m_repeat = true; }
    int seen() const { return m_seen; }
    QPointer<QWidget> last() const { return m_last; }

private:
    void check();
    Action m_action;
    QTimer m_timer;
    bool m_repeat = false;
    int m_seen = 0;
    QPointer<QWidget> m_last;
};
