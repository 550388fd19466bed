// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/LocalTimeZone.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

// Pinning names the zone of the computer's zone link; local times must stay those of the zone.
class TestLocalTimeZone : public QObject {
    Q_OBJECT
private slots:
    // TZ belongs to the whole process, so it is removed after each row; otherwise one row's zone
    // would carry over into the next.
    void cleanup() { qunsetenv("TZ"); }

    void pinnedZoneIsTheLinkedOne_data()
    {
        QTest::addColumn<QByteArray>("zoneId");
        QTest::newRow("Sydney") << QByteArray("Australia/Sydney");
        QTest::newRow("Los Angeles") << QByteArray("America/Los_Angeles");
        QTest::newRow("Berlin") << QByteArray("Europe/Berlin");
    }
    void pinnedZoneIsTheLinkedOne()
    {
        QFETCH(QByteArray, zoneId);
        const QString file = QStringLiteral("/usr/share/zoneinfo/") + QString::fromLatin1(zoneId);
        // The zone files come from the system and may not be installed, which says nothing about
        // pin().
        if (!QFileInfo::exists(file))
            QSKIP("no zone data on this computer");
        QTemporaryDir dir;
        const QString link = dir.filePath(QStringLiteral("localtime"));
        QVERIFY(QFile::link(file, link));
        // pin() leaves a TZ that is already set alone, as nothingPinned() checks, so a value from
        // the tester's environment has to go first.
        qunsetenv("TZ");
        LocalTimeZone::pin(link);
        // A name, not a path: the web engine knows zones only by name.
        const QByteArray pinned = qgetenv("TZ");
        QVERIFY(!pinned.startsWith(':') && !pinned.startsWith('/'));
        // Built from the id and not from TZ, so it gives an independent answer to compare with.
        const QTimeZone zone(zoneId);
        // Winter and summer on both halves of the world, and the hours around a change.
        const QDateTime starts[] = { QDateTime(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC),
            QDateTime(QDate(2026, 7, 15), QTime(12, 0), Qt::UTC),
            QDateTime(QDate(2026, 3, 29), QTime(0, 0), Qt::UTC),
            QDateTime(QDate(2026, 10, 4), QTime(12, 0), Qt::UTC) };
        for (const QDateTime& start : starts) {
            for (int hour = 0; hour < 24; ++hour) {
                // Goes through a day hour by hour, so a change within it is crossed. For Berlin on
                // 29 March 2026 the change is at 01:00 UTC: hour 0 has an offset of 3600 seconds
                // and hour 1 one of 7200.
                const QDateTime moment = start.addSecs(hour * 3600);
                // toLocalTime() follows TZ as pin() left it, while the other side follows the
                // zone's own rules.
                QCOMPARE(moment.toLocalTime().offsetFromUtc(), zone.offsetFromUtc(moment));
            }
        }
    }

    void nothingPinned_data()
    {
        QTest::addColumn<QString>("linkTarget"); // empty: a plain file, no link
        QTest::addColumn<QByteArray>("usersZone");
        // The link is good here; the user's own choice must win over it.
        QTest::newRow("user's own TZ")
            << QStringLiteral("/usr/share/zoneinfo/Europe/Berlin") << QByteArray("Asia/Tokyo");
        // A copy holds the rules of a zone but no path to read its name from.
        QTest::newRow("copied zone file") << QString() << QByteArray();
        QTest::newRow("link outside the zone directory")
            << QStringLiteral("/etc/hostname") << QByteArray();
        // The target lies in the zone directory but does not exist, so the form of the path alone
        // must not be enough.
        QTest::newRow("dangling link")
            << QStringLiteral("/usr/share/zoneinfo/No/Such_Zone") << QByteArray();
    }
    void nothingPinned()
    {
        QFETCH(QString, linkTarget);
        QFETCH(QByteArray, usersZone);
        QTemporaryDir dir;
        const QString link = dir.filePath(QStringLiteral("localtime"));
        if (linkTarget.isEmpty()) {
            QFile copy(link);
            QVERIFY(copy.open(QIODevice::WriteOnly));
            // The letters a compiled zone file begins with. The block's end closes the file, so
            // they are on disk before pin() looks.
            copy.write("TZif");
        } else {
            QVERIFY(QFile::link(linkTarget, link));
        }
        // An empty entry means that TZ is not set at all, rather than set to an empty value.
        if (usersZone.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", usersZone);
        LocalTimeZone::pin(link);
        // Whatever was there before the call must still be there, be it the user's zone or
        // nothing.
        QCOMPARE(qgetenv("TZ"), usersZone);
    }
};

QTEST_GUILESS_MAIN(TestLocalTimeZone)
#include "tst_localtimezone.moc"
