// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The keyword list file "bwn2_keywords.txt" of the program folder and the keyword table read
// from it, one per run, held by the program object. Row 0 of the table is never used: a table
// of row 0 alone holds no keyword.
class KeywordList {
public:
    static QString filePath();

    // Replaces the table by the file's non-empty lines; on a read failure the table stays as it
    // was and the user is told.
    bool Sub_ReadKeywordFile();
    QStringList Func_GetKeywordList() const { return m_table; }
    // Replaces the file by the text and CR LF; on failure the file stays and the user is told.
    static bool Sub_WriteKeywordFile(const QString& text);

private:
    QStringList m_table { QString() };
};
