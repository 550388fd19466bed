// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Gathers plain pointers to the tab's widgets, so that the code that builds them and the parts
// that use them work on one set; each is null until its build step has run.
class LinkLabel;
class NavigationToolbar;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QSpinBox;
class QSplitter;
class QTableView;
class QToolButton;
class QWidget;
class WebBrowser;

// The controls of the "  View && Track" tab. Owned by ViewTrackTab; handed only to the tab's own
// parts (auction view, tracker).
struct ViewTrackControls {
    QWidget* page = nullptr;
    NavigationToolbar* tbrTabBrowse = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblAuctionTitle = nullptr;
    QPushButton* cmdTrackAuction = nullptr;
    QToolButton* optWinSideBrowse = nullptr;
    QToolButton* optWinFullBrowse = nullptr;
    // 0 is the seller's other items, 1 the seller's feedback.
    QCheckBox* chkViewOther[2] = {};
    QTabWidget* SSTab3 = nullptr;
    WebBrowser* brwJustLooking = nullptr;
    QWidget* pageTracking = nullptr;
    QLabel* lblAuctionItems = nullptr;
    QSplitter* splitTracking = nullptr;
    QTableView* flexGridAuctionTrack = nullptr;
    QSpinBox* spnAlertMinutes = nullptr;
    QGroupBox* frameTrackAuctions = nullptr;
    QToolButton* cmdViewAuction = nullptr;
    QPushButton* cmdAddAuction = nullptr;
    QPushButton* cmdDeleteAuction = nullptr;
    WebBrowser* brwTracking = nullptr;
    QPushButton* cmdDeleteTrkAuction = nullptr;
    QTabWidget* SSTab2 = nullptr;
    // By index: Image, Description, Shipping, Payment, Top, Bid; the order on screen differs.
    LinkLabel* Label9[6] = {};
    // 0 is the auction, 1 the other items, 2 the feedback, matching the tab indexes of SSTab2.
    WebBrowser* brwAuctionItem[3] = {};
};
