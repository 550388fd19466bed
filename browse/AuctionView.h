// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class BrowseList;
class SiteConfig;
struct ViewTrackControls;
struct DocumentSnapshot;

// The auction browser with the seller's pages beside it, its toolbar and the six jump links. It
// owns the current auction: every opener asks it to open one, and whoever needs it asks or
// listens.
class AuctionView : public QObject {
    Q_OBJECT
public:
    AuctionView(
        ViewTrackControls& ui, const SiteConfig& site, BrowseList& browseList, QObject* parent);

    // The seller's pages of a user id on a country's hosts.
    static QString sellerOtherItemsURL(
        const SiteConfig& site, const QString& countryCode, const QString& userId);
    static QString sellerFeedbackURL(
        const SiteConfig& site, const QString& countryCode, const QString& userId);
    // The seller's user id when a link of an auction page is the seller link; empty otherwise.
    static QString sellerOfLink(const SiteConfig& site, const QString& href, const QString& text);
    void setCountryCode(const QString& code) { m_countryCode = code; }
    // The auction last opened in the auction browser, from the results, the Just Looking page or
    // the tracked auctions: the base of the jump links. Empty until one is opened.
    QString currentAuction() const { return m_currentAuction; }
    // The seller search of a completed auction page, then the browse list's photo step when
    // the page completed while the browse list waited for a photo.
    void Sub_ReadAuctionPage(const DocumentSnapshot& document, bool photoStep = true);

signals:
    // Another auction became the current one.
    void currentAuctionChanged(const QString& address);

public slots:
    // Shows the auction in the auction browser and makes it the current auction.
    void open(const QString& address);
    void brwAuctionItem_DocumentComplete(int index, const QString& address);
    void chkViewOther_Click(int index);
    void Label9_Click(int index);

private:
    ViewTrackControls& m_ui;
    const SiteConfig& m_site;
    QString m_countryCode = QStringLiteral("US");
    BrowseList& m_browseList;
    QString m_currentAuction;
    // The auction page load that was last read: each load asks for the seller's pages once.
    int m_readLoad = -1;
};
