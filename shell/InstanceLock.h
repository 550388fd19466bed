// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// One running copy per user. The lock of a crashed run is stale and does not block.
class InstanceLock {
public:
    explicit InstanceLock(const QString& lockPath = defaultPath());
    ~InstanceLock();

    bool tryLock();
    QString path() const { return m_path; }
    // Where the running copy listens for a second start (RunningCopyChannel), beside the lock.
    QString channelPath() const;
    static QString defaultPath();

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
