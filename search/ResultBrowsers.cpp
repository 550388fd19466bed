#include "search/ResultBrowsers.h"

#include "browse/BrowseList.h"
#include "query/HostSettings.h"
#include "shell/WebBrowser.h"
#include "shell/frm_bwn2_NewMain.h"

#include <QCheckBox>
#include <QPointer>
#include <QTabWidget>

namespace {

const QString updatingPage
    = QStringLiteral("about:<font face=arial size=2 color=gray>Updating ...</font>");

}

ResultBrowsers::ResultBrowsers(frm_bwn2_NewMain& window)
    : QObject(&window)
    , m_window(window)
{
}

ResultBrowsers::Rule ResultBrowsers::Func_ClassifyAddress(const QString& address)
{
    const QString target = address.toLower();
    // An unset host setting marks nothing (an empty fragment would be found everywhere).
    const auto holds = [&target](const QString& fragment) {
        return !fragment.isEmpty() && target.contains(fragment.toLower());
    };

    if (holds(HostSettings::value(QStringLiteral("promo_hub")))
        || target.contains(QLatin1String("/sfpromo/"))
        || holds(HostSettings::value(QStringLiteral("promo_host"))))
        return Rule::Promotion;

    if (target.contains(QLatin1String("ebay"))) {
        const bool half = holds(HostSettings::host(QStringLiteral("half")));
        if (!half && target.contains(QLatin1String("viewitem")))
            return Rule::EbayItem;
        if (half && target.contains(QLatin1String("cpid=")))
            return Rule::HalfItem;
    }

    const QString yahooDomain = HostSettings::value(QStringLiteral("yahoo_domain"));
    if ((target.contains(QLatin1String("amazon"))
            && target.contains(QLatin1String("exchange-glance")))
        || (target.contains(QLatin1String("yahoo")) && !yahooDomain.isEmpty()
            && holds(yahooDomain + QLatin1String("/auction/"))))
        return Rule::OtherSiteItem;

    return Rule::Follow;
}

void ResultBrowsers::brwResultBrowser_BeforeNavigate2(
    int index, const QString& address, bool topLevel, bool* cancel)
{
    // The rules hold for frames of a result page as well: a link clicked inside a frame is a
    // click in the result page.
    Q_UNUSED(topLevel);
    switch (Func_ClassifyAddress(address)) {
    case Rule::Follow:
        return;
    case Rule::Promotion:
        *cancel = true;
        return;
    case Rule::EbayItem:
        *cancel = true;
        if (m_window.chkOpenAuctionInBrowser->isChecked()) {
            m_window.brwTools->navigate(address, WebBrowser::OpenInNewWindow);
            return;
        }
        break;
    case Rule::HalfItem:
    case Rule::OtherSiteItem:
        *cancel = true;
        break;
    }
    // No event processing here: this runs inside the engine's navigation request, and the tab
    // switch paints as soon as the request is answered.
    m_window.showMainTab(frm_bwn2_NewMain::TabViewTrack);
    openAuction(index, address);
}

void ResultBrowsers::openAuction(int index, const QString& address)
{
    m_window.SSTab2->setCurrentIndex(0);
    m_window.SSTab3->setCurrentIndex(0);
    m_window.m_currentAuctionURL = address;
    m_window.brwJustLooking->navigate(updatingPage);
    m_window.m_pendingImage = true;
    // The clicked link is the active element of the result page, which stays where it was.
    QPointer<ResultBrowsers> self(this);
    m_window.brwResultBrowser[index]->readDocument(
        [self, address](const DocumentSnapshot& document) {
            if (!self)
                return;
            self->m_window.browseList()->Sub_OpenAuctionPage(address, document.activeInnerText);
            emit self->auctionOpened(address, document.activeInnerText);
        });
}

// Script errors of result pages never reach the user: the page of every browser swallows them
// itself, so there is no error hook to renew when a document arrives.
void ResultBrowsers::brwResultBrowser_NavigateComplete2(int index, const QString& address)
{
    Q_UNUSED(index);
    Q_UNUSED(address);
}

void ResultBrowsers::brwResultBrowser_DocumentComplete(int index, const QString& address)
{
    Q_UNUSED(index);
    Q_UNUSED(address);
}

// The toolbar itself acts on the browser of the current result tab and ignores every error.
void ResultBrowsers::tbrTabSearch_ButtonClick(const QString& key)
{
    Q_UNUSED(key);
}
