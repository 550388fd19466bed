// SPDX-License-Identifier: GPL-3.0-or-later
#include "../browse/PrivateBus.h"
#include "../search/SearchWindow.h"
#include "WaitUntil.h"
#include "WebTestUtil.h"
#include "browse/ViewTrackTab.h"
#include "search/SearchGroupPanel.h"
#include "search/SearchTab.h"
#include "shell/WebEngineEnvironment.h"
#include "watch/NewItemsList.h"
#include "watch/WatchNotifier.h"
#include "watch/WatchRunner.h"
#include "watch/WatchStore.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

// Watching through the main window under today's site: the check box and interval, the counts
// of the phrase and group lists, the New list, the notification and its activation, and the
// badges of the group's result pages.
class tst_WatchWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void watchedGroupShowsNews();

private:
    // The window is started on this site and searches against it, so the site starts first in
    // initTestCase and the window is stopped in cleanupTestCase before these members go.
    FixtureSite m_site;
    SearchWindow m_w;
    PrivateBus m_bus;
    FakeNotifications m_service;
};

namespace {

// Item numbers as text, counted up from the first: numbers(1501, 2) gives "1501" and "1502". A
// count of zero gives an empty list.
QStringList numbers(int from, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out.append(QString::number(from + i));
    return out;
}

}

void tst_WatchWindow::initTestCase()
{
    QVERIFY(m_bus.isValid());
    // A service that reads markup: the hostile title must reach it escaped.
    m_service.capabilities << QStringLiteral("body-markup");
    // The capabilities are filled in before the service goes on the bus, so it has them from the
    // first moment the notifier can ask.
    QVERIFY(m_bus.serve(&m_service));
    QVERIFY(m_site.start());
    QVERIFY(m_w.start(m_site));
    QVERIFY(m_w.app().chooseSiteProfile(AddressProfile::todayId()));
    QCOMPARE(m_w.site().profileId(), AddressProfile::todayId());
}

void tst_WatchWindow::cleanupTestCase()
{
    QVERIFY(m_w.stop());
}

void tst_WatchWindow::watchedGroupShowsNews()
{
    frm_bwn2_NewMain* window = m_w.window();
    Mod_bwn1_Database* store = m_w.store();
    // A store nobody watches with is left as it was.
    QVERIFY(!window->watchStore().available());
    QVERIFY(store->DB_AddSearchGroup(QStringLiteral("Cameras")));
    // The order matters: the list shows these as rows 0 and 1, and the checks below read the
    // phrases by row.
    for (const char* text : { "leica m3", "nikon f2" }) {
        SearchOptions o;
        o.category_name = QStringLiteral("Cameras");
        o.phrase_1 = QLatin1String(text);
        o.web_site = QStringLiteral("eBay");
        QVERIFY(store->DB_AddSearchPhrase(o));
    }
    // The phrases went straight into the store, so the panel has to be told to read the group
    // again.
    window->searchTab()->groupPanel().Sub_UpdateCategoryList(QStringLiteral("Cameras"));

    // What each phrase finds, keyed by its words. The site's handler holds this by reference, so
    // items appended later turn up in the next search.
    QHash<QString, QStringList> lists { { QStringLiteral("leica m3"), numbers(1001, 3) },
        { QStringLiteral("nikon f2"), numbers(2001, 3) } };
    m_site.setOverride([&](const FixtureRequest& r) -> std::optional<FixtureAnswer> {
        // Only the search address is answered here; an empty optional declines the other requests.
        if (r.path != QLatin1String("/sch/i.html"))
            return std::nullopt;
        // A query writes a space as a plus sign, which QUrlQuery does not turn back. Without the
        // replacement "leica+m3" would not match the key "leica m3", and the search would find
        // nothing.
        const QString words
            = QUrlQuery(QString(r.query).replace(QLatin1Char('+'), QLatin1Char(' ')))
                  .queryItemValue(QStringLiteral("_nkw"), QUrl::FullyDecoded);
        FixtureAnswer a;
        const QStringList items = lists.value(words);
        QStringList titles;
        // Each title holds markup and ends in its item number, as in "<i>Camera</i> 1501". The
        // tags show later whether a title is kept as text or escaped.
        for (const QString& i : items)
            titles.append(QStringLiteral("<i>Camera</i> ") + i);
        a.body = m_site.todayResultBody(items, titles);
        return a;
    });

    WatchRunner* runner = window->watchRunner();
    // The timing is shortened before the box is ticked, so that two whole runs fit well within the
    // waits below.
    WatchTiming timing;
    timing.pageGapMs = 10;
    timing.checkMs = 20;
    timing.minuteMs = 60; // ten minutes are 600 ms
    timing.pageTimeoutMs = 5000;
    runner->setTiming(timing);
    // The notifier is moved to the private bus before any news can arise; its notes then reach
    // m_service and not the desktop.
    window->watchNotifier()->setBus(m_bus.connection(QStringLiteral("program")));
    QSignalSpy finished(runner, &WatchRunner::runFinished);
    int runs = 0;
    // The first run sees three items for each phrase and has nothing to compare them with. Two
    // more are added to the first phrase only when that run has ended, so just 1501 and 1502 can
    // be new in the second.
    connect(runner, &WatchRunner::runFinished, this, [&] {
        if (++runs == 1)
            lists[QStringLiteral("leica m3")] += numbers(1501, 2);
    });

    // The user ticks the box: the store keeps it with the group.
    auto* watch = window->findChild<QCheckBox*>(QStringLiteral("chkWatchGroup"));
    auto* minutes = window->findChild<QSpinBox*>(QStringLiteral("spnWatchMinutes"));
    auto* state = window->findChild<QLabel*>(QStringLiteral("lblWatchState"));
    // Stops here when a widget is not found, before the pointers are used.
    QVERIFY(watch && minutes && state);
    QVERIFY(watch->isEnabled());
    QCOMPARE(minutes->value(), 30);
    QCOMPARE(minutes->minimum(), 10);
    // The interval is set before the click, so that ticking the box stores 10 minutes and not the
    // 30 shown at first.
    minutes->setValue(10);
    watch->click();
    QVERIFY(window->watchStore().available());
    QVERIFY(window->watchStore().groupWatch(QStringLiteral("Cameras")).enabled);
    QCOMPARE(window->watchStore().groupWatch(QStringLiteral("Cameras")).minutes, 10);

    TRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 15000);
    // The items of the first run are the starting point and do not count as news.
    TRY_VERIFY(state->text().contains(QStringLiteral("nothing new")));
    TRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 15000);
    // Watching ends after the second run, so that no third run disturbs the counts below. The
    // store is changed directly here, so the runner must be told. The two new items stay counted
    // although the group is no longer watched.
    window->watchStore().setWatching(QStringLiteral("Cameras"), false, 10);
    runner->settingsChanged(QStringLiteral("Cameras"));
    TRY_VERIFY(state->text().contains(QStringLiteral("2 new")));

    // The phrase list counts, the group list marks, the New list lists.
    QListWidget* phrases = m_w->lstSearchPhrases;
    QCOMPARE(phrases->item(0)->text(), QStringLiteral("leica m3 (2 new)"));
    QCOMPARE(phrases->item(1)->text(), QStringLiteral("nikon f2"));
    // The group's text stays the bare name, which is why it can still be found by it; only the
    // bold font marks the news.
    const int group = m_w->cboSearchCat->findText(QStringLiteral("Cameras"));
    QCOMPARE(m_w->cboSearchCat->itemText(group), QStringLiteral("Cameras"));
    QVERIFY(m_w->cboSearchCat->itemData(group, Qt::FontRole).value<QFont>().bold());
    NewItemsList* list = window->newItemsList();
    QCOMPARE(list->count(), 2);
    auto* tree = list->findChild<QTreeWidget*>(QStringLiteral("lstNewItems"));
    QCOMPARE(tree->topLevelItem(0)->text(1), QStringLiteral("leica m3"));
    // The list keeps the title's tags as plain text. The prefix ends at 150, so it fits both 1501
    // and 1502.
    QVERIFY(tree->topLevelItem(0)->text(0).startsWith(QStringLiteral("<i>Camera</i> 150")));

    // The pictures for the README, when a folder is named for them.
    const QString pictures = qEnvironmentVariable("BIDWREN_SCREENSHOTS");
    if (!pictures.isEmpty()) {
        m_w->SSTabMain->setCurrentIndex(frm_bwn2_NewMain::TabSearch);
        window->findChild<QTabWidget*>(QStringLiteral("SSTabSearch"))->setCurrentIndex(1);
        // Gives the event loop time to lay out and paint the page before it is grabbed.
        QTest::qWait(300);
        QVERIFY(window->grab().save(pictures + QStringLiteral("/watch_search.png")));
        m_w->SSTabMain->setCurrentIndex(frm_bwn2_NewMain::TabViewTrack);
        m_w->SSTab3->setCurrentWidget(list);
        QTest::qWait(300);
        QVERIFY(window->grab().save(pictures + QStringLiteral("/watch_new.png")));
    }

    // One note for the run; activating it runs the group's search on the Browse tab.
    TRY_COMPARE(m_service.shown.size(), 1);
    // Both items share one note, and the first run, which found nothing new, sent none.
    QCOMPARE(m_service.shown.first().summary, QStringLiteral("2 new items for leica m3"));
    // The service announced body-markup, so the tags must arrive as entities, unlike in the New
    // list.
    QVERIFY(m_service.shown.first().body.contains(QStringLiteral("&lt;i&gt;Camera")));
    QVERIFY(m_service.shown.first().actions.contains(QStringLiteral("Show New Items")));
    // Leaves the Browse tab out of view first, so that the switch to it can only come from the
    // activated note.
    m_w->SSTabMain->setCurrentIndex(frm_bwn2_NewMain::TabSearch);
    m_bus.invoke(m_service.shown.first().id);
    TRY_COMPARE(m_w->SSTabMain->currentIndex(), int(frm_bwn2_NewMain::TabBrowse));
    WebBrowser* first = m_w->brwResultBrowser[0];
    // The script below reads the result page, so the page has to be there before it runs.
    QVERIFY(SearchWindow::waitForPage(first, QStringLiteral("_nkw=leica")));
    // The new items' links carry a badge; the others none.
    const QVariant badges = WebTestUtil::runJavaScript(first->page(),
        QStringLiteral("Array.from(document.querySelectorAll('.bidwren-new-item')).map("
                       "b => b.previousElementSibling.id).join(',')"));
    // A badge directly follows its item's link, so the element before it names the item. Items
    // 1001 to 1003 are on the same page and must not appear.
    QCOMPARE(badges.toString(), QStringLiteral("item-1501,item-1502"));
    if (!pictures.isEmpty()) {
        QTest::qWait(500);
        QVERIFY(window->grab().save(pictures + QStringLiteral("/watch_badges.png")));
    }

    // Double-click in the New list opens the auction; it is new no more.
    m_w->SSTabMain->setCurrentIndex(frm_bwn2_NewMain::TabSearch);
    // Read before the row is opened, because opening takes it off the list. Item 1502 stands above
    // 1501 here, the reverse of the result page.
    const QString item = list->items().first().itemNumber;
    QCOMPARE(item, QStringLiteral("1502"));
    list->openRow(0);
    QCOMPARE(m_w->SSTabMain->currentIndex(), int(frm_bwn2_NewMain::TabViewTrack));
    QVERIFY(m_site.waitForRequest(QStringLiteral("/itm/1502?hash=item1502")));
    // Opening one of the two leaves one, and the phrase's count follows from 2 to 1.
    QCOMPARE(list->count(), 1);
    QCOMPARE(phrases->item(0)->text(), QStringLiteral("leica m3 (1 new)"));
    list->markAllSeen();
    QCOMPARE(list->count(), 0);
    QCOMPARE(phrases->item(0)->text(), QStringLiteral("leica m3"));
    // With no news left the font is removed altogether, not set to a normal one, so the role holds
    // no value.
    QVERIFY(!m_w->cboSearchCat->itemData(group, Qt::FontRole).isValid());
}

BIDWREN_WEB_TEST_MAIN(tst_WatchWindow)
#include "tst_watchwindow.moc"
