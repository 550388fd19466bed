// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A real click under a display (bench/searchfloor.py --xvfb): the program names where to click,
// the script clicks with xdotool, and the program notes when each consequence came. The times
// are of the system's monotonic clock, which the script reads too, so they count from the
// script's click.

#include "FixtureSite.h"

#include <QEvent>
#include <QList>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <time.h>

class ClickTimes : public QObject {
public:
    // Seconds of the monotonic clock (Python's time.monotonic()).
    static double now()
    {
        timespec t {};
        clock_gettime(CLOCK_MONOTONIC, &t);
        return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
    }

    // Notes the button's press and release, and every page the site is asked for.
    ClickTimes(QWidget* button, const FixtureSite& site)
        : m_button(button)
    {
        button->installEventFilter(this);
        connect(&site, &FixtureSite::requestReceived, this, [this](const FixtureRequest& r) {
            if (!r.isPicture())
                note("request", -1);
        });
    }

    void note(const char* what, int index) { m_notes.append({ what, index, now() }); }

    // Notes each time the event loop did not turn for longer than the given ms ("stall", its
    // length in ms, noted when it ended): where the main thread was held up.
    void watchStalls(int longerThanMs)
    {
        m_beat.setTimerType(Qt::PreciseTimer);
        m_beat.setInterval(2);
        m_lastBeat = now();
        connect(&m_beat, &QTimer::timeout, this, [this, longerThanMs] {
            const double t = now();
            const int gap = int((t - m_lastBeat) * 1000);
            if (gap > longerThanMs)
                m_notes.append({ "stall", gap, t });
            m_lastBeat = t;
        });
        m_beat.start();
    }

    // Tells the script where to click: the button's middle on the screen.
    void askForClick()
    {
        m_notes.clear();
        const QPoint middle = m_button->mapToGlobal(m_button->rect().center());
        std::printf("BIDWREN_CLICK_AT %d %d\n", middle.x(), middle.y());
        std::fflush(stdout);
    }

    // Everything noted since the request for a click, then the end mark of the run.
    void print() const
    {
        for (const Note& n : m_notes)
            std::printf("BIDWREN_T %s %d %.6f\n", n.what, n.index, n.when);
        std::printf("BIDWREN_RUN_DONE\n");
        std::fflush(stdout);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_button && event->type() == QEvent::MouseButtonPress)
            note("press", -1);
        else if (watched == m_button && event->type() == QEvent::MouseButtonRelease)
            note("release", -1);
        return QObject::eventFilter(watched, event);
    }

private:
    struct Note {
        const char* what;
        int index;
        double when;
    };
    QWidget* m_button;
    QList<Note> m_notes;
    QTimer m_beat;
    double m_lastBeat = 0;
};
