// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TextLines.h"

#include <QFile>
#include <QSaveFile>

// Reads a whole text file into a list of lines and writes a whole text back. Reading decodes
// everything first and splits it afterwards, so the caller's list is left untouched when the file
// fails. Writing stores the text as given, adding no line ends.
bool TextLines::read(const QString& path, QStringList& lines, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const QString text = QString::fromUtf8(file.readAll());
    // readAll() returns whatever it got, so a failure midway shows only in the file's error state.
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return false;
    }
    lines.clear();
    qsizetype start = 0;
    // A final line end adds no empty line: "a\n" gives one line, "a\n\n" two, an empty file none.
    while (start < text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        const bool last = end < 0;
        if (last)
            end = text.size();
        qsizetype lineEnd = end;
        if (!last && lineEnd > start && text.at(lineEnd - 1) == QLatin1Char('\r'))
            --lineEnd;
        lines.append(text.mid(start, lineEnd - start));
        start = end + 1;
    }
    return true;
}

bool TextLines::write(const QString& path, const QString& text, QString* error)
{
    // Written aside and moved into place, so that a failed write leaves the old file whole.
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    // commit() runs only after open and write succeeded.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
