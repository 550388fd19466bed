// SPDX-License-Identifier: GPL-3.0-or-later
// The multiple search of a ten-phrase group against the local fixture site.
//
// ./build/bench/bench_search [runs] [screenshot.png]
//   Each run clicks "Search" and waits until all ten result pages have loaded. The first click
//   comes one second after the main window showed, as a user's would, and meets ten browsers
//   that never loaded a page. For the first run and the later ones (medians): the click handler
//   itself, until all ten navigations were handed to their browsers, until all ten browsers
//   report their load started, until all ten pages have loaded, and the longest stall after the
//   click (the longest time the event loop did not turn, so input waited).
// ./build/bench/bench_search --floor
//   One first search only, for bench/searchfloor.py: prints the ten addresses
//   ("BIDWREN_ADDRESS <url>"), then "BIDWREN_LOADED <ms>" (click until all ten pages loaded),
//   and keeps running until its standard input closes.
// ./build/bench/bench_search --floor --xclick <runs>
//   The same under a real display, clicked by bench/searchfloor.py --xvfb: for each run the
//   program asks for a click on "Search Now" (see ClickTimes.h) and prints when each browser was
//   handed its address, each page request and each load event came; before each later run the
//   "  Search" tab comes forward again.

#include "BenchWait.h"
#include "ClickTimes.h"
#include "FixtureSite.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "TestProgram.h"
#include "TestSite.h"
#include "app/frm_bwn2_NewMain.h"
#include "query/Mod_bwn1_Search_ebay.h"
#include "shell/PageRenderer.h"
#include "shell/ProgramFolder.h"
#include "shell/WebBrowser.h"
#include "shell/WebEngineEnvironment.h"
#include "store/Mod_bwn1_Database.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QWebEnginePage>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int tabs = 10;
constexpr int loadTimeoutMs = 120000;

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.at(v.size() / 2);
}

double maximum(const QList<double>& v)
{
    return v.isEmpty() ? 0 : *std::max_element(v.begin(), v.end());
}

// One click on "Search" and what followed it, in ms from the click.
struct Run {
    double click = -1;
    double handedOver = -1;
    double started = -1;
    double loaded = -1;
    double longestStall = 0;
    QStringList addresses;
};

// Watches the ten result browsers from the click until all ten pages have loaded.
class SearchWatch {
public:
    // With times, each handing over and load event is noted there as well.
    SearchWatch(const MainControls& w, bool watchStalls, ClickTimes* times = nullptr)
        : m_w(w)
        , m_watchStalls(watchStalls)
        , m_times(times)
    {
        for (int k = 0; k < tabs; ++k) {
            WebBrowser* b = w.brwResultBrowser[k];
            m_addresses << QString();
            m_connections << QObject::connect(b, &WebBrowser::navigationDecided,
                [this, k](const QString& address, bool topLevel, NavigationDecision) {
                    if (topLevel && m_addresses[k].isEmpty()) {
                        m_addresses[k] = address;
                        if (m_times)
                            m_times->note("load", k);
                        mark(m_handedOver, m_run.handedOver);
                    }
                });
            m_connections << QObject::connect(b->page(), &QWebEnginePage::loadStarted, [this, k] {
                if (!m_started[k]) {
                    m_started[k] = true;
                    if (m_times)
                        m_times->note("started", k);
                    mark(m_startedCount, m_run.started);
                }
            });
            m_connections << QObject::connect(b->page(), &QWebEnginePage::loadFinished, [this, k] {
                if (m_started[k] && !m_loaded[k]) {
                    m_loaded[k] = true;
                    if (m_times)
                        m_times->note("loaded", k);
                    mark(m_loadedCount, m_run.loaded);
                }
            });
        }
        m_heartbeat.setTimerType(Qt::PreciseTimer);
        m_heartbeat.setInterval(heartbeatMs);
        QObject::connect(&m_heartbeat, &QTimer::timeout, [this] {
            const double now = m_timer.nsecsElapsed() / 1e6;
            m_run.longestStall = qMax(m_run.longestStall, now - m_lastBeat - heartbeatMs);
            m_lastBeat = now;
        });
    }

    ~SearchWatch()
    {
        for (const auto& c : m_connections)
            QObject::disconnect(c);
    }

    // Clicks and waits; false (with the reason on stderr) when the pages did not all load.
    bool clickAndWait(int run)
    {
        m_timer.start();
        m_w.cmdSearch->click();
        m_run.click = m_timer.nsecsElapsed() / 1e6;
        if (m_watchStalls) {
            m_lastBeat = m_run.click;
            m_heartbeat.start();
        }
        const bool done = waitForLoads(run);
        m_heartbeat.stop();
        return done;
    }

    // Waits until every tab has loaded (after this click or one from outside, a real one).
    bool waitForLoads(int run)
    {
        const bool done = waitUntil([this] { return m_loadedCount == tabs; }, loadTimeoutMs);
        m_run.addresses = m_addresses;
        if (!done)
            std::fprintf(stderr,
                "run %d: after %d s, %d navigations handed over, %d loads started, %d finished\n",
                run, loadTimeoutMs / 1000, m_handedOver, m_startedCount, m_loadedCount);
        return done;
    }

    const Run& result() const { return m_run; }

private:
    static constexpr int heartbeatMs = 5;

    void mark(int& count, double& when)
    {
        if (++count == tabs)
            when = m_timer.nsecsElapsed() / 1e6;
    }

    const MainControls& m_w;
    const bool m_watchStalls;
    ClickTimes* m_times;
    QList<QMetaObject::Connection> m_connections;
    QElapsedTimer m_timer;
    QTimer m_heartbeat;
    double m_lastBeat = 0;
    QStringList m_addresses;
    bool m_started[tabs] = {};
    bool m_loaded[tabs] = {};
    int m_handedOver = 0;
    int m_startedCount = 0;
    int m_loadedCount = 0;
    Run m_run;
};

void addTenPhraseGroup(const MainControls& w, Mod_bwn1_Database& store)
{
    const QString group = QStringLiteral("Ten phrases");
    store.DB_AddSearchGroup(group);
    for (int i = 1; i <= tabs; ++i) {
        SearchOptions o;
        o.category_name = group;
        o.phrase_1 = QStringLiteral("brass lamp %1").arg(i);
        o.web_site = QStringLiteral("ebay");
        o.price_min = QString::number(i);
        store.DB_AddSearchPhrase(o);
    }
    if (w.cboSearchCat->findText(group) < 0)
        w.cboSearchCat->addItem(group);
    w.cboSearchCat->setCurrentIndex(w.cboSearchCat->findText(group));
}

void printRuns(const QList<Run>& runs)
{
    const Run& first = runs.first();
    std::printf("bench_search: 10-phrase group, %d runs (the first starts ten fresh browsers)\n",
        int(runs.size()));
    std::printf("  first run: click %.2f ms, all started %.2f ms\n", first.click, first.started);
    std::printf("  first run: all handed over %.2f ms, all loaded %.2f ms, longest stall after "
                "the click %.2f ms\n",
        first.handedOver, first.loaded, first.longestStall);
    QList<Run> later = runs;
    if (later.size() > 1)
        later.removeFirst();
    QList<double> click, handedOver, started, loaded, stall;
    for (const Run& r : later) {
        click << r.click;
        handedOver << r.handedOver;
        started << r.started;
        loaded << r.loaded;
        stall << r.longestStall;
    }
    std::printf("  later runs, click handler (all ten navigations handed over): median %.2f ms, "
                "max %.2f ms\n",
        median(click), maximum(click));
    if (maximum(handedOver) > maximum(click))
        std::printf(
            "  (later runs handed over after the click: max %.2f ms)\n", maximum(handedOver));
    std::printf("  later runs, until all ten browsers report their load started: median %.2f ms, "
                "max %.2f ms\n",
        median(started), maximum(started));
    std::printf("  later runs, until all ten pages have loaded: median %.2f ms, max %.2f ms\n",
        median(loaded), maximum(loaded));
    std::printf("  later runs, longest stall after the click: median %.2f ms, max %.2f ms\n",
        median(stall), maximum(stall));
}

}

int main(int argc, char** argv)
{
    WebEngineEnvironment::prepare();
    TimedApplication app(argc, argv);
    PageRenderer::choose();
    const bool floor = argc > 1 && qstrcmp(argv[1], "--floor") == 0;
    const int clickRuns = floor && argc > 3 && qstrcmp(argv[2], "--xclick") == 0
        ? qMax(1, QString::fromLocal8Bit(argv[3]).toInt())
        : 0;
    const int runs = floor ? 1 : (argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 20);
    const QString screenshot = !floor && argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();

    FixtureSite site;
    TestFolder folder;
    ScriptedDialogs dialogs;
    if (!site.start() || !folder.isValid() || !TestSite::useFixture(site)) {
        std::fprintf(stderr, "no fixture site or program folder\n");
        return 1;
    }
    TestProgram program;
    if (!program.start())
        return 1;
    const MainControls* w = program.operator->();
    addTenPhraseGroup(*w, program.store());
    // The user reads the window before the first click.
    BenchWait::idle(1000);

    if (clickRuns > 0) {
        ClickTimes times(w->cmdSearch, site);
        app.noteEventsIn(&times);
        // For finding where the time goes: BIDWREN_BENCH_STALLS=<ms> notes longer stalls.
        if (const int ms = qEnvironmentVariableIntValue("BIDWREN_BENCH_STALLS"); ms > 0)
            times.watchStalls(ms);
        for (int run = 0; run < clickRuns; ++run) {
            if (run > 0) {
                w->showMainTab(frm_bwn2_NewMain::TabSearch);
                BenchWait::idle(1000);
            }
            // The user has the multiple search's page in front, as a real click needs.
            for (int page = 0; page < w->SSTabSearch->count(); ++page) {
                if (w->SSTabSearch->widget(page)->isAncestorOf(w->cmdSearch))
                    w->SSTabSearch->setCurrentIndex(page);
            }
            BenchWait::idle(300);
            site.clear();
            SearchWatch watch(*w, false, &times);
            times.askForClick();
            if (!watch.waitForLoads(run))
                return 1;
            times.print();
        }
        BenchWait::untilInputCloses();
        return program.stop() ? 0 : 1;
    }

    QList<Run> done;
    for (int run = 0; run < runs; ++run) {
        site.clear();
        SearchWatch watch(*w, !floor);
        if (!watch.clickAndWait(run))
            return 1;
        done << watch.result();
    }

    if (floor) {
        for (const QString& address : done.first().addresses)
            std::printf("BIDWREN_ADDRESS %s\n", qPrintable(address));
        std::printf("BIDWREN_LOADED %.1f\n", done.first().loaded);
        std::fflush(stdout);
        BenchWait::untilInputCloses();
        return program.stop() ? 0 : 1;
    }

    printRuns(done);
    if (!screenshot.isEmpty()) {
        w->SSTab1->setCurrentIndex(0);
        w->showMainTab(frm_bwn2_NewMain::TabBrowse);
        BenchWait::idle(200);
        w->window->screen()->grabWindow(w->window->winId()).save(screenshot);
    }
    return program.stop() ? 0 : 1;
}
