// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainControls.h"

#include "NamedControl.h"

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

// Looks up the main window's controls by object name, once, and then gives a test short ways to
// the tabs and their parts. The constructor fills the pointers through namedControl(), which warns
// about a missing name and leaves null. The accessors hold nothing of their own: each call goes
// through the window to a tab, and from there to the part asked for. They need a window that is
// still alive, while the pointers keep what the constructor found.
MainControls::MainControls(frm_bwn2_NewMain* w)
    : window(w)
{
    // Without a window the pointers keep the null of their initializers; going on would only log a
    // warning for each name.
    if (!window)
        return;
    // The search goes through all descendants, so a control may move to another parent without a
    // change here. Both name and type must fit: a control of the right name that is not a T or
    // derived from it is reported as missing.
    Frame6 = namedControl<QFrame>(window, QStringLiteral("Frame6"));
    lblEmail = namedControl<LinkLabel>(window, QStringLiteral("lblEmail"));
    lblAbout = namedControl<LinkLabel>(window, QStringLiteral("lblAbout"));
    lblHelp = namedControl<LinkLabel>(window, QStringLiteral("lblHelp"));
    SSTabMain = namedControl<QTabWidget>(window, QStringLiteral("SSTabMain"));
    cboEbayCountry = namedControl<QComboBox>(window, QStringLiteral("cboEbayCountry"));
    SSTabSearch = namedControl<QTabWidget>(window, QStringLiteral("SSTabSearch"));
    cboSite = namedControl<QComboBox>(window, QStringLiteral("cboSite"));
    cboEbayCat = namedControl<QComboBox>(window, QStringLiteral("cboEbayCat"));
    lblCatLookup = namedControl<LinkLabel>(window, QStringLiteral("lblCatLookup"));
    cboKeywords = namedControl<QComboBox>(window, QStringLiteral("cboKeywords"));
    lblEditKeywords = namedControl<LinkLabel>(window, QStringLiteral("lblEditKeywords"));
    cmdQuickSearch = namedControl<QPushButton>(window, QStringLiteral("cmdQuickSearch"));
    cmdEditSrchOptsSingle
        = namedControl<QPushButton>(window, QStringLiteral("cmdEditSrchOptsSingle"));
    cmdSaveSingleSearch = namedControl<QPushButton>(window, QStringLiteral("cmdSaveSingleSearch"));
    // The members of a control array are told apart by their index in the object name:
    // cboRecordsPerPage0 and cboRecordsPerPage1. The bound must agree with the array's size in the
    // header.
    for (int i = 0; i < 2; ++i)
        cboRecordsPerPage[i]
            = namedControl<QComboBox>(window, QStringLiteral("cboRecordsPerPage%1").arg(i));
    for (int i = 0; i < 2; ++i)
        cboSortProperty[i]
            = namedControl<QComboBox>(window, QStringLiteral("cboSortProperty%1").arg(i));
    for (int i = 0; i < 2; ++i)
        CheckSearchCompleted[i]
            = namedControl<QCheckBox>(window, QStringLiteral("CheckSearchCompleted%1").arg(i));
    cmdSearch = namedControl<QPushButton>(window, QStringLiteral("cmdSearch"));
    cboSearchCat = namedControl<QComboBox>(window, QStringLiteral("cboSearchCat"));
    cmdAddCategory = namedControl<QPushButton>(window, QStringLiteral("cmdAddCategory"));
    cmdEditCategory = namedControl<QPushButton>(window, QStringLiteral("cmdEditCategory"));
    cmdDeleteCategory = namedControl<QPushButton>(window, QStringLiteral("cmdDeleteCategory"));
    lstSearchPhrases = namedControl<QListWidget>(window, QStringLiteral("lstSearchPhrases"));
    Text1 = namedControl<QPlainTextEdit>(window, QStringLiteral("Text1"));
    cmdAddPhrase = namedControl<QPushButton>(window, QStringLiteral("cmdAddPhrase"));
    cmdEditPhrase = namedControl<QPushButton>(window, QStringLiteral("cmdEditPhrase"));
    cmdDeletePhrase = namedControl<QPushButton>(window, QStringLiteral("cmdDeletePhrase"));
    tbrTabSearch = namedControl<NavigationToolbar>(window, QStringLiteral("tbrTabSearch"));
    chkOpenAuctionInBrowser
        = namedControl<QCheckBox>(window, QStringLiteral("chkOpenAuctionInBrowser"));
    SSTab1 = namedControl<QTabWidget>(window, QStringLiteral("SSTab1"));
    // Finds brwResultBrowser0 to brwResultBrowser9; a gap leaves null in that slot only, and the
    // later ones keep their index.
    for (int i = 0; i < 10; ++i)
        brwResultBrowser[i]
            = namedControl<WebBrowser>(window, QStringLiteral("brwResultBrowser%1").arg(i));
    pageViewTrack = namedControl<QWidget>(window, QStringLiteral("pageViewTrack"));
    tbrTabBrowse = namedControl<NavigationToolbar>(window, QStringLiteral("tbrTabBrowse"));
    Label2 = namedControl<QLabel>(window, QStringLiteral("Label2"));
    lblAuctionTitle = namedControl<QLabel>(window, QStringLiteral("lblAuctionTitle"));
    cmdTrackAuction = namedControl<QPushButton>(window, QStringLiteral("cmdTrackAuction"));
    optWinSideBrowse = namedControl<QToolButton>(window, QStringLiteral("optWinSideBrowse"));
    optWinFullBrowse = namedControl<QToolButton>(window, QStringLiteral("optWinFullBrowse"));
    for (int i = 0; i < 2; ++i)
        chkViewOther[i] = namedControl<QCheckBox>(window, QStringLiteral("chkViewOther%1").arg(i));
    SSTab3 = namedControl<QTabWidget>(window, QStringLiteral("SSTab3"));
    brwJustLooking = namedControl<WebBrowser>(window, QStringLiteral("brwJustLooking"));
    pageTracking = namedControl<QWidget>(window, QStringLiteral("pageTracking"));
    flexGridAuctionTrack = namedControl<QTableView>(window, QStringLiteral("flexGridAuctionTrack"));
    frameTrackAuctions = namedControl<QGroupBox>(window, QStringLiteral("frameTrackAuctions"));
    cmdViewAuction = namedControl<QToolButton>(window, QStringLiteral("cmdViewAuction"));
    cmdAddAuction = namedControl<QPushButton>(window, QStringLiteral("cmdAddAuction"));
    cmdDeleteAuction = namedControl<QPushButton>(window, QStringLiteral("cmdDeleteAuction"));
    brwTracking = namedControl<WebBrowser>(window, QStringLiteral("brwTracking"));
    cmdDeleteTrkAuction = namedControl<QPushButton>(window, QStringLiteral("cmdDeleteTrkAuction"));
    SSTab2 = namedControl<QTabWidget>(window, QStringLiteral("SSTab2"));
    // Here an underscore stands before the index, Label9_0 to Label9_5, unlike in the arrays
    // above. The spelling must match the object names exactly, or the lookup gives null.
    for (int i = 0; i < 6; ++i)
        Label9[i] = namedControl<LinkLabel>(window, QStringLiteral("Label9_%1").arg(i));
    for (int i = 0; i < 3; ++i)
        brwAuctionItem[i]
            = namedControl<WebBrowser>(window, QStringLiteral("brwAuctionItem%1").arg(i));
    pageTools = namedControl<QWidget>(window, QStringLiteral("pageTools"));
    // The underscore again: lblAucShortcuts_0 to lblAucShortcuts_4.
    for (int i = 0; i < 5; ++i)
        lblAucShortcuts[i]
            = namedControl<LinkLabel>(window, QStringLiteral("lblAucShortcuts_%1").arg(i));
    txtUserNameCheck = namedControl<QLineEdit>(window, QStringLiteral("txtUserNameCheck"));
    Command16 = namedControl<QPushButton>(window, QStringLiteral("Command16"));
    cmdDataImport = namedControl<QPushButton>(window, QStringLiteral("cmdDataImport"));
    cmdDataExport = namedControl<QPushButton>(window, QStringLiteral("cmdDataExport"));
    brwTools = namedControl<WebBrowser>(window, QStringLiteral("brwTools"));
}

// Asks the window on each call and keeps no copy. The window pointer is not checked, so the
// constructor must have been given one.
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
// The tab hands out its panel by reference; taking the address gives the tab's own object, not a
// copy. The pointer is good only as long as that object lives, and the caller must not delete it.
// The same holds for the other parts reached this way.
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
// Goes by way of the view and track tab, which gives access to the browse list, the auction view
// and the tracker alike.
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
// The tab already returns a pointer here, so it is passed on as it is, null included.
frm_bwn1_DBedit* MainControls::searchEditor() const
{
    return searchTab()->editor();
}

// Takes a plain int because the header only declares the window class, and its nested MainTab
// cannot be named without the full definition. The cast checks no range, so the caller must pass
// the value of a real MainTab.
void MainControls::showMainTab(int tab) const
{
    window->showMainTab(static_cast<frm_bwn2_NewMain::MainTab>(tab));
}

// Reads what the auction view holds as its current auction, not the address in one of the browser
// controls.
QString MainControls::currentAuctionURL() const
{
    return auctionView()->currentAuction();
}
// True while the browse list reports a photo as pending, so a test can poll it.
bool MainControls::pendingImage() const
{
    return browseList()->photoPending();
}
// Passes on the tab's reference, so a caller that wants to compare before and after must take a
// copy first.
const SearchOptions& MainControls::singleSearchOptions() const
{
    return searchTab()->singleSearchOptions();
}
ViewTrackTab::BrowseMode MainControls::browseMode() const
{
    return viewTrackTab()->browseMode();
}

// Turns the code into the country's name and selects the entry with that text: "UK" becomes
// "United Kingdom", whose index findText() returns. A code outside the table, lower case included,
// leaves the selection alone. A name that the list lacks gives -1, which leaves the box with no
// current entry.
void MainControls::chooseCountry(const QString& code) const
{
    // The names must equal the list's texts letter for letter, as findText() matches exactly by
    // default. Their order here need not follow the list.
    static const char* const names[][2] = { { "US", "United States" }, { "AU", "Australia" },
        { "CA", "Canada" }, { "IT", "Italy" }, { "DE", "Germany" }, { "UK", "United Kingdom" } };
    // The loop runs on after a match, but the codes are distinct, so at most one entry acts.
    for (const auto& n : names) {
        if (code == QLatin1String(n[0]))
            cboEbayCountry->setCurrentIndex(cboEbayCountry->findText(QLatin1String(n[1])));
    }
}
