// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractHttpServer>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QTcpSocket;

// What a test has the site answer instead of its own page.
struct FixtureAnswer {
    int status = 200;
    QByteArray body;
    QByteArray location; // a Location header, for redirects
    bool hang = false; // no answer at all: the page never finishes
    bool drop = false; // the connection is closed without an answer
};

// One request as the fixture site saw it.
struct FixtureRequest {
    QString host; // as sent in the Host header, with the port: "search.ebay-us.localhost:4711"
    QString path; // "/search/search.dll"
    QString query; // encoded, without "?": "&ht=1&query=lamp"
    QString url; // "http://" + host + path (+ "?" + query)
    QByteArray method;

    QString hostName() const; // host without the port
    bool isPicture() const { return path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive); }
};

// A fake auction site on 127.0.0.1 for browser tests. One port answers every *.localhost name
// (Chromium resolves them all to the loopback address), so the program runs against it with the
// same code as against the real sites, given the address profiles of TestSite::useFixture().
//
// eBay domains are per country: "ebay-us.localhost:PORT", "ebay-uk.localhost:PORT", ... and the
// host templates of the shipped profiles are kept ("search.{domain}" and so on); pages take
// their country from the "ebay-xx" part of the host unless a "country=" query item says otherwise.
//
// Pages (any eBay host of a country unless a host is named):
// - "/search/search.dll?...": results; page 1 lists items 1001-1006 and a picture-only link to
//   1007 ("item-empty"), "&pgn=2" lists 2001-2003; next/previous/sort links on the same host and
//   path; promotion links ("promo-hub", "promo-pages", "promo-sfpromo"); links to Half.com,
//   Amazon and Yahoo items; a script that throws. Every link has an id.
// - any query holding "ViewItem": the item page of "item=N". Query items: "country=XX",
//   "photo=name|alt|anchor|none", "seller=<id>", "sellerlink=upper|none", "zone=<abbr>",
//   "title=<text>"; without them the catalogue below decides (unknown numbers: no photo).
// - "ViewSellersOtherItems" / "ViewListedItems", "ViewFeedback", "ViewBidItems", "ViewUserPage",
//   "ReturnUserIdHistory", "MyEbayLogin", "www." + "/", "/pool1/listings/list/all/...".
// - Half.com "/products/...?cpid=N" (product) and any other path (results with cpid links);
//   Amazon ".../exchange-glance/..." (item) and any other path (results); Yahoo search host
//   (results), yahoo_domain "/auction/<id>" (item); PayPal host.
// - Today's forms on any eBay host: "/sch/i.html?_nkw=..." (results with "/itm/<title>/N" links,
//   "&_pgn=2" for the next page) or "?_ssn=<id>" (a seller's items); "/itm/[<title>/]N" (the
//   item page titled "<title> | eBay", no end time, seller link "/usr/<id>", the same query
//   items as above); "/fdbk/feedback_profile/<id>", "/usr/<id>", "/mye/myebay",
//   "/n/all-categories".
// - "*.png" anywhere: photoPng(). Anything else: a small page titled "Fixture page <path>".
class FixtureSite : public QAbstractHttpServer {
    Q_OBJECT
public:
    using Predicate = std::function<bool(const FixtureRequest&)>;
    // Decides a request's answer before the site's own pages; nothing leaves it to them.
    using Override = std::function<std::optional<FixtureAnswer>(const FixtureRequest&)>;

    explicit FixtureSite(QObject* parent = nullptr);
    ~FixtureSite() override;

    // Listens on 127.0.0.1 on a free port; false when no port could be had.
    bool start();
    quint16 port() const { return m_port; }

    // --- Addresses ---
    // "ebay-us.localhost:PORT" for "US" (codes US AU CA IT DE UK; anything else is US).
    QString domain(const QString& country) const;
    // A host of the test profiles: an eBay role ("search", "item", "feedback", ...) for a
    // country, or a fixed role ("half", "amazon", "yahoo_search", "paypal", "yahoo_domain").
    QString host(const QString& role, const QString& country = QStringLiteral("US")) const;
    // "http://" + name + ":PORT" + path, for any *.localhost name.
    QUrl url(const QString& hostName, const QString& pathAndQuery) const;
    // The item page "http://cgi.ebay-xx.localhost:PORT/ws/eBayISAPI.dll?ViewItem&item=N",
    // with "&photo=<marker>" appended when marker is given (name, alt, anchor, none).
    QUrl itemUrl(const QString& item, const QString& country = QStringLiteral("US"),
        const QString& photo = QString()) const;
    // Today's item address: "http://www.ebay-xx.localhost:PORT/itm/<title part>/N?hash=itemN".
    QUrl todayItemUrl(const QString& item, const QString& country = QStringLiteral("US")) const;
    // A first page of eBay results for a search text (query key "&ht=1&query=").
    QUrl searchUrl(const QString& text, const QString& country = QStringLiteral("US")) const;

    // --- Page shapes ---
    // The page title an item page carries, e.g. "eBay: Lamp (item 1001 end time ...)".
    static QString itemPageTitle(const QString& country, const QString& title, const QString& item);
    // The site name in front of every item page title of a country.
    static QString titlePrefix(const QString& country);
    // The end time text and zone an item page shows (December, so winter zones except AU).
    static QString endTimeText(const QString& country);
    static QString zone(const QString& country);
    // Item title of a catalogue number ("" for numbers outside the catalogue).
    static QString catalogueTitle(const QString& item);
    static QString catalogueSeller(const QString& item);

    // --- Recorded requests (in order of arrival; /favicon.ico is answered, not recorded) ---
    const QList<FixtureRequest>& requests() const { return m_requests; }
    QStringList urls() const;
    // The same without pictures (paths ending in ".png"): the pages that were asked for.
    QList<FixtureRequest> pageRequests() const;
    QStringList pageUrls() const;
    // Page requests whose host (with port) starts with the prefix: requestsFor("search.ebay-uk.").
    QList<FixtureRequest> requestsFor(const QString& hostPrefix) const;
    // True when a recorded full URL contains the text (case-sensitive) / meets the predicate;
    // for TRY_VERIFY(site.hasRequest(...)).
    bool hasRequest(const QString& urlPart) const;
    bool hasRequest(const Predicate& predicate) const;
    int countRequests(const QString& urlPart) const;
    // Processes events until such a request has arrived or the timeout passed.
    bool waitForRequest(const QString& urlPart, int timeoutMs = 15000) const;
    bool waitForRequest(const Predicate& predicate, int timeoutMs = 15000) const;
    void clear() { m_requests.clear(); }
    // Lets the test answer requests itself (a result list that changes between runs, errors).
    void setOverride(Override override) { m_override = std::move(override); }
    // Today's result list of the given items, titled by the titles (plain text, escaped here),
    // as "/sch/i.html" pages show them.
    QByteArray todayResultBody(const QStringList& items, const QStringList& titles = {},
        const QString& country = QStringLiteral("US")) const;

    // The PNG served for every "*.png" path (and so every item photo).
    static QByteArray photoPng();

signals:
    void requestReceived(const FixtureRequest& request);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    struct Page {
        QByteArray body;
        QByteArray contentType = "text/html; charset=utf-8";
    };
    Page pageFor(const FixtureRequest& request) const;
    Page ebayPage(const FixtureRequest& request, const QString& country) const;
    Page resultPage(const FixtureRequest& request, const QString& country) const;
    Page itemPage(const FixtureRequest& request, const QString& country) const;
    Page todayResultPage(const FixtureRequest& request, const QString& country) const;
    QString itemLink(
        const QString& country, const QString& item, const QString& id, const QString& text) const;

    quint16 m_port = 0;
    QList<FixtureRequest> m_requests;
    Override m_override;
};

Q_DECLARE_METATYPE(FixtureRequest)
