// SPDX-License-Identifier: GPL-3.0-or-later
#include "EventCounter.h"
#include "SearchWindow.h"
#include "TestSite.h"
#include "WaitUntil.h"
#include "WebTestUtil.h"

#include <QHostAddress>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {

// Answers every request with "500 Internal Server Error" and closes the connection.
class FailingServer : public QTcpServer {
public:
    FailingServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    const QByteArray request = socket->readAll();
                    if (socket->property("answered").toBool())
                        return;
                    socket->setProperty("answered", true);
                    if (request.startsWith("GET /search/"))
                        ++searches;
                    const QByteArray body = "<html><body>Internal error</body></html>";
                    socket->write(
                        "HTTP/1.1 500 Internal Server Error\r\nContent-Type: text/html\r\n"
                        "Connection: close\r\nContent-Length: "
                        + QByteArray::number(body.size()) + "\r\n\r\n" + body);
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    int searches = 0; // search pages asked for
};

}

// A multiple search of ten phrases in the real main window: the order in which the result
// browsers get their searches, a search on top of another, and groups whose searches all fail.
class tst_MultipleSearch : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void freshBrowsersGetTheirSearchesBeforeARepaint();
    void newSearchReplacesOneNotYetHandedOver();
    void searchWhileThePreviousLoads();
    void groupWhoseSearchesAllFail_data();
    void groupWhoseSearchesAllFail();

private:
    // A fresh run of the program: result browsers that never loaded a page.
    void restart();
    // Adds the group "<word>" with the phrases "<word> 1" ... "<word> 10" and chooses it.
    bool addGroup(const QString& word);
    [[nodiscard]] bool choose(const QString& group)
    {
        return SearchWindow::choose(m_w->cboSearchCat, group);
    }
    // Whether the address is the search for phrase k + 1 of the group.
    static bool isSearch(const QString& address, const QString& word, int k)
    {
        return address.contains(QStringLiteral("&query=%1+%2&").arg(word).arg(k + 1));
    }
    // Until every result browser shows the search of its phrase of the group, loaded.
    bool waitForSearches(const QString& word);
    // Writes a hosts file whose hosts all point at the given port of 127.0.0.1.
    void pointHostsAt(quint16 port);
    int requestsFor(const QString& word) const
    {
        return m_site.countRequests(QStringLiteral("query=") + word + QLatin1Char('+'));
    }

    FixtureSite m_site;
    SearchWindow m_w;
};

void tst_MultipleSearch::initTestCase()
{
    QVERIFY(m_site.start());
    QVERIFY(m_w.start(m_site));
}

void tst_MultipleSearch::cleanupTestCase()
{
    QVERIFY(m_w.stop());
}

void tst_MultipleSearch::init()
{
    m_w->showMainTab(frm_bwn2_NewMain::TabSearch);
    m_w.dialogs.clear();
    m_site.clear();
}

void tst_MultipleSearch::cleanup()
{
    // No load of this test may reach the next one.
    for (WebBrowser* b : m_w->brwResultBrowser)
        QVERIFY(waitUntil([b] { return !b->loading(); }, 60000));
    QVERIFY(TestSite::useFixture(m_site));
    if (m_w.window())
        QVERIFY(m_w.app().chooseSiteProfile(QStringLiteral("classic")));
}

void tst_MultipleSearch::restart()
{
    QVERIFY(m_w.stop());
    QVERIFY(m_w.start(m_site));
    for (WebBrowser* b : m_w->brwResultBrowser)
        QVERIFY(!b->pageStarted());
}

bool tst_MultipleSearch::addGroup(const QString& word)
{
    Mod_bwn1_Database* store = m_w.store();
    if (!m_w.addGroup(word))
        return false;
    for (int i = 1; i <= 10; ++i) {
        SearchOptions o;
        o.category_name = word;
        o.phrase_1 = word + QLatin1Char(' ') + QString::number(i);
        o.web_site = QStringLiteral("ebay");
        if (!store->DB_AddSearchPhrase(o))
            return false;
    }
    return choose(word);
}

bool tst_MultipleSearch::waitForSearches(const QString& word)
{
    return waitUntil(
        [&] {
            for (int k = 0; k < 10; ++k) {
                const WebBrowser* b = m_w->brwResultBrowser[k];
                if (b->loading() || !isSearch(b->locationURL(), word, k))
                    return false;
            }
            return true;
        },
        60000);
}

void tst_MultipleSearch::pointHostsAt(quint16 port)
{
    QVERIFY(TestSite::writeFixtureProfiles(ProgramFolder::path(), m_site, port));
    // The running program reads the profile again, as when the user chooses it.
    QVERIFY(m_w.app().chooseSiteProfile(QStringLiteral("classic")));
}

// The browsers of a fresh run get their searches right after the click, in the order of their
// tabs (the one the user looks at first), all before the window is repainted: one repaint
// between two of them would hold up every request after it.
void tst_MultipleSearch::freshBrowsersGetTheirSearchesBeforeARepaint()
{
    restart();
    QVERIFY(addGroup(QStringLiteral("clock")));
    QList<int> order;
    int repaintsBefore = -1;
    int repaints = 0;
    EventCounter counter(m_w.window(), QEvent::UpdateRequest, repaints);
    for (int k = 0; k < 10; ++k)
        connect(m_w->brwResultBrowser[k], &WebBrowser::navigationDecided, this,
            [&, k](const QString&, bool topLevel) {
                if (!topLevel)
                    return;
                order << k;
                if (order.size() == 10)
                    repaintsBefore = repaints;
            });

    m_w->cmdSearch->click();
    // (The button repaints itself within the click.)
    repaints = 0;
    QCOMPARE(m_w->SSTabMain->currentIndex(), int(frm_bwn2_NewMain::TabBrowse));
    QCOMPARE(m_w->SSTab1->currentIndex(), 0);
    // The click itself sets up no page: it returns at once.
    QCOMPARE(order, QList<int> {});
    QVERIFY(waitUntil([&] { return order.size() == 10; }, 5000));
    QCOMPARE(order, QList<int>({ 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 }));
    QCOMPARE(repaintsBefore, 0);
    QVERIFY(waitUntil([&] { return repaints > 0; }, 5000));

    QVERIFY(waitForSearches(QStringLiteral("clock")));
    QCOMPARE(order.size(), 10);
    QCOMPARE(requestsFor(QStringLiteral("clock")), 10);
    QVERIFY(m_w.dialogs.messages().isEmpty());

    // The same search again: every browser has its page, the searches go out within the click.
    m_w->showMainTab(frm_bwn2_NewMain::TabSearch);
    order.clear();
    m_site.clear();
    m_w->cmdSearch->click();
    QCOMPARE(order, QList<int>({ 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 }));
    QVERIFY(waitForSearches(QStringLiteral("clock")));
    for (int k = 0; k < 10; ++k)
        QCOMPARE(m_w->SSTab1->tabText(k), QStringLiteral("clock %1").arg(k + 1));
}

// A second search before the first one's searches reached the fresh browsers: only the second
// one is asked of the site.
void tst_MultipleSearch::newSearchReplacesOneNotYetHandedOver()
{
    restart();
    QVERIFY(addGroup(QStringLiteral("teapot")));
    QVERIFY(addGroup(QStringLiteral("kettle")));
    QVERIFY(choose(QStringLiteral("teapot")));
    m_w->cmdSearch->click();
    m_w->showMainTab(frm_bwn2_NewMain::TabSearch);
    QVERIFY(choose(QStringLiteral("kettle")));
    m_w->cmdSearch->click();

    QVERIFY(waitForSearches(QStringLiteral("kettle")));
    for (int k = 0; k < 10; ++k)
        QCOMPARE(m_w->SSTab1->tabText(k), QStringLiteral("kettle %1").arg(k + 1));
    QCOMPARE(requestsFor(QStringLiteral("kettle")), 10);
    QCOMPARE(requestsFor(QStringLiteral("teapot")), 0);
    QVERIFY(m_w.dialogs.messages().isEmpty());
}

// Browsers that loaded before get the second search at once, wherever the first one is.
void tst_MultipleSearch::searchWhileThePreviousLoads()
{
    QVERIFY(addGroup(QStringLiteral("vase")));
    QVERIFY(addGroup(QStringLiteral("bell")));
    // Every browser has loaded a page once.
    m_w->cmdSearch->click();
    QVERIFY(waitForSearches(QStringLiteral("bell")));

    QVERIFY(choose(QStringLiteral("vase")));
    m_w->cmdSearch->click();
    QVERIFY(waitUntil([this] { return requestsFor(QStringLiteral("vase")) > 0; }, 60000));
    m_w->showMainTab(frm_bwn2_NewMain::TabSearch);
    QVERIFY(choose(QStringLiteral("bell")));
    m_site.clear();
    m_w->cmdSearch->click();

    QVERIFY(waitForSearches(QStringLiteral("bell")));
    QCOMPARE(requestsFor(QStringLiteral("bell")), 10);
    for (int k = 0; k < 10; ++k)
        QCOMPARE(m_w->SSTab1->tabText(k), QStringLiteral("bell %1").arg(k + 1));
    QVERIFY(m_w.dialogs.messages().isEmpty());
}

void tst_MultipleSearch::groupWhoseSearchesAllFail_data()
{
    QTest::addColumn<bool>("refused"); // else the server answers 500
    QTest::newRow("connection refused") << true;
    QTest::newRow("server error") << false;
}

// Ten failed loads show what the engine shows for them, each in its tab, and nothing else; the
// next search works.
void tst_MultipleSearch::groupWhoseSearchesAllFail()
{
    QFETCH(bool, refused);
    FailingServer failing;
    QVERIFY(failing.listen(QHostAddress::LocalHost));
    quint16 port = failing.serverPort();
    if (refused)
        failing.close();
    const QString word = refused ? QStringLiteral("lamp") : QStringLiteral("chair");
    pointHostsAt(port);
    QVERIFY(addGroup(word));
    QList<QSignalSpy*> completed;
    for (WebBrowser* b : m_w->brwResultBrowser)
        completed << new QSignalSpy(b, &WebBrowser::documentComplete);

    m_w->cmdSearch->click();
    QVERIFY(waitUntil(
        [&] {
            return std::all_of(completed.begin(), completed.end(),
                       [](QSignalSpy* spy) { return !spy->isEmpty(); })
                && std::none_of(std::begin(m_w->brwResultBrowser), std::end(m_w->brwResultBrowser),
                    [](WebBrowser* b) { return b->loading(); });
        },
        60000));
    for (int k = 0; k < 10; ++k) {
        QCOMPARE(m_w->SSTab1->tabText(k), word + QLatin1Char(' ') + QString::number(k + 1));
        const QString shown = completed.at(k)->first().at(0).toString();
        QVERIFY2(isSearch(shown, word, k), qPrintable(shown));
    }
    qDeleteAll(completed);
    QCOMPARE(failing.searches, refused ? 0 : 10);
    QVERIFY(m_w.dialogs.messages().isEmpty());
    QCOMPARE(m_w->SSTabMain->currentIndex(), int(frm_bwn2_NewMain::TabBrowse));

    QVERIFY(TestSite::useFixture(m_site));
    QVERIFY(m_w.app().chooseSiteProfile(QStringLiteral("classic")));
    const QString again = word + QStringLiteral("again");
    QVERIFY(addGroup(again));
    m_w->cmdSearch->click();
    QVERIFY(waitForSearches(again));
    QCOMPARE(requestsFor(again), 10);
}

BIDWREN_WEB_TEST_MAIN(tst_MultipleSearch)
#include "tst_multiplesearch.moc"
