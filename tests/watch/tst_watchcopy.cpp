// SPDX-License-Identifier: GPL-3.0-or-later
#include "../store/StoreCheck.h"
#include "TestFolder.h"
#include "copier/StoreCopier.h"
#include "store/Mod_bwn1_Database.h"
#include "watch/WatchStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The search copier and the watch data: a group's watch settings go along when both stores have
// the columns; what the phrases have seen never lands on other phrases of the new store.
class tst_WatchCopy : public QObject {
    Q_OBJECT
private slots:
    void copiesSettingsNotSeenItems_data();
    void copiesSettingsNotSeenItems();
};

namespace {

// Gives the id of the added phrase, or -1 when the store reports failure, so that a check for ">
// 0" catches a failed insert.
qint32 addPhrase(Mod_bwn1_Database& store, const QString& group, const QString& text)
{
    SearchOptions o;
    o.category_name = group;
    o.phrase_1 = text;
    const StoreResult<qint32> id = store.DB_AddSearchPhrase(o);
    return id ? id.value() : -1;
}

}

// The flag decides whether the new store gets its watch columns before the copy. In the second row
// they are added only afterwards, when the result is read.
void tst_WatchCopy::copiesSettingsNotSeenItems_data()
{
    QTest::addColumn<bool>("newStoreWatches");
    QTest::newRow("both stores keep watching") << true;
    QTest::newRow("new store from an older program") << false;
}

void tst_WatchCopy::copiesSettingsNotSeenItems()
{
    QFETCH(bool, newStoreWatches);
    TestFolder folder;
    QTemporaryDir other;
    const QString oldPath = folder.file(QStringLiteral("bwn_auct.mdb"));
    const QString newPath = other.filePath(QStringLiteral("bwn_auct.mdb"));
    // Copied before either store is opened, so both start with the same content and differ only by
    // what the two blocks below add.
    QVERIFY(QFile::copy(oldPath, newPath));
    {
        // The new store already has a phrase, so that the copied phrases get other numbers.
        Mod_bwn1_Database store;
        QString error;
        QVERIFY2(store.open(newPath, &error), qPrintable(error));
        QVERIFY(store.DB_AddSearchGroup(QStringLiteral("Lamps")));
        QVERIFY(addPhrase(store, QStringLiteral("Lamps"), QStringLiteral("brass lamp")) > 0);
        if (newStoreWatches)
            QVERIFY(WatchStore(store).upgrade());
    }
    {
        Mod_bwn1_Database store;
        QString error;
        QVERIFY(store.open(oldPath, &error));
        WatchStore watch(store);
        QVERIFY(watch.upgrade());
        QVERIFY(store.DB_AddSearchGroup(QStringLiteral("Cameras")));
        const qint32 id = addPhrase(store, QStringLiteral("Cameras"), QStringLiteral("leica m3"));
        // 45 differs from the default of 30 minutes, so a copied setting can be told from a
        // default one.
        QVERIFY(watch.setWatching(QStringLiteral("Cameras"), true, 45));
        const QDateTime now = QDateTime::currentDateTime();
        // The first findings of a phrase are only learned, so item 1 is not new. The second call
        // has the same address "a" and so flags item 2; another address would make the phrase
        // learn again.
        QVERIFY(watch.recordFindings(
            id, QStringLiteral("a"), { { QStringLiteral("1"), {}, {} } }, now));
        QVERIFY(watch.recordFindings(
            id, QStringLiteral("a"), { { QStringLiteral("2"), {}, {} } }, now));
        QCOMPARE(watch.newItems().size(), 1);
    }

    StoreCopier copier;
    copier.setStoreFile(StoreCopier::Old, oldPath);
    copier.setStoreFile(StoreCopier::New, newPath);
    QVERIFY(copier.DB_OpenDatabases({ StoreCopier::Old, StoreCopier::New }));
    const StoreCopier::CopyResult result = copier.DB_CopyTables();
    // Holds for both rows: watch columns absent from the new store must count neither as a failed
    // table nor as a reported change.
    QVERIFY(result.failedTables.isEmpty());
    QVERIFY(result.changes.isEmpty());
    copier.closeDatabases();

    Mod_bwn1_Database store;
    QString error;
    QVERIFY(store.open(newPath, &error));
    QCOMPARE(
        store.searchGroups(), QStringList({ QStringLiteral("Lamps"), QStringLiteral("Cameras") }));
    WatchStore watch(store);
    // With the older store this adds the columns only now, so Cameras reads as not watched, every
    // 30 minutes. In the other row they exist already and the copied values, on and 45, must still
    // be there.
    QVERIFY(watch.upgrade());
    const GroupWatch cameras = watch.groupWatch(QStringLiteral("Cameras"));
    QCOMPARE(cameras.enabled, newStoreWatches);
    QCOMPARE(cameras.minutes, newStoreWatches ? 45 : 30);
    // Nothing seen came along: the copied phrase learns again.
    QVERIFY(watch.newItems().isEmpty());
    // Counts the rows themselves, because newItems() would not show an item that was merely
    // learned, such as item 1.
    QCOMPARE(
        StoreCheck(newPath).scalar(QStringLiteral("SELECT count(*) FROM watch_seen")).toInt(), 0);
}

QTEST_MAIN(tst_WatchCopy)
#include "tst_watchcopy.moc"
