// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopHandOver.h"
#include "WaitUntil.h"
#include "shell/PageRenderer.h"
#include "shell/WebBrowser.h"
#include "shell/WebEngineEnvironment.h"

#include <QApplication>
#include <QDesktopServices>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Runs WebBrowser against a small HTTP server on this machine and checks addresses, titles,
// signals, page contents and history. Loads and script answers arrive later through the event
// loop, so a test starts an action, waits for a count or a flag to change and then reads the
// result. Several tests set a navigation policy that records each address it is asked about and
// accepts or cancels it. The server and its port are shared by all tests, while each browser
// belongs to one test. The last tests sort renderer names and need no browser.
struct Navigation {
    QString address;
    bool topLevel;
};

class tst_WebBrowser : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void navigateWebAddress();
    void navigateAboutHtmlAndBlank();
    void navigateLocalFile();
    void cancelStopsNavigation();
    void framesToldFromTopLevel();
    void readDocument();
    void writeDocumentLongerThanSetHtmlAllows();
    void scriptErrorsSwallowed();
    void systemBrowserAndMail();
    void backAndForward();
    void pagesOfOneSiteShareARenderer();
    void softwareRasterizersTold_data();
    void softwareRasterizersTold();

private:
    QString url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path);
    }
    QHttpServer m_server;
    // Zero stands for a server that is not listening.
    quint16 m_port = 0;
};

void tst_WebBrowser::initTestCase()
{
    // The routes copy this lambda, since they are called long after initTestCase() has returned.
    auto html = [](const char* body) { return QHttpServerResponse("text/html", QByteArray(body)); };
    // Holds what the other tests look for: links with ids to click, an image inside a link with a
    // "#photo" part, and a paragraph to select. The image and /three have no route; the tests read
    // their addresses and do not need their contents.
    m_server.route(QStringLiteral("/one"), [html] {
        return html("<html><head><title>Page One</title></head><body>"
                    "<a id=next href='/two'>Next page</a> <a id=blocked href='/blocked'>Blocked</a>"
                    "<a href='/three#photo' name='pic'><img name='item' alt='An item' "
                    "src='/img.png'></a><p id=para>Some selectable words</p></body></html>");
    });
    m_server.route(QStringLiteral("/two"), [html] {
        return html("<html><head><title>Page Two</title></head><body>two</body></html>");
    });
    m_server.route(QStringLiteral("/blocked"),
        [html] { return html("<html><head><title>Blocked</title></head></html>"); });
    m_server.route(QStringLiteral("/frames"), [html] {
        return html("<html><head><title>Frames</title></head><body>"
                    "<iframe src='/two'></iframe></body></html>");
    });
    // Raises two script errors, one while the head is read and one when the page has loaded.
    m_server.route(QStringLiteral("/error"), [html] {
        return html("<html><head><title>Broken</title><script>undefinedFunction();</script>"
                    "</head><body onload='alsoMissing()'>still here</body></html>");
    });
    // No port is given, so the system picks a free one and test runs side by side do not collide.
    // The result is 0 when listening fails.
    m_port = m_server.listen(QHostAddress::LocalHost);
    QVERIFY(m_port != 0);
}

void tst_WebBrowser::navigateWebAddress()
{
    WebBrowser browser;
    browser.resize(400, 300);
    browser.show();
    QList<Navigation> seen;
    // The policy is asked before a load goes on, and its answer decides whether it does; this one
    // accepts everything and keeps a record.
    browser.setNavigationPolicy([&seen](const QString& a, bool top) {
        seen.append({ a, top });
        return NavigationDecision::Accept;
    });
    QSignalSpy complete(&browser, &WebBrowser::documentComplete);
    QSignalSpy navigated(&browser, &WebBrowser::navigateComplete2);
    QSignalSpy loading(&browser, &WebBrowser::loadingChanged);

    browser.navigate(url(QStringLiteral("/one")));
    // The program's own navigation is told at once, before anything loads.
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.first().address, url(QStringLiteral("/one")));
    QVERIFY(seen.first().topLevel);
    TRY_COMPARE(complete.size(), 1);
    QCOMPARE(complete.first().first().toString(), url(QStringLiteral("/one")));
    QCOMPARE(navigated.size(), 1);
    // Still one entry after the load: the policy must not be asked a second time for the same
    // navigation.
    QCOMPARE(seen.size(), 1);
    QCOMPARE(browser.locationName(), QStringLiteral("Page One"));
    QCOMPARE(browser.locationURL(), url(QStringLiteral("/one")));
    QVERIFY(!browser.loading());
    // The number of changes in between is left open; what counts is that loading starts with true
    // and ends with false.
    QVERIFY(loading.size() >= 2);
    QCOMPARE(loading.first().first().toBool(), true);
    QCOMPARE(loading.last().first().toBool(), false);
}

void tst_WebBrowser::navigateAboutHtmlAndBlank()
{
    WebBrowser browser;
    QSignalSpy complete(&browser, &WebBrowser::documentComplete);
    QStringList seen;
    browser.setNavigationPolicy([&seen](const QString& a, bool) {
        seen << a;
        return NavigationDecision::Accept;
    });

    browser.navigate(QStringLiteral("about:blank"));
    TRY_COMPARE(complete.size(), 1);
    QCOMPARE(complete.last().first().toString(), QStringLiteral("about:blank"));
    QCOMPARE(browser.locationURL(), QStringLiteral("about:blank"));

    // What follows "about:" is the page's own markup, not an address to fetch.
    const QString placeholder
        = QStringLiteral("about:<font face=arial size=2 color=gray>Updating ...</font>");
    browser.navigate(placeholder);
    TRY_COMPARE(complete.size(), 2);
    // The policy sees the full text as it was passed in, so it can recognise a placeholder by its
    // address.
    QCOMPARE(seen, QStringList({ QStringLiteral("about:blank"), placeholder }));
    // The address is given back in the form the caller used, whatever the engine loaded to show
    // the markup.
    QCOMPARE(browser.locationURL(), placeholder);
    bool read = false;
    browser.readDocument([&read](const DocumentSnapshot& doc) {
        // Set from the snapshot's own flag, so an answer without a usable document leaves the wait
        // below unfulfilled.
        read = doc.valid;
        // Inside the callback a failed check leaves just the lambda, but Qt Test still records the
        // failure.
        QVERIFY(doc.links.isEmpty());
    });
    TRY_VERIFY(read);
    QString text;
    browser.runScript(QStringLiteral("document.body.innerText"),
        [&text](const QVariant& v) { text = v.toString(); });
    TRY_COMPARE(text, QStringLiteral("Updating ..."));

    // Back to an empty page after a real one.
    browser.navigate(QStringLiteral("about:blank"));
    TRY_COMPARE(complete.size(), 3);
    QCOMPARE(browser.locationURL(), QStringLiteral("about:blank"));
}

void tst_WebBrowser::navigateLocalFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.htm"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("<html><head><title>Local</title></head><body>here</body></html>");
    // Closed before the browser opens it, so that the buffered text is in the file.
    f.close();
    WebBrowser browser;
    QSignalSpy complete(&browser, &WebBrowser::documentComplete);
    // A plain file path is accepted without a "file:" prefix, and locationURL() returns that same
    // path.
    browser.navigate(path);
    TRY_COMPARE(complete.size(), 1);
    QCOMPARE(browser.locationName(), QStringLiteral("Local"));
    QCOMPARE(browser.locationURL(), path);
}

void tst_WebBrowser::cancelStopsNavigation()
{
    WebBrowser browser;
    QSignalSpy complete(&browser, &WebBrowser::documentComplete);
    QSignalSpy decided(&browser, &WebBrowser::navigationDecided);
    QStringList cancelled;
    bool allTopLevel = true;
    // Cancels addresses that contain "blocked" or "/two" and accepts the rest, so /one can load
    // and both of its text links are stopped.
    browser.setNavigationPolicy([&cancelled, &allTopLevel](const QString& a, bool top) {
        if (!a.contains(QLatin1String("blocked")) && !a.contains(QLatin1String("/two")))
            return NavigationDecision::Accept;
        allTopLevel = allTopLevel && top;
        cancelled << a;
        return NavigationDecision::Cancel;
    });
    // The program's own navigation can be cancelled: nothing loads.
    browser.navigate(url(QStringLiteral("/two")));
    // Checked without waiting: the policy is asked inside navigate().
    QCOMPARE(cancelled.size(), 1);
    QCOMPARE(decided.size(), 1);
    QCOMPARE(decided.first().at(0).toString(), url(QStringLiteral("/two")));
    // The signal carries the address first and the decision third; it is sent for cancelled
    // navigations as well.
    QCOMPARE(decided.first().at(2).value<NavigationDecision>(), NavigationDecision::Cancel);
    browser.navigate(url(QStringLiteral("/one")));
    // The first completion belongs to /one. Had the cancelled /two loaded too, the count checked
    // further down would be too high.
    TRY_COMPARE(complete.size(), 1);
    QCOMPARE(browser.locationName(), QStringLiteral("Page One"));

    // A clicked link is told before it loads and stays where it was when cancelled.
    browser.runScript(QStringLiteral("document.getElementById('blocked').click()"));
    // The click runs in the page's process, so the policy hears of it some time after runScript()
    // has returned.
    TRY_COMPARE(cancelled.size(), 2);
    QCOMPARE(cancelled.last(), url(QStringLiteral("/blocked")));
    browser.runScript(QStringLiteral("document.getElementById('next').click()"));
    TRY_COMPARE(cancelled.size(), 3);
    // Nothing completes for cancelled requests; the page is unchanged.
    QString title;
    // Asked after both clicks and answered by the page itself, so the old title shows that the
    // document is still in place.
    browser.runScript(
        QStringLiteral("document.title"), [&title](const QVariant& v) { title = v.toString(); });
    TRY_COMPARE(title, QStringLiteral("Page One"));
    QCOMPARE(complete.size(), 1);
    QCOMPARE(browser.locationURL(), url(QStringLiteral("/one")));
    // Covers the cancelled requests alone, as the policy returns before this step for accepted
    // ones.
    QVERIFY(allTopLevel);
    QCOMPARE(decided.last().at(0).toString(), url(QStringLiteral("/two")));
    QCOMPARE(decided.last().at(2).value<NavigationDecision>(), NavigationDecision::Cancel);

    // An empty policy lets everything through again.
    browser.setNavigationPolicy({});
    browser.runScript(QStringLiteral("document.getElementById('next').click()"));
    TRY_COMPARE(complete.size(), 2);
    QCOMPARE(browser.locationName(), QStringLiteral("Page Two"));
    // The old policy is no longer asked, so its list stays at three while navigationDecided still
    // reports the click, now as accepted.
    QCOMPARE(cancelled.size(), 3);
    QCOMPARE(decided.last().at(2).value<NavigationDecision>(), NavigationDecision::Accept);
}

void tst_WebBrowser::framesToldFromTopLevel()
{
    WebBrowser browser;
    QList<Navigation> seen;
    browser.setNavigationPolicy([&seen](const QString& a, bool top) {
        seen.append({ a, top });
        return NavigationDecision::Accept;
    });
    QSignalSpy complete(&browser, &WebBrowser::documentComplete);
    browser.navigate(url(QStringLiteral("/frames")));
    TRY_COMPARE(complete.size(), 1);
    // Searches the whole list and not a fixed position, as the moment at which the frame's request
    // is told is not part of the rule.
    TRY_VERIFY(std::any_of(seen.cbegin(), seen.cend(), [this](const Navigation& n) {
        return !n.topLevel && n.address == url(QStringLiteral("/two"));
    }));
    // The page that holds the frame is told first, and as top level.
    QCOMPARE(seen.first().topLevel, true);
    // A frame's page completes no top-level document.
    QCOMPARE(complete.size(), 1);
    QCOMPARE(complete.first().first().toString(), url(QStringLiteral("/frames")));
}

void tst_WebBrowser::readDocument()
{
    WebBrowser browser;
    QSignalSpy complete(&browser, &WebBrowser::documentComplete);
    browser.navigate(url(QStringLiteral("/one")));
    TRY_COMPARE(complete.size(), 1);
    // Sets up what the snapshot should report: the focused link and the selected paragraph. The
    // old ranges are removed first, because Chromium keeps one range and ignores a further one.
    browser.runScript(QStringLiteral(
        "document.getElementById('next').focus();"
        "var r = document.createRange(); r.selectNodeContents(document.getElementById('para'));"
        "window.getSelection().removeAllRanges(); window.getSelection().addRange(r);"));
    DocumentSnapshot doc;
    browser.readDocument([&doc](const DocumentSnapshot& d) { doc = d; });
    // The snapshot starts out invalid, so this waits for the callback to replace it.
    TRY_VERIFY(doc.valid);
    QCOMPARE(doc.title, QStringLiteral("Page One"));
    // In document order: the next link, the blocked link and the link around the image.
    QCOMPARE(doc.links.size(), 3);
    // The page says "/two"; the snapshot gives the address resolved against the page.
    QCOMPARE(doc.links.at(0).href, url(QStringLiteral("/two")));
    QCOMPARE(doc.links.at(0).innerText, QStringLiteral("Next page"));
    QCOMPARE(doc.images.size(), 1);
    QCOMPARE(doc.images.at(0).name, QStringLiteral("item"));
    QCOMPARE(doc.images.at(0).alt, QStringLiteral("An item"));
    QCOMPARE(doc.images.at(0).src, url(QStringLiteral("/img.png")));
    // Tag names of HTML elements come in capitals. The parent is the link around the image, and
    // its "/three#photo" gives the hash "#photo" below.
    QCOMPARE(doc.images.at(0).parentTag, QStringLiteral("A"));
    QCOMPARE(doc.images.at(0).parentHash, QStringLiteral("#photo"));
    QCOMPARE(doc.activeTag, QStringLiteral("A"));
    QCOMPARE(doc.activeInnerText, QStringLiteral("Next page"));
    QCOMPARE(doc.activeHref, url(QStringLiteral("/two")));
    QCOMPARE(doc.selection, QStringLiteral("Some selectable words"));

    // A browser that is gone by the time the answer comes calls nothing.
    auto* gone = new WebBrowser;
    QSignalSpy goneComplete(gone, &WebBrowser::documentComplete);
    gone->navigate(url(QStringLiteral("/two")));
    TRY_COMPARE(goneComplete.size(), 1);
    bool called = false;
    gone->readDocument([&called](const DocumentSnapshot&) { called = true; });
    // Deleted while its answer is still outstanding.
    delete gone;
    DocumentSnapshot again;
    // A full question and answer on the living browser lets the event loop run, so a stray
    // callback from the deleted one would have had time to arrive before the check.
    browser.readDocument([&again](const DocumentSnapshot& d) { again = d; });
    TRY_VERIFY(again.valid);
    QVERIFY(!called);
}

void tst_WebBrowser::writeDocumentLongerThanSetHtmlAllows()
{
    WebBrowser browser;
    QSignalSpy complete(&browser, &WebBrowser::documentComplete);
    // One link stands at the very start and one at the very end, so finding both shows that the
    // text arrived whole.
    QString html = QStringLiteral("<html><body><a href='http://example.invalid/a'>first</a>");
    const QString filler = QStringLiteral("<p>%1</p>").arg(QString(1000, QLatin1Char('x')));
    // Goes on to at least 2,560,000 characters, beyond the 2 MB that Qt's setHtml() can show. Each
    // paragraph adds 1007, which makes 2543 of them.
    while (html.size() < 2500 * 1024)
        html += filler;
    html += QStringLiteral("<a href='http://example.invalid/z'>last</a></body></html>");
    browser.writeDocument(html);
    DocumentSnapshot doc;
    // The long text goes in after an empty page has loaded; ask (one question at a time) until
    // it is there.
    bool asking = false;
    TRY_VERIFY_WITH_TIMEOUT(
        [&] {
            // The condition is evaluated again and again; without the flag each round would send
            // another question before the last was answered.
            if (!asking) {
                asking = true;
                browser.readDocument([&](const DocumentSnapshot& d) {
                    doc = d;
                    asking = false;
                });
            }
            // The empty page that comes first has no links, so its answers do not end the wait.
            return doc.links.size() == 2;
        }(),
        30000);
    QCOMPARE(doc.links.last().innerText, QStringLiteral("last"));

    // Noted just before the second text is written, so the wait below does not depend on how many
    // completions the long one caused.
    const int before = complete.size();
    browser.writeDocument(
        QStringLiteral("<html><body><a href='http://example.invalid/s'>short</a></body></html>"));
    TRY_VERIFY_WITH_TIMEOUT(complete.size() > before, 30000);
    bool read = false;
    browser.readDocument([&](const DocumentSnapshot& d) {
        doc = d;
        read = true;
    });
    TRY_VERIFY_WITH_TIMEOUT(read, 30000);
    // One link, not three: the short text replaces the long one and is not added to it.
    QCOMPARE(doc.links.size(), 1);
    QCOMPARE(doc.links.first().innerText, QStringLiteral("short"));
    // A written document has no address of its own.
    QCOMPARE(browser.locationURL(), QStringLiteral("about:blank"));
}

void tst_WebBrowser::scriptErrorsSwallowed()
{
    WebBrowser browser;
    QSignalSpy complete(&browser, &WebBrowser::documentComplete);
    browser.navigate(url(QStringLiteral("/error")));
    // The page has to complete although both of its scripts fail.
    TRY_COMPARE(complete.size(), 1);
    QCOMPARE(browser.locationName(), QStringLiteral("Broken"));
    // No window of any kind came up for the errors.
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY(w == &browser || !w->isVisible());
}

void tst_WebBrowser::systemBrowserAndMail()
{
    UrlCatcher catcher;
    // Qt now gives web and mail addresses to the catcher, so the test starts no real browser or
    // mail program.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open");
    WebBrowser browser;
    QSignalSpy before(&browser, &WebBrowser::navigationDecided);
    browser.navigate(url(QStringLiteral("/two")), WebBrowser::OpenInNewWindow);
    // Counted at once: the address is handed over inside navigate().
    QCOMPARE(catcher.urls.size(), 1);
    QCOMPARE(catcher.urls.first().toString(), url(QStringLiteral("/two")));
    // A page handed out is no navigation of this browser, so no decision is announced for it.
    QCOMPARE(before.size(), 0);
    // Mail goes out without the new window flag, because of its scheme.
    browser.navigate(QStringLiteral("mailto:support@example.invalid"));
    QCOMPARE(catcher.urls.size(), 2);
    QCOMPARE(catcher.urls.last().toString(), QStringLiteral("mailto:support@example.invalid"));
    QCOMPARE(browser.locationURL(), QStringLiteral("about:blank"));
    // The handlers refer to the local catcher, so they have to be taken off before it is
    // destroyed.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
}

void tst_WebBrowser::backAndForward()
{
    WebBrowser browser;
    QSignalSpy complete(&browser, &WebBrowser::documentComplete);
    browser.goBack(); // no history: nothing happens
    browser.navigate(url(QStringLiteral("/one")));
    TRY_COMPARE(complete.size(), 1);
    // Puts a second page in the history, which goBack() and goForward() then move between.
    browser.navigate(url(QStringLiteral("/two")));
    TRY_COMPARE(complete.size(), 2);
    browser.goBack();
    // A move through the history is a load like any other and completes once more; the forward
    // step and the refresh below are counted the same way.
    TRY_COMPARE(complete.size(), 3);
    QCOMPARE(browser.locationName(), QStringLiteral("Page One"));
    browser.goForward();
    TRY_COMPARE(complete.size(), 4);
    QCOMPARE(browser.locationName(), QStringLiteral("Page Two"));
    browser.refresh();
    TRY_COMPARE(complete.size(), 5);
    QCOMPARE(browser.locationURL(), url(QStringLiteral("/two")));
}

// Ten result pages of one site start one renderer process, not ten.
void tst_WebBrowser::pagesOfOneSiteShareARenderer()
{
    // All three are alive together, as sharing can be seen only between pages that are open at the
    // same time.
    WebBrowser browsers[3];
    int complete = 0;
    for (WebBrowser& browser : browsers) {
        // One counter for the three browsers, since the order in which they finish is open.
        connect(&browser, &WebBrowser::documentComplete, this, [&] { ++complete; });
        browser.navigate(url(QStringLiteral("/two")));
    }
    TRY_COMPARE(complete, 3);
    QSet<qint64> renderers;
    for (WebBrowser& browser : browsers) {
        QCOMPARE(browser.locationName(), QStringLiteral("Page Two"));
        // A set keeps equal process numbers once, so three pages in the same process leave a
        // single entry.
        renderers.insert(browser.page()->renderProcessPid());
    }
    // Zero means that a page has no renderer process. It is ruled out first, because three zeros
    // would also make a set of one.
    QVERIFY(!renderers.contains(0));
    QCOMPARE(renderers.size(), 1);
}

void tst_WebBrowser::softwareRasterizersTold_data()
{
    // The name a graphics driver gives for its renderer; the rows hold both software renderers and
    // real cards.
    QTest::addColumn<QByteArray>("renderer");
    QTest::addColumn<bool>("software");
    QTest::newRow("Mesa llvmpipe") << QByteArray("llvmpipe (LLVM 15.0.6, 256 bits)") << true;
    QTest::newRow("Mesa softpipe") << QByteArray("softpipe") << true;
    QTest::newRow("old Mesa") << QByteArray("Software Rasterizer") << true;
    QTest::newRow("SwiftShader") << QByteArray("Google SwiftShader") << true;
    // The name in brackets decides here: D3D12 by itself says nothing about whether a real card is
    // behind it.
    QTest::newRow("WSL") << QByteArray("D3D12 (Microsoft Basic Render Driver)") << true;
    // "Mesa" alone must not count as software, since its drivers serve real cards too.
    QTest::newRow("Intel") << QByteArray("Mesa Intel(R) UHD Graphics 620 (KBL GT2)") << false;
    // Mesa names its compiler, LLVM, for real graphics cards too.
    QTest::newRow("AMD") << QByteArray("AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)")
                         << false;
    QTest::newRow("NVIDIA") << QByteArray("NVIDIA GeForce GTX 1050/PCIe/SSE2") << false;
    // Drawing is passed on to the card named in brackets, so this counts as hardware.
    QTest::newRow("virtual machine's card") << QByteArray("virgl (AMD Radeon RX 6600)") << false;
}

void tst_WebBrowser::softwareRasterizersTold()
{
    QFETCH(QByteArray, renderer);
    QFETCH(bool, software);
    QCOMPARE(PageRenderer::isSoftwareRasterizer(renderer), software);
}

// Written out and not left to QTEST_MAIN because of the order: prepare() has to come before the
// QApplication, and choose() after it but before a test creates a browser.
int main(int argc, char* argv[])
{
    WebEngineEnvironment::prepare();
    QApplication app(argc, argv);
    PageRenderer::choose();
    tst_WebBrowser test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_webbrowser.moc"
