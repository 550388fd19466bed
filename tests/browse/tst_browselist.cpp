// SPDX-License-Identifier: GPL-3.0-or-later
#include "BrowseTestWindow.h"
#include "WaitUntil.h"
#include "browse/AuctionView.h"
#include "browse/BrowseList.h"
#include "shell/LinkLabel.h"

#include <QCheckBox>

// Runs the program's browse window against a fixture web site and checks what opening an auction
// does to the Just Looking list, to the auction view and to the seller tabs. Each test gets a new
// window from init(), while the site is started once and shared. Most tests go through
// openAndWait(), which opens an item and returns when the list page shows one more link; they then
// read the page with scripts and compare it with the entries held by browseList(). Expected values
// come from the fixture site's addresses and catalogue or are written out in the tests.
class tst_BrowseList : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void resultClickAddsEntry_data();
    void resultClickAddsEntry();
    void photoBecomesThumbnail_data();
    void photoBecomesThumbnail();
    void openingsListNewestFirst();
    void justLookingLinkShowsAuctionAgain();
    void ownPagesNeverIntercepted();
    void sellerPagesLoadIntoCheckedTabs_data();
    void sellerPagesLoadIntoCheckedTabs();
    void viewOtherBoxesShowTabs();
    void jumpLinks();
    void markupInTitleShowsAsText();

private:
    // Gives the visible text of a link on the search results page, found by its element id, which
    // is what a test passes on as the auction's title.
    QString linkText(const QString& linkId);
    // Opens the item as a result click would and waits for the rewritten list page.
    void openAndWait(const QString& address, const QString& title);
    QStringList pageLinkTexts();

    // Outlives the windows of the single tests, so its record of requests has to be cleared before
    // a test counts them.
    FixtureSite m_site;
    std::unique_ptr<BrowseTestWindow> m_t;
    // Borrowed from m_t: valid from init() until cleanup() destroys the window.
    const MainControls* w = nullptr;
};

void tst_BrowseList::initTestCase()
{
    // Qt Test runs none of the test functions when this check fails, so the others can take a
    // started site for granted.
    QVERIFY(m_site.start());
}

void tst_BrowseList::init()
{
    m_t = std::make_unique<BrowseTestWindow>(m_site);
    w = m_t->window;
    QVERIFY(w);
    // Comes after the window is built, so that requests made during its start-up are not counted
    // as the test's own.
    m_site.clear();
}

void tst_BrowseList::cleanup()
{
    m_t.reset();
    w = nullptr;
}

QString tst_BrowseList::linkText(const QString& linkId)
{
    WebBrowser* results = w->brwResultBrowser[0];
    // A results page that is already loaded is used again; only a browser that is somewhere else
    // is sent to the search for "lamp".
    if (!results->locationURL().contains(QLatin1String("search.dll")))
        BrowseTestWindow::navigateAndWait(
            results, m_site.searchUrl(QStringLiteral("lamp")).toString());
    // The id goes between single quotes as it stands, so it must not contain a quote itself.
    return m_t->js(results, QStringLiteral("document.getElementById('%1').innerText").arg(linkId))
        .toString();
}

void tst_BrowseList::openAndWait(const QString& address, const QString& title)
{
    // Counting from the present size lets a test call this several times on one window: the second
    // call expects 2 entries and 2 links.
    const int before = w->browseList()->entries().size();
    m_t->openAuction(address, title);
    // Checked without waiting: the entry has to exist as soon as openAuction() returns, before the
    // auction page and its photo are there.
    QCOMPARE(w->browseList()->entries().size(), before + 1);
    // The photo step ends later, through the event loop. Reading imageAddress before this point
    // could find it still unset.
    TRY_VERIFY_WITH_TIMEOUT(!w->pendingImage(), 30000);
    // The list page carries one link for each entry, so the link count tells when the rewritten
    // page, and not the former one, is loaded.
    TRY_COMPARE_WITH_TIMEOUT(
        m_t->js(w->brwJustLooking, QStringLiteral("document.links.length")).toInt(), before + 1,
        30000);
}

// Texts come in document order, which for the list page means the newest entry first.
QStringList tst_BrowseList::pageLinkTexts()
{
    return m_t
        ->js(w->brwJustLooking,
            QStringLiteral("Array.from(document.links).map(function(a) { return a.innerText; })"))
        .toStringList();
}

void tst_BrowseList::resultClickAddsEntry_data()
{
    QTest::addColumn<QString>("linkId");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("title");
    QTest::newRow("link text") << "item-1002"
                               << "1002" << FixtureSite::catalogueTitle(QStringLiteral("1002"));
    QTest::newRow("picture only") << "item-empty"
                                  << "1007" << BrowseList::noTitleText();
}

void tst_BrowseList::resultClickAddsEntry()
{
    QFETCH(QString, linkId);
    QFETCH(QString, item);
    QFETCH(QString, title);
    const QString address = m_site.itemUrl(item).toString();
    // linkText() is evaluated before the call, so the results page has finished loading by the
    // time openAndWait() counts the entries.
    openAndWait(address, linkText(linkId));
    const BrowseEntry entry = w->browseList()->entries().last();
    QCOMPARE(entry.title, title);
    QCOMPARE(entry.pageAddress, address);
    QCOMPARE(w->brwAuctionItem[0]->locationURL(), address);
    // Comparing the whole list also proves that there is exactly one link, since the window is
    // new.
    QCOMPARE(pageLinkTexts(), QStringList { title });
    QCOMPARE(
        m_t->js(w->brwJustLooking, QStringLiteral("document.links[0].href")).toString(), address);
}

void tst_BrowseList::photoBecomesThumbnail_data()
{
    // The marker goes into the item's address and selects how the served page marks its photo;
    // each way must lead to the same image, except "none".
    QTest::addColumn<QString>("marker");
    QTest::newRow("name") << "name";
    QTest::newRow("alt") << "alt";
    QTest::newRow("anchor") << "anchor";
    QTest::newRow("none") << "none";
}

void tst_BrowseList::photoBecomesThumbnail()
{
    QFETCH(QString, marker);
    const QUrl address = m_site.itemUrl(QStringLiteral("1004"), QStringLiteral("US"), marker);
    openAndWait(address.toString(), QStringLiteral("Postcards"));
    const QString image = w->browseList()->entries().last().imageAddress;
    const QVariantList thumbs = m_t->js(w->brwJustLooking,
                                       QStringLiteral("Array.from(document.images).map(function(i)"
                                                      " { return [i.src, i.getAttribute('width'),"
                                                      " i.getAttribute('border')]; })"))
                                    .toList();
    // Without a marked photo the entry is still added and the wait for the photo step still ends;
    // the list page then has no image at all.
    if (marker == QLatin1String("none")) {
        QVERIFY(image.isEmpty());
        QVERIFY(thumbs.isEmpty());
        return;
    }
    // The photo, not the logo or the shipping icon that come before it.
    QCOMPARE(image, address.resolved(QUrl(QStringLiteral("/images/item-1004.png"))).toString());
    QCOMPARE(thumbs.size(), 1);
    // getAttribute() returns strings, so width and border are compared as "100" and "1", not as
    // numbers.
    QCOMPARE(thumbs.first().toList(),
        (QVariantList { image, QStringLiteral("100"), QStringLiteral("1") }));
}

void tst_BrowseList::openingsListNewestFirst()
{
    const QStringList items { QStringLiteral("1001"), QStringLiteral("1002"),
        QStringLiteral("1001") };
    QStringList titles;
    for (int i = 0; i < items.size(); ++i) {
        // Prepending builds the order the page should show: after three rounds the list is Opening
        // 3, Opening 2, Opening 1, and first() is the title just being opened.
        titles.prepend(QStringLiteral("Opening %1").arg(i + 1));
        openAndWait(m_site.itemUrl(items.at(i)).toString(), titles.first());
    }
    // The same auction opened twice gives two entries.
    QCOMPARE(w->browseList()->entries().size(), 3);
    QCOMPARE(pageLinkTexts(), titles);
    // Each entry keeps its own photo: 1001 by name, 1002 by alt.
    QCOMPARE(w->browseList()->entries().at(1).imageAddress.section(QLatin1Char('/'), -1),
        QStringLiteral("item-1002.png"));
    // Both openings of 1001 show their photo, so there are three images for two different
    // pictures.
    QCOMPARE(m_t->js(w->brwJustLooking, QStringLiteral("document.images.length")).toInt(), 3);
}

void tst_BrowseList::justLookingLinkShowsAuctionAgain()
{
    const QString first = m_site.itemUrl(QStringLiteral("1001")).toString();
    const QString second = m_site.itemUrl(QStringLiteral("1002")).toString();
    openAndWait(first, QStringLiteral("First"));
    openAndWait(second, QStringLiteral("Second"));
    // Puts both tab rows on their first page, so that the checks at the end would notice a switch.
    w->SSTab2->setCurrentIndex(0);
    w->SSTab3->setCurrentIndex(0);

    // Has to listen before the click, or a page that completes quickly would be missed.
    QSignalSpy shown(w->brwAuctionItem[0], &WebBrowser::documentComplete);
    m_site.clear();
    // The older entry is the second link of the page.
    m_t->js(w->brwJustLooking, QStringLiteral("document.links[1].click(); true"));
    TRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), 30000);
    QCOMPARE(w->brwAuctionItem[0]->locationURL(), first);
    QCOMPARE(w->currentAuctionURL(), first);
    // Following a link of the list shows the auction again but adds no entry and, as the next
    // check states, starts no photo step.
    QCOMPARE(w->browseList()->entries().size(), 2);
    QVERIFY(!w->pendingImage());
    QCOMPARE(w->SSTab3->currentIndex(), 0);
    QCOMPARE(w->SSTab2->currentIndex(), 0);
    // The list page stayed where it was.
    QCOMPARE(pageLinkTexts(), (QStringList { QStringLiteral("Second"), QStringLiteral("First") }));
}

void tst_BrowseList::ownPagesNeverIntercepted()
{
    for (const QString& address :
        { QStringLiteral("about:blank"), BrowseList::placeholderAddress() }) {
        // Other links of this page are cancelled and opened in the auction view. The list's own
        // pages must be accepted, or the browser could not load them.
        QVERIFY(w->browseList()->brwJustLooking_BeforeNavigate2(address, true)
            == NavigationDecision::Accept);
    }
}

void tst_BrowseList::sellerPagesLoadIntoCheckedTabs_data()
{
    QTest::addColumn<bool>("otherItems");
    QTest::addColumn<bool>("feedback");
    QTest::addColumn<QString>("sellerLink");
    QTest::newRow("both") << true << true << "";
    QTest::newRow("other items only") << true << false << "";
    QTest::newRow("feedback only") << false << true << "";
    QTest::newRow("neither") << false << false << "";
    QTest::newRow("markers in upper case") << true << true << "upper";
    // Both boxes stay checked here, so the missing seller link is the only reason for no request.
    QTest::newRow("no seller link") << true << true << "none";
}

void tst_BrowseList::sellerPagesLoadIntoCheckedTabs()
{
    QFETCH(bool, otherItems);
    QFETCH(bool, feedback);
    QFETCH(QString, sellerLink);
    // The country must be set before the item opens, because the seller addresses expected below
    // are on the UK hosts.
    w->chooseCountry(QStringLiteral("UK"));
    w->chkViewOther[0]->setChecked(otherItems);
    w->chkViewOther[1]->setChecked(feedback);
    QString address = m_site.itemUrl(QStringLiteral("1001"), QStringLiteral("UK")).toString();
    // For example, the "upper" row opens the item's address followed by "&sellerlink=upper".
    if (!sellerLink.isEmpty())
        address += QStringLiteral("&sellerlink=") + sellerLink;
    m_site.clear();
    // The seller's pages are asked for while the auction page is read, before its photo step.
    QSignalSpy otherAsked(w->brwAuctionItem[1], &WebBrowser::navigationDecided);
    QSignalSpy feedbackAsked(w->brwAuctionItem[2], &WebBrowser::navigationDecided);
    openAndWait(address, QStringLiteral("Compass"));

    const QString seller = FixtureSite::catalogueSeller(QStringLiteral("1001"));
    // The upper-case variant counts as found, so it must load the same pages as the "both" row.
    const bool found = sellerLink != QLatin1String("none");
    // Spelled out in full instead of being taken from AuctionView, so that the comparison below
    // checks the address builder on its own.
    const QString otherUrl = QStringLiteral("http://")
        + m_site.host(QStringLiteral("listings"), QStringLiteral("UK"))
        + QStringLiteral("/ws/eBayISAPI.dll?ViewSellersOtherItems&include=0&since=-1&sort=3&rows=50"
                         "&userid=")
        + seller;
    const QString feedbackUrl = QStringLiteral("http://")
        + m_site.host(QStringLiteral("feedback"), QStringLiteral("UK"))
        + QStringLiteral("/ws1/eBayISAPI.dll?ViewFeedback&userid=") + seller;
    const SiteConfig& site = m_t->program.app().site();
    QCOMPARE(AuctionView::sellerOtherItemsURL(site, QStringLiteral("UK"), seller), otherUrl);
    QCOMPARE(AuctionView::sellerFeedbackURL(site, QStringLiteral("UK"), seller), feedbackUrl);
    // The expected pages are waited for first; the checks for absent requests mean something only
    // after that.
    if (found && otherItems)
        TRY_COMPARE_WITH_TIMEOUT(w->brwAuctionItem[1]->locationURL(), otherUrl, 30000);
    if (found && feedback)
        TRY_COMPARE_WITH_TIMEOUT(w->brwAuctionItem[2]->locationURL(), feedbackUrl, 30000);
    // Every request that was going to come has come by now; nothing went to an unchecked tab.
    // Only this auction's seller pages count: a page of the previous test's window may still
    // be asking the site for its own.
    const QString asked = m_site.pageUrls().join(QLatin1Char('\n'));
    // The bool becomes the exact count: with "other items only" this address must be asked for
    // once and the feedback address not at all.
    QVERIFY2(m_site.countRequests(otherUrl) == int(found && otherItems), qPrintable(asked));
    QVERIFY2(m_site.countRequests(feedbackUrl) == int(found && feedback), qPrintable(asked));
    if (!(found && otherItems)) {
        // An unused tab must not even have been told to navigate, which is stricter than finding
        // it still blank.
        QCOMPARE(otherAsked.count(), 0);
        QCOMPARE(w->brwAuctionItem[1]->locationURL(), QStringLiteral("about:blank"));
    }
    if (!(found && feedback)) {
        QCOMPARE(feedbackAsked.count(), 0);
        QCOMPARE(w->brwAuctionItem[2]->locationURL(), QStringLiteral("about:blank"));
    }
}

void tst_BrowseList::viewOtherBoxesShowTabs()
{
    // Box 0 governs tab 1 and box 1 governs tab 2; tab 0, the auction itself, has no box here.
    w->chkViewOther[0]->setChecked(false);
    w->chkViewOther[1]->setChecked(false);
    QVERIFY(!w->SSTab2->isTabVisible(1));
    QVERIFY(!w->SSTab2->isTabVisible(2));
    QCOMPARE(w->SSTab2->currentIndex(), 0);

    w->chkViewOther[1]->setChecked(true);
    QVERIFY(!w->SSTab2->isTabVisible(1));
    QVERIFY(w->SSTab2->isTabVisible(2));
    // Checking the box also brings its tab to the front, from tab 0 to tab 2.
    QCOMPARE(w->SSTab2->currentIndex(), 2);

    w->chkViewOther[0]->setChecked(true);
    QVERIFY(w->SSTab2->isTabVisible(1));
    // With tab 2 already in front, showing tab 1 leaves the selection alone.
    QCOMPARE(w->SSTab2->currentIndex(), 2);
}

void tst_BrowseList::jumpLinks()
{
    const QString address = m_site.itemUrl(QStringLiteral("1003")).toString();
    openAndWait(address, QStringLiteral("Locomotive"));
    WebBrowser* auction = w->brwAuctionItem[0];
    // The order must match Label9[0] to Label9[3], since the loop pairs them by index.
    const QStringList anchors { QStringLiteral("#ebayphotohosting"), QStringLiteral("#description"),
        QStringLiteral("#ShippingPayment"), QStringLiteral("#paymentinstructions") };
    for (int i = 0; i < 4; ++i) {
        w->Label9[i]->clicked();
        // A jump changes only the fragment, so the address must be the item's own with the anchor
        // added.
        TRY_COMPARE_WITH_TIMEOUT(auction->locationURL(), address + anchors.at(i), 30000);
    }
    // Asks the page again at each call, which lets the waiting macros follow a scroll in progress.
    auto scrollY = [&] { return m_t->js(auction, QStringLiteral("window.scrollY")).toInt(); };
    // The last anchor must have moved the page down; otherwise "Top" could pass without doing
    // anything.
    TRY_VERIFY_WITH_TIMEOUT(scrollY() > 0, 30000);
    w->Label9[5]->clicked(); // "Bid": the end of the page
    // The largest possible scroll position: a page 3000 pixels high in a view of 600 ends at 2400.
    const int end
        = m_t->js(auction,
                 QStringLiteral("document.documentElement.scrollHeight - window.innerHeight"))
              .toInt();
    TRY_COMPARE_WITH_TIMEOUT(scrollY(), end, 30000);
    w->Label9[4]->clicked(); // "Top"
    TRY_COMPARE_WITH_TIMEOUT(scrollY(), 0, 30000);
}

void tst_BrowseList::markupInTitleShowsAsText()
{
    const QString title = linkText(QStringLiteral("item-1005"));
    // Makes sure that the catalogue title really holds markup, since the later count of zero
    // elements would otherwise prove nothing.
    QVERIFY(title.contains(QLatin1String("<script>")));
    QVERIFY(title.contains(QLatin1String("<b>")));
    // An address with a quote and markup stays one attribute value.
    const QString address
        = m_site.itemUrl(QStringLiteral("1005")).toString() + QStringLiteral("&x=\"><b>y</b>");
    openAndWait(address, title);
    QCOMPARE(pageLinkTexts(), QStringList { title });
    // Neither the title nor the address may have produced an element; unescaped, each would add at
    // least a <b>.
    QCOMPARE(
        m_t->js(w->brwJustLooking, QStringLiteral("document.querySelectorAll('b, script').length"))
            .toInt(),
        0);
    // getAttribute() gives the value as it stands in the page. The href property would return it
    // parsed and possibly encoded, and the comparison would fail.
    QCOMPARE(m_t->js(w->brwJustLooking, QStringLiteral("document.links[0].getAttribute('href')"))
                 .toString(),
        address);
}

BIDWREN_WEB_TEST_MAIN(tst_BrowseList)
#include "tst_browselist.moc"
