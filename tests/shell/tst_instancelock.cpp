// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaitUntil.h"
#include "shell/InstanceLock.h"
#include "shell/RunningCopyChannel.h"

#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// What a copy that crashed leaves behind: a bound socket file that nobody listens on.
bool leaveDeadSocket(const QString& path)
{
    // A socket address holds bytes, so the path is converted to the encoding the file system uses.
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // A name that fills the array exactly is refused too, since the closing zero byte needs room.
    // With an array of 108 bytes, a name of 107 passes and one of 108 does not.
    if (name.size() >= int(sizeof(address.sun_path)))
        return false;
    // Copies no closing zero; that byte is already there because the address was initialised to
    // zeros.
    std::copy(name.begin(), name.end(), address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Binding creates the socket file. There is no listen() after it, so a later connection finds
    // the file but is refused.
    const bool bound
        = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    // Closing the descriptor does not remove the file, and that leftover file is what the test
    // needs.
    if (fd >= 0)
        ::close(fd);
    return bound && QFileInfo::exists(path);
}

}

// Each test takes a temporary folder of its own, so no lock or socket of one test is seen by
// another. Two InstanceLock objects on one path stand for two copies of the program, and the
// channel's path is taken from the lock.
class tst_InstanceLock : public QObject {
    Q_OBJECT
private slots:
    void secondInstanceRefused();
    void staleLockIgnored();
    void freedOnExit();
    void secondStartReachesRunningCopy();
    void crashedCopysSocketReplaced();
    void strangeRequestIgnored();
    void channelOnlyForItsUser();
    void nobodyListening();
};

void tst_InstanceLock::secondInstanceRefused()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bidwren.lock"));
    InstanceLock first(path);
    QVERIFY(first.tryLock());
    InstanceLock second(path);
    // Both locks belong to the same process here, so the refusal cannot depend on the owner being
    // another process.
    QVERIFY(!second.tryLock());
}

void tst_InstanceLock::staleLockIgnored()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bidwren.lock"));
    // The lock a crashed run left behind names a process that has ended.
    QProcess dead;
    // The shell prints its own process id. Waiting for its end makes sure that the id names no
    // running process when the lock is tried.
    dead.start(QStringLiteral("sh"), { QStringLiteral("-c"), QStringLiteral("echo $$") });
    QVERIFY(dead.waitForFinished());
    const QByteArray deadPid = dead.readAllStandardOutput().trimmed();
    QVERIFY(!deadPid.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Process id, program name and host name, a line each. The host is this computer, so the id
    // refers to a process that would have run here.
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
        // The block ends the life of the first lock; its destructor has to free the path, as
        // nothing unlocks it explicitly.
        InstanceLock first(path);
        QVERIFY(first.tryLock());
    }
    InstanceLock next(path);
    QVERIFY(next.tryLock());
}

void tst_InstanceLock::secondStartReachesRunningCopy()
{
    QTemporaryDir dir;
    InstanceLock running(dir.filePath(QStringLiteral("bidwren.lock")));
    QVERIFY(running.tryLock());
    RunningCopyChannel channel(running.channelPath());
    QVERIFY(channel.listen());
    QSignalSpy shown(&channel, &RunningCopyChannel::showRequested);

    InstanceLock second(running.path());
    QVERIFY(!second.tryLock());
    // The refused copy finds the running one by this path alone, so both have to derive the same
    // path from the same lock file.
    QCOMPARE(second.channelPath(), running.channelPath());
    QVERIFY(RunningCopyChannel::askToShow(second.channelPath()));
    // The request arrives through the event loop, so the count is waited for. Asking a second time
    // shows that the channel goes on listening after it has served one request.
    TRY_COMPARE(shown.count(), 1);
    QVERIFY(RunningCopyChannel::askToShow(second.channelPath()));
    TRY_COMPARE(shown.count(), 2);
}

void tst_InstanceLock::crashedCopysSocketReplaced()
{
    QTemporaryDir dir;
    InstanceLock lock(dir.filePath(QStringLiteral("bidwren.lock")));
    QVERIFY(leaveDeadSocket(lock.channelPath()));
    // Checks the starting point: the file exists, yet asking fails because nobody listens behind
    // it.
    QVERIFY(!RunningCopyChannel::askToShow(lock.channelPath(), 500));

    // The lock comes before the channel: holding it is what tells this copy that the socket file
    // belongs to no running one.
    QVERIFY(lock.tryLock());
    RunningCopyChannel channel(lock.channelPath());
    QString error;
    // Binding to a path that exists fails with "address in use", so success here means the dead
    // file was cleared away first.
    QVERIFY2(channel.listen(&error), qPrintable(error));
    QSignalSpy shown(&channel, &RunningCopyChannel::showRequested);
    QVERIFY(RunningCopyChannel::askToShow(lock.channelPath()));
    TRY_COMPARE(shown.count(), 1);
}

void tst_InstanceLock::strangeRequestIgnored()
{
    QTemporaryDir dir;
    InstanceLock lock(dir.filePath(QStringLiteral("bidwren.lock")));
    QVERIFY(lock.tryLock());
    RunningCopyChannel channel(lock.channelPath());
    QVERIFY(channel.listen());
    QSignalSpy shown(&channel, &RunningCopyChannel::showRequested);

    QLocalSocket peer;
    peer.connectToServer(lock.channelPath());
    QVERIFY(peer.waitForConnected(2000));
    peer.write("open file:///etc/passwd\n");
    QVERIFY(peer.waitForBytesWritten(2000));
    // The running copy hangs up without doing anything.
    TRY_COMPARE(peer.state(), QLocalSocket::UnconnectedState);
    // Checked after the hang-up, when the request has been dealt with; checked earlier, the count
    // could be 0 merely because nothing had been read yet.
    QCOMPARE(shown.count(), 0);
    // A proper request still works afterwards.
    QVERIFY(RunningCopyChannel::askToShow(lock.channelPath()));
    TRY_COMPARE(shown.count(), 1);
}

void tst_InstanceLock::channelOnlyForItsUser()
{
    QTemporaryDir dir;
    InstanceLock lock(dir.filePath(QStringLiteral("bidwren.lock")));
    QVERIFY(lock.tryLock());
    RunningCopyChannel channel(lock.channelPath());
    QVERIFY(channel.listen());
    // The read and write bits of everyone but the owner. On Linux, connecting to a socket file
    // needs write permission on it.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther;
    // Masking drops the owner's bits, so mode 0600 leaves nothing and passes, while 0660 leaves
    // the two group bits and fails.
    QCOMPARE(QFileInfo(lock.channelPath()).permissions() & others, QFileDevice::Permissions());
}

void tst_InstanceLock::nobodyListening()
{
    QTemporaryDir dir;
    InstanceLock lock(dir.filePath(QStringLiteral("bidwren.lock")));
    // Nothing has created a socket file here, unlike in the crash test, where the file exists
    // without a listener.
    QVERIFY(!RunningCopyChannel::askToShow(lock.channelPath(), 500));
}

// Locks and local sockets need an event loop but no windows.
QTEST_GUILESS_MAIN(tst_InstanceLock)
#include "tst_instancelock.moc"
