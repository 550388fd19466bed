#include "shell/InstanceLock.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class tst_InstanceLock : public QObject {
    Q_OBJECT
private slots:
    void secondInstanceRefused();
    void staleLockIgnored();
    void freedOnExit();
};

void tst_InstanceLock::secondInstanceRefused()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bidwren.lock"));
    InstanceLock first(path);
    QVERIFY(first.tryLock());
    InstanceLock second(path);
    QVERIFY(!second.tryLock());
}

void tst_InstanceLock::staleLockIgnored()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bidwren.lock"));
    // The lock a crashed run left behind names a process that has ended.
    QProcess dead;
    dead.start(QStringLiteral("sh"), { QStringLiteral("-c"), QStringLiteral("echo $$") });
    QVERIFY(dead.waitForFinished());
    const QByteArray deadPid = dead.readAllStandardOutput().trimmed();
    QVERIFY(!deadPid.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(deadPid + "\nBidwren\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    file.close();
    InstanceLock lock(path);
    QVERIFY(lock.tryLock());
}

void tst_InstanceLock::freedOnExit()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bidwren.lock"));
    {
        InstanceLock first(path);
        QVERIFY(first.tryLock());
    }
    InstanceLock next(path);
    QVERIFY(next.tryLock());
}

QTEST_GUILESS_MAIN(tst_InstanceLock)
#include "tst_instancelock.moc"
