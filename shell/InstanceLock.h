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
    static QString defaultPath();

private:
    std::unique_ptr<QLockFile> m_lock;
};
