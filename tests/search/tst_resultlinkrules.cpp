// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSite.h"
#include "query/ResultBrowsers.h"

#include <QtTest>

using Rule = ResultBrowsers::Rule;

// Lets a Rule travel inside a QVariant, as addColumn, the row insertion and QFETCH need for the
// expected value. The macro has to stand outside any namespace and ahead of the first such use.
Q_DECLARE_METATYPE(ResultBrowsers::Rule)

// Names the rule in a failure message.
char* toString(ResultBrowsers::Rule rule)
{
    // The switch has no default, so a compiler that checks enum switches can warn when a new rule
    // is added without a name here.
    switch (rule) {
    case Rule::Promotion:
        // QCOMPARE releases the text with delete[], so each return must hand over a fresh heap
        // copy; returning the bare literal would corrupt the heap when a comparison fails.
        return qstrdup("Promotion");
    case Rule::EbayItem:
        return qstrdup("EbayItem");
    case Rule::HalfItem:
        return qstrdup("HalfItem");
    case Rule::OtherSiteItem:
        return qstrdup("OtherSiteItem");
    case Rule::Follow:
        return qstrdup("Follow");
    }
    return qstrdup("?");
}

namespace {

// The profile a row classifies with.
enum class Hosts {
    Shipped, // the classic profile as it ships
    Fixture, // the classic profile on the *.localhost names the browser tests use
    Custom, // the classic profile with other promotion fragments, Half.com host and Yahoo domain
    Today, // today's profile as it ships
    TodayFixture, // today's profile on the fixture's names
};

// Builds the settings for one choice by editing a local copy of a shipped profile, so a key that
// is not set here keeps its shipped value and no choice affects another.
SiteConfig configOf(Hosts hosts)
{
    const bool today = hosts == Hosts::Today || hosts == Hosts::TodayFixture;
    AddressProfile p = TestSite::shippedProfile(today ? "today" : "classic");
    switch (hosts) {
    case Hosts::Shipped:
    case Hosts::Today:
        break;
    case Hosts::Fixture:
    case Hosts::TodayFixture:
        p.domains.insert("US", "ebay.localhost:8123");
        p.domains.insert("UK", "ebay-uk.localhost:8123");
        // Half.com and Yahoo get local names in the classic fixture alone; for TodayFixture these
        // two keys stay as today's profile has them.
        if (!today) {
            p.hosts.insert("half", "half.ebay.localhost:8123");
            p.hosts.insert("yahoo_domain", "auctions.yahoo.localhost:8123");
        }
        break;
    case Hosts::Custom:
        // The capitals are deliberate: a row below matches this fragment against deals.example.org
        // in lower case. The final dot leaves the ending open, so .org, .net or a country domain
        // all fit.
        p.hosts.insert("promo_hub", "Deals.Example.");
        p.hosts.insert("promo_host", "offers.example.");
        p.hosts.insert("half", "books.ebay.example");
        p.hosts.insert("yahoo_domain", "bids.yahoo.example");
        break;
    }
    return TestSite::config(p);
}

}

// Table-driven check of the link rules: a row names a configuration, an address and the expected
// rule, and classify() runs once per row. The work is on strings alone, so no page is loaded.
class tst_ResultLinkRules : public QObject {
    Q_OBJECT
private slots:
    void classify_data();
    void classify();

private:
    // Indexed by the integer value of Hosts, so the entries must keep the order of the
    // enumerators: Hosts::Custom is 2 and picks the third entry. A new enumerator needs an entry
    // at the same position and a larger array. The entries are const and built once with the test
    // object, so rows cannot influence each other.
    const SiteConfig m_configs[5] = { configOf(Hosts::Shipped), configOf(Hosts::Fixture),
        configOf(Hosts::Custom), configOf(Hosts::Today), configOf(Hosts::TodayFixture) };
};

void tst_ResultLinkRules::classify_data()
{
    // Held as int because classify() uses it directly as an array index, and Hosts has no
    // meta-type declaration of its own.
    QTest::addColumn<int>("hosts");
    QTest::addColumn<QString>("address");
    QTest::addColumn<Rule>("rule");

    // Addresses are read as Latin-1, so keep them plain ASCII; a UTF-8 character would turn into
    // several wrong ones.
    const auto row = [](const char* name, Hosts hosts, const char* address, Rule rule) {
        QTest::newRow(name) << int(hosts) << QString::fromLatin1(address) << rule;
    };
    const Hosts S = Hosts::Shipped;

    // Promotion links are dropped before any other rule is asked.
    row("hub host", S, "http://hub.ebay.com/deals/spring.html", Rule::Promotion);
    row("promotion host", S, "http://pages.ebay.com/promo/index.html", Rule::Promotion);
    row("/sfpromo/ on a store", S, "http://stores.ebay.com/sfpromo/deals.html", Rule::Promotion);
    row("/sfpromo/ on any site", S, "http://www.example.com/sfpromo/x", Rule::Promotion);
    row("/SFPROMO/ in capitals", S, "http://stores.ebay.com/SFPromo/x", Rule::Promotion);
    row("HUB host in capitals", S, "HTTP://HUB.EBAY.CO.UK/x", Rule::Promotion);
    // The host here is search.ebay.com and the promotion host appears in the query, so the match
    // has to cover the whole address, not the host part.
    row("fragment anywhere in the address", S, "http://search.ebay.com/search?ref=pages.ebay.com",
        Rule::Promotion);
    // This address also meets the eBay item rule; asking that rule first would give EbayItem.
    row("promotion before item", S, "http://pages.ebay.com/ws/eBayISAPI.dll?ViewItem&item=1",
        Rule::Promotion);
    // A slash follows "ebay" here. The dot that ends the fragment is what lets hub.ebay.com and
    // HUB.EBAY.CO.UK match while this one does not.
    row("hub without its dot is no promotion", S, "http://hub.ebay/x", Rule::Follow);

    // eBay items.
    row("eBay ViewItem", S, "http://cgi.ebay.com/ws/eBayISAPI.dll?ViewItem&item=1003",
        Rule::EbayItem);
    row("viewitem in lower case", S, "http://cgi.ebay.com/ws/ebayisapi.dll?viewitem&item=7",
        Rule::EbayItem);
    row("VIEWITEM and EBAY in capitals", S, "HTTP://CGI.EBAY.DE/WS/EBAYISAPI.DLL?VIEWITEM&ITEM=9",
        Rule::EbayItem);
    row("another country's domain", S, "http://cgi.ebay.co.uk/ws/eBayISAPI.dll?ViewItem&item=2",
        Rule::EbayItem);
    row("item-number search address", S,
        "http://cgi.ebay.com/ws/eBayISAPI.dll?ViewItem&item=123456", Rule::EbayItem);
    // Half of the item condition is not enough: the address needs "ebay" as well as "viewitem".
    row("viewitem without ebay", S, "http://www.example.com/viewitem?item=1", Rule::Follow);
    row("next page of results", S, "http://search.ebay.com/search/search.dll?query=lamp&pgn=2",
        Rule::Follow);
    row("sorting link", S, "http://search.ebay.com/search/search.dll?query=lamp&SortProperty=1",
        Rule::Follow);
    // Shares eBayISAPI.dll with the item pages, so the program name must not decide; the missing
    // "viewitem" does.
    row("sign-in page", S, "http://signin.ebay.com/ws/eBayISAPI.dll?SignIn", Rule::Follow);

    // Half.com: its host takes an address out of the eBay item rule.
    row("Half.com product", S, "http://search.half.ebay.com/products/index.cfm?cpid=31415",
        Rule::HalfItem);
    row("Half.com CPID= in capitals", S,
        "HTTP://SEARCH.HALF.EBAY.COM/PRODUCTS/INDEX.CFM?CPID=27182", Rule::HalfItem);
    row("Half.com without cpid=", S, "http://search.half.ebay.com/search/search.jsp?query=dune",
        Rule::Follow);
    // Holds both "ebay" and "viewitem", yet must not fall back to EbayItem: on the Half.com host,
    // cpid= alone separates a product from a followed link.
    row("Half.com viewitem without cpid=", S, "http://search.half.ebay.com/ViewItem?x=1",
        Rule::Follow);
    row("Half.com viewitem with cpid=", S, "http://search.half.ebay.com/ViewItem?cpid=1",
        Rule::HalfItem);
    row("cpid= on an ordinary eBay host", S, "http://search.ebay.com/x?cpid=5", Rule::Follow);
    // The reverse case: away from the Half.com host cpid= carries no weight, and "viewitem"
    // decides.
    row("cpid= and viewitem on an ordinary eBay host", S, "http://cgi.ebay.com/ViewItem?cpid=5",
        Rule::EbayItem);

    // Amazon and Yahoo.
    row("Amazon exchange-glance", S,
        "http://s1.amazon.com/exec/varzea/dp/-/exchange-glance/Y04Y123/", Rule::OtherSiteItem);
    row("Amazon in capitals", S, "HTTP://S1.AMAZON.COM/EXEC/VARZEA/DP/-/EXCHANGE-GLANCE/Y1",
        Rule::OtherSiteItem);
    row("Amazon search", S, "http://s1.amazon.com/exec/varzea/search-handle-url/?query=lamp",
        Rule::Follow);
    row("exchange-glance without amazon", S, "http://www.example.com/exchange-glance/1",
        Rule::Follow);
    row("Yahoo auction page", S, "http://auctions.yahoo.com/auction/a12345678",
        Rule::OtherSiteItem);
    row("Yahoo auction page in capitals", S, "http://AUCTIONS.YAHOO.COM/AUCTION/b87654321",
        Rule::OtherSiteItem);
    // The host contains auctions.yahoo.com but the path has no /auction/. The next row has
    // /auction/ without that domain, so together they show that both parts are required.
    row("Yahoo search", S, "http://search.auctions.yahoo.com/search/auc?p=lamp", Rule::Follow);
    row("/auction/ on another Yahoo host", S, "http://shopping.yahoo.com/auction/a1", Rule::Follow);

    // Everything else stays in the result browser.
    row("empty page", S, "about:blank", Rule::Follow);
    // An empty address is valid input and falls through to Follow.
    row("empty address", S, "", Rule::Follow);
    row("other site", S, "http://www.example.com/", Rule::Follow);

    // The fragments and hosts are settings.
    row("fixture hub", Hosts::Fixture, "http://hub.ebay.localhost:8123/promo/spring.html",
        Rule::Promotion);
    row("fixture item", Hosts::Fixture,
        "http://cgi.ebay.localhost:8123/ws/eBayISAPI.dll?ViewItem&item=1003", Rule::EbayItem);
    row("fixture Half.com product", Hosts::Fixture,
        "http://half.ebay.localhost:8123/products/index.cfm?cpid=31415", Rule::HalfItem);
    // With "ebay" and "viewitem" both present, Follow shows that the Half.com exclusion uses the
    // host configOf() inserted.
    row("fixture Half.com viewitem", Hosts::Fixture, "http://half.ebay.localhost:8123/ViewItem?x=1",
        Rule::Follow);
    row("fixture Yahoo auction", Hosts::Fixture,
        "http://auctions.yahoo.localhost:8123/auction/a12345678", Rule::OtherSiteItem);
    // The other links of the fixture's result page, which tst_resultbrowsers clicks one of each
    // kind of.
    const Hosts F = Hosts::Fixture;
    // configOf() inserts ebay.localhost and ebay-uk.localhost, not ebay-us.localhost, so an item
    // must be recognised without its exact domain being configured.
    row("fixture picture-only item", F,
        "http://cgi.ebay-us.localhost:8123/ws/eBayISAPI.dll?ViewItem&item=1007", Rule::EbayItem);
    row("fixture item, %20 in its query", F,
        "http://cgi.ebay-us.localhost:8123/ws/eBayISAPI.dll?ViewItem&item=1001"
        "&title=Brass%20pocket%20watch",
        Rule::EbayItem);
    row("fixture promotion host", F, "http://pages.ebay.localhost:8123/promo/index.html",
        Rule::Promotion);
    row("fixture /sfpromo/ on the search host", F,
        "http://search.ebay-us.localhost:8123/sfpromo/deals.html", Rule::Promotion);
    row("fixture Amazon item", F,
        "http://amazon.localhost:8123/exec/varzea/ts/exchange-glance/Q01234567/",
        Rule::OtherSiteItem);
    row("fixture Half.com search", F,
        "http://half.ebay.localhost:8123/search/search.jsp?nthTime=1&keyword=dune&product=books",
        Rule::Follow);
    row("fixture next page", F,
        "http://search.ebay-us.localhost:8123/search/search.dll?&ht=1&query=lamp&pgn=2",
        Rule::Follow);
    row("fixture sort link", F,
        "http://search.ebay-us.localhost:8123/search/"
        "search.dll?&ht=1&query=lamp&SortProperty=MetaLowestPriceSort",
        Rule::Follow);
    row("fixture sign-in page", F, "http://signin.ebay-us.localhost:8123/ws2/eBayISAPI.dll?SignIn",
        Rule::Follow);
    // The same address gives HalfItem under Hosts::Fixture above; only the configured host
    // differs.
    row("shipped hosts: fixture Half.com is plain eBay", S,
        "http://half.ebay.localhost:8123/products/index.cfm?cpid=31415", Rule::Follow);
    row("shipped hosts: fixture Yahoo auction is followed", S,
        "http://auctions.yahoo.localhost:8123/auction/a12345678", Rule::Follow);
    row("custom hub, matched without regard to case", Hosts::Custom, "http://deals.example.org/x",
        Rule::Promotion);
    row("custom promotion host", Hosts::Custom, "http://OFFERS.EXAMPLE.net/x", Rule::Promotion);
    // Custom values replace the shipped ones instead of adding to them; otherwise this would still
    // be Promotion.
    row("custom hosts: shipped hub no longer drops", Hosts::Custom, "http://hub.ebay.com/x",
        Rule::Follow);
    row("custom Half.com host", Hosts::Custom,
        "http://books.ebay.example/products/index.cfm?cpid=3", Rule::HalfItem);
    row("custom hosts: shipped Half.com host is plain eBay", Hosts::Custom,
        "http://search.half.ebay.com/products/index.cfm?cpid=3", Rule::Follow);
    row("custom Yahoo domain", Hosts::Custom, "http://bids.yahoo.example/auction/a1",
        Rule::OtherSiteItem);
    row("custom hosts: shipped Yahoo domain is followed", Hosts::Custom,
        "http://auctions.yahoo.com/auction/a1", Rule::Follow);
}

// On a mismatch QCOMPARE prints both rules through the toString() overload above, so the message
// shows names, not numbers.
void tst_ResultLinkRules::classify()
{
    QFETCH(int, hosts);
    QFETCH(QString, address);
    QFETCH(Rule, rule);
    QCOMPARE(ResultBrowsers::Func_ClassifyAddress(m_configs[hosts], address), rule);
}

// Runs on a QCoreApplication, so no display is needed; a test added here cannot create widgets.
QTEST_GUILESS_MAIN(tst_ResultLinkRules)
#include "tst_resultlinkrules.moc"
