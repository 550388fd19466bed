// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "manage/CategoryLookupTarget.h"
#include "query/SearchOptions.h"
#include "shell/ResourceFile.h"

#include <QDialog>
#include <QStringList>
#include <QVector>

#include <memory>

class Mod_bwn1_Database;
class SiteConfig;
class frm_bwn1_CatLookup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The search editor: every option of one search. Loaded hidden at start; its set-up opens the
// search store, which it owns for the whole run. Shown modally in one of four modes; closing it
// only hides it (the close box acts as "Cancel").
class frm_bwn1_DBedit : public QDialog {
    Q_OBJECT
public:
    enum WindowMode : qint16 {
        SingleSearch = 0,
        AddPhrase = 1,
        EditPhrase = 2,
        SaveQuickSearch = 4
    };

    frm_bwn1_DBedit(Mod_bwn1_Database& database, const SiteConfig& site, QWidget* parent = nullptr);
    ~frm_bwn1_DBedit() override;

    // Opens the store of the program folder; false with the reason when it cannot be opened.
    void Form_Load();
    Mod_bwn1_Database* database() const;

    // The resource file's lists, handed over once at start; they fill the three lists.
    void setSiteList(const QStringList& sites);
    void setRegionList(const QVector<CodeName>& regions);
    void setCountryList(const QVector<CodeName>& countries);
    const QStringList& siteList() const { return m_sites; }
    const QVector<CodeName>& regionList() const { return m_regions; }
    const QVector<CodeName>& countryList() const { return m_countries; }
    void PopulateSite(const QStringList& sites);
    void PopulateRegion(const QVector<CodeName>& regions);
    void PopulateCountry(const QVector<CodeName>& countries);

    // Fills cboCategory for eBay, eBay Stores and Half.com; other keys leave it as it is.
    void PopulateCategory(const QString& siteKey);
    // The country whose categories the lists show ("US" until set).
    void setCountryCode(const QString& code) { m_countryCode = code; }
    // Another address profile was chosen: what it does not offer is disabled, with the reason.
    void siteConfigChanged();

    // Modes: 0 single search, 1 add phrase, 2 edit phrase, 4 save quick search.
    void setWindowMode(WindowMode mode);
    WindowMode windowMode() const { return m_windowMode; }
    void SetCurrentSearchCategory(const QString& groupName);
    // The phrase's id and its text as the main window's phrase list shows it.
    void SetCurrentSearchID(const QString& phraseId, const QString& phraseText);
    void setEditSearchOptions(const SearchOptions& options);
    // Hands the twelve fields back to the single search of the "Single Search" tab.
    void updateMainSearchOptions();
    // Where the category lookup's OK also puts the number, and its toolbar pictures.
    void setLookupTarget(const CategoryLookupTarget& target);
    void setViewCatLookup(qint16 value);
    qint16 viewCatLookup() const { return m_viewCatLookup; }
    void SetCategoryValues(const QString& number, const QString& name);
    // Splits "name|number" at the first bar; without a bar both outputs stay as they are.
    static void SplitCategoryValues(const QString& value, QString& number, QString& name);

    void Form_Activate();
    void Sub_ShowFields();
    void Sub_ReadFields();
    void Sub_ClearFields();
    void Sub_LoadSearchPhrase();
    void Sub_SetSiteOptions(const QString& siteKey);
    void Sub_EnableOptions(bool flag);

    const SearchOptions& searchOptions() const { return m_searchOptions; }
    // The lookup dialog opened from cmdLookupCat while it is open, else nullptr.
    frm_bwn1_CatLookup* catLookup() const;

    // Digits with at most one "." (surrounding spaces allowed when asked).
    static bool isNumber(const QString& text, bool allowSpaces = false);

    // "Text Options"
    QGroupBox* frameTextOptions;
    QLabel* lblSearchGroupName;
    QLineEdit* txtSearchGroupName;
    QComboBox* Combo1; // group picker, mode 4 only
    QLabel* lblPhraseModify;
    QLineEdit* txtPhraseModify;
    QGroupBox* frameWordOptions;
    QRadioButton* optWordAll;
    QRadioButton* optWordAny;
    QRadioButton* optWordExact;
    QGroupBox* frameTextSearch;
    QRadioButton* optTitle;
    QRadioButton* optTitleDesc;
    QLabel* lblTextExclude;
    QLineEdit* txtExcludeText;
    // "Basic Options"
    QGroupBox* frameBasicOptions;
    QLabel* lblSite;
    QComboBox* cboSite;
    QCheckBox* chkBuyItNow;
    QCheckBox* chkPayPal;
    QGroupBox* frameCategory;
    QRadioButton* optMajorCat;
    QComboBox* cboCategory;
    QRadioButton* optSpecificCat;
    QLabel* lbcatName;
    QLineEdit* txtCatName;
    QLabel* lblcatNumber;
    QLineEdit* txtCatNumber;
    QPushButton* cmdLookupCat;
    // "Advanced Options"
    QGroupBox* frameAdvancedOptions;
    QGroupBox* framePriceRange;
    QLabel* LabelMinPrice;
    QLineEdit* TextMinPrice;
    QLabel* LabelMaxPrice;
    QLineEdit* TextMaxPrice;
    QGroupBox* frameLocation;
    QRadioButton* optRegion;
    QComboBox* cboRegion;
    QRadioButton* optCountry;
    QComboBox* cboCountry;

    QPushButton* cmdSaveSearchOptions;
    QPushButton* cmdCancel;

signals:
    void mainSearchOptionsChanged(const SearchOptions& options);

public slots:
    void cmdSaveSearchOptions_Click();
    void cmdCancel_Click();
    void cboSite_Click();
    void optCategory_Click();
    void optLocation_Click();
    void cmdLookupCat_Click();
    // The close box and Esc act as "Cancel".
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void applyCategoryEnabling();
    void applyLocationEnabling();
    void hideEditor(int result);
    bool filterPriceKey(QLineEdit* box, QKeyEvent* key);
    // Disables the options the chosen site does not offer.
    void applyProfileLimits();

    Mod_bwn1_Database& m_database;
    const SiteConfig& m_site;
    struct Store;
    std::unique_ptr<Store> m_store;
    QString m_countryCode = QStringLiteral("US");
    QStringList m_sites;
    QVector<CodeName> m_regions;
    QVector<CodeName> m_countries;

    CategoryLookupTarget m_lookupTarget;
    SearchOptions m_searchOptions;
    WindowMode m_windowMode = SingleSearch;
    QString m_currentSearchCategory;
    QString m_currentSearchID;
    QString m_currentSearchText;
    qint16 m_viewCatLookup = 0;
};
