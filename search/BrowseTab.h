// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/ResultSearch.h"
#include "shell/WebBrowser.h"

#include <QList>
#include <QSet>
#include <QWidget>

class NavigationToolbar;
class QCheckBox;
class QTabWidget;
class SiteConfig;
struct SupportPictures;

// The "  Browse" tab: the ten result browsers, their toolbar and the box that sends auctions to
// the system's browser. Links of the result pages follow the result link rules.
class BrowseTab : public QWidget {
    Q_OBJECT
public:
    explicit BrowseTab(const SiteConfig& site, QWidget* parent = nullptr);

    // Set-up: every result browser shows an empty page.
    void showEmptyPages();
    void setPictures(const SupportPictures& pictures);
    QList<WebBrowser*> browsers() const;
    // The result pages loaded from now on mark the links of these items as new; an empty set
    // marks nothing.
    void markNewItems(const QSet<QString>& itemNumbers);
    // True while a result page is loading.
    bool loading() const;

public slots:
    // Result tabs 1 to n show the searches (n at least 1), the others are hidden, tab 1 is current.
    // Browsers that loaded a page before get their search at once; those that never did get
    // it right after the caller has returned to the event loop, before the window is repainted.
    void showSearches(const ResultSearches& searches);
    // The program is closing: searches not yet handed over are dropped, so that no page and
    // renderer starts while the window and the engine go.
    void dropPendingSearches();

signals:
    // A result page's auction was clicked (sent while the page asks to go there).
    void auctionClicked(const QString& address);
    // ... and is to be opened, titled with the text of the clicked link.
    void auctionRequested(const QString& address, const QString& linkText);

private:
    struct PendingSearch {
        int tab;
        QString address;
    };

    bool event(QEvent* event) override;
    NavigationDecision brwResultBrowser_BeforeNavigate2(int index, const QString& address);
    void showResultTabs(int count);
    void settleLayout();
    void handOverSoon();
    void handOverPending();

    // Searches for browsers whose first load is still to come, handed over together right
    // after the click, in the order of their tabs.
    QList<PendingSearch> m_pending;

    const SiteConfig& m_site;
    NavigationToolbar* m_toolbar = nullptr;
    QCheckBox* m_openInSystemBrowser = nullptr;
    QTabWidget* m_tabs = nullptr;
    WebBrowser* m_browsers[maxResultTabs] = {};
};
