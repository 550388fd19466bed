#include "ScriptedDialogs.h"
#include "StoreCheck.h"
#include "TestFolder.h"
#include "store/Mod_bwn1_Database.h"

#include <QCryptographicHash>
#include <QSqlRecord>
#include <QtTest>

#include <memory>

namespace {

const QString NotAdded = QStringLiteral("Error editing the record. The record was NOT added");
const QString NotModified = QStringLiteral("Error editing the record. The record was NOT modified");
const QString NotDeleted = QStringLiteral("Error editing the record. The record was NOT deleted");
const QString DuplicateAdded
    = QStringLiteral("This group name already exists. Name must be unique. Record was NOT added.");
const QString DuplicateModified = QStringLiteral(
    "This group name already exists. Name must be unique. Record was NOT modified.");

// A store opened on a private copy of the program folder, with the dialogs recorded.
struct Fixture {
    TestFolder folder;
    ScriptedDialogs dialogs;
    Mod_bwn1_Database store;
    bool opened = false;

    Fixture()
    {
        QString error;
        opened = folder.isValid() && store.open(storePath(), &error);
        if (!opened)
            qWarning() << error;
    }
    QString storePath() const { return folder.file(QStringLiteral("bwn_auct.mdb")); }
    QStringList groupNames()
    {
        QStringList names;
        for (const QSqlRecord& r : store.DataSearchCat().rows())
            names.append(r.value(QStringLiteral("category_name")).toString());
        return names;
    }
    QString addPhrase(const QString& group, const QString& text)
    {
        SearchOptions o;
        o.category_name = group;
        o.phrase_1 = text;
        if (!store.DB_AddSearchPhrase(o))
            return QString();
        RecordView& v = store.DataSearchPhrase();
        return v.value(v.currentRow(), QStringLiteral("phrase_id")).toString();
    }
};

QStringList column(const StoreTable& table, int c)
{
    QStringList out;
    for (const QStringList& row : table)
        out.append(row.at(c));
    return out;
}

QByteArray fileHash(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

}

class tst_Mod_bwn1_Database : public QObject {
    Q_OBJECT
private slots:
    void openFailures_data();
    void openFailures();
    void openShowsTablesAndBecomesCurrent();

    void addGroup_data();
    void addGroup();
    void groupsInOrderOfAdding();
    void renameGroup_data();
    void renameGroup();
    void renameWithNoGroups();
    void deleteGroup();
    void phrasesFollowTheirGroup();

    void phrasesInOrderOfAdding();
    void getSearchPhrase();
    void updateSearchPhrase();
    void deleteSearchPhrase();
    void groupPhraseQuerySurvivesRepointing();

    void trackedAuctionsNewestFirst();
    void trackedDatesReadBackExactly();
    void deleteTrackedAuction();
    void generalDateText_data();
    void generalDateText();

    void failedWriteLeavesStore_data();
    void failedWriteLeavesStore();
    void lockedStore_data();
    void lockedStore();
};

void tst_Mod_bwn1_Database::openFailures_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("dropTable");
    QTest::addColumn<QString>("reason");

    QTest::newRow("missing") << QByteArray() << QString() << QStringLiteral("does not exist");
    QTest::newRow("empty file") << QByteArray("") << QString() << QStringLiteral("not an SQLite");
    QTest::newRow("text file") << QByteArray("Standard Jet DB\r\nnot a database\r\n") << QString()
                               << QStringLiteral("not an SQLite");
    QTest::newRow("no tracked auctions") << QByteArray() << QStringLiteral("Auction_Track")
                                         << QStringLiteral("no table \"Auction_Track\"");
    QTest::newRow("no groups") << QByteArray() << QStringLiteral("search_category")
                               << QStringLiteral("no table \"search_category\"");
}

void tst_Mod_bwn1_Database::openFailures()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, dropTable);
    QFETCH(QString, reason);

    TestFolder folder;
    const QString path = folder.file(QStringLiteral("bwn_auct.mdb"));
    if (QTest::currentDataTag() == QLatin1String("missing")) {
        QVERIFY(QFile::remove(path));
    } else if (!dropTable.isEmpty()) {
        StoreCheck check(path);
        QSqlQuery q(check.db());
        QVERIFY(q.exec(QStringLiteral("PRAGMA foreign_keys = OFF")));
        QVERIFY(q.exec(QStringLiteral("DROP TABLE %1").arg(dropTable)));
    } else {
        folder.writeFile(QStringLiteral("bwn_auct.mdb"), content);
    }
    const bool existed = QFile::exists(path);
    const QByteArray before = fileHash(path);

    ScriptedDialogs dialogs;
    Mod_bwn1_Database store;
    QString error;
    QVERIFY(!store.open(path, &error));
    QVERIFY(!store.isOpen());
    QVERIFY2(error.contains(path), qPrintable(error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    QCOMPARE(QFile::exists(path), existed);
    QCOMPARE(fileHash(path), before);
    QVERIFY(dialogs.messages().isEmpty());
}

void tst_Mod_bwn1_Database::openShowsTablesAndBecomesCurrent()
{
    Fixture f;
    QVERIFY(f.opened);
    QVERIFY(f.store.isOpen());
    QCOMPARE(Mod_bwn1_Database::current(), &f.store);
    QCOMPARE(f.store.DataSearchCat().recordSource(), QStringLiteral("search_category"));
    QCOMPARE(f.store.DataSearchPhrase().recordSource(), QStringLiteral("search_Phrase"));
    QCOMPARE(f.store.DataAuctionTrack().recordSource(), QStringLiteral("Auction_Track"));
    QVERIFY(f.store.DataSearchQuery().recordSource().isEmpty());
    QVERIFY(f.store.DataSearchCat().isEmpty());
    QCOMPARE(f.store.DataSearchCat().currentRow(), -1);

    // Two stores at once each have their own connection.
    Mod_bwn1_Database second;
    QString error;
    QVERIFY(second.open(f.storePath(), &error));
    QCOMPARE(Mod_bwn1_Database::current(), &second);
    QVERIFY(second.DB_AddSearchGroup(QStringLiteral("Coins")));
    QVERIFY(f.store.DataSearchCat().refresh());
    QCOMPARE(f.groupNames(), QStringList { QStringLiteral("Coins") });
    second.close();
    QVERIFY(f.store.isOpen());
}

void tst_Mod_bwn1_Database::addGroup_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("message");

    const QStringList coins { QStringLiteral("Coins") };
    QTest::newRow("plain") << QStringList() << QStringLiteral("Coins") << coins << QString();
    QTest::newRow("spaces trimmed")
        << QStringList() << QStringLiteral("  Coins   ") << coins << QString();
    QTest::newRow("inner spaces kept") << QStringList() << QStringLiteral(" Old  Coins ")
                                       << QStringList { QStringLiteral("Old  Coins") } << QString();
    QTest::newRow("empty") << QStringList() << QString() << QStringList() << QString();
    QTest::newRow("only spaces") << QStringList() << QStringLiteral("    ") << QStringList()
                                 << QString();
    QTest::newRow("duplicate") << coins << QStringLiteral("Coins") << coins << DuplicateAdded;
    QTest::newRow("duplicate other case")
        << coins << QStringLiteral("cOINS") << coins << DuplicateAdded;
    QTest::newRow("duplicate after trimming")
        << coins << QStringLiteral(" COINS ") << coins << DuplicateAdded;
    QTest::newRow("quote in name")
        << QStringList() << QStringLiteral("Bob's ' OR 1=1 --")
        << QStringList { QStringLiteral("Bob's ' OR 1=1 --") } << QString();
}

void tst_Mod_bwn1_Database::addGroup()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, name);
    QFETCH(QStringList, expected);
    QFETCH(QString, message);

    Fixture f;
    QVERIFY(f.opened);
    for (const QString& e : qAsConst(existing))
        QVERIFY(f.store.DB_AddSearchGroup(e));
    const bool written = f.store.DB_AddSearchGroup(name);
    QCOMPARE(written, expected.size() > existing.size());
    QCOMPARE(f.groupNames(), expected);
    StoreCheck check(f.storePath());
    QCOMPARE(check.column(QStringLiteral("SELECT category_name FROM search_category")), expected);
    if (message.isEmpty()) {
        QVERIFY(f.dialogs.messages().isEmpty());
    } else {
        QCOMPARE(f.dialogs.texts(), QStringList { message });
        QCOMPARE(f.dialogs.lastMessage().title, QStringLiteral("Database Error"));
        QCOMPARE(f.dialogs.lastMessage().icon, DialogMessage::Icon::Warning);
        QCOMPARE(f.dialogs.lastMessage().buttons, DialogMessage::Buttons::Ok);
    }
}

void tst_Mod_bwn1_Database::groupsInOrderOfAdding()
{
    Fixture f;
    QVERIFY(f.opened);
    const QStringList names { "zebra", "Apple", "mango", "banana" };
    for (const QString& n : names) {
        QVERIFY(f.store.DB_AddSearchGroup(n));
        RecordView& v = f.store.DataSearchCat();
        QCOMPARE(v.value(v.currentRow(), QStringLiteral("CATEGORY_NAME")).toString(), n);
    }
    QCOMPARE(f.groupNames(), names);
    // The query the group lists use keeps the same order.
    f.store.DataSearchCat().setRecordSource(QStringLiteral("SELECT * FROM search_category"));
    QVERIFY(f.store.DataSearchCat().refresh());
    QCOMPARE(f.groupNames(), names);
    QCOMPARE(f.store.DataSearchCat().recordCount(), 4);
}

void tst_Mod_bwn1_Database::renameGroup_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");

    const QString stamps = QStringLiteral("Stamps");
    const QStringList unchanged { QStringLiteral("Coins"), stamps };
    const QString dbError = QStringLiteral("Database Error");
    const QString noCategory = QStringLiteral("No Category");

    QTest::newRow("rename") << "Coins"
                            << "Old Coins" << QStringList { "Old Coins", stamps } << QString()
                            << QString();
    QTest::newRow("current name in other case")
        << "COINS"
        << "Medals" << QStringList { "Medals", stamps } << QString() << QString();
    QTest::newRow("own name") << "Coins"
                              << "Coins" << unchanged << QString() << QString();
    QTest::newRow("own name in other case")
        << "Coins"
        << "coins" << QStringList { "coins", stamps } << QString() << QString();
    QTest::newRow("new name kept as given")
        << "Coins"
        << " Coins 2 " << QStringList { " Coins 2 ", stamps } << QString() << QString();
    QTest::newRow("name of another group") << "Coins"
                                           << "STAMPS" << unchanged << DuplicateModified << dbError;
    QTest::newRow("empty new name")
        << "Coins"
        << "" << unchanged << QStringLiteral("No Category Entered !") << noCategory;
    QTest::newRow("unknown group")
        << "Bells"
        << "Chimes" << unchanged << QStringLiteral("Category Not Found !") << noCategory;
}

void tst_Mod_bwn1_Database::renameGroup()
{
    QFETCH(QString, current);
    QFETCH(QString, newName);
    QFETCH(QStringList, expected);
    QFETCH(QString, message);
    QFETCH(QString, title);

    Fixture f;
    QVERIFY(f.opened);
    QVERIFY(f.store.DB_AddSearchGroup(QStringLiteral("Coins")));
    QVERIFY(f.store.DB_AddSearchGroup(QStringLiteral("Stamps")));
    QCOMPARE(f.store.DB_RenameSearchGroup(current, newName), message.isEmpty());
    QCOMPARE(f.groupNames(), expected);
    StoreCheck check(f.storePath());
    QCOMPARE(check.column(QStringLiteral("SELECT category_name FROM search_category")), expected);
    if (message.isEmpty()) {
        QVERIFY(f.dialogs.messages().isEmpty());
        RecordView& v = f.store.DataSearchCat();
        QCOMPARE(v.value(v.currentRow(), QStringLiteral("category_name")).toString(), newName);
    } else {
        QCOMPARE(f.dialogs.texts(), QStringList { message });
        QCOMPARE(f.dialogs.lastMessage().title, title);
        QCOMPARE(f.dialogs.lastMessage().icon, DialogMessage::Icon::Warning);
    }
}

void tst_Mod_bwn1_Database::renameWithNoGroups()
{
    Fixture f;
    QVERIFY(f.opened);
    QVERIFY(!f.store.DB_RenameSearchGroup(QStringLiteral("Coins"), QStringLiteral("Medals")));
    QCOMPARE(f.dialogs.texts(), QStringList { NotModified });
}

void tst_Mod_bwn1_Database::deleteGroup()
{
    Fixture f;
    QVERIFY(f.opened);
    for (const char* n : { "Coins", "Stamps", "Bells" })
        QVERIFY(f.store.DB_AddSearchGroup(QLatin1String(n)));
    QVERIFY(f.store.DB_DeleteSearchGroup(QStringLiteral("sTAMPS")));
    QCOMPARE(f.groupNames(), (QStringList { "Coins", "Bells" }));
    QVERIFY(!f.store.DB_DeleteSearchGroup(QStringLiteral("Nothing")));
    QVERIFY(!f.store.DB_DeleteSearchGroup(QStringLiteral("' OR '1'='1")));
    QCOMPARE(f.groupNames(), (QStringList { "Coins", "Bells" }));
    QVERIFY(f.dialogs.messages().isEmpty());
}

void tst_Mod_bwn1_Database::phrasesFollowTheirGroup()
{
    Fixture f;
    QVERIFY(f.opened);
    QVERIFY(f.store.DB_AddSearchGroup(QStringLiteral("Coins")));
    QVERIFY(f.store.DB_AddSearchGroup(QStringLiteral("Stamps")));
    QVERIFY(!f.addPhrase(QStringLiteral("Coins"), QStringLiteral("silver dollar")).isEmpty());
    QVERIFY(!f.addPhrase(QStringLiteral("coins"), QStringLiteral("gold sovereign")).isEmpty());
    QVERIFY(!f.addPhrase(QStringLiteral("Stamps"), QStringLiteral("penny black")).isEmpty());

    QVERIFY(f.store.DB_RenameSearchGroup(QStringLiteral("Coins"), QStringLiteral("Old Coins")));
    QVERIFY(f.store.DB_GetGroupPhrases(QStringLiteral("Coins")).isEmpty());
    QCOMPARE(column(f.store.DB_GetGroupPhrases(QStringLiteral("OLD COINS")), 1),
        (QStringList { "silver dollar", "gold sovereign" }));

    QVERIFY(f.store.DB_DeleteSearchGroup(QStringLiteral("Old Coins")));
    QVERIFY(f.store.DB_GetGroupPhrases(QStringLiteral("Old Coins")).isEmpty());
    QVERIFY(f.store.DataSearchPhrase().isEmpty());
    // A group added again under the old name starts without phrases.
    QVERIFY(f.store.DB_AddSearchGroup(QStringLiteral("Old Coins")));
    QVERIFY(f.store.DB_GetGroupPhrases(QStringLiteral("Old Coins")).isEmpty());
    StoreCheck check(f.storePath());
    QCOMPARE(check.column(QStringLiteral("SELECT phrase_1 FROM search_Phrase")),
        QStringList { "penny black" });
    QVERIFY(f.dialogs.messages().isEmpty());
}

void tst_Mod_bwn1_Database::phrasesInOrderOfAdding()
{
    Fixture f;
    QVERIFY(f.opened);
    QVERIFY(f.store.DB_AddSearchGroup(QStringLiteral("Coins")));
    QVERIFY(f.store.DB_AddSearchGroup(QStringLiteral("Empty")));
    const QStringList texts { "zinc cent", "  Buffalo nickel  ", "aureus" };
    QStringList ids;
    for (const QString& t : texts)
        ids.append(f.addPhrase(QStringLiteral("Coins"), t));

    const StoreTable table = f.store.DB_GetGroupPhrases(QStringLiteral("coins"));
    QCOMPARE(table.size(), 3);
    QCOMPARE(column(table, 0), ids);
    QCOMPARE(column(table, 1), (QStringList { "zinc cent", "Buffalo nickel", "aureus" }));
    QCOMPARE(f.store.DataSearchPhrase().recordCount(), 3);
    QVERIFY(f.store.DB_GetGroupPhrases(QStringLiteral("Empty")).isEmpty());
    QVERIFY(f.store.DataSearchPhrase().isEmpty());
}

void tst_Mod_bwn1_Database::getSearchPhrase()
{
    Fixture f;
    QVERIFY(f.opened);
    QVERIFY(f.store.DB_AddSearchGroup(QStringLiteral("Coins")));
    SearchOptions in;
    in.category_name = QStringLiteral("Coins");
    in.phrase_1 = QStringLiteral(" morgan dollar ");
    in.word_option = 3;
    in.title_desc = SearchOptions::True;
    in.text_exc = QStringLiteral("replica");
    in.web_site = QStringLiteral("ebay - stores");
    in.buy_it_now = SearchOptions::True;
    in.paypal = SearchOptions::False;
    in.category = QStringLiteral("Coins|11116");
    in.price_min = QStringLiteral("10");
    in.price_max = QStringLiteral("99.50");
    in.region = QStringLiteral("");
    in.country = QStringLiteral("United States");
    QVERIFY(f.store.DB_AddSearchPhrase(in));
    const QString id = f.store.DB_GetGroupPhrases(QStringLiteral("Coins")).first().first();

    SearchOptions out;
    out.category_name = QStringLiteral("Chosen group");
    out.sort_property = 2;
    out.search_completed = SearchOptions::True;
    out.records_per_page = QStringLiteral("50");
    out.region = QStringLiteral("old region");
    SearchOptions& result = f.store.DB_GetSearchPhrase(id, out);
    QCOMPARE(&result, &out);
    QCOMPARE(out.phrase_id, id);
    QCOMPARE(out.phrase_1, QStringLiteral("morgan dollar"));
    QCOMPARE(out.word_option, qint16(3));
    QCOMPARE(out.title_desc, SearchOptions::True);
    QCOMPARE(out.text_exc, in.text_exc);
    QCOMPARE(out.web_site, in.web_site);
    QCOMPARE(out.buy_it_now, SearchOptions::True);
    QCOMPARE(out.paypal, SearchOptions::False);
    QCOMPARE(out.category, in.category);
    QCOMPARE(out.price_min, in.price_min);
    QCOMPARE(out.price_max, in.price_max);
    QCOMPARE(out.region, QString());
    QCOMPARE(out.country, in.country);
    // Fields the store does not hold keep their values.
    QCOMPARE(out.category_name, QStringLiteral("Chosen group"));
    QCOMPARE(out.sort_property, qint16(2));
    QCOMPARE(out.search_completed, SearchOptions::True);
    QCOMPARE(out.records_per_page, QStringLiteral("50"));

    SearchOptions untouched;
    untouched.phrase_1 = QStringLiteral("kept");
    f.store.DB_GetSearchPhrase(QStringLiteral("999"), untouched);
    f.store.DB_GetSearchPhrase(QStringLiteral("1 OR 1=1"), untouched);
    QCOMPARE(untouched.phrase_1, QStringLiteral("kept"));
    QVERIFY(f.dialogs.messages().isEmpty());
}

void tst_Mod_bwn1_Database::updateSearchPhrase()
{
    Fixture f;
    QVERIFY(f.opened);
    QVERIFY(f.store.DB_AddSearchGroup(QStringLiteral("Coins")));
    const QString first = f.addPhrase(QStringLiteral("Coins"), QStringLiteral("one"));
    const QString second = f.addPhrase(QStringLiteral("Coins"), QStringLiteral("two"));

    SearchOptions o;
    f.store.DB_GetSearchPhrase(second, o);
    o.category_name = QStringLiteral("Elsewhere"); // the group never changes here
    o.phrase_1 = QStringLiteral("   two changed ");
    o.word_option = 2;
    o.paypal = SearchOptions::True;
    o.country = QStringLiteral("Italy");
    QVERIFY(f.store.DB_UpdateSearchPhrase(o));
    QCOMPARE(f.store.DataSearchPhrase().recordCount(), 1);
    QCOMPARE(f.store.DataSearchPhrase().currentRow(), 0);
    QCOMPARE(f.store.DataSearchPhrase().value(0, QStringLiteral("phrase_1")).toString(),
        QStringLiteral("two changed"));

    const StoreTable table = f.store.DB_GetGroupPhrases(QStringLiteral("Coins"));
    QCOMPARE(column(table, 0), (QStringList { first, second }));
    QCOMPARE(column(table, 1), (QStringList { "one", "two changed" }));
    SearchOptions back;
    f.store.DB_GetSearchPhrase(second, back);
    QCOMPARE(back.word_option, qint16(2));
    QCOMPARE(back.paypal, SearchOptions::True);
    QCOMPARE(back.country, QStringLiteral("Italy"));
    QVERIFY(f.dialogs.messages().isEmpty());
}

void tst_Mod_bwn1_Database::deleteSearchPhrase()
{
    Fixture f;
    QVERIFY(f.opened);
    QVERIFY(f.store.DB_AddSearchGroup(QStringLiteral("Coins")));
    QVERIFY(f.store.DB_AddSearchGroup(QStringLiteral("Stamps")));
    const QString a = f.addPhrase(QStringLiteral("Coins"), QStringLiteral("a"));
    const QString b = f.addPhrase(QStringLiteral("Coins"), QStringLiteral("b"));
    const QString c = f.addPhrase(QStringLiteral("Coins"), QStringLiteral("c"));
    const QString stamp = f.addPhrase(QStringLiteral("Stamps"), QStringLiteral("s"));

    f.store.DB_GetGroupPhrases(QStringLiteral("Coins"));
    QVERIFY(f.store.DB_DeleteSearchPhrase(b.toInt()));
    QCOMPARE(
        column(f.store.DB_GetGroupPhrases(QStringLiteral("Coins")), 0), (QStringList { a, c }));

    // Only the phrases the view shows can be deleted.
    for (const qint32 id : { stamp.toInt(), b.toInt(), 9999 }) {
        f.dialogs.clear();
        QVERIFY(!f.store.DB_DeleteSearchPhrase(id));
        QCOMPARE(f.dialogs.texts(), QStringList { "No record found." });
        QCOMPARE(f.dialogs.lastMessage().title, QStringLiteral("Bidwren 2.0"));
        QCOMPARE(f.dialogs.lastMessage().icon, DialogMessage::Icon::None);
        QCOMPARE(f.dialogs.lastMessage().buttons, DialogMessage::Buttons::Ok);
    }
    StoreCheck check(f.storePath());
    QCOMPARE(check.column(QStringLiteral("SELECT phrase_1 FROM search_Phrase ORDER BY phrase_id")),
        (QStringList { "a", "c", "s" }));

    f.store.DB_GetGroupPhrases(QStringLiteral("no such group"));
    f.dialogs.clear();
    QVERIFY(!f.store.DB_DeleteSearchPhrase(a.toInt()));
    QCOMPARE(f.dialogs.texts(), QStringList { NotDeleted });
}

void tst_Mod_bwn1_Database::groupPhraseQuerySurvivesRepointing()
{
    Fixture f;
    QVERIFY(f.opened);
    QVERIFY(f.store.DB_AddSearchGroup(QStringLiteral("Coins")));
    const QString a = f.addPhrase(QStringLiteral("Coins"), QStringLiteral("a"));
    const QString b = f.addPhrase(QStringLiteral("Coins"), QStringLiteral("b"));

    f.store.DB_OpenGroupPhraseQuery(QStringLiteral("COINS"));
    QCOMPARE(f.store.DataSearchQuery().recordCount(), 2);
    const QVector<QSqlRecord> rows = f.store.DataSearchQuery().rows();
    QStringList texts;
    for (const QSqlRecord& r : rows) {
        SearchOptions o;
        f.store.DB_GetSearchPhrase(r.value(QStringLiteral("phrase_id")).toString(), o);
        texts.append(o.phrase_1);
    }
    QCOMPARE(texts, (QStringList { "a", "b" }));
    QCOMPARE(f.store.DataSearchQuery().recordCount(), 1);

    f.store.DB_OpenGroupPhraseQuery(QStringLiteral("nothing"));
    QCOMPARE(f.store.DataSearchQuery().recordCount(), 0);
}

void tst_Mod_bwn1_Database::trackedAuctionsNewestFirst()
{
    Fixture f;
    QVERIFY(f.opened);
    QVERIFY(f.store.DB_GetTrackedAuctions().isEmpty());
    const QDateTime day(QDate(2024, 3, 9), QTime(0, 0));
    for (int i = 1; i <= 3; ++i) {
        QVERIFY(f.store.DB_AddTrackedAuction(day, QStringLiteral("Item %1").arg(i),
            QStringLiteral("http://ebay.localhost/ws/%1").arg(i), QString::number(100 + i),
            day.addDays(i).addSecs(3600)));
    }
    const StoreTable table = f.store.DB_GetTrackedAuctions();
    QCOMPARE(table.size(), 3);
    QCOMPARE(column(table, 2), (QStringList { "Item 3", "Item 2", "Item 1" }));
    QCOMPARE(column(table, 3).first(), QStringLiteral("http://ebay.localhost/ws/3"));
    QCOMPARE(column(table, 4), (QStringList { "103", "102", "101" }));
    QVERIFY(table.at(0).at(0).toInt() > table.at(1).at(0).toInt());
    for (const QStringList& row : table)
        QCOMPARE(row.size(), 6);
    QVERIFY(f.dialogs.messages().isEmpty());
}

void tst_Mod_bwn1_Database::trackedDatesReadBackExactly()
{
    Fixture f;
    QVERIFY(f.opened);
    const QDateTime tracked(QDate(2023, 12, 31), QTime(0, 0));
    const QDateTime end(QDate(2024, 1, 2), QTime(21, 7, 5, 123));
    QVERIFY(f.store.DB_AddTrackedAuction(tracked, QStringLiteral("Lamp"),
        QStringLiteral("http://x.localhost/"), QStringLiteral("42"), end));
    const QSqlRecord row
        = f.store.DataAuctionTrack().rows().at(f.store.DataAuctionTrack().currentRow());
    QCOMPARE(QDateTime::fromString(
                 row.value(QStringLiteral("bookmark_date")).toString(), Qt::ISODateWithMs),
        tracked);
    QCOMPARE(
        QDateTime::fromString(row.value(QStringLiteral("end_date")).toString(), Qt::ISODateWithMs),
        end);
    const StoreTable table = f.store.DB_GetTrackedAuctions();
    QCOMPARE(table.at(0).at(1), Mod_bwn1_Database::generalDateText(tracked));
    QCOMPARE(table.at(0).at(5), Mod_bwn1_Database::generalDateText(end));
}

void tst_Mod_bwn1_Database::deleteTrackedAuction()
{
    Fixture f;
    QVERIFY(f.opened);
    f.store.DB_GetTrackedAuctions();
    QVERIFY(!f.store.DB_DeleteTrackedAuction(1));
    QCOMPARE(f.dialogs.texts(), QStringList { NotDeleted });

    const QDateTime now(QDate(2024, 5, 1), QTime(12, 0));
    for (int i = 0; i < 3; ++i)
        QVERIFY(f.store.DB_AddTrackedAuction(now, QString::number(i), QString(), QString(), now));
    const StoreTable before = f.store.DB_GetTrackedAuctions();
    f.dialogs.clear();
    QVERIFY(f.store.DB_DeleteTrackedAuction(before.at(1).at(0).toInt()));
    QCOMPARE(column(f.store.DB_GetTrackedAuctions(), 2), (QStringList { "2", "0" }));
    QVERIFY(!f.store.DB_DeleteTrackedAuction(12345));
    QCOMPARE(f.dialogs.texts(), QStringList { "No record found." });
    QCOMPARE(f.dialogs.lastMessage().title, QStringLiteral("Bidwren 2.0"));
    QCOMPARE(f.store.DB_GetTrackedAuctions().size(), 2);
}

void tst_Mod_bwn1_Database::generalDateText_data()
{
    QTest::addColumn<QDateTime>("dt");
    QTest::addColumn<QString>("text");
    // The locale is pinned to en_US for this test (see main).
    QTest::newRow("midnight shows the date only")
        << QDateTime(QDate(2024, 3, 9), QTime(0, 0)) << QStringLiteral("3/9/24");
    QTest::newRow("time shown with seconds")
        << QDateTime(QDate(2024, 12, 25), QTime(15, 4, 5)) << QStringLiteral("12/25/24 3:04:05 PM");
    QTest::newRow("one second past midnight")
        << QDateTime(QDate(2024, 1, 2), QTime(0, 0, 1)) << QStringLiteral("1/2/24 12:00:01 AM");
    QTest::newRow("invalid") << QDateTime() << QString();
}

void tst_Mod_bwn1_Database::generalDateText()
{
    QFETCH(QDateTime, dt);
    QFETCH(QString, text);
    QString got = Mod_bwn1_Database::generalDateText(dt);
    got.replace(QChar(0x202f), QLatin1Char(' ')); // newer locale data put a narrow space before PM
    QCOMPARE(got, text);
}

void tst_Mod_bwn1_Database::failedWriteLeavesStore_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("message");
    QTest::newRow("title over 255") << 0 << NotAdded;
    QTest::newRow("item number over 255") << 1 << NotAdded;
    QTest::newRow("phrase in a missing group") << 2 << NotAdded;
    QTest::newRow("change a phrase that is gone") << 3 << NotModified;
}

void tst_Mod_bwn1_Database::failedWriteLeavesStore()
{
    QFETCH(int, operation);
    QFETCH(QString, message);
    Fixture f;
    QVERIFY(f.opened);
    QVERIFY(f.store.DB_AddSearchGroup(QStringLiteral("Coins")));
    f.addPhrase(QStringLiteral("Coins"), QStringLiteral("a"));
    const QDateTime now(QDate(2024, 5, 1), QTime(12, 0));
    QVERIFY(f.store.DB_AddTrackedAuction(now, QStringLiteral("t"), QString(), QString(), now));
    const QStringList before = StoreCheck(f.storePath()).dump();
    const QString tooLong(300, QLatin1Char('x'));
    f.dialogs.clear();

    bool ok = true;
    switch (operation) {
    case 0:
        ok = f.store.DB_AddTrackedAuction(now, tooLong, QString(), QString(), now);
        break;
    case 1:
        ok = f.store.DB_AddTrackedAuction(now, QString(), QString(), tooLong, now);
        break;
    case 2: {
        SearchOptions o;
        o.category_name = QStringLiteral("Stamps");
        o.phrase_1 = QStringLiteral("b");
        ok = f.store.DB_AddSearchPhrase(o);
        break;
    }
    case 3: {
        SearchOptions o;
        o.phrase_id = QStringLiteral("777");
        o.phrase_1 = QStringLiteral("b");
        ok = f.store.DB_UpdateSearchPhrase(o);
        break;
    }
    }
    QVERIFY(!ok);
    QCOMPARE(f.dialogs.texts(), QStringList { message });
    QCOMPARE(f.dialogs.lastMessage().title, QStringLiteral("Database Error"));
    QCOMPARE(StoreCheck(f.storePath()).dump(), before);
    // A 255-character title is still taken.
    QVERIFY(f.store.DB_AddTrackedAuction(
        now, QString(255, QLatin1Char('y')), QString(), QString(255, QLatin1Char('9')), now));
}

void tst_Mod_bwn1_Database::lockedStore_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("message");
    QTest::newRow("add group") << 0 << NotAdded;
    QTest::newRow("rename group") << 1 << NotModified;
    QTest::newRow("delete group") << 2 << NotDeleted;
    QTest::newRow("add tracked auction") << 3 << NotAdded;
    QTest::newRow("delete phrase") << 4 << NotDeleted;
}

void tst_Mod_bwn1_Database::lockedStore()
{
    QFETCH(int, operation);
    QFETCH(QString, message);
    Fixture f;
    QVERIFY(f.opened);
    QVERIFY(f.store.DB_AddSearchGroup(QStringLiteral("Coins")));
    const QString phrase = f.addPhrase(QStringLiteral("Coins"), QStringLiteral("a"));
    f.store.DB_GetGroupPhrases(QStringLiteral("Coins"));
    const QStringList before = StoreCheck(f.storePath()).dump();
    f.dialogs.clear();

    {
        // Another program holds a write transaction on the file.
        StoreCheck other(f.storePath());
        QSqlQuery q(other.db());
        QVERIFY(q.exec(QStringLiteral("BEGIN IMMEDIATE")));
        QVERIFY(q.exec(QStringLiteral("INSERT INTO search_category (category_name) "
                                      "VALUES ('uncommitted')")));
        bool ok = true;
        switch (operation) {
        case 0:
            ok = f.store.DB_AddSearchGroup(QStringLiteral("Stamps"));
            break;
        case 1:
            ok = f.store.DB_RenameSearchGroup(QStringLiteral("Coins"), QStringLiteral("Medals"));
            break;
        case 2:
            ok = f.store.DB_DeleteSearchGroup(QStringLiteral("Coins"));
            break;
        case 3:
            ok = f.store.DB_AddTrackedAuction(QDateTime::currentDateTime(), QStringLiteral("t"),
                QString(), QString(), QDateTime::currentDateTime());
            break;
        case 4:
            ok = f.store.DB_DeleteSearchPhrase(phrase.toInt());
            break;
        }
        QVERIFY(!ok);
        QCOMPARE(f.dialogs.texts(), QStringList { message });
        QCOMPARE(f.dialogs.lastMessage().title, QStringLiteral("Database Error"));
        QVERIFY(q.exec(QStringLiteral("ROLLBACK")));
    }
    QCOMPARE(StoreCheck(f.storePath()).dump(), before);
    // Once the other program lets go, the store works again.
    QVERIFY(f.store.DB_AddSearchGroup(QStringLiteral("Later")));
}

int main(int argc, char** argv)
{
    // Dates are given out in the system's format; pin it.
    qputenv("LC_ALL", "en_US.UTF-8");
    qputenv("LANG", "en_US.UTF-8");
    QCoreApplication app(argc, argv);
    tst_Mod_bwn1_Database test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mod_bwn1_database.moc"
