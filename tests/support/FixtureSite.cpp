// SPDX-License-Identifier: GPL-3.0-or-later
#include "FixtureSite.h"

#include "WaitUntil.h"

#include <QBuffer>
#include <QFile>
#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

namespace {

// Plays a family of auction and shop sites from one HTTP server on the local machine, so that
// tests can browse without the network. start() has to succeed first, because the port it obtains
// is part of the addresses that the other methods build. A request is told apart by its Host
// header, logged, and then answered by the test's override or by a page generated from host, path
// and query. The generated links lead back to the same server, so a test can follow them. Tests
// then look through the log or wait for an entry to appear in it.
const QStringList kCountries = { QStringLiteral("US"), QStringLiteral("AU"), QStringLiteral("CA"),
    QStringLiteral("IT"), QStringLiteral("DE"), QStringLiteral("UK") };

// Host roles built on a country's domain, as in the shipped classic profile.
const QList<QPair<QString, QString>> kEbayRoles = {
    { QStringLiteral("search"), QStringLiteral("search.{domain}") },
    { QStringLiteral("completed_search"), QStringLiteral("search-completed.{domain}") },
    { QStringLiteral("stores_search"), QStringLiteral("search.stores.{domain}") },
    { QStringLiteral("seller_listings"), QStringLiteral("cgi6.{domain}") },
    { QStringLiteral("bid_list"), QStringLiteral("cgi.{domain}") },
    { QStringLiteral("item"), QStringLiteral("cgi.{domain}") },
    { QStringLiteral("item_listing"), QStringLiteral("cgi6.{domain}") },
    { QStringLiteral("feedback"), QStringLiteral("feedbackprofile.{domain}") },
    { QStringLiteral("member_page"), QStringLiteral("members.{domain}") },
    { QStringLiteral("contact"), QStringLiteral("contact.{domain}") },
    { QStringLiteral("sign_in"), QStringLiteral("signin.{domain}") },
    { QStringLiteral("main_page"), QStringLiteral("www.{domain}") },
    { QStringLiteral("listings"), QStringLiteral("listings.{domain}") },
};

// Upper-cases the code and falls back to US for one that is not in kCountries: "uk" gives "UK",
// "fr" gives "US". The tables keyed by country rely on this, since they have no default of their
// own.
QString normalCountry(const QString& country)
{
    const QString code = country.toUpper();
    return kCountries.contains(code) ? code : QStringLiteral("US");
}

// Escapes double quotes as well as angle brackets and ampersands, so the result fits both in text
// and inside a quoted href, where "&item=" has to become "&amp;item=".
QString esc(const QString& text)
{
    return text.toHtmlEscaped();
}

// Query value by key, keys compared without regard to case (eBay's own links vary).
QString queryValue(const QString& query, const QString& key)
{
    // The first matching key wins. A missing key and a key with an empty value both come back as
    // an empty string, so callers test isEmpty() to choose their default. Percent escapes are
    // decoded, but a plus sign stays a plus sign.
    const QUrlQuery q(query);
    for (const auto& item : q.queryItems(QUrl::FullyDecoded)) {
        if (item.first.compare(key, Qt::CaseInsensitive) == 0)
            return item.second;
    }
    return QString();
}

// One row of the fixed item list. The strings are literals, so the pointers stay good for the
// whole run.
struct CatalogueItem {
    const char* number;
    // A null title stands for the generated one from longTitle(), so read it through
    // catalogueTitle().
    const char* title;
    // Tells itemPage() how to mark the item's picture: "name", "alt" or "anchor"; other words give
    // a picture without a mark.
    const char* photo;
    const char* seller;
};

// Repeats a 45-character piece until it reaches 300 or more: six pieces make 270, the seventh 315,
// and the cut at 300 drops the last 15 characters. The title therefore ends in the middle of a
// word.
QString longTitle()
{
    QString t;
    const QString piece = QStringLiteral("Very long title of a job lot with many words ");
    while (t.size() < 300)
        t += piece;
    t.truncate(300);
    return t;
}

// Numbers starting with 1 appear on the first result page and those starting with 2 on later ones.
// The list is a constant static, so the pointers that findItem() hands out do not dangle.
const QList<CatalogueItem>& catalogue()
{
    static const QList<CatalogueItem> items = {
        { "1001", "Brass ship's compass, 1920s", "name", "harbour_finds" },
        { "1002", "Leica M3 rangefinder camera body", "alt", "lens_and_light" },
        { "1003", "Hornby OO gauge steam locomotive", "anchor", "railway_attic" },
        { "1004", "Box of assorted postcards", "none", "harbour_finds" },
        { "1005", "Tin robot <script>alert('x')</script> with <b>box</b>", "name", "odd_lots" },
        { "1006", nullptr, "none", "odd_lots" }, // the 300-character title
        { "1007", "Silver pocket watch", "alt", "harbour_finds" },
        { "2001", "Oak writing slope", "name", "railway_attic" },
        { "2002", "Pair of Victorian candlesticks", "anchor", "lens_and_light" },
        { "2003", "Enamel advertising sign", "none", "odd_lots" },
    };
    return items;
}

// Returns null for a number that is not in the catalogue; callers must allow for that, as item
// pages are also served for unknown numbers.
const CatalogueItem* findItem(const QString& number)
{
    for (const CatalogueItem& item : catalogue()) {
        if (number == QLatin1String(item.number))
            return &item;
    }
    return nullptr;
}

// The title is escaped here but the body goes in as it is. Pass the title raw, since escaping it
// beforehand would show entities to the reader, and escape foreign text in the body before the
// call.
QByteArray htmlPage(const QString& title, const QString& body)
{
    return (QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>")
        + esc(title) + QStringLiteral("</title></head>\n<body>\n") + body
        + QStringLiteral("\n</body></html>\n"))
        .toUtf8();
}

// Removes "&key=value" from a raw query so that the next link does not repeat it.
QString withoutKey(QString query, const QString& key)
{
    // Takes the ampersand in front along with the pair: "&query=lamp&pgn=2" without "pgn" leaves
    // "&query=lamp". The key's case matters here, unlike in queryValue().
    query.remove(QRegularExpression(
        QStringLiteral("&?") + QRegularExpression::escape(key) + QStringLiteral("=[^&]*")));
    return query;
}

}

QString FixtureRequest::hostName() const
{
    // Cuts at the last colon, so "cgi.ebay-us.localhost:8080" becomes "cgi.ebay-us.localhost". A
    // host without a port is returned whole.
    const int colon = host.lastIndexOf(QLatin1Char(':'));
    return colon < 0 ? host : host.left(colon);
}

FixtureSite::FixtureSite(QObject* parent)
    : QAbstractHttpServer(parent)
{
    // Makes the type known to Qt's meta-object system, so that a signal argument of this type can
    // be stored in a QVariant or queued.
    qRegisterMetaType<FixtureRequest>();
}

FixtureSite::~FixtureSite() = default;

bool FixtureSite::start()
{
    // Port 0 asks the system for a free port, and 0 as the result means that listening failed. A
    // second call after success keeps the port, so addresses already handed out stay valid; after
    // a failure it tries again.
    if (m_port == 0)
        m_port = listen(QHostAddress::LocalHost, 0);
    return m_port != 0;
}

// With port 8080, "uk" gives "ebay-uk.localhost:8080". The port is part of the result, and it is
// still 0 before start().
QString FixtureSite::domain(const QString& country) const
{
    return QStringLiteral("ebay-%1.localhost:%2").arg(normalCountry(country).toLower()).arg(m_port);
}

// Gives host and port for a role. The eBay roles put the country's domain into their pattern, so
// "bid_list" for DE on port 8080 is "cgi.ebay-de.localhost:8080"; the roles below the loop ignore
// the country. An unknown role gives a null string.
QString FixtureSite::host(const QString& role, const QString& country) const
{
    for (const auto& r : kEbayRoles) {
        if (r.first == role)
            return QString(r.second).replace(QStringLiteral("{domain}"), domain(country));
    }
    const QString port = QString::number(m_port);
    if (role == QLatin1String("half"))
        return QStringLiteral("half.ebay.localhost:") + port;
    if (role == QLatin1String("amazon"))
        return QStringLiteral("amazon.localhost:") + port;
    if (role == QLatin1String("yahoo_search"))
        return QStringLiteral("search.auctions.yahoo.localhost:") + port;
    if (role == QLatin1String("paypal"))
        return QStringLiteral("paypal.localhost:") + port;
    if (role == QLatin1String("yahoo_domain"))
        return QStringLiteral("auctions.yahoo.localhost:") + port;
    if (role == QLatin1String("promo_hub"))
        return QStringLiteral("hub.ebay.localhost:") + port;
    if (role == QLatin1String("promo_host"))
        return QStringLiteral("pages.ebay.localhost:") + port;
    return QString();
}

// Takes a host name without a port, because the port is added here. What host() and domain()
// return already has one and must not be passed in. The path needs its leading slash.
QUrl FixtureSite::url(const QString& hostName, const QString& pathAndQuery) const
{
    // The path goes in last: a percent escape in it, such as "%20", would otherwise be taken for a
    // place marker by a later arg().
    return QUrl(QStringLiteral("http://%1:%2%3").arg(hostName).arg(m_port).arg(pathAndQuery));
}

// Without a photo word the key is left out, and itemPage() then takes the word from the catalogue,
// or "none" for an unknown item.
QUrl FixtureSite::itemUrl(const QString& item, const QString& country, const QString& photo) const
{
    QString address = QStringLiteral("http://") + host(QStringLiteral("item"), country)
        + QStringLiteral("/ws/eBayISAPI.dll?ViewItem&item=") + item;
    if (!photo.isEmpty())
        address += QStringLiteral("&photo=") + photo;
    return QUrl(address);
}

// The text is percent-encoded so that it stays one value: "salt & pepper" is sent as
// "salt%20%26%20pepper", where a bare ampersand would end the query key early.
QUrl FixtureSite::searchUrl(const QString& text, const QString& country) const
{
    return QUrl(QStringLiteral("http://") + host(QStringLiteral("search"), country)
        + QStringLiteral("/search/search.dll?&ht=1&query=")
        + QString::fromLatin1(QUrl::toPercentEncoding(text)) + QStringLiteral("&search_option=1"));
}

QString FixtureSite::titlePrefix(const QString& country)
{
    // Lengths follow the title reader's table: 6, 12, 9, 9, 13, 6 characters.
    static const QHash<QString, QString> prefixes = {
        { QStringLiteral("US"), QStringLiteral("eBay: ") },
        { QStringLiteral("UK"), QStringLiteral("eBay.co.uk: ") },
        { QStringLiteral("CA"), QStringLiteral("eBay.ca: ") },
        { QStringLiteral("AU"), QStringLiteral("eBay AU: ") },
        { QStringLiteral("IT"), QStringLiteral("eBay Italia: ") },
        { QStringLiteral("DE"), QStringLiteral("eBay: ") },
    };
    // normalCountry() returns one of the six keys above, so the lookup does not come back empty.
    return prefixes.value(normalCountry(country));
}

// One fixed moment, 15 December 2026 at 18:30, in each country's notation: month first for US and
// CA, digits only for DE, the Italian month name for IT, day first for UK and AU. Being constant,
// it keeps page titles the same from run to run.
QString FixtureSite::endTimeText(const QString& country)
{
    const QString code = normalCountry(country);
    if (code == QLatin1String("US") || code == QLatin1String("CA"))
        return QStringLiteral("Dec-15-26 18:30:00");
    if (code == QLatin1String("DE"))
        return QStringLiteral("15.12.26 18:30:00");
    if (code == QLatin1String("IT"))
        return QStringLiteral("15-dic-26 18:30:00");
    return QStringLiteral("15-Dec-26 18:30:00");
}

// The zone abbreviation that closes an item page's title. itemPage() searches for this same text
// when a request asks for another zone.
QString FixtureSite::zone(const QString& country)
{
    static const QHash<QString, QString> zones = {
        { QStringLiteral("US"), QStringLiteral("PST") },
        { QStringLiteral("UK"), QStringLiteral("GMT") },
        { QStringLiteral("CA"), QStringLiteral("EST") },
        { QStringLiteral("AU"), QStringLiteral("AEDST") },
        { QStringLiteral("IT"), QStringLiteral("CET") },
        { QStringLiteral("DE"), QStringLiteral("MEZ") },
    };
    return zones.value(normalCountry(country));
}

// Builds the older form of title, from which number, end time and zone can be read. US, "Silver
// pocket watch" and "1007" give "eBay: Silver pocket watch (item 1007 end time Dec-15-26 18:30:00
// PST)". For DE the words are "Artikel" and "endet", for IT "oggetto" and "scade il"; the other
// countries share the English ones.
QString FixtureSite::itemPageTitle(
    const QString& country, const QString& title, const QString& item)
{
    const QString code = normalCountry(country);
    QString itemMarker = QStringLiteral(" (item ");
    QString endMarker = QStringLiteral(" end time ");
    if (code == QLatin1String("IT")) {
        itemMarker = QStringLiteral(" (oggetto ");
        endMarker = QStringLiteral(" scade il ");
    } else if (code == QLatin1String("DE")) {
        itemMarker = QStringLiteral(" (Artikel ");
        endMarker = QStringLiteral(" endet ");
    }
    return titlePrefix(code) + title + itemMarker + item + endMarker + endTimeText(code)
        + QLatin1Char(' ') + zone(code) + QLatin1Char(')');
}

// An unknown number gives a null string, which todayItemUrl() takes as a sign to leave the title
// part out of the address.
QString FixtureSite::catalogueTitle(const QString& item)
{
    const CatalogueItem* found = findItem(item);
    if (!found)
        return QString();
    return found->title ? QString::fromUtf8(found->title) : longTitle();
}

// Unlike catalogueTitle(), this has an answer for unknown numbers too, so an item page can name a
// seller for them.
QString FixtureSite::catalogueSeller(const QString& item)
{
    const CatalogueItem* found = findItem(item);
    return found ? QString::fromLatin1(found->seller) : QStringLiteral("fixture_seller");
}

// The whole log in order of arrival, pictures included. Use pageUrls() to compare against an exact
// list of pages, as pictures load in an order and number that depend on the browser.
QStringList FixtureSite::urls() const
{
    QStringList list;
    for (const FixtureRequest& r : m_requests)
        list << r.url;
    return list;
}

// Keeps the order of arrival and leaves out pictures, so the entries follow the pages that were
// asked for.
QList<FixtureRequest> FixtureSite::pageRequests() const
{
    QList<FixtureRequest> list;
    for (const FixtureRequest& r : m_requests) {
        if (!r.isPicture())
            list << r;
    }
    return list;
}

QStringList FixtureSite::pageUrls() const
{
    QStringList list;
    for (const FixtureRequest& r : m_requests) {
        if (!r.isPicture())
            list << r.url;
    }
    return list;
}

// The prefix is compared with the Host header, port and all, and its case matters. Include the dot
// to separate similar hosts: "cgi." matches "cgi.ebay-us.localhost" but not
// "cgi6.ebay-us.localhost".
QList<FixtureRequest> FixtureSite::requestsFor(const QString& hostPrefix) const
{
    QList<FixtureRequest> list;
    for (const FixtureRequest& r : m_requests) {
        if (!r.isPicture() && r.host.startsWith(hostPrefix))
            list << r;
    }
    return list;
}

// Looks for the text anywhere in the full address, including scheme, host and query. Picture
// requests count too.
bool FixtureSite::hasRequest(const QString& urlPart) const
{
    return countRequests(urlPart) > 0;
}

// The predicate sees log entries one by one, pictures included, until it accepts one; an empty log
// gives false.
bool FixtureSite::hasRequest(const Predicate& predicate) const
{
    return std::any_of(m_requests.cbegin(), m_requests.cend(), predicate);
}

int FixtureSite::countRequests(const QString& urlPart) const
{
    return int(std::count_if(m_requests.cbegin(), m_requests.cend(),
        [&](const FixtureRequest& r) { return r.url.contains(urlPart); }));
}

// The condition looks at the whole log, so a request that arrived before the call satisfies it as
// well. To wait for a repeat of the same address, compare countRequests() before and after
// instead.
bool FixtureSite::waitForRequest(const QString& urlPart, int timeoutMs) const
{
    return waitUntil([&] { return hasRequest(urlPart); }, timeoutMs);
}

bool FixtureSite::waitForRequest(const Predicate& predicate, int timeoutMs) const
{
    return waitUntil([&] { return hasRequest(predicate); }, timeoutMs);
}

// Draws a 64 by 48 picture, blue with a yellow block, and encodes it on the first call. Later
// calls return the stored bytes, so every picture address yields identical data.
QByteArray FixtureSite::photoPng()
{
    static const QByteArray png = [] {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(QColor(70, 130, 180));
        QPainter painter(&image);
        painter.fillRect(8, 8, 24, 16, QColor(250, 200, 40));
        // The painter has to let go of the image before it is saved.
        painter.end();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }();
    return png;
}

// Logs the request, then lets the override answer, and falls back to pageFor(). It returns true on
// every path, which tells the server that the request is taken care of, even where no answer is
// written.
bool FixtureSite::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    FixtureRequest r;
    // The different site names all reach this one listener, so the Host header is what tells them
    // apart. It usually carries the port, which stays in r.host.
    for (const auto& header : request.headers()) {
        if (header.first.compare("host", Qt::CaseInsensitive) == 0)
            r.host = QString::fromLatin1(header.second);
    }
    const QUrl url = request.url();
    // Path and query stay percent-encoded, so the log holds the address in the form it was sent: a
    // test looks for "%20", not for a space. The handlers decode values where they need them.
    r.path = url.path(QUrl::FullyEncoded);
    r.query = url.query(QUrl::FullyEncoded);
    r.url = QStringLiteral("http://") + r.host + r.path;
    if (url.hasQuery())
        r.url += QLatin1Char('?') + r.query;
    // Stores the name of the enum value, for example "Get" or "Post", not the upper-case word of
    // the protocol.
    r.method = QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(request.method()));

    // Browsers ask for this icon on their own. Answering before the log is written keeps such
    // requests out of the counts and emits no signal for them.
    if (r.path == QLatin1String("/favicon.ico")) {
        QHttpServerResponder responder = makeResponder(request, socket);
        responder.write(QHttpServerResponder::StatusCode::NotFound);
        return true;
    }
    // Logging comes before the answer is chosen, so requests that the override leaves hanging or
    // drops can still be found in the log.
    m_requests.append(r);
    // The override may decline a request by returning no value; the generated page is then sent as
    // if there were no override. When it does answer, requestReceived goes out before anything is
    // written, whereas for a generated page it follows the write.
    if (m_override) {
        if (const std::optional<FixtureAnswer> answer = m_override(r)) {
            emit requestReceived(r);
            // No responder is made, so nothing is sent and the client is left waiting for an
            // answer.
            if (answer->hang)
                return true;
            if (answer->drop) {
                // Closed once the server is done with the request.
                QPointer<QTcpSocket> open(socket);
                // The abort waits for the next turn of the event loop. The guarded pointer covers
                // the case that the socket is deleted in the meantime.
                QTimer::singleShot(0, this, [open] {
                    if (open)
                        open->abort();
                });
                return true;
            }
            QHttpServerResponder responder = makeResponder(request, socket);
            // A location adds the header for a redirect, but the status still comes from the
            // answer, so the override has to set a redirect status itself. An answer without one
            // is marked "no-store", so that a later visit is requested again and shows up in the
            // log.
            if (answer->location.isEmpty())
                responder.write(answer->body,
                    { { "Content-Type", "text/html; charset=utf-8" },
                        { "Cache-Control", "no-store" } },
                    QHttpServerResponder::StatusCode(answer->status));
            else
                responder.write(answer->body,
                    { { "Content-Type", "text/html; charset=utf-8" },
                        { "Location", answer->location } },
                    QHttpServerResponder::StatusCode(answer->status));
            return true;
        }
    }
    QHttpServerResponder responder = makeResponder(request, socket);
    const Page page = pageFor(r);
    responder.write(
        page.body, { { "Content-Type", page.contentType }, { "Cache-Control", "no-store" } });
    emit requestReceived(r);
    return true;
}

// Called by the server for requests that nothing else took; it answers 404 and leaves no trace in
// the log.
void FixtureSite::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket)
{
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}

// Chooses the site by host name. Pictures come first because they are served alike on every host,
// then the country sites, then the others by exact name. A host or path that nothing matches still
// gets a plain page, so a wrong link shows up in the page's text and the log, not as an HTTP
// error.
FixtureSite::Page FixtureSite::pageFor(const FixtureRequest& r) const
{
    // The lower-case copies are for comparing only. Text and identifiers shown on a page come from
    // r, which keeps the case that was sent.
    const QString hostName = r.hostName().toLower();
    const QString path = r.path.toLower();
    const QString port = QString::number(m_port);

    if (r.isPicture())
        return { photoPng(), "image/png" };

    // Takes the two letters from "search.ebay-uk.localhost" or from the bare "ebay-uk.localhost".
    // "half.ebay.localhost" has no hyphen and code, so it falls through to its own branch below.
    static const QRegularExpression ebayCountry(
        QStringLiteral("(?:^|\\.)ebay-([a-z]{2})\\.localhost$"));
    const QRegularExpressionMatch m = ebayCountry.match(hostName);
    if (m.hasMatch()) {
        // A "country" key in the query overrides the host: "country=de" on a US host gives the
        // German page. The captured code is lower case, and normalCountry() brings it into the
        // form the tables use.
        QString country = queryValue(r.query, QStringLiteral("country"));
        if (country.isEmpty())
            country = m.captured(1);
        return ebayPage(r, normalCountry(country));
    }

    if (hostName == QLatin1String("half.ebay.localhost")) {
        // A product number asks for a single product; without one the request is treated as a
        // search.
        const QString cpid = queryValue(r.query, QStringLiteral("cpid"));
        if (!cpid.isEmpty())
            return { htmlPage(QStringLiteral("Half.com: product ") + cpid,
                QStringLiteral("<h1>Half.com product %1</h1><p>Used copies from $3.50.</p>")
                    .arg(esc(cpid))) };
        const QString keyword = queryValue(r.query, QStringLiteral("keyword"));
        QString body = QStringLiteral("<h1>Half.com results for %1</h1>\n").arg(esc(keyword));
        body += QStringLiteral(
            "<p><a id=\"half-product-1\" href=\"/products/index.cfm?cpid=31415&amp;"
            "product=books\">Dune, paperback</a></p>\n"
            "<p><a id=\"half-product-2\" href=\"/products/index.cfm?cpid=27182&amp;"
            "product=books\">Dune Messiah, hardcover</a></p>\n");
        // The keyword is percent-encoded for the address and then escaped for the markup, so "a&b"
        // is carried to the next page as "a%26b" and decodes to the same keyword there.
        body += QStringLiteral("<p><a id=\"half-next\" href=\"/search/search.jsp?nthTime=2&amp;"
                               "keyword=%1&amp;product=all\">Next page</a></p>")
                    .arg(esc(QString::fromLatin1(QUrl::toPercentEncoding(keyword))));
        return { htmlPage(QStringLiteral("Half.com: search results"), body) };
    }

    if (hostName == QLatin1String("amazon.localhost")) {
        // The item number is the second part from the end, because the address closes with a
        // slash: "/exec/varzea/ts/exchange-glance/Q01234567/" has an empty last part and
        // "Q01234567" before it.
        if (path.contains(QLatin1String("exchange-glance")))
            return { htmlPage(QStringLiteral("Amazon.com: Auctions: item ")
                    + r.path.section(QLatin1Char('/'), -2, -2),
                QStringLiteral("<h1>Amazon auction</h1><p>Current bid: $12.00</p>")) };
        const QString body = QStringLiteral(
            "<h1>Amazon auctions</h1>\n"
            "<p><a id=\"amazon-item-1\" href=\"/exec/varzea/ts/exchange-glance/Q01234567/\">Art "
            "deco table lamp</a></p>\n"
            "<p><a id=\"amazon-item-2\" href=\"/exec/varzea/ts/exchange-glance/Q07654321/\">Copper "
            "kettle</a></p>\n"
            "<p><a id=\"amazon-help\" href=\"/exec/varzea/subst/help/auctions.html\">Auctions "
            "help</a></p>");
        return { htmlPage(QStringLiteral("Amazon.com: Auctions search"), body) };
    }

    if (hostName == QLatin1String("search.auctions.yahoo.localhost")) {
        // The item links go to another host and so must name the port; both markers %1 are
        // replaced by the one arg(). The next-page link is relative and stays on this host.
        const QString body = QStringLiteral(
            "<h1>Yahoo! Auctions</h1>\n"
            "<p><a id=\"yahoo-item-1\" "
            "href=\"http://auctions.yahoo.localhost:%1/auction/a12345678\">Art deco table "
            "lamp</a></p>\n"
            "<p><a id=\"yahoo-item-2\" "
            "href=\"http://auctions.yahoo.localhost:%1/auction/b87654321\">Copper kettle</a></p>\n"
            "<p><a id=\"yahoo-next\" href=\"/search/auc?p=lamp&amp;b=51\">Next 50</a></p>")
                                 .arg(port);
        return { htmlPage(QStringLiteral("Yahoo! Auctions - search results"), body) };
    }

    // "/auction/" is 9 characters long, so mid(9) leaves "a12345678" of "/auction/a12345678".
    if (hostName == QLatin1String("auctions.yahoo.localhost")
        && path.startsWith(QLatin1String("/auction/")))
        return { htmlPage(QStringLiteral("Yahoo! Auctions - ") + r.path.mid(9),
            QStringLiteral("<h1>Yahoo! auction %1</h1><p>Current bid: $20.00</p>")
                .arg(esc(r.path.mid(9)))) };

    if (hostName == QLatin1String("paypal.localhost"))
        return { htmlPage(QStringLiteral("PayPal"), QStringLiteral("<h1>PayPal</h1>")) };

    return { htmlPage(QStringLiteral("Fixture page ") + r.path,
        QStringLiteral("<p>Fixture page for %1 on %2</p>").arg(esc(r.path), esc(r.host))) };
}

// Picks the page for one country site. Addresses known by their path are tested first, then the
// older ones, whose path is shared and whose query names the command, as in "?ViewItem&item=1001".
// The first match wins, so a new command must not be placed behind one whose word it contains.
FixtureSite::Page FixtureSite::ebayPage(const FixtureRequest& r, const QString& country) const
{
    const QString path = r.path.toLower();
    // Commands are searched for in lower case, so "ViewFeedback" and "VIEWFEEDBACK" lead to the
    // same page. Values such as user names are read from r.query, which keeps their case.
    const QString query = r.query.toLower();
    const QString userid = queryValue(r.query, QStringLiteral("userid"));

    if (path == QLatin1String("/search/search.dll"))
        return resultPage(r, country);
    // Today's forms.
    if (path == QLatin1String("/sch/i.html")) {
        // The same path serves two purposes: with a seller in "_ssn" it lists that seller's items,
        // without one it is a search.
        const QString seller = queryValue(r.query, QStringLiteral("_ssn"));
        if (seller.isEmpty())
            return todayResultPage(r, country);
        QString body = QStringLiteral("<h1>Items for sale by %1</h1>\n").arg(esc(seller));
        // These three items are listed for whichever seller is asked for, though the catalogue
        // gives them all to "harbour_finds". The older seller list below uses the same numbers and
        // link ids.
        for (const char* item : { "1001", "1004", "1007" })
            body += QStringLiteral("<p><a id=\"other-%1\" href=\"%2\">%3</a></p>\n")
                        .arg(QLatin1String(item),
                            esc(todayItemUrl(QLatin1String(item), country).toString()),
                            esc(catalogueTitle(QLatin1String(item))));
        return { htmlPage(seller + QStringLiteral(" | eBay Stores"), body) };
    }
    if (path.startsWith(QLatin1String("/itm/")))
        return itemPage(r, country);
    if (path.startsWith(QLatin1String("/fdbk/feedback_profile/"))) {
        // The prefix is 23 characters long, and what follows is the user name. It is cut from
        // r.path, not from the lower-case copy, and decoded: "odd%20lots" becomes "odd lots".
        const QString id = QUrl::fromPercentEncoding(r.path.mid(23).toUtf8());
        return { htmlPage(QStringLiteral("Feedback profile of ") + id + QStringLiteral(" | eBay"),
            QStringLiteral("<h1>Feedback Profile for %1</h1><p>Feedback score: 127 (99.2% "
                           "positive)</p>")
                .arg(esc(id))) };
    }
    if (path.startsWith(QLatin1String("/usr/"))) {
        // Same as above with a prefix of 5 characters. A query after the name is not part of
        // r.path, so the seller links of itemPage() can carry one.
        const QString id = QUrl::fromPercentEncoding(r.path.mid(5).toUtf8());
        return { htmlPage(
            id + QStringLiteral(" | eBay"), QStringLiteral("<h1>Member %1</h1>").arg(esc(id))) };
    }
    if (path == QLatin1String("/mye/myebay"))
        return { htmlPage(
            QStringLiteral("Sign in or Register | eBay"), QStringLiteral("<h1>Sign in</h1>")) };
    if (path == QLatin1String("/n/all-categories"))
        return { htmlPage(
            QStringLiteral("All Categories | eBay"), QStringLiteral("<h1>All categories</h1>")) };
    // Two commands share the list of a seller's items; both name the seller in "userid".
    if (query.contains(QLatin1String("viewsellersotheritems"))
        || query.contains(QLatin1String("viewlisteditems"))) {
        QString body = QStringLiteral("<h1>Items for sale by %1</h1>\n").arg(esc(userid));
        for (const char* item : { "1001", "1004", "1007" })
            body += itemLink(country, QLatin1String(item),
                QStringLiteral("other-") + QLatin1String(item),
                esc(catalogueTitle(QLatin1String(item))));
        return { htmlPage(QStringLiteral("eBay: Items for sale by ") + userid, body) };
    }
    // The next link encodes the user name again, since queryValue() returned it decoded.
    if (query.contains(QLatin1String("viewfeedback")))
        return { htmlPage(QStringLiteral("eBay: Feedback Profile for ") + userid,
            QStringLiteral(
                "<h1>Feedback Profile for %1</h1><p>Feedback score: 127 (99.2% positive)</p>"
                "<p><a "
                "href=\"/ws/eBayISAPI.dll?ViewFeedback&amp;userid=%2&amp;page=2\">Next</a></p>")
                .arg(esc(userid), esc(QString::fromLatin1(QUrl::toPercentEncoding(userid))))) };
    if (query.contains(QLatin1String("viewbiditems")))
        return { htmlPage(QStringLiteral("eBay: Bids of ") + userid,
            QStringLiteral("<h1>Items %1 has bid on</h1>").arg(esc(userid))
                + itemLink(country, QStringLiteral("1002"), QStringLiteral("bid-1002"),
                    esc(catalogueTitle(QStringLiteral("1002"))))) };
    if (query.contains(QLatin1String("viewuserpage")))
        return { htmlPage(QStringLiteral("eBay: About Me: ") + userid,
            QStringLiteral("<h1>About Me: %1</h1>").arg(esc(userid))) };
    // This command names its user in "requested", not in "userid" as its neighbours do.
    if (query.contains(QLatin1String("returnuseridhistory"))) {
        const QString requested = queryValue(r.query, QStringLiteral("requested"));
        return { htmlPage(QStringLiteral("eBay: User ID History for ") + requested,
            QStringLiteral("<h1>User ID history of %1</h1>").arg(esc(requested))) };
    }
    if (query.contains(QLatin1String("myebaylogin")))
        return { htmlPage(
            QStringLiteral("eBay: Sign In to My eBay"), QStringLiteral("<h1>Sign in</h1>")) };
    if (query.contains(QLatin1String("viewitem")))
        return itemPage(r, country);
    if (path == QLatin1String("/") && r.hostName().startsWith(QLatin1String("www.")))
        return { htmlPage(
            QStringLiteral("eBay - The World's Online Marketplace (") + country + QLatin1Char(')'),
            QStringLiteral("<h1>eBay home page %1</h1>").arg(country)) };
    if (path.startsWith(QLatin1String("/pool1/listings/list/all/")))
        return { htmlPage(
            QStringLiteral("eBay Listings: All Categories (") + country + QLatin1Char(')'),
            QStringLiteral("<h1>All categories</h1>")) };
    return { htmlPage(QStringLiteral("Fixture page ") + r.path,
        QStringLiteral("<p>Fixture page for %1 on %2</p>").arg(esc(r.path), esc(r.host))) };
}

// The last argument is markup and goes in unescaped, so callers escape titles first. All three
// values are put in by one arg() call, so a percent sign followed by a digit in one of them is not
// taken for a marker.
QString FixtureSite::itemLink(
    const QString& country, const QString& item, const QString& id, const QString& html) const
{
    return QStringLiteral("<p><a id=\"%1\" href=\"%2\">%3</a></p>\n")
        .arg(id, esc(itemUrl(item, country).toString()), html);
}

// Builds the older result page: items, paging and sorting links, offers, links to the other sites
// and a failing script. The links carry fixed ids, so a test can click one without knowing its
// address.
FixtureSite::Page FixtureSite::resultPage(const FixtureRequest& r, const QString& country) const
{
    const QString port = QString::number(m_port);
    // A missing or non-numeric page number converts to 0, and qMax() turns that and negative
    // numbers into page 1.
    const int pageNumber = qMax(1, queryValue(r.query, QStringLiteral("pgn")).toInt());
    // r.host contains the port, so paging and sorting links come back to the host that was asked.
    const QString base = QStringLiteral("http://") + r.host + r.path + QLatin1Char('?');
    const QString text = queryValue(r.query, QStringLiteral("query"));

    QString body
        = QStringLiteral("<h1>Results for %1, page %2</h1>\n").arg(esc(text)).arg(pageNumber);
    body += QStringLiteral("<img src=\"/images/logo.png\" alt=\"eBay\">\n");
    // The first page has six items and each later page the same three. There is no last page: the
    // next link is present whatever the number.
    const QStringList items = pageNumber == 1
        ? QStringList { QStringLiteral("1001"), QStringLiteral("1002"), QStringLiteral("1003"),
              QStringLiteral("1004"), QStringLiteral("1005"), QStringLiteral("1006") }
        : QStringList { QStringLiteral("2001"), QStringLiteral("2002"), QStringLiteral("2003") };
    for (const QString& item : items)
        body += itemLink(country, item, QStringLiteral("item-") + item, esc(catalogueTitle(item)));
    if (pageNumber == 1) {
        // A link without text (a picture only): its inner text is empty.
        body += QStringLiteral(
            "<p><a id=\"item-empty\" href=\"%1\"><img src=\"/images/thumb-1007.png\" "
            "width=\"64\" height=\"48\"></a></p>\n")
                    .arg(esc(itemUrl(QStringLiteral("1007"), country).toString()));
    }

    // Taking the old number out first leaves one in each link: "&query=lamp&pgn=2" gives a next
    // link with "&query=lamp&pgn=3" and a previous link with "&query=lamp&pgn=1".
    const QString withoutPage = withoutKey(r.query, QStringLiteral("pgn"));
    body += QStringLiteral("<p><a id=\"next-page\" href=\"%1\">Next page</a>")
                .arg(esc(base + withoutPage + QStringLiteral("&pgn=")
                    + QString::number(pageNumber + 1)));
    if (pageNumber > 1)
        body += QStringLiteral(" <a id=\"prev-page\" href=\"%1\">Previous page</a>")
                    .arg(esc(base + withoutPage + QStringLiteral("&pgn=")
                        + QString::number(pageNumber - 1)));
    body += QStringLiteral("</p>\n");
    // Starts from the query that has already lost its page number, so choosing a sort order leads
    // back to page 1.
    const QString unsorted = withoutKey(withoutPage, QStringLiteral("SortProperty"));
    body += QStringLiteral("<p>Sort by: <a id=\"sort-end\" href=\"%1\">ending first</a> "
                           "<a id=\"sort-low-price\" href=\"%2\">lowest prices first</a></p>\n")
                .arg(esc(base + unsorted + QStringLiteral("&SortProperty=MetaEndSort")),
                    esc(base + unsorted + QStringLiteral("&SortProperty=MetaLowestPriceSort")));

    // Offers come in three shapes: two hosts of their own, and a "/sfpromo/" path on the host of
    // this very page, where the host name alone does not give the offer away.
    body += QStringLiteral(
        "<p>Offers: <a id=\"promo-hub\" "
        "href=\"http://hub.ebay.localhost:%1/promo/spring.html\">Spring deals</a> "
        "<a id=\"promo-pages\" href=\"http://pages.ebay.localhost:%1/promo/index.html\">eBay "
        "pages</a> "
        "<a id=\"promo-sfpromo\" href=\"http://%2/sfpromo/deals.html\">Store deals</a></p>\n")
                .arg(port, r.host);
    // The product, item and search links lead to pages that pageFor() knows. The sign-in link has
    // no branch in ebayPage() and ends at its plain page.
    body += QStringLiteral(
        "<p>Elsewhere: <a id=\"half-search\" "
        "href=\"http://half.ebay.localhost:%1/search/"
        "search.jsp?nthTime=1&amp;keyword=dune&amp;product=books\">Half.com search</a> "
        "<a id=\"half-product\" "
        "href=\"http://half.ebay.localhost:%1/products/"
        "index.cfm?cpid=31415&amp;product=books\">Dune on Half.com</a> "
        "<a id=\"amazon-item\" "
        "href=\"http://amazon.localhost:%1/exec/varzea/ts/exchange-glance/Q01234567/\">Lamp on "
        "Amazon</a> "
        "<a id=\"yahoo-item\" href=\"http://auctions.yahoo.localhost:%1/auction/a12345678\">Lamp "
        "on Yahoo</a> "
        "<a id=\"sign-in\" href=\"http://%2/ws2/eBayISAPI.dll?SignIn\">Sign in</a></p>\n")
                .arg(port, host(QStringLiteral("sign_in"), country));
    // Real result pages carry scripts that fail; the program must keep quiet about them.
    body += QStringLiteral("<script>window.fixtureScriptRan = true; throw new Error('fixture page "
                           "error');</script>\n");
    return { htmlPage(
        QStringLiteral("eBay search: %1 (page %2)").arg(text).arg(pageNumber), body) };
}

// The counterpart of resultPage() for today's addresses: the text comes from "_nkw" and the page
// from "_pgn". The items and their ids are the same, but there is no previous link, no sorting and
// no link without text.
FixtureSite::Page FixtureSite::todayResultPage(
    const FixtureRequest& r, const QString& country) const
{
    const int pageNumber = qMax(1, queryValue(r.query, QStringLiteral("_pgn")).toInt());
    const QString base = QStringLiteral("http://") + r.host + r.path + QLatin1Char('?');
    const QString text = queryValue(r.query, QStringLiteral("_nkw"));
    QString body
        = QStringLiteral("<h1>Results for %1, page %2</h1>\n").arg(esc(text)).arg(pageNumber);
    const QStringList items = pageNumber == 1
        ? QStringList { QStringLiteral("1001"), QStringLiteral("1002"), QStringLiteral("1003"),
              QStringLiteral("1004"), QStringLiteral("1005"), QStringLiteral("1006") }
        : QStringList { QStringLiteral("2001"), QStringLiteral("2002"), QStringLiteral("2003") };
    for (const QString& item : items)
        body += QStringLiteral("<p><a id=\"item-%1\" href=\"%2\">%3</a></p>\n")
                    .arg(item, esc(todayItemUrl(item, country).toString()),
                        esc(catalogueTitle(item)));
    // The key includes the underscore, so the whole pair is removed before the next number is
    // added.
    const QString withoutPage = withoutKey(r.query, QStringLiteral("_pgn"));
    body += QStringLiteral("<p><a id=\"next-page\" href=\"%1\">Next page</a></p>\n")
                .arg(esc(base + withoutPage + QStringLiteral("&_pgn=")
                    + QString::number(pageNumber + 1)));
    body += QStringLiteral("<p>Offers: <a id=\"promo-pages\" "
                           "href=\"http://pages.ebay.localhost:%1/promo/index.html\">eBay "
                           "pages</a></p>\n")
                .arg(m_port);
    body += QStringLiteral("<script>throw new Error('fixture page error');</script>\n");
    return { htmlPage(text + QStringLiteral(" | eBay"), body) };
}

QUrl FixtureSite::todayItemUrl(const QString& item, const QString& country) const
{
    // Catalogue items carry the title part today's links have; others only the number.
    QString slug = catalogueTitle(item).left(40);
    // Each run of other characters becomes a single hyphen: "Brass ship's compass, 1920s" gives
    // "/itm/Brass-ship-s-compass-1920s/1001?hash=item1001", while the unknown number 9999 gives
    // "/itm/9999?hash=item9999". The cut to 40 characters comes first and keeps the long title's
    // address short.
    slug.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
    return QUrl(QStringLiteral("http://") + host(QStringLiteral("main_page"), country)
        + QStringLiteral("/itm/") + (slug.isEmpty() ? QString() : slug + QLatin1Char('/')) + item
        + QStringLiteral("?hash=item") + item);
}

// Serves both forms of the item address. The query keys "title", "photo", "seller", "sellerlink"
// and "zone" replace what the catalogue or the country would supply, so a test can shape a page
// through its address alone.
FixtureSite::Page FixtureSite::itemPage(const FixtureRequest& r, const QString& country) const
{
    const bool today = r.path.startsWith(QLatin1String("/itm/"));
    // The number is the last part of the path, so this works with and without the title part. The
    // older form has it in the query.
    const QString item = today ? r.path.section(QLatin1Char('/'), -1)
                               : queryValue(r.query, QStringLiteral("item"));
    const CatalogueItem* known = findItem(item);
    QString title = queryValue(r.query, QStringLiteral("title"));
    // A number outside the catalogue still gets a full page, titled for instance "Fixture item
    // 9999", with an unmarked picture and the seller "fixture_seller".
    if (title.isEmpty())
        title = known ? catalogueTitle(item) : QStringLiteral("Fixture item ") + item;
    QString photo = queryValue(r.query, QStringLiteral("photo")).toLower();
    if (photo.isEmpty())
        photo = known ? QLatin1String(known->photo) : QStringLiteral("none");
    QString seller = queryValue(r.query, QStringLiteral("seller"));
    if (seller.isEmpty())
        seller = catalogueSeller(item);
    const QString sellerLinkKind = queryValue(r.query, QStringLiteral("sellerlink")).toLower();

    // Today's title holds just the item's name; number, end time and zone appear only in the older
    // form.
    QString pageTitle
        = today ? title + QStringLiteral(" | eBay") : itemPageTitle(country, title, item);
    // The search text includes the space before and the bracket after the zone: with "zone=EST" a
    // US title that ends in "18:30:00 PST)" ends in "18:30:00 EST)". Today's titles have no zone
    // part to exchange.
    const QString zoneOverride = queryValue(r.query, QStringLiteral("zone"));
    if (!zoneOverride.isEmpty())
        pageTitle.replace(QLatin1Char(' ') + zone(country) + QLatin1Char(')'),
            QLatin1Char(' ') + zoneOverride + QLatin1Char(')'));

    const QString feedbackHost
        = QStringLiteral("http://") + host(QStringLiteral("feedback"), country);
    // The encoded form is for addresses; the link's text shows the name itself.
    const QString sellerId = QString::fromLatin1(QUrl::toPercentEncoding(seller));
    QString body;
    body += QStringLiteral(
        "<a name=\"top\"></a><img src=\"/images/logo.png\" alt=\"eBay\" id=\"logo\">\n");
    body += QStringLiteral("<h1 id=\"item-title\">%1</h1>\n<p>Item number: %2</p>\n")
                .arg(esc(title), esc(item));
    // A feedback link without the seller marker comes first: only the marked one names the seller.
    body += QStringLiteral("<p>Seller: <a id=\"seller-score\" "
                           "href=\"%1/ws/eBayISAPI.dll?ViewFeedback&amp;userid=%2\">(127)</a> ")
                .arg(feedbackHost, esc(sellerId));
    // "none" leaves the marked link out in both forms of the page. "upper" writes the older
    // address in capitals, for readers that should not depend on case; on today's pages it has no
    // effect, as the first branch takes it.
    if (today && sellerLinkKind != QLatin1String("none"))
        body += QStringLiteral("<a id=\"seller-link\" href=\"http://%1/usr/%2?_trksid=p1\">%3</a>")
                    .arg(host(QStringLiteral("main_page"), country), esc(sellerId), esc(seller));
    else if (sellerLinkKind == QLatin1String("upper"))
        body += QStringLiteral(
            "<a id=\"seller-link\" "
            "href=\"%1/WS/EBAYISAPI.DLL?VIEWFEEDBACK&amp;USERID=%2&amp;FRM=284\">%3</a>")
                    .arg(feedbackHost, esc(sellerId), esc(seller));
    else if (sellerLinkKind != QLatin1String("none"))
        body += QStringLiteral(
            "<a id=\"seller-link\" "
            "href=\"%1/ws/eBayISAPI.dll?ViewFeedback&amp;userid=%2&amp;frm=284\">%3</a>")
                    .arg(feedbackHost, esc(sellerId), esc(seller));
    body += QStringLiteral("</p>\n<a name=\"ebayphotohosting\"></a>\n");

    const QString photoSrc = QStringLiteral("/images/item-%1.png").arg(esc(item));
    body += QStringLiteral("<p><img src=\"/images/icon-shipping.png\" alt=\"Shipping\"></p>\n");
    // All variants show the same picture under the id "photo" and differ in how it can be
    // recognised: by its name, by its alternative text, or by the link around it. Any other word,
    // "none" included, gives a picture with none of these marks.
    if (photo == QLatin1String("name"))
        body += QStringLiteral("<p><img id=\"photo\" name=\"SelfHostedImage\" src=\"%1\"></p>\n")
                    .arg(photoSrc);
    else if (photo == QLatin1String("alt"))
        body += QStringLiteral("<p><img id=\"photo\" alt=\"Seller's item photo\" src=\"%1\"></p>\n")
                    .arg(photoSrc);
    else if (photo == QLatin1String("anchor"))
        body += QStringLiteral(
            "<p><a href=\"#ebayphotohosting\"><img id=\"photo\" src=\"%1\"></a></p>\n")
                    .arg(photoSrc);
    else
        body += QStringLiteral("<p><img id=\"photo\" alt=\"Picture\" src=\"%1\"></p>\n")
                    .arg(photoSrc);

    // The 1200 pixels push the sections apart, so that jumping to one of the named anchors really
    // scrolls the page.
    const QString filler = QStringLiteral("<div style=\"height:1200px\">%1</div>\n");
    body += QStringLiteral("<a name=\"description\"></a><h2>Description</h2>\n")
        + filler.arg(QStringLiteral("A fine piece in good order."));
    body += QStringLiteral("<a name=\"ShippingPayment\"></a><h2>Shipping and payment</h2>\n")
        + filler.arg(QStringLiteral("Ships worldwide."));
    body += QStringLiteral("<a name=\"paymentinstructions\"></a><h2>Payment instructions</h2>\n")
        + filler.arg(QStringLiteral("PayPal preferred."));
    body += QStringLiteral("<a name=\"bid\"></a><h2 id=\"bid\">Place a bid</h2><form><input "
                           "name=\"maxbid\"></form>\n");
    return { htmlPage(pageTitle, body) };
}

// Builds a result page from a test's own list, returned as bytes. Items without a title of their
// own become "Item" and their number: items 1001 and 5000 with the one title "Lamp" show "Lamp"
// and "Item 5000". Surplus titles are ignored. The address takes its title part from the
// catalogue, not from the titles given here.
QByteArray FixtureSite::todayResultBody(
    const QStringList& items, const QStringList& titles, const QString& country) const
{
    QString body = QStringLiteral("<h1>Results</h1>\n");
    for (int i = 0; i < items.size(); ++i) {
        const QString title
            = i < titles.size() ? titles.at(i) : QStringLiteral("Item ") + items.at(i);
        body += QStringLiteral("<p><a id=\"item-%1\" href=\"%2\">%3</a></p>\n")
                    .arg(esc(items.at(i)), esc(todayItemUrl(items.at(i), country).toString()),
                        esc(title));
    }
    return htmlPage(QStringLiteral("Results | eBay"), body);
}
