// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "query/SearchOptions.h"
#include "search/ResultSearch.h"

#include <QObject>
#include <QString>

class KeywordBox;
class Mod_bwn1_Database;
class SiteConfig;
struct SearchTabControls;

// The single and the multiple search of the "  Search" tab. The searches go to the result tabs
// through searchesReady. It owns the single search's record.
class SearchRunner : public QObject {
    Q_OBJECT
public:
    enum class Mode { Single, Multiple };

    SearchRunner(SearchTabControls& ui, const SiteConfig& site, Mod_bwn1_Database& store,
        KeywordBox& keywords, QObject* parent);

    void Sub_StartSearch(Mode mode);
    // The single search's record: the tab's settings at the last single search, with the fields
    // the search editor gave it since.
    const SearchOptions& singleSearchOptions() const { return m_singleSearch; }
    void GUI_readSearchSettings();
    void Sub_RunSingleSearch(const SearchOptions& options);
    // Runs every phrase (at most ten) of the group options.category_name; the record is reused
    // for each phrase and keeps its completed, records-per-page and sort fields.
    void Sub_RunMultipleSearch(SearchOptions& options);

public slots:
    void cmdQuickSearch_Click();
    void cmdSearch_Click();
    // The search editor's OK on the single search: the fields it edits go into the record.
    void takeEditedSingleSearch(const SearchOptions& edited);

signals:
    // The "  Browse" tab is to come forward.
    void browseTabWanted();
    // A search goes out: the group's multiple search, or the single search (no group).
    void searchStarted(const QString& group);
    void searchesReady(const ResultSearches& searches);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString singleSearchCategory() const;
    // The search's address, or a page that says why the site has none for it.
    ResultSearch resultSearch(const QString& caption, const SearchOptions& options) const;

    SearchTabControls& m_ui;
    const SiteConfig& m_site;
    Mod_bwn1_Database& m_store;
    KeywordBox& m_keywords;
    SearchOptions m_singleSearch;
    // Whether the completed-auctions sign-in notice was shown in this run.
    bool m_signInNoticeShown = false;
};
