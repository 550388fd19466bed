#include "search/SearchRunner.h"

#include "manage/KeywordBox.h"
#include "manage/frm_bwn1_DBedit.h"
#include "query/CountryCategories.h"
#include "query/CurrentCountry.h"
#include "query/Mod_bwn1_Search_ebay.h"
#include "shell/Dialogs.h"
#include "shell/WebBrowser.h"
#include "shell/frm_bwn2_NewMain.h"
#include "store/Mod_bwn1_Database.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSqlRecord>
#include <QTabBar>
#include <QTabWidget>

namespace {

// A tab caption shows the text as typed: a lone "&" would turn into a mnemonic.
QString tabCaption(const QString& text)
{
    return QString(text).replace(QLatin1Char('&'), QLatin1String("&&"));
}

}

SearchRunner::SearchRunner(frm_bwn2_NewMain& window)
    : QObject(&window)
    , m_window(window)
{
    // Enter in the keyword box searches; the key itself never reaches the box.
    m_window.cboKeywords->installEventFilter(this);
    if (QLineEdit* edit = m_window.cboKeywords->lineEdit())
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
    Sub_StartSearch(QStringLiteral("single"));
    // Also after a refused search: the keyword list decides itself what it keeps.
    if (KeywordBox* keywords = m_window.keywordBox())
        keywords->Sub_AddKeywordToList();
}

void SearchRunner::cmdSearch_Click()
{
    Sub_StartSearch(QStringLiteral("multiple"));
    m_window.showMainTab(frm_bwn2_NewMain::TabBrowse);
}

void SearchRunner::Sub_StartSearch(const QString& mode)
{
    if (m_window.CheckSearchCompleted[0]->isChecked() && !m_window.m_signInNoticeShown) {
        Dialogs::message(QStringLiteral("You must sign in to eBay to see completed eBay auctions.\n"
                                        "Sign in and then re-run your search."),
            QStringLiteral("eBay Sign In Required"), Dialogs::Icon::None, Dialogs::Buttons::Ok);
        m_window.showMainTab(frm_bwn2_NewMain::TabBrowse);
        m_window.m_signInNoticeShown = true;
    }

    if (mode == QLatin1String("single")) {
        if (m_window.cboKeywords->currentText().trimmed().isEmpty()) {
            Dialogs::message(QStringLiteral("Enter a Search Phrases into the Search textbox."),
                QStringLiteral("No Search Phrase Entered"), Dialogs::Icon::Warning);
            return;
        }
        GUI_readSearchSettings();
        m_window.showMainTab(frm_bwn2_NewMain::TabBrowse);
        showResultTabs(1);
        m_window.SSTab1->setTabText(0, tabCaption(m_window.cboKeywords->currentText()));
        Sub_RunSingleSearch(m_window.m_singleSearchOptions);
        return;
    }

    if (mode == QLatin1String("multiple")) {
        SearchOptions options;
        options.category_name = m_window.cboSearchCat->currentText();
        options.search_completed = m_window.CheckSearchCompleted[1]->isChecked()
            ? SearchOptions::True
            : SearchOptions::False;
        options.records_per_page = m_window.cboRecordsPerPage[1]->currentText();
        options.sort_property = static_cast<qint16>(m_window.cboSortProperty[1]->currentIndex());
        Sub_RunMultipleSearch(options);
    }
}

void SearchRunner::GUI_readSearchSettings()
{
    SearchOptions& o = m_window.m_singleSearchOptions;
    o.phrase_1 = m_window.cboKeywords->currentText();
    o.web_site = m_window.cboSite->currentText();
    o.category = singleSearchCategory();
    o.search_completed = m_window.CheckSearchCompleted[0]->isChecked() ? SearchOptions::True
                                                                       : SearchOptions::False;
    o.records_per_page = m_window.cboRecordsPerPage[0]->currentText();
    o.sort_property = static_cast<qint16>(m_window.cboSortProperty[0]->currentIndex());
}

QString SearchRunner::singleSearchCategory() const
{
    const QComboBox* list = m_window.cboEbayCat;
    const QString text = list->currentText();
    const QString code = CurrentCountry::code();
    if (code.isEmpty() || code == QLatin1String("US"))
        return text;
    const int chosen = list->currentIndex();
    // Typed text chooses no entry; the address builder reads a typed name or number itself.
    if (chosen < 0 || list->itemText(chosen) != text)
        return text;
    const QVariant number = list->itemData(chosen);
    if (number.isValid() && !number.toString().isEmpty())
        return number.toString();
    for (const CodeName& row : Func_GetCountryCategories(code)) {
        if (row.name == text)
            return row.code;
    }
    return text;
}

void SearchRunner::Sub_RunSingleSearch(const SearchOptions& options)
{
    m_window.brwResultBrowser[0]->navigate(Mod_bwn1_Search_ebay::Func_GetSearchURL(options));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void SearchRunner::Sub_RunMultipleSearch(SearchOptions& options)
{
    Mod_bwn1_Database* db = database();
    QVector<QSqlRecord> rows;
    if (db) {
        db->DB_OpenGroupPhraseQuery(options.category_name);
        // A copy: reading each phrase below reuses the same record view.
        rows = db->DataSearchQuery().rows();
    }
    if (rows.isEmpty()) {
        Dialogs::message(QStringLiteral("This Category contains no Search Phrases"),
            QStringLiteral("No Search Phrases Found"), Dialogs::Icon::Warning);
        return;
    }

    const int count = qMin(int(rows.size()), maxResultTabs);
    showResultTabs(count);
    for (int k = 0; k < count; ++k) {
        const QSqlRecord& row = rows.at(k);
        const QString caption = row.value(QStringLiteral("phrase_1")).toString();
        db->DB_GetSearchPhrase(row.value(QStringLiteral("phrase_id")).toString(), options);
        const QString address = Mod_bwn1_Search_ebay::Func_GetSearchURL(options);
        m_window.SSTab1->setTabText(k, tabCaption(caption));
        m_window.brwResultBrowser[k]->navigate(address);
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void SearchRunner::showResultTabs(int count)
{
    QTabWidget* tabs = m_window.SSTab1;
    // Tab 1 first, so that hiding the others never moves the current tab around.
    tabs->setTabVisible(0, true);
    tabs->setCurrentIndex(0);
    for (int i = 1; i < maxResultTabs; ++i)
        tabs->setTabVisible(i, i < count);
}

Mod_bwn1_Database* SearchRunner::database() const
{
    if (frm_bwn1_DBedit* editor = m_window.searchEditor()) {
        if (Mod_bwn1_Database* db = editor->database())
            return db;
    }
    return Mod_bwn1_Database::current();
}

void SearchRunner::updateEditSearchOptions()
{
    SearchOptions& o = m_window.m_singleSearchOptions;
    o.phrase_1 = m_window.cboKeywords->currentText();
    o.web_site = m_window.cboSite->currentText();
    o.category = m_window.cboEbayCat->currentText();
    m_window.searchEditor()->setEditSearchOptions(o.phrase_1, o.text_exc, o.title_desc,
        o.word_option, o.web_site, o.category, o.buy_it_now, o.paypal, o.price_min, o.price_max,
        o.region, o.country);
}

void SearchRunner::setMainSearchSettings(const QString& searchText, const QString& excludeText,
    qint16 titleDesc, qint16 wordOption, const QString& siteKey, const QString& category,
    qint16 buyItNow, qint16 paypal, const QString& priceMin, const QString& priceMax,
    const QString& region, const QString& country)
{
    SearchOptions& o = m_window.m_singleSearchOptions;
    o.phrase_1 = searchText;
    o.text_exc = excludeText;
    o.title_desc = titleDesc;
    o.word_option = wordOption;
    o.web_site = siteKey;
    o.category = category;
    o.buy_it_now = buyItNow;
    o.paypal = paypal;
    o.price_min = priceMin;
    o.price_max = priceMax;
    o.region = region;
    o.country = country;
}
