// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "manage/CategoryLookupTarget.h"
#include "query/SearchOptions.h"

#include <QDialog>
#include <QStringList>

#include <memory>
#include <optional>

class Mod_bwn1_Database;
class QKeyEvent;
class QLineEdit;
class SiteConfig;

// The search editor: every option of one search. Made once at start and reused; each use shows
// it modally and returns what the user accepted, or nothing when the user cancelled (the close
// box and Esc act as "Cancel"). Phrases are saved to the store by the editor itself.
class frm_bwn1_DBedit : public QDialog {
    Q_OBJECT
public:
    frm_bwn1_DBedit(Mod_bwn1_Database& store, const SiteConfig& site, QWidget* parent = nullptr);
    ~frm_bwn1_DBedit() override;

    // Fills the site, category, region and country lists from the site's configuration.
    void Form_Load();

    // The options of the "Single Search" tab, changed by the user; nothing stored.
    std::optional<SearchOptions> editSingleSearch(const SearchOptions& options);
    // The single search saved as a phrase of the group the user picks; returns what was saved.
    std::optional<SearchOptions> saveQuickSearch(const SearchOptions& options);
    // A new phrase of the group, from empty fields; returns what was saved.
    std::optional<SearchOptions> addPhrase(const QString& group);
    // A stored phrase (its phrase_id, phrase_1 and category_name) changed; returns what was saved.
    std::optional<SearchOptions> editPhrase(const SearchOptions& phrase);

    // The groups offered when a quick search is saved.
    void setGroupNames(const QStringList& names);
    // The country whose categories the list shows ("US" until set).
    void setCountryCode(const QString& code);
    // Another address profile was chosen: what it does not offer is disabled, with the reason.
    void siteConfigChanged();
    // Where the category lookup's OK also puts the number, and its toolbar pictures.
    void setLookupTarget(const CategoryLookupTarget& target);
    // A category picked in the lookup: the specific category takes its name and number.
    void SetCategoryValues(const QString& number, const QString& name);

    // The close box and Esc act as "Cancel".
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Use { SingleSearch, AddPhrase, EditPhrase, SaveQuickSearch };
    std::optional<SearchOptions> run(Use use, const SearchOptions& options);

    void buildControls();
    void PopulateCategory(const QString& siteKey);
    void Form_Activate();
    void Sub_ShowFields();
    void Sub_ReadFields();
    void Sub_ClearFields();
    void Sub_LoadSearchPhrase();
    void Sub_SetSiteOptions(const QString& siteKey);
    void Sub_EnableOptions(bool flag);
    void cmdSaveSearchOptions_Click();
    void cboSite_Click();
    void cmdLookupCat_Click();
    void applyCategoryEnabling();
    void applyLocationEnabling();
    void hideEditor(int result);
    bool filterPriceKey(QLineEdit* box, QKeyEvent* key);
    // Disables the options the chosen site does not offer.
    void applyProfileLimits();

    Mod_bwn1_Database& m_store;
    const SiteConfig& m_site;
    struct Form;
    std::unique_ptr<Form> ui;
    QString m_countryCode = QStringLiteral("US");

    CategoryLookupTarget m_lookupTarget;
    SearchOptions m_searchOptions;
    Use m_use = Use::SingleSearch;
};
