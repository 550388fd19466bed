// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frm_bwn2_NewMain.h"

#include "app/frm_bwn1_About.h"
#include "app/frm_bwn1_Help.h"
#include "app/frm_bwn1_Splash.h"
#include "browse/ViewTrackTab.h"
#include "search/BrowseTab.h"
#include "search/SearchTab.h"
#include "shell/LinkLabel.h"
#include "shell/ProgramInfo.h"
#include "shell/ShellResources.h"
#include "shell/SupportPictures.h"
#include "shell/Twips.h"
#include "shell/WebBrowser.h"
#include "shell/WebPageWindow.h"
#include "tools/ToolsTab.h"
#include "watch/NewItemsList.h"
#include "watch/ResultPageLinks.h"
#include "watch/WatchNotifier.h"
#include "watch/WatchRunner.h"
#include "watch/WatchStore.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLayout>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineProfile>

using Twips::px;
using Twips::py;

namespace {

// After a tab switch the tab set and the window around it answer each other's new layout one
// turn of the event loop apart, and the tab set repaints the whole window with each answer (tens
// of ms each with software OpenGL, and the result pages' requests wait behind them): the
// layouts are done at once, and the window repaints once. Only layout requests are sent here.
void settleLayouts()
{
    for (int round = 0; round < 4; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

}

frm_bwn2_NewMain::frm_bwn2_NewMain(const SiteConfig& site, Mod_bwn1_Database& store,
    KeywordList& keywords, frm_bwn1_DBedit& searchEditor, QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frm_bwn2_NewMain"));
    setWindowTitle(ProgramInfo::title());
    ShellResources::init();

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTabMain"));
    m_searchTab = new SearchTab(site, store, keywords, searchEditor);
    m_browseTab = new BrowseTab(site);
    m_viewTrackTab = new ViewTrackTab(site, store);
    m_toolsTab = new ToolsTab(site);
    m_tabs->addTab(m_searchTab, tr("  Search"));
    m_tabs->addTab(m_browseTab, tr("  Browse"));
    m_tabs->addTab(m_viewTrackTab, tr("  View && Track"));
    m_tabs->addTab(m_toolsTab, tr("Tools"));

    // The top line shares the row of the tab bar, at the right edge.
    QFrame* topLine = buildTopLine();
    m_tabs->setCornerWidget(topLine, Qt::TopRightCorner);

    // A main window, so that assistive tools and window lists see a top-level frame.
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* box = new QVBoxLayout(central);
    box->setContentsMargins(px(100), py(60), px(100), py(60));
    box->addWidget(m_tabs);
    setTabOrder(m_lblHelp, m_tabs);

    // The tabs meet here, and only here.
    connect(m_searchTab, &SearchTab::browseTabWanted, this, [this] {
        showMainTab(TabBrowse);
        settleLayouts();
    });
    connect(m_searchTab, &SearchTab::searchesReady, m_browseTab, &BrowseTab::showSearches);
    connect(m_browseTab, &BrowseTab::auctionClicked, this, [this] {
        showMainTab(TabViewTrack);
        m_viewTrackTab->prepareAuction();
    });
    connect(m_browseTab, &BrowseTab::auctionRequested, m_viewTrackTab, &ViewTrackTab::openAuction);
    connect(m_viewTrackTab, &ViewTrackTab::showWanted, this, [this] {
        showMainTab(TabViewTrack);
        if (isMinimized())
            showNormal();
        raise();
        activateWindow();
    });
    connect(m_searchTab, &SearchTab::countryChanged, m_viewTrackTab, &ViewTrackTab::setCountryCode);
    connect(m_searchTab, &SearchTab::countryChanged, m_toolsTab, &ToolsTab::setCountryCode);
    connect(m_toolsTab, &ToolsTab::handOverRequested, this, [this](const QString& program) {
        emit handOverRequested(program);
        close();
    });
    connect(m_toolsTab, &ToolsTab::siteProfileChosen, this, &frm_bwn2_NewMain::siteProfileChosen);
    connect(m_toolsTab, &ToolsTab::languageChosen, this, &frm_bwn2_NewMain::languageChosen);
    connect(m_lblAbout, &LinkLabel::clicked, this, &frm_bwn2_NewMain::lblAbout_Click);
    connect(m_lblHelp, &LinkLabel::clicked, this, &frm_bwn2_NewMain::lblHelp_Click);
    connect(m_lblEmail, &LinkLabel::clicked, this, &frm_bwn2_NewMain::lblEmail_Click);
    setUpWatching(site, store);

    setMinimumSize(px(minWidthTwips) / 2, py(minHeightTwips) / 2);
    // Not destroyed and made anew when the first page shows (a second with software OpenGL).
    prepareWindowForWebPages(this);
}

void frm_bwn2_NewMain::setUpWatching(const SiteConfig& site, Mod_bwn1_Database& store)
{
    m_watchStore = std::make_unique<WatchStore>(store);
    // The store is given the watch data only when the user first watches a group.
    m_watchStore->inspect();
    m_newItems = new NewItemsList;
    m_newItems->setStore(m_watchStore.get());
    m_viewTrackTab->addSidePage(m_newItems, tr("New"));
    m_searchTab->setWatchStore(m_watchStore.get());
    m_watchRunner = new WatchRunner(site, store, *m_watchStore, this);
    m_watchRunner->setUserAgent(QWebEngineProfile::defaultProfile()->httpUserAgent().toUtf8());
    m_watchRunner->setUserBusy([this] { return m_browseTab->loading(); });
    m_watchNotifier = new WatchNotifier(this);

    WatchRunner* runner = m_watchRunner;
    WatchStore* watch = m_watchStore.get();
    connect(m_searchTab, &SearchTab::countryChanged, runner, &WatchRunner::setCountryCode);
    connect(m_searchTab, &SearchTab::groupWatchChanged, runner, &WatchRunner::settingsChanged);
    connect(
        m_searchTab, &SearchTab::searchStarted, this, [this, runner, watch](const QString& group) {
            // The group's result pages mark its new items; any other search marks nothing.
            m_browseTab->markNewItems(
                group.isEmpty() ? QSet<QString>() : watch->newItemNumbers(group));
            if (!group.isEmpty())
                runner->groupSearchedByHand(group);
        });
    auto showState = [this, runner](const QString& group) {
        m_searchTab->showWatchState(group, runner->stateText(group));
    };
    connect(m_searchTab, &SearchTab::watchStateWanted, this, showState);
    connect(runner, &WatchRunner::groupStateChanged, this, showState);
    connect(runner, &WatchRunner::findingsChanged, this, [this] {
        m_newItems->refresh();
        m_searchTab->refreshWatching();
    });
    connect(runner, &WatchRunner::newsFound, m_watchNotifier, &WatchNotifier::notify);
    connect(m_watchNotifier, &WatchNotifier::groupSearchWanted, this, [this](const QString& group) {
        if (isMinimized())
            showNormal();
        raise();
        activateWindow();
        m_searchTab->runGroupSearch(group);
    });
    connect(m_newItems, &NewItemsList::auctionWanted, this,
        [this](const QString& address, const QString& title) {
            showMainTab(TabViewTrack);
            m_viewTrackTab->prepareAuction();
            m_viewTrackTab->openAuction(address, title);
        });
    connect(m_newItems, &NewItemsList::seenChanged, m_searchTab, &SearchTab::refreshWatching);
    // An auction opened from a result page is no longer new.
    connect(m_browseTab, &BrowseTab::auctionClicked, this,
        [this, config = &site, watch](const QString& address) {
            const QString item = ResultPageLinks::itemNumberOf(*config, address);
            if (item.isEmpty() || !watch->available())
                return;
            if (watch->markItemSeen(item)) {
                m_newItems->refresh();
                m_searchTab->refreshWatching();
            }
        });
    connect(this, &frm_bwn2_NewMain::unloading, runner, &WatchRunner::stop);
}

frm_bwn2_NewMain::~frm_bwn2_NewMain()
{
    delete m_splash;
    delete m_help;
}

QFrame* frm_bwn2_NewMain::buildTopLine()
{
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame6"));
    m_lblEmail = new LinkLabel(tr("Email Questions & Feedback ..."), frame);
    m_lblEmail->setObjectName(QStringLiteral("lblEmail"));
    m_lblAbout = new LinkLabel(tr("About ..."), frame);
    m_lblAbout->setObjectName(QStringLiteral("lblAbout"));
    m_lblHelp = new LinkLabel(tr("Help ..."), frame);
    m_lblHelp->setObjectName(QStringLiteral("lblHelp"));
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(0, 0, px(100), py(60));
    row->setSpacing(px(300));
    row->addWidget(m_lblEmail);
    row->addWidget(m_lblAbout);
    row->addWidget(m_lblHelp);
    return frame;
}

QList<WebBrowser*> frm_bwn2_NewMain::browsers() const
{
    return m_browseTab->browsers() + m_viewTrackTab->browsers()
        + QList<WebBrowser*> { m_toolsTab->browser() };
}

void frm_bwn2_NewMain::Form_Load(const SupportPictures& pictures, const QString& savedCountry,
    bool viewSellersOtherItems, bool viewSellersFeedback, const QByteArray& savedGeometry)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_splash = new frm_bwn1_Splash(this);
    m_splash->show();

    showMainTab(TabSearch);
    // The normal geometry first: it is what the window returns to when it is restored.
    setNormalGeometry(savedGeometry);
    setWindowState(Qt::WindowMaximized);

    m_searchTab->Sub_LoadSearchGroups();
    m_searchTab->fillLists();
    setWindowTitle(ProgramInfo::title());

    m_browseTab->showEmptyPages();
    m_viewTrackTab->showEmptyPages();

    // Let the splash window paint; the browsers report their empty pages on their own.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    m_viewTrackTab->GUI_updateTrackingList();

    // Maximized by the window manager, never by a geometry of the whole screen: the manager
    // would keep that as the normal geometry and restore the window with its title bar above
    // the screen. Only where no window manager can be (offscreen, minimal) is "maximized" a
    // mere wish, and the window covers the screen itself.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            setGeometry(screen->availableGeometry());
        showMaximized();
    } else {
        // Mapped at its normal geometry first, then maximized: a window mapped maximized gives
        // the manager no normal geometry to restore it to.
        setWindowState(windowState() & ~Qt::WindowMaximized);
        show();
        m_maximizeAsked = true;
        QTimer::singleShot(0, this, [this] { showMaximized(); });
    }

    m_browseTab->setPictures(pictures);
    m_viewTrackTab->setPictures(pictures);

    if (m_splash) {
        m_splash->close();
        delete m_splash;
    }

    m_searchTab->restoreCountry(savedCountry);

    m_searchTab->setPictures(pictures);
    m_toolsTab->setPictures(pictures);
    for (LinkLabel* link : { m_lblEmail, m_lblAbout, m_lblHelp })
        link->setCursor(pictures.hand);

    m_viewTrackTab->setViewSellers(viewSellersOtherItems, viewSellersFeedback);
    // The layouts of tabs not shown yet still hold the sizes their controls had while they were
    // built: laid out anew, innermost first, they tell the room their texts need now.
    const QList<QWidget*> controls = findChildren<QWidget*>();
    for (auto control = controls.crbegin(); control != controls.crend(); ++control) {
        if (QLayout* layout = (*control)->layout()) {
            layout->invalidate();
            layout->activate();
        }
        (*control)->updateGeometry();
    }

    m_searchTab->fillSiteAndKeywords();
    m_searchTab->refreshWatching();
    m_watchRunner->start();

    QApplication::restoreOverrideCursor();
}

void frm_bwn2_NewMain::setNormalGeometry(const QByteArray& savedGeometry)
{
    // restoreGeometry keeps a saved window on a screen that is there now.
    if (!savedGeometry.isEmpty() && restoreGeometry(savedGeometry))
        return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // Three quarters of the free area, not less than the minimum, in its middle; the frame
    // that the window manager adds still fits around it.
    const QSize size = leastOuterSize(QSize(0, 0))
                           .expandedTo(QSize(area.width() * 3 / 4, area.height() * 3 / 4));
    resize(size.boundedTo(area.size()));
    move(area.center() - QPoint(width() / 2, height() / 2));
}

bool frm_bwn2_NewMain::event(QEvent* event)
{
    const bool done = QMainWindow::event(event);
    // A tab shown for the first time lays its texts out and may need more room than the window
    // has at its least size.
    if (event->type() == QEvent::LayoutRequest)
        Form_Resize();
    return done;
}

void frm_bwn2_NewMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void frm_bwn2_NewMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // The window manager may answer the first request to maximize with another state: the
    // first answer that is not "maximized" is taken for that, and the window asks once more.
    if (m_maximizeAsked && isVisible()) {
        m_maximizeAsked = false;
        if (!(windowState() & Qt::WindowMaximized))
            QTimer::singleShot(0, this, [this] { showMaximized(); });
    }
    Form_Resize();
}

// The layouts place everything; what is left is the normal window's minimum outer size.
void frm_bwn2_NewMain::Form_Resize()
{
    if (m_inResize)
        return;
    const Qt::WindowStates state = windowState();
    const bool normal
        = !(state & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    if (!normal || !isVisible())
        return;
    // Outer size: the frame the window manager adds counts.
    const QSize outer = frameGeometry().size();
    const QSize frame = outer - size();
    const QSize least = leastOuterSize(frame);
    const int minW = least.width();
    const int minH = least.height();
    if (outer.width() < minW || outer.height() < minH) {
        m_inResize = true;
        resize(
            qMax(outer.width(), minW) - frame.width(), qMax(outer.height(), minH) - frame.height());
        m_inResize = false;
    }
}

QSize frm_bwn2_NewMain::leastOuterSize(const QSize& frame) const
{
    return QSize(px(minWidthTwips), py(minHeightTwips)).expandedTo(minimumSizeHint() + frame);
}

void frm_bwn2_NewMain::showMainTab(MainTab tab)
{
    m_tabs->setCurrentIndex(tab);
}

void frm_bwn2_NewMain::lblAbout_Click()
{
    frm_bwn1_About about(this);
    about.exec();
}

void frm_bwn2_NewMain::lblHelp_Click()
{
    if (!m_help)
        m_help = new frm_bwn1_Help(this);
    m_help->Form_Load();
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

void frm_bwn2_NewMain::siteConfigChanged()
{
    m_searchTab->siteConfigChanged();
    m_toolsTab->siteConfigChanged();
}

void frm_bwn2_NewMain::lblEmail_Click()
{
    // The system's mail program opens a new message to the support mailbox.
    m_toolsTab->browser()->navigate(QStringLiteral("mailto:") + ProgramInfo::supportMailbox());
}

void frm_bwn2_NewMain::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}

void frm_bwn2_NewMain::Form_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    m_browseTab->dropPendingSearches();
    emit unloading();
    delete m_splash;
    delete m_help;
}
