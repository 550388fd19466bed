// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs `action` on the next modal window as soon as it shows, while its exec() runs; a window the
// action leaves open is rejected. Counts the windows it has seen.
class ModalWatcher : public QObject {
public:
    using Action = std::function<void(QWidget*)>;
    explicit ModalWatcher(Action action = {});
    // Keeps answering every modal window that shows, instead of only the next one.
    void repeat() { m_repeat = true; }
    // Waits for this window and passes over any other modal window.
    void waitFor(QWidget* window) { m_awaited = window; }
    int seen() const { return m_seen; }
    QPointer<QWidget> last() const { return m_last; }

private:
    void check();
    Action m_action;
    QTimer m_timer;
    bool m_repeat = false;
    QPointer<QWidget> m_awaited;
    int m_seen = 0;
    QPointer<QWidget> m_last;
};
