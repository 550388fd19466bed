// SPDX-License-Identifier: GPL-3.0-or-later
#include "FixtureSite.h"
#include "TestFolder.h"
#include "TestSite.h"
#include "WaitUntil.h"
#include "WebTestUtil.h"
#include "query/SiteConfigFiles.h"
#include "shell/ProgramFolder.h"

#include <QSettings>
#include <QSignalSpy>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

#include <memory>

// Loads the pages of a FixtureSite server into a QWebEngineView and checks them from two sides:
// what the page holds (title, links, values read by script) and what the server recorded (host,
// path and query of the requests). The server is started once and shared, while each test gets a
// new view and an emptied request record, so request counts start at zero. Pages are loaded
// through load(), whose result is mostly compared with the expected title, and js() then looks
// into the page that is showing. The last test loads no page: it writes site profiles for the
// server and compares them, read back, with the shipped ones.
class tst_FixtureSite : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void resultPage();
    void nextPageLinkIsFollowed();
    void clickedLinkIsActiveElement();
    void itemTitles_data();
    void itemTitles();
    void photoMarkers_data();
    void photoMarkers();
    void sellerLink_data();
    void sellerLink();
    void awkwardTitles();
    void otherHosts_data();
    void otherHosts();
    void fixtureProfilesPointAtTheSite();

private:
    QString load(const QUrl& url);
    // Runs in whatever page the view holds at that moment, so a test that sets its own page is
    // served too. A script's object arrives as a map and its array as a list; callers convert the
    // variant to the type they expect.
    QVariant js(const QString& script)
    {
        return WebTestUtil::runJavaScript(m_view->page(), script);
    }

    // Declared before the view, so on destruction the server goes after it.
    FixtureSite m_site;
    std::unique_ptr<QWebEngineView> m_view;
};

void tst_FixtureSite::initTestCase()
{
    // When this fails, Qt Test runs none of the test functions, so they can take a running server
    // and a valid port for granted.
    QVERIFY(m_site.start());
}

void tst_FixtureSite::init()
{
    // A new view for each test, so no page, focus or history is carried over. The record is
    // cleared last; the new view has asked for nothing yet, so checks such as
    // pageRequests().size() == 1 count the test's own loads only.
    m_view = std::make_unique<QWebEngineView>();
    m_view->resize(1000, 700);
    m_view->show();
    m_site.clear();
}

void tst_FixtureSite::cleanup()
{
    // Also deletes a page that the test put into the view, provided the page has the view as its
    // parent.
    m_view.reset();
}

// A failed load gives a text with the address in place of the title. A QCOMPARE on the result
// therefore checks the load as well, and its output names the address that did not load.
QString tst_FixtureSite::load(const QUrl& url)
{
    if (!WebTestUtil::loadAndWait(m_view->page(), url))
        return QStringLiteral("<load failed: %1>").arg(url.toString());
    return m_view->page()->title();
}

void tst_FixtureSite::resultPage()
{
    // The port is known only once the server runs, so every expected address is put together from
    // it here.
    const QString port = QString::number(m_site.port());
    QCOMPARE(load(m_site.searchUrl(QStringLiteral("lamp"), QStringLiteral("UK"))),
        QStringLiteral("eBay search: lamp (page 1)"));

    // The *.localhost name reached the server, with host and query as sent.
    QCOMPARE(m_site.pageRequests().size(), 1);
    const FixtureRequest r = m_site.pageRequests().first();
    QCOMPARE(r.host, QStringLiteral("search.ebay-uk.localhost:") + port);
    QCOMPARE(r.path, QStringLiteral("/search/search.dll"));
    // The query itself begins with "&", which makes the full address contain "?&". It is compared
    // exactly, because the page's own links are this address with more parameters behind it.
    QCOMPARE(r.query, QStringLiteral("&ht=1&query=lamp&search_option=1"));
    QCOMPARE(r.url,
        QStringLiteral(
            "http://search.ebay-uk.localhost:%1/search/search.dll?&ht=1&query=lamp&search_option=1")
            .arg(port));

    // Collects the links that have an id into an object from id to address. a.href is the
    // resolved, absolute address, not the text of the attribute. An id that is not on the page
    // gives an empty string from value(), which fails the checks below.
    const QVariantMap links
        = js(QStringLiteral("(function(){ var m = {}; for (var a of document.links) if (a.id) "
                            "m[a.id] = a.href; return m; })()"))
              .toMap();
    QCOMPARE(links.value(QStringLiteral("item-1001")).toString(),
        QStringLiteral("http://cgi.ebay-uk.localhost:%1/ws/eBayISAPI.dll?ViewItem&item=1001")
            .arg(port));
    QVERIFY(links.value(QStringLiteral("item-empty"))
                .toString()
                .contains(QStringLiteral("ViewItem&item=1007")));
    // Paging and sorting keep the whole search and add one parameter: "...&search_option=1"
    // becomes "...&search_option=1&pgn=2".
    QCOMPARE(links.value(QStringLiteral("next-page")).toString(), r.url + QStringLiteral("&pgn=2"));
    QCOMPARE(links.value(QStringLiteral("sort-low-price")).toString(),
        r.url + QStringLiteral("&SortProperty=MetaLowestPriceSort"));
    // For the links to other places only the fragment that tells their kind is checked, so the
    // rest of the address may differ.
    QVERIFY(
        links.value(QStringLiteral("promo-hub")).toString().contains(QStringLiteral("hub.ebay.")));
    QVERIFY(links.value(QStringLiteral("promo-pages"))
                .toString()
                .contains(QStringLiteral("pages.ebay.")));
    QVERIFY(links.value(QStringLiteral("promo-sfpromo"))
                .toString()
                .contains(QStringLiteral("/sfpromo/")));
    QVERIFY(
        links.value(QStringLiteral("half-product")).toString().contains(QStringLiteral("cpid=")));
    QVERIFY(links.value(QStringLiteral("amazon-item"))
                .toString()
                .contains(QStringLiteral("exchange-glance")));
    QVERIFY(links.value(QStringLiteral("yahoo-item"))
                .toString()
                .contains(QStringLiteral("auctions.yahoo.localhost:%1/auction/").arg(port)));
    // The address of this link was checked above, so the link exists, and the empty string means a
    // link without text.
    QCOMPARE(js(QStringLiteral("document.getElementById('item-empty').innerText")).toString(),
        QString());
    // The page's script ran up to its throw.
    QCOMPARE(js(QStringLiteral("window.fixtureScriptRan === true")).toBool(), true);
}

void tst_FixtureSite::nextPageLinkIsFollowed()
{
    QCOMPARE(load(m_site.searchUrl(QStringLiteral("lamp"))),
        QStringLiteral("eBay search: lamp (page 1)"));
    QSignalSpy loads(m_view->page(), &QWebEnginePage::loadFinished);
    QVERIFY(WebTestUtil::clickElement(m_view->page(), m_view.get(), QStringLiteral("next-page")));
    // The click is handled asynchronously: first wait until the request has reached the server,
    // then until the title has changed to that of page 2.
    QVERIFY(m_site.waitForRequest(QStringLiteral("&pgn=2")));
    TRY_COMPARE(m_view->page()->title(), QStringLiteral("eBay search: lamp (page 2)"));
    // One request for page 1 and one for page 2. A third would mean that the click loaded a page
    // twice.
    QCOMPARE(m_site.requestsFor(QStringLiteral("search.ebay-us.")).size(), 2);
    // Page 2 links back and on.
    QVERIFY(js(QStringLiteral("document.getElementById('prev-page').href"))
                .toString()
                .endsWith(QStringLiteral("&pgn=1")));
    // The page number is replaced, not added again: on page 2 the link ends in
    // "&search_option=1&pgn=3", not in "&pgn=2&pgn=3".
    QVERIFY(js(QStringLiteral("document.getElementById('next-page').href"))
                .toString()
                .endsWith(QStringLiteral("&search_option=1&pgn=3")));
}

namespace {
// Refuses link clicks, as the result browsers do for auction links.
class RefusingPage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;
    // The addresses of the refused clicks, in the order of the clicks.
    QList<QUrl> refused;

protected:
    // Only clicks on links are refused. A load started by the program has another navigation type
    // and passes, so load() works with this page as well. Returning false leaves the current
    // document in place, with its focus.
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool) override
    {
        if (type != NavigationTypeLinkClicked)
            return true;
        refused << url;
        return false;
    }
};
}

void tst_FixtureSite::clickedLinkIsActiveElement()
{
    // The view is the parent and so deletes the page. The page has to be set before load(), which
    // works on m_view->page().
    auto* page = new RefusingPage(m_view.get());
    m_view->setPage(page);
    QCOMPARE(load(m_site.searchUrl(QStringLiteral("lamp"))),
        QStringLiteral("eBay search: lamp (page 1)"));
    QVERIFY(WebTestUtil::clickElement(page, m_view.get(), QStringLiteral("item-1002")));
    // The page engine handles the click in another process and asks for permission later, so the
    // refusal has to be waited for.
    TRY_COMPARE(page->refused.size(), 1);
    QCOMPARE(page->refused.first(), m_site.itemUrl(QStringLiteral("1002")));
    // What the auction's title is read from: the clicked link, still the page's active element.
    QCOMPARE(js(QStringLiteral("document.activeElement.innerText")).toString(),
        FixtureSite::catalogueTitle(QStringLiteral("1002")));
    // Still only the search page: the refused address was never asked of the server.
    QCOMPARE(m_site.pageRequests().size(), 1);
}

// prefixLength counts the characters before the item's own title, with the colon and the space:
// "eBay: " has 6, "eBay.co.uk: " has 12. The rows also differ in the wording, the order and form
// of the date, and the time zone.
void tst_FixtureSite::itemTitles_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("prefixLength");
    const QString item = QStringLiteral("Brass ship's compass, 1920s");
    QTest::newRow("US") << "US"
                        << "eBay: " + item + " (item 1001 end time Dec-15-26 18:30:00 PST)" << 6;
    QTest::newRow("UK") << "UK"
                        << "eBay.co.uk: " + item + " (item 1001 end time 15-Dec-26 18:30:00 GMT)"
                        << 12;
    QTest::newRow("CA") << "CA"
                        << "eBay.ca: " + item + " (item 1001 end time Dec-15-26 18:30:00 EST)" << 9;
    QTest::newRow("AU") << "AU"
                        << "eBay AU: " + item + " (item 1001 end time 15-Dec-26 18:30:00 AEDST)"
                        << 9;
    QTest::newRow("IT") << "IT"
                        << "eBay Italia: " + item
            + " (oggetto 1001 scade il 15-dic-26 18:30:00 CET)"
                        << 13;
    QTest::newRow("DE") << "DE"
                        << "eBay: " + item + " (Artikel 1001 endet 15.12.26 18:30:00 MEZ)" << 6;
}

void tst_FixtureSite::itemTitles()
{
    QFETCH(QString, country);
    QFETCH(QString, title);
    QFETCH(int, prefixLength);
    // Checked on its own, because comparing the full title does not show where the prefix ends and
    // the item's title begins.
    QCOMPARE(FixtureSite::titlePrefix(country).size(), prefixLength);

    const QUrl url = m_site.itemUrl(QStringLiteral("1001"), country);
    QCOMPARE(load(url), title);
    // The page first, then its pictures, all from the item host.
    QCOMPARE(m_site.urls().value(0), url.toString());
    for (const FixtureRequest& r : m_site.requests())
        QCOMPARE(r.host, m_site.host(QStringLiteral("item"), country));
    QVERIFY(m_site.hasRequest(QStringLiteral("/images/item-1001.png")));

    // The same item through "country=" on another country's host.
    m_site.clear();
    // The host always belongs to a country other than the row's: DE for the US row, US for all
    // others. The expected title can then come only from the "country=" parameter.
    QUrl other = m_site.itemUrl(QStringLiteral("1001"),
        country == QLatin1String("US") ? QStringLiteral("DE") : QStringLiteral("US"));
    // setQuery() replaces the whole query, so the existing one is put in front to keep the item
    // number.
    other.setQuery(other.query() + QStringLiteral("&country=") + country);
    QCOMPARE(load(other), title);
}

// The marker is what the script in photoMarkers() returns for the row. The "none" row has neither
// a name nor a link around the picture, so its plain alt text is returned.
void tst_FixtureSite::photoMarkers_data()
{
    QTest::addColumn<QString>("photo");
    QTest::addColumn<QString>("marker");
    QTest::newRow("name") << "name"
                          << "name=SelfHostedImage";
    QTest::newRow("alt") << "alt"
                         << "alt=Seller's item photo";
    QTest::newRow("anchor") << "anchor"
                            << "parent=A#ebayphotohosting";
    QTest::newRow("none") << "none"
                          << "alt=Picture";
}

void tst_FixtureSite::photoMarkers()
{
    QFETCH(QString, photo);
    QFETCH(QString, marker);
    load(m_site.itemUrl(QStringLiteral("4242"), QStringLiteral("US"), photo));
    // The first match counts: the name, then a link around the picture, then the alt text. The
    // hash includes its "#", so the "anchor" row gives "parent=A" followed by "#ebayphotohosting".
    QCOMPARE(js(QStringLiteral("(function(){ var i = document.getElementById('photo');"
                               " if (i.name) return 'name=' + i.name;"
                               " if (i.parentElement.tagName == 'A') return 'parent=' + "
                               "i.parentElement.tagName + i.parentElement.hash;"
                               " return 'alt=' + i.alt; })()"))
                 .toString(),
        marker);
    // Unmarked pictures come first, so a scan must pass over them.
    QCOMPARE(js(QStringLiteral("document.images.length")).toInt(), 3);
    // Until the picture is complete the expression is false, which toInt() turns into 0, so the
    // check is repeated. A picture that failed to load has width 0 too and never reaches 64.
    TRY_COMPARE(js(QStringLiteral("document.getElementById('photo').complete && "
                                  "document.getElementById('photo').naturalWidth"))
                    .toInt(),
        64);
    QVERIFY(m_site.hasRequest(QStringLiteral("/images/item-4242.png")));
}

// The query is added to the item's address, and href is the expected link without scheme and host.
// An empty href stands for a page without a seller link. In the "given" row the blank of the name
// has to appear as %20 in the link; in the "upper" row all but the user id is in capitals.
void tst_FixtureSite::sellerLink_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("seller");
    QTest::addColumn<QString>("href");
    QTest::newRow("catalogue") << ""
                               << "lens_and_light"
                               << "/ws/eBayISAPI.dll?ViewFeedback&userid=lens_and_light&frm=284";
    QTest::newRow("given") << "&seller=anna b"
                           << "anna b"
                           << "/ws/eBayISAPI.dll?ViewFeedback&userid=anna%20b&frm=284";
    QTest::newRow("upper") << "&sellerlink=upper"
                           << "lens_and_light"
                           << "/WS/EBAYISAPI.DLL?VIEWFEEDBACK&USERID=lens_and_light&FRM=284";
    QTest::newRow("none") << "&sellerlink=none"
                          << ""
                          << "";
}

void tst_FixtureSite::sellerLink()
{
    QFETCH(QString, query);
    QFETCH(QString, seller);
    QFETCH(QString, href);
    // Not the default country, so the links are seen to follow the country of the item page.
    QUrl url = m_site.itemUrl(QStringLiteral("1002"), QStringLiteral("CA"));
    url.setQuery(url.query() + query);
    load(url);
    // Returns the text and address of the link, or an empty array when the page has none.
    const QVariantList link
        = js(QStringLiteral("(function(){ var a = document.getElementById('seller-link'); return a "
                            "? [a.innerText, a.href] : []; })()"))
              .toList();
    // Without a seller there are no seller pages to open, so the row ends here.
    if (href.isEmpty()) {
        QVERIFY(link.isEmpty());
        return;
    }
    QCOMPARE(link.value(0).toString(), seller);
    QCOMPARE(link.value(1).toString(),
        QStringLiteral("http://") + m_site.host(QStringLiteral("feedback"), QStringLiteral("CA"))
            + href);

    // The seller's own pages, at the addresses the auction view builds.
    const QString listings = QStringLiteral("http://")
        + m_site.host(QStringLiteral("listings"), QStringLiteral("CA"))
        + QStringLiteral(
            "/ws/eBayISAPI.dll?ViewSellersOtherItems&include=0&since=-1&sort=3&rows=50&userid=")
        + seller;
    // The name goes into the address unencoded and has to come back readable in the title: "anna
    // b", not "anna%20b".
    QCOMPARE(load(QUrl(listings)), QStringLiteral("eBay: Items for sale by ") + seller);
    QVERIFY(js(QStringLiteral("document.getElementById('other-1001').href"))
                .toString()
                .contains(QStringLiteral("ViewItem&item=1001")));
    // This address has /ws1/ where the link on the item page has /ws/; the site has to answer it
    // as well.
    const QString feedback = QStringLiteral("http://")
        + m_site.host(QStringLiteral("feedback"), QStringLiteral("CA"))
        + QStringLiteral("/ws1/eBayISAPI.dll?ViewFeedback&userid=") + seller;
    QCOMPARE(load(QUrl(feedback)), QStringLiteral("eBay: Feedback Profile for ") + seller);
}

void tst_FixtureSite::awkwardTitles()
{
    // A title that contains tags. If the page did not escape them, they would become elements and
    // be missing from the text compared below.
    const QString markup = QStringLiteral("Tin robot <script>alert('x')</script> with <b>box</b>");
    QCOMPARE(load(m_site.searchUrl(QStringLiteral("robot"))),
        QStringLiteral("eBay search: robot (page 1)"));
    QCOMPARE(
        js(QStringLiteral("document.getElementById('item-1005').innerText")).toString(), markup);
    // Only the length is compared here; the item page further down is compared with the full text.
    QCOMPARE(
        js(QStringLiteral("document.getElementById('item-1006').innerText.length")).toInt(), 300);

    QCOMPARE(load(m_site.itemUrl(QStringLiteral("1005"))),
        QStringLiteral("eBay: ") + markup
            + QStringLiteral(" (item 1005 end time Dec-15-26 18:30:00 PST)"));
    QCOMPARE(
        js(QStringLiteral("document.getElementById('item-title').textContent")).toString(), markup);
    const QString longTitle = m_site.catalogueTitle(QStringLiteral("1006"));
    // Makes sure the catalogue title really has the full length, so that the comparison of the
    // page title below covers the long case.
    QCOMPARE(longTitle.size(), 300);
    QCOMPARE(load(m_site.itemUrl(QStringLiteral("1006"))),
        QStringLiteral("eBay: ") + longTitle
            + QStringLiteral(" (item 1006 end time Dec-15-26 18:30:00 PST)"));

    // The "zone=" parameter replaces the usual MEZ of the German title. Only the end is compared,
    // since itemTitles() checks the rest.
    QUrl summer = m_site.itemUrl(QStringLiteral("1001"), QStringLiteral("DE"));
    summer.setQuery(summer.query() + QStringLiteral("&zone=MESZ"));
    QVERIFY(load(summer).endsWith(QStringLiteral(" endet 15.12.26 18:30:00 MESZ)")));
}

// Each address is the host of the role followed by the path, which includes the query. An empty
// path asks for the bare host.
void tst_FixtureSite::otherHosts_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("half search")
        << "half"
        << "/search/search.jsp?nthTime=1&keyword=dune+messiah&product=books"
        << "Half.com: search results";
    QTest::newRow("half product") << "half"
                                  << "/products/index.cfm?cpid=31415&product=books"
                                  << "Half.com: product 31415";
    // The path holds percent-encoded characters, among them a control character. otherHosts()
    // compares the recorded address with this very text, so they have to arrive still encoded.
    QTest::newRow("amazon search")
        << "amazon"
        << "/exec/varzea/search-handle-url/ix%3Dauction%26fqp%3Dkeywords%01lamp"
        << "Amazon.com: Auctions search";
    QTest::newRow("amazon item") << "amazon"
                                 << "/exec/varzea/ts/exchange-glance/Q01234567/"
                                 << "Amazon.com: Auctions: item Q01234567";
    QTest::newRow("yahoo search") << "yahoo_search"
                                  << "/search/auc?p=lamp&alocale=1us&acc=us"
                                  << "Yahoo! Auctions - search results";
    QTest::newRow("yahoo item") << "yahoo_domain"
                                << "/auction/a12345678"
                                << "Yahoo! Auctions - a12345678";
    QTest::newRow("paypal") << "paypal"
                            << ""
                            << "PayPal";
    QTest::newRow("main page") << "main_page"
                               << ""
                               << "eBay - The World's Online Marketplace (US)";
    // A path without a page of its own is still answered, with a title that names the path and
    // leaves out the query.
    QTest::newRow("unknown path") << "sign_in"
                                  << "/ws2/eBayISAPI.dll?SignIn"
                                  << "Fixture page /ws2/eBayISAPI.dll";
}

void tst_FixtureSite::otherHosts()
{
    QFETCH(QString, role);
    QFETCH(QString, path);
    QFETCH(QString, title);
    const QString address = QStringLiteral("http://") + m_site.host(role) + path;
    QCOMPARE(load(QUrl(address)), title);
    QCOMPARE(m_site.pageRequests().size(), 1);
    QCOMPARE(m_site.pageRequests().first().host, m_site.host(role));
    // A browser asks for "/" when the address has no path, so for the "paypal" and "main page"
    // rows the recorded address is one slash longer than the one loaded.
    QCOMPARE(
        m_site.pageRequests().first().url, path.isEmpty() ? address + QLatin1Char('/') : address);
}

// Writes the profiles for the running server, then loads each one through the program's own
// reader. The port is part of every host, so the profiles fit only this run of the server.
void tst_FixtureSite::fixtureProfilesPointAtTheSite()
{
    TestFolder folder;
    QVERIFY(folder.isValid());
    QVERIFY(TestSite::writeFixtureProfiles(ProgramFolder::path(), m_site));
    const QString port = QStringLiteral(":") + QString::number(m_site.port());
    for (const QString& id : TestSite::profileIds()) {
        // Written and read back as the program reads it, every piece still there.
        SiteConfig config;
        SiteConfigFiles::Failure failure;
        // On failure the reader's own description of the problem becomes the message of the test.
        QVERIFY2(SiteConfigFiles::load(id, config, &failure), qPrintable(failure.problem));
        const AddressProfile& written = config.profile();
        const AddressProfile shipped = TestSite::shippedProfile(id);
        // Apart from the scheme and the hosts, the parts compared here have to be the same as in
        // the shipped profile.
        QCOMPARE(written.scheme, QStringLiteral("http"));
        QCOMPARE(written.addresses, shipped.addresses);
        QCOMPARE(written.search, shipped.search);
        QCOMPARE(written.links, shipped.links);
        QCOMPARE(written.missing, shipped.missing);
        for (const QString& code : AddressProfile::countryCodes()) {
            // The country's domain has to contain "ebay" and end in the port, and has to be the
            // one that the site itself uses.
            const QString domain = config.domain(code);
            QVERIFY2(domain.contains(QStringLiteral("ebay")) && domain.endsWith(port),
                qPrintable(domain));
            QCOMPARE(domain, m_site.domain(code));
        }
        // A profile need not have all of these hosts; those it lacks are skipped.
        for (const char* fixed : { "half", "amazon", "yahoo_search", "paypal", "yahoo_domain" }) {
            if (written.hosts.contains(QLatin1String(fixed)))
                QVERIFY2(written.hosts.value(QLatin1String(fixed))
                             .endsWith(QStringLiteral(".localhost") + port),
                    fixed);
        }
        // The promotion fragments match the promotion links of the result pages and nothing else.
        for (const char* role : { "search", "item", "feedback", "listings", "sign_in" }) {
            const QString h = m_site.host(QLatin1String(role));
            // A missing fragment would be an empty string, which every text contains, so this
            // check also requires each profile to have both fragments.
            QVERIFY(!h.contains(written.hosts.value(QStringLiteral("promo_hub"))));
            QVERIFY(!h.contains(written.hosts.value(QStringLiteral("promo_host"))));
        }
        // The fragment has to be the beginning of the promotion host, not just occur somewhere in
        // it.
        QVERIFY(m_site.host(QStringLiteral("promo_hub"))
                    .startsWith(written.hosts.value(QStringLiteral("promo_hub"))));
        QVERIFY(m_site.host(QStringLiteral("promo_host"))
                    .startsWith(written.hosts.value(QStringLiteral("promo_host"))));
    }
}

// The test class stands in a source file, so the output of moc is included after this line;
// without it the class would lack its meta-object code.
BIDWREN_WEB_TEST_MAIN(tst_FixtureSite)
#include "tst_fixturesite.moc"
