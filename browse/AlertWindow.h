// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browse/AlertNotifier.h"

#include <QWidget>

class QFontMetrics;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// The small non-modal window of alerts where the desktop has neither a notification service nor
// a system tray. One window gathers every alert of the run, newest first, so that many alerts
// never make many windows. It stays inside the screen's free area, whatever the titles.
class AlertWindow : public QWidget {
    Q_OBJECT
public:
    explicit AlertWindow(QWidget* parent = nullptr);
    void add(const AlertNote& note);

signals:
    void activated(qint32 trackId);

private:
    QRect availableArea() const;
    static QString fitted(const QString& text, const QFontMetrics& metrics, int width);
    void placeOnScreen();

    QScrollArea* m_scroll = nullptr;
    QPushButton* m_close = nullptr;
    QVBoxLayout* m_list = nullptr;
};
