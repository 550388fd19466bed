// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A real click under a display (bench/searchfloor.py --xvfb): the program names where to click,
// the script clicks with xdotool, and the program notes when each consequence came. The times
// are of the system's monotonic clock, which the script reads too, so they count from the
// script's click.

#include "FixtureSite.h"

#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QList>
#include <QMetaEnum>
#include <QObject>
#include <QResizeEvent>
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

    // Notes are taken from the request for a click until they are printed.
    void note(const char* what, int index)
    {
        if (m_noting)
            m_notes.append({ what, index, now(), {} });
    }
    // A note with its own time and a text that says more (an event's type and receiver).
    void note(const char* what, int index, double when, const QByteArray& detail)
    {
        if (m_noting)
            m_notes.append({ what, index, when, detail });
    }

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
            if (gap > longerThanMs && m_noting)
                m_notes.append({ "stall", gap, t, {} });
            m_lastBeat = t;
        });
        m_beat.start();
    }

    // Tells the script where to click: the button's middle on the screen.
    void askForClick()
    {
        m_notes.clear();
        m_noting = true;
        const QPoint middle = m_button->mapToGlobal(m_button->rect().center());
        std::printf("BIDWREN_CLICK_AT %d %d\n", middle.x(), middle.y());
        std::fflush(stdout);
    }

    // Everything noted since the request for a click, then the end mark of the run.
    void print()
    {
        m_noting = false;
        for (const Note& n : m_notes) {
            std::printf("BIDWREN_T %s %d %.6f%s%s\n", n.what, n.index, n.when,
                n.detail.isEmpty() ? "" : " ", n.detail.constData());
        }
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
        QByteArray detail;
    };
    QWidget* m_button;
    QList<Note> m_notes;
    bool m_noting = false;
    QTimer m_beat;
    double m_lastBeat = 0;
};

// The bench programs' application. With BIDWREN_BENCH_EVENTS=<ms>, every event delivered on the
// window thread that takes at least that long is noted as "event" (its ms, when it began, its
// type and receiver), and every new native window of a top-level widget as "winid": where the
// time between the click and the first request goes.
class TimedApplication : public QApplication {
public:
    TimedApplication(int& argc, char** argv)
        : QApplication(argc, argv)
        , m_thresholdMs(qEnvironmentVariableIntValue("BIDWREN_BENCH_EVENTS"))
    {
    }

    void noteEventsIn(ClickTimes* times) { m_times = times; }

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (!m_times || m_thresholdMs <= 0)
            return QApplication::notify(receiver, event);
        const QEvent::Type type = event->type();
        // What is noted of the receiver is read now: the event may delete it.
        const QByteArray what = describe(receiver, event);
        const bool newWindow = type == QEvent::WinIdChange && receiver->isWidgetType()
            && static_cast<QWidget*>(receiver)->isWindow();
        const bool widgetChange = receiver->isWidgetType()
            && (type == QEvent::Show || type == QEvent::Hide || type == QEvent::ParentChange);
        const double start = ClickTimes::now();
        ++m_depth;
        const bool result = QApplication::notify(receiver, event);
        --m_depth;
        const int ms = int((ClickTimes::now() - start) * 1000);
        if (ms >= m_thresholdMs || newWindow)
            m_times->note(newWindow ? "winid" : "event", ms, start, what);
        else if (m_paints && (type == QEvent::Paint || type == QEvent::Resize))
            m_times->note(type == QEvent::Paint ? "paint" : "resize", ms, start, what);
        else if (m_paints && widgetChange)
            m_times->note("widget", ms, start, what);
        else if (m_all && m_depth == 0)
            m_times->note("any", ms, start, what);
        return result;
    }

private:
    // An unnamed receiver by its parent: "-(in QTabWidget SSTab1)".
    static QByteArray unnamed(QObject* receiver)
    {
        const QObject* parent = receiver->parent();
        if (!parent)
            return "-";
        return QByteArray("-(in ") + parent->metaObject()->className() + ' '
            + (parent->objectName().isEmpty() ? QByteArray("-") : parent->objectName().toUtf8())
            + ')';
    }

    QByteArray describe(QObject* receiver, QEvent* event) const
    {
        const QEvent::Type type = event->type();
        const char* name = QMetaEnum::fromType<QEvent::Type>().valueToKey(type);
        QByteArray text = QByteArray::number(m_depth) + ' '
            + (name ? QByteArray(name) : QByteArray::number(type)) + ' '
            + receiver->metaObject()->className() + ' '
            + (receiver->objectName().isEmpty() ? unnamed(receiver)
                                                : receiver->objectName().toUtf8());
        if (type == QEvent::Resize) {
            const auto* r = static_cast<QResizeEvent*>(event);
            text += ' ' + QByteArray::number(r->oldSize().width()) + 'x'
                + QByteArray::number(r->oldSize().height()) + "->"
                + QByteArray::number(r->size().width()) + 'x'
                + QByteArray::number(r->size().height());
        }
        return text;
    }

    ClickTimes* m_times = nullptr;
    const int m_thresholdMs;
    // BIDWREN_BENCH_PAINTS=1: every widget's paint event as well, which widgets were drawn.
    const bool m_paints = qEnvironmentVariableIntValue("BIDWREN_BENCH_PAINTS") > 0;
    // BIDWREN_BENCH_ALL=1: every event the event loop delivers as well.
    const bool m_all = qEnvironmentVariableIntValue("BIDWREN_BENCH_ALL") > 0;
    int m_depth = 0;
};
