// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalWatcher.h"

#include <QApplication>
#include <QDialog>

ModalWatcher::ModalWatcher(Action action)
    : m_action(std::move(action))
{
    // Polls the event loop that exec() runs; the window shows from inside that loop.
    m_timer.setInterval(0);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { check(); });
    m_timer.start();
}

void ModalWatcher::check()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || (m_awaited && modal != m_awaited))
        return;
    ++m_seen;
    m_last = modal;
    if (!m_repeat)
        m_timer.stop();
    if (m_action)
        m_action(modal);
    // A failed check inside the action must not leave the window open over the test.
    if (modal->isVisible()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
}
