// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

// The two store files of the search copier: the old one, only read, and the new one that the
// old rows are appended to. Each side has its own uniquely named connection, replaced on every
// opening.
class StoreCopier {
    Q_DECLARE_TR_FUNCTIONS(StoreCopier)

public:
    enum Side { Old = 0, New = 1 };

    // What the new store did not take as it was, for one table.
    struct TableChanges {
        QString table;
        int textsCut = 0; // longer than the column allows: cut to its limit
        int valuesLeftOut = 0; // not holdable by the column: its default instead
        int rowsRefused = 0; // refused as a whole (a duplicate group name, say): dropped
    };
    struct CopyResult {
        // Tables that could not be copied at all; left as they were.
        QStringList failedTables;
        // Only tables with a change, in copying order.
        QList<TableChanges> changes;
    };

    StoreCopier();
    ~StoreCopier();
    StoreCopier(const StoreCopier&) = delete;
    StoreCopier& operator=(const StoreCopier&) = delete;

    static QString storeFileName() { return QStringLiteral("bwn_auct.mdb"); }
    // The store file in a directory; a file whose name differs only in letter case is taken
    // when there is no exact one.
    static QString Func_StoreFileIn(const QString& directory);
    // True when the directory lists a store file, its name compared without case.
    static bool Func_StoreFileExists(const QString& directory);

    void setStoreFile(Side side, const QString& path) { m_path[side] = path; }
    QString storeFile(Side side) const { return m_path[side]; }

    // Opens the stores of the given sides, releasing earlier handles first. False after a
    // failure, which has been reported ("Database Error").
    bool DB_OpenDatabases(std::initializer_list<Side> sides);
    bool isOpen(Side side) const;
    void closeDatabases();

    // The group names of a store, in the store's order.
    QStringList groupNames(Side side) const;
    // The phrases of a group: rows of phrase_id and phrase_1 as text; empty without phrases.
    QList<QStringList> DB_GetSearchTextList(const QString& group) const;
    QList<QStringList> DB_GetNewSearchTextList(const QString& group) const;

    // Appends every user table of the old store to the new store's table of the same name, one
    // transaction per table. A value the new store refuses is cut or left out and the row kept.
    CopyResult DB_CopyTables();
    // Told now and then how many rows of the table being copied are written; a total of 0
    // while its old rows are read.
    using Progress = std::function<void(const QString& table, qint64 rows, qint64 total)>;
    void setProgress(Progress progress) { m_progress = std::move(progress); }

private:
    bool open(Side side, QString* error);
    void close(Side side);
    QList<QStringList> phrasesOf(Side side, const QString& group) const;
    bool copyTable(const QString& oldName, const QString& newName, TableChanges* changes);

    QString m_path[2];
    QString m_connection[2];
    Progress m_progress;
};
