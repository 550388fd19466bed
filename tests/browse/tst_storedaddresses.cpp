// SPDX-License-Identifier: GPL-3.0-or-later
// Addresses that come from a store or a page open in the auction view only as web pages.
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "WebTestUtil.h"
#include "browse/BrowseList.h"
#include "browse/ViewTrackTab.h"
#include "shell/WebAddress.h"
#include "shell/WebBrowser.h"
#include "store/Mod_bwn1_Database.h"

#include <QSignalSpy>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

class tst_StoredAddresses : public QObject {
    Q_OBJECT
private slots:
    void webPages_data();
    void webPages();
    void viewAuctionRefusesOtherAddresses_data();
    void viewAuctionRefusesOtherAddresses();
    void justLookingRefusesOtherAddresses_data();
    void justLookingRefusesOtherAddresses();

private:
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
    QTest::newRow("no scheme") << QStringLiteral("www.example.com/item");
    QTest::newRow("empty host") << QStringLiteral("http:///item");
}

void tst_StoredAddresses::webPages_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("web");
    QTest::newRow("http") << QStringLiteral("http://cgi.ebay.com/ws/eBayISAPI.dll?ViewItem")
                          << true;
    QTest::newRow("https, upper case") << QStringLiteral("HTTPS://www.ebay.de/itm/1") << true;
    QTest::newRow("local host with port")
        << QStringLiteral("http://ebay-us.localhost:8080/x") << true;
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
    TestFolder folder;
    QVERIFY(folder.isValid());
    ScriptedDialogs dialogs;
    Mod_bwn1_Database store;
    QString error;
    QVERIFY2(store.open(folder.file(QStringLiteral("bwn_auct.mdb")), &error), qPrintable(error));
    const QDateTime day(QDate(2026, 12, 1), QTime(0, 0));
    QVERIFY(store.DB_AddTrackedAuction(
        { 0, day, QStringLiteral("Copied"), address, QStringLiteral("1"), day.addDays(3) }));

    ViewTrackTab tab(store);
    tab.showEmptyPages();
    tab.GUI_updateTrackingList();
    auto* grid = tab.findChild<QTableView*>(QStringLiteral("flexGridAuctionTrack"));
    auto* view = tab.findChild<QToolButton*>(QStringLiteral("cmdViewAuction"));
    auto* auction = tab.findChild<WebBrowser*>(QStringLiteral("brwAuctionItem0"));
    QVERIFY(grid && view && auction);
    QCOMPARE(grid->model()->rowCount(), 1);
    grid->selectRow(0);
    QSignalSpy decided(auction, &WebBrowser::navigationDecided);

    view->click();

    QCOMPARE(dialogs.messages().size(), 1);
    const DialogMessage& shown = dialogs.messages().first();
    QCOMPARE(shown.title, QStringLiteral("Auction Not Opened"));
    QVERIFY2(shown.text.endsWith(address), qPrintable(shown.text));
    QCOMPARE(decided.size(), 0);
    QVERIFY(tab.currentAuctionURL().isEmpty());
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
    if (address.startsWith(QLatin1String("about:")) || address.startsWith(QLatin1String("data:")))
        QSKIP("The Just Looking page's own pages are about: and data: pages.");
    TestFolder folder;
    ScriptedDialogs dialogs;
    Mod_bwn1_Database store;
    QString error;
    QVERIFY2(store.open(folder.file(QStringLiteral("bwn_auct.mdb")), &error), qPrintable(error));
    ViewTrackTab tab(store);
    auto* auction = tab.findChild<WebBrowser*>(QStringLiteral("brwAuctionItem0"));
    QSignalSpy decided(auction, &WebBrowser::navigationDecided);

    QCOMPARE(
        tab.browseList().brwJustLooking_BeforeNavigate2(address, true), NavigationDecision::Cancel);

    QTRY_COMPARE(dialogs.messages().size(), 1);
    QVERIFY(dialogs.messages().first().text.endsWith(address));
    QCOMPARE(decided.size(), 0);
    QVERIFY(tab.currentAuctionURL().isEmpty());
}

BIDWREN_WEB_TEST_MAIN(tst_StoredAddresses)
#include "tst_storedaddresses.moc"
