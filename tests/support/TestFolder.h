// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTemporaryDir>

// A private copy of the pristine program folder (data files and an empty store), made the
// program folder for the test's lifetime, with its own settings location, in which the classic
// address profile is chosen.
class TestFolder {
public:
    TestFolder();
    ~TestFolder();

    bool isValid() const { return m_valid; }
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const;
    QString settingsPath() const;

    // Replaces a data file's content (UTF-8, as given).
    void writeFile(const QString& name, const QByteArray& content) const;
    // Leaves the folder in place when the test ends, for a program that runs on after it (in a
    // temporary folder of the caller's: TMPDIR).
    void keep() { m_dir.setAutoRemove(false); }

    static QString templateDir() { return QStringLiteral(BIDWREN_TEMPLATE_DIR); }
    static QString stageDir() { return QStringLiteral(BIDWREN_STAGE_DIR); }
    static QString sourceDir() { return QStringLiteral(BIDWREN_SOURCE_DIR); }

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
};
