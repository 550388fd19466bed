#include "shell/LocalTimeZone.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTest>
#include <QTimeZone>

// Pinning names the zone file for the C library; local times must come out as the file says.
class TestLocalTimeZone : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { qunsetenv("TZ"); }

    void pinnedFileGivesItsZone_data()
    {
        QTest::addColumn<QByteArray>("zoneId");
        QTest::newRow("Sydney") << QByteArray("Australia/Sydney");
        QTest::newRow("Los Angeles") << QByteArray("America/Los_Angeles");
        QTest::newRow("Berlin") << QByteArray("Europe/Berlin");
    }
    void pinnedFileGivesItsZone()
    {
        QFETCH(QByteArray, zoneId);
        const QByteArray file = "/usr/share/zoneinfo/" + zoneId;
        if (!QFileInfo::exists(QString::fromLatin1(file)))
            QSKIP("no zone data on this computer");
        qunsetenv("TZ");
        LocalTimeZone::pin(file.constData());
        QCOMPARE(qgetenv("TZ"), ":" + file);
        const QTimeZone zone(zoneId);
        // Winter and summer on both halves of the world, and the hours around a change.
        const QDateTime starts[] = { QDateTime(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC),
            QDateTime(QDate(2026, 7, 15), QTime(12, 0), Qt::UTC),
            QDateTime(QDate(2026, 3, 29), QTime(0, 0), Qt::UTC),
            QDateTime(QDate(2026, 10, 4), QTime(12, 0), Qt::UTC) };
        for (const QDateTime& start : starts) {
            for (int hour = 0; hour < 24; ++hour) {
                const QDateTime moment = start.addSecs(hour * 3600);
                QCOMPARE(moment.toLocalTime().offsetFromUtc(), zone.offsetFromUtc(moment));
            }
        }
    }

    void usersOwnZoneStays()
    {
        qputenv("TZ", "Asia/Tokyo");
        LocalTimeZone::pin("/usr/share/zoneinfo/Europe/Berlin");
        QCOMPARE(qgetenv("TZ"), QByteArray("Asia/Tokyo"));
    }

    void missingFileLeavesTzUnset()
    {
        qunsetenv("TZ");
        LocalTimeZone::pin("/nonexistent/zone/file");
        QVERIFY(!qEnvironmentVariableIsSet("TZ"));
    }
};

QTEST_GUILESS_MAIN(TestLocalTimeZone)
#include "tst_localtimezone.moc"
