// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup/BackupCopier.h"

#include "shell/Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QUrl>
#include <QVariant>

#include <QRegularExpression>

#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The copy is written under a hidden temporary name beside the destination and held locked
// while it is written, so that a later backup can tell a leftover of a killed one from the
// copy of a backup still running.
QString temporaryTemplate(const QFileInfo& target)
{
    return target.absoluteDir().filePath(
        QLatin1Char('.') + target.fileName() + QStringLiteral(".XXXXXX"));
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes the file when it is one of our temporary copies that no process holds locked.
void removeIfLeftover(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat before { };
    if (::lstat(name.constData(), &before) != 0 || !S_ISREG(before.st_mode))
        return;
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat opened { };
    struct stat now { };
    if (::fstat(fd, &opened) == 0 && sameFile(opened, before) && ::flock(fd, LOCK_EX | LOCK_NB) == 0
        && ::lstat(name.constData(), &now) == 0 && sameFile(now, opened))
        ::unlink(name.constData());
    ::close(fd);
}

void removeLeftovers(const QFileInfo& target)
{
    const QRegularExpression ours(QLatin1String("^\\.")
        + QRegularExpression::escape(target.fileName()) + QLatin1String("\\.[A-Za-z0-9]{6}$"));
    const QDir dir = target.absoluteDir();
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (ours.match(name).hasMatch())
            removeIfLeftover(dir.filePath(name));
    }
}

// A new temporary copy, locked; nullptr when none can be made. Another backup's clean-up may
// take a file in the moment between its creation and the lock: then a new one is made.
std::unique_ptr<QTemporaryFile> lockedTemporary(const QFileInfo& target)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        auto temp = std::make_unique<QTemporaryFile>(temporaryTemplate(target));
        if (!temp->open())
            return nullptr;
        struct stat opened { };
        struct stat named { };
        if (::flock(temp->handle(), LOCK_EX | LOCK_NB) == 0 && ::fstat(temp->handle(), &opened) == 0
            && ::lstat(QFile::encodeName(temp->fileName()).constData(), &named) == 0
            && sameFile(opened, named))
            return temp;
        temp->setAutoRemove(false);
    }
    return nullptr;
}

}

bool BackupCopier::Func_CheckExportDrive(const QString& directory)
{
    const QDir dir(directory);
    if (dir.exists() && dir.isReadable())
        return true;
    Dialogs::message(QCoreApplication::translate(
                         "BackupCopier", "Floppy disk not ready!\r\nCheck Floppy Drive A:"),
        QCoreApplication::translate("BackupCopier", "Floppy Drive Error"), Dialogs::Icon::Critical);
    return false;
}

bool BackupCopier::Func_IsOutputPathOK(const QString& directory, const QString& fileName)
{
    const QDir dir(directory);
    if (!dir.exists()) {
        Dialogs::message(
            QCoreApplication::translate("BackupCopier", "Directory not found!\r\nCheck directory."),
            QCoreApplication::translate("BackupCopier", "Directory Error"),
            Dialogs::Icon::Critical);
        return false;
    }
    // Only a file of exactly this name counts; one differing in letter case is another file.
    if (!dir.entryList(QDir::Files | QDir::Hidden | QDir::System).contains(fileName))
        return true;
    if (Dialogs::askYesNo(
            QCoreApplication::translate("BackupCopier",
                "The file  %1  already exists !\r\nDo you want to overwrite the file ?")
                .arg(directory + fileName),
            QCoreApplication::translate("BackupCopier", "Overwrite File ?"), Dialogs::Icon::Warning,
            Dialogs::Answer::No))
        return true;
    Dialogs::message(
        QCoreApplication::translate("BackupCopier", "The %1 file was not exported.").arg(fileName),
        QCoreApplication::translate("BackupCopier", "File Not Exported"),
        Dialogs::Icon::Information);
    return false;
}

bool BackupCopier::MakeFileCopy(
    const QString& source, const QString& destination, const Progress& progress)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QFileInfo target(destination);
    removeLeftovers(target);
    // Held open (and so locked) until it has replaced the destination.
    const std::unique_ptr<QTemporaryFile> temp = lockedTemporary(target);
    if (!temp)
        return false;

    qint64 copied = 0;
    QByteArray buffer;
    // Read up to the end of the data: atEnd() does not know it for a file that is not seekable.
    for (;;) {
        buffer = in.read(1 << 20);
        if (buffer.isEmpty()) {
            if (in.error() != QFileDevice::NoError)
                return false;
            break;
        }
        if (temp->write(buffer) != buffer.size())
            return false;
        copied += buffer.size();
        if (progress)
            progress(copied, qMax(copied, in.size()));
    }
    if (!temp->flush() || ::fsync(temp->handle()) != 0)
        return false;
    const qint64 sourceSize = in.size();
    in.close();
    if (copied != sourceSize || temp->size() != sourceSize)
        return false;
    if (progress)
        progress(copied, 0);
    if (!isSoundDatabase(temp->fileName()))
        return false;
    temp->setPermissions(QFile::permissions(source) | QFileDevice::WriteOwner);
    if (std::rename(QFile::encodeName(temp->fileName()).constData(),
            QFile::encodeName(target.absoluteFilePath()).constData())
        != 0)
        return false;
    temp->setAutoRemove(false);
    return true;
}

bool BackupCopier::isSoundDatabase(const QString& path)
{
    static int number = 0;
    const QString name = QStringLiteral("bwn_db_export_check_%1").arg(++number);
    bool sound = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(
            QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded)
            + QStringLiteral("?mode=ro"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
        if (db.open()) {
            QSqlQuery query(db);
            sound = query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next()
                && query.value(0).toString() == QLatin1String("ok");
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return sound;
}
