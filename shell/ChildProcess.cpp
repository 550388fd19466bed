// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ChildProcess.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

constexpr int PollMs = 100;

// Closes every descriptor from `first` up, but `keep`. Only async-signal-safe calls: it runs
// between fork and exec.
void closeFrom(int first, int keep, long openMax)
{
#ifdef SYS_close_range
    if (keep < first) {
        if (syscall(SYS_close_range, first, ~0U, 0) == 0)
            return;
    } else if ((keep == first || syscall(SYS_close_range, first, keep - 1, 0) == 0)
        && syscall(SYS_close_range, keep + 1, ~0U, 0) == 0) {
        return;
    }
#endif
    for (long fd = first; fd < openMax; ++fd) {
        if (fd != keep)
            close(int(fd));
    }
}

// The parent of a process, from /proc/<pid>/stat; false when it is gone or has ended (a zombie
// holds nothing).
bool readParent(qint64 pid, qint64* parent)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray stat = file.readAll();
    // The command name may hold spaces and parentheses: the fields start after the last ')'.
    const int close = stat.lastIndexOf(')');
    if (close < 0)
        return false;
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    // The state, then the parent.
    if (fields.size() < 2 || fields[0] == "Z" || fields[0] == "X")
        return false;
    *parent = fields[1].toLongLong();
    return true;
}

}

QList<qint64> ChildProcess::descendants()
{
    struct Entry {
        qint64 pid;
        qint64 parent;
    };
    std::vector<Entry> all;
    const QStringList names = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& name : names) {
        bool number = false;
        const qint64 pid = name.toLongLong(&number);
        Entry e { pid, 0 };
        if (number && readParent(pid, &e.parent))
            all.push_back(e);
    }
    QList<qint64> found;
    QList<qint64> parents { qint64(getpid()) };
    while (!parents.isEmpty()) {
        const qint64 parent = parents.takeFirst();
        for (const Entry& e : all) {
            if (e.parent == parent) {
                found.append(e.pid);
                parents.append(e.pid);
            }
        }
    }
    return found;
}

namespace {

// What the forked child waits for before it runs the program: its parent to end, and each of
// the processes to be gone, for at most `waitMs`. Only async-signal-safe calls.
struct WaitBeforeExec {
    pid_t parent = 0;
    std::vector<pid_t> processes;
    int waitMs = 0;
};

void waitInChild(const WaitBeforeExec& wait)
{
    timespec start {};
    clock_gettime(CLOCK_MONOTONIC, &start);
    for (;;) {
        bool left = getppid() == wait.parent;
        for (pid_t p : wait.processes)
            left = left || kill(p, 0) == 0 || errno != ESRCH;
        if (!left)
            return;
        timespec now {};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const long elapsedMs
            = long(now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000;
        if (elapsedMs >= wait.waitMs)
            return;
        const timespec pause { 0, 20 * 1000 * 1000 };
        nanosleep(&pause, nullptr);
    }
}

qint64 spawn(const QString& program, const QStringList& arguments, const QString& workingDirectory,
    const WaitBeforeExec* wait, QString* error)
{
    // Everything the child needs is made before the fork.
    const QByteArray path = QFile::encodeName(program);
    const QByteArray folder = QFile::encodeName(workingDirectory);
    std::vector<QByteArray> texts { path };
    for (const QString& a : arguments)
        texts.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& t : texts)
        argv.push_back(t.data());
    argv.push_back(nullptr);
    const long openMax = qBound(256L, sysconf(_SC_OPEN_MAX), 65536L);

    // The child reports a failed exec through this pipe, which closes by itself on success.
    // A child that waits first is not waited for: nothing is reported.
    int report[2] = { -1, -1 };
    if (!wait && pipe2(report, O_CLOEXEC) != 0) {
        if (error)
            *error = QString::fromLocal8Bit(strerror(errno));
        return -1;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        if (report[0] >= 0)
            close(report[0]);
        closeFrom(3, report[1], openMax);
        // The window thread may have signals blocked or ignored that the child wants.
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        signal(SIGPIPE, SIG_DFL);
        setsid();
        if (wait)
            waitInChild(*wait);
        int failure = 0;
        if (!folder.isEmpty() && chdir(folder.constData()) != 0)
            failure = errno;
        if (!failure) {
            execv(path.constData(), argv.data());
            failure = errno;
        }
        if (report[1] >= 0)
            (void)!write(report[1], &failure, sizeof failure);
        _exit(127);
    }
    if (report[1] >= 0)
        close(report[1]);
    if (pid < 0) {
        if (report[0] >= 0)
            close(report[0]);
        if (error)
            *error = QString::fromLocal8Bit(strerror(errno));
        return -1;
    }
    if (wait)
        return pid;
    int failure = 0;
    ssize_t got;
    do {
        got = read(report[0], &failure, sizeof failure);
    } while (got < 0 && errno == EINTR);
    close(report[0]);
    if (got == sizeof failure) {
        int status = 0;
        waitpid(pid, &status, 0); // the child ends at once
        if (error)
            *error = QString::fromLocal8Bit(strerror(failure));
        return -1;
    }
    return pid;
}

}

qint64 ChildProcess::start(const QString& program, const QStringList& arguments,
    const QString& workingDirectory, QString* error)
{
    return spawn(program, arguments, workingDirectory, nullptr, error);
}

qint64 ChildProcess::startAfterExit(const QList<qint64>& processes, int waitMs,
    const QString& program, const QStringList& arguments, const QString& workingDirectory,
    QString* error)
{
    WaitBeforeExec wait;
    wait.parent = getpid();
    for (qint64 p : processes)
        wait.processes.push_back(pid_t(p));
    wait.waitMs = waitMs;
    return spawn(program, arguments, workingDirectory, &wait, error);
}

void ChildProcess::run(const QString& program, const QStringList& arguments, QObject* context,
    std::function<void(int exitStatus)> finished)
{
    const qint64 pid = start(program, arguments);
    if (pid < 0) {
        QTimer::singleShot(0, context, [finished] { finished(-1); });
        return;
    }
    // Polled, not waited for: the window goes on working. A child still running when Bidwren
    // ends is left to run.
    auto* poll = new QTimer(context);
    poll->setInterval(PollMs);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, pid, finished] {
        int status = 0;
        const pid_t done = waitpid(pid_t(pid), &status, WNOHANG);
        if (done == 0)
            return;
        poll->stop();
        poll->deleteLater();
        if (done < 0)
            finished(-1);
        else
            finished(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    });
    poll->start();
}
