// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// One search of a run: the caption of its result tab and the address it loads.
struct ResultSearch {
    QString caption;
    QString address;
};
using ResultSearches = QList<ResultSearch>;

// A multiple search opens at most this many result tabs.
constexpr int maxResultTabs = 10;
