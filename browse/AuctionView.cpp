// SPDX-License-Identifier: GPL-3.0-or-later
#include "browse/AuctionView.h"

#include "browse/BrowseList.h"
#include "browse/ViewTrackControls.h"
#include "query/HostSettings.h"
#include "shell/Scripts.h"
#include "shell/WebBrowser.h"

#include <QCheckBox>
#include <QTabWidget>
#include <QUrl>

#include <limits>

AuctionView::AuctionView(ViewTrackControls& ui, BrowseList& browseList, QObject* parent)
    : QObject(parent)
    , m_ui(ui)
    , m_browseList(browseList)
{
    // The boxes start clear; a box restored as clear at start-up keeps its tab hidden.
    ui.SSTab2->setTabVisible(1, false);
    ui.SSTab2->setTabVisible(2, false);
}

namespace {

// A user id read from a page goes into the address as one query value, whatever it holds.
QString queryValue(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

bool sameAddress(const QString& a, const QString& b)
{
    return a == b || QUrl(a, QUrl::TolerantMode) == QUrl(b, QUrl::TolerantMode);
}

}

QString AuctionView::sellerOtherItemsURL(const QString& userId)
{
    return HostSettings::url(QStringLiteral("listings"))
        + QStringLiteral("/ws/eBayISAPI.dll?ViewSellersOtherItems&include=0&since=-1&sort=3"
                         "&rows=50&userid=")
        + queryValue(userId);
}

QString AuctionView::sellerFeedbackURL(const QString& userId)
{
    return HostSettings::url(QStringLiteral("feedback"))
        + QStringLiteral("/ws1/eBayISAPI.dll?ViewFeedback&userid=") + queryValue(userId);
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
    // The photo belongs to a page that completed while the flag was set.
    const bool photoDue = m_ui.pendingImage;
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
            if (!link.href.contains(QLatin1String(".dll?ViewFeedback&userid="), Qt::CaseInsensitive)
                || !link.href.contains(QLatin1String("&frm=284"), Qt::CaseInsensitive))
                continue;
            const QString userId = link.innerText;
            if (otherItems)
                m_ui.brwAuctionItem[1]->navigate(sellerOtherItemsURL(userId));
            if (feedback)
                m_ui.brwAuctionItem[2]->navigate(sellerFeedbackURL(userId));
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
        browser->navigate(m_ui.currentAuctionURL + QLatin1String(anchors[index]));
        return;
    }
    if (index != 4 && index != 5)
        return;
    browser->setFocus();
    // The page clamps the position to its end.
    browser->runScript(Scripts::scrollTo(0, index == 4 ? 0 : std::numeric_limits<int>::max()));
}
