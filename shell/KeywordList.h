// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The keyword list file "bwn2_keywords.txt" of the program folder and the keywords read from it,
// one list per run, held by the program object.
class KeywordList {
public:
    static QString filePath();

    // Replaces the keywords by the file's non-empty lines, in file order; on a read failure the
    // keywords stay as they were and the user is told.
    bool Sub_ReadKeywordFile();
    QStringList Func_GetKeywordList() const { return m_keywords; }
    // Replaces the file by the text and CR LF; on failure the file stays and the user is told.
    static bool Sub_WriteKeywordFile(const QString& text);

private:
    QStringList m_keywords;
};
