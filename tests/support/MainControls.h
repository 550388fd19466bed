// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browse/ViewTrackTab.h"

#include <QString>

// Gives a test direct pointers to the main window's controls and short calls to the objects behind
// its tabs. The pointers are filled once, when the struct is built over a window, and stay as they
// are; the calls ask the window afresh each time. Nothing here owns what it points to, so the
// struct must not be used after the window is gone. Most classes are only declared, and a test
// that calls into one includes its header itself.
class AuctionTracker;
class AuctionView;
class BrowseList;
class BrowseTab;
class KeywordBox;
class LinkLabel;
class NavigationToolbar;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;
class QWidget;
class SearchGroupPanel;
class SearchRunner;
class SearchTab;
class ToolsTab;
class WebBrowser;
class frm_bwn1_DBedit;
class frm_bwn2_NewMain;
struct SearchOptions;

// Every named control of the main window, found by its object name as a user's tool would, and
// the parts of the tabs a test drives directly.
struct MainControls {
    // Build it once the window has its controls: one created later stays null here. A null window
    // is accepted and leaves all pointers null.
    explicit MainControls(frm_bwn2_NewMain* window);

    // Chooses the eBay country of a code ("US", "UK", ...) in the "eBay Country:" list, as the
    // user does.
    void chooseCountry(const QString& code) const;

    // Not owned, and not cleared when the window is destroyed.
    frm_bwn2_NewMain* window = nullptr;

    QFrame* Frame6 = nullptr;
    LinkLabel* lblEmail = nullptr;
    LinkLabel* lblAbout = nullptr;
    LinkLabel* lblHelp = nullptr;
    QTabWidget* SSTabMain = nullptr;

    QComboBox* cboEbayCountry = nullptr;
    QTabWidget* SSTabSearch = nullptr;
    QComboBox* cboSite = nullptr;
    QComboBox* cboEbayCat = nullptr;
    LinkLabel* lblCatLookup = nullptr;
    QComboBox* cboKeywords = nullptr;
    LinkLabel* lblEditKeywords = nullptr;
    QPushButton* cmdQuickSearch = nullptr;
    QPushButton* cmdEditSrchOptsSingle = nullptr;
    QPushButton* cmdSaveSingleSearch = nullptr;
    // The index in an array is the number at the end of the object name, so cboRecordsPerPage[1]
    // is the control named cboRecordsPerPage1.
    QComboBox* cboRecordsPerPage[2] = {};
    QComboBox* cboSortProperty[2] = {};
    QCheckBox* CheckSearchCompleted[2] = {};
    QPushButton* cmdSearch = nullptr;
    QComboBox* cboSearchCat = nullptr;
    QPushButton* cmdAddCategory = nullptr;
    QPushButton* cmdEditCategory = nullptr;
    QPushButton* cmdDeleteCategory = nullptr;
    QListWidget* lstSearchPhrases = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QPushButton* cmdAddPhrase = nullptr;
    QPushButton* cmdEditPhrase = nullptr;
    QPushButton* cmdDeletePhrase = nullptr;

    NavigationToolbar* tbrTabSearch = nullptr;
    QCheckBox* chkOpenAuctionInBrowser = nullptr;
    QTabWidget* SSTab1 = nullptr;
    WebBrowser* brwResultBrowser[10] = {};

    QWidget* pageViewTrack = nullptr;
    NavigationToolbar* tbrTabBrowse = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblAuctionTitle = nullptr;
    QPushButton* cmdTrackAuction = nullptr;
    QToolButton* optWinSideBrowse = nullptr;
    QToolButton* optWinFullBrowse = nullptr;
    QCheckBox* chkViewOther[2] = {};
    QTabWidget* SSTab3 = nullptr;
    WebBrowser* brwJustLooking = nullptr;
    QWidget* pageTracking = nullptr;
    QTableView* flexGridAuctionTrack = nullptr;
    QGroupBox* frameTrackAuctions = nullptr;
    QToolButton* cmdViewAuction = nullptr;
    QPushButton* cmdAddAuction = nullptr;
    QPushButton* cmdDeleteAuction = nullptr;
    WebBrowser* brwTracking = nullptr;
    QPushButton* cmdDeleteTrkAuction = nullptr;
    QTabWidget* SSTab2 = nullptr;
    // The object names put an underscore before the index: Label9[2] is Label9_2.
    LinkLabel* Label9[6] = {};
    WebBrowser* brwAuctionItem[3] = {};

    QWidget* pageTools = nullptr;
    // Named with an underscore too, lblAucShortcuts_0 to lblAucShortcuts_4.
    LinkLabel* lblAucShortcuts[5] = {};
    QLineEdit* txtUserNameCheck = nullptr;
    QPushButton* Command16 = nullptr;
    QPushButton* cmdDataImport = nullptr;
    QPushButton* cmdDataExport = nullptr;
    WebBrowser* brwTools = nullptr;

    // From here on the calls go through the window pointer without a check, so they need a live
    // window.
    SearchTab* searchTab() const;
    BrowseTab* browseTab() const;
    ViewTrackTab* viewTrackTab() const;
    ToolsTab* toolsTab() const;
    SearchGroupPanel* searchGroups() const;
    KeywordBox* keywordBox() const;
    SearchRunner* searchRunner() const;
    BrowseList* browseList() const;
    AuctionView* auctionView() const;
    AuctionTracker* auctionTracker() const;
    frm_bwn1_DBedit* searchEditor() const;

    // The number is cast to the window's own MainTab, without a range check.
    void showMainTab(int tab) const;
    QString currentAuctionURL() const;
    bool pendingImage() const;
    const SearchOptions& singleSearchOptions() const;
    // A nested type cannot be declared ahead, which is why ViewTrackTab.h is included in full.
    ViewTrackTab::BrowseMode browseMode() const;
};
