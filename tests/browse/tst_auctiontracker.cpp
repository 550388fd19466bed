// SPDX-License-Identifier: GPL-3.0-or-later
#include "BrowseTestWindow.h"
#include "PrivateBus.h"
#include "TestSite.h"
#include "WaitUntil.h"
#include "browse/AuctionTracker.h"
#include "browse/AuctionView.h"
#include "browse/DesktopNotifier.h"
#include "browse/TrackedAuctionModel.h"
#include "query/AuctionTitleParser.h"
#include "query/GeneralDate.h"
#include "query/SiteTimeZones.h"
#include "shell/LinkLabel.h"
#include "store/Mod_bwn1_Database.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QToolButton>

namespace {

// A heading as read: a narrow table shows it on two lines.
QString headingText(const QAbstractItemModel* model, int column)
{
    // The break stands where a blank would be, so the heading compares the same at any width of
    // the table.
    return model->headerData(column, Qt::Horizontal)
        .toString()
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
}

}

// Drives the list of tracked auctions through the main window. Pages come from a local fixture
// site, scripted dialogs answer the questions, and results are checked in the store file, on the
// page in brwTracking and in the table flexGridAuctionTrack. init() builds a new window for each
// test. Auctions get in through track(), which presses the button, or through addStored(), which
// writes to the store and needs GUI_updateTrackingList() before page and table show the row.
// Browser pages load in the background and have to be waited for, while the table can be read at
// once.
class tst_AuctionTracker : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void emptyList();
    void trackEachCountry_data();
    void trackEachCountry();
    void trackedTextsCut_data();
    void trackedTextsCut();
    void notFromOtherTabs();
    void answeringNoStoresNothing();
    void blankBrowserStoresNothing();
    void trackingSellerTabStoresThatPage();
    void pageListsNewestFirstAndOpensAuction();
    void openersMakeTheCurrentAuction();
    void sortFlipsPerPress();
    void deleteFromPage();
    void deleteFromGrid_data();
    void deleteFromGrid();
    void viewAuctionAndPictures();
    void tableVisibleAboveItsButtons();
    void deleteNeedsAVisibleSelection();
    void deleteKeyOnlyOnTheTable();
    void sortByRealMomentAcrossCountries();
    void countdownAndMarks();
    void alertOpensAuctionOnViewTrack();
    void siteTimeWhenStoreCannotBeUpgraded();
    void markupInTitleShowsAsText();

private:
    // Columns of Auction_Track as text, in the order in which storeRows() selects them.
    struct Row {
        QString title, url, itemNumber, endDate, trackDate;
    };
    // Reads the store file over a connection of its own, so it shows what was written and not what
    // the window holds in memory. Oldest row first.
    QList<Row> storeRows();
    // Tracks the page shown in the browser of the given auction tab, answering the question.
    void track(int auctionTab, DialogMessage::Answer answer = DialogMessage::Answer::Yes);
    // Writes an auction straight into the store, with no browser and no question. Without `url` it
    // gets an address that ends in the title, which sortFlipsPerPress() relies on.
    void addStored(const QString& title, const QDateTime& tracked, const QDateTime& end,
        const QString& url = QString());
    // The texts of the links in page order; while the page is still loading they may be those of
    // the page before, so callers wait for the value they expect.
    QStringList trackingLinkTexts();
    // The texts of one column from the top row down, as currently sorted.
    QStringList gridColumn(int column);
    // Sorts as the user does, by a click on the column's heading.
    void pressHeader(int column);
    // Keys reach the table as the user's do: in the active window, with the table focused.
    bool focusGrid();
    // Runs an opener of the auction: the auction view shows the address and makes it, once, the
    // current auction, which the "Description" link then leads into.
    void expectOpens(const QString& address, const std::function<void()>& open);
    // True once the page has answered every script call made before this one: a page answers
    // its calls in the order they were made.
    static bool pageAnswered(WebBrowser* browser);

    // Declared before m_t, so it is destroyed after the window that loads pages from it.
    FixtureSite m_site;
    std::unique_ptr<BrowseTestWindow> m_t;
    // Belongs to m_t and is valid only between init() and cleanup().
    const MainControls* w = nullptr;
};

void tst_AuctionTracker::initTestCase()
{
    // One server for the whole run; if it does not start, no test is run.
    QVERIFY(m_site.start());
}

void tst_AuctionTracker::init()
{
    m_t = std::make_unique<BrowseTestWindow>(m_site);
    w = m_t->window;
    QVERIFY(w);
    // Tracking is refused from another main tab, as notFromOtherTabs() shows, so each test starts
    // on this one with the first auction browser in front.
    w->SSTabMain->setCurrentIndex(frm_bwn2_NewMain::TabViewTrack);
    w->SSTab2->setCurrentIndex(0);
}

void tst_AuctionTracker::cleanup()
{
    m_t.reset();
    w = nullptr;
    // A test that stops midway can leave this connection registered; the next one adds it again
    // under the same name.
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
}

QList<tst_AuctionTracker::Row> tst_AuctionTracker::storeRows()
{
    QList<Row> rows;
    {
        // The inner block ends the life of `db` and `q` before removeDatabase(): Qt wants no
        // database or query object of a connection left when it is removed.
        QSqlDatabase db
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        // An SQLite file in spite of the ending of its name.
        db.setDatabaseName(m_t->folder.file(QStringLiteral("bwn_auct.mdb")));
        if (!db.open())
            return rows;
        QSqlQuery q(db);
        q.exec(QStringLiteral("SELECT Title, URL, item_number, end_date, bookmark_date FROM "
                              "Auction_Track ORDER BY track_id"));
        while (q.next())
            rows.append({ q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                q.value(3).toString(), q.value(4).toString() });
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return rows;
}

void tst_AuctionTracker::track(int auctionTab, DialogMessage::Answer answer)
{
    // The tab in front decides which browser's page is tracked: tab 0 goes with brwAuctionItem[0],
    // tab 2 with brwAuctionItem[2].
    w->SSTab2->setCurrentIndex(auctionTab);
    // Earlier messages are dropped, so a test can count those of this command alone.
    m_t->dialogs.clear();
    // Queued before the click, because the question is asked and answered while click() is still
    // running.
    m_t->dialogs.answerNext(answer);
    w->cmdTrackAuction->click();
}

void tst_AuctionTracker::addStored(
    const QString& title, const QDateTime& tracked, const QDateTime& end, const QString& url)
{
    // Each auction is passed with 0 as its track id and still becomes a row of its own. No end
    // offset is set, so the usual zone of the address's site applies.
    QVERIFY(m_t->program.store().DB_AddTrackedAuction({ 0, tracked, title,
        url.isEmpty() ? QStringLiteral("http://cgi.example.localhost/") + title : url, QString(),
        end }));
}

QStringList tst_AuctionTracker::trackingLinkTexts()
{
    // innerText gives the text as shown, so a title that was escaped for the page comes back in
    // its original characters.
    return m_t
        ->js(w->brwTracking,
            QStringLiteral("Array.from(document.links).map(function(a) { return a.innerText; })"))
        .toStringList();
}

QStringList tst_AuctionTracker::gridColumn(int column)
{
    QStringList texts;
    const QAbstractItemModel* model = w->flexGridAuctionTrack->model();
    for (int r = 0; r < model->rowCount(); ++r)
        texts << model->index(r, column).data().toString();
    return texts;
}

void tst_AuctionTracker::pressHeader(int column)
{
    QHeaderView* header = w->flexGridAuctionTrack->horizontalHeader();
    // The middle of the section, away from its edges, where a press would start to resize the
    // column.
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    QTest::mousePress(
        header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, header->height() / 2));
    QTest::mouseRelease(
        header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, header->height() / 2));
}

bool tst_AuctionTracker::focusGrid()
{
    w->window->activateWindow();
    // Only a widget of the active window has the keyboard focus, and a window manager may take a
    // while to activate it.
    if (!QTest::qWaitForWindowActive(w->window))
        return false;
    w->flexGridAuctionTrack->setFocus();
    return w->flexGridAuctionTrack->hasFocus();
}

bool tst_AuctionTracker::pageAnswered(WebBrowser* browser)
{
    // Shared with the callback, because the answer may arrive after the wait has given up and this
    // function has returned.
    const auto answered = std::make_shared<bool>(false);
    // The value is of no interest; its arrival shows that the calls made before it are done.
    browser->runScript(QStringLiteral("true"), [answered](const QVariant&) { *answered = true; });
    return waitUntil([answered] { return *answered; }, 30000);
}

void tst_AuctionTracker::emptyList()
{
    // An empty list has a page of its own, which loads without any action by the test.
    TRY_COMPARE_WITH_TIMEOUT(
        w->brwTracking->locationURL(), AuctionTracker::emptyListAddress(), 30000);
    TRY_COMPARE_WITH_TIMEOUT(
        m_t->js(w->brwTracking, QStringLiteral("document.body.innerText")).toString(),
        QStringLiteral("No auctions being tracked."), 30000);
    QCOMPARE(w->flexGridAuctionTrack->model()->rowCount(), 0);
    QCOMPARE(headingText(w->flexGridAuctionTrack->model(), AuctionTracker::ColEndDate),
        QStringLiteral("End Date (Local Time)"));
    const QString before = w->brwAuctionItem[0]->locationURL();
    // A navigation is decided inside the click that starts it.
    QSignalSpy asked(w->brwAuctionItem[0], &WebBrowser::navigationDecided);
    // With no row to act on, neither button may start a navigation, ask a question or show an
    // error.
    w->cmdViewAuction->click();
    w->cmdDeleteAuction->click();
    QCOMPARE(asked.count(), 0);
    QCOMPARE(w->brwAuctionItem[0]->locationURL(), before);
    QVERIFY(m_t->dialogs.messages().isEmpty());
}

void tst_AuctionTracker::trackEachCountry_data()
{
    QTest::addColumn<QString>("country");
    for (const char* code : { "US", "AU", "CA", "IT", "DE", "UK" })
        QTest::newRow(code) << QString::fromLatin1(code);
}

void tst_AuctionTracker::trackEachCountry()
{
    QFETCH(QString, country);
    // The country selects the rules by which the page title is split, so it is chosen before the
    // auction is tracked.
    w->chooseCountry(country);
    // The address ends in a fragment, which is not stored.
    const QString address = m_site.itemUrl(QStringLiteral("1002"), country).toString();
    QVERIFY(BrowseTestWindow::navigateAndWait(
        w->brwAuctionItem[0], address + QStringLiteral("#description")));
    // Title, number and end are cut out of this text; it is checked first, so a wrong page is not
    // mistaken for a wrong cut.
    const QString pageTitle = w->brwAuctionItem[0]->locationName();
    QCOMPARE(pageTitle,
        FixtureSite::itemPageTitle(
            country, FixtureSite::catalogueTitle(QStringLiteral("1002")), QStringLiteral("1002")));
    track(0);

    QCOMPARE(m_t->dialogs.messages().size(), 1);
    const DialogMessage question = m_t->dialogs.messages().first();
    QCOMPARE(question.text, QStringLiteral("Track this auction?\r\n") + pageTitle);
    QCOMPARE(question.title, QStringLiteral("Track eBay Auction"));
    QCOMPARE(question.icon, DialogMessage::Icon::Question);
    QCOMPARE(question.buttons, DialogMessage::Buttons::YesNo);
    // With No as the default button, pressing Enter straight away stores nothing.
    QCOMPARE(question.defaultButton, DialogMessage::Answer::No);

    const QList<Row> rows = storeRows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().title, FixtureSite::catalogueTitle(QStringLiteral("1002")));
    QCOMPARE(rows.first().itemNumber, QStringLiteral("1002"));
    QCOMPARE(rows.first().url, address);
    // The expected end comes from the same reader as the stored one. Without the check for
    // validity, two failed readings would compare equal.
    const QDateTime end = AuctionTitleParser::readDateTime(FixtureSite::endTimeText(country));
    QVERIFY(end.isValid());
    QCOMPARE(QDateTime::fromString(rows.first().endDate, Qt::ISODateWithMs), end);
    // The zone of the title is kept as the end's offset.
    QCOMPARE(w->auctionTracker()->table().first().endUtcOffset,
        SiteTimeZones::offsetOf(FixtureSite::zone(country)));
    // The tracking date is kept as a day, with the time at midnight.
    QCOMPARE(QDateTime::fromString(rows.first().trackDate, Qt::ISODateWithMs),
        QDateTime(QDate::currentDate(), QTime(0, 0)));

    // A Yes brings the Tracking tab to the front; after a No the tab stays as it was.
    QCOMPARE(w->SSTab3->currentIndex(), 1);
    QCOMPARE(w->flexGridAuctionTrack->model()->rowCount(), 1);
    QCOMPARE(gridColumn(AuctionTracker::ColItemNumber), QStringList { QStringLiteral("1002") });
    // The new auction is the row the user sees selected.
    QVERIFY(w->flexGridAuctionTrack->selectionModel()->isRowSelected(0, QModelIndex()));
    // Selecting the new row counts like a click on it: the picture is 1, as in
    // viewAuctionAndPictures().
    QCOMPARE(w->auctionTracker()->viewAuctionPicture(), 1);
    // An override cursor left behind would stay over the whole program.
    QVERIFY(QApplication::overrideCursor() == nullptr);
    TRY_COMPARE_WITH_TIMEOUT(trackingLinkTexts(),
        QStringList { FixtureSite::catalogueTitle(QStringLiteral("1002")) }, 30000);
}

void tst_AuctionTracker::trackedTextsCut_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("itemNumber");
    const QString longTitle = FixtureSite::catalogueTitle(QStringLiteral("1006"));
    // The catalogue title is longer than the 255 characters that are stored, so its first 255 are
    // expected.
    QTest::newRow("300 characters")
        << QStringLiteral("item=1006") << longTitle.left(255) << QStringLiteral("1006");
    // No end marker: the item number is the rest, ")" included, and so not a number.
    QTest::newRow("no end marker")
        << QStringLiteral("/plain?ViewItem&item=1&title=Lamp") << QString() << QString();
}

void tst_AuctionTracker::trackedTextsCut()
{
    QFETCH(QString, address);
    QFETCH(QString, title);
    QFETCH(QString, itemNumber);
    // A value that starts with "/" is a path on the fixture site. Otherwise mid(5) cuts off
    // "item=", so "item=1006" gives the number 1006.
    const QString url = address.startsWith(QLatin1Char('/'))
        ? m_site.url(QStringLiteral("cgi.ebay-us.localhost"), address).toString()
        : m_site.itemUrl(address.mid(5)).toString();
    QVERIFY(BrowseTestWindow::navigateAndWait(w->brwAuctionItem[0], url));
    const QString pageTitle = w->brwAuctionItem[0]->locationName();
    // An empty expected title marks the row without an end marker, whose expected values are
    // written out at the end of this test.
    if (title.isEmpty()) {
        // A page title the rules cannot split: the whole title is stored.
        w->brwAuctionItem[0]->runScript(
            QStringLiteral("document.title = 'eBay: Lamp (item 77 with no end'; true"));
        // The new title reaches locationName() only after the script has run, so it has to be
        // there before track() reads it.
        TRY_COMPARE(w->brwAuctionItem[0]->locationName(),
            QStringLiteral("eBay: Lamp (item 77 with no end"));
    }
    track(0);
    const QList<Row> rows = storeRows();
    QCOMPARE(rows.size(), 1);
    if (title.isEmpty()) {
        // From "eBay: Lamp (item 77 with no end" the title is cut at the item marker. The rest,
        // "77 with no end", is not a number, so the item number is stored empty.
        QCOMPARE(rows.first().title, QStringLiteral("Lamp"));
        QCOMPARE(rows.first().itemNumber, QString());
        Q_UNUSED(pageTitle);
    } else {
        // A catalogue title shorter than 255 characters would pass the next comparison without any
        // cut; this line rules that out.
        QCOMPARE(rows.first().title.size(), 255);
        QCOMPARE(rows.first().title, title);
        QCOMPARE(rows.first().itemNumber, itemNumber);
    }
}

void tst_AuctionTracker::notFromOtherTabs()
{
    QVERIFY(BrowseTestWindow::navigateAndWait(
        w->brwAuctionItem[0], m_site.itemUrl(QStringLiteral("1001")).toString()));
    // An auction is loaded, so the main tab in front is the only thing that speaks against saving
    // it.
    w->SSTabMain->setCurrentIndex(frm_bwn2_NewMain::TabSearch);
    w->cmdTrackAuction->click();
    // The tab is checked before the question: the one message is the refusal, and the program
    // stays on the tab the user was on.
    QCOMPARE(m_t->dialogs.messages().size(), 1);
    const DialogMessage m = m_t->dialogs.messages().first();
    QCOMPARE(m.text,
        QStringLiteral("Auctions can only be saved from the Auction Browser & Tracker tab"));
    QCOMPARE(m.title, QStringLiteral("Auction Not Saved"));
    QCOMPARE(m.icon, DialogMessage::Icon::Information);
    QCOMPARE(w->SSTabMain->currentIndex(), int(frm_bwn2_NewMain::TabSearch));
    QVERIFY(storeRows().isEmpty());
}

void tst_AuctionTracker::answeringNoStoresNothing()
{
    QVERIFY(BrowseTestWindow::navigateAndWait(
        w->brwAuctionItem[0], m_site.itemUrl(QStringLiteral("1001")).toString()));
    track(0, DialogMessage::Answer::No);
    QCOMPARE(m_t->dialogs.messages().size(), 1);
    QVERIFY(storeRows().isEmpty());
    QCOMPARE(w->SSTab3->currentIndex(), 0);
}

void tst_AuctionTracker::blankBrowserStoresNothing()
{
    track(0);
    QCOMPARE(m_t->dialogs.messages().size(), 1);
    // A browser that has shown nothing yet has no title, and the question names its address
    // instead.
    QVERIFY(m_t->dialogs.messages().first().text.endsWith(QLatin1String("about:blank")));
    QVERIFY(storeRows().isEmpty());
    // A Yes moves on to the Tracking tab even though nothing was stored, and the wait cursor has
    // to be gone on this path too.
    QCOMPARE(w->SSTab3->currentIndex(), 1);
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

void tst_AuctionTracker::trackingSellerTabStoresThatPage()
{
    w->chkViewOther[1]->setChecked(true);
    const QString feedback = QStringLiteral("http://") + m_site.host(QStringLiteral("feedback"))
        + QStringLiteral("/ws1/eBayISAPI.dll?ViewFeedback&userid=harbour_finds");
    QVERIFY(BrowseTestWindow::navigateAndWait(w->brwAuctionItem[2], feedback));
    track(2);
    const QList<Row> rows = storeRows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().url, feedback);
    // The page title has no item marker to split at, so it is stored whole, with its "eBay: "
    // prefix.
    QCOMPARE(rows.first().title, QStringLiteral("eBay: Feedback Profile for harbour_finds"));
}

void tst_AuctionTracker::pageListsNewestFirstAndOpensAuction()
{
    const QDateTime day(QDate(2026, 12, 1), QTime(0, 0));
    const QString first = m_site.itemUrl(QStringLiteral("2001")).toString();
    // All three are tracked on the same day, and the one stored last is expected on top: Third,
    // Second, First.
    addStored(QStringLiteral("First"), day, day.addDays(3), first);
    addStored(QStringLiteral("Second"), day, day.addDays(2));
    addStored(QStringLiteral("Third"), day, day.addDays(1));
    w->auctionTracker()->GUI_updateTrackingList();
    const QStringList newestFirst { QStringLiteral("Third"), QStringLiteral("Second"),
        QStringLiteral("First") };
    TRY_COMPARE_WITH_TIMEOUT(trackingLinkTexts(), newestFirst, 30000);
    QCOMPARE(gridColumn(AuctionTracker::ColTitle), newestFirst);
    const QString text
        = m_t->js(w->brwTracking, QStringLiteral("document.body.innerText")).toString();
    // Ends are shown in local time: the fixture's address is a US auction, in Pacific time.
    SiteTimeZones::EndMoments moments;
    // The end is stored in site time. `moments` turns it into a real moment, with no offset given
    // and so in the usual US zone, and `local` turns that into this computer's time. Built this
    // way, the expected text is right in any time zone.
    SiteTimeZones::LocalTimes local;
    const QString localEnd = GeneralDate().text(
        local.wallClock(moments.moment(day.addDays(3), std::nullopt, QStringLiteral("US"))));
    QVERIFY2(text.contains(QStringLiteral("Ends: ") + localEnd), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Found: ") + GeneralDate().text(day)));

    // A link of the page opens its auction on the "Auction" tab.
    w->SSTab2->setCurrentIndex(1);
    // Set up before the click, so that a page which completes quickly is not missed.
    QSignalSpy shown(w->brwAuctionItem[0], &WebBrowser::documentComplete);
    // Index 2 is "First", the only one of the three with an address on the fixture site.
    m_t->js(w->brwTracking, QStringLiteral("document.links[2].click(); true"));
    TRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), 30000);
    QCOMPARE(w->brwAuctionItem[0]->locationURL(), first);
    QCOMPARE(w->currentAuctionURL(), first);
    QCOMPARE(w->SSTab2->currentIndex(), 0);
    // The link was opened in the auction browser; the list's own browser still shows the list.
    QCOMPARE(trackingLinkTexts(), newestFirst);
}

void tst_AuctionTracker::expectOpens(const QString& address, const std::function<void()>& open)
{
    QSignalSpy changed(w->auctionView(), &AuctionView::currentAuctionChanged);
    QSignalSpy shown(w->brwAuctionItem[0], &WebBrowser::documentComplete);
    // Both spies exist before this call, so a change announced while it is still running is
    // counted.
    open();
    TRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), 30000);
    QCOMPARE(w->brwAuctionItem[0]->locationURL(), address);
    // Checked only after the page has loaded, so that a second announcement during loading would
    // show as 2.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(0).toString(), address);
    QCOMPARE(w->currentAuctionURL(), address);
    // A Qt signal is an ordinary function, so calling it has the effect of a click on the label.
    w->Label9[1]->clicked(); // "Description"
    // The jump has to lead into this auction; a link still tied to the one before would show
    // another address here.
    TRY_COMPARE_WITH_TIMEOUT(
        w->brwAuctionItem[0]->locationURL(), address + QStringLiteral("#description"), 30000);
}

// Every way of opening an auction goes through the auction view: it tells once that the auction
// is the current one, the jump links lead into it and "Track Auction" stores it.
void tst_AuctionTracker::openersMakeTheCurrentAuction()
{
    // The openers alternate between the two addresses. Opening the auction that is already current
    // announces nothing, so the same address twice in a row would fail in expectOpens().
    const QString tracked = m_site.itemUrl(QStringLiteral("1002")).toString();
    const QString result = m_site.itemUrl(QStringLiteral("1003")).toString();
    const QDateTime day(QDate(2026, 12, 1), QTime(0, 0));
    addStored(QStringLiteral("Tracked"), day, day.addDays(3), tracked);
    w->auctionTracker()->GUI_updateTrackingList();
    TRY_COMPARE_WITH_TIMEOUT(trackingLinkTexts().size(), 1, 30000);

    expectOpens(result, [&] { m_t->openAuction(result, QStringLiteral("Result")); });
    // A failed check inside expectOpens() leaves only that function, so the test has to ask for it
    // and stop by itself.
    if (QTest::currentTestFailed())
        return;
    // The page in brwJustLooking is clicked further down, so the test waits until no image is
    // pending and the link of the opened auction is there.
    TRY_VERIFY_WITH_TIMEOUT(!w->pendingImage(), 30000);
    TRY_COMPARE_WITH_TIMEOUT(
        m_t->js(w->brwJustLooking, QStringLiteral("document.links.length")).toInt(), 1, 30000);
    expectOpens(tracked, [&] {
        w->SSTab3->setCurrentIndex(1);
        m_t->js(w->brwTracking, QStringLiteral("document.links[0].click(); true"));
    });
    if (QTest::currentTestFailed())
        return;
    expectOpens(result, [&] {
        w->SSTab3->setCurrentIndex(0);
        m_t->js(w->brwJustLooking, QStringLiteral("document.links[0].click(); true"));
    });
    if (QTest::currentTestFailed())
        return;
    expectOpens(tracked, [&] {
        w->SSTab3->setCurrentIndex(1);
        w->flexGridAuctionTrack->selectRow(0);
        w->cmdViewAuction->click();
    });
    if (QTest::currentTestFailed())
        return;
    // The same auction again is no change.
    QSignalSpy changed(w->auctionView(), &AuctionView::currentAuctionChanged);
    w->auctionView()->open(tracked);
    QCOMPARE(changed.count(), 0);

    track(0);
    const QList<Row> rows = storeRows();
    // The address is already stored as "Tracked"; tracking it again adds a second row, with the
    // title read from the page.
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.last().url, tracked);
    QCOMPARE(rows.last().title, FixtureSite::catalogueTitle(QStringLiteral("1002")));
}

void tst_AuctionTracker::sortFlipsPerPress()
{
    const QDateTime day(QDate(2026, 11, 1), QTime(0, 0));
    // Three different orders, so a sort on the wrong column shows. By title: Accordion, banjo,
    // cello. By tracking date: Accordion, cello, banjo. By end: cello, Accordion, banjo.
    addStored(QStringLiteral("banjo"), day.addDays(2), day.addDays(10).addSecs(3600));
    addStored(QStringLiteral("Accordion"), day, day.addDays(10).addSecs(60));
    addStored(QStringLiteral("cello"), day.addDays(1), day.addDays(10));
    w->auctionTracker()->GUI_updateTrackingList();
    // Before any press the auction stored last is on top.
    QCOMPARE(gridColumn(AuctionTracker::ColTitle),
        (QStringList {
            QStringLiteral("cello"), QStringLiteral("Accordion"), QStringLiteral("banjo") }));

    const QStringList az { QStringLiteral("Accordion"), QStringLiteral("banjo"),
        QStringLiteral("cello") };
    const QStringList za { az.at(2), az.at(1), az.at(0) };
    // The first press on a heading sorts upwards and each further press on it turns the order
    // round; another heading starts upwards again.
    pressHeader(AuctionTracker::ColTitle);
    QCOMPARE(gridColumn(AuctionTracker::ColTitle), az);
    pressHeader(AuctionTracker::ColTitle);
    QCOMPARE(gridColumn(AuctionTracker::ColTitle), za);
    pressHeader(AuctionTracker::ColTitle);
    QCOMPARE(gridColumn(AuctionTracker::ColTitle), az);

    // Dates sort on their hidden keys: oldest first at the first press.
    const QStringList oldestFirst { QStringLiteral("Accordion"), QStringLiteral("cello"),
        QStringLiteral("banjo") };
    pressHeader(AuctionTracker::ColTrackDate);
    QCOMPARE(gridColumn(AuctionTracker::ColTitle), oldestFirst);
    pressHeader(AuctionTracker::ColTrackDate);
    QCOMPARE(gridColumn(AuctionTracker::ColTitle),
        (QStringList { oldestFirst.at(2), oldestFirst.at(1), oldestFirst.at(0) }));
    // End dates a minute apart still sort apart.
    pressHeader(AuctionTracker::ColEndDate);
    QCOMPARE(gridColumn(AuctionTracker::ColTitle),
        (QStringList {
            QStringLiteral("cello"), QStringLiteral("Accordion"), QStringLiteral("banjo") }));
    pressHeader(AuctionTracker::ColEndDate);
    QCOMPARE(gridColumn(AuctionTracker::ColTitle),
        (QStringList {
            QStringLiteral("banjo"), QStringLiteral("Accordion"), QStringLiteral("cello") }));
    // Whole rows moved: every row still carries its own address.
    const TrackedAuctionModel* model = w->auctionTracker()->model();
    // addStored() ends each address in the row's title, so a title that moved without its address
    // is caught here.
    for (int r = 0; r < 3; ++r)
        QVERIFY(model->auctionAt(r).url.endsWith(model->auctionAt(r).title));
}

void tst_AuctionTracker::deleteFromPage()
{
    const QDateTime day(QDate(2026, 12, 1), QTime(0, 0));
    addStored(QStringLiteral("Keep"), day, day);
    addStored(QStringLiteral("Drop"), day, day);
    w->auctionTracker()->GUI_updateTrackingList();
    TRY_COMPARE_WITH_TIMEOUT(trackingLinkTexts().size(), 2, 30000);

    // No link has the focus: nothing happens once the page has answered the command's read.
    w->cmdDeleteTrkAuction->click();
    QVERIFY(pageAnswered(w->brwTracking));
    QCOMPARE(storeRows().size(), 2);
    QCOMPARE(trackingLinkTexts().size(), 2);

    // "Drop" was stored last and so is the first link. The command takes its auction from the link
    // that has the focus in the page.
    m_t->js(w->brwTracking, QStringLiteral("document.links[0].focus(); true"));
    w->cmdDeleteTrkAuction->click();
    // The focused link is read from the page by script, so the row disappears some time after
    // click() has returned.
    TRY_COMPARE(storeRows().size(), 1);
    QCOMPARE(storeRows().first().title, QStringLiteral("Keep"));
    TRY_COMPARE_WITH_TIMEOUT(trackingLinkTexts(), QStringList { QStringLiteral("Keep") }, 30000);
    // Deleting asks no question.
    QVERIFY(m_t->dialogs.messages().isEmpty());
}

void tst_AuctionTracker::deleteFromGrid_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Delete key") << true;
    QTest::newRow("Delete button") << false;
}

void tst_AuctionTracker::deleteFromGrid()
{
    QFETCH(bool, byKey);
    const QDateTime day(QDate(2026, 12, 1), QTime(0, 0));
    addStored(QStringLiteral("Older"), day, day);
    addStored(QStringLiteral("Middle"), day.addDays(1), day);
    addStored(QStringLiteral("Newest"), day.addDays(2), day);
    w->auctionTracker()->GUI_updateTrackingList();
    QTableView* grid = w->flexGridAuctionTrack;
    w->SSTab3->setCurrentIndex(1);
    // The rows are Newest, Middle, Older, so this selects "Middle".
    grid->selectRow(1);
    auto remove = [&] {
        if (byKey) {
            // The key goes to the widget with the focus; the button acts on the selected row
            // without it.
            QVERIFY(focusGrid());
            QTest::keyClick(grid, Qt::Key_Delete);
        } else {
            w->cmdDeleteAuction->click();
        }
    };
    remove();
    QCOMPARE(gridColumn(AuctionTracker::ColTitle),
        (QStringList { QStringLiteral("Newest"), QStringLiteral("Older") }));
    QCOMPARE(storeRows().size(), 2);
    // Never sorted: newest first as before; the row is selected again.
    QCOMPARE(grid->currentIndex().row(), 1);
    // With "Middle" gone, "Older" moves up to row 1 and is selected in its place, so a further
    // Delete has a row to act on.
    QVERIFY(grid->selectionModel()->isRowSelected(1, QModelIndex()));

    grid->selectRow(0);
    remove();
    grid->selectRow(0);
    remove();
    QVERIFY(storeRows().isEmpty());
    QCOMPARE(grid->model()->rowCount(), 0);
    // Removing the last row changes the page as well, from the list to the page for an empty one.
    TRY_COMPARE_WITH_TIMEOUT(
        w->brwTracking->locationURL(), AuctionTracker::emptyListAddress(), 30000);
    remove(); // nothing left: nothing happens
    QVERIFY(m_t->dialogs.messages().isEmpty());
}

void tst_AuctionTracker::viewAuctionAndPictures()
{
    const QDateTime day(QDate(2026, 12, 1), QTime(0, 0));
    const QString first = m_site.itemUrl(QStringLiteral("2002")).toString();
    const QString second = m_site.itemUrl(QStringLiteral("2003")).toString();
    addStored(QStringLiteral("First"), day, day, first);
    addStored(QStringLiteral("Second"), day, day, second);
    w->auctionTracker()->GUI_updateTrackingList();
    // The picture is 1 once a row has been picked and goes back to 2 when its auction is opened;
    // here no row has been picked yet.
    QCOMPARE(w->auctionTracker()->viewAuctionPicture(), 2);
    QTableView* grid = w->flexGridAuctionTrack;
    w->SSTab3->setCurrentIndex(1);
    // "Second" was stored last and is row 0, so row 1 belongs to `first`.
    const QRect row1 = grid->visualRect(grid->model()->index(1, 1));
    // visualRect() counts in the coordinates of the viewport, so the click is sent there and not
    // to the table itself.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, row1.center());
    QCOMPARE(grid->currentIndex().row(), 1);
    QCOMPARE(w->auctionTracker()->viewAuctionPicture(), 1);

    w->cmdViewAuction->click();
    // Read before the page has been waited for: the picture changes with the click, not with the
    // arrival of the page.
    QCOMPARE(w->auctionTracker()->viewAuctionPicture(), 2);
    TRY_COMPARE_WITH_TIMEOUT(w->brwAuctionItem[0]->locationURL(), first, 30000);
    QCOMPARE(w->currentAuctionURL(), first);

    const QRect row0 = grid->visualRect(grid->model()->index(0, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, row0.center());
    // As with a real mouse, a single click comes first. It sets the picture to 1, and the double
    // click opens the auction and sets it back to 2.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, row0.center());
    TRY_COMPARE_WITH_TIMEOUT(w->brwAuctionItem[0]->locationURL(), second, 30000);
    QCOMPARE(w->auctionTracker()->viewAuctionPicture(), 2);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, row1.center());
    QCOMPARE(w->auctionTracker()->viewAuctionPicture(), 1);
}

void tst_AuctionTracker::tableVisibleAboveItsButtons()
{
    QTableView* grid = w->flexGridAuctionTrack;
    w->SSTab3->setCurrentIndex(1);
    TRY_VERIFY(grid->isVisible());
    // Inside the page, below the tracking list in a splitter, the buttons below it, so that the
    // table has the page's width.
    auto* split = w->window->findChild<QSplitter*>(QStringLiteral("splitTracking"));
    QVERIFY(split);
    // A vertical splitter puts its parts one above the other.
    QCOMPARE(split->orientation(), Qt::Vertical);
    QVERIFY(split->isAncestorOf(w->brwTracking) && split->isAncestorOf(grid));
    const QRect page = w->pageTracking->rect();
    // All positions are converted to those of pageTracking, because a widget's own position counts
    // from its direct parent, which for the table is not the page.
    const QRect gridRect(grid->mapTo(w->pageTracking, QPoint(0, 0)), grid->size());
    QVERIFY(page.contains(gridRect));
    QVERIFY(gridRect.height() > 0 && gridRect.width() > 0);
    QVERIFY(gridRect.top()
        >= w->brwTracking->mapTo(w->pageTracking, QPoint(0, 0)).y() + w->brwTracking->height());
    for (QWidget* button : std::initializer_list<QWidget*> {
             w->cmdViewAuction, w->cmdAddAuction, w->cmdDeleteAuction, w->frameTrackAuctions }) {
        QVERIFY(button->isVisible());
        QVERIFY(page.contains(QRect(button->mapTo(w->pageTracking, QPoint(0, 0)), button->size())));
    }
    // bottom() is the last line of pixels inside a QRect: with top 100 and height 50 it is 149,
    // and the frame may follow directly.
    QVERIFY(w->frameTrackAuctions->mapTo(w->pageTracking, QPoint(0, 0)).y() >= gridRect.bottom());
    auto* spin = w->window->findChild<QSpinBox*>(QStringLiteral("spnAlertMinutes"));
    QVERIFY(spin && spin->isVisible());
    // The alert time a new window starts with; the mark expected in countdownAndMarks() at 4:59
    // depends on it.
    QCOMPARE(spin->value(), 10);

    // With the side panel as narrow as it goes, every heading shows whole, however long.
    auto* side = w->window->findChild<QSplitter*>(QStringLiteral("splitViewTrack"));
    QVERIFY(side);
    const int wide = grid->width();
    // setSizes() shares out the width in proportion but keeps to minimum sizes, so 1 against 10000
    // pushes the first part to its narrowest.
    side->setSizes({ 1, 10000 });
    // The headings are measured only after the table has really become narrower.
    TRY_VERIFY(grid->width() < wide);
    const QHeaderView* header = grid->horizontalHeader();
    for (int column : { AuctionTracker::ColTrackDate, AuctionTracker::ColTitle,
             AuctionTracker::ColEndDate, AuctionTracker::ColTimeLeft }) {
        // sectionSizeHint() is the width the heading needs with its present line breaks; a smaller
        // section would cut the text off.
        QVERIFY2(header->sectionSize(column) >= header->sectionSizeHint(column),
            qPrintable(grid->model()->headerData(column, Qt::Horizontal).toString()));
    }
}

void tst_AuctionTracker::deleteNeedsAVisibleSelection()
{
    const QDateTime day(QDate(2026, 12, 1), QTime(0, 0));
    addStored(QStringLiteral("One"), day, day);
    addStored(QStringLiteral("Two"), day, day);
    w->auctionTracker()->GUI_updateTrackingList();
    QTableView* grid = w->flexGridAuctionTrack;
    w->SSTab3->setCurrentIndex(1);
    // Reached by Tab, the table has a current row but nothing selected: Delete removes nothing.
    QVERIFY(focusGrid());
    // NoUpdate moves the current row and leaves the selection alone.
    grid->selectionModel()->setCurrentIndex(
        grid->model()->index(0, 0), QItemSelectionModel::NoUpdate);
    QTest::keyClick(grid, Qt::Key_Delete);
    // Key and button both go by the selection, so the current row alone is not enough for either.
    w->cmdDeleteAuction->click();
    QCOMPARE(storeRows().size(), 2);
    // Clicked, the row shows selected and is the one removed.
    const QRect row1 = grid->visualRect(grid->model()->index(1, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, row1.center());
    QVERIFY(grid->selectionModel()->isRowSelected(1, QModelIndex()));
    QTest::keyClick(grid, Qt::Key_Delete);
    QCOMPARE(storeRows().size(), 1);
    // "Two" was stored last and is row 0; the click hit row 1, which was "One".
    QCOMPARE(storeRows().first().title, QStringLiteral("Two"));
}

// Delete belongs to the table: pressed on another control of the list, or typed into the editor
// of an end, it removes no auction.
void tst_AuctionTracker::deleteKeyOnlyOnTheTable()
{
    const QDateTime day(QDate(2026, 12, 1), QTime(0, 0));
    // An invalid end makes the cell show enterEndText() and lets a double click open an editor in
    // it.
    addStored(QStringLiteral("No end"), day, QDateTime());
    w->auctionTracker()->GUI_updateTrackingList();
    QTableView* grid = w->flexGridAuctionTrack;
    w->SSTab3->setCurrentIndex(1);
    TRY_VERIFY(grid->isVisible());
    QVERIFY(focusGrid());
    grid->selectRow(0);
    w->cmdViewAuction->setFocus();
    // Makes sure the key really goes to the button while the row is still selected, so that only
    // the focus can keep the auction from being removed.
    QVERIFY(w->cmdViewAuction->hasFocus());
    QTest::keyClick(w->cmdViewAuction, Qt::Key_Delete);
    QCOMPARE(storeRows().size(), 1);

    const QModelIndex cell = grid->model()->index(0, AuctionTracker::ColEndDate);
    QCOMPARE(cell.data().toString(), TrackedAuctionModel::enterEndText());
    const QPoint at = grid->visualRect(cell).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    QLineEdit* editor = nullptr;
    // The table creates the editor as a child of its viewport on the double click, so it is looked
    // up until it is there.
    TRY_VERIFY((editor = grid->viewport()->findChild<QLineEdit*>()) && editor->isVisible());
    QVERIFY(editor->hasFocus());
    // The row is selected during the edit, so a Delete that got through to the table would remove
    // it.
    QVERIFY(grid->selectionModel()->isRowSelected(0, QModelIndex()));
    // The leading "x" gives Delete something to take: with the cursor at 0, "x12/24/2026 10:00"
    // becomes "12/24/2026 10:00".
    QTest::keyClicks(editor, QStringLiteral("x12/24/2026 10:00"));
    editor->setCursorPosition(0);
    QTest::keyClick(editor, Qt::Key_Delete);
    QCOMPARE(editor->text(), QStringLiteral("12/24/2026 10:00"));
    QCOMPARE(storeRows().size(), 1);
    QCOMPARE(grid->model()->rowCount(), 1);
    // Escape closes the editor without storing the typed end.
    QTest::keyClick(editor, Qt::Key_Escape);
    QVERIFY(m_t->dialogs.messages().isEmpty());
}

void tst_AuctionTracker::sortByRealMomentAcrossCountries()
{
    // The same site time on five sites: the order of the real ends is Sydney, Berlin, London,
    // Toronto, Los Angeles.
    const QDateTime siteTime(QDate(2026, 12, 15), QTime(18, 30));
    const QStringList countries { QStringLiteral("US"), QStringLiteral("CA"), QStringLiteral("UK"),
        QStringLiteral("DE"), QStringLiteral("AU") };
    for (const QString& country : countries) {
        // The country code serves as the title, so the sorted titles spell out the order of the
        // ends.
        TrackedAuction a { 0, siteTime.addDays(-10), country,
            m_site.itemUrl(QStringLiteral("1001"), country).toString(), QString(), siteTime };
        // One row without its offset: its site's usual zone stands in.
        if (country != QLatin1String("DE"))
            a.endUtcOffset = SiteTimeZones::offsetOf(
                FixtureSite::zone(country) == QLatin1String("AEDST") ? QStringLiteral("AEDT")
                                                                     : FixtureSite::zone(country));
        QVERIFY(m_t->program.store().DB_AddTrackedAuction(a));
    }
    w->auctionTracker()->GUI_updateTrackingList();
    // 18:30 on each site is, in UTC, 07:30 in Sydney, 17:30 in Berlin, 18:30 in London, 23:30 in
    // Toronto and 02:30 of the next day in Los Angeles. Sorted on the site time alone, all five
    // would be equal.
    pressHeader(AuctionTracker::ColEndDate);
    QCOMPARE(gridColumn(AuctionTracker::ColTitle),
        (QStringList { QStringLiteral("AU"), QStringLiteral("DE"), QStringLiteral("UK"),
            QStringLiteral("CA"), QStringLiteral("US") }));
    // The time left grows with the moment of the end, so the first press gives the same order and
    // the second one starts with the US.
    pressHeader(AuctionTracker::ColTimeLeft);
    QCOMPARE(gridColumn(AuctionTracker::ColTitle).first(), QStringLiteral("AU"));
    pressHeader(AuctionTracker::ColTimeLeft);
    QCOMPARE(gridColumn(AuctionTracker::ColTitle).first(), QStringLiteral("US"));
    // The tooltip tells the site's own time and zone.
    const TrackedAuctionModel* model = w->auctionTracker()->model();
    // The US row was stored first and is therefore last in auctions(), which keeps its order when
    // the table is sorted; rowOfTrackId() finds the row it is shown in.
    const int us = model->rowOfTrackId(model->auctions().last().trackId);
    QCOMPARE(model->index(us, AuctionTracker::ColEndDate).data(Qt::ToolTipRole).toString(),
        QStringLiteral("Site time: ") + GeneralDate().text(siteTime)
            + QStringLiteral(" PST (UTC-08:00)"));

    // The picture of the Tracking tab for the README, when a folder is named for it.
    const QString pictures = qEnvironmentVariable("BIDWREN_SCREENSHOTS");
    if (!pictures.isEmpty()) {
        w->SSTab3->setCurrentIndex(1);
        // The side panel drawn wider, as a user watching many auctions would.
        if (auto* split = w->window->findChild<QSplitter*>(QStringLiteral("splitViewTrack")))
            split->setSizes({ 900, 380 });
        w->flexGridAuctionTrack->selectRow(1);
        TRY_COMPARE_WITH_TIMEOUT(trackingLinkTexts().size(), 5, 30000);
        QTest::qWait(500); // let the page paint
        // save() creates no folder, so the named one has to exist or the test fails here.
        QVERIFY(w->window->grab().save(pictures + QStringLiteral("/tab_tracking.png")));
    }
}

void tst_AuctionTracker::countdownAndMarks()
{
    // 51 hours, 14 minutes and 7.5 seconds in milliseconds: 51 hours are 2 days and 3 hours, and
    // the half second is cut off, not rounded up.
    QCOMPARE(TrackedAuctionModel::timeLeftText(((2 * 24 + 3) * 3600 + 14 * 60 + 7) * 1000LL + 500),
        QStringLiteral("2d 03:14:07"));
    // Below one day the part for the days is left out.
    QCOMPARE(TrackedAuctionModel::timeLeftText((4 * 60 + 59) * 1000LL), QStringLiteral("00:04:59"));
    // Nothing left already counts as ended, the same as a negative value.
    QCOMPARE(TrackedAuctionModel::timeLeftText(0), QStringLiteral("ended"));
    QCOMPARE(TrackedAuctionModel::timeLeftText(-5000), QStringLiteral("ended"));
    QCOMPARE(TrackedAuctionModel::timeLeftText(999LL * 86400000), QStringLiteral("999d 00:00:00"));

    const QDateTime now(QDate(2026, 12, 15), QTime(12, 0), Qt::UTC);
    // The test moves the program's clock by writing to this value. It is shared because the
    // tracker keeps the clock function until cleanup(), after this test has returned.
    auto fakeNow = std::make_shared<QDateTime>(now);
    w->auctionTracker()->setClock([fakeNow] { return *fakeNow; });
    // A UK auction in winter: site time is UTC.
    TrackedAuction a { 0, now, QStringLiteral("Clock"),
        m_site.itemUrl(QStringLiteral("1001"), QStringLiteral("UK")).toString(), QString(),
        QDateTime(QDate(2026, 12, 15), QTime(12, 30)) };
    // With an offset of 0 the end is 12:30 UTC, 30 minutes after `now`.
    a.endUtcOffset = 0;
    QVERIFY(m_t->program.store().DB_AddTrackedAuction(a));
    w->auctionTracker()->GUI_updateTrackingList();
    const QAbstractItemModel* model = w->flexGridAuctionTrack->model();
    // This index is used until the end of the test, which works only while the model keeps its
    // rows; a reload would make it invalid.
    const QModelIndex left = model->index(0, AuctionTracker::ColTimeLeft);
    QCOMPARE(left.data().toString(), QStringLiteral("00:30:00"));
    QVERIFY(!left.data(Qt::BackgroundRole).isValid());

    // The clock moves; each second only the rows in view are told, without a reload.
    w->SSTab3->setCurrentIndex(1);
    TRY_VERIFY(w->flexGridAuctionTrack->isVisible());
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    *fakeNow = now.addSecs(25 * 60 + 1);
    // 25 minutes and 1 second have passed, so 4:59 is left. No call is made here: the tracker's
    // own timer has to tell the table within three seconds.
    QVERIFY(changed.wait(3000));
    QCOMPARE(reset.count(), 0);
    QCOMPARE(left.data().toString(), QStringLiteral("00:04:59"));
    QVERIFY(left.data(Qt::BackgroundRole).isValid()); // within the alert time
    *fakeNow = now.addSecs(31 * 60);
    // No wait is needed: the cell works out its text from the clock each time it is asked.
    QCOMPARE(left.data().toString(), QStringLiteral("ended"));
    QCOMPARE(left.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::gray));
    // The end is a minute past, and an ended row loses the mark it had at 4:59.
    QVERIFY(!left.data(Qt::BackgroundRole).isValid());
    // A clock that jumps back counts up again.
    *fakeNow = now.addDays(-2);
    // From two days before `now` to the end are 48 and a half hours.
    QCOMPARE(left.data().toString(), QStringLiteral("2d 00:30:00"));
}

void tst_AuctionTracker::alertOpensAuctionOnViewTrack()
{
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
        QSKIP("dbus-daemon is not installed");
    // Bus, service and notifier are destroyed in the reverse order, so the notifier goes before
    // the service and the bus goes last.
    PrivateBus bus;
    QVERIFY(bus.isValid());
    FakeNotifications service;
    QVERIFY(bus.serve(&service));
    DesktopNotifier notifier(bus.connection(QStringLiteral("program")));
    const QDateTime now(QDate(2026, 12, 15), QTime(12, 0), Qt::UTC);
    AuctionTracker* tracker = w->auctionTracker();
    tracker->setClock([now] { return now; });
    tracker->setNotifier(&notifier);

    const QString address = m_site.itemUrl(QStringLiteral("1003"), QStringLiteral("UK")).toString();
    // The end is 12:04 UTC against a clock that stands at 12:00, well within the alert time.
    TrackedAuction a { 0, now, QStringLiteral("Soon"), address, QString(),
        QDateTime(QDate(2026, 12, 15), QTime(12, 4)) };
    a.endUtcOffset = 0;
    QVERIFY(m_t->program.store().DB_AddTrackedAuction(a));
    // Another main tab is in front, so the switch to the tracking tab after the activation can be
    // seen.
    w->SSTabMain->setCurrentIndex(frm_bwn2_NewMain::TabSearch);
    tracker->GUI_updateTrackingList();
    TRY_COMPARE(service.shown.size(), 1);
    QCOMPARE(service.shown.first().summary, QStringLiteral("Auction ends in 4 minutes"));
    // Each second checks again; the auction is not alerted twice in the run.
    tracker->tick();
    tracker->GUI_updateTrackingList();

    // For the same reason the third auction tab is chosen, because tab 0 is the one expected
    // afterwards.
    w->SSTab2->setCurrentIndex(2);
    bus.invoke(service.shown.first().id);
    TRY_COMPARE(w->SSTabMain->currentIndex(), int(frm_bwn2_NewMain::TabViewTrack));
    QCOMPARE(w->SSTab2->currentIndex(), 0);
    TRY_COMPARE_WITH_TIMEOUT(w->brwAuctionItem[0]->locationURL(), address, 30000);
    QCOMPARE(w->currentAuctionURL(), address);
    // Counted once more at the end, when a second note from the tick or the refresh would have had
    // time to arrive.
    QCOMPARE(service.shown.size(), 1);
    QVERIFY(m_t->dialogs.messages().isEmpty());
    // The notifier ends with this function, but the tracker lives until cleanup(), so it must not
    // keep the pointer.
    tracker->setNotifier(nullptr);
}

void tst_AuctionTracker::siteTimeWhenStoreCannotBeUpgraded()
{
    // A store from before the end offsets, held by another program while it opens.
    TestFolder folder;
    const QString path = folder.file(QStringLiteral("bwn_auct.mdb"));
    // Collects what the tab of this test reports; the warning is looked for here.
    ScriptedDialogs dialogs;
    Mod_bwn1_Database store;
    {
        QSqlDatabase other
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        other.setDatabaseName(path);
        QVERIFY(other.open());
        QSqlQuery q(other);
        // Takes SQLite's write lock at once, so the store can read the file while it opens but
        // cannot change its tables.
        QVERIFY(q.exec(QStringLiteral("BEGIN IMMEDIATE")));
        QString error;
        // The store has to open even though it cannot write; the missing upgrade is reported
        // later, by the tab.
        QVERIFY(store.open(path, &error));
        // Gives the lock back, or the auction added further down could not be written. The store
        // stays with the old layout, as the heading shows.
        QVERIFY(q.exec(QStringLiteral("ROLLBACK")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    const QDateTime end(QDate(2026, 12, 15), QTime(18, 30));
    QVERIFY(store.DB_AddTrackedAuction({ 0, end, QStringLiteral("Old store"),
        QStringLiteral("http://cgi.ebay.com/1"), QString(), end }));

    const SiteConfig site = TestSite::shipped(QStringLiteral("classic"));
    // Built without the main window, so that it works on this store and not on the one of init().
    ViewTrackTab tab(site, store);
    tab.showEmptyPages();
    tab.GUI_updateTrackingList();
    QCOMPARE(dialogs.messages().size(), 1);
    QVERIFY(dialogs.messages().first().text.contains(QStringLiteral("could not be updated")));
    QCOMPARE(dialogs.messages().first().icon, DialogMessage::Icon::Warning);
    const QAbstractItemModel* model = tab.auctionTracker().model();
    // Without a kept offset the ends are not turned into local time, and the heading and the cell
    // both say so.
    QCOMPARE(
        headingText(model, AuctionTracker::ColEndDate), QStringLiteral("End Date (eBay Time)"));
    QCOMPARE(model->index(0, AuctionTracker::ColEndDate).data().toString(),
        GeneralDate().text(end) + QStringLiteral(" (site time)"));
    // Told once per run, not at every refresh.
    tab.GUI_updateTrackingList();
    QCOMPARE(dialogs.messages().size(), 1);
}

void tst_AuctionTracker::markupInTitleShowsAsText()
{
    const QString title = FixtureSite::catalogueTitle(QStringLiteral("1005"));
    // Checks the fixture itself: with no tag in the title, the counts below would be 0 in any
    // case.
    QVERIFY(title.contains(QLatin1String("<script>")));
    const QDateTime day(QDate(2026, 12, 1), QTime(0, 0));
    // Both kinds of quotes and the angle brackets would end the link's attribute and start an
    // element if the address were put into the page unescaped.
    const QString url
        = m_site.itemUrl(QStringLiteral("1005")).toString() + QStringLiteral("&x='\"><b>y</b>");
    addStored(title, day, day, url);
    w->auctionTracker()->GUI_updateTrackingList();
    TRY_COMPARE_WITH_TIMEOUT(trackingLinkTexts(), QStringList { title }, 30000);
    // A title written into the page as markup would add a script element here.
    QCOMPARE(m_t->js(w->brwTracking, QStringLiteral("document.querySelectorAll('script').length"))
                 .toInt(),
        0);
    // The page's own bold "Ends:" is the only bold element.
    QCOMPARE(
        m_t->js(w->brwTracking, QStringLiteral("document.querySelectorAll('a b').length")).toInt(),
        0);
    // getAttribute() gives the attribute's own value, while the `href` property would give a
    // normalised address, so this can be compared with what was stored.
    QCOMPARE(m_t->js(w->brwTracking, QStringLiteral("document.links[0].getAttribute('href')"))
                 .toString(),
        url);
}

BIDWREN_WEB_TEST_MAIN(tst_AuctionTracker)
#include "tst_auctiontracker.moc"
