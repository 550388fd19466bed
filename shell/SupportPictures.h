// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCursor>
#include <QHash>
#include <QIcon>
#include <QString>

// The pictures and cursor of the program folder's "support" folder.
struct SupportPictures {
    QHash<QString, QIcon> browserNav; // "back", "forward", "stop", "refresh", "print"
    QIcon full;
    QIcon side;
    QCursor hand;

    // Loads every file; false with the file's path and the reason when one cannot be read.
    bool load(const QString& folder, QString* failedFile, QString* problem);
};
