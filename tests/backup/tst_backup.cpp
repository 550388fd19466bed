// SPDX-License-Identifier: GPL-3.0-or-later
#include "HostileText.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "WaitUntil.h"
#include "backup/BackupCopier.h"
#include "backup/frm_bwn2_ExportData.h"
#include "shell/DirectoryList.h"

#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Names the store in the test folder and its backup alike; the names of temporary copies are built
// from it too.
const QString storeName = QStringLiteral("bwn_auct.mdb");

// The marker keeps a file that cannot be opened apart from an empty one, and shows up readably in
// a failed comparison.
QByteArray contentOf(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A failed QVERIFY returns from this helper only; the calling test goes on, though it is already
// marked as failed. The file is flushed and closed when f goes out of scope.
void writeFile(const QString& file, const QByteArray& content)
{
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

// Hidden is needed because temporary copies start with a dot, and System because FIFOs are listed
// only with it. Without them a leftover would go unnoticed.
QStringList entries(const QString& directory)
{
    return QDir(directory).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Caps the size of every file this process writes, which fails a copy as a full disk would,
// also for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // Ignored before the limit is lowered: by default SIGXFSZ ends the process, while an
        // ignored one lets the write fail with an error that the copy can handle.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        // Only the soft limit changes. The hard limit stays, so the destructor can raise the soft
        // one again without privileges.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit goes back first and the signal handler second, so that no write can meet the
        // low limit while the signal is deadly again.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_saved {};
    void (*m_handler)(int) = nullptr;
};

// A backup copy in a child process, held in the middle of its copy: its source is a FIFO that
// has been fed only part of the data.
class HeldBackup {
public:
    // Ends the child before the FIFO is closed. The other way round the child would read an end of
    // file and could take the part it was given for the whole source.
    ~HeldBackup()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
        if (m_feed >= 0)
            ::close(m_feed);
    }

    // Returns once the child has written part of its temporary copy and waits for more data. The
    // checks inside return only from here, so the caller has to ask whether the test has failed.
    void start(const QString& fifo, const QString& destination)
    {
        const QFileInfo target(destination);
        // Taken before the child starts, so that a temporary copy of another backup into the same
        // directory is not mistaken for this one's.
        const QStringList before = entries(target.absolutePath());
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        m_process.start(QStringLiteral(BACKUP_CHILD), { fifo, destination });
        QVERIFY(m_process.waitForStarted());
        // Opening a FIFO for writing without blocking fails until somebody has it open for
        // reading, so the retries end when the child has opened its source. O_CLOEXEC keeps this
        // end out of children started later, which would otherwise hold the FIFO open too.
        TRY_VERIFY((m_feed = ::open(
                        QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC))
            >= 0);
        // Back to blocking writes: when the pipe is full, the loop below waits for the child to
        // read instead of failing.
        QCOMPARE(::fcntl(m_feed, F_SETFL, 0), 0);
        // More than one read of the copy, so that a part has been written when this returns.
        const QByteArray part((2 << 20) + 1, 'x');
        qint64 written = 0;
        while (written < part.size()) {
            // A write may take fewer bytes than offered, so the loop goes on from where the last
            // one stopped.
            const ssize_t n = ::write(m_feed, part.constData() + written, part.size() - written);
            QVERIFY(n > 0);
            written += n;
        }
        // For a target bwn_auct.mdb this is ".bwn_auct.mdb.", with the varying part of the name
        // after it.
        const QString prefix = QLatin1Char('.') + target.fileName() + QLatin1Char('.');
        // Finds the new file with the prefix that already holds data; an empty one does not count,
        // since the copy would not yet be under way. Gives an empty string while there is none.
        auto temporary = [&] {
            for (const QString& name : entries(target.absolutePath())) {
                if (name.startsWith(prefix) && !before.contains(name)
                    && QFileInfo(target.absoluteDir().filePath(name)).size() > 0)
                    return target.absoluteDir().filePath(name);
            }
            return QString();
        };
        // Polled, because the child may have read the data without having written it yet. The
        // assignment keeps the path for temporaryFile().
        TRY_VERIFY(!(m_temporary = temporary()).isEmpty());
        // The write end is still open, so the child sees no end of file and cannot have completed
        // its copy.
        QCOMPARE(m_process.state(), QProcess::Running);
    }

    // The child gets no chance to clean up, so its temporary copy stays behind. CrashExit shows
    // that it was really killed and had not ended by itself before.
    void kill()
    {
        m_process.kill();
        QVERIFY(m_process.waitForFinished());
        QCOMPARE(m_process.exitStatus(), QProcess::CrashExit);
    }

    // Still gives the path after kill(), so that a test can check when the file disappears.
    QString temporaryFile() const { return m_temporary; }

private:
    QProcess m_process;
    // Negative until the FIFO has been opened; the destructor closes it only when it is not.
    int m_feed = -1;
    QString m_temporary;
};

}

// Each test function, and each data row of one, gets its own store, dialogs, target directory and
// window from init(). The tests work through the window's own controls, then compare the recorded
// messages and the files on disk.
class tst_Backup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void startsAtHome();
    void rootShownWithOneSeparator();
    void backupToEmptyDirectory();
    void overwriteAsked_data();
    void overwriteAsked();
    void otherLetterCaseIsAnotherFile();
    void failedCopyKeepsEarlierBackup_data();
    void failedCopyKeepsEarlierBackup();
    void unusableDirectory();
    void killedBackupLeavesOnlyTheBackup();
    void hostileDirectoryShownAsGiven_data();
    void hostileDirectoryShownAsGiven();
    void closeEndsTool();

private:
    void chooseDirectory(const QString& directory);
    void clickBackup();
    QString label(const char* name) const;
    // The store that the tool is to copy, in the test folder made by init().
    QString source() const { return m_folder->file(storeName); }
    // Where the backup has to appear once chooseDirectory() was given the target directory itself.
    QString target() const { return m_target->filePath(storeName); }
    void verifyFailureMessages(int first);

    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<QTemporaryDir> m_target;
    std::unique_ptr<frm_bwn2_ExportData> m_window;
    // A local file named by markup in hostile directory names.
    QTemporaryDir m_fifoDir;
    std::unique_ptr<FifoTrap> m_trap;
};

// The trap is made here and not in init(), because the data function for the hostile names needs
// its path, and Qt Test calls data functions before init().
void tst_Backup::initTestCase()
{
    m_trap = std::make_unique<FifoTrap>(m_fifoDir.filePath(QStringLiteral("fifo")));
    QVERIFY(m_trap->isValid());
}

void tst_Backup::cleanupTestCase()
{
    m_trap.reset();
}

// The scripted dialogs come before the window, so that they are in place for whatever it shows.
void tst_Backup::init()
{
    m_folder = std::make_unique<TestFolder>();
    QVERIFY(m_folder->isValid());
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_target = std::make_unique<QTemporaryDir>();
    m_window = std::make_unique<frm_bwn2_ExportData>();
    m_window->show();
}

// Taken down in the reverse order of init(), so the window goes while its dialogs and folders
// still exist.
void tst_Backup::cleanup()
{
    m_window.reset();
    m_target.reset();
    m_dialogs.reset();
    m_folder.reset();
}

// Sets the path on the list itself, so the window has to follow the list's change as it would
// follow a user's choice.
void tst_Backup::chooseDirectory(const QString& directory)
{
    auto* list = m_window->findChild<DirectoryList*>(QStringLiteral("DirExport"));
    QVERIFY(list);
    list->setPath(directory);
}

// Runs the whole backup: when the click returns, the boxes have been answered and recorded.
// Answers must therefore be queued before this call.
void tst_Backup::clickBackup()
{
    auto* button = m_window->findChild<QPushButton*>(QStringLiteral("cmdOK"));
    QVERIFY(button);
    QVERIFY(button->isDefault());
    QTest::mouseClick(button, Qt::LeftButton);
}

QString tst_Backup::label(const char* name) const
{
    auto* label = m_window->findChild<QLabel*>(QLatin1String(name));
    // A missing label gives a text that no test expects, so the comparison fails instead of the
    // test crashing.
    return label ? label->text() : QStringLiteral("<no label>");
}

// The two failure messages, after the given number of earlier boxes, and three beeps.
void tst_Backup::verifyFailureMessages(int earlier)
{
    const QString directory = m_target->path() + QLatin1Char('/');
    // With one earlier box, the overwrite question, there must be three messages in all, and the
    // failure messages stand at positions 1 and 2.
    QCOMPARE(m_dialogs->messages().size(), earlier + 2);
    const DialogMessage first = m_dialogs->messages().at(earlier);
    QCOMPARE(first.text,
        QStringLiteral("There was an error exporting the bwn_auct.mdb file to:  ") + directory);
    QCOMPARE(first.title, QStringLiteral("Error Exporting File bwn_auct.mdb"));
    QCOMPARE(first.icon, DialogMessage::Icon::Critical);
    const DialogMessage second = m_dialogs->messages().at(earlier + 1);
    QCOMPARE(second.text,
        QStringLiteral(
            "Some data files may NOT have been exported!\r\n\r\n"
            "The export was either cancelled or an error occured during the export.\r\n\r\n"
            "The data will remain in the grid until a succesful export has been completed."));
    QCOMPARE(second.title, QStringLiteral("Error: Data Files Not Exported"));
    QCOMPARE(second.icon, DialogMessage::Icon::Critical);
    QCOMPARE(m_dialogs->beeps(), 3);
    // After a failure the tool stays open, so the user can choose another directory and try again.
    QVERIFY(m_window->isVisible());
}

void tst_Backup::startsAtHome()
{
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Auction Export Data"));
    QCOMPARE(label("LabelSelectedPath"), QDir::homePath() + QLatin1Char('/'));
    QCOMPARE(label("lblFilename"), storeName);
    QCOMPARE(label("lblMessage"),
        QStringLiteral(
            "Follow the steps below to save a backup copy of your auction searches and tracking."));
}

void tst_Backup::rootShownWithOneSeparator()
{
    // The root already ends in a separator and must not become "//"; any other directory gets one
    // added.
    chooseDirectory(QStringLiteral("/"));
    QCOMPARE(label("LabelSelectedPath"), QStringLiteral("/"));
    chooseDirectory(m_target->path());
    QCOMPARE(label("LabelSelectedPath"), m_target->path() + QLatin1Char('/'));
}

void tst_Backup::backupToEmptyDirectory()
{
    // Content and time of the store are noted before the copy, to show afterwards that a backup
    // leaves its source untouched.
    const QByteArray store = contentOf(source());
    const QDateTime modified = QFileInfo(source()).lastModified();
    chooseDirectory(m_target->path());
    clickBackup();

    QCOMPARE(m_dialogs->messages().size(), 1);
    const DialogMessage m = m_dialogs->lastMessage();
    QCOMPARE(m.text,
        QStringLiteral("Your data was succesfully copied to:  \r\n\r\nDIRECTORY:  ")
            + m_target->path() + QStringLiteral("/\r\nFILENAME:  bwn_auct.mdb"));
    QCOMPARE(m.title, QStringLiteral("Data Files Exported"));
    QCOMPARE(m.icon, DialogMessage::Icon::Information);
    QCOMPARE(m_dialogs->beeps(), 1);
    QCOMPARE(contentOf(target()), store);
    // Nothing but the backup may remain, so the temporary copy must be gone too.
    QCOMPARE(entries(m_target->path()), QStringList { storeName });
    QCOMPARE(contentOf(source()), store);
    QCOMPARE(QFileInfo(source()).lastModified(), modified);
    QVERIFY(BackupCopier::isSoundDatabase(target()));
}

void tst_Backup::overwriteAsked_data()
{
    QTest::addColumn<bool>("overwrite");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
}

void tst_Backup::overwriteAsked()
{
    QFETCH(bool, overwrite);
    writeFile(target(), "earlier backup");
    chooseDirectory(m_target->path());
    m_dialogs->answerNext(overwrite ? Dialogs::Answer::Yes : Dialogs::Answer::No);
    clickBackup();

    // value(0) gives a default message when none was recorded, so the comparisons fail cleanly;
    // at(0) would be out of range.
    const DialogMessage question = m_dialogs->messages().value(0);
    QCOMPARE(question.text,
        QStringLiteral("The file  ") + m_target->path()
            + QStringLiteral(
                "/bwn_auct.mdb  already exists !\r\nDo you want to overwrite the file ?"));
    QCOMPARE(question.title, QStringLiteral("Overwrite File ?"));
    QCOMPARE(question.icon, DialogMessage::Icon::Warning);
    QCOMPARE(question.buttons, DialogMessage::Buttons::YesNo);
    // With No as the default, pressing Enter without reading does not replace the earlier backup.
    QCOMPARE(question.defaultButton, DialogMessage::Answer::No);
    // Both answers lead to two boxes: the question, then either the success or the notice that
    // nothing was exported.
    QCOMPARE(m_dialogs->messages().size(), 2);
    if (overwrite) {
        QCOMPARE(m_dialogs->lastMessage().title, QStringLiteral("Data Files Exported"));
        QCOMPARE(contentOf(target()), contentOf(source()));
    } else {
        QCOMPARE(m_dialogs->lastMessage().text,
            QStringLiteral("The bwn_auct.mdb file was not exported."));
        QCOMPARE(m_dialogs->lastMessage().title, QStringLiteral("File Not Exported"));
        QCOMPARE(m_dialogs->lastMessage().icon, DialogMessage::Icon::Information);
        // After No, the earlier bytes must still be there, not merely a file of that name.
        QCOMPARE(contentOf(target()), QByteArray("earlier backup"));
    }
    QCOMPARE(entries(m_target->path()), QStringList { storeName });
}

void tst_Backup::otherLetterCaseIsAnotherFile()
{
    writeFile(m_target->filePath(QStringLiteral("BWN_AUCT.MDB")), "other");
    chooseDirectory(m_target->path());
    clickBackup();
    // A single message means that no overwrite question was asked: file names that differ in
    // letter case are different files here.
    QCOMPARE(m_dialogs->messages().size(), 1);
    QCOMPARE(m_dialogs->lastMessage().title, QStringLiteral("Data Files Exported"));
    QCOMPARE(contentOf(target()), contentOf(source()));
}

// The first two rows spoil the source, the last two the destination. In each of them the copy must
// fail and leave the target directory as it was.
void tst_Backup::failedCopyKeepsEarlierBackup_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("store missing") << "missing";
    QTest::newRow("store damaged") << "damaged";
    QTest::newRow("disk full") << "full";
    QTest::newRow("destination is a directory") << "directory";
}

void tst_Backup::failedCopyKeepsEarlierBackup()
{
    QFETCH(QString, fault);
    // Here the backup's own name is taken by a directory, so there can be no earlier backup file
    // to protect.
    if (fault == QLatin1String("directory"))
        QVERIFY(QDir(m_target->path()).mkdir(storeName));
    else
        writeFile(target(), "earlier backup");
    // Listed after the target is set up and before the click; the same list at the end proves that
    // no temporary copy was left.
    const QStringList before = entries(m_target->path());
    if (fault == QLatin1String("missing"))
        QVERIFY(QFile::remove(source()));
    if (fault == QLatin1String("damaged")) {
        QByteArray store = contentOf(source());
        // Bytes 100 to 4099 are replaced by as many others. The start and the length stay the
        // same, so the damage shows only when the content is checked.
        store.replace(100, 4000, QByteArray(4000, 'x'));
        writeFile(source(), store);
    }
    chooseDirectory(m_target->path());
    m_dialogs->answerNext(Dialogs::Answer::Yes);
    {
        // The block ends right after the click, which lifts the limit before the checks below and
        // before anything else is written.
        std::unique_ptr<FileSizeLimit> limit;
        if (fault == QLatin1String("full")) {
            // A store of 4096 bytes or less would fit under the limit, and the row would then test
            // no failure at all.
            QVERIFY(QFileInfo(source()).size() > 4096);
            limit = std::make_unique<FileSizeLimit>(4096);
        }
        clickBackup();
    }
    if (fault == QLatin1String("directory")) {
        // No earlier box: the overwrite question is not asked for a directory, so the Yes queued
        // above goes unused.
        verifyFailureMessages(0);
        QVERIFY(QFileInfo(target()).isDir());
    } else {
        QCOMPARE(m_dialogs->messages().value(0).title, QStringLiteral("Overwrite File ?"));
        // The question was answered with Yes, so the user had agreed to lose the earlier backup,
        // and it must survive the failure all the same.
        verifyFailureMessages(1);
        QCOMPARE(contentOf(target()), QByteArray("earlier backup"));
    }
    QCOMPARE(entries(m_target->path()), before);
}

void tst_Backup::unusableDirectory()
{
    // A directory under a regular file cannot exist, for root as for anyone.
    const QString file = m_target->filePath(QStringLiteral("plain.txt"));
    writeFile(file, "x");
    const QString directory = file + QStringLiteral("/sub/");
    // The checks and the copy are called directly, each with the same impossible path, so that
    // each has to refuse it by itself.
    QVERIFY(!BackupCopier::Func_CheckExportDrive(directory));
    QCOMPARE(m_dialogs->lastMessage().text,
        QStringLiteral("Floppy disk not ready!\r\nCheck Floppy Drive A:"));
    QCOMPARE(m_dialogs->lastMessage().title, QStringLiteral("Floppy Drive Error"));
    QCOMPARE(m_dialogs->lastMessage().icon, DialogMessage::Icon::Critical);

    QVERIFY(!BackupCopier::Func_IsOutputPathOK(directory, storeName));
    QCOMPARE(
        m_dialogs->lastMessage().text, QStringLiteral("Directory not found!\r\nCheck directory."));
    QCOMPARE(m_dialogs->lastMessage().title, QStringLiteral("Directory Error"));
    QCOMPARE(m_dialogs->lastMessage().icon, DialogMessage::Icon::Critical);

    QVERIFY(!BackupCopier::MakeFileCopy(source(), directory + storeName));
    // The refused copy has created nothing and left the plain file in place.
    QCOMPARE(entries(m_target->path()), QStringList { QStringLiteral("plain.txt") });
}

// Makes a good backup, surrounds it with similar names, then holds two further backups in
// mid-copy. The next backup must remove the leftover of the killed one and spare the running one;
// once that is killed too, another backup removes its leftover as well.
void tst_Backup::killedBackupLeavesOnlyTheBackup()
{
    chooseDirectory(m_target->path());
    clickBackup();
    QCOMPARE(m_dialogs->lastMessage().title, QStringLiteral("Data Files Exported"));
    const QByteArray earlier = contentOf(target());

    // Names that are not a leftover of a backup, or not a file we write.
    const QString hidden = QLatin1Char('.') + storeName + QLatin1Char('.');
    // Near misses by name: a suffix of seven characters, one of three, no leading dot, and the
    // store's name in capitals.
    QStringList others = { hidden + QStringLiteral("abcdefg"), hidden + QStringLiteral("abc"),
        storeName + QStringLiteral(".abcdef"), QStringLiteral(".BWN_AUCT.MDB.abcdef"),
        QStringLiteral("victim.txt") };
    for (const QString& name : std::as_const(others))
        writeFile(m_target->filePath(name), "not ours");
    // The FIFO, the link and the directory have six-character suffixes, so they must be spared for
    // what they are and not for their names.
    const QString fifo = hidden + QStringLiteral("fifoAB");
    QCOMPARE(::mkfifo(QFile::encodeName(m_target->filePath(fifo)).constData(), 0600), 0);
    const QString link = hidden + QStringLiteral("linkAB");
    // The link points at victim.txt, whose content is checked at the end, so following the link
    // and changing its target would show.
    QVERIFY(
        QFile::link(m_target->filePath(QStringLiteral("victim.txt")), m_target->filePath(link)));
    const QString directory = hidden + QStringLiteral("dirABC");
    QVERIFY(QDir(m_target->path()).mkdir(directory));
    others << fifo << link << directory;
    others.sort();

    // The FIFOs live in a directory of their own, so they do not appear in the listing of the
    // target. Declared before the two backups, it is removed after them.
    QTemporaryDir feeds;
    HeldBackup running;
    running.start(feeds.filePath(QStringLiteral("running")), target());
    HeldBackup killed;
    killed.start(feeds.filePath(QStringLiteral("killed")), target());
    // A failed check inside start() does not stop this function, and the steps below make no sense
    // without two held copies.
    if (QTest::currentTestFailed())
        return;
    // A running backup's clean-up leaves another running backup's copy alone.
    QVERIFY(QFileInfo::exists(running.temporaryFile()));
    killed.kill();
    // The killed copy has left its temporary file, which is what the next backup has to find; the
    // finished backup beside it is unchanged.
    QVERIFY(QFileInfo::exists(killed.temporaryFile()));
    QCOMPARE(contentOf(target()), earlier);

    // Clearing the messages lets lastMessage() speak for this backup only. The Yes answers the
    // overwrite question, since the target exists by now.
    m_dialogs->clear();
    m_dialogs->answerNext(Dialogs::Answer::Yes);
    clickBackup();
    QCOMPARE(m_dialogs->lastMessage().title, QStringLiteral("Data Files Exported"));
    QCOMPARE(contentOf(target()), contentOf(source()));
    QVERIFY(!QFileInfo::exists(killed.temporaryFile()));
    // Its process is still alive, so this copy is not a leftover, although its name has the same
    // form as the killed one's.
    QVERIFY(QFileInfo::exists(running.temporaryFile()));

    running.kill();
    m_dialogs->clear();
    m_dialogs->answerNext(Dialogs::Answer::Yes);
    clickBackup();
    QCOMPARE(m_dialogs->lastMessage().title, QStringLiteral("Data Files Exported"));
    // Both lists are sorted in the same way before they are compared, so the order in which the
    // directory was listed does not matter.
    QStringList expected = others;
    expected << storeName;
    expected.sort();
    QStringList found = entries(m_target->path());
    found.sort();
    QCOMPARE(found, expected);
    QCOMPARE(contentOf(m_target->filePath(QStringLiteral("victim.txt"))), QByteArray("not ours"));
    QCOMPARE(contentOf(target()), contentOf(source()));
}

void tst_Backup::hostileDirectoryShownAsGiven_data()
{
    QTest::addColumn<QString>("name");
    for (const HostileText& row : hostileTexts(m_trap->path())) {
        // A directory name holds no NUL and at most 255 bytes; a "/" only separates names.
        if (row.text.contains(QChar(0)) || row.text.toUtf8().size() > 200
            || QDir::cleanPath(QStringLiteral("/x/") + row.text)
                != QStringLiteral("/x/") + row.text)
            continue;
        QTest::newRow(row.tag.constData()) << row.text;
    }
}

void tst_Backup::hostileDirectoryShownAsGiven()
{
    QFETCH(QString, name);
    const QString directory = m_target->path() + QLatin1Char('/') + name;
    // mkpath() and not mkdir(), because a text may hold single slashes and then stands for several
    // nested directories.
    QVERIFY(QDir().mkpath(directory));
    writeFile(directory + QLatin1Char('/') + storeName, "earlier backup");
    chooseDirectory(directory);
    auto* label = m_window->findChild<QLabel*>(QStringLiteral("LabelSelectedPath"));
    QVERIFY(label);
    // Plain text keeps the label from treating a name with tags as markup.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    const QString shown = directory + QLatin1Char('/');
    QCOMPARE(label->text(), shown);
    // Draws the window without needing a screen, so that a label which did interpret markup would
    // have to lay it out before the trap is asked.
    m_window->grab();

    // The first round answers No and the second Yes, so the name passes through the question, the
    // refusal and the success message. That makes four messages, two for each round.
    m_dialogs->answerNext(Dialogs::Answer::No);
    clickBackup();
    m_dialogs->answerNext(Dialogs::Answer::Yes);
    clickBackup();
    QCOMPARE(m_dialogs->messages().size(), 4);
    QCOMPARE(m_dialogs->messages().at(0).text,
        QStringLiteral("The file  ") + shown
            + QStringLiteral(
                "bwn_auct.mdb  already exists !\r\nDo you want to overwrite the file ?"));
    QCOMPARE(m_dialogs->messages().at(1).title, QStringLiteral("File Not Exported"));
    QCOMPARE(m_dialogs->lastMessage().text,
        QStringLiteral("Your data was succesfully copied to:  \r\n\r\nDIRECTORY:  ") + shown
            + QStringLiteral("\r\nFILENAME:  bwn_auct.mdb"));
    QCOMPARE(contentOf(directory + QLatin1Char('/') + storeName), contentOf(source()));
    // Nothing opened the file that the markup names.
    QVERIFY(!m_trap->hasReaderNow());
    QVERIFY(!m_trap->wasOpened());
}

// Closing is seen by the window being hidden; the object itself lives on until cleanup().
void tst_Backup::closeEndsTool()
{
    auto* button = m_window->findChild<QPushButton*>(QStringLiteral("cmdClose"));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!m_window->isVisible());
}

QTEST_MAIN(tst_Backup)
#include "tst_backup.moc"
