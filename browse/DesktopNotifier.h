// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browse/AlertNotifier.h"

#include <QDBusConnection>
#include <QHash>
#include <QList>
#include <QPointer>

class AlertWindow;
class QSystemTrayIcon;

// Alerts through the session's notification service (org.freedesktop.Notifications). Where the
// service is missing or answers with an error: a message of the system tray, or else the small
// alert window. The body is escaped only for a service that reads it as markup.
class DesktopNotifier : public AlertNotifier {
    Q_OBJECT
public:
    explicit DesktopNotifier(const QDBusConnection& bus, QObject* parent = nullptr);
    ~DesktopNotifier() override;
    void notify(const AlertNote& note) override;
    // The title of the small alert window, for alerts other than the end alert's.
    void setWindowTitle(const QString& title) { m_windowTitle = title; }

private slots:
    void actionInvoked(uint id, const QString& actionKey);
    void notificationClosed(uint id, uint reason);

private:
    // Whether the service reads the body as markup: asked once, before the first note.
    enum class Markup { Unknown, Asking, Yes, No };
    void askCapabilities();
    void send(const AlertNote& note);
    void fallBack(const AlertNote& note);

    QDBusConnection m_bus;
    Markup m_markup = Markup::Unknown;
    QList<AlertNote> m_waiting; // notes that came while the service was asked
    QHash<uint, qint32> m_shown; // notification id -> track id
    QSystemTrayIcon* m_tray = nullptr;
    qint32 m_trayTrackId = 0;
    QPointer<AlertWindow> m_window;
    QString m_windowTitle;
};
