#include "shell/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

QString& ProgramFolder::overridePath()
{
    static QString path;
    return path;
}

QString ProgramFolder::path()
{
    const QString& forced = overridePath();
    return forced.isEmpty() ? QCoreApplication::applicationDirPath() : forced;
}

QString ProgramFolder::file(const QString& name)
{
    return QDir(path()).filePath(name);
}

void ProgramFolder::setPath(const QString& path)
{
    overridePath() = path;
}
