// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptedDialogs.h"
#include "StoreCheck.h"
#include "StoreFixture.h"
#include "TestFolder.h"
#include "manage/StoreErrorMessage.h"
#include "query/GeneralDate.h"
#include "store/Mod_bwn1_Database.h"

#include <QCryptographicHash>
#include <QtTest>

#include <optional>

// The store gives back what stopped a write and shows nothing; the message a caller shows for it
// comes from storeErrorMessage().

namespace {

const QString DuplicateAdded
    = QStringLiteral("This group name already exists. Name must be unique. Record was NOT added.");
const QString DuplicateModified = QStringLiteral(
    "This group name already exists. Name must be unique. Record was NOT modified.");
const QString DatabaseError = QStringLiteral("Database Error");

// The shared store fixture, with what these tests add to it.
struct Fixture : StoreFixture {
    // True when the group was written.
    bool addGroup(const QString& name)
    {
        const StoreResult<bool> added = store.DB_AddSearchGroup(name);
        return added && added.value();
    }
    // The new phrase's id, or -1.
    qint32 addPhrase(const QString& group, const QString& text)
    {
        SearchOptions o;
        o.category_name = group;
        o.phrase_1 = text;
        const StoreResult<qint32> id = store.DB_AddSearchPhrase(o);
        return id ? id.value() : -1;
    }
};

// What stopped a write, or nothing when it went through.
template <typename T> std::optional<StoreError> failure(const StoreResult<T>& result)
{
    if (result)
        return std::nullopt;
    return result.error();
}

// The message box a caller shows for the error.
void compareMessage(
    const StoreError& error, const QString& text, const QString& title, DialogMessage::Icon icon)
{
    const DialogMessage m = storeErrorMessage(error);
    QCOMPARE(m.text, text);
    QCOMPARE(m.title, title);
    QCOMPARE(m.icon, icon);
    QCOMPARE(m.buttons, DialogMessage::Buttons::Ok);
}

QList<qint32> idsOf(const QVector<GroupPhrase>& phrases)
{
    QList<qint32> ids;
    for (const GroupPhrase& p : phrases)
        ids.append(p.phraseId);
    return ids;
}

QStringList textsOf(const QVector<GroupPhrase>& phrases)
{
    QStringList texts;
    for (const GroupPhrase& p : phrases)
        texts.append(p.text);
    return texts;
}

QStringList titlesOf(const QVector<TrackedAuction>& auctions)
{
    QStringList titles;
    for (const TrackedAuction& a : auctions)
        titles.append(a.title);
    return titles;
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
    // The three tables are there, empty.
    QVERIFY(f.store.searchGroups().isEmpty());
    QVERIFY(f.store.DB_GetGroupPhrases(QStringLiteral("Coins")).isEmpty());
    QVERIFY(f.store.DB_GetTrackedAuctions().isEmpty());

    // Two stores at once each have their own connection.
    Mod_bwn1_Database second;
    QString error;
    QVERIFY(second.open(f.storePath(), &error));
    const StoreResult<bool> added = second.DB_AddSearchGroup(QStringLiteral("Coins"));
    QVERIFY(added && added.value());
    QCOMPARE(f.store.searchGroups(), QStringList { QStringLiteral("Coins") });
    second.close();
    QVERIFY(!second.isOpen());
    QVERIFY(f.store.isOpen());
    QCOMPARE(f.store.searchGroups(), QStringList { QStringLiteral("Coins") });
    QVERIFY(f.dialogs.messages().isEmpty());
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
        QVERIFY(f.addGroup(e));
    const StoreResult<bool> added = f.store.DB_AddSearchGroup(name);
    QCOMPARE(added.ok(), message.isEmpty());
    if (added) {
        QCOMPARE(added.value(), expected.size() > existing.size());
    } else {
        QCOMPARE(added.error().kind, StoreErrorKind::AddGroup);
        QCOMPARE(added.error().number, StoreError::DuplicateKey);
        compareMessage(added.error(), message, DatabaseError, DialogMessage::Icon::Warning);
    }
    QCOMPARE(f.store.searchGroups(), expected);
    StoreCheck check(f.storePath());
    QCOMPARE(check.column(QStringLiteral("SELECT category_name FROM search_category")), expected);
    QVERIFY(f.dialogs.messages().isEmpty());
}

void tst_Mod_bwn1_Database::groupsInOrderOfAdding()
{
    Fixture f;
    QVERIFY(f.opened);
    const QStringList names { "zebra", "Apple", "mango", "banana" };
    for (const QString& n : names) {
        QVERIFY(f.addGroup(n));
        QCOMPARE(f.store.searchGroups().last(), n);
    }
    QCOMPARE(f.store.searchGroups(), names);
    QCOMPARE(f.store.searchGroups().size(), 4);
    // A plain query of the table, without an order, keeps the same order.
    StoreCheck check(f.storePath());
    QCOMPARE(check.column(QStringLiteral("SELECT category_name FROM search_category")), names);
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
    QTest::newRow("name of another group")
        << "Coins"
        << "STAMPS" << unchanged << DuplicateModified << DatabaseError;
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
    QVERIFY(f.addGroup(QStringLiteral("Coins")));
    QVERIFY(f.addGroup(QStringLiteral("Stamps")));
    const StoreResult<void> renamed = f.store.DB_RenameSearchGroup(current, newName);
    QCOMPARE(renamed.ok(), message.isEmpty());
    QCOMPARE(f.store.searchGroups(), expected);
    StoreCheck check(f.storePath());
    QCOMPARE(check.column(QStringLiteral("SELECT category_name FROM search_category")), expected);
    if (renamed) {
        // The renamed group keeps its place.
        QCOMPARE(f.store.searchGroups().value(0), newName);
    } else {
        compareMessage(renamed.error(), message, title, DialogMessage::Icon::Warning);
    }
    QVERIFY(f.dialogs.messages().isEmpty());
}

void tst_Mod_bwn1_Database::renameWithNoGroups()
{
    Fixture f;
    QVERIFY(f.opened);
    const StoreResult<void> renamed
        = f.store.DB_RenameSearchGroup(QStringLiteral("Coins"), QStringLiteral("Medals"));
    QVERIFY(!renamed);
    QCOMPARE(renamed.error().kind, StoreErrorKind::RenameGroup);
    compareMessage(renamed.error(), NotModified, DatabaseError, DialogMessage::Icon::Warning);
    QVERIFY(f.dialogs.messages().isEmpty());
}

void tst_Mod_bwn1_Database::deleteGroup()
{
    Fixture f;
    QVERIFY(f.opened);
    for (const char* n : { "Coins", "Stamps", "Bells" })
        QVERIFY(f.addGroup(QLatin1String(n)));
    const StoreResult<bool> deleted = f.store.DB_DeleteSearchGroup(QStringLiteral("sTAMPS"));
    QVERIFY(deleted && deleted.value());
    QCOMPARE(f.store.searchGroups(), (QStringList { "Coins", "Bells" }));
    for (const QString& name : { QStringLiteral("Nothing"), QStringLiteral("' OR '1'='1") }) {
        const StoreResult<bool> none = f.store.DB_DeleteSearchGroup(name);
        QVERIFY(none);
        QVERIFY(!none.value());
    }
    QCOMPARE(f.store.searchGroups(), (QStringList { "Coins", "Bells" }));
    QVERIFY(f.dialogs.messages().isEmpty());
}

void tst_Mod_bwn1_Database::phrasesFollowTheirGroup()
{
    Fixture f;
    QVERIFY(f.opened);
    QVERIFY(f.addGroup(QStringLiteral("Coins")));
    QVERIFY(f.addGroup(QStringLiteral("Stamps")));
    const qint32 silver = f.addPhrase(QStringLiteral("Coins"), QStringLiteral("silver dollar"));
    const qint32 gold = f.addPhrase(QStringLiteral("coins"), QStringLiteral("gold sovereign"));
    QVERIFY(silver > 0);
    QVERIFY(gold > 0);
    QVERIFY(f.addPhrase(QStringLiteral("Stamps"), QStringLiteral("penny black")) > 0);

    QVERIFY(f.store.DB_RenameSearchGroup(QStringLiteral("Coins"), QStringLiteral("Old Coins")));
    QVERIFY(f.store.DB_GetGroupPhrases(QStringLiteral("Coins")).isEmpty());
    QCOMPARE(textsOf(f.store.DB_GetGroupPhrases(QStringLiteral("OLD COINS"))),
        (QStringList { "silver dollar", "gold sovereign" }));

    const StoreResult<bool> deleted = f.store.DB_DeleteSearchGroup(QStringLiteral("Old Coins"));
    QVERIFY(deleted && deleted.value());
    QVERIFY(f.store.DB_GetGroupPhrases(QStringLiteral("Old Coins")).isEmpty());
    QVERIFY(!f.store.DB_GetSearchPhrase(silver));
    QVERIFY(!f.store.DB_GetSearchPhrase(gold));
    // A group added again under the old name starts without phrases.
    QVERIFY(f.addGroup(QStringLiteral("Old Coins")));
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
    QVERIFY(f.addGroup(QStringLiteral("Coins")));
    QVERIFY(f.addGroup(QStringLiteral("Empty")));
    const QStringList texts { "zinc cent", "  Buffalo nickel  ", "aureus" };
    QList<qint32> ids;
    for (const QString& t : texts)
        ids.append(f.addPhrase(QStringLiteral("Coins"), t));
    QVERIFY(!ids.contains(-1));

    const QVector<GroupPhrase> phrases = f.store.DB_GetGroupPhrases(QStringLiteral("coins"));
    QCOMPARE(phrases.size(), 3);
    QCOMPARE(idsOf(phrases), ids);
    QCOMPARE(textsOf(phrases), (QStringList { "zinc cent", "Buffalo nickel", "aureus" }));
    QVERIFY(f.store.DB_GetGroupPhrases(QStringLiteral("Empty")).isEmpty());
}

void tst_Mod_bwn1_Database::getSearchPhrase()
{
    Fixture f;
    QVERIFY(f.opened);
    QVERIFY(f.addGroup(QStringLiteral("Coins")));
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
    const StoreResult<qint32> added = f.store.DB_AddSearchPhrase(in);
    QVERIFY(added);
    const qint32 id = f.store.DB_GetGroupPhrases(QStringLiteral("Coins")).first().phraseId;
    QCOMPARE(id, added.value());

    const std::optional<SearchOptions> stored = f.store.DB_GetSearchPhrase(id);
    QVERIFY(stored);
    QCOMPARE(stored->category_name, QStringLiteral("Coins"));
    // The store holds no sort, completed choice or record count.
    QCOMPARE(stored->sort_property, qint16(0));
    QCOMPARE(stored->search_completed, SearchOptions::False);
    QVERIFY(stored->records_per_page.isEmpty());

    SearchOptions out;
    out.category_name = QStringLiteral("Chosen group");
    out.sort_property = 2;
    out.search_completed = SearchOptions::True;
    out.records_per_page = QStringLiteral("50");
    out.region = QStringLiteral("old region");
    out.takeStoredFields(*stored);
    QCOMPARE(out.phrase_id, QString::number(id));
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

    for (const qint32 missing : { 999, 0, -1 })
        QVERIFY(!f.store.DB_GetSearchPhrase(missing));
    QVERIFY(f.dialogs.messages().isEmpty());
}

void tst_Mod_bwn1_Database::updateSearchPhrase()
{
    Fixture f;
    QVERIFY(f.opened);
    QVERIFY(f.addGroup(QStringLiteral("Coins")));
    const qint32 first = f.addPhrase(QStringLiteral("Coins"), QStringLiteral("one"));
    const qint32 second = f.addPhrase(QStringLiteral("Coins"), QStringLiteral("two"));

    const std::optional<SearchOptions> before = f.store.DB_GetSearchPhrase(second);
    QVERIFY(before);
    SearchOptions o = *before;
    o.category_name = QStringLiteral("Elsewhere"); // the group never changes here
    o.phrase_1 = QStringLiteral("   two changed ");
    o.word_option = 2;
    o.paypal = SearchOptions::True;
    o.country = QStringLiteral("Italy");
    QVERIFY(f.store.DB_UpdateSearchPhrase(o));

    const QVector<GroupPhrase> phrases = f.store.DB_GetGroupPhrases(QStringLiteral("Coins"));
    QCOMPARE(idsOf(phrases), (QList<qint32> { first, second }));
    QCOMPARE(textsOf(phrases), (QStringList { "one", "two changed" }));
    const std::optional<SearchOptions> back = f.store.DB_GetSearchPhrase(second);
    QVERIFY(back);
    QCOMPARE(back->phrase_1, QStringLiteral("two changed"));
    QCOMPARE(back->category_name, QStringLiteral("Coins"));
    QCOMPARE(back->word_option, qint16(2));
    QCOMPARE(back->paypal, SearchOptions::True);
    QCOMPARE(back->country, QStringLiteral("Italy"));
    QVERIFY(f.dialogs.messages().isEmpty());
}

void tst_Mod_bwn1_Database::deleteSearchPhrase()
{
    Fixture f;
    QVERIFY(f.opened);
    QVERIFY(f.addGroup(QStringLiteral("Coins")));
    QVERIFY(f.addGroup(QStringLiteral("Stamps")));
    const qint32 a = f.addPhrase(QStringLiteral("Coins"), QStringLiteral("a"));
    const qint32 b = f.addPhrase(QStringLiteral("Coins"), QStringLiteral("b"));
    const qint32 c = f.addPhrase(QStringLiteral("Coins"), QStringLiteral("c"));
    const qint32 stamp = f.addPhrase(QStringLiteral("Stamps"), QStringLiteral("s"));

    QVERIFY(f.store.DB_DeleteSearchPhrase(QStringLiteral("Coins"), b));
    QCOMPARE(idsOf(f.store.DB_GetGroupPhrases(QStringLiteral("Coins"))), (QList<qint32> { a, c }));

    // Only the phrases of the group the list shows can be deleted.
    for (const qint32 id : { stamp, b, 9999 }) {
        const StoreResult<void> deleted
            = f.store.DB_DeleteSearchPhrase(QStringLiteral("Coins"), id);
        QVERIFY(!deleted);
        QCOMPARE(deleted.error().kind, StoreErrorKind::NoRecordFound);
        compareMessage(deleted.error(), QStringLiteral("No record found."),
            QStringLiteral("Bidwren 2.0"), DialogMessage::Icon::None);
    }
    StoreCheck check(f.storePath());
    QCOMPARE(check.column(QStringLiteral("SELECT phrase_1 FROM search_Phrase ORDER BY phrase_id")),
        (QStringList { "a", "c", "s" }));

    // A group without phrases gives nothing to delete from: an error of the store.
    const StoreResult<void> deleted
        = f.store.DB_DeleteSearchPhrase(QStringLiteral("no such group"), a);
    QVERIFY(!deleted);
    compareMessage(deleted.error(), NotDeleted, DatabaseError, DialogMessage::Icon::Warning);
    QCOMPARE(idsOf(f.store.DB_GetGroupPhrases(QStringLiteral("Coins"))), (QList<qint32> { a, c }));
    QVERIFY(f.dialogs.messages().isEmpty());
}

void tst_Mod_bwn1_Database::groupPhraseQuerySurvivesRepointing()
{
    Fixture f;
    QVERIFY(f.opened);
    QVERIFY(f.addGroup(QStringLiteral("Coins")));
    const qint32 a = f.addPhrase(QStringLiteral("Coins"), QStringLiteral("a"));
    const qint32 b = f.addPhrase(QStringLiteral("Coins"), QStringLiteral("b"));

    // A group search reads each phrase of the list it took; the list stays whole meanwhile.
    const QVector<GroupPhrase> rows = f.store.DB_GetGroupPhrases(QStringLiteral("COINS"));
    QCOMPARE(rows.size(), 2);
    QStringList texts;
    for (const GroupPhrase& row : rows) {
        const std::optional<SearchOptions> o = f.store.DB_GetSearchPhrase(row.phraseId);
        QVERIFY(o);
        texts.append(o->phrase_1);
    }
    QCOMPARE(texts, (QStringList { "a", "b" }));
    QCOMPARE(idsOf(rows), (QList<qint32> { a, b }));

    QVERIFY(f.store.DB_GetGroupPhrases(QStringLiteral("nothing")).isEmpty());
}

void tst_Mod_bwn1_Database::trackedAuctionsNewestFirst()
{
    Fixture f;
    QVERIFY(f.opened);
    QVERIFY(f.store.DB_GetTrackedAuctions().isEmpty());
    const QDateTime day(QDate(2024, 3, 9), QTime(0, 0));
    for (int i = 1; i <= 3; ++i) {
        QVERIFY(f.store.DB_AddTrackedAuction({ 0, day, QStringLiteral("Item %1").arg(i),
            QStringLiteral("http://ebay.localhost/ws/%1").arg(i), QString::number(100 + i),
            day.addDays(i).addSecs(3600) }));
    }
    const QVector<TrackedAuction> rows = f.store.DB_GetTrackedAuctions();
    QCOMPARE(rows.size(), 3);
    QCOMPARE(titlesOf(rows), (QStringList { "Item 3", "Item 2", "Item 1" }));
    QCOMPARE(rows.first().url, QStringLiteral("http://ebay.localhost/ws/3"));
    QStringList items;
    for (const TrackedAuction& a : rows)
        items.append(a.itemNumber);
    QCOMPARE(items, (QStringList { "103", "102", "101" }));
    QVERIFY(rows.at(0).trackId > rows.at(1).trackId);
    for (int r = 0; r < rows.size(); ++r) {
        QCOMPARE(rows.at(r).tracked, day);
        QCOMPARE(rows.at(r).endDate, day.addDays(3 - r).addSecs(3600));
    }
    QVERIFY(f.dialogs.messages().isEmpty());
}

void tst_Mod_bwn1_Database::trackedDatesReadBackExactly()
{
    Fixture f;
    QVERIFY(f.opened);
    const QDateTime tracked(QDate(2023, 12, 31), QTime(0, 0));
    const QDateTime end(QDate(2024, 1, 2), QTime(21, 7, 5, 123));
    const StoreResult<qint32> id = f.store.DB_AddTrackedAuction({ 0, tracked,
        QStringLiteral("Lamp"), QStringLiteral("http://x.localhost/"), QStringLiteral("42"), end });
    QVERIFY(id);
    {
        StoreCheck check(f.storePath());
        QSqlQuery q(check.db());
        QVERIFY(q.prepare(QStringLiteral(
            "SELECT bookmark_date, end_date FROM Auction_Track WHERE track_id = ?")));
        q.addBindValue(id.value());
        QVERIFY(q.exec());
        QVERIFY(q.next());
        QCOMPARE(QDateTime::fromString(q.value(0).toString(), Qt::ISODateWithMs), tracked);
        QCOMPARE(QDateTime::fromString(q.value(1).toString(), Qt::ISODateWithMs), end);
    }
    const QVector<TrackedAuction> rows = f.store.DB_GetTrackedAuctions();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).trackId, id.value());
    QCOMPARE(rows.at(0).tracked, tracked);
    QCOMPARE(rows.at(0).endDate, end);
}

void tst_Mod_bwn1_Database::deleteTrackedAuction()
{
    Fixture f;
    QVERIFY(f.opened);
    const StoreResult<void> nothing = f.store.DB_DeleteTrackedAuction(1);
    QVERIFY(!nothing);
    compareMessage(nothing.error(), NotDeleted, DatabaseError, DialogMessage::Icon::Warning);

    const QDateTime now(QDate(2024, 5, 1), QTime(12, 0));
    for (int i = 0; i < 3; ++i)
        QVERIFY(f.store.DB_AddTrackedAuction(
            { 0, now, QString::number(i), QString(), QString(), now }));
    const QVector<TrackedAuction> before = f.store.DB_GetTrackedAuctions();
    QVERIFY(f.store.DB_DeleteTrackedAuction(before.at(1).trackId));
    QCOMPARE(titlesOf(f.store.DB_GetTrackedAuctions()), (QStringList { "2", "0" }));
    const StoreResult<void> unknown = f.store.DB_DeleteTrackedAuction(12345);
    QVERIFY(!unknown);
    QCOMPARE(unknown.error().kind, StoreErrorKind::NoRecordFound);
    compareMessage(unknown.error(), QStringLiteral("No record found."),
        QStringLiteral("Bidwren 2.0"), DialogMessage::Icon::None);
    QCOMPARE(f.store.DB_GetTrackedAuctions().size(), 2);
    QVERIFY(f.dialogs.messages().isEmpty());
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
    QTest::newRow("a day shown before, now with a time")
        << QDateTime(QDate(2024, 3, 9), QTime(9, 30)) << QStringLiteral("3/9/24 9:30:00 AM");
    QTest::newRow("invalid") << QDateTime() << QString();
}

void tst_Mod_bwn1_Database::generalDateText()
{
    QFETCH(QDateTime, dt);
    QFETCH(QString, text);
    // A list keeps one formatter for all its rows; it must give what a new one gives.
    static const GeneralDate kept;
    for (QString got : { GeneralDate().text(dt), kept.text(dt) }) {
        got.replace(
            QChar(0x202f), QLatin1Char(' ')); // newer locale data put a narrow space before PM
        QCOMPARE(got, text);
    }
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
    QVERIFY(f.addGroup(QStringLiteral("Coins")));
    QVERIFY(f.addPhrase(QStringLiteral("Coins"), QStringLiteral("a")) > 0);
    const QDateTime now(QDate(2024, 5, 1), QTime(12, 0));
    QVERIFY(
        f.store.DB_AddTrackedAuction({ 0, now, QStringLiteral("t"), QString(), QString(), now }));
    const QStringList before = StoreCheck(f.storePath()).dump();
    const QString tooLong(300, QLatin1Char('x'));

    std::optional<StoreError> error;
    switch (operation) {
    case 0:
        error
            = failure(f.store.DB_AddTrackedAuction({ 0, now, tooLong, QString(), QString(), now }));
        break;
    case 1:
        error
            = failure(f.store.DB_AddTrackedAuction({ 0, now, QString(), QString(), tooLong, now }));
        break;
    case 2: {
        SearchOptions o;
        o.category_name = QStringLiteral("Stamps");
        o.phrase_1 = QStringLiteral("b");
        error = failure(f.store.DB_AddSearchPhrase(o));
        break;
    }
    case 3: {
        SearchOptions o;
        o.phrase_id = QStringLiteral("777");
        o.phrase_1 = QStringLiteral("b");
        error = failure(f.store.DB_UpdateSearchPhrase(o));
        break;
    }
    }
    QVERIFY(error);
    compareMessage(*error, message, DatabaseError, DialogMessage::Icon::Warning);
    QVERIFY(f.dialogs.messages().isEmpty());
    QCOMPARE(StoreCheck(f.storePath()).dump(), before);
    // A 255-character title is still taken.
    QVERIFY(f.store.DB_AddTrackedAuction({ 0, now, QString(255, QLatin1Char('y')), QString(),
        QString(255, QLatin1Char('9')), now }));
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
    QVERIFY(f.addGroup(QStringLiteral("Coins")));
    const qint32 phrase = f.addPhrase(QStringLiteral("Coins"), QStringLiteral("a"));
    QVERIFY(phrase > 0);
    const QStringList before = StoreCheck(f.storePath()).dump();

    {
        // Another program holds a write transaction on the file.
        StoreCheck other(f.storePath());
        QSqlQuery q(other.db());
        QVERIFY(q.exec(QStringLiteral("BEGIN IMMEDIATE")));
        QVERIFY(q.exec(QStringLiteral("INSERT INTO search_category (category_name) "
                                      "VALUES ('uncommitted')")));
        std::optional<StoreError> error;
        switch (operation) {
        case 0:
            error = failure(f.store.DB_AddSearchGroup(QStringLiteral("Stamps")));
            break;
        case 1:
            error = failure(
                f.store.DB_RenameSearchGroup(QStringLiteral("Coins"), QStringLiteral("Medals")));
            break;
        case 2:
            error = failure(f.store.DB_DeleteSearchGroup(QStringLiteral("Coins")));
            break;
        case 3:
            error = failure(f.store.DB_AddTrackedAuction({ 0, QDateTime::currentDateTime(),
                QStringLiteral("t"), QString(), QString(), QDateTime::currentDateTime() }));
            break;
        case 4:
            error = failure(f.store.DB_DeleteSearchPhrase(QStringLiteral("Coins"), phrase));
            break;
        }
        QVERIFY(error);
        compareMessage(*error, message, DatabaseError, DialogMessage::Icon::Warning);
        QVERIFY(f.dialogs.messages().isEmpty());
        QVERIFY(q.exec(QStringLiteral("ROLLBACK")));
    }
    QCOMPARE(StoreCheck(f.storePath()).dump(), before);
    // Once the other program lets go, the store works again.
    QVERIFY(f.addGroup(QStringLiteral("Later")));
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
