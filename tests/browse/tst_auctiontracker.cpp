#include "BrowseTestWindow.h"
#include "browse/AuctionTracker.h"
#include "query/AuctionTitleParser.h"
#include "query/GeneralDate.h"
#include "store/Mod_bwn1_Database.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QToolButton>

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
    void sortFlipsPerPress();
    void deleteFromPage();
    void deleteFromGrid_data();
    void deleteFromGrid();
    void viewAuctionAndPictures();
    void gridOutOfViewButReachable();
    void markupInTitleShowsAsText();

private:
    struct Row {
        QString title, url, itemNumber, endDate, trackDate;
    };
    QList<Row> storeRows();
    // Tracks the page shown in the browser of the given auction tab, answering the question.
    void track(int auctionTab, DialogMessage::Answer answer = DialogMessage::Answer::Yes);
    void addStored(const QString& title, const QDateTime& tracked, const QDateTime& end,
        const QString& url = QString());
    QStringList trackingLinkTexts();
    QStringList gridColumn(int column);
    void pressHeader(int column);
    // True once the page has answered every script call made before this one: a page answers
    // its calls in the order they were made.
    static bool pageAnswered(WebBrowser* browser);

    FixtureSite m_site;
    std::unique_ptr<BrowseTestWindow> m_t;
    const MainControls* w = nullptr;
};

void tst_AuctionTracker::initTestCase()
{
    QVERIFY(m_site.start());
}

void tst_AuctionTracker::init()
{
    m_t = std::make_unique<BrowseTestWindow>(m_site);
    w = m_t->window;
    QVERIFY(w);
    w->SSTabMain->setCurrentIndex(frm_bwn2_NewMain::TabViewTrack);
    w->SSTab2->setCurrentIndex(0);
}

void tst_AuctionTracker::cleanup()
{
    m_t.reset();
    w = nullptr;
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
}

QList<tst_AuctionTracker::Row> tst_AuctionTracker::storeRows()
{
    QList<Row> rows;
    {
        QSqlDatabase db
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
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
    w->SSTab2->setCurrentIndex(auctionTab);
    m_t->dialogs.clear();
    m_t->dialogs.answerNext(answer);
    w->cmdTrackAuction->click();
}

void tst_AuctionTracker::addStored(
    const QString& title, const QDateTime& tracked, const QDateTime& end, const QString& url)
{
    QVERIFY(m_t->program.store().DB_AddTrackedAuction({ 0, tracked, title,
        url.isEmpty() ? QStringLiteral("http://cgi.example.localhost/") + title : url, QString(),
        end }));
}

QStringList tst_AuctionTracker::trackingLinkTexts()
{
    return m_t
        ->js(w->brwTracking,
            QStringLiteral("Array.from(document.links).map(function(a) { return a.innerText; })"))
        .toStringList();
}

QStringList tst_AuctionTracker::gridColumn(int column)
{
    QStringList texts;
    for (int r = 0; r < w->flexGridAuctionTrack->rowCount(); ++r) {
        QTableWidgetItem* item = w->flexGridAuctionTrack->item(r, column);
        texts << (item ? item->text() : QString());
    }
    return texts;
}

void tst_AuctionTracker::pressHeader(int column)
{
    QHeaderView* header = w->flexGridAuctionTrack->horizontalHeader();
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    QTest::mousePress(
        header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, header->height() / 2));
    QTest::mouseRelease(
        header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, header->height() / 2));
}

bool tst_AuctionTracker::pageAnswered(WebBrowser* browser)
{
    const auto answered = std::make_shared<bool>(false);
    browser->runScript(QStringLiteral("true"), [answered](const QVariant&) { *answered = true; });
    return QTest::qWaitFor([answered] { return *answered; }, 30000);
}

void tst_AuctionTracker::emptyList()
{
    QTRY_COMPARE_WITH_TIMEOUT(
        w->brwTracking->locationURL(), AuctionTracker::emptyListAddress(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(
        m_t->js(w->brwTracking, QStringLiteral("document.body.innerText")).toString(),
        QStringLiteral("No auctions being tracked."), 30000);
    QCOMPARE(w->flexGridAuctionTrack->rowCount(), 1);
    QCOMPARE(w->flexGridAuctionTrack->horizontalHeaderItem(3)->text(),
        QStringLiteral("End Date (eBay Time)"));
    const QString before = w->brwAuctionItem[0]->locationURL();
    // A navigation is decided inside the click that starts it.
    QSignalSpy asked(w->brwAuctionItem[0], &WebBrowser::navigationDecided);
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
    CurrentCountry::setCode(country);
    // The address ends in a fragment, which is not stored.
    const QString address = m_site.itemUrl(QStringLiteral("1002"), country).toString();
    QVERIFY(BrowseTestWindow::navigateAndWait(
        w->brwAuctionItem[0], address + QStringLiteral("#description")));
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
    QCOMPARE(question.defaultButton, DialogMessage::Answer::No);

    const QList<Row> rows = storeRows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().title, FixtureSite::catalogueTitle(QStringLiteral("1002")));
    QCOMPARE(rows.first().itemNumber, QStringLiteral("1002"));
    QCOMPARE(rows.first().url, address);
    const QDateTime end = AuctionTitleParser::readDateTime(FixtureSite::endTimeText(country));
    QVERIFY(end.isValid());
    QCOMPARE(QDateTime::fromString(rows.first().endDate, Qt::ISODateWithMs), end);
    QCOMPARE(QDateTime::fromString(rows.first().trackDate, Qt::ISODateWithMs),
        QDateTime(QDate::currentDate(), QTime(0, 0)));

    QCOMPARE(w->SSTab3->currentIndex(), 1);
    QCOMPARE(w->flexGridAuctionTrack->rowCount(), 1);
    QCOMPARE(w->flexGridAuctionTrack->item(0, AuctionTracker::ColItemNumber)->text(),
        QStringLiteral("1002"));
    QCOMPARE(w->auctionTracker()->viewAuctionPicture(), 1);
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(trackingLinkTexts(),
        QStringList { FixtureSite::catalogueTitle(QStringLiteral("1002")) }, 30000);
}

void tst_AuctionTracker::trackedTextsCut_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("itemNumber");
    const QString longTitle = FixtureSite::catalogueTitle(QStringLiteral("1006"));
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
    const QString url = address.startsWith(QLatin1Char('/'))
        ? m_site.url(QStringLiteral("cgi.ebay-us.localhost"), address).toString()
        : m_site.itemUrl(address.mid(5)).toString();
    QVERIFY(BrowseTestWindow::navigateAndWait(w->brwAuctionItem[0], url));
    const QString pageTitle = w->brwAuctionItem[0]->locationName();
    if (title.isEmpty()) {
        // A page title the rules cannot split: the whole title is stored.
        w->brwAuctionItem[0]->runScript(
            QStringLiteral("document.title = 'eBay: Lamp (item 77 with no end'; true"));
        QTRY_COMPARE(w->brwAuctionItem[0]->locationName(),
            QStringLiteral("eBay: Lamp (item 77 with no end"));
    }
    track(0);
    const QList<Row> rows = storeRows();
    QCOMPARE(rows.size(), 1);
    if (title.isEmpty()) {
        QCOMPARE(rows.first().title, QStringLiteral("Lamp"));
        QCOMPARE(rows.first().itemNumber, QString());
        Q_UNUSED(pageTitle);
    } else {
        QCOMPARE(rows.first().title.size(), 255);
        QCOMPARE(rows.first().title, title);
        QCOMPARE(rows.first().itemNumber, itemNumber);
    }
}

void tst_AuctionTracker::notFromOtherTabs()
{
    QVERIFY(BrowseTestWindow::navigateAndWait(
        w->brwAuctionItem[0], m_site.itemUrl(QStringLiteral("1001")).toString()));
    w->SSTabMain->setCurrentIndex(frm_bwn2_NewMain::TabSearch);
    w->cmdTrackAuction->click();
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
    QVERIFY(m_t->dialogs.messages().first().text.endsWith(QLatin1String("about:blank")));
    QVERIFY(storeRows().isEmpty());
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
    QCOMPARE(rows.first().title, QStringLiteral("eBay: Feedback Profile for harbour_finds"));
}

void tst_AuctionTracker::pageListsNewestFirstAndOpensAuction()
{
    const QDateTime day(QDate(2026, 12, 1), QTime(0, 0));
    const QString first = m_site.itemUrl(QStringLiteral("2001")).toString();
    addStored(QStringLiteral("First"), day, day.addDays(3), first);
    addStored(QStringLiteral("Second"), day, day.addDays(2));
    addStored(QStringLiteral("Third"), day, day.addDays(1));
    w->auctionTracker()->GUI_updateTrackingList();
    const QStringList newestFirst { QStringLiteral("Third"), QStringLiteral("Second"),
        QStringLiteral("First") };
    QTRY_COMPARE_WITH_TIMEOUT(trackingLinkTexts(), newestFirst, 30000);
    QCOMPARE(gridColumn(AuctionTracker::ColTitle), newestFirst);
    const QString text
        = m_t->js(w->brwTracking, QStringLiteral("document.body.innerText")).toString();
    QVERIFY2(text.contains(QStringLiteral("Ends: ") + GeneralDate().text(day.addDays(3))),
        qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Found: ") + GeneralDate().text(day)));

    // A link of the page opens its auction on the "Auction" tab.
    w->SSTab2->setCurrentIndex(1);
    QSignalSpy shown(w->brwAuctionItem[0], &WebBrowser::documentComplete);
    m_t->js(w->brwTracking, QStringLiteral("document.links[2].click(); true"));
    QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), 30000);
    QCOMPARE(w->brwAuctionItem[0]->locationURL(), first);
    QCOMPARE(w->currentAuctionURL(), first);
    QCOMPARE(w->SSTab2->currentIndex(), 0);
    QCOMPARE(trackingLinkTexts(), newestFirst);
}

void tst_AuctionTracker::sortFlipsPerPress()
{
    const QDateTime day(QDate(2026, 11, 1), QTime(0, 0));
    addStored(QStringLiteral("banjo"), day.addDays(2), day.addDays(10).addSecs(3600));
    addStored(QStringLiteral("Accordion"), day, day.addDays(10).addSecs(60));
    addStored(QStringLiteral("cello"), day.addDays(1), day.addDays(10));
    w->auctionTracker()->GUI_updateTrackingList();
    QCOMPARE(gridColumn(AuctionTracker::ColTitle),
        (QStringList {
            QStringLiteral("cello"), QStringLiteral("Accordion"), QStringLiteral("banjo") }));

    const QStringList az { QStringLiteral("Accordion"), QStringLiteral("banjo"),
        QStringLiteral("cello") };
    const QStringList za { az.at(2), az.at(1), az.at(0) };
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
    // Whole rows moved: every row still carries its own keys.
    for (int r = 0; r < 3; ++r)
        QVERIFY(w->flexGridAuctionTrack->item(r, AuctionTracker::ColUrl)
                    ->text()
                    .endsWith(w->flexGridAuctionTrack->item(r, AuctionTracker::ColTitle)->text()));
}

void tst_AuctionTracker::deleteFromPage()
{
    const QDateTime day(QDate(2026, 12, 1), QTime(0, 0));
    addStored(QStringLiteral("Keep"), day, day);
    addStored(QStringLiteral("Drop"), day, day);
    w->auctionTracker()->GUI_updateTrackingList();
    QTRY_COMPARE_WITH_TIMEOUT(trackingLinkTexts().size(), 2, 30000);

    // No link has the focus: nothing happens once the page has answered the command's read.
    w->cmdDeleteTrkAuction->click();
    QVERIFY(pageAnswered(w->brwTracking));
    QCOMPARE(storeRows().size(), 2);
    QCOMPARE(trackingLinkTexts().size(), 2);

    m_t->js(w->brwTracking, QStringLiteral("document.links[0].focus(); true"));
    w->cmdDeleteTrkAuction->click();
    QTRY_COMPARE(storeRows().size(), 1);
    QCOMPARE(storeRows().first().title, QStringLiteral("Keep"));
    QTRY_COMPARE_WITH_TIMEOUT(trackingLinkTexts(), QStringList { QStringLiteral("Keep") }, 30000);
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
    QTableWidget* grid = w->flexGridAuctionTrack;
    grid->setCurrentCell(1, 0);
    auto remove = [&] {
        if (byKey) {
            grid->setFocus();
            QTest::keyClick(grid, Qt::Key_Delete);
        } else {
            w->cmdDeleteAuction->click();
        }
    };
    remove();
    QCOMPARE(gridColumn(AuctionTracker::ColTitle),
        (QStringList { QStringLiteral("Newest"), QStringLiteral("Older") }));
    QCOMPARE(storeRows().size(), 2);
    // Never sorted: the grid ends sorted by track date, newest first; the row is selected again.
    QCOMPARE(grid->currentRow(), 1);

    grid->setCurrentCell(0, 0);
    remove();
    grid->setCurrentCell(0, 0);
    remove();
    QVERIFY(storeRows().isEmpty());
    QCOMPARE(grid->rowCount(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(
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
    QCOMPARE(w->auctionTracker()->viewAuctionPicture(), 2);
    QTableWidget* grid = w->flexGridAuctionTrack;
    // The grid sits out of view on the Tracking tab; the test shows it to click it (a click is
    // delivered to whatever the window shows at that point).
    w->SSTab3->setCurrentIndex(1);
    grid->move(grid->x(), 0);
    grid->raise();
    const QRect row1 = grid->visualRect(grid->model()->index(1, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, row1.center());
    QCOMPARE(grid->currentRow(), 1);
    QCOMPARE(w->auctionTracker()->viewAuctionPicture(), 1);

    w->cmdViewAuction->click();
    QCOMPARE(w->auctionTracker()->viewAuctionPicture(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(w->brwAuctionItem[0]->locationURL(), first, 30000);
    QCOMPARE(w->currentAuctionURL(), first);

    const QRect row0 = grid->visualRect(grid->model()->index(0, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, row0.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, row0.center());
    QTRY_COMPARE_WITH_TIMEOUT(w->brwAuctionItem[0]->locationURL(), second, 30000);
    QCOMPARE(w->auctionTracker()->viewAuctionPicture(), 2);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, row1.center());
    QCOMPARE(w->auctionTracker()->viewAuctionPicture(), 1);
}

void tst_AuctionTracker::gridOutOfViewButReachable()
{
    QTableWidget* grid = w->flexGridAuctionTrack;
    w->SSTab3->setCurrentIndex(1);
    QVERIFY(grid->y() >= w->pageTracking->height());
    QVERIFY(w->frameTrackAuctions->y() >= w->pageTracking->height());
    QVERIFY(grid->isVisible());
    QVERIFY(grid->focusPolicy() & Qt::TabFocus);
    // The grid stays in the window's focus chain, so Tab reaches it.
    bool reached = false;
    for (QWidget* next = w->cmdDeleteTrkAuction->nextInFocusChain();
         next != w->cmdDeleteTrkAuction && !reached; next = next->nextInFocusChain())
        reached = next == grid && grid->isEnabled() && grid->isVisibleTo(w->window);
    QVERIFY(reached);
}

void tst_AuctionTracker::markupInTitleShowsAsText()
{
    const QString title = FixtureSite::catalogueTitle(QStringLiteral("1005"));
    QVERIFY(title.contains(QLatin1String("<script>")));
    const QDateTime day(QDate(2026, 12, 1), QTime(0, 0));
    const QString url
        = m_site.itemUrl(QStringLiteral("1005")).toString() + QStringLiteral("&x='\"><b>y</b>");
    addStored(title, day, day, url);
    w->auctionTracker()->GUI_updateTrackingList();
    QTRY_COMPARE_WITH_TIMEOUT(trackingLinkTexts(), QStringList { title }, 30000);
    QCOMPARE(m_t->js(w->brwTracking, QStringLiteral("document.querySelectorAll('script').length"))
                 .toInt(),
        0);
    // The page's own bold "Ends:" is the only bold element.
    QCOMPARE(
        m_t->js(w->brwTracking, QStringLiteral("document.querySelectorAll('a b').length")).toInt(),
        0);
    QCOMPARE(m_t->js(w->brwTracking, QStringLiteral("document.links[0].getAttribute('href')"))
                 .toString(),
        url);
}

BIDWREN_WEB_TEST_MAIN(tst_AuctionTracker)
#include "tst_auctiontracker.moc"
