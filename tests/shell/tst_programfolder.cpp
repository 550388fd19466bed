// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "TestProgram.h"
#include "WebTestUtil.h"
#include "backup/frm_bwn2_ExportData.h"
#include "copier/frm_bwn_db_converter.h"
#include "shell/DataFolderCheck.h"
#include "shell/DirectoryList.h"
#include "shell/ProgramFolder.h"
#include "store/Mod_bwn1_Database.h"

#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Checks where a program keeps the files its user changes: beside itself while its folder can be
// written, or in a Bidwren folder under XDG_DATA_HOME when it cannot or when a mark file says it
// is installed. Cases start with a fresh program folder and data home from init; those about a
// shared folder call share before they ask ProgramFolder for a path or let it prepare the data
// folder. Results are judged on disk, by file content or by rows read back through SQLite. The
// writability check and XDG_DATA_HOME belong to the whole process, so cleanup puts both back.
const QStringList shippedUserFiles { QStringLiteral("bwn_auct.mdb"),
    QStringLiteral("bwn2_keywords.txt"), QStringLiteral("bwn_site_today.ini"),
    QStringLiteral("bwn_site_classic.ini") };

// A file that cannot be opened reads as a marker text, so it is told apart from an empty file,
// which gives an empty array.
QByteArray contentOf(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Comparing the written size turns a short or failed write into false, just like a failed open.
bool writeFile(const QString& file, const QByteArray& content)
{
    QFile f(file);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
}

// Reads the group names through its own SQLite connection, so the result does not lean on the
// store code under test. A store that cannot be opened or queried gives an empty list.
QStringList groupsIn(const QString& store)
{
    QStringList names;
    {
        // The block around these lines ends the query and the handle before removeDatabase; Qt
        // warns and breaks open queries if a connection is removed while still in use.
        QSqlDatabase db
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        db.setDatabaseName(store);
        if (db.open()) {
            QSqlQuery q(QStringLiteral("SELECT category_name FROM search_category"), db);
            while (q.next())
                names << q.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    return names;
}

// How the program folder is shared in a case: as root every folder can be written, so a
// folder that cannot be written is told to the program by the writability check.
enum class Sharing { NotWritable, InstalledMark };

}
// Needed to pass the enum through the QVariant behind addColumn and QFETCH. The macro has to stand
// outside the namespace.
Q_DECLARE_METATYPE(Sharing)

class tst_ProgramFolder : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void writableFolderKeepsDataBeside();
    void sharedFolderUsesUserData_data();
    void sharedFolderUsesUserData();
    void userFilesNeverReplaced();
    void programRunsOnUserStore();
    void companionsUseUserStore();
    void dataFolderCannotBeMade();

private:
    void share(Sharing sharing);
    // Built from the temporary data home and not asked from ProgramFolder, so it is an independent
    // value to compare with.
    QString dataFolder() const { return m_xdg->path() + QStringLiteral("/Bidwren"); }

    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<QTemporaryDir> m_xdg;
    // XDG_DATA_HOME as it was before init. Empty stands for unset too, so cleanup removes the
    // variable in both cases.
    QByteArray m_savedXdg;
};

// Qt Test calls this before each test function and each data row, so the two shared states never
// meet in one data home.
void tst_ProgramFolder::init()
{
    m_folder = std::make_unique<TestFolder>();
    QVERIFY(m_folder->isValid());
    m_xdg = std::make_unique<QTemporaryDir>();
    m_savedXdg = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_xdg->path()));
}

void tst_ProgramFolder::cleanup()
{
    // Replaces the check set by share, which holds the path of a program folder that is about to
    // go.
    ProgramFolder::setWritableCheck({});
    if (m_savedXdg.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", m_savedXdg);
    // The folders go last, once the environment no longer points into them.
    m_xdg.reset();
    m_folder.reset();
}

void tst_ProgramFolder::share(Sharing sharing)
{
    if (sharing == Sharing::NotWritable) {
        // Taken by value into the check, which outlives this call. QFileInfo compares the files
        // meant and not the spelling of the paths, and only the program folder itself is refused,
        // so the data folder still counts as writable.
        const QString program = ProgramFolder::path();
        ProgramFolder::setWritableCheck(
            [program](const QString& folder) { return QFileInfo(folder) != QFileInfo(program); });
    } else {
        // The folder stays writable here: the mark file alone has to move the data.
        QVERIFY(writeFile(m_folder->file(ProgramFolder::perUserMarkName()), "installed\n"));
    }
}

void tst_ProgramFolder::writableFolderKeepsDataBeside()
{
    QVERIFY(!ProgramFolder::dataIsPerUser());
    QCOMPARE(ProgramFolder::dataPath(), ProgramFolder::path());
    for (const QString& name : shippedUserFiles + QStringList { QStringLiteral("bwn.rsc") })
        QCOMPARE(ProgramFolder::file(name), m_folder->file(name));
    QString failed;
    QString problem;
    QVERIFY(ProgramFolder::prepareDataFolder(&failed, &problem));
    // Preparing must do nothing when data stays beside the program, so the data home is still
    // empty.
    QVERIFY(QDir(m_xdg->path()).isEmpty());
}

void tst_ProgramFolder::sharedFolderUsesUserData_data()
{
    QTest::addColumn<Sharing>("sharing");
    QTest::newRow("program folder not writable") << Sharing::NotWritable;
    QTest::newRow("installed program folder") << Sharing::InstalledMark;
}

void tst_ProgramFolder::sharedFolderUsesUserData()
{
    QFETCH(Sharing, sharing);
    share(sharing);
    QVERIFY(ProgramFolder::dataIsPerUser());
    QCOMPARE(ProgramFolder::dataPath(), dataFolder());
    // Asking for a path must not make the folder; that is left to prepareDataFolder.
    QVERIFY(!QFileInfo::exists(dataFolder()));

    QString failed;
    QString problem;
    QVERIFY2(ProgramFolder::prepareDataFolder(&failed, &problem), qPrintable(problem));
    for (const QString& name : shippedUserFiles) {
        const QString own = dataFolder() + QLatin1Char('/') + name;
        QCOMPARE(ProgramFolder::file(name), own);
        QCOMPARE(contentOf(own), contentOf(TestFolder::templateDir() + QLatin1Char('/') + name));
        // A file copy in Qt takes the permissions along, so a shipped file that is read-only could
        // leave the user with a copy that cannot be changed.
        QVERIFY(QFileInfo(own).isWritable());
    }
    // Written pages go there too; what the program only reads stays in the program folder.
    QCOMPARE(ProgramFolder::file(QStringLiteral("bwn2_usercheck.htm")),
        dataFolder() + QStringLiteral("/bwn2_usercheck.htm"));
    for (const char* name : { "bwn.rsc", "bwn_help.htm", "support/bwn2c.1" })
        QCOMPARE(ProgramFolder::file(QLatin1String(name)), m_folder->file(QLatin1String(name)));
    // Hidden files count too, so a leftover from copying would fail here. The written page above
    // is only a path so far and adds no file.
    QCOMPARE(
        QDir(dataFolder()).entryList(QDir::Files | QDir::Hidden).size(), shippedUserFiles.size());
}

// Prepares the same data folder twice. In between one user file is edited, one is removed and the
// shipped keywords change; the second run may only fill the gap.
void tst_ProgramFolder::userFilesNeverReplaced()
{
    share(Sharing::NotWritable);
    QString failed;
    QString problem;
    QVERIFY(ProgramFolder::prepareDataFolder(&failed, &problem));
    const QString keywords = ProgramFolder::file(QStringLiteral("bwn2_keywords.txt"));
    QVERIFY(writeFile(keywords, "mine\r\n"));
    QVERIFY(QFile::remove(ProgramFolder::file(QStringLiteral("bwn_site_today.ini"))));
    // A later version ships other files.
    m_folder->writeFile(QStringLiteral("bwn2_keywords.txt"), "shipped\r\n");

    QVERIFY(ProgramFolder::prepareDataFolder(&failed, &problem));
    QCOMPARE(contentOf(keywords), QByteArray("mine\r\n"));
    // A file the user removed starts again from the shipped one.
    QCOMPARE(contentOf(ProgramFolder::file(QStringLiteral("bwn_site_today.ini"))),
        contentOf(m_folder->file(QStringLiteral("bwn_site_today.ini"))));
}

void tst_ProgramFolder::programRunsOnUserStore()
{
    share(Sharing::NotWritable);
    ScriptedDialogs dialogs;
    // Read before the program starts, to prove at the end that the shipped store kept every byte.
    const QByteArray shipped = contentOf(m_folder->file(QStringLiteral("bwn_auct.mdb")));
    {
        // The block destroys the program before its store is opened again by groupsIn.
        TestProgram program;
        QVERIFY(program.start());
        QVERIFY(program.store().DB_AddSearchGroup(QStringLiteral("Wrens")).ok());
        QVERIFY(program.stop());
    }
    QVERIFY(dialogs.messages().isEmpty());
    QCOMPARE(groupsIn(dataFolder() + QStringLiteral("/bwn_auct.mdb")),
        QStringList { QStringLiteral("Wrens") });
    QCOMPARE(contentOf(m_folder->file(QStringLiteral("bwn_auct.mdb"))), shipped);
}

void tst_ProgramFolder::companionsUseUserStore()
{
    share(Sharing::InstalledMark);
    ScriptedDialogs dialogs;
    // Has to come first: it sets up the user's store that the row below is written into.
    QVERIFY(DataFolderCheck::prepareOrReport(QStringLiteral("BWN_DB_export")));
    const QString ownStore = dataFolder() + QStringLiteral("/bwn_auct.mdb");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("w"));
        db.setDatabaseName(ownStore);
        QVERIFY(db.open());
        // This row is only in the user's store, so finding it in the exported file shows which
        // store was copied.
        QVERIFY(QSqlQuery(db).exec(
            QStringLiteral("INSERT INTO search_category(category_name) VALUES ('Backed up')")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("w"));

    frm_bwn_db_converter copier;
    auto* newDirectory = copier.findChild<DirectoryList*>(QStringLiteral("dirNewDB"));
    QVERIFY(newDirectory);
    QCOMPARE(QFileInfo(newDirectory->path()), QFileInfo(dataFolder()));

    QTemporaryDir target;
    frm_bwn2_ExportData backup;
    auto* exportDirectory = backup.findChild<DirectoryList*>(QStringLiteral("DirExport"));
    QVERIFY(exportDirectory);
    exportDirectory->setPath(target.path());
    QTest::mouseClick(backup.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    QCOMPARE(dialogs.lastMessage().title, QStringLiteral("Data Files Exported"));
    QCOMPARE(groupsIn(target.filePath(QStringLiteral("bwn_auct.mdb"))),
        QStringList { QStringLiteral("Backed up") });
}

void tst_ProgramFolder::dataFolderCannotBeMade()
{
    share(Sharing::InstalledMark);
    // A file where a folder should be: no one, root included, can make the folder.
    const QString blocker = m_xdg->path() + QStringLiteral("/blocked");
    QVERIFY(writeFile(blocker, "x"));
    // Points the data home at the plain file, in place of the folder from init; cleanup still
    // restores the value saved there.
    qputenv("XDG_DATA_HOME", QFile::encodeName(blocker));
    const QString folder = blocker + QStringLiteral("/Bidwren");

    ScriptedDialogs dialogs;
    {
        TestProgram program;
        QVERIFY(!program.start());
        QVERIFY(!program.running());
    }
    // A failed start reports once, not once for each file that could not be set up.
    QCOMPARE(dialogs.messages().size(), 1);
    const DialogMessage m = dialogs.lastMessage();
    QCOMPARE(m.text,
        QStringLiteral("Bidwren cannot start because its data folder cannot be set up:\r\n")
            + folder + QStringLiteral("\r\n\r\nThe folder cannot be made or written."));
    QCOMPARE(m.icon, DialogMessage::Icon::Critical);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());

    // The same failure for a companion: the name passed in opens the message.
    QVERIFY(!DataFolderCheck::prepareOrReport(QStringLiteral("bwn_search_copier")));
    QVERIFY(dialogs.lastMessage().text.startsWith(
        QStringLiteral("bwn_search_copier cannot start because its data folder")));
}

BIDWREN_WEB_TEST_MAIN(tst_ProgramFolder)
#include "tst_programfolder.moc"
