#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

class frm_bwn2_NewMain;

// The search groups and phrases of the "Mulitiple Search" tab and the site, category and
// country lists of the "Single Search" tab.
class SearchGroupPanel : public QObject {
    Q_OBJECT
public:
    explicit SearchGroupPanel(frm_bwn2_NewMain& window);

    void Sub_LoadSearchGroups();
    void Sub_FillCategoryList();
    void Sub_UpdateCategoryList(const QString& name);
    void Sub_FillPhraseList();
    void PopulateSite();
    void PopulateCategory(const QString& siteKey);

    // The selected group's phrases: {phrase id, phrase text} per row of lstSearchPhrases. Empty
    // when the group has no phrase.
    QVector<QStringList> m_phraseTable;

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
    void cmdEditSrchOptsSingle_Click();
    void cmdSaveSingleSearch_Click();
    void lblCatLookup_Click();

private:
    frm_bwn2_NewMain& m_window;
};
