// SPDX-License-Identifier: GPL-3.0-or-later
#include "browse/ViewTrackTab.h"

#include "browse/AuctionTracker.h"
#include "browse/AuctionView.h"
#include "browse/BrowseList.h"
#include "shell/LinkLabel.h"
#include "shell/NavigationToolbar.h"
#include "shell/ShellResources.h"
#include "shell/SupportPictures.h"
#include "shell/TabBusyMark.h"
#include "shell/Twips.h"
#include "shell/WebBrowser.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDataStream>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using Twips::px;
using Twips::py;

// The side panel's share of the tab's width at first, in parts of the whole: enough for the
// four columns of the watch table beside a readable auction page.
constexpr int sidePanelParts = 9;
// Together with the 9 parts of the side panel this makes 20, so the panel starts with 45 percent
// of the width: 450 of 1000 pixels.
constexpr int auctionViewParts = 11;
// Below this the watch table's columns cannot be read (the panel as first designed, in twips).
constexpr int sidePanelMinimumTwips = 3900;
// Written in front of the saved splitter states; restoreSplitters ignores a state with another
// number, so a change of the layout of that data needs a new one.
constexpr quint32 splittersStateVersion = 1;

// The layout is installed on the page, which then owns it; callers only add to it.
QVBoxLayout* pageLayout(QWidget* page)
{
    auto* box = new QVBoxLayout(page);
    box->setContentsMargins(px(60), py(60), px(60), py(60));
    return box;
}

}

// Builds the widgets first and the objects that work on them second: the build methods fill m_ui,
// then the browse list, the auction view and the tracker receive its controls, and connectParts
// ties everything together. The order matters, because a control is null before its build step and
// connectParts needs all three objects. From then on a wish to see an auction reaches
// AuctionView::open through the auctionWanted signals, and finished pages come back through
// documentComplete.
ViewTrackTab::ViewTrackTab(const SiteConfig& site, Mod_bwn1_Database& store, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("pageViewTrack"));
    m_ui.page = this;

    QWidget* strip = buildStrip();
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("splitViewTrack"));
    // Dragging the line cannot squeeze a side to nothing; the panel disappears only through the
    // full browse mode, which remembers its width.
    m_splitter->setChildrenCollapsible(false);
    m_splitter->addWidget(buildSidePanel());
    m_splitter->addWidget(buildAuctionView());
    // Both grow with the window; the user moves the line between them.
    m_splitter->setStretchFactor(0, sidePanelParts);
    m_splitter->setStretchFactor(1, auctionViewParts);
    // eventFilter waits for the splitter's first real size to divide it in the 9 to 11 proportion.
    m_splitter->installEventFilter(this);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(px(100), py(60), px(100), py(60));
    box->addWidget(strip);
    box->addWidget(m_splitter, 1);

    // The target is looked up at each use, so the toolbar follows the current tab. The bounds turn
    // the -1 of a tab widget without a current page into 0 and keep the index inside the array.
    m_ui.tbrTabBrowse->setTarget(
        [this] { return m_ui.brwAuctionItem[qBound(0, m_ui.SSTab2->currentIndex(), 2)]; });
    m_ui.cmdViewAuction->setIcon(ShellResources::viewAuctionPicture(2));

    // Comes before the auction view, which takes a reference to it.
    m_browseList = new BrowseList(m_ui.brwJustLooking, this);
    m_auctionView = new AuctionView(m_ui, site, *m_browseList, this);
    m_tracker = new AuctionTracker(m_ui, site, store, this);
    connectParts();
    setToolTips();
}

// Builds the row above the splitter: navigation, the track button, the two browse modes and the
// seller boxes. No mode is checked here; setPictures selects the side mode later.
QWidget* ViewTrackTab::buildStrip()
{
    auto* strip = new QWidget(this);
    m_ui.tbrTabBrowse = new NavigationToolbar(strip);
    m_ui.tbrTabBrowse->setObjectName(QStringLiteral("tbrTabBrowse"));
    m_ui.tbrTabBrowse->setAccessibleName(tr("Auction page navigation"));
    m_ui.cmdTrackAuction = new QPushButton(tr("Track Auction"), strip);
    m_ui.cmdTrackAuction->setObjectName(QStringLiteral("cmdTrackAuction"));

    auto* modesFrame = new QFrame(strip);
    modesFrame->setObjectName(QStringLiteral("Frame9"));
    m_ui.optWinSideBrowse = new QToolButton(modesFrame);
    m_ui.optWinSideBrowse->setObjectName(QStringLiteral("optWinSideBrowse"));
    m_ui.optWinFullBrowse = new QToolButton(modesFrame);
    m_ui.optWinFullBrowse->setObjectName(QStringLiteral("optWinFullBrowse"));
    auto* modes = new QButtonGroup(this);
    for (QToolButton* b : { m_ui.optWinSideBrowse, m_ui.optWinFullBrowse }) {
        b->setCheckable(true);
        b->setAutoRaise(false);
        b->setIconSize(QSize(32, 24));
        b->setFocusPolicy(Qt::StrongFocus);
        modes->addButton(b);
    }
    // Checking one mode unchecks the other, so both buttons emit toggled on a change; connectParts
    // therefore acts only on the one switched on.
    modes->setExclusive(true);
    m_ui.optWinSideBrowse->setAccessibleName(tr("Side browse mode"));
    m_ui.optWinSideBrowse->setToolTip(tr("Side browse mode"));
    m_ui.optWinFullBrowse->setAccessibleName(tr("Full browse mode"));
    m_ui.optWinFullBrowse->setToolTip(tr("Full browse mode"));
    auto* modeRow = new QHBoxLayout(modesFrame);
    modeRow->setContentsMargins(0, 0, 0, 0);
    modeRow->setSpacing(2);
    modeRow->addWidget(m_ui.optWinSideBrowse);
    modeRow->addWidget(m_ui.optWinFullBrowse);

    auto* sellers = new QGroupBox(tr("View Seller's ... "), strip);
    sellers->setObjectName(QStringLiteral("frameViewSellers"));
    m_ui.chkViewOther[0] = new QCheckBox(tr("Other Items"), sellers);
    m_ui.chkViewOther[1] = new QCheckBox(tr("Feedback"), sellers);
    m_ui.chkViewOther[0]->setObjectName(QStringLiteral("chkViewOther0"));
    m_ui.chkViewOther[1]->setObjectName(QStringLiteral("chkViewOther1"));
    auto* sellerRow = new QHBoxLayout(sellers);
    sellerRow->setContentsMargins(px(100), 0, px(100), 0);
    sellerRow->addWidget(m_ui.chkViewOther[0]);
    sellerRow->addWidget(m_ui.chkViewOther[1]);

    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_ui.tbrTabBrowse);
    row->addSpacing(px(200));
    row->addWidget(m_ui.cmdTrackAuction);
    row->addSpacing(px(200));
    row->addWidget(modesFrame);
    row->addSpacing(px(200));
    row->addWidget(sellers);
    row->addStretch();
    return strip;
}

// Builds the tabs on the left. Just Looking has to stay the first one, because prepareAuction
// brings it forward by its index 0.
QWidget* ViewTrackTab::buildSidePanel()
{
    m_sidePanel = new QWidget(this);
    m_sidePanel->setObjectName(QStringLiteral("sidePanel"));
    m_ui.Label2 = new QLabel(tr("Auction List:"), m_sidePanel);
    m_ui.Label2->setObjectName(QStringLiteral("Label2"));
    m_ui.SSTab3 = new QTabWidget(m_sidePanel);
    m_ui.SSTab3->setObjectName(QStringLiteral("SSTab3"));
    m_ui.Label2->setBuddy(m_ui.SSTab3);

    auto* justLooking = new QWidget;
    m_ui.brwJustLooking = new WebBrowser(justLooking);
    m_ui.brwJustLooking->setObjectName(QStringLiteral("brwJustLooking"));
    m_ui.brwJustLooking->setAccessibleName(tr("Just Looking"));
    pageLayout(justLooking)->addWidget(m_ui.brwJustLooking);
    m_ui.SSTab3->addTab(justLooking, tr("Just Looking"));
    // The number is the position of the tab just added, so these calls have to follow the order of
    // the addTab calls.
    showBusyWhileLoading(m_ui.SSTab3, 0, m_ui.brwJustLooking);

    // buildTrackingPage creates brwTracking, which the next call needs.
    m_ui.SSTab3->addTab(buildTrackingPage(), tr("Tracking"));
    showBusyWhileLoading(m_ui.SSTab3, 1, m_ui.brwTracking);

    auto* box = new QVBoxLayout(m_sidePanel);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(m_ui.Label2);
    box->addWidget(m_ui.SSTab3, 1);
    // The design's least width; wider where the buttons' texts need more room.
    box->addItem(new QSpacerItem(px(sidePanelMinimumTwips), 0, QSizePolicy::Fixed));
    return m_sidePanel;
}

// Appends the page behind the tabs already there, so the fixed indexes 0 and 1 of the first two
// stay right. The tab widget takes ownership of the page.
void ViewTrackTab::addSidePage(QWidget* page, const QString& caption)
{
    m_ui.SSTab3->addTab(page, caption);
}

// Builds the page for tracked auctions and fills the controls that the tracker works with. The
// table gets no model here, and its signals are connected later in connectParts.
QWidget* ViewTrackTab::buildTrackingPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pageTracking"));
    m_ui.pageTracking = page;
    m_ui.lblAuctionItems = new QLabel(tr("Auction Items:"), page);
    m_ui.lblAuctionItems->setObjectName(QStringLiteral("lblAuctionItems"));

    // The list page above, the table with its buttons below; the user moves the line between.
    m_ui.splitTracking = new QSplitter(Qt::Vertical, page);
    m_ui.splitTracking->setObjectName(QStringLiteral("splitTracking"));
    m_ui.splitTracking->setChildrenCollapsible(false);

    auto* top = new QWidget(m_ui.splitTracking);
    m_ui.brwTracking = new WebBrowser(top);
    m_ui.brwTracking->setObjectName(QStringLiteral("brwTracking"));
    m_ui.brwTracking->setAccessibleName(tr("Tracked auctions page"));
    m_ui.cmdDeleteTrkAuction = new QPushButton(tr("Delete Selected Auction"), top);
    m_ui.cmdDeleteTrkAuction->setObjectName(QStringLiteral("cmdDeleteTrkAuction"));
    auto* topBox = new QVBoxLayout(top);
    topBox->setContentsMargins(0, 0, 0, 0);
    topBox->addWidget(m_ui.brwTracking, 1);
    topBox->addWidget(m_ui.cmdDeleteTrkAuction, 0, Qt::AlignLeft);

    auto* bottom = new QWidget(m_ui.splitTracking);
    auto* grid = new QTableView(bottom);
    m_ui.flexGridAuctionTrack = grid;
    grid->setObjectName(QStringLiteral("flexGridAuctionTrack"));
    grid->setAccessibleName(tr("Tracked auctions"));
    // Only an end the page did not name can be typed; everything else is read-only.
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setWordWrap(false);
    grid->setAlternatingRowColors(true);
    grid->verticalHeader()->hide();
    // Rows have one fixed height, the font's height plus 6 pixels, which suits cells that do not
    // wrap and spares measuring the contents of each row.
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->horizontalHeader()->setHighlightSections(false);

    m_ui.frameTrackAuctions = new QGroupBox(bottom);
    m_ui.frameTrackAuctions->setObjectName(QStringLiteral("frameTrackAuctions"));
    m_ui.cmdViewAuction = new QToolButton(m_ui.frameTrackAuctions);
    m_ui.cmdViewAuction->setObjectName(QStringLiteral("cmdViewAuction"));
    m_ui.cmdViewAuction->setText(tr("View Auction"));
    m_ui.cmdViewAuction->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_ui.cmdViewAuction->setFocusPolicy(Qt::StrongFocus);
    m_ui.cmdViewAuction->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_ui.cmdAddAuction = new QPushButton(tr("Add"), m_ui.frameTrackAuctions);
    m_ui.cmdAddAuction->setObjectName(QStringLiteral("cmdAddAuction"));
    m_ui.cmdDeleteAuction = new QPushButton(tr("Delete"), m_ui.frameTrackAuctions);
    m_ui.cmdDeleteAuction->setObjectName(QStringLiteral("cmdDeleteAuction"));
    auto* alertLabel = new QLabel(tr("Alert (minutes before end):"), m_ui.frameTrackAuctions);
    alertLabel->setObjectName(QStringLiteral("lblAlertMinutes"));
    alertLabel->setWordWrap(true);
    m_ui.spnAlertMinutes = new QSpinBox(m_ui.frameTrackAuctions);
    m_ui.spnAlertMinutes->setObjectName(QStringLiteral("spnAlertMinutes"));
    // From 0 to 1440 minutes, a full day. The special text replaces the lowest value, so 0 is
    // displayed as Off.
    m_ui.spnAlertMinutes->setRange(0, 24 * 60);
    m_ui.spnAlertMinutes->setSpecialValueText(tr("Off"));
    // Set before connectParts, so it triggers no handler. It equals the starting value in
    // TrackedAuctionModel; change both together.
    m_ui.spnAlertMinutes->setValue(10);
    alertLabel->setBuddy(m_ui.spnAlertMinutes);
    // Below the table, so that the table has the panel's whole width.
    alertLabel->setWordWrap(false);
    auto* trackButtons = new QHBoxLayout;
    trackButtons->setContentsMargins(0, 0, 0, 0);
    trackButtons->addWidget(m_ui.cmdViewAuction);
    trackButtons->addWidget(m_ui.cmdAddAuction);
    trackButtons->addWidget(m_ui.cmdDeleteAuction);
    trackButtons->addStretch();
    auto* alertRow = new QHBoxLayout;
    alertRow->addWidget(alertLabel);
    alertRow->addWidget(m_ui.spnAlertMinutes);
    alertRow->addStretch();
    auto* frameRows = new QVBoxLayout(m_ui.frameTrackAuctions);
    frameRows->setContentsMargins(px(60), py(30), px(60), py(30));
    frameRows->addLayout(trackButtons);
    frameRows->addLayout(alertRow);
    m_ui.lblAuctionItems->setBuddy(grid);

    auto* bottomRows = new QVBoxLayout(bottom);
    bottomRows->setContentsMargins(0, 0, 0, 0);
    bottomRows->addWidget(grid, 1);
    bottomRows->addWidget(m_ui.frameTrackAuctions);

    m_ui.splitTracking->addWidget(top);
    m_ui.splitTracking->addWidget(bottom);
    m_ui.splitTracking->setStretchFactor(0, 1);
    m_ui.splitTracking->setStretchFactor(1, 1);
    // The page and the table start with equal room (the table's larger size hint would else
    // win); from then on the user's division stays.
    m_ui.splitTracking->installEventFilter(this);

    auto* box = pageLayout(page);
    box->addWidget(m_ui.lblAuctionItems);
    box->addWidget(m_ui.splitTracking, 1);
    return page;
}

// Builds the three page tabs on the right. Loop index, tab position and index in brwAuctionItem
// are the same number, which the toolbar target and the documentComplete handlers rely on.
QWidget* ViewTrackTab::buildAuctionView()
{
    auto* view = new QWidget(this);
    view->setObjectName(QStringLiteral("auctionPanel"));
    m_ui.lblAuctionTitle = new QLabel(tr("Auction Item:"), view);
    m_ui.lblAuctionTitle->setObjectName(QStringLiteral("lblAuctionTitle"));
    m_ui.SSTab2 = new QTabWidget(view);
    m_ui.SSTab2->setObjectName(QStringLiteral("SSTab2"));
    m_ui.lblAuctionTitle->setBuddy(m_ui.SSTab2);

    const QStringList captions { tr("Auction   "), tr("Seller's Other Items   "),
        tr("Seller's Feedback   ") };
    const QStringList names { tr("Auction"), tr("Seller's other items"), tr("Seller's feedback") };
    for (int i = 0; i < 3; ++i) {
        auto* tab = new QWidget;
        m_ui.brwAuctionItem[i] = new WebBrowser(tab);
        m_ui.brwAuctionItem[i]->setObjectName(QStringLiteral("brwAuctionItem%1").arg(i));
        m_ui.brwAuctionItem[i]->setAccessibleName(names.at(i));
        QVBoxLayout* box = pageLayout(tab);
        // Only the auction page gets the row of jump links, so Label9 is filled in the first pass.
        if (i == 0) {
            // Index order of the jump links; they stand left to right as Top, Image, ... Bid.
            const QStringList linkCaptions { tr("Image"), tr("Description"), tr("Shipping"),
                tr("Payment"), tr("Top"), tr("Bid") };
            auto* links = new QHBoxLayout;
            links->setSpacing(px(400));
            for (int k = 0; k < 6; ++k) {
                m_ui.Label9[k] = new LinkLabel(linkCaptions.at(k), tab);
                m_ui.Label9[k]->setObjectName(QStringLiteral("Label9_%1").arg(k));
            }
            for (int k : { 4, 0, 1, 2, 3, 5 })
                links->addWidget(m_ui.Label9[k]);
            links->addStretch();
            box->addLayout(links);
        }
        box->addWidget(m_ui.brwAuctionItem[i], 1); // the page takes the room, not the links
        m_ui.SSTab2->addTab(tab, captions.at(i));
        // Called after addTab, when the tab at index i exists.
        showBusyWhileLoading(m_ui.SSTab2, i, m_ui.brwAuctionItem[i]);
    }
    // The three tabs show side by side and the jump links in full, however long their texts.
    m_ui.SSTab2->setMinimumWidth(
        qMax(m_ui.SSTab2->tabBar()->sizeHint().width(), m_ui.SSTab2->minimumSizeHint().width()));
    auto* box = new QVBoxLayout(view);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(m_ui.lblAuctionTitle);
    box->addWidget(m_ui.SSTab2, 1);
    return view;
}

// Connects the controls with the objects behind them and must run once, after all of them exist.
// Most handlers use the receiving object as context, so a connection ends with its receiver.
void ViewTrackTab::connectParts()
{
    // toggled also arrives for the button that is switched off; without the test one change of
    // mode would run both handlers.
    connect(m_ui.optWinSideBrowse, &QToolButton::toggled, this, [this](bool on) {
        if (on)
            optWinSideBrowse_Click();
    });
    connect(m_ui.optWinFullBrowse, &QToolButton::toggled, this, [this](bool on) {
        if (on)
            optWinFullBrowse_Click();
    });

    // A policy is a function rather than a signal, because the browser needs the decision as a
    // return value.
    m_ui.brwJustLooking->setNavigationPolicy([this](const QString& address, bool topLevel) {
        return m_browseList->brwJustLooking_BeforeNavigate2(address, topLevel);
    });
    for (int i = 0; i < 3; ++i) {
        // The index is captured by value, so each browser keeps reporting its own number after the
        // loop has ended.
        connect(m_ui.brwAuctionItem[i], &WebBrowser::documentComplete, m_auctionView,
            [this, i](const QString& address) {
                m_auctionView->brwAuctionItem_DocumentComplete(i, address);
            });
    }
    for (int i = 0; i < 2; ++i)
        connect(m_ui.chkViewOther[i], &QCheckBox::toggled, m_auctionView,
            [this, i] { m_auctionView->chkViewOther_Click(i); });
    for (int i = 0; i < 6; ++i)
        connect(m_ui.Label9[i], &LinkLabel::clicked, m_auctionView,
            [this, i] { m_auctionView->Label9_Click(i); });

    // The auction view alone opens auctions and keeps the current one.
    connect(m_browseList, &BrowseList::auctionWanted, m_auctionView, &AuctionView::open);
    connect(m_tracker, &AuctionTracker::auctionWanted, m_auctionView, &AuctionView::open);

    // A local copy lets the navigation policy below capture the tracker alone.
    AuctionTracker* tracker = m_tracker;
    connect(m_ui.cmdTrackAuction, &QPushButton::clicked, tracker,
        &AuctionTracker::cmdTrackAuction_Click);
    connect(
        m_ui.cmdAddAuction, &QPushButton::clicked, tracker, &AuctionTracker::cmdAddAuction_Click);
    connect(m_ui.cmdDeleteAuction, &QPushButton::clicked, tracker,
        &AuctionTracker::cmdDeleteAuction_Click);
    connect(
        m_ui.cmdViewAuction, &QToolButton::clicked, tracker, &AuctionTracker::cmdViewAuction_Click);
    connect(m_ui.cmdDeleteTrkAuction, &QPushButton::clicked, tracker,
        &AuctionTracker::cmdDeleteTrkAuction_Click);
    m_ui.brwTracking->setNavigationPolicy([tracker](const QString& address, bool topLevel) {
        return tracker->brwTracking_BeforeNavigate2(address, topLevel);
    });
    connect(m_ui.flexGridAuctionTrack, &QTableView::clicked, tracker,
        &AuctionTracker::flexGridAuctionTrack_Click);
    connect(m_ui.flexGridAuctionTrack, &QTableView::doubleClicked, tracker,
        &AuctionTracker::flexGridAuctionTrack_DblClick);
    // A new value goes to the tracker, which gives the alert, and out of the tab through a signal
    // of its own.
    connect(
        m_ui.spnAlertMinutes, qOverload<int>(&QSpinBox::valueChanged), this, [this](int minutes) {
            m_tracker->setAlertMinutes(minutes);
            emit alertMinutesChanged(minutes);
        });
    connect(tracker, &AuctionTracker::alertedAuctionOpened, this, &ViewTrackTab::showWanted);
}

void ViewTrackTab::setToolTips()
{
    m_ui.cmdAddAuction->setToolTip(tr("Bookmark the currently displayed auction or web page "));
    m_ui.cmdDeleteAuction->setToolTip(tr("Delete the link to this bookmark "));
    m_ui.cmdViewAuction->setToolTip(tr("Display the selected auction or web page "));
    m_ui.flexGridAuctionTrack->setToolTip(
        tr("Double click to display the selected auction or web page  "));
    m_ui.spnAlertMinutes->setToolTip(
        tr("Minutes before a tracked auction ends at which Bidwren tells you; Off for no alert "));
}

// Gives all five browsers a blank document and brings the auction tab forward. Nothing is added to
// the browse list.
void ViewTrackTab::showEmptyPages()
{
    m_ui.brwJustLooking->navigate(QStringLiteral("about:blank"));
    m_ui.brwTracking->navigate(QStringLiteral("about:blank"));
    for (WebBrowser* b : m_ui.brwAuctionItem)
        b->navigate(QStringLiteral("about:blank"));
    m_ui.SSTab2->setCurrentIndex(0);
}

// The box limits the value to its range, so 2000 becomes 1440, and the tracker gets the limited
// value. The direct call is needed because valueChanged stays silent when the value is the one
// already shown, such as the initial 10.
void ViewTrackTab::setAlertMinutes(int minutes)
{
    m_ui.spnAlertMinutes->setValue(minutes);
    m_tracker->setAlertMinutes(m_ui.spnAlertMinutes->value());
}

int ViewTrackTab::alertMinutes() const
{
    return m_ui.spnAlertMinutes->value();
}

void ViewTrackTab::GUI_updateTrackingList()
{
    m_tracker->GUI_updateTrackingList();
}

void ViewTrackTab::setPictures(const SupportPictures& pictures)
{
    m_ui.tbrTabBrowse->setImages(pictures.browserNav);
    m_ui.optWinFullBrowse->setIcon(pictures.full);
    m_ui.optWinSideBrowse->setIcon(pictures.side);
    {
        // The blocked signal keeps toggled from running the handler; the call after this block
        // then applies the side mode exactly once, even if the button was already checked.
        const QSignalBlocker quiet(m_ui.optWinSideBrowse);
        m_ui.optWinSideBrowse->setChecked(true);
    }
    optWinSideBrowse_Click();
    for (LinkLabel* link : m_ui.Label9)
        link->setCursor(pictures.hand);
}

// A box that changes emits toggled and so reaches the auction view just like a click by the user;
// a box that already has the wanted state does nothing.
void ViewTrackTab::setViewSellers(bool otherItems, bool feedback)
{
    m_ui.chkViewOther[0]->setChecked(otherItems);
    m_ui.chkViewOther[1]->setChecked(feedback);
}

bool ViewTrackTab::viewSellersOtherItems() const
{
    return m_ui.chkViewOther[0]->isChecked();
}

bool ViewTrackTab::viewSellersFeedback() const
{
    return m_ui.chkViewOther[1]->isChecked();
}

void ViewTrackTab::optWinSideBrowse_Click()
{
    m_browseMode = BrowseMode::Side;
    // isHidden tells whether the panel itself was hidden. isVisible would also be false while the
    // whole tab is not on screen, and the saved sizes would then be applied for no reason.
    if (!m_sidePanel->isHidden())
        return;
    m_sidePanel->show();
    // The panel comes back as wide as it was, not as the splitter's shares round it.
    if (!m_sideSizes.isEmpty())
        m_splitter->setSizes(m_sideSizes);
}

// Hides the side panel and leaves the whole width to the auction view. A second call returns
// early, so it cannot replace the remembered widths with those of a hidden panel.
void ViewTrackTab::optWinFullBrowse_Click()
{
    m_browseMode = BrowseMode::Full;
    if (m_sidePanel->isHidden())
        return;
    // Has to be read before hiding, while the panel still has its width.
    m_sideSizes = m_splitter->sizes();
    m_sidePanel->hide();
}

// Lists the two side browsers first and then the three auction browsers in tab order. The pointers
// stay owned by their pages.
QList<WebBrowser*> ViewTrackTab::browsers() const
{
    QList<WebBrowser*> all { m_ui.brwJustLooking, m_ui.brwTracking };
    for (WebBrowser* b : m_ui.brwAuctionItem)
        all << b;
    return all;
}

void ViewTrackTab::setCountryCode(const QString& code)
{
    m_auctionView->setCountryCode(code);
    m_tracker->setCountryCode(code);
}

// Belongs before openAuction: it brings the auction and Just Looking tabs forward and tells the
// browse list to expect an entry, which Sub_OpenAuctionPage requires.
void ViewTrackTab::prepareAuction()
{
    m_ui.SSTab2->setCurrentIndex(0);
    m_ui.SSTab3->setCurrentIndex(0);
    m_browseList->awaitNewEntry();
}

// The way leads through the browse list, so the auction is listed as well as shown; its
// auctionWanted signal then makes the auction view load the page.
void ViewTrackTab::openAuction(const QString& address, const QString& linkText)
{
    m_browseList->Sub_OpenAuctionPage(address, linkText);
}

void ViewTrackTab::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Puts off the tracker's page until the tab is shown, and asks for it only while pageWanted is
    // still false.
    if (!m_tracker->pageWanted())
        m_tracker->showPage();
}

// Divides each splitter once, at its first resize with a real size. The flags keep later resizes
// from undoing the user's own division. The event is always passed on, so the splitters still lay
// themselves out.
bool ViewTrackTab::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui.splitTracking && event->type() == QEvent::Resize && !m_trackingDivided) {
        const int height = m_ui.splitTracking->height();
        // With no height yet there is nothing to divide, so the flag stays unset and a later
        // resize tries again.
        if (height > 0) {
            m_trackingDivided = true;
            // The second part takes the remainder, so an odd height loses no pixel: 401 becomes
            // 200 and 201.
            m_ui.splitTracking->setSizes({ height / 2, height - height / 2 });
        }
    } else if (watched == m_splitter && event->type() == QEvent::Resize && !m_sideDivided) {
        const int width = m_splitter->width();
        if (width > 0) {
            m_sideDivided = true;
            // Whole numbers round down: a width of 1001 gives 9009 / 20 = 450 for the panel and
            // 551 for the auction view.
            const int side = width * sidePanelParts / (sidePanelParts + auctionViewParts);
            m_splitter->setSizes({ side, width - side });
        }
    }
    return QWidget::eventFilter(watched, event);
}

QByteArray ViewTrackTab::saveSplitters() const
{
    QByteArray state;
    QDataStream out(&state, QIODevice::WriteOnly);
    // The order is version, side splitter, tracking splitter; restoreSplitters reads it back in
    // the same order.
    out << splittersStateVersion << m_splitter->saveState() << m_ui.splitTracking->saveState();
    return state;
}

// Takes back what saveSplitters wrote. Each splitter that accepts its part is marked as divided,
// since the first resize would otherwise replace the restored sizes with the initial shares.
void ViewTrackTab::restoreSplitters(const QByteArray& state)
{
    QDataStream in(state);
    quint32 version = 0;
    QByteArray side;
    QByteArray tracking;
    in >> version >> side >> tracking;
    // An empty or shortened state runs past its end while being read and fails here, before either
    // splitter is touched; both then divide themselves as on a first start.
    if (in.status() != QDataStream::Ok || version != splittersStateVersion)
        return;
    // A state that QSplitter does not take leaves that splitter to divide itself.
    if (m_splitter->restoreState(side))
        m_sideDivided = true;
    if (m_ui.splitTracking->restoreState(tracking))
        m_trackingDivided = true;
}
