// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopHandOver.h"
#include "SearchWindow.h"
#include "WaitUntil.h"
#include "WebTestUtil.h"
#include "search/BrowseTab.h"
#include "shell/LinkLabel.h"
#include "shell/NavigationToolbar.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTabWidget>
#include <QWebEnginePage>
#include <QtTest>

// Clicks in a result page of the real main window, the result toolbar and the e-mail link. The
// result page is loaded once: each link is clicked where the user clicks it, one case for each
// thing a result browser does with a link (auction view or system browser, drop, follow in
// place). Which link gets which rule, for every link the fixture's page holds, is decided without
// a browser in tst_resultlinkrules.
class tst_ResultBrowsers : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void itemLinks_data();
    void itemLinks();
    void promotionLinkDropped();
    void otherLinkFollowedInPlace();
    void throwingPageShowsNoDialog();
    void emailLinkOpensMailMessage();
    void itemNumberSearchOpensAuction();
    // Runs a search of two phrases, which replaces the results the cases above share.
    void toolbarActsOnSelectedTab();

private:
    QString href(int browser, const QString& id);
    bool click(int browser, const QString& id);
    WebBrowser* result(int i) const { return m_w->brwResultBrowser[i]; }
    static bool anyDialogVisible();

    FixtureSite m_site;
    SearchWindow m_w;
    // The address of the result page the cases share, shown in result browser 0.
    QString m_results;
};

// One single search for "lamp"; its first result page stays in result browser 0.
void tst_ResultBrowsers::initTestCase()
{
    QVERIFY(m_site.start());
    QVERIFY(m_w.start(m_site));
    QVERIFY(SearchWindow::choose(m_w->cboSite, QStringLiteral("ebay")));
    QVERIFY(SearchWindow::choose(m_w->cboEbayCat, QStringLiteral("All eBay Categories")));
    m_w->cboKeywords->setEditText(QStringLiteral("lamp"));
    QSignalSpy completed(result(0), &WebBrowser::documentComplete);
    m_w->cmdQuickSearch->click();
    QVERIFY(SearchWindow::waitForNewPage(result(0), completed, QStringLiteral("query=lamp&")));
    m_results = result(0)->locationURL();
    // An item link whose query writes its spaces as "%20".
    const QString spaced = m_site.itemUrl(QStringLiteral("1001")).toString()
        + QStringLiteral("&title=Brass%20pocket%20watch");
    WebTestUtil::runJavaScript(result(0)->page(),
        QStringLiteral("(function() { var a = document.createElement('a'); a.id = 'item-spaced';"
                       " a.href = '%1'; a.textContent = 'Brass pocket watch';"
                       " document.body.insertBefore(a, document.body.firstChild); })()")
            .arg(spaced));
    QCOMPARE(href(0, QStringLiteral("item-spaced")), spaced);
}

void tst_ResultBrowsers::cleanupTestCase()
{
    QVERIFY(m_w.stop());
}

void tst_ResultBrowsers::init()
{
    m_w->chkOpenAuctionInBrowser->setChecked(false);
    m_w->showMainTab(frm_bwn2_NewMain::TabSearch);
    m_w.dialogs.clear();
    // Every case leaves the result page where it found it.
    QCOMPARE(result(0)->locationURL(), m_results);
    m_site.clear();
}

void tst_ResultBrowsers::cleanup()
{
    for (WebBrowser* b : m_w.window()->browsers())
        TRY_VERIFY_WITH_TIMEOUT(!b->loading(), 30000);
    QVERIFY(m_w.dialogs.messages().isEmpty());
}

QString tst_ResultBrowsers::href(int browser, const QString& id)
{
    return WebTestUtil::runJavaScript(
        result(browser)->page(), QStringLiteral("document.getElementById('%1').href").arg(id))
        .toString();
}

bool tst_ResultBrowsers::click(int browser, const QString& id)
{
    m_w->showMainTab(frm_bwn2_NewMain::TabBrowse);
    m_w->SSTab1->setCurrentIndex(browser);
    // A tab just brought forward lays its page out anew, and Chromium places a click by the last
    // frame it drew: wait until a frame was drawn at the tab's size and the link stays where it
    // is, then click once.
    static const QString layout = QStringLiteral(
        "(function() { var e = document.getElementById('%1'); if (!e) return null;"
        " e.scrollIntoView({block: 'center'});"
        " var size = innerWidth + 'x' + innerHeight;"
        " if (window.testFramedSize !== size) {"
        "   window.testFramedSize = size; window.testFramed = false;"
        "   requestAnimationFrame(function() { requestAnimationFrame(function() {"
        "     if (window.testFramedSize === size) window.testFramed = true; }); }); }"
        " var r = e.getBoundingClientRect(); var x = r.left + r.width / 2;"
        " var y = r.top + r.height / 2;"
        " return [innerWidth, innerHeight, window.testFramed === true, x, y,"
        "   r.width > 0 && r.height > 0 && x >= 0 && y >= 0 && x < innerWidth"
        "   && y < innerHeight]; })()");
    WebBrowser* b = result(browser);
    QVariantList before;
    const bool laidOut = waitUntil(
        [&] {
            if (!b->isVisible() || b->loading())
                return false;
            const QVariantList now = WebTestUtil::runJavaScript(b->page(), layout.arg(id)).toList();
            const bool settled = now.size() == 6 && now.at(0).toInt() == b->width()
                && now.at(1).toInt() == b->height() && now.at(2).toBool() && now.at(5).toBool()
                && now == before;
            before = now;
            return settled;
        },
        15000);
    return laidOut && WebTestUtil::clickElement(b->page(), b, id);
}

bool tst_ResultBrowsers::anyDialogVisible()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<QDialog*>(w) && w->isVisible())
            return true;
    }
    return false;
}

// An item link opens in the auction view, or in the system's browser when the user ticked the
// box and the item is eBay's. The result page stays as it was.
void tst_ResultBrowsers::itemLinks_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("boxTicked");
    QTest::addColumn<QString>("title"); // empty: the link shows a picture only
    QTest::addColumn<bool>("inside");

    const QString lamp = FixtureSite::catalogueTitle(QStringLiteral("1001"));
    QTest::newRow("eBay item") << "item-1001" << false << lamp << true;
    QTest::newRow("eBay picture-only item") << "item-empty" << false << QString() << true;
    // The address handed on is the link as the page wrote it, spaces as "%20".
    QTest::newRow("eBay item, %20 in its query")
        << "item-spaced" << false << "Brass pocket watch" << true;
    QTest::newRow("eBay item, box ticked") << "item-1002" << true << QString() << false;
    QTest::newRow("Half.com product, box ticked")
        << "half-product" << true << "Dune on Half.com" << true;
    QTest::newRow("Amazon item, box ticked") << "amazon-item" << true << "Lamp on Amazon" << true;
}

void tst_ResultBrowsers::itemLinks()
{
    QFETCH(QString, id);
    QFETCH(bool, boxTicked);
    QFETCH(QString, title);
    QFETCH(bool, inside);

    const QString address = href(0, id);
    QVERIFY(!address.isEmpty());
    m_w->chkOpenAuctionInBrowser->setChecked(boxTicked);
    // The photo step of an auction opened before is over: the flag is this click's own.
    TRY_VERIFY_WITH_TIMEOUT(!m_w->pendingImage(), 30000);
    const QString previousAuction = m_w->currentAuctionURL();

    UrlCatcher system;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &system, "open");
    const auto unset
        = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("http")); });
    QSignalSpy opened(m_w->browseTab(), &BrowseTab::auctionRequested);
    QSignalSpy justLooking(m_w->brwJustLooking, &WebBrowser::navigationDecided);
    // State at the moment the browse list is asked to open the page.
    bool pendingAtOpen = false;
    const auto watch = connect(m_w->browseTab(), &BrowseTab::auctionRequested, this,
        [&] { pendingAtOpen = m_w->pendingImage(); });
    const auto disconnectWatch = qScopeGuard([watch] { QObject::disconnect(watch); });

    m_site.clear();
    QVERIFY(click(0, id));

    if (inside) {
        TRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, 15000);
        QCOMPARE(opened.first().at(0).toString(), address);
        QCOMPARE(opened.first().at(1).toString(), title);
        QVERIFY(pendingAtOpen);
        QCOMPARE(m_w->SSTabMain->currentIndex(), int(frm_bwn2_NewMain::TabViewTrack));
        QCOMPARE(m_w->SSTab2->currentIndex(), 0);
        QCOMPARE(m_w->SSTab3->currentIndex(), 0);
        QCOMPARE(m_w->currentAuctionURL(), address);
        QVERIFY(!justLooking.isEmpty());
        QCOMPARE(justLooking.first().at(0).toString(),
            QStringLiteral("about:<font face=arial size=2 color=gray>Updating ...</font>"));
        // The view shows the page as the engine writes its address, spaces maybe decoded.
        WebBrowser* auction = m_w->brwAuctionItem[0];
        TRY_VERIFY_WITH_TIMEOUT(
            !auction->loading() && QUrl(auction->locationURL()).matches(QUrl(address), QUrl::None),
            30000);
        QVERIFY(system.urls.isEmpty());
    } else {
        TRY_COMPARE_WITH_TIMEOUT(system.urls.size(), 1, 15000);
        QCOMPARE(system.urls.first().toString(), address);
        QCOMPARE(m_w->SSTabMain->currentIndex(), int(frm_bwn2_NewMain::TabBrowse));
        QCOMPARE(m_w->currentAuctionURL(), previousAuction);
        QVERIFY(!m_w->pendingImage());
        QVERIFY(justLooking.isEmpty());
    }
    // The item was never loaded in the result tab, which still shows its results.
    QCOMPARE(result(0)->locationURL(), m_results);
    QCOMPARE(m_site.countRequests(address), inside ? 1 : 0);
    QCOMPARE(opened.count(), inside ? 1 : 0);
}

// A promotion link is dropped: nothing is asked of the site, the page stays.
void tst_ResultBrowsers::promotionLinkDropped()
{
    const QString address = href(0, QStringLiteral("promo-hub"));
    // The decision of the result tab's policy, told right after it ran.
    QStringList asked;
    bool cancelled = false;
    const auto after = connect(
        result(0), &WebBrowser::navigationDecided, this,
        [&](const QString& a, bool, NavigationDecision decision) {
            asked << a;
            cancelled = decision == NavigationDecision::Cancel;
        },
        Qt::DirectConnection);
    const auto disconnectAfter = qScopeGuard([after] { QObject::disconnect(after); });
    QSignalSpy opened(m_w->browseTab(), &BrowseTab::auctionRequested);

    QVERIFY(click(0, QStringLiteral("promo-hub")));
    TRY_COMPARE_WITH_TIMEOUT(asked, QStringList { address }, 15000);
    QVERIFY(cancelled);

    // A later load comes through, so the dropped one would have arrived by then.
    QSignalSpy reloaded(result(0), &WebBrowser::documentComplete);
    m_w->tbrTabSearch->button(QStringLiteral("Refresh"))->trigger();
    TRY_VERIFY_WITH_TIMEOUT(!reloaded.isEmpty() && !result(0)->loading(), 15000);
    QCOMPARE(m_site.pageUrls(), QStringList { m_results });
    QCOMPARE(result(0)->locationURL(), m_results);
    QCOMPARE(m_w->SSTabMain->currentIndex(), int(frm_bwn2_NewMain::TabBrowse));
    QCOMPARE(opened.count(), 0);
}

// Any other link loads in the result browser itself, which the toolbar's Back and Forward then
// move through.
void tst_ResultBrowsers::otherLinkFollowedInPlace()
{
    QSignalSpy opened(m_w->browseTab(), &BrowseTab::auctionRequested);
    QVERIFY(click(0, QStringLiteral("next-page")));
    QVERIFY(SearchWindow::waitForPage(result(0), QStringLiteral("&pgn=2")));
    const QString second = result(0)->locationURL();
    QCOMPARE(m_site.pageUrls(), QStringList { second });

    m_w->tbrTabSearch->button(QStringLiteral("Back"))->trigger();
    TRY_COMPARE_WITH_TIMEOUT(result(0)->locationURL(), m_results, 15000);
    TRY_VERIFY(!result(0)->loading());
    m_w->tbrTabSearch->button(QStringLiteral("Forward"))->trigger();
    TRY_COMPARE_WITH_TIMEOUT(result(0)->locationURL(), second, 15000);
    QCOMPARE(m_w->SSTabMain->currentIndex(), int(frm_bwn2_NewMain::TabBrowse));
    QCOMPARE(opened.count(), 0);

    TRY_VERIFY(!result(0)->loading());
    m_w->tbrTabSearch->button(QStringLiteral("Back"))->trigger();
    TRY_COMPARE_WITH_TIMEOUT(result(0)->locationURL(), m_results, 15000);
}

void tst_ResultBrowsers::itemNumberSearchOpensAuction()
{
    QSignalSpy opened(m_w->browseTab(), &BrowseTab::auctionRequested);
    QVERIFY(SearchWindow::choose(m_w->cboSite, QStringLiteral("ebay - item number")));
    m_w->cboKeywords->setEditText(QStringLiteral("1003"));
    m_site.clear();

    m_w->cmdQuickSearch->click();

    TRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, 15000);
    const QString address = opened.first().at(0).toString();
    QVERIFY2(address.contains(QStringLiteral("ViewItem&item=1003")), qPrintable(address));
    QCOMPARE(m_w->SSTabMain->currentIndex(), int(frm_bwn2_NewMain::TabViewTrack));
    QCOMPARE(m_w->currentAuctionURL(), address);
    QVERIFY(SearchWindow::waitForPage(m_w->brwAuctionItem[0], QStringLiteral("item=1003")));
    QCOMPARE(result(0)->locationURL(), m_results);
    QCOMPARE(m_site.countRequests(QStringLiteral("item=1003")), 1);
}

void tst_ResultBrowsers::throwingPageShowsNoDialog()
{
    // The page's own script threw while it loaded; one more error from an event handler.
    QCOMPARE(
        WebTestUtil::runJavaScript(result(0)->page(), QStringLiteral("window.fixtureScriptRan")),
        QVariant(true));
    WebTestUtil::runJavaScript(result(0)->page(),
        QStringLiteral("setTimeout(function() { throw new Error('late error'); }, 0); true"));
    QCOMPARE(WebTestUtil::runJavaScript(result(0)->page(), QStringLiteral("1 + 1")), QVariant(2));
    QVERIFY(!anyDialogVisible());
    QVERIFY(m_w.dialogs.messages().isEmpty());
}

void tst_ResultBrowsers::emailLinkOpensMailMessage()
{
    UrlCatcher mail;
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &mail, "open");
    const auto unset
        = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("mailto")); });
    QTest::mouseClick(m_w->lblEmail, Qt::LeftButton);
    TRY_COMPARE(mail.urls.size(), 1);
    QCOMPARE(mail.urls.first(), QUrl(QStringLiteral("mailto:support@bidwren.net")));
    QCOMPARE(m_w->SSTabMain->currentIndex(), int(frm_bwn2_NewMain::TabSearch));
}

void tst_ResultBrowsers::toolbarActsOnSelectedTab()
{
    Mod_bwn1_Database* store = m_w.store();
    QVERIFY(m_w.addGroup(QStringLiteral("Toolbar")));
    for (const char* text : { "vase", "bell" }) {
        SearchOptions o;
        o.category_name = QStringLiteral("Toolbar");
        o.phrase_1 = QString::fromLatin1(text);
        o.web_site = QStringLiteral("ebay");
        QVERIFY(store->DB_AddSearchPhrase(o));
    }
    QVERIFY(SearchWindow::choose(m_w->cboSearchCat, QStringLiteral("Toolbar")));
    QSignalSpy vaseLoaded(result(0), &WebBrowser::documentComplete);
    QSignalSpy bellLoaded(result(1), &WebBrowser::documentComplete);
    m_w->cmdSearch->click();
    QVERIFY(SearchWindow::waitForNewPage(result(0), vaseLoaded, QStringLiteral("query=vase&")));
    QVERIFY(SearchWindow::waitForNewPage(result(1), bellLoaded, QStringLiteral("query=bell&")));
    const QString vase = result(0)->locationURL();
    const QString bell = result(1)->locationURL();

    QVERIFY(click(0, QStringLiteral("next-page")));
    QVERIFY(SearchWindow::waitForPage(result(0), QStringLiteral("&pgn=2")));

    // Tab 2 has shown one page only (no test before used its browser): Back does nothing and
    // reports nothing, in any letter case.
    m_w->SSTab1->setCurrentIndex(1);
    m_w->tbrTabSearch->button(QStringLiteral("Back"))->trigger();
    m_w->tbrTabSearch->buttonClick(QStringLiteral("BACK"));
    QVERIFY(!result(1)->loading());
    QCOMPARE(result(1)->locationURL(), bell);
    QVERIFY(result(0)->locationURL().contains(QStringLiteral("&pgn=2")));
    QVERIFY(!anyDialogVisible());

    m_w->SSTab1->setCurrentIndex(0);
    m_w->tbrTabSearch->button(QStringLiteral("Back"))->trigger();
    TRY_COMPARE_WITH_TIMEOUT(result(0)->locationURL(), vase, 15000);
    QCOMPARE(result(1)->locationURL(), bell);

    // Refresh reloads the selected tab only; a never used browser ignores every button.
    TRY_VERIFY(!result(0)->loading());
    m_site.clear();
    m_w->tbrTabSearch->button(QStringLiteral("Refresh"))->trigger();
    QVERIFY(m_site.waitForRequest(QStringLiteral("query=vase&")));
    QCOMPARE(m_site.pageRequests().size(), 1);
    m_w->tbrTabSearch->button(QStringLiteral("Stop"))->trigger();
    m_w->SSTab1->setTabVisible(9, true);
    m_w->SSTab1->setCurrentIndex(9);
    for (const char* key : { "Back", "Forward", "Stop", "Refresh" })
        m_w->tbrTabSearch->button(QString::fromLatin1(key))->trigger();
    QVERIFY(!anyDialogVisible());
}

BIDWREN_WEB_TEST_MAIN(tst_ResultBrowsers)

#include "tst_resultbrowsers.moc"
