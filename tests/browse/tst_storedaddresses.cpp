// SPDX-License-Identifier: GPL-3.0-or-later
// Addresses that come from a store or a page open in the auction view only as web pages.
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "TestSite.h"
#include "WaitUntil.h"
#include "WebTestUtil.h"
#include "browse/AuctionTracker.h"
#include "browse/AuctionView.h"
#include "browse/BrowseList.h"
#include "browse/ViewTrackTab.h"
#include "shell/WebAddress.h"
#include "shell/WebBrowser.h"
#include "store/Mod_bwn1_Database.h"

#include <QSignalSpy>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// The View & Track tab over a store of its own in a test folder, whose table lists one tracked
// auction.
struct TrackedAuctionTab {
    // Members are destroyed in reverse order: the tab goes before the site and store it was built
    // with, and the folder with the database file goes last. Keep this order when adding fields.
    TestFolder folder;
    // Collects the messages the program would show, so tests can read them through messages().
    ScriptedDialogs dialogs;
    Mod_bwn1_Database store;
    const SiteConfig site = TestSite::shipped(QStringLiteral("classic"));
    // Null until setUp() has stored the auction; find() must not be called before that.
    std::unique_ptr<ViewTrackTab> tab;

    // False, with a warning that says why, when the tab does not list the auction.
    bool setUp(const QString& title, const QString& address)
    {
        QString error;
        // The store is opened only in a valid folder; if the folder itself is the problem, the
        // warning has no error text.
        if (!folder.isValid() || !store.open(folder.file(QStringLiteral("bwn_auct.mdb")), &error)) {
            qWarning("no store: %s", qPrintable(error));
            return false;
        }
        const QDateTime day(QDate(2026, 12, 1), QTime(0, 0));
        // The address is stored as given, hostile or not. Refusing it is left to the moment of
        // opening, which is what the tests check.
        if (!store.DB_AddTrackedAuction(
                { 0, day, title, address, QStringLiteral("1"), day.addDays(3) })) {
            qWarning("the auction was not stored");
            return false;
        }
        tab = std::make_unique<ViewTrackTab>(site, store);
        tab->showEmptyPages();
        // Reads the store's rows into the table, so it has to follow DB_AddTrackedAuction().
        tab->GUI_updateTrackingList();
        return true;
    }
    // Returns null when no child has both this name and this type, so callers check the result
    // before they use it.
    template <typename T> T* find(const char* objectName) const
    {
        return tab->findChild<T*>(QLatin1String(objectName));
    }
};

}

// No page has to load here: the tests read the outcome from the auction browser's
// navigationDecided signal, the collected messages and currentAuction().
class tst_StoredAddresses : public QObject {
    Q_OBJECT
private slots:
    void webPages_data();
    void webPages();
    void viewAuctionRefusesOtherAddresses_data();
    void viewAuctionRefusesOtherAddresses();
    void justLookingRefusesOtherAddresses_data();
    void justLookingRefusesOtherAddresses();
    void addressesWithSpacesOpen_data();
    void addressesWithSpacesOpen();

private:
    // Adds the column and rows shared by the two refusal tests; call it only from a _data
    // function, where Qt Test has a table to fill.
    static void hostileAddresses();
};

void tst_StoredAddresses::hostileAddresses()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("about page with a script")
        << QStringLiteral("about:<img src=x onerror=\"document.title='ran'\">");
    QTest::newRow("script address") << QStringLiteral("javascript:document.title='ran'");
    QTest::newRow("local file") << QStringLiteral("file:///etc/passwd");
    QTest::newRow("data page") << QStringLiteral("data:text/html,<script>1</script>");
    // Looks like a web address to a reader, but without a scheme it parses as a relative path.
    QTest::newRow("no scheme") << QStringLiteral("www.example.com/item");
    // Shows that the http scheme alone is not enough: the address must name a host too.
    QTest::newRow("empty host") << QStringLiteral("http:///item");
}

void tst_StoredAddresses::webPages_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("web");
    QTest::newRow("http") << QStringLiteral("http://cgi.ebay.com/ws/eBayISAPI.dll?ViewItem")
                          << true;
    // Schemes do not depend on case, so HTTPS must count like https.
    QTest::newRow("https, upper case") << QStringLiteral("HTTPS://www.ebay.de/itm/1") << true;
    QTest::newRow("local host with port")
        << QStringLiteral("http://ebay-us.localhost:8080/x") << true;
    QTest::newRow("query with %20") << QStringLiteral(
        "http://cgi.ebay.com/ws/eBayISAPI.dll?ViewItem&title=Brass%20pocket%20watch")
                                    << true;
    // Spaces are tolerated in the query but not in the host, as the "host with a space" row shows.
    QTest::newRow("query with spaces, decoded")
        << QStringLiteral("http://cgi.ebay.com/ws/eBayISAPI.dll?ViewItem&title=Brass pocket watch")
        << true;
    QTest::newRow("host with a space") << QStringLiteral("http://cgi.e bay.com/x") << false;
    QTest::newRow("about") << QStringLiteral("about:blank") << false;
    QTest::newRow("ftp") << QStringLiteral("ftp://example.com/file") << false;
    QTest::newRow("mailto") << QStringLiteral("mailto:someone@example.com") << false;
    QTest::newRow("empty") << QString() << false;
}

void tst_StoredAddresses::webPages()
{
    QFETCH(QString, address);
    QFETCH(bool, web);
    QCOMPARE(WebAddress::isWebPage(address), web);
}

void tst_StoredAddresses::viewAuctionRefusesOtherAddresses_data()
{
    hostileAddresses();
}

// A tracked auction copied in from another store carries a hostile address: "View Auction"
// names it and shows nothing.
void tst_StoredAddresses::viewAuctionRefusesOtherAddresses()
{
    QFETCH(QString, address);
    TrackedAuctionTab f;
    QVERIFY(f.setUp(QStringLiteral("Copied"), address));
    auto* grid = f.find<QTableView>("flexGridAuctionTrack");
    auto* view = f.find<QToolButton>("cmdViewAuction");
    auto* auction = f.find<WebBrowser>("brwAuctionItem0");
    QVERIFY(grid && view && auction);
    // One row proves that the hostile address was listed, and that row 0, selected next, is the
    // one under test.
    QCOMPARE(grid->model()->rowCount(), 1);
    grid->selectRow(0);
    // Attached after the set-up and before the click, so it records only navigation caused by the
    // button.
    QSignalSpy decided(auction, &WebBrowser::navigationDecided);

    view->click();

    // The message is there as soon as click() returns, so no wait is needed, unlike on the Just
    // Looking path.
    QCOMPARE(f.dialogs.messages().size(), 1);
    const DialogMessage& shown = f.dialogs.messages().first();
    QCOMPARE(shown.title, QStringLiteral("Auction Not Opened"));
    // The refused address must close the text whole and unchanged, so the user can see what was
    // not opened.
    QVERIFY2(shown.text.endsWith(address), qPrintable(shown.text));
    // No decision at all means that the address was stopped before it reached the browser, not
    // refused by it.
    QCOMPARE(decided.size(), 0);
    QVERIFY(f.tab->auctionView().currentAuction().isEmpty());
}

void tst_StoredAddresses::justLookingRefusesOtherAddresses_data()
{
    hostileAddresses();
}

// A link of the Just Looking page that is not a web page is refused once the engine has had its
// answer; the auction view stays as it was.
void tst_StoredAddresses::justLookingRefusesOtherAddresses()
{
    QFETCH(QString, address);
    // Of the six hostile rows, the about: and data: ones are skipped, and the other four run.
    if (address.startsWith(QLatin1String("about:")) || address.startsWith(QLatin1String("data:")))
        QSKIP("The Just Looking page's own pages are about: and data: pages.");
    TestFolder folder;
    ScriptedDialogs dialogs;
    Mod_bwn1_Database store;
    QString error;
    QVERIFY2(store.open(folder.file(QStringLiteral("bwn_auct.mdb")), &error), qPrintable(error));
    const SiteConfig site = TestSite::shipped(QStringLiteral("classic"));
    // Declared after the site and store it uses, so it is destroyed before them. No auction is
    // tracked: the address arrives as a link, not from the table.
    ViewTrackTab tab(site, store);
    auto* auction = tab.findChild<WebBrowser*>(QStringLiteral("brwAuctionItem0"));
    QSignalSpy decided(auction, &WebBrowser::navigationDecided);

    // Called directly in place of the engine. Cancel keeps the list page where it is.
    QCOMPARE(
        tab.browseList().brwJustLooking_BeforeNavigate2(address, true), NavigationDecision::Cancel);

    // The message comes after the handler has returned its answer, so it is polled for instead of
    // being checked at once.
    TRY_COMPARE(dialogs.messages().size(), 1);
    QVERIFY(dialogs.messages().first().text.endsWith(address));
    QCOMPARE(decided.size(), 0);
    QVERIFY(tab.auctionView().currentAuction().isEmpty());
}

void tst_StoredAddresses::addressesWithSpacesOpen_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("via");
    const QString encoded
        = QStringLiteral("http://cgi.ebay-us.localhost:9/ws/"
                         "eBayISAPI.dll?ViewItem&item=1&title=Brass%20pocket%20watch");
    // Turns "Brass%20pocket%20watch" into "Brass pocket watch" and leaves the rest of the address
    // alike.
    QString decoded = encoded;
    decoded.replace(QStringLiteral("%20"), QStringLiteral(" "));
    // Three routes with two spellings give six rows. The test compares these names literally, and
    // a name it does not know would take the Just Looking branch.
    for (const char* via : { "View Auction", "tracking page", "Just Looking" }) {
        QTest::addRow("%s, encoded", via) << encoded << QString::fromLatin1(via);
        QTest::addRow("%s, decoded", via) << decoded << QString::fromLatin1(via);
    }
}

// An auction whose address has spaces in its query, written as "%20" (as pages write them) or
// as spaces (as older versions stored them), opens from the table, the tracking page and the
// Just Looking page.
void tst_StoredAddresses::addressesWithSpacesOpen()
{
    QFETCH(QString, address);
    QFETCH(QString, via);
    TrackedAuctionTab f;
    QVERIFY(f.setUp(QStringLiteral("Watch"), address));
    auto* auction = f.find<WebBrowser>("brwAuctionItem0");
    auto* tracking = f.find<WebBrowser>("brwTracking");
    QVERIFY(auction && tracking);
    // Starts after setUp(), so the pages shown there do not count towards the single decision
    // expected below.
    QSignalSpy decided(auction, &WebBrowser::navigationDecided);

    if (via == QLatin1String("View Auction")) {
        auto* grid = f.find<QTableView>("flexGridAuctionTrack");
        QVERIFY(grid);
        // The button acts on the selected row, so the selection has to come first.
        grid->selectRow(0);
        f.find<QToolButton>("cmdViewAuction")->click();
    } else if (via == QLatin1String("tracking page")) {
        // The page hands its links on as the engine reads them: encoded.
        const QString asRequested = QUrl(address).toString(QUrl::FullyEncoded);
        // Cancel is the right answer even for a good address: the tracking page stays in place and
        // the auction opens in the other browser.
        QCOMPARE(f.tab->auctionTracker().brwTracking_BeforeNavigate2(asRequested, true),
            NavigationDecision::Cancel);
    } else {
        QCOMPARE(f.tab->browseList().brwJustLooking_BeforeNavigate2(
                     QUrl(address).toString(QUrl::FullyEncoded), true),
            NavigationDecision::Cancel);
    }

    // The opening has to happen within the call itself, and exactly once.
    QCOMPARE(decided.size(), 1);
    // Argument 2 of the signal is the decision and argument 0 the address.
    QCOMPARE(decided.first().at(2).value<NavigationDecision>(), NavigationDecision::Accept);
    // Compares parsed addresses instead of strings, so "%20" and a space count as the same.
    QVERIFY(QUrl(decided.first().at(0).toString()).matches(QUrl(address), QUrl::None));
    QVERIFY(!f.tab->auctionView().currentAuction().isEmpty());
    // Gives a late refusal message time to appear, since the Just Looking path reports after its
    // handler has returned; checking at once could miss it.
    QTest::qWait(50);
    QVERIFY2(f.dialogs.messages().isEmpty(),
        qPrintable(f.dialogs.messages().isEmpty() ? QString() : f.dialogs.messages().first().text));
}

BIDWREN_WEB_TEST_MAIN(tst_StoredAddresses)
#include "tst_storedaddresses.moc"
