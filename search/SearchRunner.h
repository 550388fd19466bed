#pragma once

#include "query/SearchOptions.h"

#include <QObject>
#include <QString>

class frm_bwn2_NewMain;

// The single and the multiple search of the "  Search" tab.
class SearchRunner : public QObject {
    Q_OBJECT
public:
    explicit SearchRunner(frm_bwn2_NewMain& window);

    void Sub_StartSearch(const QString& mode);
    void GUI_readSearchSettings();
    void Sub_RunSingleSearch(const SearchOptions& options);
    void Sub_RunMultipleSearch(SearchOptions& options);
    void updateEditSearchOptions();
    void setMainSearchSettings(const QString& searchText, const QString& excludeText,
        qint16 titleDesc, qint16 wordOption, const QString& siteKey, const QString& category,
        qint16 buyItNow, qint16 paypal, const QString& priceMin, const QString& priceMax,
        const QString& region, const QString& country);

public slots:
    void cmdQuickSearch_Click();
    void cmdSearch_Click();

private:
    frm_bwn2_NewMain& m_window;
};
