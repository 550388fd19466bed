// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogControls.h"
#include "MainWindowFixture.h"
#include "SearchWindow.h"
#include "WaitUntil.h"
#include "WebTestUtil.h"
#include "manage/frm_bwn1_DBedit.h"
#include "query/CountryCategories.h"
#include "search/SearchRunner.h"
#include "shell/ProgramFolder.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QtTest>

// Single and multiple searches of the real main window against the fixture site.
class tst_SearchRunner : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls initTestCase and cleanupTestCase once around the whole run, and init and
    // cleanup around each test function and each data row. All tests share one window and one
    // site, so a test that changes something init does not reset has to put it back itself.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    // Qt Test pairs a function ending in _data with its namesake: the first lists the rows, the
    // second runs once for each row and reads the columns with QFETCH.
    void singleSearchRequestsItsAddress_data();
    void singleSearchRequestsItsAddress();
    void singleSearchNonUsCategoryNumber();
    void enterInKeywordBoxSearches();
    void emptyKeywordRefused_data();
    void emptyKeywordRefused();
    void twelvePhraseGroupOpensTenTabs();
    void smallerGroupHidesTheOtherTabs();
    void unreadablePhraseGetsNoTab();
    void groupWithoutPhrasesRefused_data();
    void groupWithoutPhrasesRefused();
    void signInNotice_data();
    void signInNotice();
    void searchTheSiteNoLongerHas();
    void editedOptionsGoIntoTheNextSingleSearch();

private:
    QString port() const { return QString::number(m_site.port()); }
    // Adds the group with phrases "<prefix> 1" ... "<prefix> count" in that order; each phrase
    // gets options of its own. Returns the stored phrases' options in store order.
    QList<SearchOptions> addGroup(const QString& group, const QString& prefix, int count);
    // A caller that ignored false would go on with whatever group the list showed before, and the
    // test would search for the wrong phrases.
    [[nodiscard]] bool chooseGroup(const QString& group);
    // Takes its list by value, so the caller's list keeps its tab order for later checks by index.
    static QStringList sorted(QStringList list)
    {
        list.sort();
        return list;
    }

    // Declared before the window that is started on it, so it is destroyed after the window.
    FixtureSite m_site;
    // The arrow reaches the widgets of the main window, the dot the helpers around it, such as the
    // recorded dialogs and the store.
    SearchWindow m_w;
    // Number of signInNotice rows run so far; it gives each row a search word of its own.
    int m_rows = 0;
};

void tst_SearchRunner::initTestCase()
{
    // The site has to be up first, since the window is started against it. If any check here
    // fails, Qt Test runs none of the test functions.
    QVERIFY(m_site.start());
    QVERIFY(m_w.start(m_site));
    QVERIFY(m_w.dialogs.messages().isEmpty());
}

void tst_SearchRunner::cleanupTestCase()
{
    QVERIFY(m_w.stop());
}

void tst_SearchRunner::init()
{
    // singleSearchNonUsCategoryNumber leaves the United Kingdom chosen, while the other tests
    // expect addresses on the US hosts.
    QVERIFY(m_w.chooseCountry(QStringLiteral("United States")));
    // A box left ticked would send the next test's searches to the host for completed auctions.
    for (QCheckBox* box : m_w->CheckSearchCompleted)
        box->setChecked(false);
    // The searches are expected to switch to the Browse tab; starting from the Search tab makes
    // that check mean something.
    m_w->showMainTab(frm_bwn2_NewMain::TabSearch);
    // Cleared last, so that nothing the resets above raise or request counts towards the test.
    m_w.dialogs.clear();
    m_site.clear();
}

void tst_SearchRunner::cleanup()
{
    // No load of this test may reach the next one's request list.
    for (WebBrowser* b : m_w->brwResultBrowser)
        TRY_VERIFY_WITH_TIMEOUT(!b->loading(), 30000);
}

// Varies the options by the remainder of the phrase's number, so that neighbouring phrases give
// different addresses and a mix-up between tabs shows. Phrase 7, for example, is an exact phrase
// with Buy It Now, and phrase 12 has both a lowest price of 12 and a highest price of 112. Any
// failure returns an empty list, so callers compare the size with the count they asked for.
QList<SearchOptions> tst_SearchRunner::addGroup(
    const QString& group, const QString& prefix, int count)
{
    Mod_bwn1_Database* store = m_w.store();
    QList<SearchOptions> added;
    if (!store)
        return added;
    if (!m_w.addGroup(group))
        return added;
    for (int i = 1; i <= count; ++i) {
        SearchOptions o;
        o.category_name = group;
        o.phrase_1 = prefix + QLatin1Char(' ') + QString::number(i);
        o.web_site = QStringLiteral("ebay");
        // Phrase 1 asks for all words, 2 for any word, 3 for the exact phrase, 4 for all words
        // again, and so on.
        o.word_option = i % 4 == 2 ? WordOption::AnyWords
            : i % 4 == 3           ? WordOption::ExactPhrase
                                   : WordOption::AllWords;
        if (i % 3 == 0)
            o.price_min = QString::number(i);
        if (i % 4 == 0)
            o.price_max = QString::number(100 + i);
        if (i % 5 == 0)
            o.title_desc = true;
        // The second phrase alone has a category; twelvePhraseGroupOpensTenTabs looks for its
        // number at index 1.
        if (i == 2)
            o.category = QStringLiteral("Antiques");
        // Likewise for the seventh phrase, whose address is checked at index 6.
        if (i == 7)
            o.buy_it_now = true;
        // Phrases stored before the failing one stay in the store, but the empty result makes the
        // caller's size check fail.
        if (!store->DB_AddSearchPhrase(o))
            return {};
        added << o;
    }
    return added;
}

// Selects the group in the Multiple Search tab's list by its shown name; false means the list has
// no such entry to choose.
bool tst_SearchRunner::chooseGroup(const QString& group)
{
    return SearchWindow::choose(m_w->cboSearchCat, group);
}

// Each row gives the complete address, so the order of the parameters is checked along with their
// values. The port is known only once the site runs, hence the placeholder in the text.
void tst_SearchRunner::singleSearchRequestsItsAddress_data()
{
    QTest::addColumn<QString>("keywords");
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("records");
    QTest::addColumn<int>("sort");
    QTest::addColumn<QString>("expected"); // PORT stands for the fixture's port

    // Options never edited: all words, title only, no price, location, PayPal or Buy It Now.
    QTest::newRow("all categories")
        << "lamp"
        << "ebay"
        << "All eBay Categories"
        << "50" << 0
        << "http://search.ebay-us.localhost:PORT/search/search.dll?&ht=1&query=lamp"
           "&search_option=1&frpp=50&SortProperty=MetaEndSort";
    // The blank in the keywords becomes a plus sign, and the category name becomes its number in
    // sacat. The first row, with all categories, has no sacat at all.
    QTest::newRow("category and sort")
        << "brass lamp"
        << "ebay"
        << "Antiques"
        << "100" << 2
        << "http://search.ebay-us.localhost:PORT/search/search.dll?&ht=1&query=brass+lamp"
           "&search_option=1&sacat=20081&frpp=100&SortProperty=MetaLowestPriceSort";
    // Same parameters as an ordinary search, but on the host of the stores; sort index 3 puts the
    // highest price first.
    QTest::newRow("stores") << "teapot"
                            << "ebay - stores"
                            << "All eBay Categories"
                            << "200" << 3
                            << "http://search.stores.ebay-us.localhost:PORT/search/search.dll?"
                               "&ht=1&query=teapot&search_option=1&frpp=200"
                               "&SortProperty=MetaHighestPriceSort";
    // This site takes the category by name in lower case, and its address carries neither the page
    // size nor the sort order chosen in the window.
    QTest::newRow("half.com") << "dune"
                              << "half.com"
                              << "Books"
                              << "50" << 0
                              << "http://half.ebay.localhost:PORT/search/search.jsp?nthTime=1"
                                 "&keyword=dune&product=books";
}

void tst_SearchRunner::singleSearchRequestsItsAddress()
{
    QFETCH(QString, keywords);
    QFETCH(QString, site);
    QFETCH(QString, category);
    QFETCH(QString, records);
    QFETCH(int, sort);
    QFETCH(QString, expected);
    expected.replace(QStringLiteral("PORT"), port());

    QVERIFY(SearchWindow::choose(m_w->cboSite, site));
    QVERIFY(SearchWindow::choose(m_w->cboEbayCat, category));
    QVERIFY(SearchWindow::choose(m_w->cboRecordsPerPage[0], records));
    m_w->cboSortProperty[0]->setCurrentIndex(sort);
    // The other tab's options play no part in a single search.
    m_w->cboRecordsPerPage[1]->setCurrentIndex(0);
    // Index 1 sorts by newest items, which no row expects, so taking the sort from the wrong tab
    // would change the address and fail the row.
    m_w->cboSortProperty[1]->setCurrentIndex(1);
    m_w->cboKeywords->setEditText(keywords);

    m_w->cmdQuickSearch->click();

    // Checked without waiting: the click itself switches the tab and sets the captions, before any
    // page has loaded.
    QCOMPARE(m_w->SSTabMain->currentIndex(), int(frm_bwn2_NewMain::TabBrowse));
    QCOMPARE(m_w->SSTab1->currentIndex(), 0);
    QCOMPARE(m_w->SSTab1->tabText(0), keywords);
    QVERIFY(m_w->SSTab1->isTabVisible(0));
    // A single search uses the first result tab and hides the other nine.
    for (int i = 1; i < 10; ++i)
        QVERIFY(!m_w->SSTab1->isTabVisible(i));
    // Waits for the load to finish; the request list and the browser's address are complete only
    // after that.
    QVERIFY(SearchWindow::waitForPage(m_w->brwResultBrowser[0], expected));
    // Comparing the whole list also proves that the click caused one page request and no more.
    QCOMPARE(m_site.pageUrls(), QStringList { expected });
    QCOMPARE(m_w->brwResultBrowser[0]->locationURL(), expected);
    QVERIFY(m_w.dialogs.messages().isEmpty());
}

// Outside the US the category list comes from a table of names and numbers for the country. The
// test picks an entry by its name and expects its number both in the request and in the stored
// options.
void tst_SearchRunner::singleSearchNonUsCategoryNumber()
{
    QVERIFY(m_w.chooseCountry(QStringLiteral("United Kingdom")));
    const QVector<CodeName> table
        = Func_GetCountryCategories(QStringLiteral("UK"), m_w.site().domain(QStringLiteral("UK")));
    // The fourth entry is used below, and at() must not be called past the end.
    QVERIFY(table.size() > 3);
    QVERIFY(SearchWindow::choose(m_w->cboSite, QStringLiteral("ebay")));
    // The list as the country gives it: names shown, numbers behind them.
    QVERIFY(SearchWindow::choose(m_w->cboEbayCat, table.at(3).name));
    m_w->cboKeywords->setEditText(QStringLiteral("kettle"));

    m_w->cmdQuickSearch->click();

    // The wait must succeed before first() is called, since that needs a list with at least one
    // request.
    QVERIFY(m_site.waitForRequest(QStringLiteral("query=kettle")));
    const FixtureRequest r = m_site.pageRequests().first();
    QCOMPARE(r.host, m_site.host(QStringLiteral("search"), QStringLiteral("UK")));
    // The ampersand after the number marks its end; without it a code such as 12 would also be
    // found in 123.
    QVERIFY2(r.query.contains(QStringLiteral("&sacat=") + table.at(3).code + QLatin1Char('&')),
        qPrintable(r.query));
    QCOMPARE(m_w->singleSearchOptions().category, table.at(3).code);
}

// Sends a real key press to the edit field inside the combo box and expects the same outcome as a
// click on the search button.
void tst_SearchRunner::enterInKeywordBoxSearches()
{
    QVERIFY(SearchWindow::choose(m_w->cboSite, QStringLiteral("ebay")));
    QLineEdit* edit = m_w->cboKeywords->lineEdit();
    QVERIFY(edit);
    // Created before the key press, because the spy records only signals sent while it exists.
    QSignalSpy returned(edit, &QLineEdit::returnPressed);
    edit->setText(QStringLiteral("copper kettle"));
    QTest::keyClick(edit, Qt::Key_Return);

    QCOMPARE(m_w->SSTabMain->currentIndex(), int(frm_bwn2_NewMain::TabBrowse));
    QCOMPARE(m_w->SSTab1->tabText(0), QStringLiteral("copper kettle"));
    // The ampersands on both sides show that the whole phrase was sent as the query, with nothing
    // before or after it.
    QVERIFY(m_site.waitForRequest(QStringLiteral("&query=copper+kettle&")));
    // The key went to the search, not to the box.
    QCOMPARE(returned.count(), 0);
}

// Keywords made of blanks alone must be refused just like no keywords at all.
void tst_SearchRunner::emptyKeywordRefused_data()
{
    QTest::addColumn<QString>("keywords");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks") << QStringLiteral("    ");
}

void tst_SearchRunner::emptyKeywordRefused()
{
    QFETCH(QString, keywords);
    // A marker caption: if it is still there after the click, the refused search left the result
    // tabs alone.
    m_w->SSTab1->setTabText(0, QStringLiteral("before"));
    m_w->cboKeywords->setEditText(keywords);
    // The spy has to be in place before the click, as a search would announce itself within it.
    QSignalSpy ready(m_w->searchRunner(), &SearchRunner::searchesReady);

    m_w->cmdQuickSearch->click();

    QCOMPARE(m_w.dialogs.messages().size(), 1);
    const DialogMessage m = m_w.dialogs.lastMessage();
    QCOMPARE(m.text, QStringLiteral("Enter a Search Phrases into the Search textbox."));
    QCOMPARE(m.title, QStringLiteral("No Search Phrase Entered"));
    QCOMPARE(m.icon, DialogMessage::Icon::Warning);
    QCOMPARE(m_w->SSTabMain->currentIndex(), int(frm_bwn2_NewMain::TabSearch));
    QCOMPARE(m_w->SSTab1->tabText(0), QStringLiteral("before"));
    // Any load would have started by now: the searches go out inside the click.
    QCOMPARE(ready.count(), 0);
    QVERIFY(!m_w->brwResultBrowser[0]->loading());
    QVERIFY(m_site.pageRequests().isEmpty());
}

// The window has ten result tabs, so the first ten phrases in store order are searched and phrases
// 11 and 12 are dropped without a message. Each expected address is built from the phrase's own
// options plus the three options of the Multiple Search tab, and then compared with what the site
// received and with what each tab shows.
void tst_SearchRunner::twelvePhraseGroupOpensTenTabs()
{
    const QList<SearchOptions> phrases
        = addGroup(QStringLiteral("Twelve"), QStringLiteral("lamp"), 12);
    QCOMPARE(phrases.size(), 12);
    QVERIFY(chooseGroup(QStringLiteral("Twelve")));
    // The Multiple Search tab's options, for every phrase; the Single Search tab's are others.
    m_w->CheckSearchCompleted[1]->setChecked(true);
    QVERIFY(SearchWindow::choose(m_w->cboRecordsPerPage[1], QStringLiteral("25")));
    m_w->cboSortProperty[1]->setCurrentIndex(1);
    QVERIFY(SearchWindow::choose(m_w->cboRecordsPerPage[0], QStringLiteral("200")));
    m_w->cboSortProperty[0]->setCurrentIndex(3);

    m_w->cmdSearch->click();

    QCOMPARE(m_w->SSTabMain->currentIndex(), int(frm_bwn2_NewMain::TabBrowse));
    QCOMPARE(m_w->SSTab1->currentIndex(), 0);
    QStringList expected;
    for (int k = 0; k < 10; ++k) {
        QCOMPARE(m_w->SSTab1->tabText(k), phrases.at(k).phrase_1);
        QVERIFY(m_w->SSTab1->isTabVisible(k));
        SearchOptions o = phrases.at(k);
        // The box, the page size and the sort order come from the tab and replace whatever the
        // stored phrase holds; its other options stay.
        o.search_completed = true;
        o.records_per_page = QStringLiteral("25");
        o.sort_property = SortOrder::NewItemsFirst;
        // The expected address comes from the program's own builder, so the checks after it test
        // the host, page size and sort against fixed text. Otherwise an error in the builder would
        // appear on both sides and go unnoticed.
        const QString address
            = Mod_bwn1_Search_ebay::Func_GetSearchURL(m_w.site(), QStringLiteral("US"), o);
        QVERIFY2(address.startsWith(QStringLiteral("http://search-completed.ebay-us.localhost:")
                     + port() + QStringLiteral("/search/search.dll?MfcISAPICommand=GetResult")),
            qPrintable(address));
        QVERIFY(address.contains(QStringLiteral("&frpp=25&")));
        // The sort is the last parameter for some phrases and is followed by others where the
        // phrase has further options, so both endings are accepted.
        QVERIFY(address.endsWith(QStringLiteral("&SortProperty=MetaNewSort"))
            || address.contains(QStringLiteral("&SortProperty=MetaNewSort&")));
        expected << address;
    }
    // Index 1 is the phrase with the Antiques category and index 6 the one with Buy It Now, as
    // addGroup set them.
    QVERIFY(expected.at(1).contains(QStringLiteral("&sacat=20081")));
    QVERIFY(expected.at(6).endsWith(QStringLiteral("&itf=2")));
    // Ten browsers load at the same time and their requests arrive in no fixed order, so both
    // lists are sorted before they are compared.
    TRY_COMPARE_WITH_TIMEOUT(sorted(m_site.pageUrls()), sorted(expected), 30000);
    // The sorted lists cannot tell which tab loaded which address; this checks that each phrase's
    // page is in the tab with its caption.
    for (int k = 0; k < 10; ++k)
        TRY_COMPARE_WITH_TIMEOUT(m_w->brwResultBrowser[k]->locationURL(), expected.at(k), 30000);
    QVERIFY(!m_site.hasRequest(QStringLiteral("lamp+11")));
    QVERIFY(!m_site.hasRequest(QStringLiteral("lamp+12")));
    QVERIFY(m_w.dialogs.messages().isEmpty());
}

// Runs a group of five and then one of two in the same window. Tabs three to five, filled by the
// first search, must be hidden by the second.
void tst_SearchRunner::smallerGroupHidesTheOtherTabs()
{
    QCOMPARE(addGroup(QStringLiteral("Five"), QStringLiteral("kettle"), 5).size(), 5);
    QCOMPARE(addGroup(QStringLiteral("Two"), QStringLiteral("teapot"), 2).size(), 2);
    QVERIFY(chooseGroup(QStringLiteral("Five")));
    m_w->cmdSearch->click();
    // Makes the fifth tab current. The second search hides it, so it must also bring the first tab
    // to the front.
    m_w->SSTab1->setCurrentIndex(4);
    // All five loads have to reach the site before the next search takes over the same browsers.
    TRY_COMPARE_WITH_TIMEOUT(m_site.countRequests(QStringLiteral("kettle")), 5, 30000);

    QVERIFY(chooseGroup(QStringLiteral("Two")));
    m_w->cmdSearch->click();
    QCOMPARE(m_w->SSTab1->currentIndex(), 0);
    for (int k = 0; k < 10; ++k)
        QCOMPARE(m_w->SSTab1->isTabVisible(k), k < 2);
    QCOMPARE(m_w->SSTab1->tabText(0), QStringLiteral("teapot 1"));
    QCOMPARE(m_w->SSTab1->tabText(1), QStringLiteral("teapot 2"));
    TRY_COMPARE_WITH_TIMEOUT(m_site.countRequests(QStringLiteral("teapot")), 2, 30000);
}

// A phrase listed in its group whose record the store then does not give (deleted meanwhile by a
// companion, or, as here, an id beyond what the lookup takes) is left out and named; no other
// phrase's search runs under its name.
void tst_SearchRunner::unreadablePhraseGetsNoTab()
{
    const QList<SearchOptions> phrases
        = addGroup(QStringLiteral("Watches"), QStringLiteral("watch"), 3);
    QCOMPARE(phrases.size(), 3);
    // Changes the store directly, past the program's own database layer, over a connection with
    // its own name so that it does not replace the one the program uses.
    const auto runSql = [](const QString& statement) {
        const QString connection = QStringLiteral("tst_searchrunner_raw");
        bool ok = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(
                QDir(ProgramFolder::dataPath()).filePath(QStringLiteral("bwn_auct.mdb")));
            QSqlQuery q(db);
            // Success means exactly one row changed, so a statement that matches no phrase, or
            // several, counts as a failure.
            ok = db.open() && q.exec(statement) && q.numRowsAffected() == 1;
            if (!ok)
                qWarning() << statement << q.lastError().text();
        }
        // The database and query objects must be gone before the connection is removed, or Qt
        // warns that it is still in use; the inner block ends their life in time.
        QSqlDatabase::removeDatabase(connection);
        return ok;
    };
    // This is 2 to the power of 40, more than a 32-bit integer holds. Adding it keeps the id
    // unique, and subtracting it later gives back the old id.
    const QString shift = QStringLiteral("1099511627776");
    QVERIFY(runSql(QStringLiteral("UPDATE search_Phrase SET phrase_id = phrase_id + %1 WHERE "
                                  "phrase_1 = 'watch 2'")
                       .arg(shift)));
    // The next tests add phrases to this store: they must get small ids again.
    const auto restore = qScopeGuard([&] {
        // The guard runs on every way out of the test, including a failed check, which returns
        // early.
        runSql(QStringLiteral("UPDATE search_Phrase SET phrase_id = phrase_id - %1 WHERE "
                              "phrase_1 = 'watch 2'")
                   .arg(shift));
        // SQLite gives the next phrase an id above the number kept in this table. It is set back
        // to the largest id in use, so after 40 comes 41. The id must have been lowered first, or
        // the maximum would still be the shifted one.
        runSql(QStringLiteral("UPDATE sqlite_sequence SET seq = (SELECT max(phrase_id) FROM "
                              "search_Phrase) WHERE name = 'search_Phrase'"));
    });
    QVERIFY(chooseGroup(QStringLiteral("Watches")));

    m_w->cmdSearch->click();

    QCOMPARE(m_w.dialogs.messages().size(), 1);
    // The message ends with the name of the missing phrase on a line of its own.
    QVERIFY2(m_w.dialogs.lastMessage().text.endsWith(QStringLiteral("\r\nwatch 2")),
        qPrintable(m_w.dialogs.lastMessage().text));
    // The third phrase moves up into the second tab; the missing one leaves no gap.
    QCOMPARE(m_w->SSTab1->tabText(0), QStringLiteral("watch 1"));
    QCOMPARE(m_w->SSTab1->tabText(1), QStringLiteral("watch 3"));
    for (int k = 0; k < 10; ++k)
        QCOMPARE(m_w->SSTab1->isTabVisible(k), k < 2);
    // Waits for the total first. Only when both requests are in do the counts for each phrase say
    // that the second one was left out.
    TRY_COMPARE_WITH_TIMEOUT(m_site.countRequests(QStringLiteral("watch+")), 2, 30000);
    QCOMPARE(m_site.countRequests(QStringLiteral("watch+1")), 1);
    QCOMPARE(m_site.countRequests(QStringLiteral("watch+3")), 1);
    QCOMPARE(m_site.countRequests(QStringLiteral("watch+2")), 0);
}

void tst_SearchRunner::groupWithoutPhrasesRefused_data()
{
    QTest::addColumn<QString>("group"); // empty: no group chosen
    QTest::newRow("empty group") << QStringLiteral("Nothing yet");
    QTest::newRow("no group chosen") << QString();
}

// A group without phrases and no group at all are refused with the same warning, and no search
// starts.
void tst_SearchRunner::groupWithoutPhrasesRefused()
{
    QFETCH(QString, group);
    if (group.isEmpty()) {
        // An earlier test may have left a group chosen; index -1 takes the choice away.
        m_w->cboSearchCat->setCurrentIndex(-1);
    } else {
        QVERIFY(m_w.addGroup(group));
        QVERIFY(chooseGroup(group));
    }
    m_w->SSTab1->setTabText(0, QStringLiteral("before"));
    QSignalSpy ready(m_w->searchRunner(), &SearchRunner::searchesReady);

    m_w->cmdSearch->click();

    QCOMPARE(m_w.dialogs.messages().size(), 1);
    const DialogMessage m = m_w.dialogs.lastMessage();
    QCOMPARE(m.text, QStringLiteral("This Category contains no Search Phrases"));
    QCOMPARE(m.title, QStringLiteral("No Search Phrases Found"));
    QCOMPARE(m.icon, DialogMessage::Icon::Warning);
    // The Browse tab shows all the same; the result tabs are as they were.
    QCOMPARE(m_w->SSTabMain->currentIndex(), int(frm_bwn2_NewMain::TabBrowse));
    QCOMPARE(m_w->SSTab1->tabText(0), QStringLiteral("before"));
    QCOMPARE(ready.count(), 0);
    QVERIFY(m_site.pageRequests().isEmpty());
}

void tst_SearchRunner::signInNotice_data()
{
    // The rows show that the Single Search tab's box alone decides on the notice, even when the
    // search run is a multiple one. The other tab's box never brings it, although it does send
    // that tab's searches to the completed auctions.
    QTest::addColumn<bool>("singleBox");
    QTest::addColumn<bool>("multipleBox");
    QTest::addColumn<QStringList>("searches");
    QTest::addColumn<int>("notices");

    // Two of the three searches are single ones with the box ticked, yet the expected count is 1.
    QTest::newRow("both boxes: first search only")
        << true << true << QStringList { "single", "multiple", "single" } << 1;
    QTest::newRow("multiple box only: never")
        << false << true << QStringList { "multiple", "multiple" } << 0;
    QTest::newRow("single box, multiple search")
        << true << false << QStringList { "multiple", "multiple" } << 1;
    QTest::newRow("no box") << false << false << QStringList { "single", "multiple" } << 0;
}

// Restarts the window, runs the row's searches one after another, counts the notices, and then
// checks from the recorded requests which host each search went to.
void tst_SearchRunner::signInNotice()
{
    QFETCH(bool, singleBox);
    QFETCH(bool, multipleBox);
    QFETCH(QStringList, searches);
    QFETCH(int, notices);

    // The notice shows once a run: each row is a run of its own.
    QVERIFY(m_w.stop());
    QVERIFY(m_w.start(m_site));
    m_w.dialogs.clear();

    // Words of this row only, so that no load of another test counts here.
    const QString tag = QStringLiteral("row%1").arg(++m_rows);
    // In the first row the tag is "row1", the single search asks for "clockrow1" and the group's
    // phrases are "vaserow1 1" and "vaserow1 2".
    const QString group = QStringLiteral("Notice ") + tag;
    QCOMPARE(addGroup(group, QStringLiteral("vase") + tag, 2).size(), 2);
    QVERIFY(chooseGroup(group));
    QVERIFY(SearchWindow::choose(m_w->cboSite, QStringLiteral("ebay")));
    m_w->cboKeywords->setEditText(QStringLiteral("clock") + tag);
    m_w->CheckSearchCompleted[0]->setChecked(singleBox);
    m_w->CheckSearchCompleted[1]->setChecked(multipleBox);
    // Filters the site's requests by the tag on each call, so the waits below see new requests as
    // they come in.
    const auto ofThisRow = [this, tag] {
        QList<FixtureRequest> list;
        for (const FixtureRequest& r : m_site.pageRequests()) {
            if (r.query.contains(tag))
                list << r;
        }
        return list;
    };

    int requests = 0;
    for (const QString& mode : searches) {
        const bool single = mode == QLatin1String("single");
        if (single)
            m_w->cmdQuickSearch->click();
        else
            m_w->cmdSearch->click();
        // The notice never stops the search.
        QCOMPARE(m_w->SSTabMain->currentIndex(), int(frm_bwn2_NewMain::TabBrowse));
        // A single search makes one request and a multiple one two, as the group has two phrases.
        // For single, multiple, single the expected total goes 1, 3, 4.
        requests += single ? 1 : 2;
        // The next search uses the same browsers, so this one's requests must have arrived before
        // it starts.
        TRY_COMPARE_WITH_TIMEOUT(ofThisRow().size(), requests, 30000);
        // Back to the Search tab, so that the next turn of the loop again sees the search switch
        // to Browse.
        m_w->showMainTab(frm_bwn2_NewMain::TabSearch);
    }

    QCOMPARE(m_w.dialogs.messages().size(), notices);
    if (notices) {
        const DialogMessage m = m_w.dialogs.messages().first();
        QCOMPARE(m.text,
            QStringLiteral("You must sign in to eBay to see completed eBay auctions.\n"
                           "Sign in and then re-run your search."));
        QCOMPARE(m.title, QStringLiteral("eBay Sign In Required"));
        QCOMPARE(m.icon, DialogMessage::Icon::None);
        QCOMPARE(m.buttons, DialogMessage::Buttons::Ok);
    }
    // Each search asked for completed auctions exactly as its own tab's box says.
    const QString completed = m_site.host(QStringLiteral("completed_search")) + QLatin1Char('/');
    for (const FixtureRequest& r : ofThisRow()) {
        // The keyword tells the two kinds apart: single searches ask for "clock" and the group's
        // phrases for "vase".
        const bool single = r.query.contains(QLatin1String("query=clock"));
        QCOMPARE(r.url.contains(completed), single ? singleBox : multipleBox);
    }

    // Once shown, the notice stays away for the rest of the run; until then a single search
    // with its box ticked brings it.
    m_w.dialogs.clear();
    m_w->CheckSearchCompleted[0]->setChecked(true);
    m_w->cmdQuickSearch->click();
    TRY_COMPARE_WITH_TIMEOUT(ofThisRow().size(), requests + 1, 30000);
    // A row with the single box ticked has already used up its notice and gets none here; the
    // other two rows see their first one now.
    QCOMPARE(m_w.dialogs.messages().size(), singleBox ? 0 : 1);
    m_w->showMainTab(frm_bwn2_NewMain::TabSearch);
}

// On today's site a closed search site gets no request: its tab says why.
void tst_SearchRunner::searchTheSiteNoLongerHas()
{
    // The profiles must be in the program folder before one of them can be chosen by name.
    QVERIFY(TestSite::writeFixtureProfiles(ProgramFolder::path(), m_site));
    QVERIFY(m_w.app().chooseSiteProfile(QStringLiteral("today")));
    QVERIFY(SearchWindow::choose(m_w->cboSite, QStringLiteral("half.com")));
    m_w->cboKeywords->setEditText(QStringLiteral("dune"));
    m_w->cmdQuickSearch->click();
    WebBrowser* tab = m_w->brwResultBrowser[0];
    // No request reaches the fixture site, so there is nothing to wait for there; the test polls
    // the text of the page instead. The script returns an empty text as long as the document has
    // no body yet.
    TRY_VERIFY_WITH_TIMEOUT(WebTestUtil::runJavaScript(tab->page(),
                                QStringLiteral("document.body ? "
                                               "document.body.innerText : ''"))
                                .toString()
                                .contains(QStringLiteral("Half.com closed in 2017.")),
        30000);
    QVERIFY(m_site.pageRequests().isEmpty());
    QVERIFY(m_w.dialogs.messages().isEmpty());
    // init does not reset the profile or the search site, so the test puts both back for those
    // that follow.
    QVERIFY(m_w.app().chooseSiteProfile(QStringLiteral("classic")));
    QVERIFY(SearchWindow::choose(m_w->cboSite, QStringLiteral("ebay")));
}

// What the editor's OK gives the single search is what the next single search sends; a
// cancelled editor changes nothing.
void tst_SearchRunner::editedOptionsGoIntoTheNextSingleSearch()
{
    QVERIFY(SearchWindow::choose(m_w->cboSite, QStringLiteral("ebay")));
    m_w->cboKeywords->setEditText(QStringLiteral("lamp"));
    // Opens the editor from the Single Search tab, types the exclusion and presses OK or Cancel.
    // Returns true if exactly one dialog came up.
    auto edit = [&](const QString& exclusion, bool ok) {
        m_w->showMainTab(frm_bwn2_NewMain::TabSearch);
        m_w->SSTabSearch->setCurrentIndex(0);
        // Must exist before the click: the editor is modal, so it has to be filled in and closed
        // from the callback while the click is still being handled.
        ModalWatcher editor([&](QWidget*) {
            const SearchEditorControls e(m_w->searchEditor());
            e.txtExcludeText->setText(exclusion);
            (ok ? e.cmdSaveSearchOptions : e.cmdCancel)->click();
        });
        m_w->cmdEditSrchOptsSingle->click();
        return editor.seen() == 1;
    };
    // Empties the request list first, so that first() belongs to this search. If no request comes,
    // the result is an empty query, which fails the checks for "replica".
    auto search = [&] {
        m_site.clear();
        m_w->cmdQuickSearch->click();
        return m_site.waitForRequest(QStringLiteral("query=lamp"))
            ? m_site.pageRequests().first().query
            : QString();
    };
    // The record outlives this test: it leaves without an exclusion.
    const auto clearExclusion = qScopeGuard([&] { edit(QString(), true); });

    QVERIFY(edit(QStringLiteral("replica"), true));
    QCOMPARE(m_w->singleSearchOptions().text_exc, QStringLiteral("replica"));
    QString query = search();
    QVERIFY2(query.contains(QStringLiteral("replica")), qPrintable(query));

    // The cancelled text must not appear, and the exclusion saved before must still be sent;
    // checking only for the absence of "fake" would miss a lost exclusion.
    QVERIFY(edit(QStringLiteral("fake"), false));
    query = search();
    QVERIFY2(query.contains(QStringLiteral("replica")) && !query.contains(QStringLiteral("fake")),
        qPrintable(query));
    QVERIFY(m_w.dialogs.messages().isEmpty());
}

BIDWREN_WEB_TEST_MAIN(tst_SearchRunner)

#include "tst_searchrunner.moc"
