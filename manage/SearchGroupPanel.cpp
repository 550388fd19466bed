/*
 * Fills the group, phrase and site lists of the main window through a reference to it. Group names
 * and phrases come from the store if its header was there at build time; without it those two
 * lists are only emptied. Choosing a group reloads m_phraseTable and, row for row, the phrase
 * list. Choosing a site hands its text to PopulateCategory().
 */
#include "manage/SearchGroupPanel.h"

#include "manage/frm_bwn1_CatLookup.h"
#include "shell/ResourceFile.h"
#include "shell/frm_bwn2_NewMain.h"

#if __has_include("store/Mod_bwn1_Database.h")
#include "store/Mod_bwn1_Database.h"
#define BIDWREN_HAVE_STORE 1
#endif

#include <QComboBox>
#include <QListWidget>

SearchGroupPanel::SearchGroupPanel(frm_bwn2_NewMain& window)
    : QObject(&window)
    , m_window(window)
{
}

void SearchGroupPanel::Sub_LoadSearchGroups()
{
    QComboBox* list = m_window.cboSearchCat;
    // Signals stay blocked until the function returns, so neither the refill nor the selection of
    // row 0 announces a change. The phrase list is not reloaded from here.
    const QSignalBlocker quiet(list);
    list->clear();
#ifdef BIDWREN_HAVE_STORE
    Mod_bwn1_Database* db = Mod_bwn1_Database::current();
    if (!db)
        return;
    RecordView& groups = db->DataSearchCat();
    groups.refresh();
    const int rows = groups.recordCount();
    if (rows <= 0)
        return;
    for (int row = 0; row < rows; ++row)
        list->addItem(groups.value(row, QStringLiteral("category_name")).toString());
    list->setCurrentIndex(0);
    list->repaint();
#endif
}

void SearchGroupPanel::Sub_FillCategoryList() { }

void SearchGroupPanel::Sub_UpdateCategoryList(const QString& name)
{
    Q_UNUSED(name);
}

void SearchGroupPanel::Sub_FillPhraseList()
{
    m_phraseTable.clear();
#ifdef BIDWREN_HAVE_STORE
    if (Mod_bwn1_Database* db = Mod_bwn1_Database::current())
        m_phraseTable = db->DB_GetGroupPhrases(m_window.cboSearchCat->currentText());
#endif
    m_window.lstSearchPhrases->clear();
    // List row i shows column 1 of m_phraseTable[i]. A row that is too short still adds an empty
    // entry, which keeps the two indexes equal.
    for (const QStringList& row : std::as_const(m_phraseTable))
        m_window.lstSearchPhrases->addItem(row.value(1));
}

void SearchGroupPanel::PopulateSite()
{
    const QStringList sites = ResourceFile::Func_GetSiteList();
    if (sites.isEmpty())
        return;
    QComboBox* list = m_window.cboSite;
    {
        const QSignalBlocker quiet(list);
        list->clear();
        list->addItems(sites);
        // Filling an empty box selects entry 0 by itself. Going back to -1 while signals are
        // blocked makes the later setCurrentIndex(0) a real change, which sends its signal.
        list->setCurrentIndex(-1);
    }
    // Selecting the first entry runs the list's Click action.
    list->setCurrentIndex(0);
}

void SearchGroupPanel::PopulateCategory(const QString& siteKey)
{
    Q_UNUSED(siteKey);
}

void SearchGroupPanel::cboSearchCat_Click()
{
    Sub_FillPhraseList();
    if (m_window.lstSearchPhrases->count() > 0)
        m_window.lstSearchPhrases->setCurrentRow(0);
}

void SearchGroupPanel::cboSite_Click()
{
    PopulateCategory(m_window.cboSite->currentText());
}
void SearchGroupPanel::cboEbayCountry_Click() { }
void SearchGroupPanel::cmdAddCategory_Click() { }
void SearchGroupPanel::cmdEditCategory_Click() { }
void SearchGroupPanel::cmdDeleteCategory_Click() { }
void SearchGroupPanel::cmdAddPhrase_Click() { }
void SearchGroupPanel::cmdEditPhrase_Click() { }
void SearchGroupPanel::cmdDeletePhrase_Click() { }
void SearchGroupPanel::cmdEditSrchOptsSingle_Click() { }
void SearchGroupPanel::cmdSaveSingleSearch_Click() { }
void SearchGroupPanel::lblCatLookup_Click()
{
    frm_bwn1_CatLookup::open(&m_window, m_window.searchEditor(), &m_window);
}
