// SPDX-License-Identifier: GPL-3.0-or-later
// Any resource file content gives a key table without a crash.
#include "shell/ResourceFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("bwn.rsc"));
    {
        // The inner block destroys the QFile before the readers open the path, so its buffered
        // bytes are in the file by then.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const QHash<QString, QString> keys = ResourceFile::readKeys(path);
    // A key outside keyNames() counts as a failure: the trap stops the run, and the fuzzer reports
    // it like a crash.
    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        if (!ResourceFile::keyNames().contains(it.key()))
            __builtin_trap();
    }
    ResourceLists lists;
    QString error;
    ResourceFile::readLists(path, lists, &error);
    return 0;
}
