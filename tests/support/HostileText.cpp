// SPDX-License-Identifier: GPL-3.0-or-later
#include "HostileText.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Lays a named pipe that notes who reads it, and builds strings that test how names are shown. If
// the constructor can make the FIFO, it starts a thread that waits in open() for a reader, records
// it and hangs up; the destructor must wake that thread before joining it. Two of the strings name
// the FIFO as an image source.
FifoTrap::FifoTrap(const QString& path)
    : m_path(path)
{
    m_valid = ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (m_valid)
        m_thread = std::thread([this] { serve(); });
}

FifoTrap::~FifoTrap()
{
    if (!m_valid)
        return;
    // Set before our own reader opens, so that serve() neither records it nor goes round again.
    m_stopping = true;
    // Our own reader releases the writer waiting in open().
    const int reader = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NONBLOCK);
    // The reader stays open until the thread has ended: one just about to call open() still finds
    // it.
    m_thread.join();
    if (reader >= 0)
        ::close(reader);
    QFile::remove(m_path);
}

void FifoTrap::serve()
{
    const QByteArray name = QFile::encodeName(m_path);
    while (!m_stopping) {
        const int writer = ::open(name.constData(), O_WRONLY | O_CLOEXEC);
        if (writer < 0) {
            if (errno != EINTR)
                return;
            continue;
        }
        if (!m_stopping)
            m_opened = true;
        ::close(writer);
    }
}

bool FifoTrap::hasReaderNow() const
{
    const int writer = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_NONBLOCK);
    // Without a reader this open fails with ENXIO; any other error counts as a reader.
    if (writer < 0)
        return errno != ENXIO;
    ::close(writer);
    return true;
}

QList<HostileText> hostileTexts(const QString& fifoPath)
{
    QString longName;
    while (longName.size() < 10000)
        longName += QStringLiteral("<b>x</b>&amp;<br>");
    // The unit has 17 characters: 589 of them make 10,013, and the cut leaves an unclosed bold tag
    // at the end.
    longName.truncate(10000);
    return {
        { "markup", QStringLiteral("<b>Old</b><s>junk</s> & more") },
        { "image of a local file",
            QStringLiteral("<img src=\"") + fifoPath + QStringLiteral("\">") },
        { "image by file address",
            QStringLiteral("<p><img src='file://") + fifoPath + QStringLiteral("' width=9>") },
        { "entities", QStringLiteral("&lt;b&gt;bold&lt;/b&gt; &amp; &quot;&#65;&nbsp;&copy;") },
        { "10,000 characters", longName },
        { "control characters",
            QStringLiteral("tab\there\r\nline\x01\x1b[31mred\x7f") + QChar(0)
                + QStringLiteral("end") },
        { "right-to-left marks",
            QStringLiteral(
                "\u202Egpj.exe\u200F \u0645\u0631\u062D\u0628\u0627 \u2067x\u2069\u200E") },
        { "window title marker", QStringLiteral("a [*] b [*][*] & &&c") },
    };
}
