#include "backup/BackupCopier.h"

#include "shell/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QUrl>
#include <QVariant>

#include <cstdio>
#include <unistd.h>

namespace {

const QString crlf = QStringLiteral("\r\n");

}

bool BackupCopier::Func_CheckExportDrive(const QString& directory)
{
    const QDir dir(directory);
    if (dir.exists() && dir.isReadable())
        return true;
    Dialogs::message(
        QStringLiteral("Floppy disk not ready!") + crlf + QStringLiteral("Check Floppy Drive A:"),
        QStringLiteral("Floppy Drive Error"), Dialogs::Icon::Critical);
    return false;
}

bool BackupCopier::Func_IsOutputPathOK(const QString& directory, const QString& fileName)
{
    const QDir dir(directory);
    if (!dir.exists()) {
        Dialogs::message(
            QStringLiteral("Directory not found!") + crlf + QStringLiteral("Check directory."),
            QStringLiteral("Directory Error"), Dialogs::Icon::Critical);
        return false;
    }
    // Only a file of exactly this name counts; one differing in letter case is another file.
    if (!dir.entryList(QDir::Files | QDir::Hidden | QDir::System).contains(fileName))
        return true;
    if (Dialogs::askYesNo(QStringLiteral("The file  ") + directory + fileName
                + QStringLiteral("  already exists !") + crlf
                + QStringLiteral("Do you want to overwrite the file ?"),
            QStringLiteral("Overwrite File ?"), Dialogs::Icon::Warning, Dialogs::Answer::No))
        return true;
    Dialogs::message(QStringLiteral("The ") + fileName + QStringLiteral(" file was not exported."),
        QStringLiteral("File Not Exported"), Dialogs::Icon::Information);
    return false;
}

bool BackupCopier::MakeFileCopy(const QString& source, const QString& destination)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QFileInfo target(destination);
    QTemporaryFile temp(target.absoluteDir().filePath(
        QLatin1Char('.') + target.fileName() + QStringLiteral(".XXXXXX")));
    if (!temp.open())
        return false;

    qint64 copied = 0;
    QByteArray buffer;
    while (!in.atEnd()) {
        buffer = in.read(1 << 20);
        if (buffer.isEmpty() && in.error() != QFileDevice::NoError)
            return false;
        if (temp.write(buffer) != buffer.size())
            return false;
        copied += buffer.size();
    }
    if (!temp.flush() || ::fsync(temp.handle()) != 0)
        return false;
    const qint64 sourceSize = in.size();
    in.close();
    if (copied != sourceSize || temp.size() != sourceSize)
        return false;
    temp.close();
    if (!isSoundDatabase(temp.fileName()))
        return false;
    temp.setPermissions(QFile::permissions(source) | QFileDevice::WriteOwner);
    if (std::rename(QFile::encodeName(temp.fileName()).constData(),
            QFile::encodeName(target.absoluteFilePath()).constData())
        != 0)
        return false;
    temp.setAutoRemove(false);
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
