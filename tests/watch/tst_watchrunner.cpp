// SPDX-License-Identifier: GPL-3.0-or-later
#include "../store/StoreCheck.h"
#include "FixtureSite.h"
#include "TestFolder.h"
#include "TestSite.h"
#include "WaitUntil.h"
#include "store/Mod_bwn1_Database.h"
#include "watch/ResultPageLinks.h"
#include "watch/WatchRunner.h"
#include "watch/WatchStore.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QtTest>

#include <functional>
#include <memory>

// Watching a search group: the links read from a result page, the watch data in the store and
// the background runner against the fixture site serving result lists that change between runs.
class tst_WatchRunner : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void itemsOfPage_data();
    void itemsOfPage();
    void manyLinks();
    void storeUpgradedInPlace();
    void lockedStoreNotUpgraded();
    void seenItemsBounded();
    void firstRunLearnsSecondFlagsAdded();
    void backOffAfterErrors_data();
    void backOffAfterErrors();
    void backOffHoldsOnlyItsGroup();
    void signInPageStopsGroup();
    void waitsForUserSearch();
    void clockJumps_data();
    void clockJumps();
    void lockedStoreKeepsFindings();
    void closingDuringRun_data();
    void closingDuringRun();
};

namespace {

// A store in a test folder with one watched group of the given phrases.
struct WatchFixture {
    TestFolder folder;
    FixtureSite site;
    SiteConfig config;
    Mod_bwn1_Database store;
    std::unique_ptr<WatchStore> watch;
    std::unique_ptr<WatchRunner> runner;
    QVector<qint32> phraseIds;

    bool setUp(const QStringList& phrases)
    {
        if (!site.start())
            return false;
        config = TestSite::config(TestSite::fixtureProfile(AddressProfile::todayId(), site));
        QString error;
        if (!store.open(folder.file(QStringLiteral("bwn_auct.mdb")), &error))
            return false;
        watch = std::make_unique<WatchStore>(store);
        if (!watch->upgrade(&error) || !store.DB_AddSearchGroup(QStringLiteral("Cameras")))
            return false;
        for (const QString& text : phrases) {
            SearchOptions o;
            o.category_name = QStringLiteral("Cameras");
            o.phrase_1 = text;
            o.web_site = QStringLiteral("eBay");
            const StoreResult<qint32> id = store.DB_AddSearchPhrase(o);
            if (!id)
                return false;
            phraseIds.append(id.value());
        }
        if (!watch->setWatching(QStringLiteral("Cameras"), true, 10))
            return false;
        runner = std::make_unique<WatchRunner>(config, store, *watch);
        runner->setTiming(timing());
        return true;
    }
    // The runner's times, made short.
    static WatchTiming timing()
    {
        WatchTiming t;
        t.pageGapMs = 10;
        t.pageTimeoutMs = 1500;
        t.checkMs = 10;
        t.minuteMs = 40; // an interval of ten minutes is 400 ms
        t.firstRetryMs = 150;
        return t;
    }
    // The words of a result page request.
    static QString wordsOf(const FixtureRequest& r)
    {
        return QUrlQuery(QString(r.query).replace(QLatin1Char('+'), QLatin1Char(' ')))
            .queryItemValue(QStringLiteral("_nkw"), QUrl::FullyDecoded);
    }
    static bool isResultPage(const FixtureRequest& r)
    {
        return r.path == QLatin1String("/sch/i.html");
    }
    // The site answers each result page as the function says for the page's words; the other
    // pages are its own.
    void answerResultPages(std::function<FixtureAnswer(const QString& words)> answer)
    {
        site.setOverride([answer](const FixtureRequest& r) -> std::optional<FixtureAnswer> {
            if (!isResultPage(r))
                return std::nullopt;
            return answer(wordsOf(r));
        });
    }
    // A result page listing the items, titled by the titles (the catalogue's without them).
    FixtureAnswer resultPage(const QStringList& items, const QStringList& titles = {}) const
    {
        FixtureAnswer a;
        a.body = site.todayResultBody(items, titles);
        return a;
    }
    // Every result page lists the same items.
    void listItems(const QStringList& items)
    {
        answerResultPages([this, items](const QString&) { return resultPage(items); });
    }
};

QStringList numbers(int from, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out.append(QString::number(from + i));
    return out;
}

QStringList itemNumbersOf(const QVector<SeenItem>& items)
{
    QStringList out;
    for (const SeenItem& i : items)
        out.append(i.itemNumber);
    out.sort();
    return out;
}

}

void tst_WatchRunner::initTestCase()
{
    qRegisterMetaType<QVector<SeenItem>>();
}

void tst_WatchRunner::itemsOfPage_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("titles");

    const QString item = QStringLiteral("https://www.ebay.com/itm/%1");
    QTest::newRow("no links") << QStringLiteral("<html><body><p>No results</p></body></html>")
                              << QStringList() << QStringList();
    QTest::newRow("title part and plain")
        << QStringLiteral("<a href=\"https://www.ebay.com/itm/Leica-M3/123?hash=x\">Leica "
                          "<b>M3</b></a> <a href='https://www.ebay.com/itm/456'>Nikon</a>")
        << QStringList { QStringLiteral("123"), QStringLiteral("456") }
        << QStringList { QStringLiteral("Leica M3"), QStringLiteral("Nikon") };
    QTest::newRow("same item twice, picture link first")
        << QStringLiteral("<a href=\"%1\"><img src=x.png></a><a href=\"%1\">Lens</a>")
               .arg(item.arg(77))
        << QStringList { QStringLiteral("77") } << QStringList { QStringLiteral("Lens") };
    QTest::newRow("other hosts and promotions ignored")
        << QStringLiteral("<a href=\"https://www.example.com/itm/5\">x</a>"
                          "<a href=\"https://www.ebay.com.evil.net/itm/6\">y</a>"
                          "<a href=\"https://pages.ebay.com/itm/7\">z</a>"
                          "<a href=\"javascript:alert(1)\">j</a>")
        << QStringList() << QStringList();
    QTest::newRow("item numbers not digits")
        << QStringLiteral("<a href=\"https://www.ebay.com/itm/12a4\">a</a>"
                          "<a href=\"https://www.ebay.com/itm/12.5\">b</a>"
                          "<a href=\"https://www.ebay.com/itm/\u0661\u0662\">c</a>")
        << QStringList() << QStringList();
    QTest::newRow("hostile title stays text")
        << QStringLiteral("<a href=\"https://www.ebay.com/itm/9\">&lt;script&gt;alert(1)&lt;/"
                          "script&gt; &amp; <i>bold</i>&#0;&#x41;</a>")
        << QStringList { QStringLiteral("9") }
        << QStringList { QStringLiteral("<script>alert(1)</script> & bold A") };
    QTest::newRow("relative link and entity in href")
        << QStringLiteral("<a class=s-item href=\"/itm/Lamp/31?a=1&amp;b=2\">Lamp</a>")
        << QStringList { QStringLiteral("31") } << QStringList { QStringLiteral("Lamp") };
    QTest::newRow("link left open")
        << QStringLiteral("<a href=\"https://www.ebay.com/itm/8\">never closed")
        << QStringList { QStringLiteral("8") } << QStringList { QString() };
}

void tst_WatchRunner::itemsOfPage()
{
    QFETCH(QString, html);
    QFETCH(QStringList, items);
    QFETCH(QStringList, titles);
    const SiteConfig site = TestSite::shipped(AddressProfile::todayId());
    const QVector<FoundItem> found = ResultPageLinks::itemsOfPage(
        site, html, QUrl(QStringLiteral("https://www.ebay.com/sch/i.html?_nkw=x")));
    QStringList gotItems, gotTitles;
    for (const FoundItem& f : found) {
        gotItems.append(f.itemNumber);
        gotTitles.append(f.title);
    }
    QCOMPARE(gotItems, items);
    QCOMPARE(gotTitles, titles);
}

void tst_WatchRunner::manyLinks()
{
    FixtureSite fixture;
    QVERIFY(fixture.start());
    const SiteConfig site
        = TestSite::config(TestSite::fixtureProfile(AddressProfile::todayId(), fixture));
    const QStringList items = numbers(100000, 10000);
    const QString html = QString::fromUtf8(fixture.todayResultBody(items));
    const QVector<FoundItem> found = ResultPageLinks::itemsOfPage(
        site, html, fixture.url(QStringLiteral("www.ebay-us.localhost"), QStringLiteral("/")));
    QCOMPARE(found.size(), 10000);
    QCOMPARE(found.last().itemNumber, items.last());
}

void tst_WatchRunner::storeUpgradedInPlace()
{
    TestFolder folder;
    const QString path = folder.file(QStringLiteral("bwn_auct.mdb"));
    {
        StoreCheck check(path);
        QSqlQuery q(check.db());
        QVERIFY(q.exec(QStringLiteral("INSERT INTO search_category (category_name) VALUES "
                                      "('Lenses')")));
    }
    const QStringList before = StoreCheck(path).dump();
    Mod_bwn1_Database store;
    QString error;
    QVERIFY2(store.open(path, &error), qPrintable(error));
    WatchStore watch(store);
    QVERIFY(!watch.inspect());
    QCOMPARE(StoreCheck(path).dump(), before);
    QVERIFY2(watch.upgrade(&error), qPrintable(error));
    QVERIFY(watch.available());
    // The group row keeps its name and gains the watch columns with their defaults.
    const QStringList after = StoreCheck(path).dump();
    QCOMPARE(after.size(), before.size());
    QVERIFY(after.first().startsWith(before.first() + QStringLiteral("|0|30|||0")));
    const GroupWatch w = watch.groupWatch(QStringLiteral("Lenses"));
    QVERIFY(!w.enabled);
    QCOMPARE(w.minutes, 30);
    QCOMPARE(StoreCheck(path).scalar(QStringLiteral("PRAGMA integrity_check")).toString(),
        QStringLiteral("ok"));
    // Again: nothing to do, nothing changed; the store still opens as before.
    QVERIFY(watch.upgrade());
    QCOMPARE(StoreCheck(path).dump(), after);
    QVERIFY(WatchStore(store).inspect());
    QVERIFY(watch.setWatching(QStringLiteral("Lenses"), true, 3));
    QCOMPARE(watch.groupWatch(QStringLiteral("Lenses")).minutes, GroupWatch::MinMinutes);
    store.close();
    QVERIFY(store.open(path, &error));
    QCOMPARE(store.searchGroups(), QStringList { QStringLiteral("Lenses") });
}

void tst_WatchRunner::lockedStoreNotUpgraded()
{
    TestFolder folder;
    const QString path = folder.file(QStringLiteral("bwn_auct.mdb"));
    Mod_bwn1_Database store;
    QString error;
    QVERIFY(store.open(path, &error));
    const QStringList before = StoreCheck(path).dump();
    WatchStore watch(store);
    {
        StoreCheck other(path);
        QSqlQuery q(other.db());
        QVERIFY(q.exec(QStringLiteral("BEGIN IMMEDIATE")));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!watch.upgrade(&error));
        // A locked store is not waited for.
        QVERIFY(clock.elapsed() < 1000);
        QVERIFY(error.contains(QStringLiteral("watched")));
        QVERIFY(q.exec(QStringLiteral("ROLLBACK")));
    }
    QVERIFY(!watch.available());
    QVERIFY(watch.watchedGroups().isEmpty());
    QCOMPARE(StoreCheck(path).dump(), before);
    QVERIFY(store.DB_AddSearchGroup(QStringLiteral("Still works")));
}

void tst_WatchRunner::seenItemsBounded()
{
    WatchFixture f;
    QVERIFY(f.setUp({ QStringLiteral("leica") }));
    f.watch->setSeenBound(5);
    const qint32 id = f.phraseIds.first();
    auto page = [](const QStringList& items) {
        QVector<FoundItem> out;
        for (const QString& i : items)
            out.append({ i, QStringLiteral("Title ") + i, QStringLiteral("http://x/itm/") + i });
        return out;
    };
    const QDateTime t(QDate(2026, 12, 1), QTime(10, 0));
    const QString address = QStringLiteral("http://a/");
    auto first = f.watch->recordFindings(id, address, page(numbers(1, 8)), t);
    QVERIFY(first);
    QVERIFY(first.value().isEmpty()); // learning only
    QCOMPARE(f.watch->seenCount(id), 5);
    // Items still listed are kept over those gone from the page.
    auto second = f.watch->recordFindings(
        id, address, page({ QStringLiteral("8"), QStringLiteral("100") }), t);
    QVERIFY(second);
    QCOMPARE(itemNumbersOf(second.value()), QStringList { QStringLiteral("100") });
    QCOMPARE(f.watch->seenCount(id), 5);
    auto third = f.watch->recordFindings(
        id, address, page({ QStringLiteral("8"), QStringLiteral("100") }), t);
    QVERIFY(third.value().isEmpty());
    // A changed search learns again.
    auto changed = f.watch->recordFindings(
        id, QStringLiteral("http://b/"), page({ QStringLiteral("200") }), t);
    QVERIFY(changed.value().isEmpty());
    QCOMPARE(f.watch->seenCount(id), 1);
    QVERIFY(f.watch->newItems().isEmpty());
    // Deleting the phrase takes its items along.
    QVERIFY(f.store.DB_DeleteSearchPhrase(QStringLiteral("Cameras"), id));
    QCOMPARE(f.watch->seenCount(id), 0);
}

void tst_WatchRunner::firstRunLearnsSecondFlagsAdded()
{
    WatchFixture f;
    QVERIFY(f.setUp({ QStringLiteral("leica m3"), QStringLiteral("nikon f2") }));
    QHash<QString, QStringList> lists { { QStringLiteral("leica m3"), numbers(1001, 5) },
        { QStringLiteral("nikon f2"), numbers(2001, 4) } };
    f.answerResultPages([&](const QString& words) {
        const QStringList items = lists.value(words);
        QStringList titles;
        for (const QString& i : items)
            titles.append(QStringLiteral("<b>Camera</b> ") + i);
        return f.resultPage(items, titles);
    });
    QSignalSpy news(f.runner.get(), &WatchRunner::newsFound);
    QSignalSpy finished(f.runner.get(), &WatchRunner::runFinished);
    int runs = 0;
    connect(f.runner.get(), &WatchRunner::runFinished, this, [&] {
        // Between the runs two auctions appear for the first phrase and one goes.
        if (++runs == 1)
            lists[QStringLiteral("leica m3")]
                = numbers(1002, 4) + QStringList { QStringLiteral("1501"), QStringLiteral("1502") };
    });
    f.runner->start();
    TRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
    QCOMPARE(news.size(), 0);
    QVERIFY(f.watch->newItems().isEmpty());
    QCOMPARE(f.watch->seenCount(f.phraseIds.at(0)), 5);
    QCOMPARE(f.watch->seenCount(f.phraseIds.at(1)), 4);
    QVERIFY(f.runner->stateText(QStringLiteral("Cameras")).contains(QStringLiteral("nothing new")));
    // No run before the interval has passed.
    QCOMPARE(f.site.pageRequests().size(), 2);

    TRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 10000);
    QCOMPARE(f.site.pageRequests().size(), 4);
    QCOMPARE(news.size(), 1);
    QCOMPARE(news.first().at(0).toString(), QStringLiteral("Cameras"));
    const auto told = news.first().at(1).value<QVector<SeenItem>>();
    const QStringList added { QStringLiteral("1501"), QStringLiteral("1502") };
    QCOMPARE(itemNumbersOf(told), added);
    // The store, the counts and the New list agree.
    const QVector<SeenItem> stored = f.watch->newItems();
    QCOMPARE(itemNumbersOf(stored), added);
    QCOMPARE(stored.first().phrase, QStringLiteral("leica m3"));
    // The page escaped the markup: the title is that text.
    QCOMPARE(stored.first().title, QStringLiteral("<b>Camera</b> ") + stored.first().itemNumber);
    QCOMPARE(stored.first().group, QStringLiteral("Cameras"));
    const QHash<qint32, int> counts = f.watch->newCounts(QStringLiteral("Cameras"));
    QCOMPARE(counts.value(f.phraseIds.at(0)), 2);
    QCOMPARE(counts.value(f.phraseIds.at(1)), 0);
    QCOMPARE(f.watch->groupsWithNews(), QSet<QString> { QStringLiteral("cameras") });
    QCOMPARE(f.watch->newItemNumbers(QStringLiteral("Cameras")),
        QSet<QString>(added.begin(), added.end()));
    QVERIFY(f.runner->stateText(QStringLiteral("Cameras")).contains(QStringLiteral("2 new")));
    QVERIFY(f.watch->groupWatch(QStringLiteral("Cameras")).lastRun.isValid());

    // A third run with the same list finds nothing more; opened items stop being new.
    TRY_COMPARE_WITH_TIMEOUT(finished.size(), 3, 10000);
    QCOMPARE(news.size(), 1);
    QVERIFY(f.watch->markSeen(f.phraseIds.at(0), QStringLiteral("1501")));
    QCOMPARE(itemNumbersOf(f.watch->newItems()), QStringList { QStringLiteral("1502") });
    QVERIFY(f.watch->markAllSeen());
    QVERIFY(f.watch->newItems().isEmpty());
    QVERIFY(f.watch->groupsWithNews().isEmpty());
}

void tst_WatchRunner::backOffAfterErrors_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("state");
    QTest::newRow("refused") << 0 << QStringLiteral("site not reached");
    QTest::newRow("500") << 500 << QStringLiteral("site not reached");
    QTest::newRow("404") << 404 << QStringLiteral("site not reached");
    QTest::newRow("no links") << 200 << QStringLiteral("no results read");
    QTest::newRow("never finishes") << 1 << QStringLiteral("site not reached");
}

void tst_WatchRunner::backOffAfterErrors()
{
    QFETCH(int, kind);
    QFETCH(QString, state);
    WatchFixture f;
    QVERIFY(f.setUp({ QStringLiteral("leica m3") }));
    // A page that hangs costs its timeout on each run: a short one for that row (the others
    // keep theirs, so that a page answered slowly on a busy machine still counts as answered).
    WatchTiming timing = WatchFixture::timing();
    if (kind == 1) {
        timing.pageTimeoutMs = 500;
        f.runner->setTiming(timing);
    }
    f.answerResultPages([&](const QString&) {
        FixtureAnswer a;
        a.hang = kind == 1;
        a.status = kind > 1 ? kind : 200;
        a.body = "<html><title>x</title><body><p>Nothing here</p></body></html>";
        return a;
    });
    // Nothing listens on the site's port any more: the connection is refused.
    if (kind == 0) {
        for (QTcpServer* server : f.site.servers())
            server->close();
    }
    QList<qint64> times;
    QElapsedTimer clock;
    clock.start();
    connect(
        f.runner.get(), &WatchRunner::runFinished, this, [&] { times.append(clock.elapsed()); });
    f.runner->start();
    TRY_VERIFY_WITH_TIMEOUT(times.size() >= 4, 30000);
    f.runner->stop();
    const QString shown = f.runner->stateText(QStringLiteral("Cameras"));
    QVERIFY2(shown.startsWith(state + QStringLiteral(", next try ")), qPrintable(shown));
    QVERIFY2(f.watch->groupWatch(QStringLiteral("Cameras")).state == shown, qPrintable(shown));
    // Waits of 150 ms, then 300 and 400 (the interval caps them), give or take a coarse timer; a
    // page that hangs adds its timeout (less a coarse timer's slack) to each.
    const qint64 extra = kind == 1 ? timing.pageTimeoutMs * 9 / 10 : 0; // a coarse timer
    const qint64 waits[]
        = { times.at(1) - times.at(0), times.at(2) - times.at(1), times.at(3) - times.at(2) };
    const QString figures = QStringLiteral("%1 %2 %3").arg(waits[0]).arg(waits[1]).arg(waits[2]);
    QVERIFY2(waits[0] >= 125 + extra, qPrintable(figures));
    QVERIFY2(waits[1] >= 255 + extra, qPrintable(figures));
    QVERIFY2(waits[2] >= 340 + extra && waits[2] < 790 + extra + 1000, qPrintable(figures));
    // Errors teach nothing.
    QCOMPARE(f.watch->seenCount(f.phraseIds.first()), 0);
}

// A group waiting after an error holds back no other group: those whose interval has passed
// are checked meanwhile, still one page at a time with the pause between pages.
void tst_WatchRunner::backOffHoldsOnlyItsGroup()
{
    WatchFixture f;
    QVERIFY(f.setUp({ QStringLiteral("leica m3") }));
    QVERIFY(f.store.DB_AddSearchGroup(QStringLiteral("Lenses")));
    SearchOptions o;
    o.category_name = QStringLiteral("Lenses");
    o.phrase_1 = QStringLiteral("summicron");
    o.web_site = QStringLiteral("eBay");
    const StoreResult<qint32> lens = f.store.DB_AddSearchPhrase(o);
    QVERIFY(lens);
    // Cameras every 100 minutes (4 s here), so that its first wait after an error is 3 s;
    // Lenses every 10 (400 ms).
    QVERIFY(f.watch->setWatching(QStringLiteral("Cameras"), true, 100));
    QVERIFY(f.watch->setWatching(QStringLiteral("Lenses"), true, 10));
    WatchTiming timing = WatchFixture::timing();
    timing.pageGapMs = 60;
    timing.firstRetryMs = 3000;
    f.runner->setTiming(timing);

    QElapsedTimer clock;
    clock.start();
    QList<qint64> pageTimes;
    QStringList asked;
    f.answerResultPages([&](const QString& words) {
        pageTimes.append(clock.elapsed());
        asked.append(words);
        if (words != QLatin1String("leica m3"))
            return f.resultPage(numbers(1, 3));
        FixtureAnswer a;
        a.status = 500;
        a.body = "<html><body>Internal error</body></html>";
        return a;
    });
    QHash<QString, int> runs;
    connect(f.runner.get(), &WatchRunner::runFinished, this,
        [&](const QString& group) { ++runs[group]; });
    f.runner->start();
    TRY_VERIFY_WITH_TIMEOUT(runs.value(QStringLiteral("Lenses")) >= 3, 10000);
    f.runner->stop();

    // Cameras was asked once and waits out its 3 s; Lenses went on meanwhile.
    QCOMPARE(asked.count(QStringLiteral("leica m3")), 1);
    QCOMPARE(asked.first(), QStringLiteral("leica m3"));
    QVERIFY2(pageTimes.last() < 2500, qPrintable(QString::number(pageTimes.last())));
    QVERIFY(f.runner->stateText(QStringLiteral("Cameras"))
                .startsWith(QStringLiteral("site not reached, next try ")));
    QVERIFY(f.runner->stateText(QStringLiteral("Lenses")).contains(QStringLiteral("checked")));
    QCOMPARE(f.watch->seenCount(lens.value()), 3);
    QCOMPARE(f.watch->seenCount(f.phraseIds.first()), 0);
    // One page at a time, with the pause (a coarse timer's slack aside) between two pages.
    for (int i = 1; i < pageTimes.size(); ++i)
        QVERIFY2(pageTimes.at(i) - pageTimes.at(i - 1) >= 55,
            qPrintable(
                QStringLiteral("%1 after %2").arg(pageTimes.at(i)).arg(pageTimes.at(i - 1))));
}

void tst_WatchRunner::signInPageStopsGroup()
{
    WatchFixture f;
    QVERIFY(f.setUp({ QStringLiteral("leica m3") }));
    bool robot = true;
    f.answerResultPages([&](const QString&) {
        if (!robot)
            return f.resultPage(numbers(1, 3));
        FixtureAnswer a;
        a.body = "<html><head><title>Pardon Our Interruption...</title></head>"
                 "<body><a href=\"/itm/5\">x</a></body></html>";
        return a;
    });
    QSignalSpy finished(f.runner.get(), &WatchRunner::runFinished);
    f.runner->start();
    TRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
    QVERIFY(f.runner->stateText(QStringLiteral("Cameras")).contains(QStringLiteral("sign in")));
    // The store has the stop once its writer has written it.
    TRY_VERIFY(f.watch->groupWatch(QStringLiteral("Cameras")).stopped);
    // Several intervals later nothing more was asked.
    QTest::qWait(1000);
    QCOMPARE(f.site.pageRequests().size(), 1);
    QCOMPARE(f.watch->seenCount(f.phraseIds.first()), 0);
    // The user runs the group's search: watching goes on.
    robot = false;
    f.runner->groupSearchedByHand(QStringLiteral("Cameras"));
    QVERIFY(!f.watch->groupWatch(QStringLiteral("Cameras")).stopped);
    TRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 10000);
    QCOMPARE(f.watch->seenCount(f.phraseIds.first()), 3);
}

void tst_WatchRunner::waitsForUserSearch()
{
    WatchFixture f;
    QVERIFY(f.setUp({ QStringLiteral("leica m3") }));
    bool busy = true;
    f.runner->setUserBusy([&] { return busy; });
    f.listItems(numbers(1, 3));
    QSignalSpy finished(f.runner.get(), &WatchRunner::runFinished);
    f.runner->start();
    QTest::qWait(600);
    QVERIFY(f.site.pageRequests().isEmpty());
    busy = false;
    TRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
    QCOMPARE(f.site.pageRequests().size(), 1);
}

void tst_WatchRunner::clockJumps_data()
{
    QTest::addColumn<qint64>("lastRunAgoMs"); // wall clock, before the start
    QTest::addColumn<qint64>("jumpMs"); // the wall clock moves by this after the first run
    QTest::addColumn<qint64>("firstAfterMinMs");
    QTest::addColumn<qint64>("firstAfterMaxMs");
    // Ten minutes are 400 ms here; six minutes ago leaves four: 160 ms.
    QTest::newRow("checked six minutes ago")
        << qint64(6 * 60000) << qint64(0) << qint64(100) << qint64(3000);
    // "Right away" is anything well before the 400 ms interval: a loaded machine has taken
    // 280 ms to get the first run done.
    QTest::newRow("last run in the future (clock went back)")
        << qint64(-24 * 3600000) << qint64(0) << qint64(0) << qint64(330);
    QTest::newRow("clock jumps a day ahead")
        << qint64(-1) << qint64(24 * 3600000) << qint64(0) << qint64(330);
    QTest::newRow("clock jumps a day back")
        << qint64(-1) << qint64(-24 * 3600000) << qint64(0) << qint64(330);
}

void tst_WatchRunner::clockJumps()
{
    QFETCH(qint64, lastRunAgoMs);
    QFETCH(qint64, jumpMs);
    QFETCH(qint64, firstAfterMinMs);
    QFETCH(qint64, firstAfterMaxMs);
    WatchFixture f;
    QVERIFY(f.setUp({ QStringLiteral("leica m3") }));
    f.listItems(numbers(1, 3));
    qint64 shift = 0;
    f.runner->setClock([&] { return QDateTime::currentDateTime().addMSecs(shift); });
    if (lastRunAgoMs != -1)
        QVERIFY(f.watch->setRunState(QStringLiteral("Cameras"),
            QDateTime::currentDateTime().addMSecs(-lastRunAgoMs), QString(), false));
    QList<qint64> times;
    QElapsedTimer clock;
    clock.start();
    connect(f.runner.get(), &WatchRunner::runFinished, this, [&] {
        times.append(clock.elapsed());
        shift += jumpMs;
    });
    f.runner->start();
    TRY_VERIFY_WITH_TIMEOUT(times.size() >= 2, 10000);
    f.runner->stop();
    QVERIFY2(times.at(0) >= firstAfterMinMs && times.at(0) <= firstAfterMaxMs,
        qPrintable(QString::number(times.at(0))));
    // Whatever the wall clock does, the next run comes after the interval.
    const qint64 between = times.at(1) - times.at(0);
    QVERIFY2(between >= 360 && between < 3000, qPrintable(QString::number(between)));
    QVERIFY(f.watch->groupWatch(QStringLiteral("Cameras")).lastRun.isValid());
}

void tst_WatchRunner::lockedStoreKeepsFindings()
{
    WatchFixture f;
    QVERIFY(f.setUp({ QStringLiteral("leica m3") }));
    QStringList list = numbers(1, 3);
    f.answerResultPages([&](const QString&) { return f.resultPage(list); });
    QSignalSpy news(f.runner.get(), &WatchRunner::newsFound);
    QSignalSpy finished(f.runner.get(), &WatchRunner::runFinished);
    int runs = 0;
    connect(f.runner.get(), &WatchRunner::runFinished, this, [&] {
        if (++runs == 1)
            list.append(QStringLiteral("77"));
    });
    auto other = std::make_unique<StoreCheck>(f.folder.file(QStringLiteral("bwn_auct.mdb")));
    QSqlQuery lock(other->db());
    QVERIFY(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
    f.runner->start();
    // Two runs while another program holds the store: nothing written, nothing lost.
    TRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 10000);
    QCOMPARE(news.size(), 0);
    QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
    lock.finish();
    other.reset();
    QCOMPARE(f.watch->seenCount(f.phraseIds.first()), 0);
    // Once the store is free the kept findings go in, in their order: the first run learned.
    TRY_COMPARE_WITH_TIMEOUT(f.watch->seenCount(f.phraseIds.first()), 4, 10000);
    TRY_VERIFY_WITH_TIMEOUT(!news.isEmpty(), 10000);
    QCOMPARE(itemNumbersOf(f.watch->newItems()), QStringList { QStringLiteral("77") });
}

void tst_WatchRunner::closingDuringRun_data()
{
    QTest::addColumn<bool>("writing");
    QTest::newRow("page requested") << false;
    QTest::newRow("page being read and written") << true;
}

void tst_WatchRunner::closingDuringRun()
{
    QFETCH(bool, writing);
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    auto f = std::make_unique<WatchFixture>();
    QVERIFY(f->setUp({ QStringLiteral("leica m3") }));
    f->watch->setSeenBound(20000);
    const QByteArray many = f->site.todayResultBody(numbers(100000, 10000));
    f->answerResultPages([&](const QString&) {
        FixtureAnswer a;
        a.hang = !writing;
        a.body = many;
        return a;
    });
    f->runner->start();
    TRY_COMPARE_WITH_TIMEOUT(f->site.pageRequests().size(), 1, 10000);
    if (writing) {
        // The page has come: its ten thousand links are in the writer's hands.
        TRY_VERIFY_WITH_TIMEOUT(!f->runner->running(), 10000);
    } else {
        QVERIFY(f->runner->running());
    }
    const QString path = f->folder.file(QStringLiteral("bwn_auct.mdb"));
    // The runner goes as the window closes: its writer's thread is joined on the way.
    f->runner.reset();
    QCoreApplication::processEvents();
    // The page is in the store whole or not at all.
    const int seen = f->watch->seenCount(f->phraseIds.first());
    QVERIFY2(seen == 0 || (writing && seen == 10000), qPrintable(QString::number(seen)));
    QCOMPARE(StoreCheck(path).scalar(QStringLiteral("PRAGMA integrity_check")).toString(),
        QStringLiteral("ok"));
    f.reset();
}

QTEST_MAIN(tst_WatchRunner)
#include "tst_watchrunner.moc"
