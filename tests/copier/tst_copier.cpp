// SPDX-License-Identifier: GPL-3.0-or-later
#include "HostileText.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "copier/frm_bwn_db_converter.h"
#include "shell/DirectoryList.h"

#include "store/Mod_bwn1_Database.h"
#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <QtTest>

namespace {

// Drives the search copier window through its own buttons and labels, and checks what it shows,
// which messages it raises and what lands in the store files. A typical test writes an old store
// with plain SQL into a temporary directory, points the window's directory list at it, clicks a
// button, then reads the messages back from the scripted dialogs and the rows through a separate
// database connection. The fixture is rebuilt for every test and data row, so nothing written in
// one case reaches the next. File digests taken before and after a click show that a store was
// left unchanged.
const QString hyphens = QString(27, QLatin1Char('-'));

// Runs statements on a store file of its own connection, creating the file when missing.
bool runSql(const QString& file, const QStringList& statements)
{
    // Numbers the connections, because Qt keeps them in one table by name and adding a name again
    // would replace the earlier connection.
    static int number = 0;
    const QString name = QStringLiteral("tst_copier_%1").arg(++number);
    bool ok = true;
    {
        // The database handle and the query live in this inner block so that both are gone before
        // removeDatabase; removing a connection that is still referenced makes Qt warn and leaves
        // the query unusable.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        ok = db.open();
        QSqlQuery query(db);
        for (const QString& statement : statements) {
            // The first failure stops the remaining statements. There is no transaction around
            // them, so statements that ran before it stay in the file.
            if (ok && !query.exec(statement)) {
                qWarning() << statement << query.lastError().text();
                ok = false;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// Reads through a connection of its own, so the result is what the file holds and not what the
// window remembers. A failed query warns and gives an empty list, which looks the same as a query
// that found no rows.
QList<QVariantList> rowsOf(const QString& file, const QString& sql)
{
    static int number = 0;
    const QString name = QStringLiteral("tst_copier_read_%1").arg(++number);
    QList<QVariantList> rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        db.open();
        QSqlQuery query(db);
        if (!query.exec(sql))
            qWarning() << sql << query.lastError().text();
        while (query.next()) {
            QVariantList row;
            // The column count comes from the result itself, so a caller may pass any SELECT.
            for (int i = 0; i < query.record().count(); ++i)
                row.append(query.value(i));
            rows.append(row);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

// Each row as its values joined by "|".
QStringList joinedRows(const QString& file, const QString& sql)
{
    // A Null turns into an empty text here and can't be told from one; a query that has to show
    // the difference must replace it, for instance with ifnull. A row of canon, 1 and Cameras
    // becomes "canon|1|Cameras".
    QStringList rows;
    for (const QVariantList& row : rowsOf(file, sql)) {
        QStringList values;
        for (const QVariant& value : row)
            values.append(value.toString());
        rows.append(values.join(QLatin1Char('|')));
    }
    return rows;
}

// Gives -1 when the query fails, for instance because the table is missing, so that this differs
// from an empty table's 0. The table name goes into the SQL unquoted and must therefore be a plain
// identifier.
int countOf(const QString& file, const QString& table)
{
    const QList<QVariantList> rows = rowsOf(file, QStringLiteral("SELECT count(*) FROM ") + table);
    return rows.isEmpty() ? -1 : rows.first().value(0).toInt();
}

// Hashes the whole file, so two equal digests mean that not a byte changed, which comparing rows
// would not prove.
QByteArray digest(const QString& file)
{
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// An older store: no group key, an extra phrase column, an extra table, some Nulls.
QStringList oldStoreSql()
{
    // The values are picked to make changes visible. Keys start at 40 and 7, so a copy that kept
    // them would not yield 1 and 2. The second phrase names its group 'cameras' although the group
    // is 'Cameras', so it belongs there only when case is ignored. 'Empty group' has no phrases,
    // and the second phrase and second auction leave most columns Null.
    return {
        QStringLiteral("CREATE TABLE search_category (category_name TEXT)"),
        QStringLiteral(
            "CREATE TABLE search_phrase (phrase_id INTEGER PRIMARY KEY AUTOINCREMENT,"
            " category_name TEXT, phrase_1 TEXT, word_option INTEGER, title_desc INTEGER,"
            " text_exc TEXT, web_site TEXT, buy_it_now INTEGER, paypal INTEGER,"
            " category TEXT, price_min TEXT, price_max TEXT, region TEXT, country TEXT,"
            " old_notes TEXT)"),
        QStringLiteral(
            "CREATE TABLE Auction_Track (track_id INTEGER PRIMARY KEY AUTOINCREMENT,"
            " bookmark_date TEXT, title TEXT, url TEXT, item_number TEXT, end_date TEXT)"),
        QStringLiteral("CREATE TABLE old_settings (name TEXT, value TEXT)"),
        QStringLiteral("INSERT INTO search_category VALUES ('Cameras'), ('Empty group')"),
        QStringLiteral(
            "INSERT INTO search_phrase VALUES (40, 'Cameras', 'nikon f3', 3, -1, 'broken',"
            " 'ebay', 0, -1, '625', '10', '200', 'Any', 'US', 'note')"),
        QStringLiteral("INSERT INTO search_phrase (phrase_id, category_name, phrase_1, word_option)"
                       " VALUES (41, 'cameras', 'leica m6', NULL)"),
        QStringLiteral("INSERT INTO Auction_Track VALUES (7, '2004-05-01T00:00:00.000', 'Nikon F3',"
                       " 'http://ebay.localhost/1', '1234', '2004-05-08T20:00:00.000')"),
        QStringLiteral("INSERT INTO Auction_Track (track_id, title) VALUES (8, 'Leica')"),
        QStringLiteral("INSERT INTO old_settings VALUES ('x', 'y')"),
    };
}

}

// Qt Test runs the private slots in the order declared here and pairs a slot with the one of the
// same name ending in _data, which supplies its rows. The helpers below the slots work on the
// window made by init, so they may be used only between init and cleanup.
class tst_Copier : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void startsAtHomeAndProgramFolder();
    void viewShowsGroupBlocks();
    void missingStoreFile_data();
    void missingStoreFile();
    void unreadableOldStore_data();
    void unreadableOldStore();
    void copyTwiceAppendsRows();
    void endOffsetsCopied_data();
    void endOffsetsCopied();
    void hostileTableName_data();
    void hostileTableName();
    void failingTableIsLeftAsItWas();
    void refusedValuesKeepTheRow_data();
    void refusedValuesKeepTheRow();
    void hostileDirectoryShownAsGiven_data();
    void hostileDirectoryShownAsGiven();
    void exitReleasesStores();

private:
    frm_bwn_db_converter* window() const { return m_window.get(); }
    void chooseOld(const QString& directory);
    void click(const char* name);
    QString text(const char* name) const;
    // The new store has the same file name as the old one; only the directory tells them apart.
    QString newStore() const { return m_folder->file(QStringLiteral("bwn_auct.mdb")); }

    std::unique_ptr<TestFolder> m_folder;
    // Collects the message boxes the window raises, so a test can read their text, title and icon
    // after a click. The list grows until clear is called, so a test that counts messages over
    // several clicks must clear it in between.
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<QTemporaryDir> m_oldDir;
    std::unique_ptr<frm_bwn_db_converter> m_window;
    // A local file named by markup in hostile directory names.
    QTemporaryDir m_fifoDir;
    // Held by pointer because it is made in initTestCase, and declared after its directory so that
    // it is destroyed first.
    std::unique_ptr<FifoTrap> m_fifo;
};

void tst_Copier::initTestCase()
{
    // This has to happen here and not in init: Qt Test calls a _data slot before init, and the
    // rows of hostileDirectoryShownAsGiven already need the path of this file.
    m_fifo = std::make_unique<FifoTrap>(m_fifoDir.filePath(QStringLiteral("fifo")));
    QVERIFY(m_fifo->isValid());
}

void tst_Copier::cleanupTestCase()
{
    m_fifo.reset();
}

// Runs before every data row as well as every plain test. The order matters: the window shows the
// program folder of the test folder as soon as it starts, and the scripted dialogs have to be
// there before anything can raise a message.
void tst_Copier::init()
{
    m_folder = std::make_unique<TestFolder>();
    QVERIFY(m_folder->isValid());
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_oldDir = std::make_unique<QTemporaryDir>();
    m_window = std::make_unique<frm_bwn_db_converter>();
    m_window->show();
}

void tst_Copier::cleanup()
{
    // The window goes first, in the reverse of the order in init, so that it lets go of its stores
    // before the directories holding them are deleted.
    m_window.reset();
    m_oldDir.reset();
    m_dialogs.reset();
    m_folder.reset();
}

// Sets the directory in the list widget, as a user's choice would. A failed check returns from
// this helper only: the failure is recorded, but the calling test carries on with its next line.
void tst_Copier::chooseOld(const QString& directory)
{
    auto* list = window()->findChild<DirectoryList*>(QStringLiteral("dirOldDB"));
    QVERIFY(list);
    list->setPath(directory);
    // The path must come back exactly as given; the tests compare labels and messages with that
    // same string.
    QCOMPARE(list->path(), directory);
}

void tst_Copier::click(const char* name)
{
    auto* button = window()->findChild<QPushButton*>(QLatin1String(name));
    QVERIFY2(button, name);
    // The click is delivered before this call returns, so the button's handler has finished and
    // its messages and texts can be checked on the next line.
    QTest::mouseClick(button, Qt::LeftButton);
}

QString tst_Copier::text(const char* name) const
{
    // Looks for a text box first and then for a label, so one helper serves both kinds. An unknown
    // name gives a text such as "<no lblOldPath>", which makes the caller's comparison fail with
    // the missing name in its output.
    if (auto* box = window()->findChild<QPlainTextEdit*>(QLatin1String(name)))
        return box->toPlainText();
    if (auto* label = window()->findChild<QLabel*>(QLatin1String(name)))
        return label->text();
    return QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// The old side starts at the home directory and the new side at the program folder. Choosing a
// directory must change the old label at once, without a button.
void tst_Copier::startsAtHomeAndProgramFolder()
{
    QCOMPARE(window()->windowTitle(), QStringLiteral("Bidwren - Search Copier 2.0"));
    QCOMPARE(text("lblOldPath"), QDir::homePath());
    QCOMPARE(text("lblNewPath"), m_folder->path() + QStringLiteral("/program"));
    chooseOld(m_oldDir->path());
    QCOMPARE(text("lblOldPath"), m_oldDir->path());
}

void tst_Copier::viewShowsGroupBlocks()
{
    const QString old = m_oldDir->filePath(QStringLiteral("bwn_auct.mdb"));
    QVERIFY(runSql(old, oldStoreSql()));
    chooseOld(m_oldDir->path());
    click("cmdViewOld");
    // A block is the group name, a line of 27 hyphens, one line per phrase and an empty line.
    // 'leica m6' appears under Cameras although its row says 'cameras', and a group without
    // phrases still gets its heading.
    QCOMPARE(text("txtOldData"),
        QStringLiteral("Cameras\n") + hyphens + QStringLiteral("\nnikon f3\nleica m6\n\n")
            + QStringLiteral("Empty group\n") + hyphens + QStringLiteral("\n\n"));
    click("cmdViewNew");
    // A new store without groups gives an empty view and no message; that is a valid state, not an
    // error.
    QCOMPARE(text("txtNewData"), QString());
    QVERIFY(m_dialogs->messages().isEmpty());
}

void tst_Copier::missingStoreFile_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::newRow("view old") << QByteArray("cmdViewOld");
    QTest::newRow("copy") << QByteArray("cmdCopyDB");
}

void tst_Copier::missingStoreFile()
{
    QFETCH(QByteArray, button);
    const QByteArray before = digest(newStore());
    chooseOld(m_oldDir->path());
    click(button.constData());
    // Viewing checks for the file and reports it in one warning of its own. Copying goes on to
    // open the store, so the database error comes first and the summary of the failed copy second.
    if (button == "cmdViewOld") {
        QCOMPARE(m_dialogs->messages().size(), 1);
        const DialogMessage m = m_dialogs->lastMessage();
        QCOMPARE(m.text,
            QStringLiteral("Could not find the file:  bwn_auct.mdb   \r\nin directory:  ")
                + m_oldDir->path());
        QCOMPARE(m.title, QStringLiteral("File Not Found"));
        QCOMPARE(m.icon, DialogMessage::Icon::Warning);
    } else {
        QCOMPARE(m_dialogs->messages().size(), 2);
        const DialogMessage engine = m_dialogs->messages().at(0);
        QCOMPARE(engine.title, QStringLiteral("Database Error"));
        QCOMPARE(engine.icon, DialogMessage::Icon::Critical);
        // The engine's wording can differ between drivers, so it only has to say something.
        QVERIFY(!engine.text.isEmpty());
        const DialogMessage m = m_dialogs->lastMessage();
        QCOMPARE(m.text, QStringLiteral("Copy was NOT successful. Check location of files."));
        QCOMPARE(m.title, QStringLiteral("Error Copying Searches"));
        QCOMPARE(m.icon, DialogMessage::Icon::Warning);
    }
    // Opening never creates a store, and the new one is untouched.
    QVERIFY(QDir(m_oldDir->path()).isEmpty());
    QCOMPARE(digest(newStore()), before);
}

void tst_Copier::unreadableOldStore_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("sql");
    // A piece of text the error must contain, so that the user learns what is wrong with the file;
    // for a missing table that is the table's name.
    QTest::addColumn<QString>("reason");
    QTest::newRow("not a database")
        << QByteArray("Standard Jet DB\0\0\0 this is no SQLite file at all", 50) << QStringList()
        << QStringLiteral("not a database");
    QTest::newRow("no tables") << QByteArray()
                               << QStringList { QStringLiteral("CREATE TABLE other (x TEXT)") }
                               << QStringLiteral("search_category");
    // With the group table present, the message has to name the next table that is missing, not
    // the first one.
    QTest::newRow("no phrase table")
        << QByteArray()
        << QStringList { QStringLiteral("CREATE TABLE search_category (category_name TEXT)") }
        << QStringLiteral("search_phrase");
}

void tst_Copier::unreadableOldStore()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, sql);
    QFETCH(QString, reason);
    const QString old = m_oldDir->filePath(QStringLiteral("bwn_auct.mdb"));
    // An empty statement list marks the row whose file is written as raw bytes; the other rows are
    // real SQLite files built with SQL.
    if (sql.isEmpty()) {
        QFile f(old);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    } else {
        QVERIFY(runSql(old, sql));
    }
    const QByteArray oldBefore = digest(old);
    const QByteArray newBefore = digest(newStore());
    chooseOld(m_oldDir->path());

    click("cmdViewOld");
    QCOMPARE(m_dialogs->messages().size(), 1);
    QCOMPARE(m_dialogs->lastMessage().title, QStringLiteral("Database Error"));
    QCOMPARE(m_dialogs->lastMessage().icon, DialogMessage::Icon::Critical);
    QVERIFY2(
        m_dialogs->lastMessage().text.contains(reason), qPrintable(m_dialogs->lastMessage().text));

    // Cleared so that the two messages counted next both come from the copy: the database error,
    // then the summary.
    m_dialogs->clear();
    click("cmdCopyDB");
    QCOMPARE(m_dialogs->messages().size(), 2);
    QCOMPARE(m_dialogs->messages().at(0).title, QStringLiteral("Database Error"));
    QCOMPARE(m_dialogs->lastMessage().title, QStringLiteral("Error Copying Searches"));
    QCOMPARE(digest(old), oldBefore);
    // A failed copy must leave both files as they were, even when the old store can be opened but
    // lacks a table.
    QCOMPARE(digest(newStore()), newBefore);
}

void tst_Copier::copyTwiceAppendsRows()
{
    const QString old = m_oldDir->filePath(QStringLiteral("bwn_auct.mdb"));
    QVERIFY(runSql(old, oldStoreSql()));
    const QByteArray oldBefore = digest(old);
    chooseOld(m_oldDir->path());

    // The stores were just viewed: copying must still be able to open both.
    click("cmdViewOld");
    click("cmdViewNew");
    click("cmdCopyDB");
    QCOMPARE(m_dialogs->texts(),
        QStringList { QStringLiteral(
            "Your old searches have been successfully copied into your current version.") });
    QCOMPARE(m_dialogs->lastMessage().title, QStringLiteral("Auction Search Import"));
    QCOMPARE(m_dialogs->lastMessage().icon, DialogMessage::Icon::Information);
    // No view button is clicked after the copy, so this also checks that copying refreshes the new
    // store's text, which was shown while the store was still empty.
    QCOMPARE(text("txtNewData"),
        QStringLiteral("Cameras\n") + hyphens + QStringLiteral("\nnikon f3\nleica m6\n\n")
            + QStringLiteral("Empty group\n") + hyphens + QStringLiteral("\n\n"));

    const QList<QVariantList> phrases = rowsOf(newStore(),
        QStringLiteral("SELECT phrase_id, category_name, phrase_1, word_option, title_desc,"
                       " text_exc, price_min, country FROM search_Phrase ORDER BY phrase_id"));
    QCOMPARE(phrases.size(), 2);
    // Keys are the store's own; Null texts arrive empty; a Null number takes the default.
    QCOMPARE(phrases[0], (QVariantList { 1, "Cameras", "nikon f3", 3, -1, "broken", "10", "US" }));
    // Traced from row 41: the key becomes 2, the group keeps its spelling 'cameras', the Null word
    // option becomes 1, the Null title_desc becomes 0 and the Null texts become empty.
    QCOMPARE(phrases[1], (QVariantList { 2, "cameras", "leica m6", 1, 0, "", "", "" }));
    const QList<QVariantList> tracks = rowsOf(newStore(),
        QStringLiteral("SELECT track_id, Title, URL, item_number, end_date FROM Auction_Track"
                       " ORDER BY track_id"));
    QCOMPARE(tracks.size(), 2);
    // Old keys 7 and 8 become 1 and 2, while the dates travel as the same text.
    QCOMPARE(tracks[0],
        (QVariantList {
            1, "Nikon F3", "http://ebay.localhost/1", "1234", "2004-05-08T20:00:00.000" }));
    QCOMPARE(tracks[1], (QVariantList { 2, "Leica", "", "", "" }));
    // The old store's extra table went nowhere.
    QVERIFY(rowsOf(
        newStore(), QStringLiteral("SELECT name FROM sqlite_master WHERE name = 'old_settings'"))
                .isEmpty());

    // Starts the second copy. Groups are unique, so both are refused and their count stays 2;
    // phrases and auctions have no such rule and are added again, which takes each from 2 to 4.
    m_dialogs->clear();
    click("cmdCopyDB");
    QCOMPARE(m_dialogs->lastMessage().title, QStringLiteral("Auction Search Import"));
    // The groups are there already: the copy says so instead of claiming success.
    QCOMPARE(m_dialogs->lastMessage().text,
        QStringLiteral("Your old searches have been copied into your current version, but not all"
                       " of them as they were.\r\n\r\nsearch_category:  2 rows refused by the"
                       " current version (not copied)"));
    QCOMPARE(m_dialogs->lastMessage().icon, DialogMessage::Icon::Warning);
    QCOMPARE(countOf(newStore(), QStringLiteral("search_category")), 2);
    QCOMPARE(countOf(newStore(), QStringLiteral("search_Phrase")), 4);
    QCOMPARE(countOf(newStore(), QStringLiteral("Auction_Track")), 4);
    // The repeated phrases follow the first two within the one Cameras block.
    QCOMPARE(text("txtNewData"),
        QStringLiteral("Cameras\n") + hyphens
            + QStringLiteral("\nnikon f3\nleica m6\nnikon f3\nleica m6\n\n")
            + QStringLiteral("Empty group\n") + hyphens + QStringLiteral("\n\n"));
    // The old store is only read.
    QCOMPARE(digest(old), oldBefore);
}

void tst_Copier::endOffsetsCopied_data()
{
    QTest::addColumn<bool>("newHasColumn");
    QTest::newRow("both stores keep offsets") << true;
    QTest::newRow("new store from before the offsets") << false;
}

// The end's offset travels with its auction; a new store from before the offsets is given the
// column first, as the program itself would give it, so that none is lost.
void tst_Copier::endOffsetsCopied()
{
    QFETCH(bool, newHasColumn);
    const QString old = m_oldDir->filePath(QStringLiteral("bwn_auct.mdb"));
    // A copy of the new store serves as the old one here, so that it has the program's own tables
    // and not the reduced ones of oldStoreSql.
    QVERIFY(QFile::copy(newStore(), old));
    {
        // The block closes this store before the window opens the same file.
        Mod_bwn1_Database store;
        QString error;
        QVERIFY2(store.open(old, &error), qPrintable(error));
        QVERIFY(store.keepsEndOffsets());
        const QDateTime end(QDate(2026, 7, 4), QTime(9, 5));
        // One auction has an offset and one has none, because a missing offset must arrive as
        // missing and not as zero.
        for (const std::optional<int> offset : { std::optional<int>(-420), std::optional<int>() }) {
            TrackedAuction a { 0, end, QStringLiteral("Clock"), QStringLiteral("http://x/"),
                QString(), end };
            a.endUtcOffset = offset;
            QVERIFY(store.DB_AddTrackedAuction(a));
        }
    }
    // Opening the store through the program's own class is what gives it the offset column. In the
    // other row this step is left out, and the copier has to add the column itself.
    if (newHasColumn) {
        Mod_bwn1_Database store;
        QString error;
        QVERIFY(store.open(newStore(), &error));
        QVERIFY(store.keepsEndOffsets());
    }
    chooseOld(m_oldDir->path());
    click("cmdCopyDB");
    QCOMPARE(m_dialogs->lastMessage().title, QStringLiteral("Auction Search Import"));
    QCOMPARE(m_dialogs->lastMessage().text,
        QStringLiteral(
            "Your old searches have been successfully copied into your current version."));
    // In the file as the copier left it, before the program opens it.
    QCOMPARE(joinedRows(newStore(),
                 QStringLiteral("SELECT title, ifnull(end_utc_offset, 'none') FROM Auction_Track "
                                "ORDER BY track_id")),
        QStringList({ QStringLiteral("Clock|-420"), QStringLiteral("Clock|none") }));

    Mod_bwn1_Database copied;
    QString error;
    QVERIFY(copied.open(newStore(), &error));
    const QVector<TrackedAuction> rows = copied.DB_GetTrackedAuctions();
    QCOMPARE(rows.size(), 2);
    // The list gives the auction added last first, so index 0 is the one without an offset and
    // index 1 the one with -420, the reverse of the track_id order above.
    QCOMPARE(rows.at(0).endDate, QDateTime(QDate(2026, 7, 4), QTime(9, 5)));
    QVERIFY(!rows.at(0).endUtcOffset);
    QCOMPARE(rows.at(1).endUtcOffset, std::optional<int>(-420));
}

void tst_Copier::hostileTableName_data()
{
    QTest::addColumn<bool>("newStoreHasIt");
    QTest::newRow("only in the old store") << false;
    QTest::newRow("in both stores") << true;
}

void tst_Copier::hostileTableName()
{
    QFETCH(bool, newStoreHasIt);
    // Inside a quoted SQL name a doubled quote stands for one, so the table is really called x";
    // DROP TABLE search_category; -- and its column a'"b. A copier that pasted such a name into a
    // statement without doubling the quote would end the name early and run the DROP.
    const QString create = QStringLiteral(
        "CREATE TABLE \"x\"\"; DROP TABLE search_category; --\" (\"a'\"\"b\" TEXT)");
    const QString old = m_oldDir->filePath(QStringLiteral("bwn_auct.mdb"));
    QStringList sql = oldStoreSql();
    sql << create
        << QStringLiteral("INSERT INTO \"x\"\"; DROP TABLE search_category; --\" VALUES ('boo')");
    QVERIFY(runSql(old, sql));
    if (newStoreHasIt)
        QVERIFY(runSql(newStore(), { create }));
    chooseOld(m_oldDir->path());
    click("cmdCopyDB");

    QCOMPARE(m_dialogs->lastMessage().title, QStringLiteral("Auction Search Import"));
    // Two groups show that the table named in the DROP still exists and was filled.
    QCOMPARE(countOf(newStore(), QStringLiteral("search_category")), 2);
    QCOMPARE(countOf(newStore(), QStringLiteral("search_Phrase")), 2);
    const QList<QVariantList> tables = rowsOf(newStore(),
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    // A table found only in the old store is not created in the new one, so the count grows by one
    // only where the test itself made the table.
    QCOMPARE(tables.size(), newStoreHasIt ? 5 : 4);
    if (newStoreHasIt) {
        // When both stores have the table its row must arrive, so skipping odd names would not
        // pass.
        QCOMPARE(rowsOf(newStore(),
                     QStringLiteral(
                         "SELECT \"a'\"\"b\" FROM \"x\"\"; DROP TABLE search_category; --\"")),
            (QList<QVariantList> { { "boo" } }));
    }
}

void tst_Copier::failingTableIsLeftAsItWas()
{
    const QString old = m_oldDir->filePath(QStringLiteral("bwn_auct.mdb"));
    QStringList sql = oldStoreSql();
    // This row comes last in the old table, after 'Nikon F3' and 'Leica', so there are rows of the
    // same copy to undo when it fails. The trigger computes abs of the smallest 64-bit integer,
    // which has no positive counterpart, and SQLite raises an error for that.
    sql << QStringLiteral("INSERT INTO Auction_Track (track_id, title) VALUES (9, 'boom')");
    QVERIFY(runSql(old, sql));
    // The second tracked auction makes the new store fail midway (an arithmetic overflow, not a
    // refused row): the rows of that table already written must go again.
    QVERIFY(runSql(newStore(),
        { QStringLiteral("INSERT INTO Auction_Track (Title) VALUES ('kept')"),
            QStringLiteral(
                "CREATE TRIGGER boom BEFORE INSERT ON Auction_Track WHEN NEW.Title = 'boom'"
                " BEGIN SELECT abs(-9223372036854775807 - 1); END") }));
    chooseOld(m_oldDir->path());
    click("cmdCopyDB");

    const DialogMessage m = m_dialogs->lastMessage();
    QCOMPARE(m.title, QStringLiteral("Error Copying Searches"));
    QCOMPARE(m.icon, DialogMessage::Icon::Warning);
    QVERIFY2(m.text.contains(QStringLiteral("Auction_Track")), qPrintable(m.text));
    // The message names the table that failed and must not blame one that was copied.
    QVERIFY(!m.text.contains(QStringLiteral("search_phrase"), Qt::CaseInsensitive));
    // Undoing covers this copy's rows only: 'kept' was there before and stays.
    QCOMPARE(rowsOf(newStore(), QStringLiteral("SELECT Title FROM Auction_Track")),
        (QList<QVariantList> { { "kept" } }));
    // Phrases stay copied although the auctions failed, so each table succeeds or fails on its
    // own.
    QCOMPARE(countOf(newStore(), QStringLiteral("search_Phrase")), 2);
}

// Each row adds statements to the old store, and where needed to the new one, then gives a query
// with the rows it should return and the lines expected in the message, in order.
void tst_Copier::refusedValuesKeepTheRow_data()
{
    QTest::addColumn<QStringList>("oldSql");
    QTest::addColumn<QStringList>("newSql");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("changes");

    // 300 characters is more than the 255 the title column keeps.
    const QString longTitle(300, QLatin1Char('t'));
    QString wideTitle;
    // Each of these characters takes two QString units, so the title is 300 characters but 600
    // units long.
    for (int i = 0; i < 300; ++i)
        wideTitle += QStringLiteral("\U0001F600");
    // The fixture's two auctions take keys 1 and 2, so the one added by a data row becomes 3.
    const QString trackQuery
        = QStringLiteral("SELECT Title, item_number FROM Auction_Track WHERE track_id = 3");
    const QString phraseQuery = QStringLiteral(
        "SELECT phrase_1, word_option, category_name FROM search_Phrase WHERE phrase_1 = 'canon'");
    const QString oneCut
        = QStringLiteral("Auction_Track:  1 text cut to the length its column allows");
    const QString oneLeftOut
        = QStringLiteral("search_Phrase:  1 value left out (its column could not hold it; the"
                         " column default was used)");

    QTest::newRow("title too long")
        << QStringList { QStringLiteral(
               "INSERT INTO Auction_Track (track_id, title, item_number) VALUES (9, '%1', '9')")
                             .arg(longTitle) }
        << QStringList() << trackQuery << QStringList { longTitle.left(255) + QStringLiteral("|9") }
        << QStringList { oneCut };
    // The limit counts characters: no character is split in two.
    QString wideCut;
    // The expected title is 255 characters, which is 510 units. A cut at 255 units would keep 127
    // characters and half of the next.
    for (int i = 0; i < 255; ++i)
        wideCut += QStringLiteral("\U0001F600");
    QTest::newRow("title of wide characters too long")
        << QStringList { QStringLiteral(
               "INSERT INTO Auction_Track (track_id, title, item_number) VALUES (9, '%1', '9')")
                             .arg(wideTitle) }
        << QStringList() << trackQuery << QStringList { wideCut + QStringLiteral("|9") }
        << QStringList { oneCut };
    // The arg call fills both places marked %1, so title and item number are equally long. The
    // message counts texts and not rows: one row, two cuts.
    QTest::newRow("two texts of one row too long")
        << QStringList { QStringLiteral(
               "INSERT INTO Auction_Track (track_id, title, item_number) VALUES (9, '%1', '%1')")
                             .arg(longTitle) }
        << QStringList() << trackQuery
        << QStringList { longTitle.left(255) + QLatin1Char('|') + longTitle.left(255) }
        << QStringList { QStringLiteral(
               "Auction_Track:  2 texts cut to the length their column allows") };
    // SQLite keeps 'abc' as text even in an INTEGER column, so the old store can hold it. The new
    // store can't, and the phrase arrives with the default 1 instead of being dropped.
    QTest::newRow("word option not a number")
        << QStringList { QStringLiteral(
               "INSERT INTO search_phrase (phrase_id, category_name,"
               " phrase_1, word_option) VALUES (42, 'Cameras', 'canon', 'abc')") }
        << QStringList() << phraseQuery << QStringList { QStringLiteral("canon|1|Cameras") }
        << QStringList { oneLeftOut };
    QTest::newRow("word option too big")
        << QStringList { QStringLiteral(
               "INSERT INTO search_phrase (phrase_id, category_name,"
               " phrase_1, word_option) VALUES (42, 'Cameras', 'canon', 99999)") }
        << QStringList() << phraseQuery << QStringList { QStringLiteral("canon|1|Cameras") }
        << QStringList { oneLeftOut };
    // The message lists phrases before auctions. The query looks at the phrase only; the cut title
    // is covered by its line in the message.
    QTest::newRow("values left out and cut in two tables")
        << QStringList { QStringLiteral(
                             "INSERT INTO search_phrase (phrase_id, category_name,"
                             " phrase_1, word_option) VALUES (42, 'Cameras', 'canon', -99999)"),
               QStringLiteral("INSERT INTO Auction_Track (track_id, title, item_number)"
                              " VALUES (9, '%1', '9')")
                   .arg(longTitle) }
        << QStringList() << phraseQuery << QStringList { QStringLiteral("canon|1|Cameras") }
        << QStringList { oneLeftOut, oneCut };
    // 'CAMERAS' and the old 'Cameras' count as the same group. The new store's spelling stays, the
    // old row is reported as refused, and 'Empty group' still arrives.
    QTest::newRow("group already there")
        << QStringList()
        << QStringList { QStringLiteral(
               "INSERT INTO search_category (category_name) VALUES ('CAMERAS')") }
        << QStringLiteral("SELECT category_name FROM search_category ORDER BY category_id")
        << QStringList { QStringLiteral("CAMERAS"), QStringLiteral("Empty group") }
        << QStringList { QStringLiteral(
               "search_category:  1 row refused by the current version (not copied)") };
    // Its word option is out of range too, but no default can save a phrase without a group. The
    // row is counted once as refused and not also as a value left out.
    QTest::newRow("phrase of a group that is nowhere")
        << QStringList { QStringLiteral(
               "INSERT INTO search_phrase (phrase_id, category_name,"
               " phrase_1, word_option) VALUES (42, 'Nowhere', 'canon', 99999)") }
        << QStringList() << phraseQuery << QStringList()
        << QStringList { QStringLiteral(
               "search_Phrase:  1 row refused by the current version (not copied)") };
}

void tst_Copier::refusedValuesKeepTheRow()
{
    QFETCH(QStringList, oldSql);
    QFETCH(QStringList, newSql);
    QFETCH(QString, query);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, changes);
    const QString old = m_oldDir->filePath(QStringLiteral("bwn_auct.mdb"));
    QVERIFY(runSql(old, oldStoreSql() + oldSql));
    if (!newSql.isEmpty())
        QVERIFY(runSql(newStore(), newSql));
    chooseOld(m_oldDir->path());
    click("cmdCopyDB");

    // Changes in several tables are gathered into one message instead of one box each.
    QCOMPARE(m_dialogs->messages().size(), 1);
    const DialogMessage m = m_dialogs->lastMessage();
    QCOMPARE(m.text,
        QStringLiteral("Your old searches have been copied into your current version, but not all"
                       " of them as they were.\r\n\r\n")
            + changes.join(QStringLiteral("\r\n")));
    QCOMPARE(m.title, QStringLiteral("Auction Search Import"));
    QCOMPARE(m.icon, DialogMessage::Icon::Warning);
    QCOMPARE(joinedRows(newStore(), query), rows);
    // Every other row arrived as it was.
    QCOMPARE(joinedRows(newStore(),
                 QStringLiteral("SELECT phrase_1 FROM search_Phrase WHERE phrase_1 <> 'canon'"
                                " ORDER BY phrase_id")),
        (QStringList { QStringLiteral("nikon f3"), QStringLiteral("leica m6") }));
    // Keys below 3 are the two auctions of the fixture, so this leaves out the one a data row may
    // have added.
    QCOMPARE(joinedRows(newStore(),
                 QStringLiteral("SELECT Title FROM Auction_Track WHERE track_id < 3 ORDER BY"
                                " track_id")),
        (QStringList { QStringLiteral("Nikon F3"), QStringLiteral("Leica") }));
}

void tst_Copier::hostileDirectoryShownAsGiven_data()
{
    QTest::addColumn<QString>("name");
    // The cleanPath comparison drops texts that Qt would rewrite as a path, such as ones with
    // "..", a doubled "/" or a trailing "/", because the label could then not equal the text
    // given.
    for (const HostileText& row : hostileTexts(m_fifo->path())) {
        // A directory name holds no NUL and at most 255 bytes; a "/" only separates names.
        if (row.text.contains(QChar(0)) || row.text.toUtf8().size() > 200
            || QDir::cleanPath(QStringLiteral("/x/") + row.text)
                != QStringLiteral("/x/") + row.text)
            continue;
        QTest::newRow(row.tag.constData()) << row.text;
    }
}

void tst_Copier::hostileDirectoryShownAsGiven()
{
    QFETCH(QString, name);
    const QString directory = m_oldDir->path() + QLatin1Char('/') + name;
    // A text may contain "/", so this can create several nested directories and not just one.
    QVERIFY(QDir().mkpath(directory));
    chooseOld(directory);
    auto* label = window()->findChild<QLabel*>(QStringLiteral("lblOldPath"));
    QVERIFY(label);
    // With plain text set, a name that looks like markup is shown letter by letter and is not
    // interpreted.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->text(), directory);
    // Paints the window now, so that a label which did interpret markup would load the file it
    // names before the checks below.
    window()->grab();
    click("cmdViewOld");
    QCOMPARE(m_dialogs->lastMessage().text,
        QStringLiteral("Could not find the file:  bwn_auct.mdb   \r\nin directory:  ") + directory);
    // Checked after both the label and the message have shown the name: neither may have opened
    // the file its markup points to.
    QVERIFY(!m_fifo->hasReaderNow());
    QVERIFY(!m_fifo->wasOpened());
}

void tst_Copier::exitReleasesStores()
{
    const QString old = m_oldDir->filePath(QStringLiteral("bwn_auct.mdb"));
    QVERIFY(runSql(old, oldStoreSql()));
    chooseOld(m_oldDir->path());
    click("cmdCopyDB");
    // Both stores stay open after a copy, which gives the exit button something to release.
    QVERIFY(window()->store().isOpen(StoreCopier::Old));
    QVERIFY(window()->store().isOpen(StoreCopier::New));
    click("cmdExit");
    // Exit only closes the window. The object still belongs to the fixture until cleanup, so it
    // can be asked here.
    QVERIFY(!window()->isVisible());
    // Qt lists every registered connection by name, so a leftover one of the copier shows up here
    // even if its store was closed.
    for (const QString& name : QSqlDatabase::connectionNames())
        QVERIFY2(!name.startsWith(QLatin1String("bwn_search_copier")), qPrintable(name));
}

// Supplies main with an application object, which the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(tst_Copier)
#include "tst_copier.moc"
