// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptedDialogs.h"
#include "StoreCheck.h"
#include "StoreFixture.h"
#include "TestFolder.h"
#include "manage/StoreErrorMessage.h"
#include "store/Mod_bwn1_Database.h"

#include <QtTest>

// The typed store: rows come back as structs, a failed write gives back its error, and nothing
// is ever shown to the user.

Q_DECLARE_METATYPE(StoreErrorKind)
Q_DECLARE_METATYPE(DialogMessage::Icon)

namespace {

// Engine error numbers vary with the failure; a case that expects one of them says so.
constexpr int AnyEngineError = -1;
// SQLITE_BUSY: another connection holds the write lock.
constexpr int Busy = 5;

// The shared store fixture, with what these tests add to it.
struct Fixture : StoreFixture {
    // Gives the new phrase's id, or -1 when the store refuses it, so callers can test for a
    // positive id.
    qint32 addPhrase(const QString& group, const QString& text)
    {
        SearchOptions o;
        o.category_name = group;
        o.phrase_1 = text;
        const StoreResult<qint32> id = store.DB_AddSearchPhrase(o);
        return id ? id.value() : -1;
    }
};

// Puts both halves of an error into the failure message, for example "{5, kind 2}", as a bare
// failed comparison would show neither.
QString errorText(const StoreError& e)
{
    return QStringLiteral("{%1, kind %2}").arg(e.number).arg(int(e.kind));
}

// Checks the kind first and then the number. A failed check returns from this helper only: the
// test is marked as failed, but its caller runs on.
void compareError(const StoreError& got, int number, StoreErrorKind kind)
{
    QVERIFY2(got.kind == kind, qPrintable(errorText(got)));
    if (number == AnyEngineError) {
        // Even when the exact number is left open, it must be non-zero and must not be one of the
        // store's own two codes, which tests expect by name.
        QVERIFY2(got.number != 0 && got.number != StoreError::DuplicateKey
                && got.number != StoreError::NoCurrentRecord,
            qPrintable(errorText(got)));
    } else {
        QCOMPARE(got.number, number);
    }
}

// Each write of the typed store, on a store holding group "Coins" with phrase "a" and one tracked
// auction; gives the outcome as an error, or nothing when it succeeded.
enum class Write {
    AddGroup,
    AddEmptyGroup,
    AddDuplicateGroup,
    RenameGroup,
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
    DeletePhraseOfOtherGroup,
    DeletePhraseOfEmptyGroup,
    AddTracked,
    AddTrackedLongTitle,
    DeleteTracked,
    DeleteMissingTracked,
};

}

Q_DECLARE_METATYPE(Write)

namespace {

// Ids of the rows made by seed(). A field stays 0 if seeding stopped before it and is -1 if its
// own insert failed, so only positive values are usable.
struct Seeded {
    qint32 phrase = 0;
    qint32 stampPhrase = 0;
    qint32 tracked = 0;
};

// Runs exactly one write with fixed arguments, so that the seeded, locked and empty store tests
// can share the same operations. The arguments rely on the names that seed() adds.
std::optional<StoreError> runWrite(Mod_bwn1_Database& store, Write write, const Seeded& seed)
{
    // Generic because the calls return results with different value types; the value is dropped
    // and only success or the error is kept.
    auto outcome = [](const auto& result) -> std::optional<StoreError> {
        if (result)
            return std::nullopt;
        return result.error();
    };
    const QDateTime now(QDate(2024, 5, 1), QTime(12, 0));
    // Shared by the phrase cases: a new text "b" for group "Coins", whose seeded phrase is "a", so
    // an update really alters the row.
    SearchOptions o;
    o.category_name = QStringLiteral("Coins");
    o.phrase_1 = QStringLiteral("b");
    switch (write) {
    case Write::AddGroup:
        return outcome(store.DB_AddSearchGroup(QStringLiteral("Medals")));
    case Write::AddEmptyGroup:
        // A name of blanks only is accepted without an error but adds nothing, as the table in
        // writes_data() expects.
        return outcome(store.DB_AddSearchGroup(QStringLiteral("   ")));
    case Write::AddDuplicateGroup:
        // Differs from the seeded "Coins" only in case and outer blanks, and must still count as
        // the same name.
        return outcome(store.DB_AddSearchGroup(QStringLiteral(" cOINS ")));
    case Write::RenameGroup:
        // The group is looked up without regard to case, so "coins" finds "Coins".
        return outcome(
            store.DB_RenameSearchGroup(QStringLiteral("coins"), QStringLiteral("Medals")));
    case Write::RenameToOther:
        // Collides with the seeded group "Stamps", again ignoring case.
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
        // The quotes must be taken as part of a name that matches no group. Pasted into the SQL
        // text, they would turn the condition into one that is true for each row.
        return outcome(store.DB_DeleteSearchGroup(QStringLiteral("' OR '1'='1")));
    case Write::AddPhrase:
        return outcome(store.DB_AddSearchPhrase(o));
    case Write::AddPhraseToMissingGroup:
        o.category_name = QStringLiteral("Bells");
        return outcome(store.DB_AddSearchPhrase(o));
    case Write::UpdatePhrase:
        // SearchOptions carries the phrase id as text, while the store hands it out as a number.
        o.phrase_id = QString::number(seed.phrase);
        return outcome(store.DB_UpdateSearchPhrase(o));
    case Write::UpdateMissingPhrase:
        // Seeding adds only two phrases to a new store, so this id belongs to none of them.
        o.phrase_id = QStringLiteral("777");
        return outcome(store.DB_UpdateSearchPhrase(o));
    case Write::DeletePhrase:
        return outcome(store.DB_DeleteSearchPhrase(QStringLiteral("Coins"), seed.phrase));
    case Write::DeletePhraseOfOtherGroup:
        // The phrase exists but sits in "Stamps". The id alone must not be enough to delete it
        // through "Coins".
        return outcome(store.DB_DeleteSearchPhrase(QStringLiteral("Coins"), seed.stampPhrase));
    case Write::DeletePhraseOfEmptyGroup:
        // "Empty" has no phrases at all, which gives a different error from a group that has
        // phrases but not this one.
        return outcome(store.DB_DeleteSearchPhrase(QStringLiteral("Empty"), seed.phrase));
    case Write::AddTracked:
        return outcome(store.DB_AddTrackedAuction({ 0, now, QStringLiteral("t"), {}, {}, now }));
    case Write::AddTrackedLongTitle:
        // 256 characters, one more than the longest title the store takes.
        return outcome(
            store.DB_AddTrackedAuction({ 0, now, QString(256, QLatin1Char('x')), {}, {}, now }));
    case Write::DeleteTracked:
        return outcome(store.DB_DeleteTrackedAuction(seed.tracked));
    case Write::DeleteMissingTracked:
        // Only one auction is seeded, so the next id is free while the table itself is not empty.
        return outcome(store.DB_DeleteTrackedAuction(seed.tracked + 1));
    }
    // Not reached for any named value, since each case above returns; it gives the function a
    // result on the path after the switch.
    return std::nullopt;
}

// Fills a new store with three groups, one phrase each in "Coins" and "Stamps", and one tracked
// auction. Callers that depend on the ids check them, as a failure here is reported only through
// the returned values.
Seeded seed(Fixture& f)
{
    Seeded s;
    // Stops at the first group that fails and leaves the ids at 0, because the phrases below need
    // their groups.
    if (!f.store.DB_AddSearchGroup(QStringLiteral("Coins"))
        || !f.store.DB_AddSearchGroup(QStringLiteral("Stamps"))
        || !f.store.DB_AddSearchGroup(QStringLiteral("Empty")))
        return s;
    s.phrase = f.addPhrase(QStringLiteral("Coins"), QStringLiteral("a"));
    s.stampPhrase = f.addPhrase(QStringLiteral("Stamps"), QStringLiteral("s"));
    const QDateTime now(QDate(2024, 5, 1), QTime(12, 0));
    const StoreResult<qint32> id
        = f.store.DB_AddTrackedAuction({ 0, now, QStringLiteral("first"), {}, {}, now });
    s.tracked = id ? id.value() : -1;
    return s;
}

}

// Tests that touch a store build their own Fixture, so they share no rows and can run in any
// order. They also check that no dialog was recorded, which holds the store to reporting through
// return values alone.
class tst_TypedStore : public QObject {
    Q_OBJECT
private slots:
    void messages_data();
    void messages();

    void writes_data();
    void writes();
    void lockedStore_data();
    void lockedStore();
    void emptyStore_data();
    void emptyStore();

    void groupsInOrderOfAdding();
    void phrasesFollowTheirGroup();
    void phraseRoundTrip_data();
    void phraseRoundTrip();
    void updateKeepsGroup();
    void trackedAuctionsTyped();
    void storesAreIndependent();
};

// Pairs error numbers with kinds to pin down which of the two picks the wording. The kind decides,
// except that a duplicate key gets its own text when a group is added or renamed.
void tst_TypedStore::messages_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<StoreErrorKind>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<DialogMessage::Icon>("icon");

    const QString dbError = QStringLiteral("Database Error");
    const auto warning = DialogMessage::Icon::Warning;
    // Held as a plain int so that the streamed value has the type of the "number" column, which
    // QtTest checks when the row is filled.
    const int dup = StoreError::DuplicateKey;
    using K = StoreErrorKind;
    QTest::newRow("add group, duplicate")
        << dup << K::AddGroup
        << "This group name already exists. Name must be unique. Record was NOT added." << dbError
        << warning;
    QTest::newRow("add group, other") << Busy << K::AddGroup << NotAdded << dbError << warning;
    QTest::newRow("rename group, duplicate")
        << dup << K::RenameGroup
        << "This group name already exists. Name must be unique. Record was NOT modified."
        << dbError << warning;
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
    // The number 0 still yields the ordinary text for the kind; it is not read as success.
    QTest::newRow("change record, other")
        << 0 << K::ChangeRecord << NotModified << dbError << warning;
    QTest::newRow("delete record, duplicate")
        << dup << K::DeleteRecord << NotDeleted << dbError << warning;
    QTest::newRow("delete record, other")
        << int(StoreError::RecordDeleted) << K::DeleteRecord << NotDeleted << dbError << warning;
    // These last three kinds describe a refused request, not an engine failure, and come with the
    // number 0. They have texts and, in part, titles of their own.
    QTest::newRow("no category entered") << 0 << K::NoCategoryEntered << "No Category Entered !"
                                         << "No Category" << warning;
    QTest::newRow("category not found") << 0 << K::CategoryNotFound << "Category Not Found !"
                                        << "No Category" << warning;
    // The one row without a warning icon, and the one titled with the program's name.
    QTest::newRow("no record found") << 0 << K::NoRecordFound << "No record found."
                                     << "Bidwren 2.0" << DialogMessage::Icon::None;
}

// Checks both ways to the wording, the bare text and the full dialog message, so that the two
// cannot drift apart. No store is needed, since an error is just a number and a kind.
void tst_TypedStore::messages()
{
    QFETCH(int, number);
    QFETCH(StoreErrorKind, kind);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(DialogMessage::Icon, icon);

    const StoreError error { number, kind };
    QCOMPARE(storeErrorText(error), text);
    const DialogMessage m = storeErrorMessage(error);
    QCOMPARE(m.text, text);
    QCOMPARE(m.title, title);
    QCOMPARE(m.icon, icon);
    QCOMPARE(m.buttons, DialogMessage::Buttons::Ok);
}

// "ok" tells whether the write succeeds and "changes" whether the file's contents differ
// afterwards. The two are separate because some writes succeed without doing anything. "number"
// and "kind" are read only for rows that fail.
void tst_TypedStore::writes_data()
{
    QTest::addColumn<Write>("write");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("number");
    QTest::addColumn<StoreErrorKind>("kind");
    QTest::addColumn<bool>("changes");

    using K = StoreErrorKind;
    const int dup = StoreError::DuplicateKey;
    const int none = StoreError::NoCurrentRecord;
    // Takes typed arguments, so that a swapped or missing column shows up when compiling and not
    // while the test runs.
    const auto row = [](const char* name, Write w, bool ok, int number, K kind, bool changes) {
        QTest::newRow(name) << w << ok << number << kind << changes;
    };
    row("add group", Write::AddGroup, true, 0, K::AddGroup, true);
    row("add empty group", Write::AddEmptyGroup, true, 0, K::AddGroup, false);
    row("add duplicate group", Write::AddDuplicateGroup, false, dup, K::AddGroup, false);
    row("rename group", Write::RenameGroup, true, 0, K::RenameGroup, true);
    row("rename to another group's name", Write::RenameToOther, false, dup, K::RenameGroup, false);
    // Refused before any group is looked up by the new name: the error carries no engine number,
    // just the kind for a missing name.
    row("rename to empty", Write::RenameToEmpty, false, 0, K::NoCategoryEntered, false);
    row("rename unknown group", Write::RenameUnknown, false, 0, K::CategoryNotFound, false);
    row("delete group", Write::DeleteGroup, true, 0, K::DeleteGroup, true);
    // Deleting a group that does not exist counts as success, unlike deleting a missing phrase or
    // auction further down.
    row("delete unknown group", Write::DeleteUnknownGroup, true, 0, K::DeleteGroup, false);
    row("add phrase", Write::AddPhrase, true, 0, K::AddRecord, true);
    // The engine itself turns this down, so only the range of the number is checked, through
    // AnyEngineError.
    row("add phrase to a missing group", Write::AddPhraseToMissingGroup, false, AnyEngineError,
        K::AddRecord, false);
    row("update phrase", Write::UpdatePhrase, true, 0, K::ChangeRecord, true);
    // An update that finds no row reports NoCurrentRecord under the kind of the write itself.
    row("update missing phrase", Write::UpdateMissingPhrase, false, none, K::ChangeRecord, false);
    row("delete phrase", Write::DeletePhrase, true, 0, K::DeleteRecord, true);
    // The group has phrases but not this one, so the answer is NoRecordFound with number 0. In the
    // next row the group has none, and the answer is NoCurrentRecord with the kind DeleteRecord.
    row("delete phrase of another group", Write::DeletePhraseOfOtherGroup, false, 0,
        K::NoRecordFound, false);
    row("delete phrase of a group without phrases", Write::DeletePhraseOfEmptyGroup, false, none,
        K::DeleteRecord, false);
    row("add tracked auction", Write::AddTracked, true, 0, K::AddRecord, true);
    row("add tracked auction, title over 255", Write::AddTrackedLongTitle, false, AnyEngineError,
        K::AddRecord, false);
    row("delete tracked auction", Write::DeleteTracked, true, 0, K::DeleteRecord, true);
    // With one auction present, a wrong id gives NoRecordFound; emptyStore() covers the same call
    // on a table without rows.
    row("delete missing tracked auction", Write::DeleteMissingTracked, false, 0, K::NoRecordFound,
        false);
}

// Compares a dump of the whole file before and after the write, so a failed write that left half
// its work behind shows up even in a table it should not touch.
void tst_TypedStore::writes()
{
    QFETCH(Write, write);
    QFETCH(bool, ok);
    QFETCH(int, number);
    QFETCH(StoreErrorKind, kind);
    QFETCH(bool, changes);

    Fixture f;
    QVERIFY(f.opened);
    const Seeded s = seed(f);
    // Without this, a failed seeding would hand ids of 0 or -1 to the write and make the "missing
    // row" cases pass for the wrong reason.
    QVERIFY(s.phrase > 0 && s.stampPhrase > 0 && s.tracked > 0);
    // Taken through a separate StoreCheck, so it shows what reached the file and not what the
    // store under test believes it wrote.
    const QStringList before = StoreCheck(f.storePath()).dump();

    const std::optional<StoreError> error = runWrite(f.store, write, s);
    QCOMPARE(!error, ok);
    // For rows expected to succeed there is no error to look into, and their number and kind stay
    // unused.
    if (error)
        compareError(*error, number, kind);
    QCOMPARE(StoreCheck(f.storePath()).dump() != before, changes);
    QVERIFY(f.dialogs.messages().isEmpty());
}

// Uses only writes that succeed on an unlocked seeded store, so that the lock is the sole cause of
// the failure and the repeat at the end of lockedStore() can be expected to work.
void tst_TypedStore::lockedStore_data()
{
    QTest::addColumn<Write>("write");
    QTest::addColumn<StoreErrorKind>("kind");
    using K = StoreErrorKind;
    QTest::newRow("add group") << Write::AddGroup << K::AddGroup;
    QTest::newRow("rename group") << Write::RenameGroup << K::RenameGroup;
    QTest::newRow("delete group") << Write::DeleteGroup << K::DeleteGroup;
    QTest::newRow("add phrase") << Write::AddPhrase << K::AddRecord;
    QTest::newRow("update phrase") << Write::UpdatePhrase << K::ChangeRecord;
    QTest::newRow("delete tracked auction") << Write::DeleteTracked << K::DeleteRecord;
}

// Holds the write lock from a second connection, expects the write to fail as busy with nothing
// changed, then repeats it without the lock.
void tst_TypedStore::lockedStore()
{
    QFETCH(Write, write);
    QFETCH(StoreErrorKind, kind);

    Fixture f;
    QVERIFY(f.opened);
    const Seeded s = seed(f);
    const QStringList before = StoreCheck(f.storePath()).dump();
    {
        // Another program holds a write transaction on the file.
        StoreCheck other(f.storePath());
        QSqlQuery q(other.db());
        // IMMEDIATE takes the write lock at once. A plain BEGIN would wait until its first write,
        // and the store would find the file free.
        QVERIFY(q.exec(QStringLiteral("BEGIN IMMEDIATE")));
        const std::optional<StoreError> error = runWrite(f.store, write, s);
        QVERIFY(error);
        compareError(*error, Busy, kind);
        // The lock is given up before the block ends; the dump and the repeated write below need
        // the file free again.
        QVERIFY(q.exec(QStringLiteral("ROLLBACK")));
    }
    QCOMPARE(StoreCheck(f.storePath()).dump(), before);
    QVERIFY(f.dialogs.messages().isEmpty());
    // Once the other program lets go, the same write goes through.
    QVERIFY(!runWrite(f.store, write, s));
}

void tst_TypedStore::emptyStore_data()
{
    QTest::addColumn<Write>("write");
    QTest::addColumn<StoreErrorKind>("kind");
    // With nothing to choose from, the store itself fails, as a record set with no current row.
    QTest::newRow("rename group") << Write::RenameGroup << StoreErrorKind::RenameGroup;
    QTest::newRow("delete tracked auction") << Write::DeleteTracked << StoreErrorKind::DeleteRecord;
}

// The same writes meet other errors on a seeded store: there an unknown group gives
// CategoryNotFound and a missing auction NoRecordFound, both with number 0.
void tst_TypedStore::emptyStore()
{
    QFETCH(Write, write);
    QFETCH(StoreErrorKind, kind);
    Fixture f;
    QVERIFY(f.opened);
    // Made-up ids, as nothing has been seeded and no row can match them.
    const std::optional<StoreError> error = runWrite(f.store, write, Seeded { 1, 2, 1 });
    QVERIFY(error);
    compareError(*error, StoreError::NoCurrentRecord, kind);
    QVERIFY(f.dialogs.messages().isEmpty());
}

// The names are neither in alphabetical order nor in one case, so a list sorted by name would not
// pass as one in order of adding.
void tst_TypedStore::groupsInOrderOfAdding()
{
    Fixture f;
    QVERIFY(f.opened);
    QVERIFY(f.store.searchGroups().isEmpty());
    const QStringList names { "zebra", "Apple", "mango", "banana" };
    for (const QString& n : names) {
        // Leading blanks go in here and must be gone in the list compared below.
        const StoreResult<bool> added = f.store.DB_AddSearchGroup(QStringLiteral("  ") + n);
        QVERIFY(added);
        // The value is checked as well as the success, because adding a blank name also succeeds
        // while adding nothing.
        QVERIFY(added.value());
    }
    QCOMPARE(f.store.searchGroups(), names);
    // A rename keeps the group's place in the list. It also keeps the new name's outer blanks,
    // which adding a group strips.
    QVERIFY(f.store.DB_RenameSearchGroup(QStringLiteral("MANGO"), QStringLiteral(" Kiwi ")));
    QCOMPARE(f.store.searchGroups(), (QStringList { "zebra", "Apple", " Kiwi ", "banana" }));
    const StoreResult<bool> deleted = f.store.DB_DeleteSearchGroup(QStringLiteral("apple"));
    QVERIFY(deleted);
    QVERIFY(deleted.value());
    QCOMPARE(f.store.searchGroups(), (QStringList { "zebra", " Kiwi ", "banana" }));
    QVERIFY(f.dialogs.messages().isEmpty());
}

// Follows the phrases of one group through a rename, a single delete and the delete of the group.
void tst_TypedStore::phrasesFollowTheirGroup()
{
    Fixture f;
    QVERIFY(f.opened);
    QVERIFY(f.store.DB_AddSearchGroup(QStringLiteral("Coins")));
    QVERIFY(f.store.DB_AddSearchGroup(QStringLiteral("Empty")));
    const QStringList texts { "zinc cent", "  Buffalo nickel  ", "aureus" };
    QVector<qint32> ids;
    for (const QString& t : texts)
        ids.append(f.addPhrase(QStringLiteral("Coins"), t));
    // Ids must rise in order of adding, since the loop below matches phrases to ids by position.
    QVERIFY(ids.at(0) > 0 && ids.at(0) < ids.at(1) && ids.at(1) < ids.at(2));

    QVERIFY(f.store.DB_RenameSearchGroup(QStringLiteral("Coins"), QStringLiteral("Old Coins")));
    // The old name must find nothing after the rename, while the new one finds all three phrases
    // in any case.
    QVERIFY(f.store.DB_GetGroupPhrases(QStringLiteral("Coins")).isEmpty());
    const QVector<GroupPhrase> phrases = f.store.DB_GetGroupPhrases(QStringLiteral("old coins"));
    QCOMPARE(phrases.size(), 3);
    const QStringList trimmed { "zinc cent", "Buffalo nickel", "aureus" };
    for (int i = 0; i < phrases.size(); ++i) {
        QCOMPARE(phrases.at(i).phraseId, ids.at(i));
        QCOMPARE(phrases.at(i).text, trimmed.at(i));
    }
    QVERIFY(f.store.DB_GetGroupPhrases(QStringLiteral("Empty")).isEmpty());

    QVERIFY(f.store.DB_DeleteSearchPhrase(QStringLiteral("Old Coins"), ids.at(1)));
    QCOMPARE(f.store.DB_GetGroupPhrases(QStringLiteral("Old Coins")).size(), 2);
    QVERIFY(f.store.DB_DeleteSearchGroup(QStringLiteral("Old Coins")));
    QVERIFY(f.store.DB_GetGroupPhrases(QStringLiteral("Old Coins")).isEmpty());
    // Looked up by id, because a phrase left behind by the deleted group would not show in a
    // search by group name.
    QVERIFY(!f.store.DB_GetSearchPhrase(ids.at(0)));
    QVERIFY(f.dialogs.messages().isEmpty());
}

void tst_TypedStore::phraseRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("wordOption");
    QTest::addColumn<bool>("flags");
    QTest::addColumn<QString>("other");

    // The "|" in the text checks that it is stored as an ordinary character in each of the text
    // fields built from it.
    QTest::newRow("all set") << "morgan dollar" << 3 << true << "Coins|11116";
    QTest::newRow("nothing set") << "" << 0 << false << "";
    QTest::newRow("quotes and accents") << "Bob's \"crème\" ' OR 1=1 --" << 2 << true << "€ 10";
}

// Writes one phrase with all fields set and reads it back by id. Fields the store does not keep
// must come back at their defaults.
void tst_TypedStore::phraseRoundTrip()
{
    QFETCH(QString, text);
    QFETCH(int, wordOption);
    QFETCH(bool, flags);
    QFETCH(QString, other);

    Fixture f;
    QVERIFY(f.opened);
    QVERIFY(f.store.DB_AddSearchGroup(QStringLiteral("Coins")));
    const qint16 flag = flags ? SearchOptions::True : SearchOptions::False;
    SearchOptions in;
    in.category_name = QStringLiteral("coins");
    // Blanks are put around the text and must be trimmed off: the row with "" goes in as three
    // blanks and comes back empty.
    in.phrase_1 = QStringLiteral(" ") + text + QStringLiteral("  ");
    in.word_option = qint16(wordOption);
    in.title_desc = flag;
    // The text fields get different endings so that two swapped columns are noticed: "Coins|11116"
    // becomes "Coins|11116x" here and "Coins|11116w" in the next field.
    in.text_exc = other + QStringLiteral("x");
    in.web_site = other + QStringLiteral("w");
    in.buy_it_now = flag;
    // Set opposite to the other two flags, so that mixing it up with one of them cannot go unseen.
    in.paypal = flags ? SearchOptions::False : SearchOptions::True;
    in.category = other;
    in.price_min = other + QStringLiteral("1");
    in.price_max = other + QStringLiteral("2");
    in.region = other + QStringLiteral("r");
    in.country = other + QStringLiteral("c");
    // Never stored.
    in.sort_property = 2;
    in.search_completed = SearchOptions::True;
    in.records_per_page = QStringLiteral("50");

    const StoreResult<qint32> id = f.store.DB_AddSearchPhrase(in);
    QVERIFY(id);
    const std::optional<SearchOptions> out = f.store.DB_GetSearchPhrase(id.value());
    QVERIFY(out);
    QCOMPARE(out->phrase_id, QString::number(id.value()));
    // The name comes back as given with the phrase, "coins", and not in the group's own spelling
    // "Coins".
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
    QCOMPARE(out->sort_property, qint16(0));
    QCOMPARE(out->search_completed, qint16(0));
    QVERIFY(out->records_per_page.isEmpty());

    // This is the store's only phrase, so the next id must give nothing.
    QVERIFY(!f.store.DB_GetSearchPhrase(id.value() + 1));
    QVERIFY(f.dialogs.messages().isEmpty());
}

// An update changes the phrase's own fields but not its group, even when the options name another
// one.
void tst_TypedStore::updateKeepsGroup()
{
    Fixture f;
    QVERIFY(f.opened);
    QVERIFY(f.store.DB_AddSearchGroup(QStringLiteral("Coins")));
    const qint32 first = f.addPhrase(QStringLiteral("Coins"), QStringLiteral("one"));
    const qint32 second = f.addPhrase(QStringLiteral("Coins"), QStringLiteral("two"));

    SearchOptions o = *f.store.DB_GetSearchPhrase(second);
    // No such group exists. The update must neither fail because of it nor move the phrase there.
    o.category_name = QStringLiteral("Elsewhere");
    o.phrase_1 = QStringLiteral("   two changed ");
    o.paypal = SearchOptions::True;
    QVERIFY(f.store.DB_UpdateSearchPhrase(o));

    const std::optional<SearchOptions> back = f.store.DB_GetSearchPhrase(second);
    QVERIFY(back);
    QCOMPARE(back->category_name, QStringLiteral("Coins"));
    QCOMPARE(back->phrase_1, QStringLiteral("two changed"));
    QCOMPARE(back->paypal, SearchOptions::True);
    // The other phrase of the group must be untouched, which shows that the update was limited to
    // the given id.
    QCOMPARE(f.store.DB_GetSearchPhrase(first)->phrase_1, QStringLiteral("one"));
    QVERIFY(f.dialogs.messages().isEmpty());
}

void tst_TypedStore::trackedAuctionsTyped()
{
    Fixture f;
    QVERIFY(f.opened);
    QVERIFY(f.store.DB_GetTrackedAuctions().isEmpty());
    const QDateTime day(QDate(2023, 12, 31), QTime(0, 0));
    // Milliseconds, a leap day and an auction without a readable end all come back as they went.
    const QVector<QDateTime> ends { QDateTime(QDate(2024, 1, 2), QTime(21, 7, 5, 123)),
        QDateTime(QDate(2024, 2, 29), QTime(0, 0)), QDateTime() };
    QVector<qint32> ids;
    for (int i = 0; i < ends.size(); ++i) {
        // The 999 is an id the store must ignore: the three auctions go in with the same one, yet
        // get rising ids of their own.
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
        // The list runs backwards against the order of adding: with three rows, k = 0 is compared
        // with auction 2 and k = 2 with auction 0.
        const int i = rows.size() - 1 - k; // newest first
        const TrackedAuction& a = rows.at(k);
        QCOMPARE(a.trackId, ids.at(i));
        QCOMPARE(a.tracked, day.addDays(i));
        QCOMPARE(a.title, QStringLiteral("Item %1").arg(i));
        QCOMPARE(a.url, QStringLiteral("http://ebay.localhost/ws/%1").arg(i));
        QCOMPARE(a.itemNumber, QString::number(100 + i));
        QCOMPARE(a.endDate, ends.at(i));
        // Pins down that the missing end date comes back as an invalid one and not as some default
        // moment.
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
    QVERIFY(later.value() > ids.at(2));
    QCOMPARE(f.store.DB_GetTrackedAuctions().first().trackId, later.value());
    QVERIFY(f.dialogs.messages().isEmpty());
}

void tst_TypedStore::storesAreIndependent()
{
    // Each store is handed to its users; two over the same file see each other's writes.
    Fixture f;
    QVERIFY(f.opened);
    Mod_bwn1_Database second;
    QString error;
    QVERIFY(second.open(f.storePath(), &error));
    QVERIFY(second.DB_AddSearchGroup(QStringLiteral("Coins")));
    QCOMPARE(f.store.searchGroups(), QStringList { QStringLiteral("Coins") });
    // The name was added through the other store, so the duplicate can only be found by looking in
    // the shared file.
    const StoreResult<bool> again = f.store.DB_AddSearchGroup(QStringLiteral("coins"));
    QVERIFY(!again);
    QCOMPARE(again.error(), (StoreError { StoreError::DuplicateKey, StoreErrorKind::AddGroup }));
    second.close();
    // Closing one store must leave the other's connection usable, which the write that follows
    // proves.
    QVERIFY(f.store.isOpen());
    QVERIFY(f.store.DB_AddSearchGroup(QStringLiteral("Stamps")));
    QVERIFY(f.dialogs.messages().isEmpty());
}

QTEST_GUILESS_MAIN(tst_TypedStore)
#include "tst_typedstore.moc"
