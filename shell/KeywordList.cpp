// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/KeywordList.h"

#include "shell/Dialogs.h"
#include "shell/ProgramFolder.h"
#include "shell/TextLines.h"

#include <QCoreApplication>

QString KeywordList::filePath()
{
    return ProgramFolder::file(QStringLiteral("bwn2_keywords.txt"));
}

// Collects into a local list and swaps it in at the end, so a failed read returns with m_keywords
// untouched.
bool KeywordList::Sub_ReadKeywordFile()
{
    QStringList lines;
    QString error;
    if (!TextLines::read(filePath(), lines, &error)) {
        Dialogs::message(QCoreApplication::translate("KeywordList",
                             "The keyword list could not be read from the file:\r\n%1\r\n\r\n%2")
                             .arg(filePath(), error),
            QCoreApplication::translate("KeywordList", "Keyword List Not Read"),
            Dialogs::Icon::Warning);
        return false;
    }
    QStringList keywords;
    for (const QString& line : qAsConst(lines)) {
        // Only truly empty lines are dropped: a line of spaces counts as a keyword, and nothing is
        // trimmed or checked for duplicates.
        if (!line.isEmpty())
            keywords.append(line);
    }
    m_keywords = keywords;
    return true;
}

// Touches the file only. The keywords in memory keep their old state until Sub_ReadKeywordFile()
// is called on the object.
bool KeywordList::Sub_WriteKeywordFile(const QString& text)
{
    QString error;
    // The added line end closes the last keyword's line. Text that already ends in CR LF leaves an
    // empty line, which reading skips.
    if (!TextLines::write(filePath(), text + QStringLiteral("\r\n"), &error)) {
        Dialogs::message(QCoreApplication::translate("KeywordList",
                             "The keyword list could not be saved to the file:\r\n%1\r\n\r\n%2")
                             .arg(filePath(), error),
            QCoreApplication::translate("KeywordList", "Keyword List Not Saved"),
            Dialogs::Icon::Warning);
        return false;
    }
    return true;
}
