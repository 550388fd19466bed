// SPDX-License-Identifier: GPL-3.0-or-later
#include "browse/AuctionView.h"

#include "browse/BrowseList.h"
#include "browse/ViewTrackControls.h"
#include "query/SiteConfig.h"
#include "shell/Scripts.h"
#include "shell/WebBrowser.h"

#include <QCheckBox>
#include <QTabWidget>
#include <QUrl>

#include <limits>

AuctionView::AuctionView(
    ViewTrackControls& ui, const SiteConfig& site, BrowseList& browseList, QObject* parent)
    : QObject(parent)
    , m_ui(ui)
    , m_site(site)
    , m_browseList(browseList)
{
    // The boxes start clear; a box restored as clear at start-up keeps its tab hidden.
    ui.SSTab2->setTabVisible(1, false);
    ui.SSTab2->setTabVisible(2, false);
}

namespace {

bool sameAddress(const QString& a, const QString& b)
{
    return a == b || QUrl(a, QUrl::TolerantMode) == QUrl(b, QUrl::TolerantMode);
}

}

namespace {

// A user id read from a page goes into the address as the profile encodes it, whatever it holds.
QString userAddress(
    const SiteConfig& site, const QString& piece, const QString& countryCode, const QString& userId)
{
    AddressValues values;
    values[size_t(AddressField::User)] = userId;
    return site.buildAddress(piece, countryCode, values);
}

}

QString AuctionView::sellerOtherItemsURL(
    const SiteConfig& site, const QString& countryCode, const QString& userId)
{
    return userAddress(site, QStringLiteral("seller_other_items"), countryCode, userId);
}

QString AuctionView::sellerFeedbackURL(
    const SiteConfig& site, const QString& countryCode, const QString& userId)
{
    return userAddress(site, QStringLiteral("seller_feedback"), countryCode, userId);
}

QString AuctionView::sellerOfLink(const SiteConfig& site, const QString& href, const QString& text)
{
    const QRegularExpression& pattern = site.linkPattern(SiteConfig::LinkRule::Seller);
    if (pattern.pattern().isEmpty())
        return QString();
    const QRegularExpressionMatch match = pattern.match(href);
    if (!match.hasMatch())
        return QString();
    // A pattern that names the user id takes it from the address; otherwise the link shows it.
    if (pattern.namedCaptureGroups().contains(QStringLiteral("user")))
        return QUrl::fromPercentEncoding(match.captured(QStringLiteral("user")).toUtf8());
    return text;
}

void AuctionView::open(const QString& address)
{
    const bool changed = address != m_currentAuction;
    m_currentAuction = address;
    m_ui.brwAuctionItem[0]->navigate(address);
    if (changed)
        emit currentAuctionChanged(address);
}

void AuctionView::brwAuctionItem_DocumentComplete(int index, const QString& address)
{
    // The wrapper reports top-level pages only, so frames of the page never get here.
    if (index != 0)
        return;
    WebBrowser* browser = m_ui.brwAuctionItem[0];
    if (!sameAddress(address, browser->locationURL()))
        return; // a newer page is on its way and completes in its turn
    if (browser->loadCount() == m_readLoad)
        return; // the engine reported this load's end twice
    m_readLoad = browser->loadCount();
    // The photo belongs to a page that completed while the browse list waited for one.
    const bool photoDue = m_browseList.photoPending();
    browser->readDocument([this, browser, photoDue](const DocumentSnapshot& document) {
        // The document is read a moment later; by then it may be the next page's.
        if (!sameAddress(document.url, browser->locationURL()))
            return;
        Sub_ReadAuctionPage(document, photoDue);
    });
}

void AuctionView::Sub_ReadAuctionPage(const DocumentSnapshot& document, bool photoStep)
{
    if (!document.valid)
        return;
    const bool otherItems = m_ui.chkViewOther[0]->isChecked();
    const bool feedback = m_ui.chkViewOther[1]->isChecked();
    if (otherItems || feedback) {
        for (const DocumentLink& link : document.links) {
            const QString userId = sellerOfLink(m_site, link.href, link.innerText);
            if (userId.isEmpty())
                continue;
            if (otherItems)
                m_ui.brwAuctionItem[1]->navigate(
                    sellerOtherItemsURL(m_site, m_countryCode, userId));
            if (feedback)
                m_ui.brwAuctionItem[2]->navigate(sellerFeedbackURL(m_site, m_countryCode, userId));
            break;
        }
    }
    if (photoStep)
        m_browseList.Sub_TakeItemPhoto(document);
}

void AuctionView::chkViewOther_Click(int index)
{
    Q_UNUSED(index);
    QTabWidget* tabs = m_ui.SSTab2;
    for (int box = 0; box < 2; ++box) {
        const int tab = box + 1;
        if (m_ui.chkViewOther[box]->isChecked()) {
            m_ui.brwAuctionItem[tab]->navigate(QStringLiteral("about:blank"));
            tabs->setTabVisible(tab, true);
            tabs->setCurrentIndex(tab);
        } else {
            tabs->setTabVisible(tab, false);
        }
    }
}

void AuctionView::Label9_Click(int index)
{
    static const char* const anchors[]
        = { "#ebayphotohosting", "#description", "#ShippingPayment", "#paymentinstructions" };
    WebBrowser* browser = m_ui.brwAuctionItem[0];
    if (index >= 0 && index < 4) {
        browser->navigate(m_currentAuction + QLatin1String(anchors[index]));
        return;
    }
    if (index != 4 && index != 5)
        return;
    browser->setFocus();
    // The page clamps the position to its end.
    browser->runScript(Scripts::scrollTo(0, index == 4 ? 0 : std::numeric_limits<int>::max()));
}
