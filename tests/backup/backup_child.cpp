// SPDX-License-Identifier: GPL-3.0-or-later
// Makes one backup copy of the file given first to the path given second, as the backup tool
// does; the tests stop it in the middle of its copy.
#include "backup/BackupCopier.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    return BackupCopier::MakeFileCopy(
               QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]))
        ? 0
        : 1;
}
