#pragma once

#include "query/SearchOptions.h"

#include <QObject>
#include <QString>

class Mod_bwn1_Database;
class frm_bwn2_NewMain;

// The single and the multiple search of the "  Search" tab.
class SearchRunner : public QObject {
    Q_OBJECT
public:
    explicit SearchRunner(frm_bwn2_NewMain& window);

    // mode is "single" or "multiple".
    void Sub_StartSearch(const QString& mode);
    void GUI_readSearchSettings();
    void Sub_RunSingleSearch(const SearchOptions& options);
    // Runs every phrase (at most ten) of the group options.category_name; the record is reused
    // for each phrase and keeps its completed, records-per-page and sort fields.
    void Sub_RunMultipleSearch(SearchOptions& options);
    void updateEditSearchOptions();
    void setMainSearchSettings(const QString& searchText, const QString& excludeText,
        qint16 titleDesc, qint16 wordOption, const QString& siteKey, const QString& category,
        qint16 buyItNow, qint16 paypal, const QString& priceMin, const QString& priceMax,
        const QString& region, const QString& country);

    static constexpr int maxResultTabs = 10;

public slots:
    void cmdQuickSearch_Click();
    void cmdSearch_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows result tabs 1 to count (count >= 1), hides the others, makes tab 1 current.
    void showResultTabs(int count);
    QString singleSearchCategory() const;
    Mod_bwn1_Database* database() const;

    frm_bwn2_NewMain& m_window;
};
