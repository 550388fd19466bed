// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/CopyProgressBar.h"

#include <QCoreApplication>

namespace {

// Steps: enough for a smooth bar whatever the size (QProgressBar counts in int).
constexpr int scale = 1000;
// Least time between two paints, in milliseconds, so that a copy in many small steps does not
// spend its time repainting.
constexpr qint64 paintEveryMs = 40;

}

CopyProgressBar::CopyProgressBar(QWidget* parent)
    : QProgressBar(parent)
{
    setTextVisible(true);
    finish();
}

void CopyProgressBar::step(qint64 done, qint64 total, const QString& text)
{
    const bool starting = !m_busy;
    m_busy = true;
    if (total <= 0) {
        setRange(0, 0);
    } else {
        setRange(0, scale);
        // Clamped first, then multiplied before the division in 64 bits: 512 of 2048 gives 512000
        // / 2048 = 250 of 1000.
        setValue(int(qBound<qint64>(0, done, total) * scale / total));
    }
    QString shown = text;
    setFormat(shown.replace(QLatin1Char('%'), QLatin1String("%%")));
    // The first step paints at once, so elapsed() is not asked of a timer that never started. The
    // last one paints even within the 40 ms.
    if (starting || m_sincePaint.elapsed() >= paintEveryMs || done == total) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        m_sincePaint.restart();
    }
}

void CopyProgressBar::finish()
{
    m_busy = false;
    setRange(0, scale);
    setValue(0);
    setFormat(QString());
}
