// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "query/SiteConfig.h"

#include <QComboBox>

class QCheckBox;
class QListWidget;
class QTabWidget;
class QWidget;

// The controls of the "  Search" tab. Owned by the Search tab; handed only to the tab's own parts
// (group panel, search runner).
struct SearchTabControls {
    QWidget* page = nullptr;
    QComboBox* cboEbayCountry = nullptr;
    QTabWidget* SSTabSearch = nullptr;
    QComboBox* cboSite = nullptr;
    QComboBox* cboEbayCat = nullptr;
    QComboBox* cboKeywords = nullptr;
    QComboBox* cboRecordsPerPage[2] = {};
    QComboBox* cboSortProperty[2] = {};
    QCheckBox* CheckSearchCompleted[2] = {};
    QComboBox* cboSearchCat = nullptr;
    QListWidget* lstSearchPhrases = nullptr;

    // The country chosen in the "eBay Country:" list: what every address of the tab is for.
    QString countryCode() const { return SiteConfig::countryCodeOf(cboEbayCountry->currentText()); }
};
