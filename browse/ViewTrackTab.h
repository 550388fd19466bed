// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browse/ViewTrackControls.h"

#include <QByteArray>
#include <QList>
#include <QWidget>

class AuctionTracker;
class AuctionView;
class BrowseList;
class Mod_bwn1_Database;
class QSplitter;
class SiteConfig;
struct SupportPictures;

// The "  View && Track" tab: the auction view with the seller's pages, the side panel with the
// Just Looking list and the tracked auctions, and the track command.
class ViewTrackTab : public QWidget {
    Q_OBJECT
public:
    enum class BrowseMode { Side, Full };

    ViewTrackTab(const SiteConfig& site, Mod_bwn1_Database& store, QWidget* parent = nullptr);

    // Set-up: every browser of the tab shows an empty page, the auction tab first.
    void showEmptyPages();
    void GUI_updateTrackingList();
    void setPictures(const SupportPictures& pictures);
    void setViewSellers(bool otherItems, bool feedback);
    bool viewSellersOtherItems() const;
    bool viewSellersFeedback() const;

    BrowseMode browseMode() const { return m_browseMode; }
    void optWinSideBrowse_Click();
    void optWinFullBrowse_Click();

    QList<WebBrowser*> browsers() const;
    BrowseList& browseList() const { return *m_browseList; }
    AuctionView& auctionView() const { return *m_auctionView; }
    AuctionTracker& auctionTracker() const { return *m_tracker; }
    // The positions of the tab's two splitters (side panel | auction, tracking page / table), as
    // saveSplitters gives them; anything else is ignored and the tab divides itself.
    QByteArray saveSplitters() const;
    void restoreSplitters(const QByteArray& state);
    // Another list of the side panel, after Just Looking and Tracking.
    void addSidePage(QWidget* page, const QString& caption);
    // Minutes before an end at which the alert comes; 0 is off.
    void setAlertMinutes(int minutes);
    int alertMinutes() const;

signals:
    void alertMinutesChanged(int minutes);
    // An alert's auction was opened: the tab wants to be shown.
    void showWanted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The tracking page is first written here: no renderer starts for it before.
    void showEvent(QShowEvent* event) override;

public slots:
    // The eBay country chosen on the Search tab: its hosts and title rules.
    void setCountryCode(const QString& code);
    // A result page's auction was clicked: the auction tab and Just Looking come forward with
    // the placeholder until the page is there.
    void prepareAuction();
    // The auction opens, titled with the clicked link's text, and becomes the current auction.
    void openAuction(const QString& address, const QString& linkText);

private:
    QWidget* buildStrip();
    QWidget* buildSidePanel();
    QWidget* buildTrackingPage();
    QWidget* buildAuctionView();
    void connectParts();
    void setToolTips();

    ViewTrackControls m_ui;
    QSplitter* m_splitter = nullptr;
    QWidget* m_sidePanel = nullptr;
    BrowseMode m_browseMode = BrowseMode::Side;
    bool m_trackingDivided = false;
    bool m_sideDivided = false;
    QList<int> m_sideSizes; // the splitter's sizes when the side panel was hidden
    BrowseList* m_browseList = nullptr;
    AuctionView* m_auctionView = nullptr;
    AuctionTracker* m_tracker = nullptr;
};
