// SPDX-License-Identifier: GPL-3.0-or-later
// Times the refresh of the tracked-auction list with 10,000 tracked auctions: the store read, the
// grid fill and the page text, apart from the page load, then the page load against a bare view.
// ./build/bench/bench_tracking [--refresh-only]
#include "browse/AuctionTracker.h"
#include "browse/ViewTrackTab.h"
#include "query/SiteConfig.h"
#include "shell/LocalTimeZone.h"
#include "shell/PageRenderer.h"
#include "shell/WebEngineEnvironment.h"
#include "store/Mod_bwn1_Database.h"

#include "shell/WebBrowser.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEngineView>

#include <algorithm>
#include <cstdio>

namespace {

// Seeds a throwaway store, puts a tab over it and calls the tracker's refresh steps directly,
// collecting nanoseconds in Stats objects that print() reduces to mean, median and maximum. The
// steps depend on each other: the read fills the tracker's table, the fill passes that table to
// the model, and the page text is built from the model. The second half shows the tab and polls
// the page's link count to learn when the rows have arrived.
struct Stats {
    QVector<qint64> ns;
    void print(const char* what) const
    {
        QVector<qint64> s = ns;
        std::sort(s.begin(), s.end());
        qint64 total = 0;
        for (qint64 v : s)
            total += v;
        // Needs at least one sample, since it divides by the size and takes the last element. The
        // median is the element at size / 2: index 3 of 7 runs, 20 of 41, and the upper of the two
        // middle ones for an even count.
        std::printf("%-36s n=%-3d mean %8.2f ms  median %8.2f ms  max %8.2f ms\n", what,
            int(s.size()), total / 1e6 / s.size(), s.at(s.size() / 2) / 1e6, s.last() / 1e6);
    }
};

// Rows go in as one transaction: the setup is not what is measured.
bool fillStore(const QString& path, int count)
{
    bool ok = false;
    {
        // Held in an inner block: the database handle and the query must both be gone before
        // removeDatabase() below, or Qt warns that the connection is still in use.
        QSqlDatabase db
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(path);
        if (db.open() && db.transaction()) {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("INSERT INTO Auction_Track (bookmark_date, Title, URL, "
                                     "item_number, end_date) VALUES (?, ?, ?, ?, ?)"));
            const QDateTime start(QDate(2024, 1, 1), QTime(0, 0));
            const QString format = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz");
            ok = true;
            for (int i = 0; i < count && ok; ++i) {
                // Twenty auctions share a day: 0 to 19 get 2024-01-01, and number 9999 gets 499
                // days later, 2025-05-14.
                q.addBindValue(start.addDays(i / 20).toString(format));
                q.addBindValue(
                    QStringLiteral("Vintage item number %1 with a title of ordinary length")
                        .arg(i));
                q.addBindValue(
                    QStringLiteral("http://cgi.ebay.com/ws/eBayISAPI.dll?ViewItem&item=%1").arg(i));
                q.addBindValue(QString::number(3000000000LL + i));
                // Ends lie 17 seconds apart, the last of 10,000 at 2024-01-09 23:13:03. They are
                // long past, so the alert check inside the refresh walks the rows without sending
                // a note.
                q.addBindValue(start.addDays(7).addSecs(i * 17).toString(format));
                ok = q.exec();
            }
            ok = ok && db.commit();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    return ok;
}

}

int main(int argc, char** argv)
{
    // As the program starts.
    LocalTimeZone::pin();
    WebEngineEnvironment::prepare();
    QApplication app(argc, argv);
    PageRenderer::choose();
    constexpr int Auctions = 10000;
    const int Runs = app.arguments().contains(QStringLiteral("--refresh-only")) ? 41 : 7;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bwn_auct.mdb"));
    if (!QFile::copy(QStringLiteral(BIDWREN_TEMPLATE_DIR "/bwn_auct.mdb"), path)
        || !fillStore(path, Auctions)) {
        std::fprintf(stderr, "cannot make a store with %d tracked auctions\n", Auctions);
        return 1;
    }
    Mod_bwn1_Database store;
    QString error;
    if (!store.open(path, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }

    // The tab alone over the store: the refresh is the tab's.
    const SiteConfig site; // the tracking list builds no address
    ViewTrackTab tab(site, store);
    tab.resize(1280, 900);
    auto* trackGrid = tab.findChild<QTableView*>(QStringLiteral("flexGridAuctionTrack"));
    if (!trackGrid) {
        std::fprintf(stderr, "no tracking grid\n");
        return 1;
    }
    trackGrid->resize(600, 400);
    AuctionTracker* tracker = &tab.auctionTracker();
    // As once the tab has been shown: every refresh writes the page.
    tracker->showPage();

    Stats read, grid, text, whole;
    int length = 0;
    for (int i = 0; i < Runs; ++i) {
        QElapsedTimer t;
        t.start();
        tracker->readTrackedAuctions();
        read.ns.append(t.nsecsElapsed());
        t.start();
        tracker->fillModel();
        grid.ns.append(t.nsecsElapsed());
        t.start();
        length = tracker->trackingPageText().size();
        text.ns.append(t.nsecsElapsed());
        // The whole refresh up to handing the page to the browser (the load is not waited for).
        t.start();
        // Repeats the read, the fill and the page text and adds the alert check, so this figure
        // contains the work of the three above.
        tracker->GUI_updateTrackingList();
        whole.ns.append(t.nsecsElapsed());
    }
    std::printf("GUI_updateTrackingList with %d tracked auctions (%d runs, page %d characters):\n",
        int(tracker->table().size()), Runs, length);
    read.print("  store read (DB_GetTrackedAuctions)");
    text.print("  page text");
    grid.print("  table model (with end moments)");
    whole.print("  whole refresh, page load apart");
    std::printf("  table rows: %d\n", trackGrid->model()->rowCount());
    if (app.arguments().contains(QStringLiteral("--refresh-only")))
        return 0;

    // Until the tracking page shows every row, against a bare view loading the same text.
    const QString html = tracker->trackingPageText();
    // Asks the page for its link count until it fits. The tracking page has one link per row, so
    // 10,000 links mean the whole list is there; a wanted count of 0 waits for an emptied page.
    // Returns false on timeout.
    auto linksShown = [](QWebEnginePage* page, int wanted) {
        QEventLoop loop;
        bool done = false;
        std::function<void()> ask;
        ask = [&] {
            page->runJavaScript(QStringLiteral("document.links.length"), [&](const QVariant& v) {
                if (wanted == 0 ? v.toInt() == 0 : v.toInt() >= wanted) {
                    done = true;
                    loop.quit();
                } else {
                    // The 5 ms pause limits how finely the arrival is timed. With the loop as
                    // context, a pending retry is dropped once the loop is gone.
                    QTimer::singleShot(5, &loop, ask);
                }
            });
        };
        ask();
        QTimer::singleShot(120000, &loop, &QEventLoop::quit);
        // quit() has no effect on a loop that is not yet running, so if the answer came during
        // ask(), entering exec() would wait the full two minutes.
        if (!done)
            loop.exec();
        return done;
    };
    auto* page = tab.findChild<WebBrowser*>(QStringLiteral("brwTracking"));
    tab.show();
    Stats shown, bare;
    const QString file = dir.filePath(QStringLiteral("tracking.html"));
    {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly))
            return 1;
        out.write(html.toUtf8());
    }
    QWebEngineView view;
    view.resize(600, 900);
    view.show();
    for (int i = 0; i < 5; ++i) {
        // Blank first: links left from the previous round would satisfy the wait for the new page
        // at once.
        page->navigate(QStringLiteral("about:blank"));
        if (!linksShown(page->page(), 0))
            return 1;
        QElapsedTimer t;
        t.start();
        tracker->GUI_updateTrackingList();
        if (!linksShown(page->page(), Auctions))
            return 1;
        // Covers the store read, the fill and the text as well as the load, while the bare figure
        // below is the load alone.
        shown.ns.append(t.nsecsElapsed());
        t.start();
        view.load(QUrl::fromLocalFile(file));
        if (!linksShown(view.page(), Auctions))
            return 1;
        bare.ns.append(t.nsecsElapsed());
        view.setHtml(QString());
        if (!linksShown(view.page(), 0))
            return 1;
    }
    shown.print("  refresh until the page shows it");
    bare.print("  bare QWebEngineView, same page");
    return 0;
}
