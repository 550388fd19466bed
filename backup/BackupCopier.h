// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

// The steps of a backup copy of the store file, each reporting its own failure to the user.
class BackupCopier {
public:
    static QString storeFileName() { return QStringLiteral("bwn_auct.mdb"); }

    // True when the directory can be listed; otherwise says so ("Floppy Drive Error").
    static bool Func_CheckExportDrive(const QString& directory);
    // True when the copy may go ahead: no file of exactly this name there, or the user agrees
    // to overwrite it.
    static bool Func_IsOutputPathOK(const QString& directory, const QString& fileName);
    // Copies the store file whole or not at all: a temporary file beside the destination
    // replaces it only once it has the source's size and reads as a sound database. The source
    // is only read; an earlier file at the destination survives any failure.
    // Told now and then how many bytes are copied; a total of 0 while the copy is checked.
    using Progress = std::function<void(qint64 bytes, qint64 total)>;
    static bool MakeFileCopy(
        const QString& source, const QString& destination, const Progress& progress = {});
    // PRAGMA integrity_check of the file answers "ok".
    static bool isSoundDatabase(const QString& path);
};
