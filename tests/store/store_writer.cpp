// SPDX-License-Identifier: GPL-3.0-or-later
// Adds tracked auctions and groups to the store given as argument until it is killed, printing
// "T <id>" or "G <name>" after each operation has returned.
#include "store/Mod_bwn1_Database.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    Mod_bwn1_Database store;
    QString error;
    if (!store.open(QString::fromLocal8Bit(argv[1]), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const QDateTime start = QDateTime::currentDateTime();
    for (int i = 0;; ++i) {
        if (i % 5 == 4) {
            const QString name = QStringLiteral("group %1").arg(i);
            const StoreResult<bool> added = store.DB_AddSearchGroup(name);
            if (added && added.value())
                std::printf("G %s\n", qPrintable(name));
        } else {
            const StoreResult<qint32> id = store.DB_AddTrackedAuction(
                { 0, start.addSecs(i), QStringLiteral("Title %1").arg(i),
                    QStringLiteral("http://ebay.localhost/%1").arg(i), QString::number(1000000 + i),
                    start.addDays(7) });
            if (id)
                std::printf("T %d\n", id.value());
        }
        std::fflush(stdout);
    }
}
