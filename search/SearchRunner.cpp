// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchRunner.h"

#include "query/CountryCategories.h"
#include "query/Mod_bwn1_Search_ebay.h"
#include "query/SiteConfig.h"
#include "search/KeywordBox.h"
#include "search/SearchTabControls.h"
#include "shell/Dialogs.h"
#include "store/Mod_bwn1_Database.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>

// Turns the settings of the search tab into result searches and sends them out as signals. A
// button click or Enter leads to Sub_StartSearch, which works either from the tab's own fields or
// from the stored phrases of the chosen group; resultSearch then makes an address or an explaining
// page for each search, and searchStarted goes out before searchesReady. The single search's
// record lasts between searches: the widgets are read into it just before it runs, and the
// editor's result may change it in between. The controls in ui must exist before construction,
// because the event filters are installed at once.
SearchRunner::SearchRunner(SearchTabControls& ui, const SiteConfig& site, Mod_bwn1_Database& store,
    KeywordBox& keywords, QObject* parent)
    : QObject(parent)
    , m_ui(ui)
    , m_site(site)
    , m_store(store)
    , m_keywords(keywords)
{
    // Enter in the keyword box searches; the key itself never reaches the box.
    m_ui.cboKeywords->installEventFilter(this);
    // lineEdit() is null while the combo box is not editable, so the box must have been made
    // editable before this runs.
    if (QLineEdit* edit = m_ui.cboKeywords->lineEdit())
        edit->installEventFilter(this);
}

bool SearchRunner::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            cmdQuickSearch_Click();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void SearchRunner::cmdQuickSearch_Click()
{
    Sub_StartSearch(Mode::Single);
    // Also after a refused search: the keyword list decides itself what it keeps.
    m_keywords.Sub_AddKeywordToList();
}

void SearchRunner::cmdSearch_Click()
{
    Sub_StartSearch(Mode::Multiple);
    emit browseTabWanted();
}

void SearchRunner::Sub_StartSearch(Mode mode)
{
    // The notice does not stop the search, which goes on after the message. The flag limits it to
    // one showing for each runner object.
    if (m_ui.CheckSearchCompleted[0]->isChecked() && !m_signInNoticeShown) {
        Dialogs::message(tr("You must sign in to eBay to see completed eBay auctions.\n"
                            "Sign in and then re-run your search."),
            tr("eBay Sign In Required"), Dialogs::Icon::None, Dialogs::Buttons::Ok);
        emit browseTabWanted();
        m_signInNoticeShown = true;
    }

    if (mode == Mode::Single) {
        // Only this test trims: a text of blanks counts as empty, but a real phrase goes on with
        // the spaces around it.
        if (m_ui.cboKeywords->currentText().trimmed().isEmpty()) {
            Dialogs::message(tr("Enter a Search Phrases into the Search textbox."),
                tr("No Search Phrase Entered"), Dialogs::Icon::Warning);
            return;
        }
        GUI_readSearchSettings();
        emit browseTabWanted();
        Sub_RunSingleSearch(m_singleSearch);
        return;
    }

    if (mode == Mode::Multiple) {
        // Each group search starts from a fresh record, so nothing of an earlier run carries over.
        // Index 1 addresses the controls of the multiple search, index 0 those of the single
        // search.
        SearchOptions options;
        options.category_name = m_ui.cboSearchCat->currentText();
        options.search_completed = m_ui.CheckSearchCompleted[1]->isChecked();
        options.records_per_page = m_ui.cboRecordsPerPage[1]->currentText();
        options.sort_property = sortOrderAt(m_ui.cboSortProperty[1]->currentIndex());
        Sub_RunMultipleSearch(options);
    }
}

void SearchRunner::GUI_readSearchSettings()
{
    // Fields not assigned here keep their values, so options taken over from the editor outlast a
    // single search.
    SearchOptions& o = m_singleSearch;
    o.phrase_1 = m_ui.cboKeywords->currentText();
    o.web_site = m_ui.cboSite->currentText();
    o.category = singleSearchCategory();
    o.search_completed = m_ui.CheckSearchCompleted[0]->isChecked();
    o.records_per_page = m_ui.cboRecordsPerPage[0]->currentText();
    o.sort_property = sortOrderAt(m_ui.cboSortProperty[0]->currentIndex());
}

void SearchRunner::takeEditedSingleSearch(const SearchOptions& edited)
{
    m_singleSearch.takeEditedFields(edited);
}

// Outside the US a picked entry is turned into its number: first from the entry's item data, then
// from the country's category table by exact name. An entry with data 500 gives 500; one with
// neither data nor a table row gives its text.
QString SearchRunner::singleSearchCategory() const
{
    const QComboBox* list = m_ui.cboEbayCat;
    const QString text = list->currentText();
    const QString code = m_ui.countryCode();
    if (code == QLatin1String("US"))
        return text;
    const int chosen = list->currentIndex();
    // Typed text chooses no entry; the address builder reads a typed name or number itself.
    if (chosen < 0 || list->itemText(chosen) != text)
        return text;
    const QVariant number = list->itemData(chosen);
    if (number.isValid() && !number.toString().isEmpty())
        return number.toString();
    for (const CodeName& row : Func_GetCountryCategories(code, m_site.domain(code))) {
        if (row.name == text)
            return row.code;
    }
    return text;
}

void SearchRunner::Sub_RunSingleSearch(const SearchOptions& options)
{
    emit searchStarted(QString());
    emit searchesReady({ resultSearch(m_ui.cboKeywords->currentText(), options) });
}

void SearchRunner::Sub_RunMultipleSearch(SearchOptions& options)
{
    // A group without phrases ends here, before either search signal is sent.
    const QVector<GroupPhrase> phrases = m_store.DB_GetGroupPhrases(options.category_name);
    if (phrases.isEmpty()) {
        Dialogs::message(tr("This Category contains no Search Phrases"),
            tr("No Search Phrases Found"), Dialogs::Icon::Warning);
        return;
    }

    // With a limit of ten, a group of thirteen phrases runs the first ten. An unreadable phrase
    // still uses up its place; no later one moves up.
    const int count = qMin(int(phrases.size()), maxResultTabs);
    ResultSearches searches;
    QStringList unread;
    for (int k = 0; k < count; ++k) {
        const std::optional<SearchOptions> stored
            = m_store.DB_GetSearchPhrase(phrases.at(k).phraseId);
        // A phrase whose record cannot be read gets no tab: the record left in `options` is
        // the previous phrase's, and its search must not run under this phrase's name.
        if (!stored) {
            unread.append(phrases.at(k).text);
            continue;
        }
        // The record keeps its group and the tab's completed, record-count and sort choices.
        options.takeStoredFields(*stored);
        searches.append(resultSearch(phrases.at(k).text, options));
    }
    // The readable phrases are searched first; the notice about the others follows and holds
    // nothing back.
    if (!searches.isEmpty()) {
        emit searchStarted(options.category_name);
        emit searchesReady(searches);
    }
    if (!unread.isEmpty())
        Dialogs::message(tr("These search phrases could not be read from the search store and "
                            "were not searched:\r\n%1")
                             .arg(unread.join(QStringLiteral("\r\n"))),
            tr("Search Phrases Not Read"), Dialogs::Icon::Warning);
}

ResultSearch SearchRunner::resultSearch(const QString& caption, const SearchOptions& options) const
{
    const QString code = m_ui.countryCode();
    const QString address = Mod_bwn1_Search_ebay::Func_GetSearchURL(m_site, code, options);
    if (!address.isEmpty())
        return { caption, address };
    // Never an address the site has retired: the tab tells why instead.
    const QString why = Mod_bwn1_Search_ebay::Func_SearchRefusal(m_site, code, options);
    // The sentence is escaped before the profile name is filled in, and the name separately, so
    // each is escaped exactly once. The %1 passes through escaping unchanged.
    return { caption,
        QStringLiteral("about:<html><body><p style=\"font-family:sans-serif\">")
            + tr("This search has no address on the site chosen under \"Site addresses\" (%1).")
                  .toHtmlEscaped()
                  .arg(m_site.profile().name.toHtmlEscaped())
            + QStringLiteral("</p><p style=\"font-family:sans-serif\">") + why.toHtmlEscaped()
            + QStringLiteral("</p></body></html>") };
}
