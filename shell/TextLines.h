// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Plain text files of the program folder: UTF-8, read with CR LF or LF line ends.
namespace TextLines {

// The lines of the file without their line ends; false when the file cannot be read.
bool read(const QString& path, QStringList& lines, QString* error = nullptr);

// Replaces the file by the text; false when it cannot be written.
bool write(const QString& path, const QString& text, QString* error = nullptr);

}
