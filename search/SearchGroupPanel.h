// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "manage/CategoryLookupTarget.h"
#include "store/GroupPhrase.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

class frm_bwn1_DBedit;
struct SearchOptions;
struct SearchTabControls;
class Mod_bwn1_Database;
class SiteConfig;
class WatchStore;

// The search groups and phrases of the "Mulitiple Search" tab and the site, category and
// country lists of the "Single Search" tab.
class SearchGroupPanel : public QObject {
    Q_OBJECT
public:
    SearchGroupPanel(SearchTabControls& ui, const SiteConfig& site, Mod_bwn1_Database& store,
        frm_bwn1_DBedit& editor, QObject* parent);
    // Where the category lookup of the "Single Search" tab puts its pick.
    void setLookupTarget(const CategoryLookupTarget& target) { m_lookupTarget = target; }
    // Where the new counts of watched groups come from; none shows no counts.
    void setWatchStore(const WatchStore* store) { m_watch = store; }
    // The phrase list's new counts and the group list's marks, read again.
    void showNewCounts();

    void Sub_LoadSearchGroups();
    void Sub_FillCategoryList();
    void Sub_UpdateCategoryList(const QString& name);
    void Sub_FillPhraseList();
    void PopulateSite();
    void PopulateCategory(const QString& siteKey);
    // Another address profile was chosen: the site list shows what it offers.
    void siteConfigChanged();

    // The selected group's phrases, one per row of lstSearchPhrases. Empty when the group has no
    // phrase.
    QVector<GroupPhrase> m_phraseTable;

signals:
    // The phrase list shows the group's phrases.
    void phrasesShown(const QString& group);
    // The editor's OK on the single search: the fields it edited, for the single search's record.
    void singleSearchEdited(const SearchOptions& edited);

public slots:
    void cboSearchCat_Click();
    void cboSite_Click();
    void cboEbayCountry_Click();
    void cmdAddCategory_Click();
    void cmdEditCategory_Click();
    void cmdDeleteCategory_Click();
    void cmdAddPhrase_Click();
    void cmdEditPhrase_Click();
    void cmdDeletePhrase_Click();
    // The editor opens on the single search's record with the tab's text, site and category.
    void cmdEditSrchOptsSingle_Click(const SearchOptions& record);
    void cmdSaveSingleSearch_Click(const SearchOptions& record);
    void lblCatLookup_Click();

private:
    // Refills the main window's and the editor's group lists; returns the names.
    QStringList refillGroupLists();
    // Selects a group entry and runs the group list's Click for it.
    void selectGroup(int index);
    // Nothing when no phrase is selected.
    std::optional<int> selectedPhraseRow() const;
    // Selects nothing for nothing or a row the list lacks.
    void selectPhraseRow(std::optional<int> row);
    // Puts the single search's record back on the "Single Search" tab after the editor closed.
    void showSingleSearchRecord(const SearchOptions& o, bool withCategory);
    // True (after telling the user) when a group name may not be stored.
    static bool refuseGroupName(const QString& name);

    // The single search's record, with the tab's text, site and category taken into it.
    SearchOptions singleSearchForEditor(const SearchOptions& record) const;
    // The shown record with what the editor accepted; the change also goes to its owner.
    SearchOptions takeEdit(SearchOptions shown, const std::optional<SearchOptions>& edited);

    SearchTabControls& m_ui;
    const SiteConfig& m_site;
    Mod_bwn1_Database& m_store;
    frm_bwn1_DBedit& m_editor;
    CategoryLookupTarget m_lookupTarget;
    const WatchStore* m_watch = nullptr;
};
