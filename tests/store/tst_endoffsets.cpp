// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreCheck.h"
#include "TestFolder.h"
#include "store/Mod_bwn1_Database.h"
#include <QSqlError>

#include <QtTest>

#include <limits>

// The offset of each tracked auction's end: a store from before it is upgraded in place when
// opened, and one that cannot be upgraded stays as it was and goes on working.
class tst_EndOffsets : public QObject {
    Q_OBJECT
private slots:
    // Each test gets its own TestFolder, so no slot depends on what another one left in a store
    // file, and they can run singly or in any order.
    void upgradedInPlace();
    void offsetsRoundTrip();
    void lockedStoreStaysAsItWas();
    // QtTest pairs a slot with the one of the same name plus _data: the data slot fills the table
    // first, then the test runs once per row.
    void oddStoredValues_data();
    void oddStoredValues();
};

namespace {

// Marks "no offset" in the plain int column of oddStoredValues_data(). It lies far beyond the 1440
// minutes of a day, so it cannot clash with an offset a row expects to read.
constexpr int unknownOffset = std::numeric_limits<int>::max();

// Asks the file through a connection of its own, so the answer is what is committed there and not
// what the store believes. The temporary StoreCheck lives to the end of the return statement, so
// its connection is closed again before the caller goes on.
bool hasOffsetColumn(const QString& path)
{
    return StoreCheck(path)
        .column(QStringLiteral("SELECT name FROM pragma_table_info('Auction_Track')"))
        .contains(QStringLiteral("end_utc_offset"));
}

// Names only the columns from before the upgrade, so the insert works on an old table and on an
// upgraded one, where it leaves end_utc_offset NULL. A QVERIFY that fails here leaves only this
// helper; the test is marked as failed but its body goes on.
void addOldRow(const QString& path, const QString& title)
{
    // Declared before the query, so the query is destroyed first; a connection must have no live
    // queries when removeDatabase() drops it.
    StoreCheck check(path);
    QSqlQuery q(check.db());
    QVERIFY(q.prepare(QStringLiteral("INSERT INTO Auction_Track (bookmark_date, Title, URL, "
                                     "item_number, end_date) VALUES (?, ?, ?, ?, ?)")));
    // Bound by position: the order of the values must follow the column list of the INSERT.
    for (const QString& v :
        { QStringLiteral("2026-12-01T00:00:00.000"), title, QStringLiteral("http://cgi.ebay.com/1"),
            QStringLiteral("1"), QStringLiteral("2026-12-15T18:30:00.000") })
        q.addBindValue(v);
    QVERIFY(q.exec());
}

}

void tst_EndOffsets::upgradedInPlace()
{
    TestFolder folder;
    const QString path = folder.file(QStringLiteral("bwn_auct.mdb"));
    QVERIFY(!hasOffsetColumn(path)); // the shipped store predates the column
    addOldRow(path, QStringLiteral("Old"));
    // Taken before the store opens, as opening is what alters the table.
    const QStringList before = StoreCheck(path).dump();

    Mod_bwn1_Database store;
    QString error;
    QVERIFY2(store.open(path, &error), qPrintable(error));
    QVERIFY(store.keepsEndOffsets());
    QVERIFY(store.upgradeProblem().isEmpty());
    QVERIFY(hasOffsetColumn(path));
    // The old row is untouched; its offset is not known.
    const QVector<TrackedAuction> rows = store.DB_GetTrackedAuctions();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().title, QStringLiteral("Old"));
    QCOMPARE(rows.first().endDate, QDateTime(QDate(2026, 12, 15), QTime(18, 30)));
    QVERIFY(!rows.first().endUtcOffset);
    // dump() selects every column and turns NULL into empty text, so the new column shows up as
    // just one more "|" at the end of the row. first() is the tracked auction because the group
    // and phrase tables, dumped before it, are empty here.
    QStringList after = StoreCheck(path).dump();
    QCOMPARE(after.size(), before.size());
    QCOMPARE(after.first(), before.first() + QStringLiteral("|")); // one more column, NULL
    QCOMPARE(StoreCheck(path).scalar(QStringLiteral("PRAGMA integrity_check")).toString(),
        QStringLiteral("ok"));

    // Opening again finds the column and changes nothing.
    store.close();
    QVERIFY(store.open(path, &error));
    QVERIFY(store.keepsEndOffsets());
    QCOMPARE(StoreCheck(path).dump(), after);
}

void tst_EndOffsets::offsetsRoundTrip()
{
    TestFolder folder;
    Mod_bwn1_Database store;
    QString error;
    QVERIFY(store.open(folder.file(QStringLiteral("bwn_auct.mdb")), &error));
    const QDateTime end(QDate(2026, 7, 4), QTime(9, 5));
    // Both 0 and no value are in the list, as UTC and "not known" must stay apart in the file.
    for (const std::optional<int> offset : { std::optional<int>(-420), std::optional<int>(570),
             std::optional<int>(0), std::optional<int>() }) {
        TrackedAuction a { 0, end, QStringLiteral("T"), QStringLiteral("http://x/"),
            QStringLiteral("1"), end };
        a.endUtcOffset = offset;
        QVERIFY(store.DB_AddTrackedAuction(a));
    }
    // The newest row comes first, so the results are in the reverse order of adding: rows.at(0) is
    // the one without an offset and rows.at(3) the one with -420.
    const QVector<TrackedAuction> rows = store.DB_GetTrackedAuctions();
    QCOMPARE(rows.size(), 4);
    QVERIFY(!rows.at(0).endUtcOffset);
    QCOMPARE(rows.at(1).endUtcOffset, std::optional<int>(0));
    QCOMPARE(rows.at(2).endUtcOffset, std::optional<int>(570));
    QCOMPARE(rows.at(3).endUtcOffset, std::optional<int>(-420));
    // The end itself stays the site's own time.
    for (const TrackedAuction& a : rows)
        QCOMPARE(a.endDate, end);
}

void tst_EndOffsets::lockedStoreStaysAsItWas()
{
    TestFolder folder;
    const QString path = folder.file(QStringLiteral("bwn_auct.mdb"));
    addOldRow(path, QStringLiteral("Old"));
    const QStringList before = StoreCheck(path).dump();
    Mod_bwn1_Database store;
    {
        // Another program holds the file for writing while the store opens.
        StoreCheck other(path);
        QSqlQuery q(other.db());
        // BEGIN IMMEDIATE takes the write lock at once but still lets others read. The store can
        // therefore open and read the table, while adding the column fails.
        QVERIFY(q.exec(QStringLiteral("BEGIN IMMEDIATE")));
        QString error;
        QVERIFY2(store.open(path, &error), qPrintable(error));
        QVERIFY(!store.keepsEndOffsets());
        QVERIFY(store.upgradeProblem().contains(QStringLiteral("bwn_auct.mdb")));
        QVERIFY(q.exec(QStringLiteral("ROLLBACK")));
    }
    QVERIFY(!hasOffsetColumn(path));
    QCOMPARE(StoreCheck(path).dump(), before);
    // The store goes on working without the column.
    QCOMPARE(store.DB_GetTrackedAuctions().size(), 1);
    TrackedAuction a { 0, QDateTime(QDate(2026, 1, 1), QTime(0, 0)), QStringLiteral("New"),
        QStringLiteral("http://x/"), QString(), QDateTime(QDate(2026, 1, 2), QTime(3, 4)) };
    // An offset is given on purpose: without the column it has nowhere to go, so the auction must
    // still be added and read back with no offset.
    a.endUtcOffset = 60;
    QVERIFY(store.DB_AddTrackedAuction(a));
    const QVector<TrackedAuction> rows = store.DB_GetTrackedAuctions();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.first().title, QStringLiteral("New"));
    QVERIFY(!rows.first().endUtcOffset);
    QVERIFY(!hasOffsetColumn(path));
}

void tst_EndOffsets::oddStoredValues_data()
{
    // The text is pasted into an UPDATE as it stands, so a text value carries its own quotes and a
    // calculation is worked out by SQLite.
    QTest::addColumn<QString>("stored"); // an SQL expression
    QTest::addColumn<int>("minutes"); // what is read; unknownOffset: nothing
    QTest::newRow("Null") << "NULL" << unknownOffset;
    QTest::newRow("UTC") << "0" << 0;
    QTest::newRow("a day east") << "1440" << 1440;
    QTest::newRow("a day west") << "-1440" << -1440;
    QTest::newRow("just beyond a day") << "1441" << unknownOffset;
    QTest::newRow("far beyond a day") << "999999" << unknownOffset;
    QTest::newRow("smallest 32-bit number") << "-2147483648" << unknownOffset;
    // Narrowed to 32 bits these read as -1 and 0.
    QTest::newRow("largest 64-bit number") << "9223372036854775807" << unknownOffset;
    QTest::newRow("smallest 64-bit number") << "-9223372036854775807 - 1" << unknownOffset;
    // The low 32 bits are exactly 60, so a reader that narrowed the number before checking its
    // range would report a believable offset of one hour.
    QTest::newRow("2^32 + 60") << "4294967356" << unknownOffset;
    QTest::newRow("huge real") << "1e308" << unknownOffset;
    QTest::newRow("real within a day") << "60.5" << unknownOffset;
    // Too long for a 64-bit integer, so SQLite takes the literal as a real number.
    QTest::newRow("100,000 digits") << QString(100000, QLatin1Char('9')) << unknownOffset;
    QTest::newRow("text") << "'soon'" << unknownOffset;
    QTest::newRow("blob of digits") << "x'3630'" << unknownOffset;
}

// Only an integer within a day of UTC is an offset; anything else reads as unknown, like Null.
void tst_EndOffsets::oddStoredValues()
{
    QFETCH(QString, stored);
    QFETCH(int, minutes);
    TestFolder folder;
    const QString path = folder.file(QStringLiteral("bwn_auct.mdb"));
    Mod_bwn1_Database store;
    QString error;
    // Opening comes first because it adds the column that the UPDATE below needs.
    QVERIFY(store.open(path, &error));
    addOldRow(path, QStringLiteral("a"));
    {
        StoreCheck check(path);
        QSqlQuery q(check.db());
        // No WHERE is needed, since the table holds just the row added above.
        QVERIFY2(q.exec(QStringLiteral("UPDATE Auction_Track SET end_utc_offset = ") + stored),
            qPrintable(q.lastError().text()));
    }
    const QVector<TrackedAuction> rows = store.DB_GetTrackedAuctions();
    QCOMPARE(rows.size(), 1);
    if (minutes == unknownOffset)
        QCOMPARE(rows.first().endUtcOffset, std::nullopt);
    else
        QCOMPARE(rows.first().endUtcOffset, std::optional<int>(minutes));
}

// Makes a main() with a QCoreApplication, which the SQL driver plugin needs, and no window system.
QTEST_GUILESS_MAIN(tst_EndOffsets)
#include "tst_endoffsets.moc"
