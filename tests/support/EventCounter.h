// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>
#include <QObject>

// Counts the events of one type an object gets while the counter lives: the repaints of a
// window (QEvent::UpdateRequest), the native windows it is given after the first
// (QEvent::WinIdChange).
class EventCounter : public QObject {
public:
    EventCounter(QObject* watched, QEvent::Type type, int& count)
        : m_type(type)
        , m_count(count)
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == m_type)
            ++m_count;
        return false;
    }

private:
    QEvent::Type m_type;
    int& m_count;
};
