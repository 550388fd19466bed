// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptedDialogs.h"
#include "StoreCheck.h"
#include "TestFolder.h"
#include "manage/StoreErrorMessage.h"
#include "query/GeneralDate.h"
#include "store/Mod_bwn1_Database.h"

#include <QCryptographicHash>
#include <QSemaphore>
#include <QThread>
#include <QtTest>

#include <chrono>
#include <optional>

// The typed store: rows come back as structs, a failed write gives back its error, and nothing
// is ever shown to the user; the message a caller shows for an error comes from
// storeErrorMessage().

Q_DECLARE_METATYPE(StoreErrorKind)
Q_DECLARE_METATYPE(DialogMessage::Icon)
Q_DECLARE_METATYPE(WordOption)
Q_DECLARE_METATYPE(std::chrono::milliseconds)

namespace {

using std::chrono::milliseconds;

// The expected wordings are written out here instead of being taken from the code under test, so a
// changed text there fails a test.
const QString NotAdded = QStringLiteral("Error editing the record. The record was NOT added");
const QString NotModified = QStringLiteral("Error editing the record. The record was NOT modified");
const QString NotDeleted = QStringLiteral("Error editing the record. The record was NOT deleted");
const QString DuplicateAdded
    = QStringLiteral("This group name already exists. Name must be unique. Record was NOT added.");
const QString DuplicateModified = QStringLiteral(
    "This group name already exists. Name must be unique. Record was NOT modified.");
const QString DatabaseError = QStringLiteral("Database Error");

// Engine error numbers vary with the failure; a case that expects one of them says so.
constexpr int AnyEngineError = -1;
// SQLITE_BUSY: another connection holds the write lock.
constexpr int Busy = 5;
// Long enough to be a real wait, short enough that a locked store fails at once.
constexpr milliseconds ShortBusyTimeout { 20 };

// A store opened on a private copy of the program folder, with the dialogs recorded. Waits for a
// store another program holds as briefly as given.
struct Fixture {
    // Members are destroyed in reverse order, so the store is gone before the folder that holds
    // its file.
    TestFolder folder;
    ScriptedDialogs dialogs;
    Mod_bwn1_Database store;
    // The constructor cannot report a failure, so a test checks this before it uses the store.
    bool opened = false;

    // A test that needs to outwait another writer passes the program's own wait; the others keep
    // the short one, so a locked store costs them milliseconds.
    explicit Fixture(milliseconds busyTimeout = ShortBusyTimeout)
        : store(busyTimeout)
    {
        QString error;
        // The store is not opened at all when the folder could not be set up; the warning is then
        // empty.
        opened = folder.isValid() && store.open(storePath(), &error);
        if (!opened)
            qWarning() << error;
    }
    QString storePath() const { return folder.file(QStringLiteral("bwn_auct.mdb")); }

    // True when the group was written.
    bool addGroup(const QString& name)
    {
        // Two questions in one: the result itself says whether the call failed, its value whether
        // a row was written. A blank name succeeds with false, so looking at the result alone
        // would count it as added.
        const StoreResult<bool> added = store.DB_AddSearchGroup(name);
        return added && added.value();
    }
    // The new phrase's id, or -1.
    qint32 addPhrase(const QString& group, const QString& text)
    {
        // Just the group and the text are set; the other options keep the defaults of
        // SearchOptions.
        SearchOptions o;
        o.category_name = group;
        o.phrase_1 = text;
        const StoreResult<qint32> id = store.DB_AddSearchPhrase(o);
        // Ids are positive, so a caller can test for > 0 and catch a failed add.
        return id ? id.value() : -1;
    }
};

// Gives number and kind together, for instance "{5, kind 0}", so a failed check shows both halves
// of the error.
QString errorText(const StoreError& e)
{
    return QStringLiteral("{%1, kind %2}").arg(e.number).arg(int(e.kind));
}

// Compares the kind first and then the number. A failing check returns from this helper only: the
// test is marked as failed, but the caller's next lines still run.
void compareError(const StoreError& got, int number, StoreErrorKind kind)
{
    QVERIFY2(got.kind == kind, qPrintable(errorText(got)));
    // Whatever number the engine gave will do, as long as it is one. 0 and the two numbers the
    // store uses for its own findings are ruled out, so a duplicate or a missing record cannot
    // pass for an engine failure.
    if (number == AnyEngineError) {
        QVERIFY2(got.number != 0 && got.number != StoreError::DuplicateKey
                && got.number != StoreError::NoCurrentRecord,
            qPrintable(errorText(got)));
    } else {
        QCOMPARE(got.number, number);
    }
}

// The message box a caller shows for the error.
void compareMessage(
    const StoreError& error, const QString& text, const QString& title, DialogMessage::Icon icon)
{
    // Goes through the same conversion a caller uses, so the text, title, icon and buttons are
    // checked as a user would see them.
    const DialogMessage m = storeErrorMessage(error);
    QCOMPARE(m.text, text);
    QCOMPARE(m.title, title);
    QCOMPARE(m.icon, icon);
    QCOMPARE(m.buttons, DialogMessage::Buttons::Ok);
}

// Keeps the order of the list, so comparing with an expected list checks the order as well as the
// ids.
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

// A file that cannot be read gives an empty array, while an empty file gives a full SHA-256 value.
// Missing before and missing after thus compare equal, and a file that was created in between does
// not.
QByteArray fileHash(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Each write of the typed store, on a store holding groups "Coins" (phrase "a"), "Stamps"
// (phrase "s") and "Empty", and one tracked auction; gives the outcome as an error, or nothing
// when it succeeded.
enum class Write {
    AddGroup,
    // A name of spaces only: it counts as success, yet nothing is written.
    AddEmptyGroup,
    AddDuplicateGroup,
    RenameGroup,
    // The new name belongs to the other group, in other letter case.
    RenameToOther,
    RenameToEmpty,
    RenameUnknown,
    DeleteGroup,
    DeleteUnknownGroup,
    AddPhrase,
    AddPhraseToMissingGroup,
    UpdatePhrase,
    UpdateMissingPhrase,
    DeletePhrase,
    // The phrase exists, but under "Stamps", while the call names "Coins".
    DeletePhraseOfOtherGroup,
    // The named group has no phrases at all, which gives another error than a group whose phrases
    // do not include the id.
    DeletePhraseOfEmptyGroup,
    AddTracked,
    AddTrackedLongTitle,
    AddTrackedLongItemNumber,
    // Title and item number of exactly 255 characters, the longest that are accepted.
    AddTrackedLongestTexts,
    DeleteTracked,
    DeleteMissingTracked,
};

}

// Lets QtTest carry the enum in a data column. The macro specialises a Qt template and has to
// stand at global scope, which is why the unnamed namespace is closed before it and opened again
// after it.
Q_DECLARE_METATYPE(Write)

namespace {

// The ids that runWrite() aims at. 0 means that seeding stopped before this row and -1 that adding
// it failed, so one check for > 0 covers both.
struct Seeded {
    qint32 phrase = 0;
    qint32 stampPhrase = 0;
    qint32 tracked = 0;
};

std::optional<StoreError> runWrite(Mod_bwn1_Database& store, Write write, const Seeded& seed)
{
    // Generic because the calls return results of bool, qint32 and void. The value is dropped: a
    // call that succeeds without changing anything looks the same as one that wrote, and the
    // caller has to compare the store to tell them apart.
    auto outcome = [](const auto& result) -> std::optional<StoreError> {
        if (result)
            return std::nullopt;
        return result.error();
    };
    const QDateTime now(QDate(2024, 5, 1), QTime(12, 0));
    // Shared by the phrase cases: each one changes just the field that makes it different, such as
    // the group or the phrase id.
    SearchOptions o;
    o.category_name = QStringLiteral("Coins");
    o.phrase_1 = QStringLiteral("b");
    switch (write) {
    case Write::AddGroup:
        return outcome(store.DB_AddSearchGroup(QStringLiteral("Medals")));
    case Write::AddEmptyGroup:
        return outcome(store.DB_AddSearchGroup(QStringLiteral("   ")));
    case Write::AddDuplicateGroup:
        // Equals "Coins" only after trimming and without regard to letter case, so both rules must
        // hold for the duplicate to be found.
        return outcome(store.DB_AddSearchGroup(QStringLiteral(" cOINS ")));
    case Write::RenameGroup:
        // The group is stored as "Coins"; the lower-case name must still find it.
        return outcome(
            store.DB_RenameSearchGroup(QStringLiteral("coins"), QStringLiteral("Medals")));
    case Write::RenameToOther:
        return outcome(
            store.DB_RenameSearchGroup(QStringLiteral("Coins"), QStringLiteral("STAMPS")));
    case Write::RenameToEmpty:
        return outcome(store.DB_RenameSearchGroup(QStringLiteral("Coins"), QString()));
    case Write::RenameUnknown:
        return outcome(
            store.DB_RenameSearchGroup(QStringLiteral("Bells"), QStringLiteral("Chimes")));
    case Write::DeleteGroup:
        return outcome(store.DB_DeleteSearchGroup(QStringLiteral("COINS")));
    case Write::DeleteUnknownGroup:
        // Pasted into a statement, this text would make a condition true for every row. As a plain
        // value it is the name of no group, so nothing may be deleted.
        return outcome(store.DB_DeleteSearchGroup(QStringLiteral("' OR '1'='1")));
    case Write::AddPhrase:
        return outcome(store.DB_AddSearchPhrase(o));
    case Write::AddPhraseToMissingGroup:
        o.category_name = QStringLiteral("Bells");
        return outcome(store.DB_AddSearchPhrase(o));
    case Write::UpdatePhrase:
        // SearchOptions carries the phrase id as text, unlike the delete call, which takes a
        // number.
        o.phrase_id = QString::number(seed.phrase);
        return outcome(store.DB_UpdateSearchPhrase(o));
    case Write::UpdateMissingPhrase:
        o.phrase_id = QStringLiteral("777");
        return outcome(store.DB_UpdateSearchPhrase(o));
    case Write::DeletePhrase:
        return outcome(store.DB_DeleteSearchPhrase(QStringLiteral("Coins"), seed.phrase));
    case Write::DeletePhraseOfOtherGroup:
        // The id is a real one, so the refusal can come only from the phrase not being in the
        // named group.
        return outcome(store.DB_DeleteSearchPhrase(QStringLiteral("Coins"), seed.stampPhrase));
    case Write::DeletePhraseOfEmptyGroup:
        return outcome(store.DB_DeleteSearchPhrase(QStringLiteral("Empty"), seed.phrase));
    case Write::AddTracked:
        return outcome(store.DB_AddTrackedAuction({ 0, now, QStringLiteral("t"), {}, {}, now }));
    case Write::AddTrackedLongTitle:
        // One character over the limit of 255; the item number below gets the same length, so each
        // column's limit is tested alone.
        return outcome(
            store.DB_AddTrackedAuction({ 0, now, QString(256, QLatin1Char('x')), {}, {}, now }));
    case Write::AddTrackedLongItemNumber:
        return outcome(
            store.DB_AddTrackedAuction({ 0, now, {}, {}, QString(256, QLatin1Char('9')), now }));
    case Write::AddTrackedLongestTexts:
        return outcome(store.DB_AddTrackedAuction(
            { 0, now, QString(255, QLatin1Char('y')), {}, QString(255, QLatin1Char('9')), now }));
    case Write::DeleteTracked:
        return outcome(store.DB_DeleteTrackedAuction(seed.tracked));
    case Write::DeleteMissingTracked:
        // The seeded auction is the only one in the table, so the id after it is not in use.
        return outcome(store.DB_DeleteTrackedAuction(seed.tracked + 1));
    }
    // Every enumerator has a case that returns, so only a value outside the enum gets here.
    return std::nullopt;
}

// Fills a new store with the rows that the Write cases expect. It reports nothing itself: a group
// that cannot be added leaves all three ids at 0, and the test checks the ids.
Seeded seed(Fixture& f)
{
    Seeded s;
    // All three groups come first, as a phrase can be added only to a group that exists.
    if (!f.addGroup(QStringLiteral("Coins")) || !f.addGroup(QStringLiteral("Stamps"))
        || !f.addGroup(QStringLiteral("Empty")))
        return s;
    s.phrase = f.addPhrase(QStringLiteral("Coins"), QStringLiteral("a"));
    s.stampPhrase = f.addPhrase(QStringLiteral("Stamps"), QStringLiteral("s"));
    const QDateTime now(QDate(2024, 5, 1), QTime(12, 0));
    const StoreResult<qint32> id
        = f.store.DB_AddTrackedAuction({ 0, now, QStringLiteral("first"), {}, {}, now });
    s.tracked = id ? id.value() : -1;
    return s;
}

// Another program holding a write transaction on the store file, with a row it has not
// committed.
class OtherWriter {
public:
    // Takes the lock in the constructor, so the file is held from the declaration on. holding()
    // must be checked, since a constructor has no result to return.
    explicit OtherWriter(const QString& path)
        : m_check(path)
        , m_query(m_check.db())
    {
        // BEGIN IMMEDIATE takes the write lock straight away instead of at the first write. The
        // row inserted after it stays uncommitted, so it must never show up in a dump taken from
        // another connection.
        m_holding = m_query.exec(QStringLiteral("BEGIN IMMEDIATE"))
            && m_query.exec(QStringLiteral(
                "INSERT INTO search_category (category_name) VALUES ('uncommitted')"));
    }
    // Ends the transaction even when a failed check leaves the test early.
    ~OtherWriter() { letGo(); }
    bool holding() const { return m_holding; }
    // Can be called more than once: the flag is cleared before the rollback, so the destructor
    // does nothing after an explicit call. It also gives true when nothing was held, so it says
    // nothing about whether the lock was ever taken.
    bool letGo()
    {
        if (!m_holding)
            return true;
        m_holding = false;
        return m_query.exec(QStringLiteral("ROLLBACK"));
    }

private:
    // The connection is declared before the query that runs on it: it is built first and destroyed
    // last.
    StoreCheck m_check;
    QSqlQuery m_query;
    bool m_holding = false;
};

}

class tst_Mod_bwn1_Database : public QObject {
    Q_OBJECT
private slots:
    void openFailures_data();
    void openFailures();
    void twoStoresOnOneFile();

    void messages_data();
    void messages();
    void writes_data();
    void writes();
    void lockedStore_data();
    void lockedStore();
    void briefHoldIsWaitedFor();
    void emptyStore_data();
    void emptyStore();

    void addGroup_data();
    void addGroup();
    void groupsInOrderOfAdding();
    void renameGroup_data();
    void renameGroup();
    void deleteGroup();
    void phrasesFollowTheirGroup();

    void phraseRoundTrip_data();
    void phraseRoundTrip();
    void oddStoredOptions_data();
    void oddStoredOptions();
    void updateSearchPhrase();
    void deleteSearchPhrase();
    void groupPhraseQuerySurvivesRepointing();

    void trackedAuctionsNewestFirst();
    void trackedDatesReadBackExactly();
    void generalDateText_data();
    void generalDateText();
};

void tst_Mod_bwn1_Database::openFailures_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("dropTable");
    QTest::addColumn<QString>("reason");

    // This row is picked out by its name in openFailures(), which then removes the file; the
    // content column is not used for it.
    QTest::newRow("missing") << QByteArray() << QString() << QStringLiteral("does not exist");
    // SQLite itself takes a file of no bytes for a new, empty database, so the refusal has to come
    // from the store.
    QTest::newRow("empty file") << QByteArray("") << QString() << QStringLiteral("not an SQLite");
    QTest::newRow("text file") << QByteArray("Standard Jet DB\r\nnot a database\r\n") << QString()
                               << QStringLiteral("not an SQLite");
    // The file stays a proper SQLite database and lacks just one table, so the store must look for
    // its tables and name the one it misses.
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
    // Three ways to spoil the private copy: remove it, drop a table from it, or overwrite it with
    // the row's content. The folder starts with a good store file each time.
    if (QTest::currentDataTag() == QLatin1String("missing")) {
        QVERIFY(QFile::remove(path));
    } else if (!dropTable.isEmpty()) {
        StoreCheck check(path);
        QSqlQuery q(check.db());
        // With enforcement on, SQLite deletes a table's rows before dropping it and acts on the
        // rows that refer to them. Off, the DROP takes away just this table.
        QVERIFY(q.exec(QStringLiteral("PRAGMA foreign_keys = OFF")));
        QVERIFY(q.exec(QStringLiteral("DROP TABLE %1").arg(dropTable)));
    } else {
        folder.writeFile(QStringLiteral("bwn_auct.mdb"), content);
    }
    // Recorded after the file was spoilt and before the store sees it. SQLite creates a missing
    // file when asked to open it, so the "missing" row also checks that a failed open leaves no
    // new file behind.
    const bool existed = QFile::exists(path);
    const QByteArray before = fileHash(path);

    ScriptedDialogs dialogs;
    Mod_bwn1_Database store;
    QString error;
    QVERIFY(!store.open(path, &error));
    QVERIFY(!store.isOpen());
    // The text must name the file as well as the reason, since it is all a caller gets to show.
    QVERIFY2(error.contains(path), qPrintable(error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    QCOMPARE(QFile::exists(path), existed);
    // Equal hashes mean that the refused file was not changed by a single byte.
    QCOMPARE(fileHash(path), before);
    QVERIFY(dialogs.messages().isEmpty());
}

void tst_Mod_bwn1_Database::twoStoresOnOneFile()
{
    // Shows that stores do not share a connection: both work on one file, and closing one leaves
    // the other open and usable.
    Fixture f;
    QVERIFY(f.opened);
    QVERIFY(f.store.isOpen());
    // The three tables are there, empty.
    QVERIFY(f.store.searchGroups().isEmpty());
    // A group that does not exist gives an empty list, not an error.
    QVERIFY(f.store.DB_GetGroupPhrases(QStringLiteral("Coins")).isEmpty());
    QVERIFY(f.store.DB_GetTrackedAuctions().isEmpty());

    // Each store has its own connection; two over the same file see each other's writes.
    Mod_bwn1_Database second;
    QString error;
    QVERIFY(second.open(f.storePath(), &error));
    const StoreResult<bool> added = second.DB_AddSearchGroup(QStringLiteral("Coins"));
    QVERIFY(added && added.value());
    QCOMPARE(f.store.searchGroups(), QStringList { QStringLiteral("Coins") });
    // The first store never added "Coins" itself, so the refusal shows that names are checked
    // against the file and without regard to letter case.
    const StoreResult<bool> again = f.store.DB_AddSearchGroup(QStringLiteral("coins"));
    QVERIFY(!again);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments;
    // the same is done around lists of two or more items further down.
    QCOMPARE(again.error(), (StoreError { StoreError::DuplicateKey, StoreErrorKind::AddGroup }));
    second.close();
    QVERIFY(!second.isOpen());
    QVERIFY(f.store.isOpen());
    QCOMPARE(f.store.searchGroups(), QStringList { QStringLiteral("Coins") });
    QVERIFY(f.addGroup(QStringLiteral("Stamps")));
    QVERIFY(f.dialogs.messages().isEmpty());
}

void tst_Mod_bwn1_Database::messages_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<StoreErrorKind>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<DialogMessage::Icon>("icon");

    const QString dbError = DatabaseError;
    const auto warning = DialogMessage::Icon::Warning;
    // QtTest wants each value to have exactly the type of its column, so the store's numbers are
    // turned into plain int here and with int(...) below.
    const int dup = StoreError::DuplicateKey;
    using K = StoreErrorKind;
    QTest::newRow("add group, duplicate")
        << dup << K::AddGroup << DuplicateAdded << dbError << warning;
    QTest::newRow("add group, other") << Busy << K::AddGroup << NotAdded << dbError << warning;
    QTest::newRow("rename group, duplicate")
        << dup << K::RenameGroup << DuplicateModified << dbError << warning;
    QTest::newRow("rename group, other")
        << int(StoreError::NoCurrentRecord) << K::RenameGroup << NotModified << dbError << warning;
    // Only adding and renaming a group look at the number.
    QTest::newRow("delete group, duplicate")
        << dup << K::DeleteGroup << NotDeleted << dbError << warning;
    QTest::newRow("delete group, other") << 1 << K::DeleteGroup << NotDeleted << dbError << warning;
    QTest::newRow("add record, duplicate") << dup << K::AddRecord << NotAdded << dbError << warning;
    QTest::newRow("add record, other") << 19 << K::AddRecord << NotAdded << dbError << warning;
    QTest::newRow("change record, duplicate")
        << dup << K::ChangeRecord << NotModified << dbError << warning;
    QTest::newRow("change record, other")
        << 0 << K::ChangeRecord << NotModified << dbError << warning;
    QTest::newRow("delete record, duplicate")
        << dup << K::DeleteRecord << NotDeleted << dbError << warning;
    QTest::newRow("delete record, other")
        << int(StoreError::RecordDeleted) << K::DeleteRecord << NotDeleted << dbError << warning;
    // Plain literals are enough for the text columns, as QtTest turns them into QString itself.
    // The number is 0 because the store found this problem itself, without the engine failing.
    QTest::newRow("no category entered") << 0 << K::NoCategoryEntered << "No Category Entered !"
                                         << "No Category" << warning;
    QTest::newRow("category not found") << 0 << K::CategoryNotFound << "Category Not Found !"
                                        << "No Category" << warning;
    // This one differs in all that can be seen: its own title, and no warning icon.
    QTest::newRow("no record found") << 0 << K::NoRecordFound << "No record found."
                                     << "Bidwren 2.0" << DialogMessage::Icon::None;
}

void tst_Mod_bwn1_Database::messages()
{
    QFETCH(int, number);
    QFETCH(StoreErrorKind, kind);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(DialogMessage::Icon, icon);

    // The error is put together by hand, so the test covers the wording alone and needs no store.
    const StoreError error { number, kind };
    // The text alone and the full message box must agree, whichever of the two a caller uses.
    QCOMPARE(storeErrorText(error), text);
    compareMessage(error, text, title, icon);
}

void tst_Mod_bwn1_Database::writes_data()
{
    QTest::addColumn<Write>("write");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("number");
    QTest::addColumn<StoreErrorKind>("kind");
    QTest::addColumn<bool>("changes");

    using K = StoreErrorKind;
    const int dup = StoreError::DuplicateKey;
    const int none = StoreError::NoCurrentRecord;
    // Names the columns once as parameters, so the rows below stay short and cannot mix up the two
    // bools or the number and the kind.
    const auto row = [](const char* name, Write w, bool ok, int number, K kind, bool changes) {
        QTest::newRow(name) << w << ok << number << kind << changes;
    };
    row("add group", Write::AddGroup, true, 0, K::AddGroup, true);
    // Success with nothing changed. When a row is marked ok, its number and kind are not compared.
    row("add empty group", Write::AddEmptyGroup, true, 0, K::AddGroup, false);
    row("add duplicate group", Write::AddDuplicateGroup, false, dup, K::AddGroup, false);
    row("rename group", Write::RenameGroup, true, 0, K::RenameGroup, true);
    row("rename to another group's name", Write::RenameToOther, false, dup, K::RenameGroup, false);
    // A number of 0 marks a problem the store found before the engine had anything to refuse.
    row("rename to empty", Write::RenameToEmpty, false, 0, K::NoCategoryEntered, false);
    row("rename unknown group", Write::RenameUnknown, false, 0, K::CategoryNotFound, false);
    row("delete group", Write::DeleteGroup, true, 0, K::DeleteGroup, true);
    // Deleting a group that is not there is no error, unlike renaming one.
    row("delete unknown group", Write::DeleteUnknownGroup, true, 0, K::DeleteGroup, false);
    row("add phrase", Write::AddPhrase, true, 0, K::AddRecord, true);
    // The engine refuses this one, so the row asks for some engine number without fixing which.
    row("add phrase to a missing group", Write::AddPhraseToMissingGroup, false, AnyEngineError,
        K::AddRecord, false);
    row("update phrase", Write::UpdatePhrase, true, 0, K::ChangeRecord, true);
    row("update missing phrase", Write::UpdateMissingPhrase, false, none, K::ChangeRecord, false);
    row("delete phrase", Write::DeletePhrase, true, 0, K::DeleteRecord, true);
    // "Coins" has a phrase, but not this one, so the answer is "no record found". In the next row
    // the group has no phrases to look through, and the store reports a missing current record
    // instead.
    row("delete phrase of another group", Write::DeletePhraseOfOtherGroup, false, 0,
        K::NoRecordFound, false);
    row("delete phrase of a group without phrases", Write::DeletePhraseOfEmptyGroup, false, none,
        K::DeleteRecord, false);
    row("add tracked auction", Write::AddTracked, true, 0, K::AddRecord, true);
    // With 256 characters the engine refuses the row instead of cutting the text short; the row
    // with 255 marks the other side of the limit.
    row("add tracked auction, title over 255", Write::AddTrackedLongTitle, false, AnyEngineError,
        K::AddRecord, false);
    row("add tracked auction, item number over 255", Write::AddTrackedLongItemNumber, false,
        AnyEngineError, K::AddRecord, false);
    row("add tracked auction, title and item number of 255", Write::AddTrackedLongestTexts, true, 0,
        K::AddRecord, true);
    row("delete tracked auction", Write::DeleteTracked, true, 0, K::DeleteRecord, true);
    row("delete missing tracked auction", Write::DeleteMissingTracked, false, 0, K::NoRecordFound,
        false);
}

void tst_Mod_bwn1_Database::writes()
{
    QFETCH(Write, write);
    QFETCH(bool, ok);
    QFETCH(int, number);
    QFETCH(StoreErrorKind, kind);
    QFETCH(bool, changes);

    Fixture f;
    QVERIFY(f.opened);
    const Seeded s = seed(f);
    // Without this check a failed seed would aim the writes at ids of 0 or -1 and give misleading
    // errors further on.
    QVERIFY(s.phrase > 0 && s.stampPhrase > 0 && s.tracked > 0);
    // Read over a second connection, so it shows what was committed to the file and not what the
    // store holds in its own connection.
    const QStringList before = StoreCheck(f.storePath()).dump();

    const std::optional<StoreError> error = runWrite(f.store, write, s);
    // No error means success, so the negated optional is compared with the expected ok.
    QCOMPARE(!error, ok);
    if (error)
        compareError(*error, number, kind);
    // Checks both directions: a write expected to change the store must leave a difference, and a
    // refused or empty one must leave none in any of the three tables.
    QCOMPARE(StoreCheck(f.storePath()).dump() != before, changes);
    QVERIFY(f.dialogs.messages().isEmpty());
}

void tst_Mod_bwn1_Database::lockedStore_data()
{
    QTest::addColumn<Write>("write");
    QTest::addColumn<StoreErrorKind>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<milliseconds>("busyTimeout");
    using K = StoreErrorKind;
    // With 20 milliseconds for each row, the whole table of locked writes runs quickly; just the
    // last row waits for the program's full time.
    const milliseconds brief = ShortBusyTimeout;
    QTest::newRow("add group") << Write::AddGroup << K::AddGroup << NotAdded << brief;
    QTest::newRow("rename group") << Write::RenameGroup << K::RenameGroup << NotModified << brief;
    QTest::newRow("delete group") << Write::DeleteGroup << K::DeleteGroup << NotDeleted << brief;
    QTest::newRow("add phrase") << Write::AddPhrase << K::AddRecord << NotAdded << brief;
    QTest::newRow("update phrase")
        << Write::UpdatePhrase << K::ChangeRecord << NotModified << brief;
    QTest::newRow("delete phrase") << Write::DeletePhrase << K::DeleteRecord << NotDeleted << brief;
    QTest::newRow("add tracked auction") << Write::AddTracked << K::AddRecord << NotAdded << brief;
    QTest::newRow("delete tracked auction")
        << Write::DeleteTracked << K::DeleteRecord << NotDeleted << brief;
    // The program's own wait ends too: a store held for good is an error, never a hang.
    QTest::newRow("add group, the program's wait")
        << Write::AddGroup << K::AddGroup << NotAdded << Mod_bwn1_Database::DefaultBusyTimeout;
}

void tst_Mod_bwn1_Database::lockedStore()
{
    QFETCH(Write, write);
    QFETCH(StoreErrorKind, kind);
    QFETCH(QString, message);
    QFETCH(milliseconds, busyTimeout);

    Fixture f(busyTimeout);
    QVERIFY(f.opened);
    // The rows must be in place before the lock is taken, as seeding writes to the store too.
    const Seeded s = seed(f);
    const QStringList before = StoreCheck(f.storePath()).dump();
    {
        OtherWriter other(f.storePath());
        // If the lock had not been taken, the write below would succeed and the failure would
        // point at the wrong place.
        QVERIFY(other.holding());
        const std::optional<StoreError> error = runWrite(f.store, write, s);
        QVERIFY(error);
        // The number must be exactly SQLite's "busy", so an error with some other cause does not
        // pass, while the kind still tells which write was tried.
        compareError(*error, Busy, kind);
        compareMessage(*error, message, DatabaseError, DialogMessage::Icon::Warning);
        // Let go before the dump, and checked, so that the comparison sees the store without the
        // other program's row and the repeated write finds it free.
        QVERIFY(other.letGo());
    }
    // Neither the refused write nor the row that was rolled back may be left in the file, and the
    // ids from seed() stay good for the second try.
    QCOMPARE(StoreCheck(f.storePath()).dump(), before);
    QVERIFY(f.dialogs.messages().isEmpty());
    // Once the other program lets go, the same write goes through.
    QVERIFY(!runWrite(f.store, write, s));
}

void tst_Mod_bwn1_Database::briefHoldIsWaitedFor()
{
    // With the program's wait, a write outlasts another program that holds the store a moment.
    Fixture f(Mod_bwn1_Database::DefaultBusyTimeout);
    QVERIFY(f.opened);
    // Starts at zero, so acquire() below blocks until the other thread has tried to take the lock.
    // Without it the write could run first and meet no lock at all.
    QSemaphore locked;
    // Plain bools are enough: the other thread writes them, and this one reads them only after
    // wait() has returned.
    bool held = false;
    bool released = false;
    // The OtherWriter is made inside the thread because a Qt database connection may be used only
    // by the thread that created it.
    QThread* other = QThread::create([&] {
        OtherWriter writer(f.storePath());
        held = writer.holding();
        // Released whether or not the lock was taken; otherwise a failure in this thread would
        // leave the test waiting for good.
        locked.release();
        // Far shorter than the 10 seconds allowed for the thread, and it must also stay below the
        // store's default wait for the write to get through.
        QThread::msleep(300);
        released = writer.letGo();
    });
    other->start();
    locked.acquire();
    const StoreResult<bool> added = f.store.DB_AddSearchGroup(QStringLiteral("Medals"));
    // The thread must have ended before it is deleted and before the locals it refers to go away,
    // so its findings are checked only after this.
    QVERIFY(other->wait(10000));
    delete other;
    QVERIFY(held);
    QVERIFY(released);
    // The error may be read only when there is one, so the message is chosen by the result.
    QVERIFY2(added, added ? "" : qPrintable(errorText(added.error())));
    QCOMPARE(f.store.searchGroups(), QStringList { QStringLiteral("Medals") });
}

void tst_Mod_bwn1_Database::emptyStore_data()
{
    QTest::addColumn<Write>("write");
    QTest::addColumn<StoreErrorKind>("kind");
    QTest::addColumn<QString>("message");
    // With nothing to choose from, the store itself fails, as a record set with no current row.
    QTest::newRow("rename group") << Write::RenameGroup << StoreErrorKind::RenameGroup
                                  << NotModified;
    QTest::newRow("delete tracked auction")
        << Write::DeleteTracked << StoreErrorKind::DeleteRecord << NotDeleted;
}

void tst_Mod_bwn1_Database::emptyStore()
{
    QFETCH(Write, write);
    QFETCH(StoreErrorKind, kind);
    QFETCH(QString, message);
    Fixture f;
    QVERIFY(f.opened);
    // No rows are seeded, so these ids are made up and match nothing. On an empty table the error
    // is a missing current record; with other rows present, the same calls would give "category
    // not found" or "no record found", as in writes().
    const std::optional<StoreError> error = runWrite(f.store, write, Seeded { 1, 2, 1 });
    QVERIFY(error);
    compareError(*error, StoreError::NoCurrentRecord, kind);
    compareMessage(*error, message, DatabaseError, DialogMessage::Icon::Warning);
    QVERIFY(f.dialogs.messages().isEmpty());
}

void tst_Mod_bwn1_Database::addGroup_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("expected");
    // An empty message means that the call is expected to succeed.
    QTest::addColumn<QString>("message");

    const QStringList coins { QStringLiteral("Coins") };
    QTest::newRow("plain") << QStringList() << QStringLiteral("Coins") << coins << QString();
    QTest::newRow("spaces trimmed")
        << QStringList() << QStringLiteral("  Coins   ") << coins << QString();
    // Spaces at the ends go, but the two between the words stay.
    QTest::newRow("inner spaces kept") << QStringList() << QStringLiteral(" Old  Coins ")
                                       << QStringList { QStringLiteral("Old  Coins") } << QString();
    // No name and a name of spaces are both accepted quietly: no message, and no group.
    QTest::newRow("empty") << QStringList() << QString() << QStringList() << QString();
    QTest::newRow("only spaces") << QStringList() << QStringLiteral("    ") << QStringList()
                                 << QString();
    QTest::newRow("duplicate") << coins << QStringLiteral("Coins") << coins << DuplicateAdded;
    QTest::newRow("duplicate other case")
        << coins << QStringLiteral("cOINS") << coins << DuplicateAdded;
    // The name is trimmed before it is compared, so spaces around it do not get a second "Coins"
    // into the store.
    QTest::newRow("duplicate after trimming")
        << coins << QStringLiteral(" COINS ") << coins << DuplicateAdded;
    // Must come back letter for letter, which shows that the name reaches the engine as a value
    // and not as part of the statement.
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
    // qAsConst keeps the loop from detaching the shared list, which a range-for over a non-const
    // Qt container may do.
    for (const QString& e : qAsConst(existing))
        QVERIFY(f.addGroup(e));
    const StoreResult<bool> added = f.store.DB_AddSearchGroup(name);
    QCOMPARE(added.ok(), message.isEmpty());
    if (added) {
        // The value must be true exactly when the list has grown: from 0 to 1 names for "plain",
        // but from 0 to 0 for "only spaces".
        QCOMPARE(added.value(), expected.size() > existing.size());
    } else {
        QCOMPARE(added.error().kind, StoreErrorKind::AddGroup);
        QCOMPARE(added.error().number, StoreError::DuplicateKey);
        compareMessage(added.error(), message, DatabaseError, DialogMessage::Icon::Warning);
    }
    QCOMPARE(f.store.searchGroups(), expected);
    // The table is read directly as well, so a list the store kept in memory could not hide a row
    // that was not written.
    StoreCheck check(f.storePath());
    QCOMPARE(check.column(QStringLiteral("SELECT category_name FROM search_category")), expected);
    QVERIFY(f.dialogs.messages().isEmpty());
}

void tst_Mod_bwn1_Database::groupsInOrderOfAdding()
{
    Fixture f;
    QVERIFY(f.opened);
    QVERIFY(f.store.searchGroups().isEmpty());
    // Neither in alphabetical order nor all in one letter case, so any sorting by name would show.
    const QStringList names { "zebra", "Apple", "mango", "banana" };
    for (const QString& n : names) {
        // Added with leading spaces, while the comparison below expects the bare name, which also
        // checks the trimming at each step.
        const StoreResult<bool> added = f.store.DB_AddSearchGroup(QStringLiteral("  ") + n);
        QVERIFY(added);
        QVERIFY(added.value());
        QCOMPARE(f.store.searchGroups().last(), n);
    }
    QCOMPARE(f.store.searchGroups(), names);
    // A plain query of the table, without an order, keeps the same order.
    QCOMPARE(StoreCheck(f.storePath())
                 .column(QStringLiteral("SELECT category_name FROM search_category")),
        names);
    // A renamed group keeps its place; a deleted one leaves the others in theirs.
    QVERIFY(f.store.DB_RenameSearchGroup(QStringLiteral("MANGO"), QStringLiteral(" Kiwi ")));
    // Renaming keeps the spaces around " Kiwi ", although adding a group would have trimmed them.
    QCOMPARE(f.store.searchGroups(), (QStringList { "zebra", "Apple", " Kiwi ", "banana" }));
    const StoreResult<bool> deleted = f.store.DB_DeleteSearchGroup(QStringLiteral("apple"));
    QVERIFY(deleted);
    QVERIFY(deleted.value());
    QCOMPARE(f.store.searchGroups(), (QStringList { "zebra", " Kiwi ", "banana" }));
    QVERIFY(f.dialogs.messages().isEmpty());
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
    // A group must not count as a duplicate of itself; a check that looked for the new name among
    // all groups would refuse this.
    QTest::newRow("own name") << "Coins"
                              << "Coins" << unchanged << QString() << QString();
    // Names are equal apart from letter case, yet the new spelling has to be stored.
    QTest::newRow("own name in other case")
        << "Coins"
        << "coins" << QStringList { "coins", stamps } << QString() << QString();
    QTest::newRow("new name kept as given")
        << "Coins"
        << " Coins 2 " << QStringList { " Coins 2 ", stamps } << QString() << QString();
    // "STAMPS" is taken by "Stamps" in any letter case, so both groups keep their names.
    QTest::newRow("name of another group")
        << "Coins"
        << "STAMPS" << unchanged << DuplicateModified << DatabaseError;
    // The title differs from that of a database error, as the store turns this down itself and the
    // engine is not at fault.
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
    // Added first, so the group to be renamed stands at index 0, where the check for its place
    // looks.
    QVERIFY(f.addGroup(QStringLiteral("Coins")));
    QVERIFY(f.addGroup(QStringLiteral("Stamps")));
    const StoreResult<void> renamed = f.store.DB_RenameSearchGroup(current, newName);
    QCOMPARE(renamed.ok(), message.isEmpty());
    QCOMPARE(f.store.searchGroups(), expected);
    StoreCheck check(f.storePath());
    // Read without an order, so a rename done by deleting and adding again would move the group to
    // the end and be noticed.
    QCOMPARE(check.column(QStringLiteral("SELECT category_name FROM search_category")), expected);
    if (renamed) {
        // The renamed group keeps its place.
        QCOMPARE(f.store.searchGroups().value(0), newName);
    } else {
        compareMessage(renamed.error(), message, title, DialogMessage::Icon::Warning);
    }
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
    // Both names match no group: the call succeeds, and its value of false is the one sign that
    // nothing was deleted.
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
    QVERIFY(f.addGroup(QStringLiteral("Empty")));
    // Phrases come in the order of adding, trimmed, under their group's name in any case.
    const QStringList texts { "zinc cent", "  Buffalo nickel  ", "aureus" };
    const QStringList trimmed { "zinc cent", "Buffalo nickel", "aureus" };
    QList<qint32> ids;
    // The group is named in lower case although it was added as "Coins", so adding a phrase must
    // find it regardless of case.
    for (const QString& t : texts)
        ids.append(f.addPhrase(QStringLiteral("coins"), t));
    // Ids rise with each add, and the first is above 0, so none of them is the -1 of a failed add.
    // The comparisons with ids below then check the order too.
    QVERIFY(ids.at(0) > 0 && ids.at(0) < ids.at(1) && ids.at(1) < ids.at(2));
    // A phrase in another group, which must stay out of the lists of "Coins" and outlive the
    // deletion of that group.
    QVERIFY(f.addPhrase(QStringLiteral("Stamps"), QStringLiteral("penny black")) > 0);
    QCOMPARE(idsOf(f.store.DB_GetGroupPhrases(QStringLiteral("COINS"))), ids);
    QCOMPARE(textsOf(f.store.DB_GetGroupPhrases(QStringLiteral("Coins"))), trimmed);
    QVERIFY(f.store.DB_GetGroupPhrases(QStringLiteral("Empty")).isEmpty());

    // Phrases are stored under their group's name, so a rename has to carry them along: the same
    // ids must turn up under the new name and none under the old.
    QVERIFY(f.store.DB_RenameSearchGroup(QStringLiteral("Coins"), QStringLiteral("Old Coins")));
    QVERIFY(f.store.DB_GetGroupPhrases(QStringLiteral("Coins")).isEmpty());
    const QVector<GroupPhrase> renamed = f.store.DB_GetGroupPhrases(QStringLiteral("OLD COINS"));
    QCOMPARE(idsOf(renamed), ids);
    QCOMPARE(textsOf(renamed), trimmed);

    QVERIFY(f.store.DB_DeleteSearchPhrase(QStringLiteral("Old Coins"), ids.at(1)));
    QCOMPARE(idsOf(f.store.DB_GetGroupPhrases(QStringLiteral("Old Coins"))),
        (QList<qint32> { ids.at(0), ids.at(2) }));
    const StoreResult<bool> deleted = f.store.DB_DeleteSearchGroup(QStringLiteral("Old Coins"));
    QVERIFY(deleted && deleted.value());
    QVERIFY(f.store.DB_GetGroupPhrases(QStringLiteral("Old Coins")).isEmpty());
    // Asks for each phrase by its id, since a list by group name would also be empty if the rows
    // were left behind without their group.
    for (const qint32 id : ids)
        QVERIFY(!f.store.DB_GetSearchPhrase(id));
    // A group added again under the old name starts without phrases.
    QVERIFY(f.addGroup(QStringLiteral("Old Coins")));
    // Rows left over under this name would come back to life here.
    QVERIFY(f.store.DB_GetGroupPhrases(QStringLiteral("Old Coins")).isEmpty());
    QCOMPARE(StoreCheck(f.storePath()).column(QStringLiteral("SELECT phrase_1 FROM search_Phrase")),
        QStringList { "penny black" });
    QVERIFY(f.dialogs.messages().isEmpty());
}

void tst_Mod_bwn1_Database::phraseRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<WordOption>("wordOption");
    // Used as given for two of the yes/no fields and reversed for the third.
    QTest::addColumn<bool>("flags");
    // A common beginning for the text fields; the test adds a different ending for most of them.
    QTest::addColumn<QString>("other");
    QTest::addColumn<int>("storedWordOption");

    QTest::newRow("all set") << "morgan dollar" << WordOption::ExactPhrase << true << "Coins|11116"
                             << 3;
    QTest::newRow("nothing set") << "" << WordOption::AllWords << false << "" << 1;
    QTest::newRow("quotes and accents")
        << "Bob's \"crème\" ' OR 1=1 --" << WordOption::AnyWords << true << "€ 10" << 2;
}

void tst_Mod_bwn1_Database::phraseRoundTrip()
{
    QFETCH(QString, text);
    QFETCH(WordOption, wordOption);
    QFETCH(bool, flags);
    QFETCH(QString, other);
    QFETCH(int, storedWordOption);

    Fixture f;
    QVERIFY(f.opened);
    QVERIFY(f.addGroup(QStringLiteral("Coins")));
    SearchOptions in;
    in.category_name = QStringLiteral("coins");
    // Spaces are put around the text because the store trims it; the comparison further down
    // expects the bare text. For the row with empty text, this leaves only spaces and must come
    // back empty.
    in.phrase_1 = QStringLiteral(" ") + text + QStringLiteral("  ");
    in.word_option = wordOption;
    in.title_desc = flags;
    // The different endings make each field's text unlike the others, so two columns swapped on
    // writing or reading would be noticed.
    in.text_exc = other + QStringLiteral("x");
    in.web_site = other + QStringLiteral("w");
    in.buy_it_now = flags;
    // The opposite of the other two flags, so a mix-up between the yes/no columns shows in each
    // row.
    in.paypal = !flags;
    in.category = other;
    in.price_min = other + QStringLiteral("1");
    in.price_max = other + QStringLiteral("2");
    in.region = other + QStringLiteral("r");
    in.country = other + QStringLiteral("c");
    // Never stored.
    in.sort_property = SortOrder::LowestPriceFirst;
    in.search_completed = true;
    in.records_per_page = QStringLiteral("50");

    const StoreResult<qint32> id = f.store.DB_AddSearchPhrase(in);
    QVERIFY(id);
    // The phrase was added under "coins" and is looked up under "Coins".
    QCOMPARE(
        idsOf(f.store.DB_GetGroupPhrases(QStringLiteral("Coins"))), QList<qint32> { id.value() });
    const std::optional<SearchOptions> out = f.store.DB_GetSearchPhrase(id.value());
    QVERIFY(out);
    QCOMPARE(out->phrase_id, QString::number(id.value()));
    // The phrase gives back the spelling it was added with, "coins", not the one its group was
    // created with.
    QCOMPARE(out->category_name, in.category_name);
    QCOMPARE(out->phrase_1, text);
    QCOMPARE(out->word_option, in.word_option);
    QCOMPARE(out->title_desc, in.title_desc);
    QCOMPARE(out->text_exc, in.text_exc);
    QCOMPARE(out->web_site, in.web_site);
    QCOMPARE(out->buy_it_now, in.buy_it_now);
    QCOMPARE(out->paypal, in.paypal);
    QCOMPARE(out->category, in.category);
    QCOMPARE(out->price_min, in.price_min);
    QCOMPARE(out->price_max, in.price_max);
    QCOMPARE(out->region, in.region);
    QCOMPARE(out->country, in.country);
    // The store holds no sort, completed choice or record count.
    QVERIFY(out->sort_property == SortOrder::EndingFirst);
    // True went in; the default coming back shows that this choice is not kept in the row.
    QCOMPARE(out->search_completed, false);
    QVERIFY(out->records_per_page.isEmpty());

    // The columns keep the file's values: 1, 2 or 3 for the word option, -1 and 0 for yes and no.
    StoreCheck check(f.storePath());
    QSqlQuery q(check.db());
    QVERIFY(q.exec(QStringLiteral("SELECT word_option, title_desc, buy_it_now, paypal "
                                  "FROM search_Phrase WHERE phrase_id = %1")
                       .arg(id.value())));
    QVERIFY(q.next());
    // Yes is stored as -1 and not as 1, so the number itself is compared instead of a bool.
    const int yes = flags ? -1 : 0;
    QCOMPARE(q.value(0).toInt(), storedWordOption);
    QCOMPARE(q.value(1).toInt(), yes);
    QCOMPARE(q.value(2).toInt(), yes);
    // Turns yes into no and back: with flags set, yes is -1 and -1 - (-1) gives 0; with flags
    // clear, yes is 0 and the result is -1. That matches paypal being the opposite of the other
    // two.
    QCOMPARE(q.value(3).toInt(), -1 - yes);

    // A search takes the stored fields over its own; its group and unstored choices stay.
    SearchOptions search;
    // These values differ from both the defaults and the stored phrase, so it shows which side
    // each field came from after takeStoredFields().
    search.category_name = QStringLiteral("Chosen group");
    search.sort_property = SortOrder::HighestPriceFirst;
    search.search_completed = true;
    search.records_per_page = QStringLiteral("25");
    // A stored field, set here to something else so that it has to be overwritten.
    search.region = QStringLiteral("old region");
    search.takeStoredFields(*out);
    QCOMPARE(search.phrase_id, out->phrase_id);
    QCOMPARE(search.phrase_1, text);
    QCOMPARE(search.word_option, in.word_option);
    QCOMPARE(search.paypal, in.paypal);
    QCOMPARE(search.region, in.region);
    QCOMPARE(search.category_name, QStringLiteral("Chosen group"));
    QVERIFY(search.sort_property == SortOrder::HighestPriceFirst);
    QCOMPARE(search.search_completed, true);
    QCOMPARE(search.records_per_page, QStringLiteral("25"));

    // The next id not yet given out, a far one, and two that no row can have; each gives no phrase
    // instead of an empty one.
    for (const qint32 missing : { id.value() + 1, 999, 0, -1 })
        QVERIFY(!f.store.DB_GetSearchPhrase(missing));
    QVERIFY(f.dialogs.messages().isEmpty());
}

void tst_Mod_bwn1_Database::oddStoredOptions_data()
{
    // What a phrase row may hold that the program never writes: from another program, or an
    // older file whose columns take any value.
    QTest::addColumn<QString>("wordOption");
    // One SQL value that goes into all three yes/no columns. Like the word option, it is pasted
    // into the INSERT, so the quotes and the x'..' forms decide what type is stored.
    QTest::addColumn<QString>("flag");
    QTest::addColumn<WordOption>("expectedWordOption");
    QTest::addColumn<bool>("expectedFlag");

    const auto all = WordOption::AllWords;
    QTest::newRow("as written: 1 and 0") << "1"
                                         << "0" << all << false;
    QTest::newRow("as written: 2 and -1") << "2"
                                          << "-1" << WordOption::AnyWords << true;
    QTest::newRow("as written: 3 and -1") << "3"
                                          << "-1" << WordOption::ExactPhrase << true;
    QTest::newRow("never edited: 0 and 0") << "0"
                                           << "0" << all << false;
    // A word option outside 1 to 3 falls back to all words, while any whole number but 0 counts as
    // yes.
    QTest::newRow("out of range: 7 and 1") << "7"
                                           << "1" << all << true;
    QTest::newRow("negative: -1 and -2") << "-1"
                                         << "-2" << all << true;
    // Cut to 16 bits, 65538 would read as 2, any words, and 65536 as 0, no. The expected all words
    // and yes show that the full number is looked at.
    QTest::newRow("beyond 16 bits: 65538 and 65536") << "65538"
                                                     << "65536" << all << true;
    // Text that holds a whole number is read as that number, and so is a real without a fraction
    // in the row after it.
    QTest::newRow("numbers as text") << "'3'"
                                     << "'-1'" << WordOption::ExactPhrase << true;
    QTest::newRow("whole reals") << "2.0"
                                 << "-1.0" << WordOption::AnyWords << true;
    // Not rounded or cut: 2.5 does not become 2 and so falls back to all words, and 0.5 is not a
    // yes.
    QTest::newRow("fractions") << "2.5"
                               << "0.5" << all << false;
    QTest::newRow("words") << "'any'"
                           << "'yes'" << all << false;
    QTest::newRow("null") << "NULL"
                          << "NULL" << all << false;
    QTest::newRow("blobs") << "x'02'"
                           << "x'ff'" << all << false;
}

void tst_Mod_bwn1_Database::oddStoredOptions()
{
    QFETCH(QString, wordOption);
    QFETCH(QString, flag);
    QFETCH(WordOption, expectedWordOption);
    QFETCH(bool, expectedFlag);

    Fixture f;
    QVERIFY(f.opened);
    QVERIFY(f.addGroup(QStringLiteral("Coins")));
    {
        // The phrase table as a file without column types or checks has it.
        StoreCheck check(f.storePath());
        QSqlQuery q(check.db());
        // The store is already open and has passed its check for the tables, so it meets the
        // changed table only when it reads the phrase.
        QVERIFY(q.exec(QStringLiteral("DROP TABLE search_Phrase")));
        // Without column types SQLite keeps each value as it was given: '3' stays text and 2.0
        // stays a real. Without checks it also takes numbers that are out of range.
        QVERIFY(q.exec(QStringLiteral(
            "CREATE TABLE search_Phrase (phrase_id INTEGER PRIMARY KEY AUTOINCREMENT, "
            "category_name, phrase_1, word_option, title_desc, text_exc, web_site, buy_it_now, "
            "paypal, category, price_min, price_max, region, country)")));
        // The id 7 is fixed by the statement, so the phrase can be asked for without looking it
        // up. %2 stands there three times and one arg() call fills them all.
        QVERIFY2(q.exec(QStringLiteral("INSERT INTO search_Phrase (phrase_id, category_name, "
                                       "phrase_1, word_option, title_desc, text_exc, web_site, "
                                       "buy_it_now, paypal, category, price_min, price_max, "
                                       "region, country) VALUES (7, 'Coins', 'odd', %1, %2, "
                                       "'x', 'ebay', %2, %2, 'Coins', '1', '2', '', 'Italy')")
                            .arg(wordOption, flag)),
            qPrintable(q.lastError().text()));
    }
    const std::optional<SearchOptions> o = f.store.DB_GetSearchPhrase(7);
    QVERIFY(o);
    QCOMPARE(o->word_option, expectedWordOption);
    QCOMPARE(o->title_desc, expectedFlag);
    QCOMPARE(o->buy_it_now, expectedFlag);
    QCOMPARE(o->paypal, expectedFlag);
    QCOMPARE(o->phrase_1, QStringLiteral("odd"));
    QCOMPARE(o->text_exc, QStringLiteral("x"));
    QCOMPARE(o->country, QStringLiteral("Italy"));

    // Written back, the phrase holds the file's own values again.
    SearchOptions back = *o;
    // Nothing is edited: writing back what was read is enough to replace the odd values by the
    // usual ones.
    QVERIFY(f.store.DB_UpdateSearchPhrase(back));
    StoreCheck check(f.storePath());
    const int yes = expectedFlag ? -1 : 0;
    // The stored numbers are worked out here by hand, so the test does not lean on the store's own
    // conversion.
    const int word = expectedWordOption == WordOption::AnyWords ? 2
        : expectedWordOption == WordOption::ExactPhrase         ? 3
                                                                : 1;
    // Joins the four columns into one text; the row "out of range" must give "1,-1,-1,-1". A NULL
    // left in any of them would make the whole text NULL and the comparison fail.
    QCOMPARE(check.column(QStringLiteral("SELECT word_option || ',' || title_desc || ',' || "
                                         "buy_it_now || ',' || paypal FROM search_Phrase")),
        QStringList { QStringLiteral("%1,%2,%2,%2").arg(word).arg(yes) });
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
    // Starting from the phrase as read keeps its phrase_id, which is what tells the update which
    // row to change.
    SearchOptions o = *before;
    o.category_name = QStringLiteral("Elsewhere"); // the group never changes here
    o.phrase_1 = QStringLiteral("   two changed ");
    o.word_option = WordOption::AnyWords;
    o.paypal = true;
    o.country = QStringLiteral("Italy");
    QVERIFY(f.store.DB_UpdateSearchPhrase(o));

    const QVector<GroupPhrase> phrases = f.store.DB_GetGroupPhrases(QStringLiteral("Coins"));
    // The changed phrase keeps both its id and its place in the list.
    QCOMPARE(idsOf(phrases), (QList<qint32> { first, second }));
    QCOMPARE(textsOf(phrases), (QStringList { "one", "two changed" }));
    const std::optional<SearchOptions> back = f.store.DB_GetSearchPhrase(second);
    QVERIFY(back);
    QCOMPARE(back->phrase_1, QStringLiteral("two changed"));
    // The group named in the update is ignored and the phrase stays under "Coins".
    QCOMPARE(back->category_name, QStringLiteral("Coins"));
    QCOMPARE(back->word_option, WordOption::AnyWords);
    QCOMPARE(back->paypal, true);
    QCOMPARE(back->country, QStringLiteral("Italy"));
    // The neighbour in the same group must be untouched, so the update has to be limited to one
    // id.
    QCOMPARE(f.store.DB_GetSearchPhrase(first)->phrase_1, QStringLiteral("one"));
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
    // In another group, to show that a good id alone is not enough to delete a phrase.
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
    // Read from the table itself, so the phrase of "Stamps" is seen to be still there as well.
    QCOMPARE(check.column(QStringLiteral("SELECT phrase_1 FROM search_Phrase ORDER BY phrase_id")),
        (QStringList { "a", "c", "s" }));

    // A group without phrases gives nothing to delete from: an error of the store.
    const StoreResult<void> deleted
        = f.store.DB_DeleteSearchPhrase(QStringLiteral("no such group"), a);
    QVERIFY(!deleted);
    // Here the store reports a database error, and not "No record found." as above, because there
    // was no list to look through.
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
    // At midnight, so that adding days gives each auction its own tracked date.
    const QDateTime day(QDate(2023, 12, 31), QTime(0, 0));
    // Milliseconds, a leap day and an auction without a readable end all come back as they went.
    const QVector<QDateTime> ends { QDateTime(QDate(2024, 1, 2), QTime(21, 7, 5, 123)),
        QDateTime(QDate(2024, 2, 29), QTime(0, 0)), QDateTime() };
    QVector<qint32> ids;
    for (int i = 0; i < ends.size(); ++i) {
        // The track id of 999 is not used: the store gives out its own ids, which are the ones
        // collected here.
        const StoreResult<qint32> id = f.store.DB_AddTrackedAuction({ 999, day.addDays(i),
            QStringLiteral("Item %1").arg(i), QStringLiteral("http://ebay.localhost/ws/%1").arg(i),
            QString::number(100 + i), ends.at(i) });
        QVERIFY(id);
        ids.append(id.value());
    }
    QVERIFY(ids.at(0) < ids.at(1) && ids.at(1) < ids.at(2));

    const QVector<TrackedAuction> rows = f.store.DB_GetTrackedAuctions();
    QCOMPARE(rows.size(), 3);
    for (int k = 0; k < rows.size(); ++k) {
        // Turns a place in the result into the order of adding: with three rows, k = 0 gives i =
        // 2, the one added last.
        const int i = rows.size() - 1 - k; // newest first
        const TrackedAuction& a = rows.at(k);
        QCOMPARE(a.trackId, ids.at(i));
        QCOMPARE(a.tracked, day.addDays(i));
        QCOMPARE(a.title, QStringLiteral("Item %1").arg(i));
        QCOMPARE(a.url, QStringLiteral("http://ebay.localhost/ws/%1").arg(i));
        QCOMPARE(a.itemNumber, QString::number(100 + i));
        QCOMPARE(a.endDate, ends.at(i));
        // Validity is compared on its own too, so an auction without an end cannot pass with some
        // real date in its place.
        QCOMPARE(a.endDate.isValid(), ends.at(i).isValid());
    }

    QVERIFY(f.store.DB_DeleteTrackedAuction(ids.at(1)));
    const QVector<TrackedAuction> left = f.store.DB_GetTrackedAuctions();
    QCOMPARE(left.size(), 2);
    QCOMPARE(left.at(0).trackId, ids.at(2));
    QCOMPARE(left.at(1).trackId, ids.at(0));
    // A new auction after a delete is still the newest.
    const StoreResult<qint32> later = f.store.DB_AddTrackedAuction({ 0, day, {}, {}, {}, day });
    QVERIFY(later);
    // Ids go on rising after a delete, and the list relies on that to show the newest first. This
    // auction has the earliest tracked date again, so a list sorted by that date would not put it
    // on top.
    QVERIFY(later.value() > ids.at(2));
    QCOMPARE(f.store.DB_GetTrackedAuctions().first().trackId, later.value());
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
        // Looks at the stored text itself, since the store reading back its own dates would not
        // show in what form they were written.
        StoreCheck check(f.storePath());
        QSqlQuery q(check.db());
        QVERIFY(q.prepare(QStringLiteral(
            "SELECT bookmark_date, end_date FROM Auction_Track WHERE track_id = ?")));
        q.addBindValue(id.value());
        QVERIFY(q.exec());
        QVERIFY(q.next());
        // ISO text with milliseconds; a format without them would lose the 123 of the end date
        // compared in the next line.
        QCOMPARE(QDateTime::fromString(q.value(0).toString(), Qt::ISODateWithMs), tracked);
        QCOMPARE(QDateTime::fromString(q.value(1).toString(), Qt::ISODateWithMs), end);
    }
    const QVector<TrackedAuction> rows = f.store.DB_GetTrackedAuctions();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).trackId, id.value());
    QCOMPARE(rows.at(0).tracked, tracked);
    QCOMPARE(rows.at(0).endDate, end);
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
    // Only midnight itself hides the time, so one second later it must appear, written as 12 and
    // not 0 in the 12-hour clock.
    QTest::newRow("one second past midnight")
        << QDateTime(QDate(2024, 1, 2), QTime(0, 0, 1)) << QStringLiteral("1/2/24 12:00:01 AM");
    // The same day as in the first row, which showed no time. The formatter that is kept between
    // rows has met this day before, so the order of the rows matters here.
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
    // A new formatter and the kept one must give the same text. The loop takes a copy because the
    // text is changed below.
    for (QString got : { GeneralDate().text(dt), kept.text(dt) }) {
        got.replace(
            QChar(0x202f), QLatin1Char(' ')); // newer locale data put a narrow space before PM
        QCOMPARE(got, text);
    }
}

// Written out instead of using a QtTest macro, because the environment has to be set before Qt
// first looks up the system locale.
int main(int argc, char** argv)
{
    // Dates are given out in the system's format; pin it.
    qputenv("LC_ALL", "en_US.UTF-8");
    // LC_ALL overrules LANG; with both set, no value from the machine that runs the tests is left
    // to decide the date format.
    qputenv("LANG", "en_US.UTF-8");
    // Has to exist before the tests run, as Qt loads the SQL driver plugin through it.
    QCoreApplication app(argc, argv);
    tst_Mod_bwn1_Database test;
    // Tells QtTest where this source file is, as its own main macros do, so that test data can be
    // found relative to it.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mod_bwn1_database.moc"
