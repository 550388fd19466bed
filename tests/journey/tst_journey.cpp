// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program as a user meets it: Bidwren started in-process from a private program
// folder against the fixture auction site, driven through its real windows from a new search
// group to a tracked auction, started again, and its store carried over by the backup tool and
// the search copier.

#include "DialogControls.h"
#include "FixtureSite.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "TestProgram.h"
#include "TestSite.h"
#include "WaitUntil.h"
#include "WebTestUtil.h"
#include "app/frm_bwn2_NewMain.h"
#include "backup/frm_bwn2_ExportData.h"
#include "browse/AuctionTracker.h"
#include "browse/AuctionView.h"
#include "browse/BrowseList.h"
#include "copier/frm_bwn_db_converter.h"
#include "manage/frm_bwn1_CatLookup.h"
#include "manage/frm_bwn1_DBedit.h"
#include "query/Mod_bwn1_Search_ebay.h"
#include "search/SearchTab.h"
#include "shell/DirectoryList.h"
#include "shell/InstanceLock.h"
#include "shell/LinkLabel.h"
#include "shell/ProgramFolder.h"
#include "shell/WebBrowser.h"
#include "store/Mod_bwn1_Database.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Runs a checking helper and ends the test function when it failed.
#define STEP(...)                                                                                  \
    do {                                                                                           \
        __VA_ARGS__;                                                                               \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

// A connection name of its own, because addDatabase() with a name already in use would replace
// that connection, and the program under test runs in this same process.
const QString checkConnection = QStringLiteral("journey-check");

// Rows of a query on a store file, each row's columns joined by " | ".
QStringList storeRows(const QString& file, const QString& sql)
{
    // Stays empty both when the query finds nothing and when the file cannot be opened, so callers
    // compare the number of rows before they look at one. A NULL column becomes empty text, which
    // leaves two separators with only spaces between them.
    QStringList rows;
    {
        // The inner block ends the lives of the query and the database handle before
        // removeDatabase() is called; Qt warns that the connection is still in use if either one
        // remains.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), checkConnection);
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery q(db);
            q.exec(sql);
            while (q.next()) {
                QStringList columns;
                for (int i = 0; i < q.record().count(); ++i)
                    columns << q.value(i).toString();
                rows << columns.join(QStringLiteral(" | "));
            }
        }
    }
    QSqlDatabase::removeDatabase(checkConnection);
    return rows;
}

// The LEFT JOIN keeps a group without phrases, as one row with empty phrase columns. phrase_id
// only sets the order and is not selected, so two stores compare equal when their phrases match in
// content and order even if the ids differ.
QString groupsAndPhrasesSql()
{
    return QStringLiteral("SELECT c.category_name, p.phrase_1, p.word_option, p.title_desc,"
                          " p.text_exc, p.web_site, p.category, p.price_min, p.price_max,"
                          " p.region, p.country, p.paypal, p.buy_it_now"
                          " FROM search_category c LEFT JOIN search_Phrase p"
                          " ON p.category_name = c.category_name ORDER BY p.phrase_id");
}

// An address as Chromium sends it, to compare with what the fixture recorded.
QString sentForm(const QString& address)
{
    return QString::fromLatin1(QUrl(address).toEncoded());
}

// Reads the page as it is at this moment. Where a page may still be loading or being rewritten,
// callers repeat the call in a TRY_ macro until the expected text turns up.
QStringList linkTexts(WebBrowser* browser)
{
    return WebTestUtil::runJavaScript(browser->page(),
        QStringLiteral("Array.from(document.links).map(function(a) { return a.innerText; })"))
        .toStringList();
}

// With BIDWREN_SCREENSHOTS set to a folder, saves a picture of the window there (for the README).
void screenshot(QWidget* window, const char* name)
{
    const QString folder = qEnvironmentVariable("BIDWREN_SCREENSHOTS");
    if (!folder.isEmpty())
        window->grab().save(folder + QLatin1Char('/') + QLatin1String(name));
}

// The id is pasted between single quotes in the script, so it must not contain one itself.
// openItemFromResults() polls this before it clicks a link.
bool hasElement(WebBrowser* browser, const QString& id)
{
    return WebTestUtil::runJavaScript(
        browser->page(), QStringLiteral("document.getElementById('%1') !== null").arg(id))
        .toBool();
}

}

// One fixture site serves all test functions, while each function makes its own program folder and
// dialog script and then calls start(). The helpers act on the running program through its
// controls and report failures with Qt Test macros, which return only from the helper itself.
// Calls to the checking helpers are therefore wrapped in STEP, so that the test function stops
// too.
class tst_Journey : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void fromNewGroupToTrackedAuctionAndBack_data();
    void fromNewGroupToTrackedAuctionAndBack();
    void otherCountry_data();
    void otherCountry();

private:
    const MainControls* start();
    void closeProgram();
    // Opens the search editor with "Add" and, once it shows, lets fill() set its controls and
    // presses its save button, as the user does. Returns the options the user entered.
    void addPhrase(const std::function<void(const SearchEditorControls*)>& fill);
    void runMultipleSearch(const MainControls* w, int expectedTabs);
    QList<SearchOptions> expectedSearches(const MainControls* w);
    void openItemFromResults(const MainControls* w, int tab, const QString& item);
    void trackShownAuction(const MainControls* w);
    // Types an end into the table's end cell of the first row, as the user does.
    void typeEnd(const MainControls* w, const QString& text);

    FixtureSite m_site;
    // Null while no program is running. The controls returned by start() belong to this object, so
    // they are gone after closeProgram() and have to be fetched again from the next start().
    std::unique_ptr<TestProgram> m_program;
    // Points to the dialog script that is a local variable of the running test function;
    // trackShownAuction() needs it set.
    ScriptedDialogs* m_dialogs = nullptr;
};

void tst_Journey::initTestCase()
{
    QVERIFY(m_site.start());
}

// Runs after the test function has returned, when its local folder and dialog script no longer
// exist. The test functions therefore close the program themselves on their normal path, and this
// call covers those that ended early.
void tst_Journey::cleanup()
{
    closeProgram();
    QSqlDatabase::removeDatabase(checkConnection);
}

// Returns null when the program does not start, which callers check before using any control. The
// settings and the store live in the test's folder and not in this object, so a second call shows
// what was kept from the first run.
const MainControls* tst_Journey::start()
{
    // A fresh program and lock per run, as a new process would take.
    m_program = std::make_unique<TestProgram>();
    if (!m_program->start())
        return nullptr;
    return &m_program->controls();
}

// Does nothing when no program is held, so cleanup() can call it after a test that has already
// closed its own.
void tst_Journey::closeProgram()
{
    if (m_program)
        QVERIFY(m_program->stop());
    m_program.reset();
}

void tst_Journey::addPhrase(const std::function<void(const SearchEditorControls*)>& fill)
{
    QVERIFY(m_program && m_program->running());
    const MainControls* w = &m_program->controls();
    frm_bwn1_DBedit* editor = w->searchEditor();
    bool saved = false;
    // The editor runs its own modal loop: act from inside it once it is on screen.
    std::function<void()> whenShown;
    // Posts itself again with a zero timer until the editor is visible, which lets the event loop
    // go on opening it. Capturing locals by reference works because addPhrase() is still waiting
    // in the click on cmdAddPhrase while this runs.
    whenShown = [&] {
        if (!editor->isVisible()) {
            QTimer::singleShot(0, editor, whenShown);
            return;
        }
        const SearchEditorControls controls(editor);
        fill(&controls);
        QTest::mouseClick(controls.cmdSaveSearchOptions, Qt::LeftButton);
        saved = true;
    };
    // Queued before the click, because the click returns only once the editor has closed; anything
    // placed after it would come too late to fill the editor in.
    QTimer::singleShot(0, editor, whenShown);
    QTest::mouseClick(w->cmdAddPhrase, Qt::LeftButton);
    // Still false if the click never opened the editor, since the timer function then had no
    // visible editor to fill and save.
    QVERIFY(saved);
    QVERIFY(!editor->isVisible());
}

// Works out from the store and the tab's controls which searches a click on the search button
// should make, one per phrase in the order the store gives them. It must be called before the
// click and with the controls already set. Without a running program the list is empty, which the
// caller's count check reports.
QList<SearchOptions> tst_Journey::expectedSearches(const MainControls* w)
{
    // Each phrase as stored, with the Multiple Search tab's completed, count and sort choices.
    QList<SearchOptions> searches;
    if (!m_program || !m_program->running())
        return searches;
    Mod_bwn1_Database& db = m_program->store();
    const QString group = w->cboSearchCat->currentText();
    for (const GroupPhrase& row : db.DB_GetGroupPhrases(group)) {
        SearchOptions o;
        o.category_name = group;
        // Index 1 picks the Multiple Search tab's copy of these controls.
        o.search_completed = w->CheckSearchCompleted[1]->isChecked();
        o.records_per_page = w->cboRecordsPerPage[1]->currentText();
        o.sort_property = sortOrderAt(w->cboSortProperty[1]->currentIndex());
        if (const std::optional<SearchOptions> stored = db.DB_GetSearchPhrase(row.phraseId))
            o.takeStoredFields(*stored);
        searches << o;
    }
    return searches;
}

// Builds the expected addresses first, then clicks, checks the result tabs and compares with what
// the fixture received. Expected and sent addresses go through the same encoding, so differences
// in notation do not count.
void tst_Journey::runMultipleSearch(const MainControls* w, int expectedTabs)
{
    const QList<SearchOptions> searches = expectedSearches(w);
    QCOMPARE(searches.size(), expectedTabs);
    QStringList expected;
    for (const SearchOptions& o : searches)
        expected << sentForm(Mod_bwn1_Search_ebay::Func_GetSearchURL(
            m_program->app().site(), w->window->searchTab()->countryCode(), o));

    // Forgets earlier requests, so that the count below covers this search alone.
    m_site.clear();
    QTest::mouseClick(w->cmdSearch, Qt::LeftButton);
    QCOMPARE(w->SSTabMain->currentIndex(), int(frm_bwn2_NewMain::TabBrowse));
    // All ten result tabs are checked: with three phrases, tabs 0 to 2 must show and 3 to 9 must
    // be hidden, so a tab left over from an earlier search would be noticed.
    for (int k = 0; k < 10; ++k)
        QCOMPARE(w->SSTab1->isTabVisible(k), k < expectedTabs);
    for (int k = 0; k < expectedTabs; ++k)
        QCOMPARE(w->SSTab1->tabText(k), searches.at(k).phrase_1);

    // The pages load side by side: compare the addresses asked for, in any order.
    const QString searchHost = QUrl(expected.value(0)).host() + QLatin1Char(':');
    // Waits for the number of requests first, since comparing the lists while pages are still
    // being asked for would fail too early. Both lists are then sorted, because the order of
    // arrival is not fixed.
    TRY_COMPARE_WITH_TIMEOUT(m_site.requestsFor(searchHost).size(), expectedTabs, 30000);
    QStringList requested;
    for (const FixtureRequest& r : m_site.requestsFor(searchHost))
        requested << sentForm(r.url);
    requested.sort();
    expected.sort();
    QCOMPARE(requested, expected);
}

// Follows a result link as far as the loaded item page. The waits go in the order things happen:
// the link exists in the results, the program turns to its view tab, the current address is set,
// and the page title contains the item's catalogue title. Tracking relies on that title, so
// returning sooner would let trackShownAuction() act on a page still loading.
void tst_Journey::openItemFromResults(const MainControls* w, int tab, const QString& item)
{
    w->SSTab1->setCurrentIndex(tab);
    WebBrowser* results = w->brwResultBrowser[tab];
    const QString link = QStringLiteral("item-") + item;
    TRY_VERIFY_WITH_TIMEOUT(hasElement(results, link), 30000);
    QVERIFY(WebTestUtil::clickElement(results->page(), results, link));
    TRY_COMPARE(w->SSTabMain->currentIndex(), int(frm_bwn2_NewMain::TabViewTrack));
    TRY_VERIFY(!w->currentAuctionURL().isEmpty());
    QCOMPARE(w->SSTab2->currentIndex(), 0);
    TRY_VERIFY_WITH_TIMEOUT(
        w->brwAuctionItem[0]->locationName().contains(FixtureSite::catalogueTitle(item)), 30000);
}

// The answer is queued before the click because the question is asked while the click is being
// handled. Exactly one message means that the question was asked and no error followed. The log is
// left as it is, so later checks for a size of 1 mean nothing more has been shown since.
void tst_Journey::trackShownAuction(const MainControls* w)
{
    m_dialogs->clear();
    m_dialogs->answerNext(DialogMessage::Answer::Yes);
    QTest::mouseClick(w->cmdTrackAuction, Qt::LeftButton);
    QCOMPARE(m_dialogs->messages().size(), 1);
    QCOMPARE(m_dialogs->lastMessage().title, QStringLiteral("Track eBay Auction"));
}

// Needs a first row that still has no end: the placeholder text is checked before anything is
// typed.
void tst_Journey::typeEnd(const MainControls* w, const QString& text)
{
    QTableView* grid = w->flexGridAuctionTrack;
    const QModelIndex cell = grid->model()->index(0, AuctionTracker::ColEndDate);
    QCOMPARE(cell.data().toString(), QStringLiteral("enter end time"));
    w->SSTab3->setCurrentIndex(1);
    TRY_VERIFY(grid->isVisible());
    // A cell outside the visible part has no usable position for the mouse, so the table is
    // scrolled before its centre is taken.
    grid->scrollTo(cell);
    const QPoint at = grid->visualRect(cell).center();
    // The first click selects, the double-click opens the cell's editor.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    QLineEdit* editor = nullptr;
    // The view creates the line edit as a child of its viewport only once editing starts, so each
    // attempt searches for it again and keeps the result for typing.
    TRY_VERIFY((editor = grid->viewport()->findChild<QLineEdit*>()) && editor->isVisible());
    QTest::keyClicks(editor, text);
    // Return commits the text to the table and closes the cell's editor.
    QTest::keyClick(editor, Qt::Key_Return);
}

// Both rows run the same journey; the branches on the profile mark where the two sites differ in
// addresses, in the PayPal choice and in whether the page title names an end.
void tst_Journey::fromNewGroupToTrackedAuctionAndBack_data()
{
    QTest::addColumn<QString>("profile");
    QTest::newRow("today's site") << QStringLiteral("today");
    QTest::newRow("classic") << QStringLiteral("classic");
}

void tst_Journey::fromNewGroupToTrackedAuctionAndBack()
{
    QFETCH(QString, profile);
    const bool today = profile == QLatin1String("today");
    // The folder and the fixture settings have to be in place before start(), as the program finds
    // its store and its site through them.
    auto folder = std::make_unique<TestFolder>();
    QVERIFY(folder->isValid());
    QVERIFY(TestSite::useFixture(m_site, profile));
    ScriptedDialogs dialogs;
    m_dialogs = &dialogs;

    const MainControls* w = start();
    QVERIFY(w);
    QCOMPARE(w->cboEbayCountry->currentText(), QStringLiteral("United States"));

    // A new group.
    w->SSTabSearch->setCurrentIndex(1);
    // Queued before the click, since the program asks for the group's name while handling it.
    dialogs.inputNext(QStringLiteral("Old cameras"));
    QTest::mouseClick(w->cmdAddCategory, Qt::LeftButton);
    QCOMPARE(dialogs.inputs().size(), 1);
    QCOMPARE(w->cboSearchCat->currentText(), QStringLiteral("Old cameras"));
    QCOMPARE(w->lstSearchPhrases->count(), 0);

    // Three phrases, each with options of its own.
    STEP(addPhrase([](const SearchEditorControls* e) {
        QTest::keyClicks(e->txtPhraseModify, QStringLiteral("leica m3"));
        e->optWordAll->click();
        e->optTitle->click();
        QTest::keyClicks(e->TextMinPrice, QStringLiteral("100"));
        QTest::keyClicks(e->TextMaxPrice, QStringLiteral("450.50"));
        e->chkBuyItNow->click();
    }));
    STEP(addPhrase([](const SearchEditorControls* e) {
        QTest::keyClicks(e->txtPhraseModify, QStringLiteral("rangefinder lens"));
        e->optWordAny->click();
        e->optTitleDesc->click();
        QTest::keyClicks(e->txtExcludeText, QStringLiteral("broken"));
        e->chkPayPal->click();
        // Picks a category only if the list has a third entry. The check of the stored row below
        // compares just its beginning, so it holds with or without this choice.
        if (e->cboCategory->count() > 2)
            e->cboCategory->setCurrentIndex(2);
    }));
    STEP(addPhrase([](const SearchEditorControls* e) {
        QTest::keyClicks(e->txtPhraseModify, QStringLiteral("brass compass"));
        e->optWordExact->click();
        e->optSpecificCat->click();
        QTest::keyClicks(e->txtCatName, QStringLiteral("Nautical"));
        QTest::keyClicks(e->txtCatNumber, QStringLiteral("37958"));
        e->optCountry->click();
        if (e->cboCountry->count() > 1)
            e->cboCountry->setCurrentIndex(1);
        screenshot(e->editor, "editor.png");
    }));
    QVERIFY2(dialogs.messages().isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
    const QStringList phraseTexts { QStringLiteral("leica m3"), QStringLiteral("rangefinder lens"),
        QStringLiteral("brass compass") };
    QCOMPARE(w->lstSearchPhrases->count(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(w->lstSearchPhrases->item(i)->text(), phraseTexts.at(i));
    // The category text is cut to 15 characters: "Nautical|37958" has 14 and comes through whole,
    // while longer entries are shortened.
    const QStringList stored = storeRows(folder->file(QStringLiteral("bwn_auct.mdb")),
        QStringLiteral("SELECT phrase_1, word_option, title_desc, text_exc, price_min, price_max,"
                       " paypal, buy_it_now, substr(category, 1, 15) FROM search_Phrase"
                       " WHERE category_name = 'Old cameras' ORDER BY phrase_id"));
    QCOMPARE(stored.size(), 3);
    // Reading the row: all words is stored as 1 (any is 2, the exact phrase 3), title only as 0
    // and title with description as -1, and a ticked box as -1. Prices keep the form in which they
    // were typed, so 450.50 does not lose its last zero.
    QVERIFY2(stored[0].startsWith(QStringLiteral("leica m3 | 1 | 0 |  | 100 | 450.50 | 0 | -1")),
        qPrintable(stored[0]));
    // Today's site has no PayPal choice: the box cannot be ticked.
    QVERIFY2(stored[1].startsWith(QStringLiteral("rangefinder lens | 2 | -1 | broken |  |  | ")
                 + (today ? QStringLiteral("0 | 0") : QStringLiteral("-1 | 0"))),
        qPrintable(stored[1]));
    QVERIFY2(stored[2] == QStringLiteral("brass compass | 3 | 0 |  |  |  | 0 | 0 | Nautical|37958"),
        qPrintable(stored[2]));

    screenshot(w->window, "tab_search.png");

    // The multiple search with the tab's own count and sort.
    w->cboRecordsPerPage[1]->setCurrentIndex(
        w->cboRecordsPerPage[1]->findText(QStringLiteral("100")));
    w->cboSortProperty[1]->setCurrentIndex(2);
    STEP(runMultipleSearch(w, 3));

    // An auction from the second tab.
    const QString item = QStringLiteral("1002");
    const QString title = FixtureSite::catalogueTitle(item);
    const QString seller = FixtureSite::catalogueSeller(item);
    // Taken only when pictures are asked for. The wait for the loaded page keeps a half-drawn one
    // out of the picture.
    if (!qEnvironmentVariableIsEmpty("BIDWREN_SCREENSHOTS")) {
        w->SSTab1->setCurrentIndex(1);
        TRY_VERIFY_WITH_TIMEOUT(hasElement(w->brwResultBrowser[1], QStringLiteral("item-1002"))
                && !w->brwResultBrowser[1]->loading(),
            30000);
        screenshot(w->window, "tab_browse.png");
    }
    const QString itemAddress
        = (today ? m_site.todayItemUrl(item) : m_site.itemUrl(item)).toString();
    STEP(openItemFromResults(w, 1, item));
    QCOMPARE(w->currentAuctionURL(), itemAddress);
    const SiteConfig& site = m_program->app().site();
    const QString us = QStringLiteral("US");
    const QString otherItems = AuctionView::sellerOtherItemsURL(site, us, seller);
    const QString feedback = AuctionView::sellerFeedbackURL(site, us, seller);
    // The expected addresses come from the program's own functions, so comparing them with the
    // requests alone could not show a wrong form. These fragments fix the form for each profile
    // separately.
    QVERIFY(otherItems.contains(today ? "/sch/i.html?_ssn=" : "ViewSellersOtherItems"));
    QVERIFY(feedback.contains(today ? "/fdbk/feedback_profile/" : "ViewFeedback"));
    QVERIFY(m_site.waitForRequest(
        [&](const FixtureRequest& r) { return sentForm(r.url) == sentForm(otherItems); }));
    QVERIFY(m_site.waitForRequest(
        [&](const FixtureRequest& r) { return sentForm(r.url) == sentForm(feedback); }));
    // The browse list entry gets the item's photo, and the Just Looking page shows it.
    TRY_VERIFY_WITH_TIMEOUT(!w->browseList()->entries().isEmpty()
            && !w->browseList()->entries().last().imageAddress.isEmpty(),
        30000);
    const BrowseEntry entry = w->browseList()->entries().last();
    // A single auction was opened, so there must be exactly one entry; a second would mean that
    // the same item was added twice.
    QCOMPARE(w->browseList()->entries().size(), 1);
    QCOMPARE(entry.title, title);
    QCOMPARE(entry.pageAddress, itemAddress);
    QVERIFY(entry.imageAddress.endsWith(QStringLiteral(".png")));
    // The page is rewritten after the photo's address becomes known, so its images are polled. The
    // browser reports src in encoded form, hence sentForm() on the expected side.
    TRY_VERIFY_WITH_TIMEOUT(WebTestUtil::runJavaScript(w->brwJustLooking->page(),
                                QStringLiteral("Array.from(document.images).map("
                                               "function(i) { return i.src; })"))
                                .toStringList()
                                .contains(sentForm(entry.imageAddress)),
        30000);
    QVERIFY(linkTexts(w->brwJustLooking).join(QLatin1Char('\n')).contains(title));

    // Tracked: the parsed row is stored and listed.
    STEP(trackShownAuction(w));
    const QString storeFile = folder->file(QStringLiteral("bwn_auct.mdb"));
    const QStringList tracked = storeRows(
        storeFile, QStringLiteral("SELECT item_number, Title, URL, end_date FROM Auction_Track"));
    // Exactly one row, so one confirmed question stored the auction once.
    QCOMPARE(tracked.size(), 1);
    // Today's page title names no end: the row waits for the user's.
    QVERIFY2(tracked[0]
            == item + QStringLiteral(" | ") + title + QStringLiteral(" | ") + itemAddress
                + (today ? QStringLiteral(" | ") : QStringLiteral(" | 2026-12-15T18:30:00.000")),
        qPrintable(tracked[0]));
    // The tracking page is filled separately from the store, so it is polled, while the table's
    // row count is expected at once.
    TRY_VERIFY_WITH_TIMEOUT(linkTexts(w->brwTracking).contains(title), 30000);
    QCOMPARE(w->flexGridAuctionTrack->model()->rowCount(), 1);
    if (today) {
        QVERIFY(WebTestUtil::runJavaScript(
            w->brwTracking->page(), QStringLiteral("document.body.innerText"))
                    .toString()
                    .contains(QStringLiteral("Ends: enter end time")));
        // The user types the end in the computer's time; countdown and alert take it.
        const QDateTime end = QDateTime::currentDateTime().addDays(3);
        // The C locale gives English month names whatever the computer's language. An end on 4
        // March 2026 at 09:15 is typed as "Mar-04-26 09:15:00" and expected in the store as
        // "2026-03-04T09:15:00.000"; the milliseconds are fixed zeros because the typed text has
        // none.
        const QString typed = QLocale::c().toString(end, QStringLiteral("MMM-dd-yy HH:mm:ss"));
        STEP(typeEnd(w, typed));
        const QString stored
            = QLocale::c().toString(end, QStringLiteral("yyyy-MM-ddTHH:mm:ss.000"));
        TRY_COMPARE(storeRows(storeFile, QStringLiteral("SELECT end_date FROM Auction_Track")),
            QStringList { stored });
        // Qt gives the offset in seconds and the store holds minutes: one hour ahead of UTC is
        // 3600, stored as 60. It is taken from the end itself and not from now, since a clock
        // change may lie between the two.
        QCOMPARE(storeRows(storeFile, QStringLiteral("SELECT end_utc_offset FROM Auction_Track")),
            QStringList { QString::number(end.offsetFromUtc() / 60) });
        const QAbstractItemModel* grid = w->flexGridAuctionTrack->model();
        // Time has passed since the end was worked out and its milliseconds were dropped, so the
        // countdown normally stands just under three days and begins with "2d ". A clock change
        // within those days can leave it at "3d ".
        TRY_VERIFY(grid->index(0, AuctionTracker::ColTimeLeft).data().toString().startsWith("2d ")
            || grid->index(0, AuctionTracker::ColTimeLeft).data().toString().startsWith("3d "));
        // Once an end is known, the cell no longer accepts typing.
        QVERIFY(!(grid->flags(grid->index(0, AuctionTracker::ColEndDate)) & Qt::ItemIsEditable));
        QVERIFY(m_dialogs->messages().size() == 1); // only the track question
    }
    TRY_VERIFY_WITH_TIMEOUT(!w->brwAuctionItem[0]->loading(), 30000);
    screenshot(w->window, "tab_view_track.png");

    // A single search of typed words goes to the same site.
    w->showMainTab(frm_bwn2_NewMain::TabSearch);
    w->SSTabSearch->setCurrentIndex(0);
    w->cboKeywords->setEditText(QStringLiteral("brass lamp"));
    // The requests of the earlier searches are dropped, so the address waited for below can only
    // come from this click.
    m_site.clear();
    QTest::mouseClick(w->cmdQuickSearch, Qt::LeftButton);
    const QString single
        = sentForm(Mod_bwn1_Search_ebay::Func_GetSearchURL(site, us, w->singleSearchOptions()));
    // Checks the form for each profile and that the space between the typed words is sent as a
    // plus sign.
    QVERIFY(single.contains(today ? "/sch/i.html?_nkw=brass+lamp" : "query=brass+lamp"));
    QVERIFY(
        m_site.waitForRequest([&](const FixtureRequest& r) { return sentForm(r.url) == single; }));
    QVERIFY2(m_dialogs->messages().size() == 1, qPrintable(m_dialogs->texts().join('\n')));

    // The user does without the feedback tab from now on, and leaves.
    w->chkViewOther[1]->click();
    QVERIFY(!w->chkViewOther[1]->isChecked());
    STEP(closeProgram());

    // Everything is there again at the next start.
    w = start();
    QVERIFY(w);
    QCOMPARE(w->cboEbayCountry->currentText(), QStringLiteral("United States"));
    QVERIFY(w->chkViewOther[0]->isChecked());
    QVERIFY(!w->chkViewOther[1]->isChecked());
    QCOMPARE(w->cboSearchCat->count(), 1);
    QCOMPARE(w->cboSearchCat->currentText(), QStringLiteral("Old cameras"));
    QCOMPARE(w->lstSearchPhrases->count(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(w->lstSearchPhrases->item(i)->text(), phraseTexts.at(i));
    QCOMPARE(w->flexGridAuctionTrack->model()->rowCount(), 1);
    const QAbstractItemModel* trackTable = w->flexGridAuctionTrack->model();
    QCOMPARE(trackTable->index(0, AuctionTracker::ColTitle).data().toString(), title);
    QCOMPARE(trackTable->index(0, AuctionTracker::ColItemNumber).data().toString(), item);
    // Holds for both profiles: the classic end was read from the page title, today's was typed by
    // the user, and both must outlive the restart.
    QVERIFY(trackTable->index(0, AuctionTracker::ColEndDate).data().toString()
        != QStringLiteral("enter end time"));
    // The tracking page is written once the user turns to its tab.
    w->showMainTab(frm_bwn2_NewMain::TabViewTrack);
    TRY_VERIFY_WITH_TIMEOUT(linkTexts(w->brwTracking).contains(title), 30000);
    if (!qEnvironmentVariableIsEmpty("BIDWREN_SCREENSHOTS")) {
        w->showMainTab(frm_bwn2_NewMain::TabTools);
        TRY_VERIFY_WITH_TIMEOUT(!w->brwTools->loading(), 30000);
        screenshot(w->window, "tab_tools.png");
        // The category lookup over the Single Search tab, a category page open on the right.
        w->showMainTab(frm_bwn2_NewMain::TabSearch);
        w->SSTabSearch->setCurrentIndex(0);
        QTest::mouseClick(w->lblCatLookup, Qt::LeftButton);
        // Polled both here and after Cancel: the lookup window may appear only after the click has
        // returned, and it has to be deleted, not just hidden, before the search for it finds
        // nothing.
        TRY_VERIFY(w->window->findChild<frm_bwn1_CatLookup*>());
        frm_bwn1_CatLookup* lookup = w->window->findChild<frm_bwn1_CatLookup*>();
        TRY_VERIFY_WITH_TIMEOUT(!lookup->loadingPages(), 30000);
        WebBrowser* right = CategoryLookupControls(lookup).brwCatLookup[1];
        right->navigate(ProgramFolder::file(QStringLiteral("support/bwn2c_us_11116.htm")));
        TRY_VERIFY_WITH_TIMEOUT(
            right->locationURL().contains(QStringLiteral("11116")) && !right->loading(), 30000);
        screenshot(lookup, "catlookup.png");
        QTest::mouseClick(CategoryLookupControls(lookup).cmdCancel, Qt::LeftButton);
        TRY_VERIFY(!w->window->findChild<frm_bwn1_CatLookup*>());
    }
    // The program is closed before its store is read as the reference for the copy and before the
    // backup tool works on the same folder.
    STEP(closeProgram());
    const QStringList groupsAndPhrases = storeRows(storeFile, groupsAndPhrasesSql());
    QCOMPARE(groupsAndPhrases.size(), 3);

    // A backup with the backup tool ...
    QTemporaryDir backupDir;
    QVERIFY(backupDir.isValid());
    dialogs.clear();
    {
        // The tool runs in this process while the first folder is still the program folder, so
        // that folder's store is the one it exports. Its controls are found by object name, and
        // the target has to be set before cmdOK is clicked.
        frm_bwn2_ExportData backup;
        backup.show();
        auto* directory = backup.findChild<DirectoryList*>(QStringLiteral("DirExport"));
        QVERIFY(directory);
        directory->setPath(backupDir.path());
        QTest::mouseClick(backup.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        QCOMPARE(dialogs.lastMessage().title, QStringLiteral("Data Files Exported"));
    }
    const QString backupFile = backupDir.filePath(QStringLiteral("bwn_auct.mdb"));
    QVERIFY(QFileInfo::exists(backupFile));

    // ... copied into a fresh program folder by the search copier.
    TestFolder fresh;
    // Making a second TestFolder turns the program folder over to it; the check of newSide->path()
    // below confirms that the copier starts out there.
    QVERIFY(fresh.isValid());
    // The fresh store must hold no groups beforehand, otherwise the final comparison would not
    // show that its rows came from the copy.
    QVERIFY(storeRows(fresh.file(QStringLiteral("bwn_auct.mdb")), groupsAndPhrasesSql()).isEmpty());
    dialogs.clear();
    {
        frm_bwn_db_converter copier;
        copier.show();
        auto* oldSide = copier.findChild<DirectoryList*>(QStringLiteral("dirOldDB"));
        auto* newSide = copier.findChild<DirectoryList*>(QStringLiteral("dirNewDB"));
        QVERIFY(oldSide && newSide);
        oldSide->setPath(backupDir.path());
        QCOMPARE(newSide->path(), fresh.path() + QStringLiteral("/program"));
        QTest::mouseClick(
            copier.findChild<QPushButton*>(QStringLiteral("cmdCopyDB")), Qt::LeftButton);
        QCOMPARE(dialogs.texts(),
            QStringList { QStringLiteral(
                "Your old searches have been successfully copied into your current version.") });
    }
    // Equal rows here mean that groups, phrases and their options came through both the backup and
    // the copy unchanged.
    QCOMPARE(storeRows(fresh.file(QStringLiteral("bwn_auct.mdb")), groupsAndPhrasesSql()),
        groupsAndPhrases);
    m_dialogs = nullptr;
}

// categoryCount includes the entry for all categories at index 0, so Germany's last of 33 entries
// is at index 32. The text for that first entry is only a beginning: the test adds the site's
// domain and the closing bracket.
void tst_Journey::otherCountry_data()
{
    QTest::addColumn<QString>("countryName");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("allCategories");
    QTest::addColumn<int>("categoryCount");
    QTest::addColumn<QString>("lastCategory");
    QTest::addColumn<int>("lastNumber");

    QTest::newRow("Germany") << QStringLiteral("Germany") << QStringLiteral("DE")
                             << QStringLiteral("Alle Kategorien (") << 33
                             << QStringLiteral("Uhren & Schmuck") << 281;
    QTest::newRow("United Kingdom")
        << QStringLiteral("United Kingdom") << QStringLiteral("UK")
        << QStringLiteral("All Categories (") << 27 << QStringLiteral("Everything Else") << 99;
}

void tst_Journey::otherCountry()
{
    QFETCH(QString, countryName);
    QFETCH(QString, code);
    QFETCH(QString, allCategories);
    QFETCH(int, categoryCount);
    QFETCH(QString, lastCategory);
    QFETCH(int, lastNumber);

    TestFolder folder;
    QVERIFY(folder.isValid());
    QVERIFY(TestSite::useFixture(m_site));
    ScriptedDialogs dialogs;
    m_dialogs = &dialogs;
    const MainControls* w = start();
    QVERIFY(w);

    // The country's own category list.
    w->cboEbayCountry->setCurrentIndex(w->cboEbayCountry->findText(countryName));
    QCOMPARE(w->cboEbayCountry->currentText(), countryName);
    QCOMPARE(w->cboEbayCat->count(), categoryCount);
    QCOMPARE(w->cboEbayCat->itemText(0), allCategories + m_site.domain(code) + QLatin1Char(')'));
    // The entry for all categories carries -1 in place of a category number.
    QCOMPARE(w->cboEbayCat->itemData(0).toInt(), -1);
    QCOMPARE(w->cboEbayCat->itemText(categoryCount - 1), lastCategory);
    QCOMPARE(w->cboEbayCat->itemData(categoryCount - 1).toInt(), lastNumber);

    // A group with one phrase in one of the country's categories, searched on its hosts.
    w->SSTabSearch->setCurrentIndex(1);
    dialogs.inputNext(QStringLiteral("Finds"));
    QTest::mouseClick(w->cmdAddCategory, Qt::LeftButton);
    // Filled from within the editor, where the control can be read, and compared after addPhrase()
    // has returned. A category missing from the editor's list would leave it empty.
    QString category;
    STEP(addPhrase([&](const SearchEditorControls* e) {
        QTest::keyClicks(e->txtPhraseModify, QStringLiteral("compass"));
        e->cboCategory->setCurrentIndex(e->cboCategory->findText(lastCategory));
        category = e->cboCategory->currentText();
    }));
    QCOMPARE(category, lastCategory);
    STEP(runMultipleSearch(w, 1));
    // The request must have reached this country's own search host, which shows that the chosen
    // country decides the address and not just the category list.
    QCOMPARE(m_site.requestsFor(m_site.host(QStringLiteral("search"), code)).size(), 1);

    // Tracked from that country's item page: its title read by that country's rules.
    const QString item = QStringLiteral("1001");
    STEP(openItemFromResults(w, 0, item));
    QCOMPARE(w->currentAuctionURL(), m_site.itemUrl(item, code).toString());
    // The exact title is checked before tracking, so that a wrong title or end in the stored row
    // points to how it was read and not to the page.
    QCOMPARE(w->brwAuctionItem[0]->locationName(),
        FixtureSite::itemPageTitle(code, FixtureSite::catalogueTitle(item), item));
    STEP(trackShownAuction(w));
    const QStringList tracked = storeRows(folder.file(QStringLiteral("bwn_auct.mdb")),
        QStringLiteral("SELECT item_number, Title, end_date FROM Auction_Track"));
    QCOMPARE(tracked.size(), 1);
    // Both countries must yield the same stored end although their page titles are built per
    // country code. The comparison stops at the seconds.
    QVERIFY2(tracked[0].startsWith(item + QStringLiteral(" | ") + FixtureSite::catalogueTitle(item)
                 + QStringLiteral(" | 2026-12-15T18:30:00")),
        qPrintable(tracked[0]));
    STEP(closeProgram());

    // The country comes back with its list.
    w = start();
    QVERIFY(w);
    QCOMPARE(w->cboEbayCountry->currentText(), countryName);
    QCOMPARE(w->cboEbayCat->count(), categoryCount);
    QCOMPARE(w->cboEbayCat->itemText(0), allCategories + m_site.domain(code) + QLatin1Char(')'));
    STEP(closeProgram());
    m_dialogs = nullptr;
}

BIDWREN_WEB_TEST_MAIN(tst_Journey)
#include "tst_journey.moc"
