// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrivateBus.h"
#include "WaitUntil.h"
#include "browse/AlertWindow.h"
#include "browse/AuctionAlert.h"
#include "browse/DesktopNotifier.h"
#include "browse/TrackedAuctionModel.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The alert before an end, against a moved clock and a notification service on a bus of the
// test's own: once per auction and run, grouped when many come at once, and never a modal box
// when the service is missing or refuses.
class tst_AuctionAlert : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firesOnceAndActivates();
    void offAndEndedNeverAlert();
    void manyAtOnceAreGrouped();
    void bodyEscapedOnlyForMarkup_data();
    void bodyEscapedOnlyForMarkup();
    void withoutServiceASmallWindow_data();
    void withoutServiceASmallWindow();

private:
    // An auction ending `minutes` after the test's start, in UTC site time.
    TrackedAuction auction(qint32 id, int minutes) const;
    void show(const QVector<TrackedAuction>& rows) { m_model->setAuctions(rows, true); }
    static AlertWindow* alertWindow();

    const QDateTime m_start { QDate(2026, 12, 15), QTime(12, 0), Qt::UTC };
    std::shared_ptr<QDateTime> m_now;
    std::unique_ptr<PrivateBus> m_bus;
    std::unique_ptr<FakeNotifications> m_service;
    std::unique_ptr<TrackedAuctionModel> m_model;
    std::unique_ptr<AuctionAlert> m_alert;
    std::unique_ptr<DesktopNotifier> m_notifier;
};

TrackedAuction tst_AuctionAlert::auction(qint32 id, int minutes) const
{
    const QDateTime end = m_start.addSecs(minutes * 60);
    TrackedAuction a { id, m_start, QStringLiteral("Auction %1").arg(id),
        QStringLiteral("http://cgi.ebay.co.uk/%1").arg(id), QString(),
        QDateTime(end.date(), end.time()) };
    a.endUtcOffset = 0;
    return a;
}

AlertWindow* tst_AuctionAlert::alertWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<AlertWindow*>(w))
            return window;
    }
    return nullptr;
}

void tst_AuctionAlert::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
        QSKIP("dbus-daemon is not installed");
}

void tst_AuctionAlert::init()
{
    m_bus = std::make_unique<PrivateBus>();
    QVERIFY(m_bus->isValid());
    m_service = std::make_unique<FakeNotifications>();
    QVERIFY(m_bus->serve(m_service.get()));
    m_now = std::make_shared<QDateTime>(m_start);
    m_model = std::make_unique<TrackedAuctionModel>();
    auto now = m_now;
    m_model->setClock([now] { return *now; });
    m_alert = std::make_unique<AuctionAlert>();
    m_notifier = std::make_unique<DesktopNotifier>(m_bus->connection(QStringLiteral("program")));
    m_alert->setNotifier(m_notifier.get());
}

void tst_AuctionAlert::cleanup()
{
    m_alert.reset();
    m_notifier.reset();
    m_model.reset();
    m_service.reset();
    m_bus.reset();
}

void tst_AuctionAlert::firesOnceAndActivates()
{
    show({ auction(1, 5), auction(2, 30), auction(3, 60 * 24 * 365 * 3) });
    // At start-up: the auction already within the ten minutes.
    m_alert->check(*m_model);
    TRY_COMPARE(m_service->shown.size(), 1);
    QCOMPARE(m_service->shown.first().summary, QStringLiteral("Auction ends in 5 minutes"));
    QVERIFY(m_service->shown.first().body.startsWith(QStringLiteral("Auction 1\n")));
    QVERIFY(m_service->shown.first().actions.contains(QStringLiteral("default")));
    QVERIFY(m_alert->wasAlerted(1));

    // Each later second: nothing new until the next auction comes within the time.
    for (int s = 1; s <= 3; ++s) {
        *m_now = m_start.addSecs(s);
        m_alert->check(*m_model);
    }
    *m_now = m_start.addSecs(20 * 60 + 1);
    m_alert->check(*m_model);
    m_alert->check(*m_model);
    TRY_COMPARE(m_service->shown.size(), 2);
    QVERIFY(m_service->shown.at(1).body.startsWith(QStringLiteral("Auction 2\n")));
    QVERIFY(!m_alert->wasAlerted(3));

    // The user activates the first note: its auction is asked for.
    QSignalSpy activated(m_alert.get(), &AuctionAlert::auctionActivated);
    m_bus->invoke(m_service->shown.first().id);
    TRY_COMPARE(activated.count(), 1);
    QCOMPARE(activated.first().first().value<qint32>(), 1);
    // A note of someone else's is not ours.
    m_bus->invoke(4242);
    QTest::qWait(0);
    QCOMPARE(activated.count(), 1);
    // A clock set back does not alert again.
    *m_now = m_start;
    m_alert->check(*m_model);
    QCOMPARE(m_service->shown.size(), 2);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void tst_AuctionAlert::offAndEndedNeverAlert()
{
    show({ auction(1, 5), auction(2, -1) });
    m_alert->setMinutes(0);
    m_alert->check(*m_model);
    // A clock that jumps past the end: the auction has ended, no alert for it.
    m_alert->setMinutes(10);
    *m_now = m_start.addSecs(6 * 60);
    m_alert->check(*m_model);
    // Ask the service something to be sure every earlier call has arrived.
    m_alert->setMinutes(24 * 60);
    show({ auction(3, 60) });
    m_alert->check(*m_model);
    TRY_COMPARE(m_service->shown.size(), 1);
    QVERIFY(m_service->shown.first().body.startsWith(QStringLiteral("Auction 3\n")));
}

void tst_AuctionAlert::manyAtOnceAreGrouped()
{
    QVector<TrackedAuction> rows;
    for (int i = 1; i <= 10000; ++i)
        rows.append(auction(i, 5));
    show(rows);
    m_alert->check(*m_model);
    m_alert->check(*m_model);
    show({ auction(20001, 6), auction(20002, 7) });
    m_alert->check(*m_model); // two at once stay apart
    TRY_COMPARE(m_service->shown.size(), 3);
    QCOMPARE(m_service->shown.first().summary,
        QStringLiteral("10000 tracked auctions end within 10 minutes"));
    QVERIFY(m_service->shown.first().body.endsWith(QStringLiteral("and 9995 more")));
    QCOMPARE(m_service->shown.first().body.count(QLatin1Char('\n')), 5);
    QVERIFY(m_alert->wasAlerted(10000));
}

void tst_AuctionAlert::bodyEscapedOnlyForMarkup_data()
{
    QTest::addColumn<QStringList>("capabilities");
    QTest::addColumn<QString>("body");
    QTest::newRow("plain text service")
        << QStringList { QStringLiteral("body") } << QStringLiteral("Tom & Jerry <boxed>\n");
    QTest::newRow("markup service")
        << QStringList { QStringLiteral("body"), QStringLiteral("body-markup") }
        << QStringLiteral("Tom &amp; Jerry &lt;boxed&gt;\n");
    QTest::newRow("service that names nothing")
        << QStringList() << QStringLiteral("Tom & Jerry <boxed>\n");
}

// The title reads as written on a service that shows plain text and is escaped for one that
// reads markup; the service is asked once. Each note names the program's desktop file and icon.
void tst_AuctionAlert::bodyEscapedOnlyForMarkup()
{
    QFETCH(QStringList, capabilities);
    QFETCH(QString, body);
    m_service->capabilities = capabilities;
    QVector<TrackedAuction> rows { auction(1, 5), auction(2, 6) };
    rows[0].title = QStringLiteral("Tom & Jerry <boxed>");
    rows[1].title = QStringLiteral("Tom & Jerry <boxed>");
    show(rows);

    m_alert->check(*m_model);

    TRY_COMPARE(m_service->shown.size(), 2);
    for (const FakeNotifications::Shown& note : std::as_const(m_service->shown)) {
        QVERIFY2(note.body.startsWith(body), qPrintable(note.body));
        QCOMPARE(note.icon, QStringLiteral("io.github.bidwren.Bidwren"));
        QCOMPARE(note.hints.value(QStringLiteral("desktop-entry")).toString(),
            QStringLiteral("io.github.bidwren.Bidwren"));
    }
    QCOMPARE(m_service->capabilityCalls, 1);
}

void tst_AuctionAlert::withoutServiceASmallWindow_data()
{
    QTest::addColumn<QString>("service");
    QTest::newRow("no bus") << "no bus";
    QTest::newRow("no service on the bus") << "none";
    QTest::newRow("service refuses") << "refusing";
}

void tst_AuctionAlert::withoutServiceASmallWindow()
{
    QFETCH(QString, service);
    if (service == QLatin1String("no bus")) {
        m_notifier = std::make_unique<DesktopNotifier>(QDBusConnection(QStringLiteral("no bus")));
        m_alert->setNotifier(m_notifier.get());
    } else if (service == QLatin1String("none")) {
        QDBusConnection(QStringLiteral("notification_service"))
            .unregisterService(QStringLiteral("org.freedesktop.Notifications"));
    } else {
        m_service->refusing = true;
    }
    show({ auction(1, 5), auction(2, 6) });
    m_alert->check(*m_model);
    // Offscreen there is no system tray: the small window, not modal, one for both alerts.
    TRY_VERIFY(alertWindow() && alertWindow()->isVisible());
    QCOMPARE(alertWindow()->windowModality(), Qt::NonModal);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    const QList<QPushButton*> views
        = alertWindow()->findChildren<QPushButton*>(QStringLiteral("cmdViewAlerted"));
    TRY_COMPARE(
        alertWindow()->findChildren<QPushButton*>(QStringLiteral("cmdViewAlerted")).size(), 2);
    QSignalSpy activated(m_alert.get(), &AuctionAlert::auctionActivated);
    QWidget* first = alertWindow()->findChild<QWidget*>(QStringLiteral("alert1"));
    QVERIFY(first);
    first->findChild<QPushButton*>(QStringLiteral("cmdViewAlerted"))->click();
    QCOMPARE(activated.count(), 1);
    QCOMPARE(activated.first().first().value<qint32>(), 1);
    Q_UNUSED(views);
}

QTEST_MAIN(tst_AuctionAlert)
#include "tst_auctionalert.moc"
