// SPDX-License-Identifier: GPL-3.0-or-later
// Times the search copier and the backup, through their windows (offscreen), on a store of
// 200,000 tracked auctions, and the longest time the window went without a chance to paint.
#include "backup/frm_bwn2_ExportData.h"
#include "copier/frm_bwn_db_converter.h"
#include "shell/Dialogs.h"
#include "shell/DirectoryList.h"
#include "shell/ProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariant>

#include <cstdio>

namespace {

// Stands in for the program's dialogs, so that no message box holds up a timed run waiting for a
// user. Each message is answered at once, and the title of the latest one is kept for main() to
// print behind the timing as the outcome.
class QuietDialogs : public Dialogs {
public:
    Answer showMessage(const DialogMessage& message) override
    {
        last = message.title;
        // A yes/no question gets Yes; every other set of buttons gets Ok.
        return message.buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
    }
    QString showInput(const DialogInput&) override { return QString(); }
    void beep() override { }
    QString last;
};

// Adds the given number of tracked auctions to the store at path, over a connection of its own and
// in a single transaction, which spares SQLite a commit for each row. Returns false when opening,
// beginning, an insert or the commit fails.
bool fillStore(const QString& path, int rows)
{
    bool ok = false;
    {
        // The inner block ends the lives of db and q before removeDatabase() below, because Qt
        // requires that nothing uses a connection any more when it is removed.
        QSqlDatabase db
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(path);
        if (db.open() && db.transaction()) {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("INSERT INTO Auction_Track(bookmark_date, Title, URL, "
                                     "item_number, end_date) VALUES (?, ?, ?, ?, ?)"));
            // Set only once the transaction is open, so a failure before this point leaves the
            // result false. The loop stops at the first insert that fails.
            ok = true;
            for (int i = 0; i < rows && ok; ++i) {
                q.addBindValue(QStringLiteral("2024-05-01T12:00:00.000"));
                q.addBindValue(
                    QStringLiteral("Antique brass wren figurine, very good condition %1").arg(i));
                q.addBindValue(
                    QStringLiteral("http://cgi.ebay.com/ws/eBayISAPI.dll?ViewItem&item=%1")
                        .arg(4000000000LL + i));
                // Row 0 gets item number 4000000000, row 1 gets 4000000001 and so on, so no two
                // rows share one. The LL suffix keeps the sum in 64 bits, as these numbers are
                // beyond a signed 32-bit int.
                q.addBindValue(QString::number(4000000000LL + i));
                q.addBindValue(QStringLiteral("2024-05-08T12:00:00.000"));
                ok = q.exec();
            }
            // The commit is tried only when every insert succeeded; otherwise closing the
            // connection drops the rows.
            ok = ok && db.commit();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    return ok;
}

// Ticks every 10 ms while the event loop gets a turn: the longest gap is the longest time the
// window could not paint.
class GapMeter {
public:
    GapMeter()
    {
        // restart() returns the time since the previous tick and begins the next gap in one step,
        // so no time is lost between two gaps. A tick that comes 300 ms late because the event
        // loop was blocked gives a gap of about 310 ms.
        QObject::connect(&m_timer, &QTimer::timeout,
            [this] { m_longest = qMax(m_longest, m_sinceTick.restart()); });
        m_timer.start(10);
        m_sinceTick.start();
    }
    // Also counts the gap still open now: when the work ends in a long blocked stretch, no tick
    // has come yet to record it.
    qint64 longest() { return qMax(m_longest, m_sinceTick.elapsed()); }

private:
    QTimer m_timer;
    QElapsedTimer m_sinceTick;
    qint64 m_longest = 0;
};

}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QuietDialogs dialogs;
    Dialogs::setInstance(&dialogs);
    // The row count may be given as first argument; text that is not a number becomes 0, which
    // leaves the old store without added rows.
    const int rows = argc > 1 ? QByteArray(argv[1]).toInt() : 200000;

    QTemporaryDir work;
    const QString template_ = QStringLiteral(BIDWREN_TEMPLATE_DIR "/bwn_auct.mdb");
    for (const char* side : { "old", "new", "backup" })
        QDir(work.path()).mkdir(QLatin1String(side));
    const QString oldStore = work.filePath(QStringLiteral("old/bwn_auct.mdb"));
    // Both stores start as copies of the template, but only the old one is filled, so the copier
    // goes from a full store to an empty one.
    if (!QFile::copy(template_, oldStore)
        || !QFile::copy(template_, work.filePath(QStringLiteral("new/bwn_auct.mdb")))
        || !fillStore(oldStore, rows)) {
        std::fprintf(stderr, "could not make the stores\n");
        return 1;
    }
    std::printf(
        "store of %d tracked auctions: %.1f MB\n", rows, QFileInfo(oldStore).size() / 1048576.0);

    {
        frm_bwn_db_converter copier;
        copier.show();
        copier.findChild<DirectoryList*>(QStringLiteral("dirOldDB"))
            ->setPath(work.filePath(QStringLiteral("old")));
        copier.findChild<DirectoryList*>(QStringLiteral("dirNewDB"))
            ->setPath(work.filePath(QStringLiteral("new")));
        // The meter is made after the window is shown and its folders are set, so their cost is in
        // neither figure.
        GapMeter gaps;
        QElapsedTimer timer;
        timer.start();
        // Calls the click handler directly; the time covers what happens until it returns.
        copier.cmdCopyDB_Click();
        std::printf("search copier: %lld ms (longest without painting %lld ms), \"%s\"\n",
            timer.elapsed(), gaps.longest(), qPrintable(dialogs.last));
        copier.cmdExit_Click();
    }
    {
        // The program folder must point at the filled store before the backup window is built and
        // used.
        ProgramFolder::setPath(work.filePath(QStringLiteral("old")));
        frm_bwn2_ExportData backup;
        backup.show();
        backup.findChild<DirectoryList*>(QStringLiteral("DirExport"))
            ->setPath(work.filePath(QStringLiteral("backup")));
        GapMeter gaps;
        QElapsedTimer timer;
        timer.start();
        backup.cmdOK_Click();
        // The title is that of the last message shown so far; if the backup showed none, the
        // copier's would still stand here.
        std::printf("backup: %lld ms (longest without painting %lld ms), \"%s\"\n", timer.elapsed(),
            gaps.longest(), qPrintable(dialogs.last));
    }
    return 0;
}
