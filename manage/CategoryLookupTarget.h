// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>
#include <QHash>
#include <QIcon>
#include <QPointer>
#include <QString>

// What the category lookup fills besides the search editor: the category box of the
// "Single Search" tab, and the pictures of its toolbar (loaded by the lookup itself when empty);
// and the country it looks up.
struct CategoryLookupTarget {
    QPointer<QComboBox> mainCategoryBox;
    QHash<QString, QIcon> navImages;
    // The country whose category page the lookup shows.
    QString countryCode = QStringLiteral("US");
};
