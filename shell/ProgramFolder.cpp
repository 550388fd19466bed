// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

// The files a user changes; the rest of the program folder is only read.
const char* const userFiles[] = { "bwn_auct.mdb", "bwn2_keywords.txt", "bwn_site_today.ini",
    "bwn_site_classic.ini", "bwn2_usercheck.htm" };
// The user files that ship with the program and start each user's own copy.
const char* const shippedUserFiles[]
    = { "bwn_auct.mdb", "bwn2_keywords.txt", "bwn_site_today.ini", "bwn_site_classic.ini" };

bool isWritableFolder(const QString& path)
{
    // A missing path or a plain file fails the first test, so only an existing folder can count as
    // writable.
    const QFileInfo info(path);
    return info.isDir() && info.isWritable();
}

// Copies the file under a temporary name, then renames it to its own name; the rename never
// replaces a file that another start has put there meanwhile.
bool copyWithoutReplacing(const QString& source, const QString& target, QString* problem)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        *problem = in.errorString();
        return false;
    }
    // Made beside the target so that the rename stays within one file system. Each early return
    // below leaves the removal of the partial copy to the destructor.
    QTemporaryFile temp(target + QStringLiteral(".XXXXXX"));
    if (!temp.open()) {
        *problem = temp.errorString();
        return false;
    }
    for (;;) {
        // Copies up to 1 MiB at a time. An empty chunk means either the end of the file or a read
        // error; the test after the loop tells them apart.
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty())
            break;
        if (temp.write(chunk) != chunk.size()) {
            *problem = temp.errorString();
            return false;
        }
    }
    // Flushing before the rename brings write errors out while the target name is still untouched.
    if (in.error() != QFileDevice::NoError || !temp.flush()) {
        *problem = in.error() != QFileDevice::NoError ? in.errorString() : temp.errorString();
        return false;
    }
    // A shipped file may be read-only, but the user's copy has to be changeable: permissions 0444
    // become 0644 here.
    temp.setPermissions(in.permissions() | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (temp.rename(target)) {
        // The object follows the file to its new name and would delete the finished copy on
        // leaving this function.
        temp.setAutoRemove(false);
        return true;
    }
    // The rename failed because the target already exists: another start was faster, and its file
    // serves as well.
    if (QFileInfo::exists(target))
        return true;
    *problem = temp.errorString();
    return false;
}

}

QString& ProgramFolder::overridePath()
{
    // Created at the first call and shared by all later ones; an empty path means that no override
    // is set.
    static QString path;
    return path;
}

std::function<bool(const QString&)>& ProgramFolder::writableCheck()
{
    static std::function<bool(const QString&)> check;
    return check;
}

QString ProgramFolder::path()
{
    const QString& forced = overridePath();
    return forced.isEmpty() ? QCoreApplication::applicationDirPath() : forced;
}

bool ProgramFolder::isUserFile(const QString& name)
{
    for (const char* userFile : userFiles) {
        // Names are compared exactly, including case; a name that differs is looked for in the
        // program folder.
        if (name == QLatin1String(userFile))
            return true;
    }
    return false;
}

QString ProgramFolder::file(const QString& name)
{
    return QDir(isUserFile(name) ? dataPath() : path()).filePath(name);
}

bool ProgramFolder::dataIsPerUser()
{
    const QString folder = path();
    const auto& check = writableCheck();
    const bool writable = check ? check(folder) : isWritableFolder(folder);
    // The mark counts even in a folder that can be written, as an installed one can be for root.
    // The answer is worked out at each call, so it follows changes to the folder.
    return !writable || QFileInfo::exists(QDir(folder).filePath(perUserMarkName()));
}

QString ProgramFolder::dataPath()
{
    if (!dataIsPerUser())
        return path();
    // The same folder for the three programs, whatever each one's own application name.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // The empty result is passed on rather than joined to the subfolder, which would give a path
    // at the file system's root; prepareDataFolder() reports it.
    return base.isEmpty() ? QString() : base + QStringLiteral("/Bidwren");
}

// Stops at the first failure. Files copied before it stay, and the next start skips them and goes
// on with the rest.
bool ProgramFolder::prepareDataFolder(QString* failedPath, QString* problem)
{
    if (!dataIsPerUser())
        return true;
    const QString folder = dataPath();
    *failedPath = folder;
    if (folder.isEmpty()) {
        *failedPath = QStringLiteral("~/.local/share/Bidwren");
        *problem = QCoreApplication::translate(
            "ProgramFolder", "The user's data folder is not known (HOME is not set).");
        return false;
    }
    // mkpath() also succeeds for a folder that already exists, so being able to write in it needs
    // its own test.
    if (!QDir().mkpath(folder) || !isWritableFolder(folder)) {
        *problem
            = QCoreApplication::translate("ProgramFolder", "The folder cannot be made or written.");
        return false;
    }
    const QDir data(folder);
    for (const char* name : shippedUserFiles) {
        const QString target = data.filePath(QLatin1String(name));
        const QString source = QDir(path()).filePath(QLatin1String(name));
        // Keeps what the user already has, and passes over a file that the program folder does not
        // hold without calling it a failure.
        if (QFileInfo::exists(target) || !QFileInfo::exists(source))
            continue;
        if (!copyWithoutReplacing(source, target, problem)) {
            *failedPath = target;
            return false;
        }
    }
    return true;
}

void ProgramFolder::setPath(const QString& path)
{
    overridePath() = path;
}

void ProgramFolder::setWritableCheck(std::function<bool(const QString&)> check)
{
    writableCheck() = std::move(check);
}
