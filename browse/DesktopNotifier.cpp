// SPDX-License-Identifier: GPL-3.0-or-later
#include "browse/DesktopNotifier.h"

#include "browse/AlertWindow.h"
#include "shell/ProgramInfo.h"

#include <QApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QSystemTrayIcon>

#include <utility>

namespace {

// Shows auction alerts as desktop notifications over D-Bus and reports a click back through
// activated with the alert's track id. The first note makes the notifier ask what the service can
// do; that note and those arriving meanwhile wait in m_waiting until the answer settles m_markup
// and releases them in order. The id returned for a sent note stays in m_shown until the service
// reports it closed, which is how a later action finds its auction. Without a bus connection, or
// when sending fails, the note goes to fallBack.
const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
// The id of the desktop file (dist/io.github.bidwren.Bidwren.desktop), which is also the name of
// the program's icon in the icon theme.
const QString DesktopId = QStringLiteral("io.github.bidwren.Bidwren");
// A service that does not answer in time counts as missing.
constexpr int CallTimeoutMs = 5000;

}

DesktopNotifier::DesktopNotifier(const QDBusConnection& bus, QObject* parent)
    : AlertNotifier(parent)
    , m_bus(bus)
{
    if (m_bus.isConnected()) {
        // With an empty service name the match rests on path and interface alone, so ids that this
        // object did not create can arrive too; the lookup in m_shown passes over them.
        m_bus.connect(QString(), Path, Interface, QStringLiteral("ActionInvoked"), this,
            SLOT(actionInvoked(uint, QString)));
        m_bus.connect(QString(), Path, Interface, QStringLiteral("NotificationClosed"), this,
            SLOT(notificationClosed(uint, uint)));
    }
}

DesktopNotifier::~DesktopNotifier()
{
    // The window is created without a parent, so it is deleted here; the tray icon is a child and
    // goes with this object.
    delete m_window;
}

void DesktopNotifier::notify(const AlertNote& note)
{
    if (!m_bus.isConnected()) {
        fallBack(note);
        return;
    }
    switch (m_markup) {
    case Markup::Unknown:
        m_waiting.append(note);
        askCapabilities();
        return;
    case Markup::Asking:
        m_waiting.append(note);
        return;
    case Markup::Yes:
    case Markup::No:
        send(note);
        return;
    }
}

void DesktopNotifier::askCapabilities()
{
    // Set before the answer can arrive, so that further notes queue up instead of asking again.
    m_markup = Markup::Asking;
    const QDBusMessage call = QDBusMessage::createMethodCall(
        Service, Path, Interface, QStringLiteral("GetCapabilities"));
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, CallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<QStringList> reply = *w;
        // A service that does not say is taken to show plain text.
        m_markup = !reply.isError() && reply.value().contains(QStringLiteral("body-markup"))
            ? Markup::Yes
            : Markup::No;
        const QList<AlertNote> waiting = std::exchange(m_waiting, {});
        for (const AlertNote& note : waiting)
            send(note);
    });
}

void DesktopNotifier::send(const AlertNote& note)
{
    QDBusMessage call
        = QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Notify"));
    // The title is the site's text: where the body is read as markup it is escaped.
    const QString body = m_markup == Markup::Yes ? note.body.toHtmlEscaped() : note.body;
    // Notify takes its arguments by position: the 0 replaces no earlier notification, the actions
    // are pairs of key and label, and the final -1 leaves the display time to the service.
    call << ProgramInfo::title() << uint(0) << DesktopId << note.summary << body
         << QStringList { QStringLiteral("default"), note.action }
         << QVariantMap { { QStringLiteral("category"), QStringLiteral("im.received") },
                { QStringLiteral("desktop-entry"), DesktopId } }
         << int(-1);
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, CallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
        [this, note](QDBusPendingCallWatcher* w) {
            w->deleteLater();
            const QDBusPendingReply<uint> reply = *w;
            if (reply.isError()) {
                // The lambda holds its own copy of the note, since the caller's reference is long
                // gone when the error arrives.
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
        // messageClicked does not say which message was clicked, so a click opens the auction of
        // the latest note.
        m_trayTrackId = note.trackId;
        m_tray->show();
        m_tray->showMessage(note.summary, note.body);
        return;
    }
    // The QPointer turns null when the window is destroyed, and the next note then builds a new
    // one.
    if (!m_window) {
        m_window = new AlertWindow;
        if (!m_windowTitle.isEmpty())
            m_window->setWindowTitle(m_windowTitle);
        connect(m_window, &AlertWindow::activated, this, &AlertNotifier::activated);
    }
    m_window->add(note);
}
