// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestFolder.h"

#include "shell/AppSettings.h"
#include "shell/ProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>

namespace {

// A plain copy: QFile::copy() flushes each file to the disk before it names it, which on a busy
// disk made each test folder (some 190 files) cost more than a second, and a test's files need
// not outlive a crash.
bool copyFile(const QString& from, const QString& to)
{
    QFile in(from);
    QFile out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return false;
    const QByteArray content = in.readAll();
    return out.write(content) == content.size() && out.setPermissions(in.permissions());
}

bool copyTree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!copyFile(source, target))
            return false;
    }
    return true;
}

}

TestFolder::TestFolder()
{
    if (!m_dir.isValid())
        return;
    m_valid = copyTree(templateDir(), m_dir.path() + QStringLiteral("/program"));
    QDir().mkpath(settingsPath());
    ProgramFolder::setPath(m_dir.path() + QStringLiteral("/program"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsPath());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsPath());
    // The tests were written against the classic addresses; a test of today's site says so.
    AppSettings settings;
    settings.setSiteProfile(QStringLiteral("classic"));
    settings.sync();
}

TestFolder::~TestFolder()
{
    ProgramFolder::setPath(QString());
}

QString TestFolder::file(const QString& name) const
{
    return m_dir.path() + QStringLiteral("/program/") + name;
}

QString TestFolder::settingsPath() const
{
    return m_dir.path() + QStringLiteral("/settings");
}

void TestFolder::writeFile(const QString& name, const QByteArray& content) const
{
    QFile f(file(name));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(content);
}
