// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QProgressBar>

// The progress of a long copy that runs on the window's own thread. Each step now and then
// lets the window paint; the user's input waits until the copy is over.
class CopyProgressBar : public QProgressBar {
    Q_OBJECT
public:
    explicit CopyProgressBar(QWidget* parent = nullptr);

    bool busy() const { return m_busy; }
    // A total of 0: busy, the amount not known yet. The text is shown as given.
    void step(qint64 done, qint64 total, const QString& text);
    // Back to idle, empty.
    void finish();

private:
    bool m_busy = false;
    QElapsedTimer m_sincePaint;
};
