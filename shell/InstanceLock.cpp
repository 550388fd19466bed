// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/InstanceLock.h"

#include <QDir>
#include <QStandardPaths>

#include <unistd.h>

InstanceLock::InstanceLock(const QString& lockPath)
    : m_path(lockPath)
    , m_lock(std::make_unique<QLockFile>(lockPath))
{
    // Staleness is decided by the owner's process only; age alone would free a long run's lock.
    m_lock->setStaleLockTime(0);
}

InstanceLock::~InstanceLock() = default;

bool InstanceLock::tryLock()
{
    return m_lock->tryLock(0);
}

QString InstanceLock::channelPath() const
{
    return m_path + QStringLiteral(".socket");
}

QString InstanceLock::defaultPath()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!dir.isEmpty())
        return QDir(dir).filePath(QStringLiteral("bidwren-2.0.lock"));
    // The shared temporary folder holds every user's files: the name says whose copy runs.
    return QDir(QDir::tempPath()).filePath(QStringLiteral("bidwren-2.0-%1.lock").arg(::getuid()));
}
