#include "search/SearchRunner.h"

#include "manage/frm_bwn1_DBedit.h"

#include "shell/frm_bwn2_NewMain.h"

#include <QComboBox>

SearchRunner::SearchRunner(frm_bwn2_NewMain& window)
    : QObject(&window)
    , m_window(window)
{
}

void SearchRunner::Sub_StartSearch(const QString& mode)
{
    Q_UNUSED(mode);
}
void SearchRunner::GUI_readSearchSettings() { }
void SearchRunner::Sub_RunSingleSearch(const SearchOptions& options)
{
    Q_UNUSED(options);
}
void SearchRunner::Sub_RunMultipleSearch(SearchOptions& options)
{
    Q_UNUSED(options);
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

void SearchRunner::cmdQuickSearch_Click() { }
void SearchRunner::cmdSearch_Click() { }
