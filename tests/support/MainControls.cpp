// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainControls.h"

#include "app/frm_bwn2_NewMain.h"
#include "browse/AuctionTracker.h"
#include "browse/AuctionView.h"
#include "browse/BrowseList.h"
#include "search/BrowseTab.h"
#include "search/KeywordBox.h"
#include "search/SearchGroupPanel.h"
#include "search/SearchRunner.h"
#include "search/SearchTab.h"
#include "shell/LinkLabel.h"
#include "shell/NavigationToolbar.h"
#include "shell/WebBrowser.h"
#include "tools/ToolsTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

namespace {

// A control the window must have: a missing name fails the test at once.
template <typename T> T* find(QWidget* window, const QString& name)
{
    T* child = window->findChild<T*>(name);
    if (!child)
        qWarning("No control named %s", qPrintable(name));
    return child;
}

}

MainControls::MainControls(frm_bwn2_NewMain* w)
    : window(w)
{
    if (!window)
        return;
    Frame6 = find<QFrame>(window, QStringLiteral("Frame6"));
    lblEmail = find<LinkLabel>(window, QStringLiteral("lblEmail"));
    lblAbout = find<LinkLabel>(window, QStringLiteral("lblAbout"));
    lblHelp = find<LinkLabel>(window, QStringLiteral("lblHelp"));
    SSTabMain = find<QTabWidget>(window, QStringLiteral("SSTabMain"));
    cboEbayCountry = find<QComboBox>(window, QStringLiteral("cboEbayCountry"));
    SSTabSearch = find<QTabWidget>(window, QStringLiteral("SSTabSearch"));
    cboSite = find<QComboBox>(window, QStringLiteral("cboSite"));
    cboEbayCat = find<QComboBox>(window, QStringLiteral("cboEbayCat"));
    lblCatLookup = find<LinkLabel>(window, QStringLiteral("lblCatLookup"));
    cboKeywords = find<QComboBox>(window, QStringLiteral("cboKeywords"));
    lblEditKeywords = find<LinkLabel>(window, QStringLiteral("lblEditKeywords"));
    cmdQuickSearch = find<QPushButton>(window, QStringLiteral("cmdQuickSearch"));
    cmdEditSrchOptsSingle = find<QPushButton>(window, QStringLiteral("cmdEditSrchOptsSingle"));
    cmdSaveSingleSearch = find<QPushButton>(window, QStringLiteral("cmdSaveSingleSearch"));
    for (int i = 0; i < 2; ++i)
        cboRecordsPerPage[i]
            = find<QComboBox>(window, QStringLiteral("cboRecordsPerPage%1").arg(i));
    for (int i = 0; i < 2; ++i)
        cboSortProperty[i] = find<QComboBox>(window, QStringLiteral("cboSortProperty%1").arg(i));
    for (int i = 0; i < 2; ++i)
        CheckSearchCompleted[i]
            = find<QCheckBox>(window, QStringLiteral("CheckSearchCompleted%1").arg(i));
    cmdSearch = find<QPushButton>(window, QStringLiteral("cmdSearch"));
    cboSearchCat = find<QComboBox>(window, QStringLiteral("cboSearchCat"));
    cmdAddCategory = find<QPushButton>(window, QStringLiteral("cmdAddCategory"));
    cmdEditCategory = find<QPushButton>(window, QStringLiteral("cmdEditCategory"));
    cmdDeleteCategory = find<QPushButton>(window, QStringLiteral("cmdDeleteCategory"));
    lstSearchPhrases = find<QListWidget>(window, QStringLiteral("lstSearchPhrases"));
    Text1 = find<QPlainTextEdit>(window, QStringLiteral("Text1"));
    cmdAddPhrase = find<QPushButton>(window, QStringLiteral("cmdAddPhrase"));
    cmdEditPhrase = find<QPushButton>(window, QStringLiteral("cmdEditPhrase"));
    cmdDeletePhrase = find<QPushButton>(window, QStringLiteral("cmdDeletePhrase"));
    tbrTabSearch = find<NavigationToolbar>(window, QStringLiteral("tbrTabSearch"));
    chkOpenAuctionInBrowser = find<QCheckBox>(window, QStringLiteral("chkOpenAuctionInBrowser"));
    SSTab1 = find<QTabWidget>(window, QStringLiteral("SSTab1"));
    for (int i = 0; i < 10; ++i)
        brwResultBrowser[i] = find<WebBrowser>(window, QStringLiteral("brwResultBrowser%1").arg(i));
    pageViewTrack = find<QWidget>(window, QStringLiteral("pageViewTrack"));
    tbrTabBrowse = find<NavigationToolbar>(window, QStringLiteral("tbrTabBrowse"));
    Label2 = find<QLabel>(window, QStringLiteral("Label2"));
    lblAuctionTitle = find<QLabel>(window, QStringLiteral("lblAuctionTitle"));
    cmdTrackAuction = find<QPushButton>(window, QStringLiteral("cmdTrackAuction"));
    optWinSideBrowse = find<QToolButton>(window, QStringLiteral("optWinSideBrowse"));
    optWinFullBrowse = find<QToolButton>(window, QStringLiteral("optWinFullBrowse"));
    for (int i = 0; i < 2; ++i)
        chkViewOther[i] = find<QCheckBox>(window, QStringLiteral("chkViewOther%1").arg(i));
    SSTab3 = find<QTabWidget>(window, QStringLiteral("SSTab3"));
    brwJustLooking = find<WebBrowser>(window, QStringLiteral("brwJustLooking"));
    pageTracking = find<QWidget>(window, QStringLiteral("pageTracking"));
    flexGridAuctionTrack = find<QTableView>(window, QStringLiteral("flexGridAuctionTrack"));
    frameTrackAuctions = find<QGroupBox>(window, QStringLiteral("frameTrackAuctions"));
    cmdViewAuction = find<QToolButton>(window, QStringLiteral("cmdViewAuction"));
    cmdAddAuction = find<QPushButton>(window, QStringLiteral("cmdAddAuction"));
    cmdDeleteAuction = find<QPushButton>(window, QStringLiteral("cmdDeleteAuction"));
    brwTracking = find<WebBrowser>(window, QStringLiteral("brwTracking"));
    cmdDeleteTrkAuction = find<QPushButton>(window, QStringLiteral("cmdDeleteTrkAuction"));
    SSTab2 = find<QTabWidget>(window, QStringLiteral("SSTab2"));
    for (int i = 0; i < 6; ++i)
        Label9[i] = find<LinkLabel>(window, QStringLiteral("Label9_%1").arg(i));
    for (int i = 0; i < 3; ++i)
        brwAuctionItem[i] = find<WebBrowser>(window, QStringLiteral("brwAuctionItem%1").arg(i));
    pageTools = find<QWidget>(window, QStringLiteral("pageTools"));
    for (int i = 0; i < 5; ++i)
        lblAucShortcuts[i] = find<LinkLabel>(window, QStringLiteral("lblAucShortcuts_%1").arg(i));
    txtUserNameCheck = find<QLineEdit>(window, QStringLiteral("txtUserNameCheck"));
    Command16 = find<QPushButton>(window, QStringLiteral("Command16"));
    cmdDataImport = find<QPushButton>(window, QStringLiteral("cmdDataImport"));
    cmdDataExport = find<QPushButton>(window, QStringLiteral("cmdDataExport"));
    brwTools = find<WebBrowser>(window, QStringLiteral("brwTools"));
}

SearchTab* MainControls::searchTab() const
{
    return window->searchTab();
}
BrowseTab* MainControls::browseTab() const
{
    return window->browseTab();
}
ViewTrackTab* MainControls::viewTrackTab() const
{
    return window->viewTrackTab();
}
ToolsTab* MainControls::toolsTab() const
{
    return window->toolsTab();
}
SearchGroupPanel* MainControls::searchGroups() const
{
    return &searchTab()->groupPanel();
}
KeywordBox* MainControls::keywordBox() const
{
    return &searchTab()->keywordBox();
}
SearchRunner* MainControls::searchRunner() const
{
    return &searchTab()->runner();
}
BrowseList* MainControls::browseList() const
{
    return &viewTrackTab()->browseList();
}
AuctionView* MainControls::auctionView() const
{
    return &viewTrackTab()->auctionView();
}
AuctionTracker* MainControls::auctionTracker() const
{
    return &viewTrackTab()->auctionTracker();
}
frm_bwn1_DBedit* MainControls::searchEditor() const
{
    return searchTab()->editor();
}

void MainControls::showMainTab(int tab) const
{
    window->showMainTab(static_cast<frm_bwn2_NewMain::MainTab>(tab));
}

QString MainControls::currentAuctionURL() const
{
    return viewTrackTab()->currentAuctionURL();
}
bool MainControls::pendingImage() const
{
    return viewTrackTab()->pendingImage();
}
const SearchOptions& MainControls::singleSearchOptions() const
{
    return searchTab()->singleSearchOptions();
}
ViewTrackTab::BrowseMode MainControls::browseMode() const
{
    return viewTrackTab()->browseMode();
}

void MainControls::chooseCountry(const QString& code) const
{
    static const char* const names[][2] = { { "US", "United States" }, { "AU", "Australia" },
        { "CA", "Canada" }, { "IT", "Italy" }, { "DE", "Germany" }, { "UK", "United Kingdom" } };
    for (const auto& n : names) {
        if (code == QLatin1String(n[0]))
            cboEbayCountry->setCurrentIndex(cboEbayCountry->findText(QLatin1String(n[1])));
    }
}
