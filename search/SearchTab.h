// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/ResultSearch.h"
#include "search/SearchTabControls.h"

#include <QWidget>

class KeywordBox;
class KeywordList;
class LinkLabel;
class Mod_bwn1_Database;
class QGroupBox;
class QPushButton;
class SearchGroupPanel;
class SearchRunner;
class WatchSettingsBox;
class WatchStore;
class SiteConfig;
struct SearchOptions;
class frm_bwn1_DBedit;
struct SupportPictures;

// The "  Search" tab: the eBay country, the single search and the multiple search with the
// search groups and their phrases.
class SearchTab : public QWidget {
    Q_OBJECT
public:
    SearchTab(const SiteConfig& site, Mod_bwn1_Database& store, KeywordList& keywords,
        frm_bwn1_DBedit& editor, QWidget* parent = nullptr);

    // Set-up, in the order the main window runs it: the group list; the sort, record and
    // group choices with the first group's phrases; pictures and the saved country; the site
    // and keyword lists.
    void Sub_LoadSearchGroups();
    void fillLists();
    void setPictures(const SupportPictures& pictures);
    void restoreCountry(const QString& countryName);
    void fillSiteAndKeywords();

    QString countryName() const;
    // The code of the chosen country ("US", "DE", ...): what every address is built for.
    QString countryCode() const { return m_ui.countryCode(); }
    // Another address profile was chosen.
    void siteConfigChanged();
    // The single search's record, as the search runner keeps it.
    const SearchOptions& singleSearchOptions() const;
    SearchGroupPanel& groupPanel() const { return *m_groups; }
    KeywordBox& keywordBox() const { return *m_keywords; }
    SearchRunner& runner() const { return *m_runner; }
    frm_bwn1_DBedit* editor() const { return &m_editor; }

    // Watching: the store that keeps it (null, with the reason, when the store cannot).
    void setWatchStore(WatchStore* store, const QString& problem = QString());
    QString currentGroup() const { return m_ui.cboSearchCat->currentText(); }

public slots:
    // Runs the group's multiple search as the Search button does.
    void runGroupSearch(const QString& group);
    // New counts and watch states changed.
    void refreshWatching();
    // A group's watch state changed.
    void showWatchState(const QString& group, const QString& state);

signals:
    void browseTabWanted();
    void searchesReady(const ResultSearches& searches);
    // The user chose another eBay country.
    void countryChanged(const QString& countryCode);
    // A search goes out: a group's multiple search, or the single search (empty group).
    void searchStarted(const QString& group);
    // The user changed a group's watching.
    void groupWatchChanged(const QString& group);
    // The shown group changed: its state line is wanted.
    void watchStateWanted(const QString& group);

private:
    QWidget* buildSingleSearchTab();
    QWidget* buildMultipleSearchTab();
    QGroupBox* buildGlobalOptions(int index, QWidget* parent);
    // The sort orders of the sort lists, in their index order.
    static QStringList sortOrders();
    void connectParts();
    void setToolTips();

    SearchTabControls m_ui;
    LinkLabel* m_lblCatLookup = nullptr;
    LinkLabel* m_lblEditKeywords = nullptr;
    QPushButton* m_cmdQuickSearch = nullptr;
    QPushButton* m_cmdEditSrchOptsSingle = nullptr;
    QPushButton* m_cmdSaveSingleSearch = nullptr;
    QPushButton* m_cmdSearch = nullptr;
    QPushButton* m_cmdAddCategory = nullptr;
    QPushButton* m_cmdEditCategory = nullptr;
    QPushButton* m_cmdDeleteCategory = nullptr;
    QPushButton* m_cmdAddPhrase = nullptr;
    QPushButton* m_cmdEditPhrase = nullptr;
    QPushButton* m_cmdDeletePhrase = nullptr;

    frm_bwn1_DBedit& m_editor;
    SearchGroupPanel* m_groups = nullptr;
    KeywordBox* m_keywords = nullptr;
    SearchRunner* m_runner = nullptr;
    WatchSettingsBox* m_watchBox = nullptr;
};
