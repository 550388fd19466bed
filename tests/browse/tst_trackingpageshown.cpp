// SPDX-License-Identifier: GPL-3.0-or-later
// The tracking page is written when the "View & Track" tab is first shown: until then no page of
// the program is loaded and no renderer process runs, while the table and the alert already
// have the store's rows.
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "TestProgram.h"
#include "WaitUntil.h"
#include "WebTestUtil.h"
#include "app/frm_bwn2_NewMain.h"
#include "browse/AlertNotifier.h"
#include "browse/AuctionAlert.h"
#include "browse/AuctionTracker.h"
#include "browse/ViewTrackTab.h"
#include "shell/WebBrowser.h"
#include "store/Mod_bwn1_Database.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include <unistd.h>

namespace {

// Renderer processes among this process's descendants (the engine's zygote starts them).
int rendererProcesses()
{
    int count = 0;
    QList<qint64> todo { qint64(::getpid()) };
    while (!todo.isEmpty()) {
        const qint64 pid = todo.takeLast();
        QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
        if (!children.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& child : children.readAll().split(' ')) {
            bool ok = false;
            const qint64 kid = child.trimmed().toLongLong(&ok);
            if (!ok)
                continue;
            todo << kid;
            QFile command(QStringLiteral("/proc/%1/cmdline").arg(kid));
            if (command.open(QIODevice::ReadOnly) && command.readAll().contains("--type=renderer"))
                ++count;
        }
    }
    return count;
}

// The names of the program's browsers that have loaded a page.
QStringList startedBrowsers()
{
    QStringList started;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* browser = qobject_cast<WebBrowser*>(widget); browser && browser->pageStarted())
            started << browser->objectName();
    }
    return started;
}

}

class tst_TrackingPageShown : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void noPageBeforeTheTabShows_data();
    void noPageBeforeTheTabShows();
    void pageShowsChangesMadeWhileHidden_data();
    void pageShowsChangesMadeWhileHidden();

private:
    // Puts auctions into the folder's store before the program starts; an end within minutes
    // when alertSoon is set.
    void storeBeforeStart(const QStringList& titles, bool alertSoon = false);
    bool startProgram();
    QStringList pageLinkTexts() const;
    QStringList tableTitles() const;
    void showViewTrack() const;

    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<TestProgram> m_program;
};

void tst_TrackingPageShown::init()
{
    m_folder = std::make_unique<TestFolder>();
    QVERIFY(m_folder->isValid());
    m_dialogs = std::make_unique<ScriptedDialogs>();
}

void tst_TrackingPageShown::cleanup()
{
    if (m_program && m_program->running())
        m_program->stop();
    m_program.reset();
    m_dialogs.reset();
    m_folder.reset();
}

void tst_TrackingPageShown::storeBeforeStart(const QStringList& titles, bool alertSoon)
{
    Mod_bwn1_Database store;
    QString error;
    QVERIFY2(store.open(m_folder->file(QStringLiteral("bwn_auct.mdb")), &error), qPrintable(error));
    const QDateTime day(QDate::currentDate().addDays(-1), QTime(0, 0));
    for (const QString& title : titles) {
        const QDateTime end = alertSoon ? QDateTime::currentDateTime().addSecs(5 * 60)
                                        : QDateTime::currentDateTime().addDays(20);
        TrackedAuction auction { 0, day, title,
            QStringLiteral("http://cgi.ebay.com/ws/eBayISAPI.dll?ViewItem&item=") + title,
            QString(), end };
        // In the computer's own time, so that "within minutes" holds in every zone.
        auction.endUtcOffset = end.offsetFromUtc() / 60;
        QVERIFY(store.DB_AddTrackedAuction(auction));
    }
    store.close();
}

bool tst_TrackingPageShown::startProgram()
{
    m_program = std::make_unique<TestProgram>();
    return m_program->start();
}

QStringList tst_TrackingPageShown::pageLinkTexts() const
{
    return WebTestUtil::runJavaScript((*m_program)->brwTracking->page(),
        QStringLiteral("Array.from(document.links).map(function(a) { return a.innerText; })"))
        .toStringList();
}

QStringList tst_TrackingPageShown::tableTitles() const
{
    QStringList titles;
    const QAbstractItemModel* model = (*m_program)->flexGridAuctionTrack->model();
    for (int r = 0; r < model->rowCount(); ++r)
        titles << model->index(r, AuctionTracker::ColTitle).data().toString();
    return titles;
}

void tst_TrackingPageShown::showViewTrack() const
{
    (*m_program)->showMainTab(frm_bwn2_NewMain::TabViewTrack);
    (*m_program)->SSTab3->setCurrentIndex(1);
}

void tst_TrackingPageShown::noPageBeforeTheTabShows_data()
{
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("nothing tracked") << QStringList();
    // Stored oldest first; the list shows the newest first.
    QTest::newRow("two tracked") << QStringList { QStringLiteral("1001"), QStringLiteral("1002") };
}

void tst_TrackingPageShown::noPageBeforeTheTabShows()
{
    QFETCH(QStringList, titles);
    storeBeforeStart(titles, true);
    QVERIFY(startProgram());
    const MainControls& w = m_program->controls();
    QVERIFY(QTest::qWaitForWindowExposed(w.window));
    // Whatever start-up left to the event loop has run.
    QTest::qWait(1500);

    QCOMPARE(startedBrowsers(), QStringList());
    // Pages of an earlier case may take a moment to let their renderer go.
    TRY_COMPARE_WITH_TIMEOUT(rendererProcesses(), 0, 15000);
    QCOMPARE(w.brwTracking->locationURL(), QStringLiteral("about:blank"));

    // The table and the alert have the rows all the same.
    QStringList newestFirst = titles;
    std::reverse(newestFirst.begin(), newestFirst.end());
    QCOMPARE(tableTitles(), newestFirst);
    const AuctionTracker* tracker = w.auctionTracker();
    for (int row = 0; row < titles.size(); ++row)
        QVERIFY(tracker->alert().wasAlerted(tracker->model()->auctionAt(row).trackId));

    // Other tabs start nothing either.
    w.showMainTab(frm_bwn2_NewMain::TabBrowse);
    w.showMainTab(frm_bwn2_NewMain::TabSearch);
    QTest::qWait(200);
    QCOMPARE(startedBrowsers(), QStringList());

    showViewTrack();
    if (titles.isEmpty()) {
        TRY_COMPARE_WITH_TIMEOUT(
            w.brwTracking->locationURL(), AuctionTracker::emptyListAddress(), 30000);
        TRY_COMPARE_WITH_TIMEOUT(WebTestUtil::runJavaScript(w.brwTracking->page(),
                                     QStringLiteral("document.body.innerText"))
                                     .toString(),
            QStringLiteral("No auctions being tracked."), 30000);
    } else {
        TRY_COMPARE_WITH_TIMEOUT(pageLinkTexts(), newestFirst, 30000);
    }
    // Only the tracking page: the tab's other browsers still have nothing to show.
    QCOMPARE(startedBrowsers(), QStringList { QStringLiteral("brwTracking") });
}

void tst_TrackingPageShown::pageShowsChangesMadeWhileHidden_data()
{
    QTest::addColumn<QStringList>("atStart");
    QTest::addColumn<bool>("addOne");
    QTest::addColumn<bool>("deleteAtStart");
    QTest::addColumn<QStringList>("shown");
    const QString a = QStringLiteral("2001");
    const QString b = QStringLiteral("2002");
    const QString added = QStringLiteral("3001");
    QTest::newRow("empty, one tracked") << QStringList() << true << false << QStringList { added };
    QTest::newRow("two, one more")
        << QStringList { a, b } << true << false << QStringList { added, b, a };
    QTest::newRow("two, both deleted") << QStringList { a, b } << false << true << QStringList();
    QTest::newRow("two, both deleted, one tracked")
        << QStringList { a, b } << true << true << QStringList { added };
}

void tst_TrackingPageShown::pageShowsChangesMadeWhileHidden()
{
    QFETCH(QStringList, atStart);
    QFETCH(bool, addOne);
    QFETCH(bool, deleteAtStart);
    QFETCH(QStringList, shown);
    storeBeforeStart(atStart);
    QVERIFY(startProgram());
    const MainControls& w = m_program->controls();
    Mod_bwn1_Database& store = m_program->store();
    ViewTrackTab* tab = w.window->viewTrackTab();

    // Each change refreshes the list, as the commands do; the tab stays hidden.
    if (deleteAtStart) {
        for (const TrackedAuction& auction : store.DB_GetTrackedAuctions()) {
            QVERIFY(store.DB_DeleteTrackedAuction(auction.trackId));
            tab->GUI_updateTrackingList();
        }
    }
    if (addOne) {
        const QDateTime now = QDateTime::currentDateTime();
        QVERIFY(store.DB_AddTrackedAuction({ 0, now, QStringLiteral("3001"),
            QStringLiteral("http://cgi.ebay.com/ws/eBayISAPI.dll?ViewItem&item=3001"), QString(),
            now.addDays(3) }));
        tab->GUI_updateTrackingList();
    }
    QTest::qWait(300);
    QCOMPARE(tableTitles(), shown);
    QCOMPARE(startedBrowsers(), QStringList());

    showViewTrack();
    if (shown.isEmpty()) {
        TRY_COMPARE_WITH_TIMEOUT(
            w.brwTracking->locationURL(), AuctionTracker::emptyListAddress(), 30000);
    } else {
        TRY_COMPARE_WITH_TIMEOUT(pageLinkTexts(), shown, 30000);
    }

    // From now on a change shows at once, the tab hidden or not.
    w.showMainTab(frm_bwn2_NewMain::TabSearch);
    const QDateTime now = QDateTime::currentDateTime();
    QVERIFY(store.DB_AddTrackedAuction({ 0, now.addSecs(60), QStringLiteral("4001"),
        QStringLiteral("http://cgi.ebay.com/ws/eBayISAPI.dll?ViewItem&item=4001"), QString(),
        now.addDays(4) }));
    tab->GUI_updateTrackingList();
    TRY_COMPARE_WITH_TIMEOUT(
        pageLinkTexts(), QStringList { QStringLiteral("4001") } + shown, 30000);
}

QTEST_MAIN(tst_TrackingPageShown)
#include "tst_trackingpageshown.moc"
