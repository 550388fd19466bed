// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "query/SearchOptions.h"
#include "query/SiteConfig.h"

#include <QComboBox>

class QCheckBox;
class QListWidget;
class QTabWidget;
class QWidget;

// The controls of the "  Search" tab and the single search's record. Owned by the Search tab;
// handed only to the tab's own parts (group panel, keyword box, search runner).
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

    SearchOptions singleSearchOptions; // the single search's options record

    // The country chosen in the "eBay Country:" list: what every address of the tab is for.
    QString countryCode() const { return SiteConfig::countryCodeOf(cboEbayCountry->currentText()); }
};
