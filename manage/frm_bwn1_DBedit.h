#pragma once

#include "shell/ResourceFile.h"

#include <QDialog>
#include <QStringList>
#include <QVector>

#include <memory>

class Mod_bwn1_Database;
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
