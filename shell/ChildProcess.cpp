// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ChildProcess.h"

#include <QByteArray>
#include <QFile>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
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

}

qint64 ChildProcess::start(const QString& program, const QStringList& arguments,
    const QString& workingDirectory, QString* error)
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
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        if (error)
            *error = QString::fromLocal8Bit(strerror(errno));
        return -1;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(report[0]);
        closeFrom(3, report[1], openMax);
        // The window thread may have signals blocked or ignored that the child wants.
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        signal(SIGPIPE, SIG_DFL);
        setsid();
        int failure = 0;
        if (!folder.isEmpty() && chdir(folder.constData()) != 0)
            failure = errno;
        if (!failure) {
            execv(path.constData(), argv.data());
            failure = errno;
        }
        (void)!write(report[1], &failure, sizeof failure);
        _exit(127);
    }
    close(report[1]);
    if (pid < 0) {
        close(report[0]);
        if (error)
            *error = QString::fromLocal8Bit(strerror(errno));
        return -1;
    }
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
