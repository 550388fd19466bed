// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "backup/frm_bwn2_ExportData.h"
#include "copier/frm_bwn_db_converter.h"
#include "shell/CopyProgressBar.h"
#include "shell/DirectoryList.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Fills the store with rows for the copies to work on, all in one transaction, since a commit for
// each insert would be slow in SQLite. The loop stops at the first failed insert, and nothing is
// committed then. The repeated title makes the rows large: "Tracked auction 0 " has 18 characters,
// so eight times that gives 144. The inner block destroys the query and database objects before
// the connection is removed, as Qt requires.
bool addTrackedAuctions(const QString& store, int rows)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("f"));
        db.setDatabaseName(store);
        ok = db.open() && db.transaction();
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO Auction_Track(Title, URL) VALUES (?, ?)"));
        for (int i = 0; ok && i < rows; ++i) {
            q.addBindValue(QStringLiteral("Tracked auction %1 ").arg(i).repeated(8));
            q.addBindValue(QStringLiteral("http://item.example/%1").arg(i));
            ok = q.exec();
        }
        ok = ok && db.commit();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("f"));
    return ok;
}

// What a progress bar showed while a copy ran, and whether the window's event loop had turns.
class ProgressLog : public QObject {
public:
    explicit ProgressLog(CopyProgressBar* bar)
        : m_bar(bar)
    {
        // Text and value are noted together, so a text set without a change of value does not get
        // into the log.
        connect(bar, &QProgressBar::valueChanged, this, [this](int value) {
            values << value;
            texts << m_bar->format();
            // BIDWREN_SCREENSHOTS names a folder: the window halfway through its copy.
            const QString shots = qEnvironmentVariable("BIDWREN_SCREENSHOTS");
            // The bar counts to 1000, so 500 is the middle. The flag is set only when the picture
            // was saved; a failed save is tried again at the next value.
            if (!shots.isEmpty() && value >= 500 && !m_shot) {
                m_shot = m_bar->window()->grab().save(shots + QLatin1Char('/')
                    + m_bar->window()->objectName() + QStringLiteral(".png"));
            }
        });
        connect(&m_ticker, &QTimer::timeout, this, [this] { ++turns; });
        // A timer with interval 0 fires on each turn of the event loop. The count therefore stays
        // at zero if the copy never lets events through.
        m_ticker.start(0);
    }
    QList<int> values;
    QStringList texts;
    int turns = 0;

private:
    // Not owned. Both tests create the window before the log, so the bar outlives it.
    CopyProgressBar* m_bar;
    QTimer m_ticker;
    bool m_shot = false;
};

}

// Both tests run a real copy from its window, let a ProgressLog follow the bar, and look at the
// log once the click handler has returned. One copy reports rows of a table, the other megabytes
// of a file; both must keep the window responsive and leave the bar idle.
class tst_CopyProgress : public QObject {
    Q_OBJECT
private slots:
    void copierShowsRowsOfTable();
    void backupShowsBytes();
};

void tst_CopyProgress::copierShowsRowsOfTable()
{
    TestFolder folder;
    QTemporaryDir old;
    const QString oldStore = old.filePath(QStringLiteral("bwn_auct.mdb"));
    // The old store starts as a copy of the test folder's own, so it has the tables the copier
    // expects.
    QVERIFY(QFile::copy(folder.file(QStringLiteral("bwn_auct.mdb")), oldStore));
    QVERIFY(addTrackedAuctions(oldStore, 3000));
    ScriptedDialogs dialogs;
    frm_bwn_db_converter window;
    window.show();
    window.findChild<DirectoryList*>(QStringLiteral("dirOldDB"))->setPath(old.path());
    auto* bar = window.findChild<CopyProgressBar*>(QStringLiteral("prgCopy"));
    QVERIFY(bar);
    QVERIFY(!bar->busy());

    ProgressLog log(bar);
    window.cmdCopyDB_Click();
    QVERIFY(log.turns > 0);
    QVERIFY(log.texts.contains(QStringLiteral("Copying Auction_Track: 1500 of 3000 rows")));
    QVERIFY(log.texts.contains(QStringLiteral("Copying Auction_Track: 3000 of 3000 rows")));
    // At 1500 of 3000 rows the bar stands at 500, and at the last row at 1000.
    QVERIFY(log.values.contains(500));
    QVERIFY(log.values.contains(1000));
    // Done: idle again, and the message of a copy without losses.
    QVERIFY(!bar->busy());
    QCOMPARE(bar->format(), QString());
    QCOMPARE(dialogs.messages().size(), 1);
    QCOMPARE(dialogs.lastMessage().text,
        QStringLiteral(
            "Your old searches have been successfully copied into your current version."));
    QCOMPARE(dialogs.lastMessage().title, QStringLiteral("Auction Search Import"));
}

void tst_CopyProgress::backupShowsBytes()
{
    TestFolder folder;
    // Several chunks of the copy.
    QVERIFY(addTrackedAuctions(folder.file(QStringLiteral("bwn_auct.mdb")), 20000));
    const qint64 size = QFileInfo(folder.file(QStringLiteral("bwn_auct.mdb"))).size();
    // Ensures the file is large enough for the copy to report progress several times; a small one
    // could be done in a single step.
    QVERIFY(size > 3 * 1048576);
    ScriptedDialogs dialogs;
    QTemporaryDir target;
    frm_bwn2_ExportData window;
    window.show();
    window.findChild<DirectoryList*>(QStringLiteral("DirExport"))->setPath(target.path());
    auto* bar = window.findChild<CopyProgressBar*>(QStringLiteral("prgBackup"));
    QVERIFY(bar);

    ProgressLog log(bar);
    window.cmdOK_Click();
    QVERIFY(log.turns > 0);
    QVERIFY(log.values.size() >= 3);
    // The last value is left out, as the bar may fall back when it goes idle. The size check
    // before this makes sure there is a last value to leave out.
    QVERIFY(std::is_sorted(log.values.begin(), log.values.end() - 1));
    // A megabyte is 1048576 bytes here, shown with one decimal: 3670016 bytes give "3.5".
    const QString total = QString::number(double(size) / 1048576, 'f', 1);
    QVERIFY2(log.texts.contains(QStringLiteral("1.0 of ") + total + QStringLiteral(" MB copied")),
        qPrintable(log.texts.join(QLatin1Char('|'))));
    QVERIFY(log.texts.contains(QStringLiteral("Checking the copy ...")));
    QVERIFY(!bar->busy());
    QCOMPARE(dialogs.messages().size(), 1);
    QCOMPARE(dialogs.lastMessage().title, QStringLiteral("Data Files Exported"));
    QCOMPARE(QFileInfo(target.filePath(QStringLiteral("bwn_auct.mdb"))).size(), size);
}

QTEST_MAIN(tst_CopyProgress)
#include "tst_copyprogress.moc"
