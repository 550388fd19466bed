// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A session bus of the test's own (dbus-daemon), with a notification service that records what
// it is asked to show and can refuse.

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QProcess>
#include <QStringList>
#include <QVariantMap>

// Runs a D-Bus daemon for the length of a test and answers as the notification service on it.
// PrivateBus starts the daemon, reads its address and opens named connections; serve() puts a
// FakeNotifications on one of them. Notes sent to that service land in `shown`, and invoke() sends
// the user's reply back as a signal. serve() has to come before invoke(), which finds its
// connection by name.
class FakeNotifications : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Shown {
        uint id;
        QString summary;
        QString body;
        QStringList actions;
        QString icon;
        QVariantMap hints;
    };
    QList<Shown> shown;
    bool refusing = false;
    // What GetCapabilities answers ("body-markup": the body is read as markup).
    QStringList capabilities { QStringLiteral("actions"), QStringLiteral("body") };
    int capabilityCalls = 0;

public slots:
    QStringList GetCapabilities()
    {
        ++capabilityCalls;
        return capabilities;
    }
    uint Notify(const QString& appName, uint replacesId, const QString& icon,
        const QString& summary, const QString& body, const QStringList& actions,
        const QVariantMap& hints, int timeout)
    {
        Q_UNUSED(appName);
        Q_UNUSED(replacesId);
        Q_UNUSED(timeout);
        if (refusing) {
            // For a call that came over the bus, the error reply takes the place of the return
            // value, so the caller gets the error and not id 0.
            sendErrorReply(QDBusError::Failed, QStringLiteral("refused"));
            return 0;
        }
        // The values follow the order of Shown, not that of the parameters: icon comes after
        // actions.
        shown.append({ m_next, summary, body, actions, icon, hints });
        return m_next++;
    }

private:
    // The first two notes get 7 and 8; a refused one uses up no id.
    uint m_next = 7;
};

class PrivateBus {
public:
    PrivateBus()
    {
        m_daemon.start(QStringLiteral("dbus-daemon"),
            { QStringLiteral("--session"), QStringLiteral("--print-address"),
                QStringLiteral("--nofork") });
        if (!m_daemon.waitForStarted(10000))
            return;
        // Ends with a full line, or when ten seconds bring no output; if nothing was read, the
        // address stays empty and isValid() is false.
        while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(10000)) { }
        address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        // Qt keeps connections by name for the whole process, so they are dropped here and the
        // next test can use the same names.
        for (const QString& name : std::as_const(m_names))
            QDBusConnection::disconnectFromBus(name);
        m_daemon.terminate();
        m_daemon.waitForFinished(10000);
    }
    bool isValid() const { return !address.isEmpty(); }
    QDBusConnection connection(const QString& name)
    {
        m_names.append(name);
        return QDBusConnection::connectToBus(address, name);
    }
    // The service side: owns the well-known name and shows notes through `service`.
    bool serve(FakeNotifications* service)
    {
        QDBusConnection bus = connection(QStringLiteral("notification_service"));
        return bus.isConnected()
            && bus.registerService(QStringLiteral("org.freedesktop.Notifications"))
            && bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), service,
                QDBusConnection::ExportAllSlots);
    }
    // The service tells that the user activated note `id`.
    void invoke(uint id)
    {
        QDBusMessage signal
            = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("ActionInvoked"));
        signal << id << QStringLiteral("default");
        QDBusConnection(QStringLiteral("notification_service")).send(signal);
    }

    QString address;

private:
    QProcess m_daemon;
    QStringList m_names;
};
