// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// One phrase of a search group, as the group's phrase list shows it.
struct GroupPhrase {
    qint32 phraseId = 0;
    QString text;
};
