// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchGroupPanel.h"

#include "manage/SiteChoice.h"
#include "manage/StoreErrorMessage.h"
#include "manage/frm_bwn1_CatLookup.h"
#include "manage/frm_bwn1_DBedit.h"
#include "query/SiteCategories.h"
#include "query/SiteConfig.h"
#include "search/SearchTabControls.h"
#include "shell/Dialogs.h"
#include "shell/ResourceFile.h"
#include "store/Mod_bwn1_Database.h"
#include "watch/WatchStore.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

namespace {

// Keeps the group, phrase, site and category controls in step with the store, and passes records
// between the search controls and the editor. Group changes go to the store first; then the group
// list is read again, a group is selected and its phrases and new-item marks are filled in. Row n
// of the phrase list belongs to entry n of m_phraseTable, so the two are filled and emptied
// together. Lists are mostly refilled with their signals blocked, and the matching click handler
// is then called directly, so dependent controls are updated once.
const char* const GroupInputTitle = QT_TRANSLATE_NOOP("SearchGroupPanel", "Auction Search Group");

// True for an empty text as well. Only the plain space counts as blank: a tab or a no-break space
// makes the text non-blank.
bool isBlank(const QString& text)
{
    for (const QChar c : text) {
        if (c != QLatin1Char(' '))
            return false;
    }
    return true;
}

// Tests the prefix only, so "--- Europe ---" is a separator too.
bool isSeparator(const QString& entry)
{
    return entry.startsWith(QLatin1String("---"));
}

// The entry below the index that is no separator, else the nearest one above it.
std::optional<int> nearestChoice(const QComboBox* list, int index)
{
    // With entries A, ---, ---, B and index 1 this finds 3; with A, --- and index 1 it finds
    // nothing and the loop below returns 0.
    for (int i = index + 1; i < list->count(); ++i) {
        if (!isSeparator(list->itemText(i)))
            return i;
    }
    for (int i = index - 1; i >= 0; --i) {
        if (!isSeparator(list->itemText(i)))
            return i;
    }
    return std::nullopt;
}

}

SearchGroupPanel::SearchGroupPanel(SearchTabControls& ui, const SiteConfig& site,
    Mod_bwn1_Database& store, frm_bwn1_DBedit& editor, QObject* parent)
    : QObject(parent)
    , m_ui(ui)
    , m_site(site)
    , m_store(store)
    , m_editor(editor)
{
}

// Lays what the keyword, site and category boxes show now over a copy of the record; the other
// options stay as the record has them.
SearchOptions SearchGroupPanel::singleSearchForEditor(const SearchOptions& record) const
{
    SearchOptions o = record;
    o.phrase_1 = m_ui.cboKeywords->currentText();
    o.web_site = m_ui.cboSite->currentText();
    o.category = m_ui.cboEbayCat->currentText();
    return o;
}

// Fills the group box alone: with signals blocked the phrase list is not touched, unlike in
// Sub_FillCategoryList.
void SearchGroupPanel::Sub_LoadSearchGroups()
{
    QComboBox* list = m_ui.cboSearchCat;
    const QSignalBlocker quiet(list);
    list->clear();
    const QStringList names = m_store.searchGroups();
    if (names.isEmpty())
        return;
    list->addItems(names);
    list->setCurrentIndex(0);
    list->repaint();
}

// Reads the group names again for both the box and the editor, and leaves no group selected: the
// caller picks one through selectGroup, which also fills the phrases. With no groups left nobody
// does that, so the phrase list and its table are emptied here.
QStringList SearchGroupPanel::refillGroupLists()
{
    const QStringList names = m_store.searchGroups();
    QComboBox* list = m_ui.cboSearchCat;
    {
        const QSignalBlocker quiet(list);
        list->clear();
        list->addItems(names);
        // Adding items to an empty combo box selects the first one by itself; this takes that
        // back.
        list->setCurrentIndex(-1);
    }
    m_editor.setGroupNames(names);
    if (names.isEmpty()) {
        m_ui.lstSearchPhrases->clear();
        m_phraseTable.clear();
    }
    return names;
}

// Calls the click handler itself instead of relying on the index signal, which would stay silent
// if the index did not change. Blocking the signal keeps the phrases from being loaded twice.
void SearchGroupPanel::selectGroup(int index)
{
    {
        const QSignalBlocker quiet(m_ui.cboSearchCat);
        m_ui.cboSearchCat->setCurrentIndex(index);
    }
    cboSearchCat_Click();
}

void SearchGroupPanel::Sub_FillCategoryList()
{
    if (!refillGroupLists().isEmpty())
        selectGroup(0);
}

void SearchGroupPanel::Sub_UpdateCategoryList(const QString& name)
{
    const QStringList names = refillGroupLists();
    if (names.isEmpty())
        return;
    // lastIndexOf compares exactly, case included. With groups Coins and Stamps, "Stamps" gives 1;
    // a name not in the list, for example after a failed add, gives -1 and so the first group.
    selectGroup(qMax(0, names.lastIndexOf(name)));
}

// Table and list are rebuilt in the same order, which is what lets a row number serve as an index
// into both. The counts are added to the row texts afterwards, so the plain phrase has to be read
// from m_phraseTable.
void SearchGroupPanel::Sub_FillPhraseList()
{
    m_phraseTable = m_store.DB_GetGroupPhrases(m_ui.cboSearchCat->currentText());
    QListWidget* list = m_ui.lstSearchPhrases;
    list->clear();
    for (const GroupPhrase& phrase : std::as_const(m_phraseTable))
        list->addItem(phrase.text);
    showNewCounts();
    emit phrasesShown(m_ui.cboSearchCat->currentText());
}

// Can be called again at any time without reloading phrases: row texts are built from the table,
// not from what the rows show, so counts do not pile up. Without a watch store no counts are shown
// and the group marks are removed.
void SearchGroupPanel::showNewCounts()
{
    const QString group = m_ui.cboSearchCat->currentText();
    const QHash<qint32, int> counts
        = m_watch && !group.isEmpty() ? m_watch->newCounts(group) : QHash<qint32, int>();
    QListWidget* list = m_ui.lstSearchPhrases;
    for (int row = 0; row < list->count() && row < m_phraseTable.size(); ++row) {
        // A phrase without an entry gives 0 and shows its plain text; "lamp" with 3 becomes "lamp
        // (3 new)".
        const int count = counts.value(m_phraseTable.at(row).phraseId);
        const QString text = m_phraseTable.at(row).text;
        // Both values go into one arg() call, so a phrase that itself contains "%2" is not filled
        // in a second time.
        list->item(row)->setText(
            count > 0 ? tr("%1 (%2 new)").arg(text, QString::number(count)) : text);
    }
    // Groups with news are marked, their names left as they are.
    const QSet<QString> withNews = m_watch ? m_watch->groupsWithNews() : QSet<QString>();
    QComboBox* groups = m_ui.cboSearchCat;
    for (int i = 0; i < groups->count(); ++i) {
        // The lookup is in lower case, so groupsWithNews() has to deliver lower-case names for a
        // group to be marked.
        const bool news = withNews.contains(groups->itemText(i).toLower());
        QFont font = groups->font();
        font.setBold(news);
        // An invalid QVariant takes away the mark of an earlier call; the same goes for the two
        // roles below.
        groups->setItemData(i, news ? QVariant(font) : QVariant(), Qt::FontRole);
        groups->setItemData(i,
            news ? QVariant(tr("New auctions were found for this group")) : QVariant(),
            Qt::ToolTipRole);
        groups->setItemData(i, news ? QVariant(QStringLiteral("\u2605 ") + tr("new")) : QVariant(),
            Qt::AccessibleDescriptionRole);
    }
}

// Goes by the selection, not the current row, as a list can have a current row with nothing
// selected.
std::optional<int> SearchGroupPanel::selectedPhraseRow() const
{
    const QList<QListWidgetItem*> selected = m_ui.lstSearchPhrases->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    return m_ui.lstSearchPhrases->row(selected.first());
}

void SearchGroupPanel::selectPhraseRow(std::optional<int> row)
{
    QListWidget* list = m_ui.lstSearchPhrases;
    // A row past the end, as after the list got shorter, ends in no selection.
    if (row && *row < list->count()) {
        list->setCurrentRow(*row);
        return;
    }
    list->setCurrentRow(-1);
    list->clearSelection();
}

// Selects the first entry and lets cboSite_Click do the rest: it moves on if that entry is a
// separator and fills the categories. Without any sites the box stays as it is.
void SearchGroupPanel::PopulateSite()
{
    const QStringList sites = m_site.lists().sites;
    if (sites.isEmpty())
        return;
    QComboBox* list = m_ui.cboSite;
    {
        const QSignalBlocker quiet(list);
        SiteChoice::fillSiteList(list, sites, m_site);
        list->setCurrentIndex(0);
    }
    cboSite_Click();
}

// The categories depend on the site and on the current country, so this has to run again when
// either changes. An empty key changes nothing.
void SearchGroupPanel::PopulateCategory(const QString& siteKey)
{
    if (siteKey.isEmpty())
        return;
    QComboBox* list = m_ui.cboEbayCat;
    const QSignalBlocker quiet(list);
    if (SiteCategories::kindOf(siteKey) == SiteCategories::Kind::None) {
        list->setEnabled(false);
        return;
    }
    list->setEnabled(true);
    const QVector<CodeName> categories
        = SiteCategories::forSite(siteKey, m_ui.countryCode(), m_site);
    SiteChoice::fillCategoryList(list, categories);
    if (!categories.isEmpty())
        list->setCurrentIndex(0);
}

void SearchGroupPanel::cboSearchCat_Click()
{
    Sub_FillPhraseList();
    if (m_ui.lstSearchPhrases->count() > 0)
        m_ui.lstSearchPhrases->setCurrentRow(0);
}

void SearchGroupPanel::cboSite_Click()
{
    QComboBox* list = m_ui.cboSite;
    int index = list->currentIndex();
    if (index >= 0 && isSeparator(list->itemText(index))) {
        // A separator is never a choice: take the entry below it, or above it when the list
        // ends in separators.
        const std::optional<int> choice = nearestChoice(list, index);
        if (!choice)
            return;
        // The new index must not announce itself: the categories are filled once, by the call
        // below.
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(*choice);
    }
    PopulateCategory(list->currentText());
}

// The editor keeps its own country code, so it is told of the change here too.
void SearchGroupPanel::cboEbayCountry_Click()
{
    const QString site = m_ui.cboSite->currentText();
    PopulateCategory(site);
    m_editor.setCountryCode(m_ui.countryCode());
}

void SearchGroupPanel::siteConfigChanged()
{
    SiteChoice::markSites(m_ui.cboSite, m_site);
    // Category names of the other countries carry the profile's domains.
    PopulateCategory(m_ui.cboSite->currentText());
}

// Returns true when the name must not be used. A blank name is refused without a message, a double
// quote with one.
bool SearchGroupPanel::refuseGroupName(const QString& name)
{
    if (isBlank(name))
        return true;
    if (name.contains(QLatin1Char('"'))) {
        Dialogs::message(tr("Double qoute symbol \" not allowed in Search Group name."),
            tr("Search Group NOT Saved"), Dialogs::Icon::Warning);
        return true;
    }
    return false;
}

void SearchGroupPanel::cmdAddCategory_Click()
{
    const QString name = Dialogs::input(tr("Add new Search Group"), tr(GroupInputTitle));
    if (refuseGroupName(name))
        return;
    if (const StoreResult<bool> added = m_store.DB_AddSearchGroup(name); !added)
        reportStoreError(added.error());
    // Runs after a store error as well, so the box shows what the store really holds.
    Sub_UpdateCategoryList(name);
}

void SearchGroupPanel::cmdEditCategory_Click()
{
    if (m_ui.cboSearchCat->count() == 0)
        return;
    const QString current = m_ui.cboSearchCat->currentText();
    if (current.isEmpty()) {
        Dialogs::message(
            tr("Select a Search Group to edit."), tr("Group Not Selected"), Dialogs::Icon::Warning);
        return;
    }
    // The old name is offered as the starting text; it is also the key by which the store finds
    // the group to rename.
    const QString name = Dialogs::input(tr("Edit Search Group"), tr(GroupInputTitle), current);
    if (refuseGroupName(name))
        return;
    if (const StoreResult<void> renamed = m_store.DB_RenameSearchGroup(current, name); !renamed)
        reportStoreError(renamed.error());
    Sub_UpdateCategoryList(name);
}

void SearchGroupPanel::cmdDeleteCategory_Click()
{
    if (m_ui.cboSearchCat->count() == 0) {
        Dialogs::message(tr("No Search Groups available. Click Add to create a new group."),
            tr("Group Does Not Exist"), Dialogs::Icon::Warning);
        return;
    }
    const QString name = m_ui.cboSearchCat->currentText();
    if (name.isEmpty()) {
        Dialogs::message(tr("Select Search Group first."), tr("Search Group Not Selected"),
            Dialogs::Icon::Information);
        return;
    }
    const QString question
        = tr("Are you sure you want to delete the Search Group:  \" %1 \"  ?").arg(name);
    // "No" is the default answer, so deleting takes a deliberate choice.
    if (!Dialogs::askYesNo(
            question, tr("Delete Search Group?"), Dialogs::Icon::Warning, Dialogs::Answer::No))
        return;
    if (const StoreResult<bool> deleted = m_store.DB_DeleteSearchGroup(name); !deleted)
        reportStoreError(deleted.error());
    m_ui.lstSearchPhrases->clear();
    m_phraseTable.clear();
    Sub_FillCategoryList();
}

void SearchGroupPanel::cmdAddPhrase_Click()
{
    // The limit equals maxResultTabs, the number of result tabs a multiple search can open.
    if (m_ui.lstSearchPhrases->count() >= 10) {
        Dialogs::message(
            tr("Only 10 search phrases allowed per search group."), tr("Search Phrase Limit"));
        return;
    }
    if (m_ui.cboSearchCat->count() == 0)
        return;
    const QString group = m_ui.cboSearchCat->currentText();
    m_editor.addPhrase(group);
    Sub_UpdateCategoryList(group);
}

// The row is noted before the editor opens, because refilling the group lists selects the first
// phrase again. Afterwards the same row number is selected, or none if there was no selection.
void SearchGroupPanel::cmdEditPhrase_Click()
{
    const std::optional<int> row = selectedPhraseRow();
    const QString group = m_ui.cboSearchCat->currentText();
    if (row && *row < m_phraseTable.size()) {
        // Only the group, the id and the text are set; the other options keep their defaults.
        SearchOptions phrase;
        phrase.category_name = group;
        phrase.phrase_id = QString::number(m_phraseTable.at(*row).phraseId);
        phrase.phrase_1 = m_phraseTable.at(*row).text;
        m_editor.editPhrase(phrase);
    }
    Sub_UpdateCategoryList(group);
    selectPhraseRow(row);
}

void SearchGroupPanel::cmdDeletePhrase_Click()
{
    if (m_phraseTable.isEmpty()) {
        Dialogs::message(
            tr("No search phrases to delete."), tr("Record Count = 0"), Dialogs::Icon::Warning);
        return;
    }
    const std::optional<int> selected = selectedPhraseRow();
    if (!selected) {
        Dialogs::message(tr("Select a search phrase to delete."), tr("No Record Selected"),
            Dialogs::Icon::Warning);
        return;
    }
    const int row = *selected;
    const QString question
        = tr("Are you sure you want to delete the Search Phrase:  \" %1\"  ?")
              .arg(row < m_phraseTable.size() ? m_phraseTable.at(row).text
                                              : m_ui.lstSearchPhrases->item(row)->text());
    if (!Dialogs::askYesNo(
            question, tr("Delete Search Phrase?"), Dialogs::Icon::Warning, Dialogs::Answer::No))
        return;
    const qint32 id = row < m_phraseTable.size() ? m_phraseTable.at(row).phraseId : 0;
    const StoreResult<void> deleted
        = m_store.DB_DeleteSearchPhrase(m_ui.cboSearchCat->currentText(), id);
    if (!deleted)
        reportStoreError(deleted.error());
    // Reads the phrases again and selects the first, so a phrase whose deletion failed is back in
    // view.
    cboSearchCat_Click();
}

// A site not in the list leaves the site box alone. The category is set last, because changing the
// site refills the category box and would overwrite it.
void SearchGroupPanel::showSingleSearchRecord(const SearchOptions& o, bool withCategory)
{
    m_ui.cboKeywords->setEditText(o.phrase_1);
    const int site = m_ui.cboSite->findText(o.web_site, Qt::MatchExactly);
    // Choosing the same site again would only reset the category to the first entry.
    if (site >= 0 && site != m_ui.cboSite->currentIndex()) {
        {
            const QSignalBlocker quiet(m_ui.cboSite);
            m_ui.cboSite->setCurrentIndex(site);
        }
        cboSite_Click();
    }
    if (withCategory)
        m_ui.cboEbayCat->setEditText(o.category);
}

void SearchGroupPanel::cmdEditSrchOptsSingle_Click(const SearchOptions& record)
{
    const SearchOptions shown = singleSearchForEditor(record);
    showSingleSearchRecord(takeEdit(shown, m_editor.editSingleSearch(shown)), true);
}

void SearchGroupPanel::cmdSaveSingleSearch_Click(const SearchOptions& record)
{
    const SearchOptions shown = singleSearchForEditor(record);
    showSingleSearchRecord(takeEdit(shown, m_editor.saveQuickSearch(shown)), false);
    // The empty name matches no named group, so lastIndexOf gives -1 and the first group is
    // selected.
    Sub_UpdateCategoryList(QString());
}

// Without an edit the record comes back unchanged and no signal is sent, so showing it again puts
// back what the controls held. With one, the signal goes out before the caller updates the
// controls.
SearchOptions SearchGroupPanel::takeEdit(
    SearchOptions shown, const std::optional<SearchOptions>& edited)
{
    if (edited) {
        shown.takeEditedFields(*edited);
        emit singleSearchEdited(*edited);
    }
    return shown;
}

void SearchGroupPanel::lblCatLookup_Click()
{
    // Works on a copy, so m_lookupTarget keeps its own values and the country is the one chosen at
    // the moment of the click.
    CategoryLookupTarget target = m_lookupTarget;
    target.countryCode = m_ui.countryCode();
    frm_bwn1_CatLookup::open(m_ui.page, &m_editor, target);
}
