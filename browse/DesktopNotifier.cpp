// SPDX-License-Identifier: GPL-3.0-or-later
#include "browse/DesktopNotifier.h"

#include "browse/AlertWindow.h"
#include "shell/ProgramInfo.h"

#include <QApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QSystemTrayIcon>

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
// A service that does not answer in time counts as missing.
constexpr int CallTimeoutMs = 5000;

}

DesktopNotifier::DesktopNotifier(const QDBusConnection& bus, QObject* parent)
    : AlertNotifier(parent)
    , m_bus(bus)
{
    if (m_bus.isConnected()) {
        m_bus.connect(QString(), Path, Interface, QStringLiteral("ActionInvoked"), this,
            SLOT(actionInvoked(uint, QString)));
        m_bus.connect(QString(), Path, Interface, QStringLiteral("NotificationClosed"), this,
            SLOT(notificationClosed(uint, uint)));
    }
}

DesktopNotifier::~DesktopNotifier()
{
    delete m_window;
}

void DesktopNotifier::notify(const AlertNote& note)
{
    if (!m_bus.isConnected()) {
        fallBack(note);
        return;
    }
    QDBusMessage call
        = QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Notify"));
    // The body may be read as markup by the service: the title is the site's text.
    call << ProgramInfo::title() << uint(0) << QString() << note.summary
         << note.body.toHtmlEscaped()
         << QStringList { QStringLiteral("default"), QStringLiteral("View Auction") }
         << QVariantMap { { QStringLiteral("category"), QStringLiteral("im.received") } }
         << int(-1);
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, CallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
        [this, note](QDBusPendingCallWatcher* w) {
            w->deleteLater();
            const QDBusPendingReply<uint> reply = *w;
            if (reply.isError()) {
                fallBack(note);
                return;
            }
            m_shown.insert(reply.value(), note.trackId);
        });
}

void DesktopNotifier::actionInvoked(uint id, const QString& actionKey)
{
    Q_UNUSED(actionKey);
    const auto found = m_shown.constFind(id);
    if (found != m_shown.constEnd())
        emit activated(*found);
}

void DesktopNotifier::notificationClosed(uint id, uint reason)
{
    Q_UNUSED(reason);
    m_shown.remove(id);
}

void DesktopNotifier::fallBack(const AlertNote& note)
{
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        if (!m_tray) {
            m_tray = new QSystemTrayIcon(QApplication::windowIcon(), this);
            connect(m_tray, &QSystemTrayIcon::messageClicked, this,
                [this] { emit activated(m_trayTrackId); });
        }
        m_trayTrackId = note.trackId;
        m_tray->show();
        m_tray->showMessage(note.summary, note.body);
        return;
    }
    if (!m_window) {
        m_window = new AlertWindow;
        connect(m_window, &AlertWindow::activated, this, &AlertNotifier::activated);
    }
    m_window->add(note);
}
