// SPDX-License-Identifier: GPL-3.0-or-later
#include "../browse/PrivateBus.h"
#include "WaitUntil.h"
#include "browse/AlertWindow.h"
#include "browse/DesktopNotifier.h"
#include "watch/WatchNotifier.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The note of a watched group's news, on a notification service of the test's own bus and
// without one: its button says what activating it does, hostile titles stay text, activating a
// note asks for its own group's search, and the small window that stands in for the service is
// the watching's own, beside the end alerts' one and never over it.
class tst_WatchNotice : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void noteOfTheService();
    void withoutServiceASmallWindow_data();
    void withoutServiceASmallWindow();

private:
    static QVector<SeenItem> news(const QString& phrase, const QStringList& titles);
    static QList<AlertWindow*> alertWindows();

    std::unique_ptr<PrivateBus> m_bus;
    std::unique_ptr<FakeNotifications> m_service;
    std::unique_ptr<WatchNotifier> m_notifier;
};

QVector<SeenItem> tst_WatchNotice::news(const QString& phrase, const QStringList& titles)
{
    QVector<SeenItem> items;
    for (int i = 0; i < titles.size(); ++i)
        items.append({ 1, phrase, QString(), QString::number(1000 + i), titles.at(i),
            QStringLiteral("https://www.ebay.com/itm/%1").arg(1000 + i), QDateTime() });
    return items;
}

QList<AlertWindow*> tst_WatchNotice::alertWindows()
{
    QList<AlertWindow*> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<AlertWindow*>(w); window && window->isVisible())
            windows.append(window);
    }
    return windows;
}

void tst_WatchNotice::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
        QSKIP("dbus-daemon is not installed");
}

void tst_WatchNotice::init()
{
    m_bus = std::make_unique<PrivateBus>();
    QVERIFY(m_bus->isValid());
    m_service = std::make_unique<FakeNotifications>();
    QVERIFY(m_bus->serve(m_service.get()));
    m_notifier = std::make_unique<WatchNotifier>();
    m_notifier->setBus(m_bus->connection(QStringLiteral("program")));
}

void tst_WatchNotice::cleanup()
{
    m_notifier.reset();
    m_service.reset();
    m_bus.reset();
}

void tst_WatchNotice::noteOfTheService()
{
    QSignalSpy wanted(m_notifier.get(), &WatchNotifier::groupSearchWanted);
    m_notifier->notify(QStringLiteral("Cameras"),
        news(QStringLiteral("leica m3"), { QStringLiteral("Leica M3"), QStringLiteral("M3 body") })
            + news(QStringLiteral("nikon f2"), { QStringLiteral("Nikon F2") }));
    m_notifier->notify(QStringLiteral("Lenses"),
        news(QStringLiteral("summicron"), { QStringLiteral("Summicron 50") }));
    TRY_COMPARE(m_service->shown.size(), 2);
    const FakeNotifications::Shown& first = m_service->shown.first();
    QCOMPARE(first.summary, QStringLiteral("3 new items for leica m3, nikon f2"));
    QCOMPARE(first.body, QStringLiteral("Leica M3\nM3 body\nNikon F2"));
    // The button says what it does: not the end alert's "View Auction".
    QCOMPARE(first.actions,
        (QStringList { QStringLiteral("default"), QStringLiteral("Show New Items") }));
    QCOMPARE(m_service->shown.at(1).summary, QStringLiteral("1 new item for summicron"));

    // Each note asks for its own group's search.
    m_bus->invoke(m_service->shown.at(1).id);
    TRY_COMPARE(wanted.size(), 1);
    m_bus->invoke(first.id);
    TRY_COMPARE(wanted.size(), 2);
    QCOMPARE(wanted.at(0).first().toString(), QStringLiteral("Lenses"));
    QCOMPARE(wanted.at(1).first().toString(), QStringLiteral("Cameras"));
    // Nothing of the fallback was shown.
    QVERIFY(alertWindows().isEmpty());
}

void tst_WatchNotice::withoutServiceASmallWindow_data()
{
    QTest::addColumn<QString>("service");
    QTest::newRow("no bus") << "no bus";
    QTest::newRow("no service on the bus") << "none";
    QTest::newRow("service refuses") << "refusing";
}

void tst_WatchNotice::withoutServiceASmallWindow()
{
    QFETCH(QString, service);
    if (service == QLatin1String("no bus")) {
        m_notifier->setBus(QDBusConnection(QStringLiteral("no bus")));
    } else if (service == QLatin1String("none")) {
        QDBusConnection(QStringLiteral("notification_service"))
            .unregisterService(QStringLiteral("org.freedesktop.Notifications"));
    } else {
        m_service->refusing = true;
    }
    // An end alert is shown in its own small window already.
    DesktopNotifier endAlerts { QDBusConnection(QStringLiteral("no bus")) };
    endAlerts.notify({ QStringLiteral("Auction ends in 5 minutes"), QStringLiteral("A lamp"), 1 });
    TRY_COMPARE(alertWindows().size(), 1);
    AlertWindow* endWindow = alertWindows().first();

    QSignalSpy wanted(m_notifier.get(), &WatchNotifier::groupSearchWanted);
    // Short enough for the window to show whole.
    const QString hostile = QStringLiteral("<b>M3</b> &amp; <i>x");
    m_notifier->notify(QStringLiteral("Cameras"), news(QStringLiteral("leica m3"), { hostile }));
    m_notifier->notify(QStringLiteral("Lenses"),
        news(QStringLiteral("summicron"), { QStringLiteral("Summicron 50") }));

    // Offscreen there is no system tray: a small window of the watching's own, not modal.
    TRY_COMPARE(alertWindows().size(), 2);
    AlertWindow* window
        = alertWindows().at(0) == endWindow ? alertWindows().at(1) : alertWindows().at(0);
    QCOMPARE(window->windowTitle(), WatchNotifier::windowTitle());
    QVERIFY(window->windowTitle() != endWindow->windowTitle());
    QCOMPARE(window->windowModality(), Qt::NonModal);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    TRY_COMPARE(window->findChildren<QPushButton*>(QStringLiteral("cmdViewAlerted")).size(), 2);
    for (QPushButton* button : window->findChildren<QPushButton*>(QStringLiteral("cmdViewAlerted")))
        QCOMPARE(button->text(), QStringLiteral("Show New Items"));
    QCOMPARE(endWindow->findChild<QPushButton*>(QStringLiteral("cmdViewAlerted"))->text(),
        QStringLiteral("View Auction"));

    // The hostile title is shown as the text it is.
    QWidget* first = window->findChild<QWidget*>(QStringLiteral("alert1"));
    QVERIFY(first);
    auto* text = first->findChild<QLabel*>(QStringLiteral("lblAlertText"));
    QCOMPARE(text->textFormat(), Qt::PlainText);
    QCOMPARE(text->text(), QStringLiteral("1 new item for leica m3\n") + hostile);

    // The two windows do not cover each other.
    TRY_VERIFY2(!window->frameGeometry().intersects(endWindow->frameGeometry()),
        qPrintable(QStringLiteral("%1,%2 %3x%4 over %5,%6 %7x%8")
                       .arg(window->x())
                       .arg(window->y())
                       .arg(window->width())
                       .arg(window->height())
                       .arg(endWindow->x())
                       .arg(endWindow->y())
                       .arg(endWindow->width())
                       .arg(endWindow->height())));
    const QRect screen = window->screen()->availableGeometry();
    QVERIFY(screen.contains(window->frameGeometry()));

    // Each button asks for its own group's search.
    window->findChild<QWidget*>(QStringLiteral("alert2"))
        ->findChild<QPushButton*>(QStringLiteral("cmdViewAlerted"))
        ->click();
    first->findChild<QPushButton*>(QStringLiteral("cmdViewAlerted"))->click();
    QCOMPARE(wanted.size(), 2);
    QCOMPARE(wanted.at(0).first().toString(), QStringLiteral("Lenses"));
    QCOMPARE(wanted.at(1).first().toString(), QStringLiteral("Cameras"));
}

QTEST_MAIN(tst_WatchNotice)
#include "tst_watchnotice.moc"
