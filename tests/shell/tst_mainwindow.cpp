// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainControls.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "TestProgram.h"
#include "WaitUntil.h"
#include "app/frm_bwn2_NewMain.h"
#include "browse/ViewTrackTab.h"
#include "manage/frm_bwn1_DBedit.h"
#include "search/BrowseTab.h"
#include "shell/AppSettings.h"
#include "shell/LinkLabel.h"
#include "shell/NavigationToolbar.h"
#include "shell/PageRenderer.h"
#include "shell/Twips.h"
#include "shell/WebBrowser.h"
#include "shell/WebEngineEnvironment.h"
#include "store/Mod_bwn1_Database.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Room the layouts may leave around a page's browser: margins and spacing.
constexpr int slack = 12;

// Room around a tab set in its frame: the outer layouts' margins (100 twips a side) and a frame.
int outerSlack()
{
    // Two margins and the frame: if 100 twips came to 6 pixels, this would allow 2 * 6 + 4 = 16.
    return 2 * Twips::toPixelsX(100) + 4;
}

// Gives the widget's place in the ancestor's coordinates. mapTo() requires that the second widget
// really is a parent of the first, at whatever distance.
QRect rectIn(const QWidget* widget, const QWidget* ancestor)
{
    return QRect(widget->mapTo(ancestor, QPoint(0, 0)), widget->size());
}

// Empty when the browser fills its tab page, between what stands above and below it on the
// page; otherwise what is wrong, with the numbers.
QString fillProblem(const QWidget* browser, const QWidget* page,
    const QList<const QWidget*>& above = {}, const QList<const QWidget*>& below = {},
    int room = slack)
{
    // Comes first because the geometry below is meaningless, and mapTo() not allowed, for a
    // browser that is not inside the page.
    if (!page || !browser || !page->isAncestorOf(browser))
        return QStringLiteral("browser not on its page");
    // A hidden widget may still carry an old size, so its geometry proves nothing.
    if (!browser->isVisible())
        return QStringLiteral("%1 not visible").arg(browser->objectName());
    // The free space starts under the lowest of the widgets above. QRect::bottom() is the last row
    // inside, hence the 1: a label at y 0 with a height of 20 has bottom 19, and the space starts
    // at 20.
    int top = 0;
    for (const QWidget* w : above)
        top = qMax(top, rectIn(w, page).bottom() + 1);
    // The first row that is no longer free: the page's height, or the top edge of the highest
    // widget below.
    int bottom = page->height();
    for (const QWidget* w : below)
        bottom = qMin(bottom, rectIn(w, page).top());
    const QRect r = rectIn(browser, page);
    // The browser must stay inside the free space and leave at most `room` unused. On an 800x600
    // page with 12 to spare, a browser at 6,6 sized 788x588 passes: the width is just enough, 6
    // rows are free above and 600 - 594 = 6 below. At a width of 787 it fails.
    const bool fills = r.left() >= 0 && r.right() < page->width()
        && r.width() >= page->width() - room && r.top() >= top && r.top() - top <= room
        && r.bottom() < bottom && bottom - (r.bottom() + 1) <= room;
    if (fills)
        return QString();
    // The callers compare the result with an empty string, so this text is what a failing test
    // prints.
    return QStringLiteral("%1 at %2,%3 %4x%5 on a page of %6x%7 (room from y %8 to %9)")
        .arg(browser->objectName())
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .arg(page->width())
        .arg(page->height())
        .arg(top)
        .arg(bottom);
}

// Empty when the browser lies inside the panel.
QString insideProblem(const QWidget* browser, const QWidget* panel)
{
    // Only the horizontal extent matters here; the height is checked by fillProblem() against the
    // browser's page.
    const QRect r = rectIn(browser, panel);
    if (r.left() >= 0 && r.right() < panel->width())
        return QString();
    return QStringLiteral("%1 spans x %2 to %3, the side panel is %4 wide")
        .arg(browser->objectName())
        .arg(r.left())
        .arg(r.right())
        .arg(panel->width());
}

}

// Starts the real program in a test folder for each test and looks at it through MainControls.
// init() prepares folder and dialogs, start() runs the program when the test has put its settings,
// store or files in place, and cleanup() stops it. Layout and window state settle through the
// event loop, so many checks wait with the TRY_ macros; a plain QCOMPARE stands where the result
// must be right at once.
class tst_MainWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void setUpStateEmptyStore();
    void setUpStateFilledStore();
    void tabCaptions();
    void savedCountryRestored();
    void tabSwitchingShowsResultTabs();
    void browseModeGeometry();
    void tooSmallNormalWindowPutBack();
    void browsersFillTheirPages_data();
    void browsersFillTheirPages();
    void firstLayoutNotStale();
    void closingWritesSettings();
    void missingPictureStopsStartup_data();
    void missingPictureStopsStartup();

private:
    // Runs start-up against the test folder; the window is closed by cleanup().
    const MainControls* start();
    // Checks every browser of the Browse and View & Track tabs against its page.
    void checkBrowsersFill();
    // Checks that the result tabs fill the Browse tab and the Browse tab the window.
    void checkResultTabsFill();

    // These three depend on each other in this order: the program uses the folder and the dialogs,
    // so it has to go first. Members are destroyed from last to first, and cleanup() follows the
    // same order.
    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<TestProgram> m_program;
};

void tst_MainWindow::init()
{
    m_folder = std::make_unique<TestFolder>();
    QVERIFY(m_folder->isValid());
    // In place before the program starts, so that messages shown during start-up are recorded too.
    m_dialogs = std::make_unique<ScriptedDialogs>();
}

void tst_MainWindow::cleanup()
{
    // There is no program when the test never called start() or has already let go of it, as
    // closingWritesSettings() does.
    if (m_program)
        QVERIFY(m_program->stop());
    m_program.reset();
    m_dialogs.reset();
    m_folder.reset();
}

// Returns null when start-up failed. The program is kept in m_program even then, so cleanup() can
// still stop it. The pointer belongs to the program and must not be used after m_program is reset.
const MainControls* tst_MainWindow::start()
{
    m_program = std::make_unique<TestProgram>();
    return m_program->start() ? m_program->operator->() : nullptr;
}

void tst_MainWindow::setUpStateEmptyStore()
{
    const MainControls* p = start();
    QVERIFY(p);
    frm_bwn2_NewMain* w = p->window;
    // Start-up on an empty folder must not show a single message.
    QVERIFY(m_dialogs->messages().isEmpty());
    QVERIFY(w->isVisible());
    QVERIFY(w->windowState() & Qt::WindowMaximized);
    QCOMPARE(w->windowTitle(), QStringLiteral("Bidwren 2.0"));
    QCOMPARE(p->SSTabMain->currentIndex(), 0);
    QCOMPARE(p->SSTabSearch->currentIndex(), 0);
    QCOMPARE(p->SSTabSearch->count(), 2);
    // The controls come in pairs, one for each of the two search pages, and both must start out
    // the same.
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(p->cboRecordsPerPage[i]->currentText(), QStringLiteral("50"));
        QCOMPARE(p->cboSortProperty[i]->count(), 4);
        QCOMPARE(p->cboSortProperty[i]->currentText(), QStringLiteral("items ending first"));
    }
    QCOMPARE(p->cboSearchCat->count(), 0);
    QCOMPARE(p->lstSearchPhrases->count(), 0);
    QCOMPARE(p->browseMode(), ViewTrackTab::BrowseMode::Side);
    // Asks isHidden() because the main window opens on another tab: isVisible() would be false
    // here in any case.
    QVERIFY(!p->SSTab3->isHidden());
    QCOMPARE(p->cboEbayCountry->currentText(), QStringLiteral("United States"));
    QVERIFY(p->chkViewOther[0]->isChecked());
    QVERIFY(p->chkViewOther[1]->isChecked());
    QVERIFY(p->cboSite->count() > 0);
    QCOMPARE(p->cboSite->currentIndex(), 0);
    // Restoring the ticked boxes shows each seller tab and selects it, the last one winning.
    QCOMPARE(p->SSTab2->currentIndex(), 2);
    QVERIFY(p->SSTab2->isTabVisible(1));
    QVERIFY(p->SSTab2->isTabVisible(2));
    // A wait cursor set during start-up must have been taken back by now.
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QCOMPARE(w->browsers().size(), 16);
    for (WebBrowser* b : w->browsers())
        QVERIFY(b);
}

void tst_MainWindow::setUpStateFilledStore()
{
    {
        // The store is filled and closed inside this block, before the program opens the same
        // file.
        Mod_bwn1_Database db;
        QString error;
        QVERIFY2(
            db.open(m_folder->file(QStringLiteral("bwn_auct.mdb")), &error), qPrintable(error));
        for (const char* group : { "Cameras", "Books" })
            QVERIFY(db.DB_AddSearchGroup(QString::fromLatin1(group)));
        for (const char* phrase : { "leica m3", "rolleiflex" }) {
            SearchOptions o;
            o.category_name = QStringLiteral("Cameras");
            o.phrase_1 = QString::fromLatin1(phrase);
            o.web_site = QStringLiteral("ebay");
            QVERIFY(db.DB_AddSearchPhrase(o));
        }
        db.close();
    }
    const MainControls* p = start();
    QVERIFY(p);
    QCOMPARE(p->cboSearchCat->count(), 2);
    QCOMPARE(p->cboSearchCat->currentIndex(), 0);
    const QString first = p->cboSearchCat->currentText();
    // Either group may come first in the list. Cameras has the two phrases added above, Books has
    // none, so the expected count follows from the group that is shown.
    const int phrases = first == QLatin1String("Cameras") ? 2 : 0;
    QCOMPARE(p->lstSearchPhrases->count(), phrases);
    if (phrases) {
        QCOMPARE(p->lstSearchPhrases->currentRow(), 0);
        QCOMPARE(p->lstSearchPhrases->item(0)->text(), QStringLiteral("leica m3"));
    }
    QCOMPARE(p->cboRecordsPerPage[0]->currentText(), QStringLiteral("50"));
    QCOMPARE(p->SSTabSearch->currentIndex(), 0);
    QCOMPARE(p->browseMode(), ViewTrackTab::BrowseMode::Side);
    QVERIFY(m_dialogs->messages().isEmpty());
}

void tst_MainWindow::tabCaptions()
{
    const MainControls* p = start();
    QVERIFY(p);
    // A single ampersand in a tab text marks a shortcut key; the doubled one is shown as one
    // character.
    const QStringList main { QStringLiteral("  Search"), QStringLiteral("  Browse"),
        QStringLiteral("  View && Track"), QStringLiteral("Tools") };
    for (int i = 0; i < 4; ++i)
        QCOMPARE(p->SSTabMain->tabText(i), main.at(i));
    QCOMPARE(p->SSTabSearch->tabText(0), QStringLiteral("Single Search"));
    QCOMPARE(p->SSTabSearch->tabText(1), QStringLiteral("Mulitiple Search"));
    QCOMPARE(p->SSTab1->count(), 10);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(p->SSTab1->tabText(i), QStringLiteral("Tab %1").arg(i + 1));
    QCOMPARE(p->SSTab3->tabText(0), QStringLiteral("Just Looking"));
    QCOMPARE(p->SSTab3->tabText(1), QStringLiteral("Tracking"));
    QCOMPARE(p->SSTab2->tabText(0), QStringLiteral("Auction   "));
    QCOMPARE(p->SSTab2->tabText(1), QStringLiteral("Seller's Other Items   "));
    QCOMPARE(p->SSTab2->tabText(2), QStringLiteral("Seller's Feedback   "));
}

void tst_MainWindow::savedCountryRestored()
{
    // The settings must be written before start(), since the program restores them while starting.
    // sync() brings them to storage, where another AppSettings object can read them.
    AppSettings().setEbayCountry(QStringLiteral("Italy"));
    AppSettings().setViewSellersFeedback(0);
    AppSettings().sync();
    const MainControls* p = start();
    QVERIFY(p);
    QCOMPARE(p->cboEbayCountry->currentText(), QStringLiteral("Italy"));
    // Only the feedback box was saved as off; the other one was left alone and comes up ticked.
    QVERIFY(p->chkViewOther[0]->isChecked());
    QVERIFY(!p->chkViewOther[1]->isChecked());
}

void tst_MainWindow::tabSwitchingShowsResultTabs()
{
    const MainControls* p = start();
    QVERIFY(p);
    QVERIFY(!p->SSTab1->isVisible());
    p->SSTabMain->setCurrentIndex(frm_bwn2_NewMain::TabBrowse);
    QVERIFY(p->SSTab1->isVisible());
    p->SSTab1->setCurrentIndex(3);
    // Selecting the tab is expected to give its browser an address, which may take a few turns of
    // the event loop.
    TRY_VERIFY(!p->brwResultBrowser[3]->locationURL().isEmpty());
    // Remembers the addresses of the result browsers, so that a page loaded anew or lost by
    // switching tabs shows up as a difference.
    QStringList pages;
    for (WebBrowser* b : p->brwResultBrowser)
        pages << b->locationURL();

    p->SSTabMain->setCurrentIndex(frm_bwn2_NewMain::TabSearch);
    QVERIFY(!p->SSTab1->isVisible());
    QVERIFY(p->SSTabSearch->isVisible());
    // The switch is made through showMainTab() this time, and before through the tab widget
    // itself; both ways must hide and show the result tabs.
    p->showMainTab(frm_bwn2_NewMain::TabViewTrack);
    QVERIFY(!p->SSTab1->isVisible());
    p->showMainTab(frm_bwn2_NewMain::TabBrowse);
    QVERIFY(p->SSTab1->isVisible());
    // The result tabs come back as they were left.
    QCOMPARE(p->SSTab1->currentIndex(), 3);
    QStringList after;
    for (WebBrowser* b : p->brwResultBrowser)
        after << b->locationURL();
    QCOMPARE(after, pages);
    TRY_COMPARE(fillProblem(p->brwResultBrowser[3], p->SSTab1->widget(3)), QString());
}

void tst_MainWindow::browseModeGeometry()
{
    const MainControls* p = start();
    QVERIFY(p);
    p->showMainTab(frm_bwn2_NewMain::TabViewTrack);
    auto* side = p->window->findChild<QWidget*>(QStringLiteral("sidePanel"));
    auto* auction = p->window->findChild<QWidget*>(QStringLiteral("auctionPanel"));
    QVERIFY(side && auction);
    QWidget* tab = p->pageViewTrack;
    const int margins = 2 * Twips::toPixelsX(100);
    TRY_VERIFY(side->isVisible() && auction->isVisible());
    // The panels stand side by side without sharing a single column of pixels.
    QVERIFY(rectIn(side, tab).right() < rectIn(auction, tab).left());
    QCOMPARE(side->height(), auction->height());
    // Kept to check that the panel returns at its old width and not at one worked out anew.
    const int sideWidth = side->width();

    p->optWinFullBrowse->click();
    QCOMPARE(p->browseMode(), ViewTrackTab::BrowseMode::Full);
    // isHidden() tells whether the panel itself was hidden, while isVisible() is also false when a
    // parent is hidden. That is the difference between this line and the next.
    QVERIFY(side->isHidden());
    QVERIFY(!p->SSTab3->isVisible());
    // The auction view takes the whole width of the tab, within its margins.
    TRY_VERIFY2(auction->width() >= tab->width() - margins - slack,
        qPrintable(QStringLiteral("%1 of %2").arg(auction->width()).arg(tab->width())));
    // The lower limit above allows some slack; this upper one allows none, so the view cannot run
    // over the margins.
    QVERIFY(auction->width() <= tab->width() - margins);
    QVERIFY(rectIn(auction, tab).left() <= Twips::toPixelsX(100) + slack);

    p->optWinSideBrowse->click();
    QCOMPARE(p->browseMode(), ViewTrackTab::BrowseMode::Side);
    QVERIFY(!p->SSTab3->isHidden());
    TRY_VERIFY(side->isVisible());
    TRY_VERIFY(rectIn(side, tab).right() < rectIn(auction, tab).left());
    TRY_COMPARE(side->width(), sideWidth);
    QCOMPARE(side->height(), auction->height());
}

void tst_MainWindow::tooSmallNormalWindowPutBack()
{
    const MainControls* p = start();
    QVERIFY(p);
    frm_bwn2_NewMain* w = p->window;
    // A maximized window does not follow resize() in a predictable way, so it is made normal
    // first.
    w->showNormal();
    TRY_VERIFY(!(w->windowState() & Qt::WindowMaximized));
    const QSize minimum(Twips::toPixelsX(frm_bwn2_NewMain::minWidthTwips),
        Twips::toPixelsY(frm_bwn2_NewMain::minHeightTwips));
    // Pins the two constants to their values: the size check below uses them on both sides and
    // would not notice a change.
    QCOMPARE(minimum, QSize(Twips::toPixelsX(12600), Twips::toPixelsY(8430)));
    // Less than the minimum both ways, so the window has to grow back by itself to the minimum.
    // That size counts the frame, hence frameGeometry().
    w->resize(Twips::toPixelsX(10000), Twips::toPixelsY(6000));
    TRY_COMPARE(w->frameGeometry().size(), minimum);
    const QSize larger(Twips::toPixelsX(13000), Twips::toPixelsY(9000));
    // resize() sets the size without the frame, so the frame's share is taken off. If the frame
    // adds 4 by 30 pixels, a wanted 1100x800 becomes a resize to 1096x770.
    w->resize(larger - (w->frameGeometry().size() - w->size()));
    TRY_COMPARE(w->frameGeometry().size(), larger);
    // Minimizing leaves the window and its tab sets as they were.
    p->showMainTab(frm_bwn2_NewMain::TabBrowse);
    TRY_COMPARE(fillProblem(p->brwResultBrowser[0], p->SSTab1->widget(0)), QString());
    // The Browse tab lays itself out again once its toolbar shows the pictures.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Sizes from the window inwards, so a failing comparison shows at which level the layout
    // moved.
    const QSize window = w->size();
    const QSize tabs = p->SSTabMain->size();
    const QSize results = p->SSTab1->size();
    const QSize browser = p->brwResultBrowser[0]->size();
    w->showMinimized();
    TRY_VERIFY(w->windowState() & Qt::WindowMinimized);
    // A relayout the state change asked for would have been posted by now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(w->size(), window);
    QCOMPARE(p->SSTabMain->size(), tabs);
    QCOMPARE(p->SSTab1->size(), results);
    QCOMPARE(p->brwResultBrowser[0]->size(), browser);
}

void tst_MainWindow::checkResultTabsFill()
{
    // Needs a program that has started, so the tests call this only after start() has succeeded.
    const MainControls* p = m_program->operator->();
    // Goes from the outside in, since a fault in an outer tab set would also spoil the ones inside
    // it; the first failure then names the place where it begins.
    TRY_COMPARE(fillProblem(p->SSTabMain, p->window, {}, {}, outerSlack()), QString());
    // The tab bar and Frame6 both limit the page from above. The lower edge of the two counts.
    TRY_COMPARE(fillProblem(p->browseTab(), p->SSTabMain, { p->SSTabMain->tabBar(), p->Frame6 }, {},
                    outerSlack()),
        QString());
    TRY_COMPARE(fillProblem(p->SSTab1, p->browseTab(),
                    { p->tbrTabSearch, p->chkOpenAuctionInBrowser }, {}, outerSlack()),
        QString());
}

void tst_MainWindow::checkBrowsersFill()
{
    const MainControls* p = m_program->operator->();
    p->showMainTab(frm_bwn2_NewMain::TabBrowse);
    checkResultTabsFill();
    // Counts the tabs looked at, because the loop would pass without checking anything if every
    // tab were hidden.
    int checked = 0;
    for (int i = 0; i < 10; ++i) {
        if (!p->SSTab1->isTabVisible(i))
            continue;
        // A page is laid out and visible only while its tab is selected, so each one is brought to
        // the front before it is measured.
        p->SSTab1->setCurrentIndex(i);
        TRY_COMPARE(fillProblem(p->brwResultBrowser[i], p->SSTab1->widget(i)), QString());
        ++checked;
    }
    QVERIFY(checked > 0);
    p->SSTab1->setCurrentIndex(0);

    p->showMainTab(frm_bwn2_NewMain::TabViewTrack);
    auto* side = p->window->findChild<QWidget*>(QStringLiteral("sidePanel"));
    QVERIFY(side);
    // The auction page shares its tab with the jump links above it.
    QList<const QWidget*> links;
    for (const LinkLabel* link : p->Label9)
        links << link;
    p->SSTab2->setCurrentIndex(0);
    TRY_COMPARE(fillProblem(p->brwAuctionItem[0], p->SSTab2->widget(0), links), QString());
    p->SSTab3->setCurrentIndex(0);
    TRY_COMPARE(fillProblem(p->brwJustLooking, p->SSTab3->widget(0)), QString());
    // Filling the page is not enough: the page itself could reach beyond the edge of the side
    // panel.
    QCOMPARE(insideProblem(p->brwJustLooking, side), QString());
    // The tracking page keeps its caption above and its button below the page.
    p->SSTab3->setCurrentIndex(1);
    auto* caption = p->pageTracking->findChild<QLabel*>(QStringLiteral("lblAuctionItems"));
    QVERIFY(caption);
    // Has something on both sides: the space begins under the caption and ends at the top of the
    // button.
    TRY_COMPARE(
        fillProblem(p->brwTracking, p->pageTracking, { caption }, { p->cmdDeleteTrkAuction }),
        QString());
    QCOMPARE(insideProblem(p->brwTracking, side), QString());
    // Leaves the first tabs selected, so the check can be run again and the caller can measure the
    // auction page right away.
    p->SSTab3->setCurrentIndex(0);
}

void tst_MainWindow::browsersFillTheirPages_data()
{
    QTest::addColumn<QSize>("size");
    // The sizes include the window frame; the test takes the frame off before it resizes.
    QTest::newRow("minimum") << QSize(Twips::toPixelsX(frm_bwn2_NewMain::minWidthTwips),
        Twips::toPixelsY(frm_bwn2_NewMain::minHeightTwips));
    QTest::newRow("1280x1024") << QSize(1280, 1024);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
}

// Every browser fills its tab page at every window size, the browsers of the side panel stay
// inside it, and the full browse mode gives the auction page the panel's room.
void tst_MainWindow::browsersFillTheirPages()
{
    QFETCH(QSize, size);
    const MainControls* p = start();
    QVERIFY(p);
    frm_bwn2_NewMain* w = p->window;
    w->showNormal();
    TRY_VERIFY(!(w->windowState() & Qt::WindowMaximized));
    // The frame's share is taken off, so that the outer size comes out as the row asks.
    w->resize(size - (w->frameGeometry().size() - w->size()));
    TRY_COMPARE(w->frameGeometry().size(), size);
    checkBrowsersFill();
    // A failed check in the helper returns from the helper only, so the test has to stop here by
    // itself.
    if (QTest::currentTestFailed())
        return;

    // checkBrowsersFill() has left the View & Track tab open with the auction page in front, so
    // this is the width beside the side panel.
    const int sideModeWidth = p->brwAuctionItem[0]->width();
    p->optWinFullBrowse->click();
    TRY_VERIFY(p->brwAuctionItem[0]->width() > sideModeWidth);
    QList<const QWidget*> links;
    for (const LinkLabel* link : p->Label9)
        links << link;
    TRY_COMPARE(fillProblem(p->brwAuctionItem[0], p->SSTab2->widget(0), links), QString());
    p->optWinSideBrowse->click();
    // Repeats the whole check, because going to full mode and back must leave no page at a wrong
    // size.
    checkBrowsersFill();
}

// Right after start-up the result page fills the Browse tab at once, at the size of the
// maximized window, not at the size of the window before it was maximized.
void tst_MainWindow::firstLayoutNotStale()
{
    const MainControls* p = start();
    QVERIFY(p);
    frm_bwn2_NewMain* w = p->window;
    // Without a window manager the window covers the screen itself (less the platform's frame).
    const QSize screen = w->screen()->availableGeometry().size();
    QVERIFY2(w->width() >= screen.width() - slack && w->height() >= screen.height() - slack,
        qPrintable(QStringLiteral("%1x%2").arg(w->width()).arg(w->height())));
    p->showMainTab(frm_bwn2_NewMain::TabBrowse);
    // These comparisons do not wait: a layout that becomes right only after further events would
    // be visibly wrong for a moment, and that is the failure looked for here.
    QCOMPARE(fillProblem(p->SSTabMain, w, {}, {}, outerSlack()), QString());
    QCOMPARE(fillProblem(p->browseTab(), p->SSTabMain, { p->SSTabMain->tabBar(), p->Frame6 }, {},
                 outerSlack()),
        QString());
    QCOMPARE(fillProblem(p->SSTab1, p->browseTab(), { p->tbrTabSearch, p->chkOpenAuctionInBrowser },
                 {}, outerSlack()),
        QString());
    QCOMPARE(fillProblem(p->brwResultBrowser[0], p->SSTab1->widget(0)), QString());
}

void tst_MainWindow::closingWritesSettings()
{
    const MainControls* p = start();
    QVERIFY(p);
    // A QPointer turns null when its object is deleted, which lets the test tell a closed editor
    // from a deleted one.
    QPointer<frm_bwn1_DBedit> editor = p->searchEditor();
    QVERIFY(editor);
    // Both settings are moved away from what a fresh start shows, so finding them stored proves
    // that closing wrote them.
    p->cboEbayCountry->setCurrentIndex(p->cboEbayCountry->findText(QStringLiteral("Germany")));
    p->chkViewOther[1]->setChecked(false);
    p->window->close();
    // The window is gone once this is null, and its deletion may need the event loop to run.
    TRY_VERIFY(!m_program->window());
    // The editor closes with the window and goes with the program.
    QVERIFY(editor);
    QVERIFY(!editor->isVisible());
    QCOMPARE(AppSettings().ebayCountry(), QStringLiteral("Germany"));
    // The box that was not touched must be stored as ticked; only the other one becomes 0.
    QCOMPARE(AppSettings().viewSellersOtherItems(), 1);
    QCOMPARE(AppSettings().viewSellersFeedback(), 0);
    QVERIFY(m_dialogs->messages().isEmpty());
    // Ends the program early so that the editor's deletion can be checked; cleanup() then finds
    // nothing left to stop.
    m_program.reset();
    QVERIFY(!editor);
}

void tst_MainWindow::missingPictureStopsStartup_data()
{
    QTest::addColumn<QString>("file");
    for (const char* name : { "nav_left.ji", "nav_print.ji", "win.ji", "win_side.ji", "hand.cur" })
        QTest::newRow(name) << QString::fromLatin1(name);
}

void tst_MainWindow::missingPictureStopsStartup()
{
    QFETCH(QString, file);
    // Removes the file from this test's own folder before start-up looks for it; init() makes a
    // new folder for the next row.
    QVERIFY(QFile::remove(m_folder->file(QStringLiteral("support/") + file)));
    QVERIFY(!start());
    // Exactly one message: start-up must stop at the first missing picture and not report
    // follow-up errors.
    QCOMPARE(m_dialogs->messages().size(), 1);
    const QString text = m_dialogs->lastMessage().text;
    QVERIFY2(text.contains(m_folder->file(QStringLiteral("support/") + file)), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("File not found")), qPrintable(text));
    QCOMPARE(m_dialogs->lastMessage().icon, DialogMessage::Icon::Critical);
    // A failed start must leave no window behind, not even a hidden one, as topLevelWidgets()
    // lists those too.
    TRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Written out instead of using QTEST_MAIN because the web engine needs steps on both sides of
// creating the application.
int main(int argc, char* argv[])
{
    // Has to come before the QApplication, so that what it sets up is there when the application
    // starts.
    WebEngineEnvironment::prepare();
    QApplication app(argc, argv);
    PageRenderer::choose();
    // Created after the application and so destroyed before it, which matters because its members
    // may own widgets.
    tst_MainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"
