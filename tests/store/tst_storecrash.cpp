// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreCheck.h"
#include "TestFolder.h"

#include <QProcess>
#include <QtTest>

// A writer killed with SIGKILL in the middle of its work leaves a sound store that holds every
// operation that had returned.
class tst_StoreCrash : public QObject {
    Q_OBJECT
private slots:
    void killedWriterLeavesEveryReturnedRow();
};

// The writer's printed lines serve as the record of what must survive: they are gathered until the
// kill, then looked up in the store once the process is gone.
void tst_StoreCrash::killedWriterLeavesEveryReturnedRow()
{
    TestFolder folder;
    QVERIFY(folder.isValid());
    const QString store = folder.file(QStringLiteral("bwn_auct.mdb"));

    QProcess writer;
    writer.setProcessChannelMode(QProcess::SeparateChannels);
    writer.start(QStringLiteral(STORE_WRITER), { store });
    QVERIFY2(writer.waitForStarted(), qPrintable(writer.errorString()));

    QByteArray out;
    while (out.count('\n') < 200) {
        // A writer that stops early fails the test with its own error output instead of leaving
        // the loop waiting for lines.
        QVERIFY2(writer.state() == QProcess::Running, writer.readAllStandardError().constData());
        writer.waitForReadyRead();
        out += writer.readAllStandardOutput();
    }
    writer.kill();
    QVERIFY(writer.waitForFinished());
    QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
    // Lines still in the pipe at the kill also stand for returned operations, so they count too.
    out += writer.readAllStandardOutput();

    // Only whole lines were printed after their operation returned.
    QList<QByteArray> lines = out.split('\n');
    // The piece after the last newline is dropped: "T 7\nT 8" loses the cut "T 8", and "T 7\n"
    // loses just an empty string.
    lines.removeLast();
    QStringList trackIds;
    QStringList groups;
    for (const QByteArray& line : qAsConst(lines)) {
        const QString text = QString::fromUtf8(line);
        if (text.startsWith(QLatin1String("T ")))
            trackIds.append(text.mid(2));
        else if (text.startsWith(QLatin1String("G ")))
            groups.append(text.mid(2));
    }
    QVERIFY(trackIds.size() > 100);
    QVERIFY(!groups.isEmpty());

    StoreCheck check(store);
    QCOMPARE(
        check.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    const QStringList storedIds
        = check.column(QStringLiteral("SELECT track_id FROM Auction_Track"));
    // The check runs one way only, since an operation may have reached the store without its line
    // getting out.
    for (const QString& id : qAsConst(trackIds))
        QVERIFY2(storedIds.contains(id), qPrintable(id));
    const QStringList storedGroups
        = check.column(QStringLiteral("SELECT category_name FROM search_category"));
    for (const QString& name : qAsConst(groups))
        QVERIFY2(storedGroups.contains(name), qPrintable(name));
}

QTEST_GUILESS_MAIN(tst_StoreCrash)
#include "tst_storecrash.moc"
