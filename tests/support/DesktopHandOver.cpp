// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopHandOver.h"

#include <QFile>
#include <QtGlobal>

// Both classes change the process environment in the constructor and put it back in the
// destructor, so the effect lasts as long as the object. A variable that was unset before is unset
// again, not left empty. Objects that overlap must be destroyed in reverse order, or the wrong
// PATH is restored.
NoDesktopOpener::NoDesktopOpener()
{
    for (const char* name : { "PATH", "BROWSER", "DEFAULT_BROWSER" }) {
        m_saved.append({ name, qEnvironmentVariableIsSet(name), qgetenv(name) });
        qunsetenv(name);
    }
    qputenv("PATH", QByteArray());
}

NoDesktopOpener::~NoDesktopOpener()
{
    for (const Saved& s : m_saved) {
        if (s.set)
            qputenv(s.name, s.value);
        else
            qunsetenv(s.name);
    }
}

FakeDesktopOpener::FakeDesktopOpener(int exitStatus)
    : m_pathSet(qEnvironmentVariableIsSet("PATH"))
    , m_path(qgetenv("PATH"))
{
    // The script names its shell by full path, as PATH will hold nothing but this directory.
    QFile script(m_dir.filePath(QStringLiteral("xdg-open")));
    m_valid = m_dir.isValid() && script.open(QIODevice::WriteOnly)
        && script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\nexit %2\n")
                            .arg(m_dir.filePath(QStringLiteral("opened")))
                            .arg(exitStatus)
                            .toUtf8())
            > 0;
    script.close();
    m_valid
        = m_valid && script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", QFile::encodeName(m_dir.path()));
}

FakeDesktopOpener::~FakeDesktopOpener()
{
    if (m_pathSet)
        qputenv("PATH", m_path);
    else
        qunsetenv("PATH");
}

QStringList FakeDesktopOpener::opened() const
{
    QFile file(m_dir.filePath(QStringLiteral("opened")));
    // The script creates the file on its first run, so no file means no addresses.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
