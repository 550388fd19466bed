// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopHandOver.h"
#include "FixtureSite.h"
#include "ScriptedDialogs.h"
#include "WaitUntil.h"
#include "WebTestUtil.h"
#include "shell/FallbackBrowserWindow.h"
#include "shell/NavigationToolbar.h"
#include "shell/SystemBrowser.h"
#include "shell/WebBrowser.h"

#include <QApplication>
#include <QDesktopServices>
#include <QPointer>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

class tst_SystemBrowser : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void webPageOpensOwnWindow();
    void ownWindowToolbarActsOnItsPage();
    void ownWindowTitleIsPlainText();
    void failedHandOver_data();
    void failedHandOver();
    void handedOverOpensNothing_data();
    void handedOverOpensNothing();
    void openerThatOpensNothing_data();
    void openerThatOpensNothing();
    void ownerGoneClosesOrSkipsWindow();
    void navigateInNewWindowUsesFallback();

private:
    static QList<FallbackBrowserWindow*> ownWindows();

    FixtureSite m_site;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
};

// Searches the application's top-level widgets, hidden ones included, because open() gives back no
// pointer to the window it leads to. The list is a snapshot: its pointers hold until a window is
// closed or deleted.
QList<FallbackBrowserWindow*> tst_SystemBrowser::ownWindows()
{
    QList<FallbackBrowserWindow*> list;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<FallbackBrowserWindow*>(w))
            list.append(window);
    return list;
}

void tst_SystemBrowser::initTestCase()
{
    // When this check fails, Qt Test skips the test functions, so none of them runs without the
    // site.
    QVERIFY(m_site.start());
}

void tst_SystemBrowser::init()
{
    // cleanup() has dropped the previous recorder by now, so each test starts with no messages and
    // two recorders do not overlap.
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_site.clear();
}

void tst_SystemBrowser::cleanup()
{
    // Runs after a failed test too, so a window left open there cannot be counted in the next one.
    // Windows go before the dialogs, so a message raised on the way out would still meet the
    // recorder.
    for (FallbackBrowserWindow* window : ownWindows())
        delete window;
    m_dialogs.reset();
}

void tst_SystemBrowser::webPageOpensOwnWindow()
{
    const QUrl page = m_site.url(QStringLiteral("www.ebay-us.localhost"), QStringLiteral("/own"));
    {
        // Needed for the call alone: the decision is made inside open(), and the window that comes
        // later does not ask the desktop. The false result says that the desktop did not take the
        // page, not that nothing will open.
        NoDesktopOpener noOpener;
        QVERIFY(!SystemBrowser::open(page));
    }
    TRY_COMPARE(ownWindows().size(), 1);
    FallbackBrowserWindow* window = ownWindows().first();
    QCOMPARE(window->objectName(), QStringLiteral("frmFallbackBrowser"));
    QVERIFY(window->isWindow());
    QVERIFY(window->isVisible());
    QVERIFY(!window->isModal());
    // The caller holds no pointer to the window, so closing has to delete it; the end of this test
    // checks that it does.
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    // Toolbar above the browser, both in the window's layout.
    auto* layout = qobject_cast<QVBoxLayout*>(window->layout());
    QVERIFY(layout);
    QCOMPARE(layout->indexOf(window->toolbar()), 0);
    QCOMPARE(layout->indexOf(window->browser()), 1);

    QVERIFY(m_site.waitForRequest(QStringLiteral("/own")));
    // The title comes from the loaded page, and the first load may have to start the web engine's
    // processes, hence the long limit of 30 seconds.
    TRY_COMPARE_WITH_TIMEOUT(window->windowTitle(), QStringLiteral("Fixture page /own"), 30000);
    QCOMPARE(window->browser()->locationURL(), page.toString());
    QVERIFY(m_dialogs->messages().isEmpty());
    // Names a folder for a picture of the window; when it is unset or empty, no picture is saved.
    const QString shots = qEnvironmentVariable("BIDWREN_SCREENSHOTS");
    if (!shots.isEmpty())
        window->grab().save(shots + QStringLiteral("/fallback_browser.png"));

    // Turns null when the window is deleted. Deletion on close is deferred to the event loop, so
    // it is waited for.
    QPointer<FallbackBrowserWindow> closed(window);
    window->close();
    TRY_VERIFY(!closed);
}

void tst_SystemBrowser::ownWindowToolbarActsOnItsPage()
{
    const QUrl first
        = m_site.url(QStringLiteral("www.ebay-us.localhost"), QStringLiteral("/first"));
    const QUrl second
        = m_site.url(QStringLiteral("www.ebay-us.localhost"), QStringLiteral("/second"));
    // Lives on the stack and is gone before cleanup() looks for windows to delete.
    FallbackBrowserWindow window;
    window.open(first);
    TRY_COMPARE_WITH_TIMEOUT(window.windowTitle(), QStringLiteral("Fixture page /first"), 30000);
    // Gives the browser a second history entry; without it Back would have nowhere to go.
    window.browser()->navigate(second.toString());
    TRY_COMPARE_WITH_TIMEOUT(window.windowTitle(), QStringLiteral("Fixture page /second"), 30000);
    window.toolbar()->button(QStringLiteral("Back"))->trigger();
    TRY_COMPARE_WITH_TIMEOUT(window.windowTitle(), QStringLiteral("Fixture page /first"), 30000);
    QCOMPARE(window.browser()->locationURL(), first.toString());
}

void tst_SystemBrowser::ownWindowTitleIsPlainText()
{
    FallbackBrowserWindow window;
    window.open(QUrl(QStringLiteral("about:blank")));
    // The blank page has no title of its own, so the address stands in its place.
    TRY_COMPARE(window.windowTitle(), QStringLiteral("about:blank"));
    // Qt drops a lone "[*]" from a window title; the page's text must stay whole.
    window.browser()->writeDocument(QStringLiteral("<title>Lamp [*] &lt;b&gt;</title>"));
    // Qt reads a doubled "[*]" as one literal "[*]", and windowTitle() returns the doubled form.
    // The entities are decoded by the page, so "&lt;b&gt;" arrives as "<b>" and is not taken for
    // markup.
    TRY_COMPARE_WITH_TIMEOUT(window.windowTitle(), QStringLiteral("Lamp [*][*] <b>"), 30000);
}

void tst_SystemBrowser::failedHandOver_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("icon");
    QTest::newRow("mail") << "mailto:help@bidwren.example"
                          << "No e-mail program could be started. Write to:\r\nhelp@bidwren.example"
                          << int(Dialogs::Icon::Information);
    // The part from the question mark on is left out of the message: the user is shown the plain
    // address to write to.
    QTest::newRow("mail with subject")
        << "mailto:help@bidwren.example?subject=Hello"
        << "No e-mail program could be started. Write to:\r\nhelp@bidwren.example"
        << int(Dialogs::Icon::Information);
    // This scheme and the script below get a warning that the address is refused, while the mail
    // rows get information the user can act on.
    QTest::newRow("not a web page")
        << "ftp://files.example/list"
        << "This address is not a web page and is not opened:\r\nftp://files.example/list"
        << int(Dialogs::Icon::Warning);
    QTest::newRow("script") << "javascript:alert(1)"
                            << "This address is not a web page and is not opened:\r\n"
                               "javascript:alert(1)"
                            << int(Dialogs::Icon::Warning);
}

void tst_SystemBrowser::failedHandOver()
{
    QFETCH(QString, address);
    QFETCH(QString, text);
    QFETCH(int, icon);
    {
        NoDesktopOpener noOpener;
        QVERIFY(!SystemBrowser::open(QUrl(address)));
    }
    // Told later, never inside the caller (which may be answering a navigation request).
    QVERIFY(m_dialogs->messages().isEmpty());
    TRY_COMPARE(m_dialogs->messages().size(), 1);
    QCOMPARE(m_dialogs->lastMessage().text, text);
    QCOMPARE(int(m_dialogs->lastMessage().icon), icon);
    QVERIFY(ownWindows().isEmpty());
}

void tst_SystemBrowser::handedOverOpensNothing_data()
{
    QTest::addColumn<QString>("address");
    // Qt Test calls initTestCase() before the data functions, so the site is already running when
    // its address is built.
    QTest::newRow("web page")
        << m_site.url(QStringLiteral("www.ebay-us.localhost"), "/x").toString();
    QTest::newRow("mail") << "mailto:help@bidwren.example";
    QTest::newRow("local page")
        << QUrl::fromLocalFile(QStringLiteral("/tmp/bwn2_usercheck.htm")).toString();
}

void tst_SystemBrowser::handedOverOpensNothing()
{
    QFETCH(QString, address);
    const QUrl url(address);
    UrlCatcher desktop;
    // Qt passes addresses of the row's scheme to the catcher's open slot in place of the desktop.
    QDesktopServices::setUrlHandler(url.scheme(), &desktop, "open");
    // A failed check returns early, and the guard takes the handler off then too. It is declared
    // after the catcher, so the handler is removed before the catcher is destroyed.
    const auto unset = qScopeGuard([&] { QDesktopServices::unsetUrlHandler(url.scheme()); });
    {
        NoDesktopOpener noOpener;
        QVERIFY(SystemBrowser::open(url));
    }
    QCOMPARE(desktop.urls, QList<QUrl> { url });
    // Whatever the fallback would do has had its turn.
    QCoreApplication::processEvents();
    // The second round handles events that the first one posted.
    QCoreApplication::processEvents();
    QVERIFY(ownWindows().isEmpty());
    QVERIFY(m_dialogs->messages().isEmpty());
    // An own window would have fetched the page; this matters for the web page row, whose path is
    // /x.
    QVERIFY(!m_site.hasRequest(QStringLiteral("/x")));
}

void tst_SystemBrowser::openerThatOpensNothing_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QString>("fallback"); // "window", "message" or "none"
    const QString page = m_site.url(QStringLiteral("www.ebay-us.localhost"), "/opener").toString();
    // The statuses 3 and 4 both count as failure, and the kind of address then picks the fallback:
    // the page gets a window, the mail address a message. Status 0 leads to neither.
    QTest::newRow("web page, no browser behind the opener") << page << 3 << "window";
    QTest::newRow("web page, opener fails") << page << 4 << "window";
    QTest::newRow("mail, no mail program behind the opener")
        << "mailto:help@bidwren.example" << 3 << "message";
    QTest::newRow("web page, opened") << page << 0 << "none";
    QTest::newRow("mail, opened") << "mailto:help@bidwren.example" << 0 << "none";
}

// The desktop's opener runs and is waited for: when it exits with an error (nothing took the
// address), the page opens in the program's own window and a mail address is shown, as when
// there is no opener at all.
void tst_SystemBrowser::openerThatOpensNothing()
{
    QFETCH(QString, address);
    QFETCH(int, exitStatus);
    QFETCH(QString, fallback);
    // Kept until the end of the test, because the opener runs on after open() has returned.
    FakeDesktopOpener opener(exitStatus);
    QVERIFY(opener.isValid());
    const QUrl url(address);

    // True in each row, even where the opener then fails: the result tells that the opener was
    // started, and its exit status is dealt with later.
    QVERIFY(SystemBrowser::open(url));

    TRY_COMPARE(opener.opened(), QStringList { url.toString(QUrl::FullyEncoded) });
    if (fallback == QLatin1String("window")) {
        TRY_COMPARE(ownWindows().size(), 1);
        // The window has to fetch the page itself; being open is not enough.
        QVERIFY(m_site.waitForRequest(QStringLiteral("/opener")));
        QVERIFY(m_dialogs->messages().isEmpty());
    } else if (fallback == QLatin1String("message")) {
        TRY_COMPARE(m_dialogs->messages().size(), 1);
        QCOMPARE(m_dialogs->lastMessage().text,
            SystemBrowser::mailNotOpenedText(QStringLiteral("help@bidwren.example")));
        QVERIFY(ownWindows().isEmpty());
    } else {
        QTest::qWait(500); // the opener has ended and been seen to
        QVERIFY(ownWindows().isEmpty());
        QVERIFY(m_dialogs->messages().isEmpty());
    }
}

void tst_SystemBrowser::ownerGoneClosesOrSkipsWindow()
{
    const QUrl page = m_site.url(QStringLiteral("www.ebay-us.localhost"), QStringLiteral("/owned"));
    // In place for the whole test, as both calls to open() below need the fallback.
    NoDesktopOpener noOpener;
    // The owner's window goes away before the fallback's turn: nothing opens for it.
    auto owner = std::make_unique<QWidget>();
    // The fallback is pending when the owner is deleted on the next line, so it must notice that
    // the owner has gone and not use its pointer.
    QVERIFY(!SystemBrowser::open(page, owner.get()));
    owner.reset();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY(ownWindows().isEmpty());

    // A window opened for an owner closes with the owner's window (the program's main window).
    auto mainWindow = std::make_unique<QWidget>();
    // The owner passed on is a widget inside the main window, not the main window itself. The
    // fallback window still has to go when the main window is deleted.
    auto* child = new QWidget(mainWindow.get());
    QVERIFY(!SystemBrowser::open(page, child));
    TRY_COMPARE(ownWindows().size(), 1);
    QPointer<FallbackBrowserWindow> window(ownWindows().first());
    mainWindow.reset();
    TRY_VERIFY(!window);
}

// The browsers that hand pages over (the Tools tab's, the result tabs') use the same rule.
void tst_SystemBrowser::navigateInNewWindowUsesFallback()
{
    const QUrl page
        = m_site.url(QStringLiteral("www.ebay-us.localhost"), QStringLiteral("/handed"));
    WebBrowser browser;
    QSignalSpy decided(&browser, &WebBrowser::navigationDecided);
    {
        NoDesktopOpener noOpener;
        // The page leaves the browser because of the flag; the mail address below needs no flag,
        // its scheme is enough.
        browser.navigate(page.toString(), WebBrowser::OpenInNewWindow);
        browser.navigate(QStringLiteral("mailto:help@bidwren.example"));
    }
    TRY_COMPARE(ownWindows().size(), 1);
    TRY_COMPARE_WITH_TIMEOUT(
        ownWindows().first()->windowTitle(), QStringLiteral("Fixture page /handed"), 30000);
    TRY_COMPARE(m_dialogs->messages().size(), 1);
    // Just the end is compared here, the address on its own line; failedHandOver() checks the full
    // wording.
    QVERIFY(m_dialogs->lastMessage().text.endsWith(QStringLiteral("\r\nhelp@bidwren.example")));
    // The handing browser itself shows nothing of either; the handed page was never its own.
    for (const QList<QVariant>& decision : decided)
        QVERIFY(!decision.first().toString().contains(QStringLiteral("/handed")));
    // Neither request changed the browser's own address.
    QCOMPARE(browser.locationURL(), QStringLiteral("about:blank"));
}

BIDWREN_WEB_TEST_MAIN(tst_SystemBrowser)
#include "tst_systembrowser.moc"
