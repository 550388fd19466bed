// SPDX-License-Identifier: GPL-3.0-or-later
#include "QueryTestFiles.h"
#include "query/Mod_bwn1_Search_ebay.h"

#include <QtTest>

using Q = Mod_bwn1_Search_ebay;

// Checks the complete addresses that a SearchOptions record turns into, under two address
// profiles: the classic one and today's. Rows build their records with words() or everyOption(),
// and most test bodies compare the whole address, so the order of the keys counts as well as their
// values. Under today's profile some sites give empty text and a refusal message in place of an
// address. The lookups of category, region and country codes are also tested on their own. The
// declaration lets Qt Test carry whole records in a data column.
Q_DECLARE_METATYPE(SearchOptions)

namespace {

// The classic rows expect these three as search_option=1, 2 and 3, in the order written here.
constexpr WordOption All = WordOption::AllWords;
constexpr WordOption Any = WordOption::AnyWords;
constexpr WordOption Exact = WordOption::ExactPhrase;

// Sets the text and word option and clears the sort order. The other fields keep their defaults,
// which is why classic addresses built from it still contain RPP=50. Clearing the sort order keeps
// the default &S0 out of them.
SearchOptions words(const QString& text, WordOption option = All)
{
    SearchOptions o;
    o.phrase_1 = text;
    o.word_option = option;
    o.sort_property = std::nullopt;
    return o;
}

// Fills the options that can add a part to an address, so rows built on it show which parts a site
// uses and which it ignores. It leaves search_completed alone; rows that need it set it
// themselves.
SearchOptions everyOption()
{
    SearchOptions o = words("red & blue", Any);
    o.text_exc = "green tea";
    o.title_desc = true;
    o.sort_property = SortOrder::HighestPriceFirst;
    o.price_min = "5";
    o.price_max = "10.50";
    o.web_site = "ebay";
    o.region = "New York";
    o.category = "Books";
    o.country = "United Kingdom";
    o.records_per_page = "100";
    o.paypal = true;
    o.buy_it_now = true;
    return o;
}

// Start of the classic US addresses, up to and including the key for the search text. It does not
// fit completed or stores searches, which use other hosts.
const QString search = "http://search.ebay.com/search/search.dll?&Q=";

}

class tst_SearchUrl : public QObject {
    Q_OBJECT
private slots:
    void ebayAddress_data();
    void ebayAddress();
    void otherSites_data();
    void otherSites();
    void codes_data();
    void codes();
    void countryAddresses_data();
    void countryAddresses();
    void keysComeFromTheResourceFile();
    void recordIsNotChanged();
    void todayAddress_data();
    void todayAddress();
    void todayOtherSites_data();
    void todayOtherSites();

private:
    // Both configurations are built with the test object and stay const, so no test depends on
    // another having run before it.
    const SiteConfig m_classic = queryTestConfig(AddressProfile::classicId());
    const SiteConfig m_today = queryTestConfig(AddressProfile::todayId());
    const QString m_us = QStringLiteral("US");
};

void tst_SearchUrl::ebayAddress_data()
{
    QTest::addColumn<SearchOptions>("options");
    QTest::addColumn<QString>("expected");

    // The text passes through its steps in a fixed order: & becomes %3Cand%3E, blanks become plus
    // signs, and these become commas. The brackets are added after the escaping, or they would be
    // escaped too. Books turns into 267, New York into 15 and United Kingdom into 3.
    QTest::newRow("every option") << everyOption()
                                  << search
            + "(red,%3Cand%3E,blue)+-(green tea)&search_option=2&C=267&RPP=100&LO=5&HI=10.50&TD&S3"
              "&R=15&K=3&pt=2&itf=2";
    // A default record has a sort order, so &S0 appears here but not in the rows built with
    // words().
    QTest::newRow("never edited record: all words, 50 rows, sort 0")
        << SearchOptions() << search + "&search_option=1&RPP=50&S0";
    QTest::newRow("all words") << words("a b c", All) << search + "a+b+c&search_option=1&RPP=50";
    QTest::newRow("any words") << words("a b c", Any) << search + "(a,b,c)&search_option=2&RPP=50";
    QTest::newRow("exact phrase") << words("a b c", Exact)
                                  << search + "%22a+b+c%22&search_option=3&RPP=50";
    // Empty text keeps its key and still gets its brackets, or its quotation marks in the next
    // row.
    QTest::newRow("empty text, any words")
        << words("", Any) << search + "()&search_option=2&RPP=50";
    QTest::newRow("empty text, exact phrase")
        << words("", Exact) << search + "%22%22&search_option=3&RPP=50";
    QTest::newRow("two spaces, any words")
        << words("a  b", Any) << search + "(a,,b)&search_option=2&RPP=50";
    QTest::newRow("leading space, any words")
        << words(" a", Any) << search + "(,a)&search_option=2&RPP=50";
    // The typed plus is escaped before blanks become plus signs: c+ d goes through c%2B d and
    // c%2B+d to (c%2B,d). Were the commas made before the escaping, there would be two of them.
    QTest::newRow("typed plus never becomes a comma")
        << words("c+ d", Any) << search + "(c%2B,d)&search_option=2&RPP=50";

    SearchOptions o = words("x");
    o.text_exc = "a b";
    // The excluded text is added in brackets as typed: the blank replacement and the
    // special-character table leave it alone.
    QTest::newRow("exclude text keeps its space and is not encoded")
        << o << search + "x+-(a b)&search_option=1&RPP=50";
    // A row keeps its own copy of the record, so o can be changed and used again.
    o.text_exc = "a&b";
    QTest::newRow("exclude text is not escaped") << o << search + "x+-(a&b)&search_option=1&RPP=50";

    const auto category = [](const QString& value) {
        SearchOptions c = words("x");
        c.category = value;
        return c;
    };
    QTest::newRow("category name")
        << category("Coins") << search + "x&search_option=1&C=11116&RPP=50";
    // The lookup takes the first entry with this name, so the order of the list matters.
    QTest::newRow("duplicate category name: first wins")
        << category("Books") << search + "x&search_option=1&C=267&RPP=50";
    // Here the key is left out altogether, whereas an unknown name leaves &C= without a value.
    // This text matches in any case, unlike the names in the list.
    QTest::newRow("all ebay categories, any case")
        << category("ALL eBay categories") << search + "x&search_option=1&RPP=50";
    // A number is passed on as typed without a name lookup, even -1.
    QTest::newRow("-1 is a number") << category("-1") << search + "x&search_option=1&C=-1&RPP=50";
    // The number behind the bar wins: the result is 4711, though Coins alone would give 11116.
    QTest::newRow("name|number") << category("Coins|4711")
                                 << search + "x&search_option=1&C=4711&RPP=50";
    QTest::newRow("unknown name keeps the key")
        << category("Nothing") << search + "x&search_option=1&C=&RPP=50";
    QTest::newRow("case-sensitive name")
        << category("books") << search + "x&search_option=1&C=&RPP=50";

    const auto region = [](const QString& value) {
        SearchOptions r = words("x");
        r.region = value;
        return r;
    };
    QTest::newRow("All eBay Regions adds nothing")
        << region("All eBay Regions") << search + "x&search_option=1&RPP=50";
    // Only the exact spelling leaves the region out. In lower case it is treated as a name, not
    // found, and leaves &R= empty.
    QTest::newRow("All eBay Regions in another case")
        << region("all ebay regions") << search + "x&search_option=1&RPP=50&R=";
    // The expected 16 differs from the 15 for New York, so the two spellings are separate entries
    // and must not be merged.
    QTest::newRow("region lookup is case-sensitive")
        << region("new york") << search + "x&search_option=1&RPP=50&R=16";

    SearchOptions c = words("x");
    c.country = "Atlantis";
    QTest::newRow("unknown country keeps the key") << c << search + "x&search_option=1&RPP=50&K=";
    c.country = "United Kingdom";
    QTest::newRow("duplicate country: first wins") << c << search + "x&search_option=1&RPP=50&K=3";

    // Goes one step past both ends of the valid positions 0 to 3. For -1 and 4, what sortOrderAt
    // returns must add no &S key.
    for (int sort = -1; sort <= 4; ++sort) {
        SearchOptions s = words("x");
        s.sort_property = sortOrderAt(sort);
        const QString key = sort >= 0 && sort <= 3 ? "&S" + QString::number(sort) : QString();
        QTest::addRow("sort %d", sort) << s << search + "x&search_option=1&RPP=50" + key;
    }

    SearchOptions done = words("x");
    done.search_completed = true;
    QTest::newRow("completed")
        << done
        << "http://search-completed.ebay.com/search/search.dll?MfcISAPICommand=GetResult&Q=x"
           "&search_option=1&RPP=50";
    // search_completed is still set from the row above, so this shows the stores host taking
    // precedence over the completed one.
    done.web_site = "eBay - Stores";
    QTest::newRow("stores ignore completed")
        << done << "http://search.stores.ebay.com/search/search.dll?&Q=x&search_option=1&RPP=50";
    // A site key that matches no known site falls back to the normal eBay search and does not give
    // an empty address.
    SearchOptions unknownSite = words("x");
    unknownSite.web_site = "--- other auction sites ---";
    QTest::newRow("unlisted site key searches eBay")
        << unknownSite << search + "x&search_option=1&RPP=50";

    SearchOptions flags = words("x");
    flags.paypal = true;
    QTest::newRow("paypal") << flags << search + "x&search_option=1&RPP=50&pt=2";
    // Flags of the previous row are reset before new ones are set, so an address holds only the
    // parts its row is named after.
    flags.paypal = false;
    flags.buy_it_now = true;
    QTest::newRow("buy it now") << flags << search + "x&search_option=1&RPP=50&itf=2";
    flags.title_desc = true;
    flags.buy_it_now = false;
    flags.price_max = "9";
    QTest::newRow("max price and title/description")
        << flags << search + "x&search_option=1&RPP=50&HI=9&TD";
}

void tst_SearchUrl::ebayAddress()
{
    QFETCH(SearchOptions, options);
    QFETCH(QString, expected);
    QCOMPARE(Q::Func_GetEbaySearchURL(m_classic, m_us, options), expected);
    // The general function must reach the same address as the eBay one, also for the stores and
    // unlisted site keys among the rows.
    QCOMPARE(Q::Func_GetSearchURL(m_classic, m_us, options), expected);
}

void tst_SearchUrl::otherSites_data()
{
    QTest::addColumn<SearchOptions>("options");
    QTest::addColumn<QString>("expected");

    // Starts from everyOption(), so prices, region and flags are set although these sites have no
    // key for them. The exact comparison then shows that they are left out.
    const auto site = [](const QString& key, const QString& text, bool completed = false,
                          const QString& rows = "25") {
        SearchOptions o = everyOption();
        o.web_site = key;
        o.phrase_1 = text;
        o.search_completed = completed;
        o.records_per_page = rows;
        return o;
    };

    // The seller name goes in as typed, with its blanks and &.
    QTest::newRow("seller, current")
        << site("ebay - seller", "joe & co")
        << "http://cgi6.ebay.com/ws/eBayISAPI.dll?ViewSellersOtherItems&include=0&userid=joe & co"
           "&sort=3&rows=25&since=-1&rd=1";
    // The site key matches in any case. A completed search changes the command and the order of
    // the keys, and since goes from -1 to 30.
    QTest::newRow("seller with capitals, completed")
        << site("eBay - SELLER", "joe", true)
        << "http://cgi6.ebay.com/ws/eBayISAPI.dll?MfcISAPICommand=ViewListedItems&userid=joe"
           "&include=0&since=30&sort=3&rows=25";
    // Empty rows keep the key without a value; no default is filled in. The 0 is the completed
    // flag, that is, false.
    QTest::newRow("seller, empty rows")
        << site("ebay - seller", "joe", 0, "")
        << "http://cgi6.ebay.com/ws/eBayISAPI.dll?ViewSellersOtherItems&include=0&userid=joe"
           "&sort=3&rows=&since=-1&rd=1";
    QTest::newRow("buyer, current")
        << site("ebay - buyer", "ann")
        << "http://cgi.ebay.com/aw-cgi/eBayISAPI.dll?MfcISAPICommand=ViewBidItems&userid=ann"
           "&completed=0&sort=3&all=1&rows=25";
    // For a buyer the completed flag just turns completed=0 into completed=1; host and command
    // stay as they are.
    QTest::newRow("buyer, completed")
        << site("ebay - buyer", "ann", true, "200")
        << "http://cgi.ebay.com/aw-cgi/eBayISAPI.dll?MfcISAPICommand=ViewBidItems&userid=ann"
           "&completed=1&sort=3&all=1&rows=200";
    // The completed flag and the row count leave no trace here: the address ends with the item
    // number.
    QTest::newRow("item number") << site("ebay - item number", "123456",
        true) << "http://cgi.ebay.com/aw-cgi/eBayISAPI.dll?MfcISAPICommand=ViewItem&item=123456";
    QTest::newRow("amazon auctions keep blanks")
        << site("amazon - auctions", "old maps")
        << "http://s1.amazon.com/exec/varzea/search-handle-url/ix%3Dauction%26fqp%3Dkeywords%01"
           "old maps";
    QTest::newRow("amazon zshops")
        << site("Amazon - zShops", "old maps")
        << "http://s1.amazon.com/exec/varzea/search-handle-url/ix%3Dfixed-price%26fqp%3Dkeywords"
           "%01old maps";
    QTest::newRow("yahoo keeps blanks") << site("yahoo - auctions",
        "old maps") << "http://search.auctions.yahoo.com/search/auc?p=old maps&alocale=1us&acc=us";

    // Half.com takes its product from the category name and not from a category number, so each
    // row swaps the name and keeps the rest.
    const auto half = [&site](const QString& category) {
        SearchOptions o = site("half.com", "star wars");
        o.category = category;
        return o;
    };
    const QString halfStart
        = "http://search.half.ebay.com/search/search.jsp?nthTime=1&keyword=star+wars";
    // The product is not always the category in lower case: DVDs/Movies gives videos and Video
    // Games gives games, so these names need a mapping of their own.
    QTest::newRow("half dvds") << half("DVDs/Movies") << halfStart + "&product=videos";
    QTest::newRow("half all") << half("All Half.com Categories") << halfStart + "&product=all";
    QTest::newRow("half empty category") << half("") << halfStart + "&product=all";
    // Half.com categories match in any case, unlike the names in the eBay category list.
    QTest::newRow("half books any case") << half("BOOKS") << halfStart + "&product=books";
    QTest::newRow("half music") << half("Music") << halfStart + "&product=music";
    QTest::newRow("half games") << half("Video Games") << halfStart + "&product=games";
    QTest::newRow("half computers") << half("Computers") << halfStart + "&product=computers";
    QTest::newRow("half electronics") << half("Electronics") << halfStart + "&product=electronics";
    QTest::newRow("half everything else")
        << half("Everything Else") << halfStart + "&product=everything_else";
    QTest::newRow("half sporting goods")
        << half("Sporting Goods") << halfStart + "&product=sporting_goods";
    QTest::newRow("half trading cards")
        << half("Trading Cards") << halfStart + "&product=trading_cards";
    SearchOptions halfSpecial = half("Music");
    halfSpecial.phrase_1 = "a&b  c";
    // Each blank becomes its own plus, so two blanks stay two, and & goes in unescaped.
    QTest::newRow("half: spaces alone are replaced")
        << halfSpecial
        << "http://search.half.ebay.com/search/search.jsp?nthTime=1&keyword=a&b++c&product=music";
}

void tst_SearchUrl::otherSites()
{
    QFETCH(SearchOptions, options);
    QFETCH(QString, expected);
    QCOMPARE(Q::Func_GetSearchURL(m_classic, m_us, options), expected);
}

void tst_SearchUrl::codes_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("number") << "category"
                            << "US"
                            << "11116"
                            << "11116";
    QTest::newRow("signed number") << "category"
                                   << "US"
                                   << "+5"
                                   << "+5";
    // A sign without digits counts as a name, which is looked up and not found.
    QTest::newRow("sign alone is a name") << "category"
                                          << "US"
                                          << "-"
                                          << "";
    QTest::newRow("empty") << "category"
                           << "US"
                           << ""
                           << "";
    // What follows the first bar is returned as it stands, even if it holds another bar and is no
    // number.
    QTest::newRow("bar: first bar splits") << "category"
                                           << "US"
                                           << "A|1|2"
                                           << "1|2";
    // The bar alone decides: nothing follows it, so the result is empty, although the name Coins
    // has a number.
    QTest::newRow("bar with nothing after") << "category"
                                            << "US"
                                            << "Coins|"
                                            << "";
    QTest::newRow("US name") << "category"
                             << "US"
                             << "Coins"
                             << "11116";
    // A country's own names are found only while that country is current: Münzen gives 11116 for
    // DE but nothing for US.
    QTest::newRow("German name while Germany is current") << "category"
                                                          << "DE"
                                                          << "Münzen"
                                                          << "11116";
    // In the German list this row has the number -1, which the classic address would pass on as it
    // is.
    QTest::newRow("German all-categories row while Germany is current")
        << "category"
        << "DE"
        << "Alle Kategorien (ebay.de)"
        << "-1";
    QTest::newRow("German name while the US is current") << "category"
                                                         << "US"
                                                         << "Münzen"
                                                         << "";
    QTest::newRow("US table wins over the country table") << "category"
                                                          << "UK"
                                                          << "Coins"
                                                          << "11116";
    // The country only fills its column from here on, since the region and country lookups do not
    // take it.
    QTest::newRow("region") << "region"
                            << "US"
                            << "New York"
                            << "15";
    QTest::newRow("region unknown") << "region"
                                    << "US"
                                    << "Paris"
                                    << "";
    QTest::newRow("region empty") << "region"
                                  << "US"
                                  << ""
                                  << "";
    QTest::newRow("country") << "country"
                             << "US"
                             << "United States"
                             << "1";
    QTest::newRow("country case-sensitive") << "country"
                                            << "US"
                                            << "united states"
                                            << "";
}

void tst_SearchUrl::codes()
{
    QFETCH(QString, function);
    QFETCH(QString, country);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    // Only the category lookup depends on the current country. Any function text other than
    // category or region runs the country lookup.
    if (function == "category")
        QCOMPARE(Q::Func_GetCategoryNumber(m_classic, country, value), expected);
    else if (function == "region")
        QCOMPARE(Q::Func_GetRegionCode(m_classic, value), expected);
    else
        QCOMPARE(Q::Func_GetCountryCode(m_classic, value), expected);
}

void tst_SearchUrl::countryAddresses_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("start");

    QTest::newRow("Australia search") << "Australia"
                                      << "ebay"
                                      << "http://search.ebay.com.au/";
    QTest::newRow("Germany stores") << "Germany"
                                    << "ebay - stores"
                                    << "http://search.stores.ebay.de/";
    QTest::newRow("Italy seller") << "Italy"
                                  << "ebay - seller"
                                  << "http://cgi6.ebay.it/";
    QTest::newRow("UK buyer") << "United Kingdom"
                              << "ebay - buyer"
                              << "http://cgi.ebay.co.uk/";
    QTest::newRow("Canada item") << "Canada"
                                 << "ebay - item number"
                                 << "http://cgi.ebay.ca/";
    // A country without a host of its own ends up at the US host and not at an empty address.
    QTest::newRow("unknown country searches the US") << "France"
                                                     << "ebay"
                                                     << "http://search.ebay.com/";
    QTest::newRow("Half.com is fixed") << "Germany"
                                       << "half.com"
                                       << "http://search.half.ebay.com/";
}

void tst_SearchUrl::countryAddresses()
{
    QFETCH(QString, country);
    QFETCH(QString, site);
    QFETCH(QString, start);
    SearchOptions o = words("x");
    o.web_site = site;
    // The country passed to the call picks the host. The country option inside the record is
    // something else: it adds the &K= part and stays at its default here.
    const QString address = Q::Func_GetSearchURL(m_classic, SiteConfig::countryCodeOf(country), o);
    // Only the start is compared, because the country changes just the host. On failure the
    // message shows the whole address.
    QVERIFY2(address.startsWith(start), qPrintable(address));
}

void tst_SearchUrl::keysComeFromTheResourceFile()
{
    const SearchOptions o = words("x");
    QByteArray changed = queryTestResourceFile();
    // The key is changed in the file data alone, so finding &NEW= in the address shows that it is
    // read from there and not fixed in the code.
    changed.replace("&Q=", "&NEW=");
    const SiteConfig site = TestSite::config(TestSite::shippedProfile("classic"), changed);
    QCOMPARE(Q::Func_GetEbaySearchURL(site, m_us, o),
        "http://search.ebay.com/search/search.dll?&NEW=x&search_option=1&RPP=50");

    // Without keys every key is empty text and every special character is dropped.
    QByteArray listsOnly = queryTestResourceFile();
    // Cuts at the query line but keeps the line break before it, hence the + 2. The marker must be
    // present in the data: without it indexOf gives -1 and a single byte would remain.
    listsOnly.truncate(listsOnly.indexOf("\r\nquery\r\n") + 2);
    const SiteConfig bare = TestSite::config(TestSite::shippedProfile("classic"), listsOnly);
    // The values run together without their keys: 2 for any words, 267, 100, 5, 10.50, 15 and 3.
    // The parts &search_option=, &pt=2 and &itf=2 remain, so they do not come from the removed
    // section. Dropping & leaves two blanks, which give the two commas in (red,,blue).
    QCOMPARE(Q::Func_GetEbaySearchURL(bare, m_us, everyOption()),
        "http://search.ebay.com/search/search.dll?(red,,blue)+-(green tea)&search_option=2267100"
        "510.5015"
        "3&pt=2&itf=2");
}

void tst_SearchUrl::recordIsNotChanged()
{
    const SearchOptions o = everyOption();
    SearchOptions copy = o;
    // The addresses are ignored; what counts is the record afterwards. Both profiles get the same
    // copy, so a change made by either would show.
    Q::Func_GetSearchURL(m_classic, m_us, copy);
    Q::Func_GetSearchURL(m_today, m_us, copy);
    // These three values are reworked on their way into an address: the text is escaped, Books
    // becomes 267, and 100 becomes 120 under today's profile. Doing that in place would show here.
    QCOMPARE(copy.phrase_1, o.phrase_1);
    QCOMPARE(copy.category, o.category);
    QCOMPARE(copy.records_per_page, o.records_per_page);
}

void tst_SearchUrl::todayAddress_data()
{
    QTest::addColumn<SearchOptions>("options");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("expected");
    const QString sch = "https://www.ebay.com/sch/i.html?_nkw=";

    // The words are joined first and form-encoded as a whole, so (red,&,blue) becomes
    // %28red%2C%26%2Cblue%29, brackets and commas included. Here & stays an & and is not turned
    // into <and>. PayPal, region and country have no part in the address.
    QTest::newRow("every option the site still has") << everyOption() << "US"
                                                     << sch
            + "%28red%2C%26%2Cblue%29&_ex_kw=green+tea&_sacat=267&_ipg=120&_udlo=5&_udhi=10.50"
              "&LH_TitleDesc=1&_sop=16&LH_BIN=1";
    // The category is written even when none is chosen, as _sacat=0, where the classic address
    // leaves its key out. The default of 50 rows becomes 60.
    QTest::newRow("never edited record: all categories, 60 a page, ending first")
        << SearchOptions() << "US" << sch + "&_sacat=0&_ipg=60&_sop=1";
    QTest::newRow("all words") << words("a b c", All) << "US" << sch + "a+b+c&_sacat=0&_ipg=60";
    QTest::newRow("any words as (a,b)")
        << words("a b c", Any) << "US" << sch + "%28a%2Cb%2Cc%29&_sacat=0&_ipg=60";
    QTest::newRow("exact phrase in quotes")
        << words("a b c", Exact) << "US" << sch + "%22a+b+c%22&_sacat=0&_ipg=60";
    QTest::newRow("words are form-encoded") << words("50% off & more?=#", All) << "US"
                                            << sch + "50%25+off+%26+more%3F%3D%23&_sacat=0&_ipg=60";
    // The encoding works on UTF-8 bytes: ü gives two, %C3%BC, and € gives three, %E2%82%AC.
    QTest::newRow("non-ASCII words") << words(QString::fromUtf8("Bücher €"), All) << "DE"
                                     << "https://www.ebay.de/sch/i.html?_nkw=B%C3%BCcher+%E2%82%AC"
                                        "&_sacat=0&_ipg=60";

    // The page size ends up as 60, 120 or 240 in these rows, whatever the record asks for. Text
    // that is no number gives 60 and is not passed on.
    const auto records = [](const QString& n) {
        SearchOptions o = words("x");
        o.records_per_page = n;
        return o;
    };
    QTest::newRow("25 a page rounds to 60") << records("25") << "US" << sch + "x&_sacat=0&_ipg=60";
    QTest::newRow("100 a page rounds to 120")
        << records("100") << "US" << sch + "x&_sacat=0&_ipg=120";
    QTest::newRow("200 a page rounds to 240")
        << records("200") << "US" << sch + "x&_sacat=0&_ipg=240";
    QTest::newRow("no number a page: the first choice")
        << records("many") << "US" << sch + "x&_sacat=0&_ipg=60";

    SearchOptions completed = words("x");
    completed.search_completed = true;
    // Unlike the classic completed search, this one stays on the normal host of the country and
    // just adds LH_Complete=1.
    QTest::newRow("completed auctions on the same host")
        << completed << "UK"
        << "https://www.ebay.co.uk/sch/i.html?_nkw=x&_sacat=0&_ipg=60&LH_Complete=1";
    SearchOptions stores = words("x");
    stores.web_site = "eBay - Stores";
    QTest::newRow("stores search is the search") << stores << "US" << sch + "x&_sacat=0&_ipg=60";
    SearchOptions foreign = words("x");
    foreign.category = "-1";
    // The classic address passes -1 on as it is; here it has to become 0.
    QTest::newRow("-1 means all categories") << foreign << "IT"
                                             << "https://www.ebay.it/sch/i.html?_nkw=x&_sacat=0"
                                                "&_ipg=60";
    SearchOptions barred = words("x");
    barred.category = "My lamps|12345";
    QTest::newRow("typed category number") << barred << "US" << sch + "x&_sacat=12345&_ipg=60";
    SearchOptions gone = words("x");
    gone.paypal = true;
    gone.region = "New York";
    gone.country = "United Kingdom";
    // These options are dropped without a word: todayAddress() also checks that the refusal is
    // empty.
    QTest::newRow("PayPal, region and country add nothing")
        << gone << "US" << sch + "x&_sacat=0&_ipg=60";
}

void tst_SearchUrl::todayAddress()
{
    QFETCH(SearchOptions, options);
    QFETCH(QString, country);
    QFETCH(QString, expected);
    QCOMPARE(Q::Func_GetSearchURL(m_today, country, options), expected);
    // A search that has an address must not be refused as well.
    QVERIFY(Q::Func_SearchRefusal(m_today, country, options).isEmpty());
}

void tst_SearchUrl::todayOtherSites_data()
{
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("completed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("refusal");

    // Here the seller name is form-encoded, while the classic address takes it as typed. The 60
    // comes from the default of 50 rows.
    QTest::newRow("seller") << "ebay - seller"
                            << "john doe&co" << false
                            << "https://www.ebay.com/sch/i.html?_ssn=john+doe%26co&_ipg=60"
                            << "";
    QTest::newRow("seller, completed")
        << "eBay - Seller"
        << "jd" << true << "https://www.ebay.com/sch/i.html?_ssn=jd&LH_Complete=1&_ipg=60"
        << "";
    // Blanks around the number are removed before it is checked for digits, so this one passes.
    QTest::newRow("item number") << "ebay - item number"
                                 << " 123456789012 " << false
                                 << "https://www.ebay.com/itm/123456789012"
                                 << "";
    // The number becomes part of the path, where slashes and dots would lead to another page. Such
    // text therefore gives no address at all.
    QTest::newRow("item number that is no number") << "ebay - item number"
                                                   << "12/../../x" << false << ""
                                                   << "An item number is made of digits only.";
    // From here on the rows expect an empty address and the reason for it, so that a caller has
    // something to show.
    QTest::newRow("buyer") << "ebay - buyer"
                           << "jd" << false << ""
                           << "The auction site shows a buyer's bids only to the buyer, after "
                              "signing in.";
    QTest::newRow("Half.com") << "half.com"
                              << "dune" << false << ""
                              << "Half.com closed in 2017.";
    QTest::newRow("Amazon auctions") << "amazon - auctions"
                                     << "lamp" << false << ""
                                     << "Amazon closed its auctions long ago.";
    QTest::newRow("Amazon zShops") << "amazon - zshops"
                                   << "lamp" << false << ""
                                   << "Amazon closed zShops long ago.";
    QTest::newRow("Yahoo") << "yahoo - auctions"
                           << "lamp" << false << ""
                           << "Yahoo closed its auctions in the United States long ago.";
}

void tst_SearchUrl::todayOtherSites()
{
    QFETCH(QString, site);
    QFETCH(QString, text);
    QFETCH(bool, completed);
    QFETCH(QString, expected);
    QFETCH(QString, refusal);
    SearchOptions o = words(text);
    o.web_site = site;
    o.search_completed = completed;
    // In each row exactly one of address and refusal is empty, so a site that is refused must not
    // return part of an address.
    QCOMPARE(Q::Func_GetSearchURL(m_today, m_us, o), expected);
    QCOMPARE(Q::Func_SearchRefusal(m_today, m_us, o), refusal);
    // The classic addresses of the same searches are all there.
    QVERIFY(!Q::Func_GetSearchURL(m_classic, m_us, o).isEmpty());
}

// Runs without a GUI. The .moc include has to follow because the Q_OBJECT class is defined in a
// source file and not in a header.
QTEST_GUILESS_MAIN(tst_SearchUrl)
#include "tst_searchurl.moc"
