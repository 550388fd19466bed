// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/BrowseTab.h"

#include "query/ResultBrowsers.h"
#include "shell/NavigationToolbar.h"
#include "shell/PageLayout.h"
#include "shell/SupportPictures.h"
#include "shell/TabBusyMark.h"
#include "shell/Twips.h"
#include "shell/WebAddress.h"
#include "shell/WebPage.h"
#include "watch/NewItemMarks.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

#include <algorithm>
#include <utility>

namespace {

using Twips::px;
using Twips::py;

// A tab caption shows the text as typed: a lone "&" would turn into a mnemonic.
QString tabCaption(const QString& text)
{
    return QString(text).replace(QLatin1Char('&'), QLatin1String("&&"));
}

}

BrowseTab::BrowseTab(const SiteConfig& site, QWidget* parent)
    : QWidget(parent)
    , m_site(site)
{
    setObjectName(QStringLiteral("pageBrowse"));
    m_toolbar = new NavigationToolbar(this);
    m_toolbar->setObjectName(QStringLiteral("tbrTabSearch"));
    m_toolbar->setAccessibleName(tr("Result page navigation"));
    m_openInSystemBrowser = new QCheckBox(tr("Open Auctions in Default Windows Browser"), this);
    m_openInSystemBrowser->setObjectName(QStringLiteral("chkOpenAuctionInBrowser"));
    auto* row = new QHBoxLayout;
    row->addWidget(m_toolbar);
    row->addSpacing(px(400));
    row->addWidget(m_openInSystemBrowser);
    row->addStretch();

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_tabs->setUsesScrollButtons(true);
    for (int i = 0; i < maxResultTabs; ++i) {
        auto* tab = new QWidget;
        WebBrowser* browser = new WebBrowser(tab);
        m_browsers[i] = browser;
        browser->setObjectName(QStringLiteral("brwResultBrowser%1").arg(i));
        browser->setAccessibleName(tr("Search results %1").arg(i + 1));
        auto* fill = new PageLayout(tab);
        fill->setContentsMargins(px(60), py(60), px(60), py(60));
        fill->addWidget(browser);
        m_tabs->addTab(tab, tr("Tab %1").arg(i + 1));
        showBusyWhileLoading(m_tabs, i, browser);
        browser->setNavigationPolicy([this, i](const QString& address, bool) {
            return brwResultBrowser_BeforeNavigate2(i, address);
        });
    }
    m_toolbar->setTarget(
        [this] { return m_browsers[qBound(0, m_tabs->currentIndex(), maxResultTabs - 1)]; });

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(px(100), 0, px(100), py(60));
    box->addLayout(row);
    box->addWidget(m_tabs, 1);
}

void BrowseTab::showEmptyPages()
{
    for (WebBrowser* b : m_browsers)
        b->navigate(QStringLiteral("about:blank"));
}

void BrowseTab::setPictures(const SupportPictures& pictures)
{
    m_toolbar->setImages(pictures.browserNav);
}

QList<WebBrowser*> BrowseTab::browsers() const
{
    return QList<WebBrowser*>(std::begin(m_browsers), std::end(m_browsers));
}

void BrowseTab::markNewItems(const QSet<QString>& itemNumbers)
{
    const QString source = NewItemMarks::script(m_site, itemNumbers);
    for (WebBrowser* browser : m_browsers) {
        QWebEngineScriptCollection& scripts = browser->webPage()->scripts();
        for (const QWebEngineScript& old : scripts.find(NewItemMarks::scriptName()))
            scripts.remove(old);
        if (source.isEmpty())
            continue;
        QWebEngineScript marks;
        marks.setName(NewItemMarks::scriptName());
        marks.setSourceCode(source);
        marks.setInjectionPoint(QWebEngineScript::DocumentReady);
        // Apart from the page's own scripts, which neither see nor break it.
        marks.setWorldId(QWebEngineScript::ApplicationWorld);
        marks.setRunsOnSubFrames(false);
        scripts.insert(marks);
    }
}

bool BrowseTab::loading() const
{
    return std::any_of(std::begin(m_browsers), std::end(m_browsers),
        [](const WebBrowser* b) { return b->loading(); });
}

void BrowseTab::showSearches(const ResultSearches& searches)
{
    const int count = qMin(int(searches.size()), maxResultTabs);
    showResultTabs(qMax(count, 1));
    // Whatever an earlier search still had to hand over is replaced by this one.
    m_pending.clear();
    for (int k = 0; k < count; ++k) {
        // Only a caption that changes: each change lays the tabs out anew, and the tab set
        // around them repaints the whole window.
        const QString caption = tabCaption(searches.at(k).caption);
        if (m_tabs->tabText(k) != caption)
            m_tabs->setTabText(k, caption);
        // A browser's first load sets up its page and renderer, some ms each, and its page is
        // made at the browser's size: such loads wait until the click has returned and the tab
        // has come forward (see handOverSoon).
        if (m_browsers[k]->pageStarted())
            m_browsers[k]->navigate(searches.at(k).address);
        else
            m_pending.append({ k, searches.at(k).address });
    }
    if (!m_pending.isEmpty())
        handOverSoon();
}

namespace {

// Asks the result tab set for the searches still to be handed over.
class HandOverEvent : public QEvent {
public:
    static Type type()
    {
        static const int registered = registerEventType();
        return static_cast<Type>(registered);
    }
    HandOverEvent()
        : QEvent(type())
    {
    }
};

}

void BrowseTab::dropPendingSearches()
{
    m_pending.clear();
}

void BrowseTab::handOverSoon()
{
    // Ahead of everything else that waits, the window's repaint above all. Each repaint waits
    // for its turn after the other events, and it takes 20 to 70 ms with software OpenGL: the
    // engine, which does one task per turn, would otherwise have a repaint between each two of
    // its tasks before the requests leave (as would a queued call per browser).
    QCoreApplication::postEvent(this, new HandOverEvent, Qt::HighEventPriority);
}

bool BrowseTab::event(QEvent* event)
{
    if (event->type() == HandOverEvent::type()) {
        handOverPending();
        return true;
    }
    return QWidget::event(event);
}

void BrowseTab::settleLayout()
{
    // A page is drawn at the size of its browser and drawn again whenever that changes (tens
    // of ms with software OpenGL). The tab's first show leaves the toolbar's layout to a later
    // turn of the event loop (its buttons only then take the height of their pictures), which
    // would resize the page just made: it is done now. (Not through sendPostedEvents, which
    // would let the repaint go before the hand-over.)
    if (!isVisible())
        return;
    m_toolbar->layout()->activate();
    layout()->activate();
}

void BrowseTab::handOverPending()
{
    if (m_pending.isEmpty())
        return;
    settleLayout();
    const QList<PendingSearch> pending = std::exchange(m_pending, {});
    for (const PendingSearch& next : pending)
        m_browsers[next.tab]->navigate(next.address);
}

void BrowseTab::showResultTabs(int count)
{
    // Tab 1 first, so that hiding the others never moves the current tab around. Only what
    // changes: each change lays the tab set out anew and repaints it.
    if (!m_tabs->isTabVisible(0))
        m_tabs->setTabVisible(0, true);
    m_tabs->setCurrentIndex(0);
    for (int i = 1; i < maxResultTabs; ++i) {
        if (m_tabs->isTabVisible(i) != (i < count))
            m_tabs->setTabVisible(i, i < count);
    }
}

// The rules hold for frames of a result page as well: a link clicked inside a frame is a click
// in the result page.
NavigationDecision BrowseTab::brwResultBrowser_BeforeNavigate2(int index, const QString& address)
{
    const ResultBrowsers::Rule rule = ResultBrowsers::Func_ClassifyAddress(m_site, address);
    if (rule == ResultBrowsers::Rule::Follow)
        return NavigationDecision::Accept;
    if (rule == ResultBrowsers::Rule::Promotion)
        return NavigationDecision::Cancel;
    // Item pages open only as web pages: a result page's link may carry anything.
    if (!WebAddress::acceptOnlyWebPage(address, this))
        return NavigationDecision::Cancel;
    if (rule == ResultBrowsers::Rule::EbayItem && m_openInSystemBrowser->isChecked()) {
        m_browsers[index]->navigate(address, WebBrowser::OpenInNewWindow);
        return NavigationDecision::Cancel;
    }
    // No event processing here: this runs inside the engine's navigation request, and the tab
    // switch paints as soon as the request is answered.
    emit auctionClicked(address);
    // The clicked link is the active element of the result page, which stays where it was.
    QPointer<BrowseTab> self(this);
    m_browsers[index]->readDocument([self, address](const DocumentSnapshot& document) {
        if (self)
            emit self->auctionRequested(address, document.activeInnerText);
    });
    return NavigationDecision::Cancel;
}
