#pragma once

#include "shell/ResourceFile.h"

#include <QDialog>
#include <QStringList>
#include <QVector>

#include <memory>

class Mod_bwn1_Database;
class frm_bwn2_NewMain;
class QComboBox;
class QRadioButton;

// The search editor. Loaded hidden at start; its set-up opens the search store, which it owns
// for the whole run.
class frm_bwn1_DBedit : public QDialog {
    Q_OBJECT
public:
    explicit frm_bwn1_DBedit(QWidget* parent = nullptr);
    ~frm_bwn1_DBedit() override;

    // Opens the store of the program folder; false with the reason when it cannot be opened.
    bool Form_Load(QString* error);
    Mod_bwn1_Database* database() const;

    void setSiteList(const QStringList& sites);
    void setRegionList(const QVector<CodeName>& regions);
    void setCountryList(const QVector<CodeName>& countries);
    const QStringList& siteList() const { return m_sites; }
    const QVector<CodeName>& regionList() const { return m_regions; }
    const QVector<CodeName>& countryList() const { return m_countries; }

    // Follows the main window's country choice.
    void PopulateCategory(const QString& siteKey);

    // Modes: 0 single search, 1 add phrase, 2 edit phrase, 4 save quick search.
    void setWindowMode(qint16 mode);
    void SetCurrentSearchCategory(const QString& groupName);
    // The phrase's id and its text as the main window's phrase list shows it.
    void SetCurrentSearchID(const QString& phraseId, const QString& phraseText);
    void setEditSearchOptions(const QString& phrase_1, const QString& text_exc, qint16 title_desc,
        qint16 word_option, const QString& web_site, const QString& category, qint16 buy_it_now,
        qint16 paypal, const QString& price_min, const QString& price_max, const QString& region,
        const QString& country);
    void updateMainSearchOptions();
    void setMainWindow(frm_bwn2_NewMain* window);
    void setViewCatLookup(qint16 value);
    void SetCategoryValues(const QString& number, const QString& name);
    static void SplitCategoryValues(const QString& value, QString& number, QString& name);

    QComboBox* Combo1; // group picker
    QRadioButton* optTitle;
    QRadioButton* optTitleDesc;

private:
    struct Store;
    std::unique_ptr<Store> m_store;
    QStringList m_sites;
    QVector<CodeName> m_regions;
    QVector<CodeName> m_countries;
};
