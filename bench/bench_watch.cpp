// SPDX-License-Identifier: GPL-3.0-or-later
// A watched group of ten phrases checked in the background against the local fixture site, with
// the whole program running (today's address profile).
//
// ./build/bench/bench_watch [links per page] [pause between pages, ms]
//   (defaults 240 and 500). Prints the run's time (first request until the run ended, pauses
//   included), the longest event-loop stall during the run (the longest time a 1 ms timer did
//   not fire, so input would have waited), and the memory of the whole program: the program
//   process with all its descendants (the web engine's processes), as proportional set size
//   (PSS, shared pages counted once across the tree), idle and after the run, against the
//   allowance of 1.1 times idle plus one renderer. The background run adds no renderer: its
//   requests and its writer's thread live in the program process.

#include "BenchWait.h"
#include "FixtureSite.h"
#include "TestFolder.h"
#include "TestProgram.h"
#include "TestSite.h"
#include "app/frm_bwn2_NewMain.h"
#include "shell/PageRenderer.h"
#include "shell/WebEngineEnvironment.h"
#include "store/Mod_bwn1_Database.h"
#include "watch/ResultPageLinks.h"
#include "watch/WatchRunner.h"
#include "watch/WatchStore.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <cstdio>

namespace {

QList<qint64> childrenOf(qint64 pid)
{
    // Any thread may have started a child: the web engine starts its processes from its own.
    QList<qint64> children;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(tasks + QLatin1Char('/') + task + QStringLiteral("/children"));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& child : file.readAll().simplified().split(' ')) {
            if (!child.isEmpty())
                children.append(child.toLongLong());
        }
    }
    return children;
}

double pssMegabytes(qint64 pid)
{
    QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!rollup.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : rollup.readAll().split('\n')) {
        if (line.startsWith("Pss:"))
            return line.mid(4).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

bool isRenderer(qint64 pid)
{
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
    return cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains("--type=renderer");
}

struct TreeMemory {
    double total = 0; // MB, the program and all its descendants
    double own = 0; // MB, the program process alone
    double renderer = 0; // MB, the largest renderer process
    int processes = 0;
};

TreeMemory treeMemory()
{
    TreeMemory m;
    QList<qint64> todo { QCoreApplication::applicationPid() };
    while (!todo.isEmpty()) {
        const qint64 pid = todo.takeLast();
        const double pss = pssMegabytes(pid);
        m.total += pss;
        ++m.processes;
        if (pid == QCoreApplication::applicationPid())
            m.own = pss;
        else if (isRenderer(pid))
            m.renderer = qMax(m.renderer, pss);
        todo += childrenOf(pid);
    }
    return m;
}

}

int main(int argc, char** argv)
{
    WebEngineEnvironment::prepare();
    QApplication app(argc, argv);
    PageRenderer::choose();
    const int links = argc > 1 ? QByteArray(argv[1]).toInt() : 240;
    const int pauseMs = argc > 2 ? QByteArray(argv[2]).toInt() : 500;

    TestFolder folder;
    // The site answers from a thread of its own, so that its work is not counted as the
    // program's: a real site is elsewhere.
    QThread siteThread;
    siteThread.start();
    auto* served = new FixtureSite;
    FixtureSite& site = *served;
    site.moveToThread(&siteThread);
    bool started = false;
    QMetaObject::invokeMethod(
        served, [&] { started = site.start(); }, Qt::BlockingQueuedConnection);
    if (!folder.isValid() || !started || !TestSite::useFixture(site, AddressProfile::todayId())) {
        std::fprintf(stderr, "no fixture\n");
        return 1;
    }
    // Result pages of the size the site sends: many links, each with a picture and some text.
    QStringList items;
    for (int i = 0; i < links; ++i)
        items.append(QString::number(100000 + i));
    const QByteArray page = site.todayResultBody(items) + QByteArray(60000, ' ');
    site.setOverride([&](const FixtureRequest& r) -> std::optional<FixtureAnswer> {
        if (r.path != QLatin1String("/sch/i.html"))
            return std::nullopt;
        FixtureAnswer a;
        a.body = page;
        return a;
    });

    TestProgram program;
    if (!program.start()) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }
    frm_bwn2_NewMain* window = program.window();
    Mod_bwn1_Database& store = program.store();
    store.DB_AddSearchGroup(QStringLiteral("Bench"));
    for (int i = 1; i <= 10; ++i) {
        SearchOptions o;
        o.category_name = QStringLiteral("Bench");
        o.phrase_1 = QStringLiteral("phrase %1").arg(i);
        o.web_site = QStringLiteral("eBay");
        store.DB_AddSearchPhrase(o);
    }
    // As when the user first ticks "Watch this group": the store is given the watch data.
    window->watchStore().upgrade();
    BenchWait::idle(3000);
    const TreeMemory idle = treeMemory();

    WatchRunner* runner = window->watchRunner();
    WatchTiming timing;
    timing.pageGapMs = pauseMs;
    timing.checkMs = 10;
    runner->setTiming(timing);

    QElapsedTimer clock;
    qint64 last = -1;
    qint64 longest = 0;
    QStringList stalls;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        if (last >= 0) {
            longest = qMax(longest, now - last);
            if (now - last > 16)
                stalls.append(QStringLiteral("%1 ms at %2").arg(now - last).arg(last));
        }
        last = now;
    });
    bool done = false;
    QObject::connect(runner, &WatchRunner::runFinished, [&] { done = true; });
    clock.start();
    ticker.start();
    window->watchStore().setWatching(QStringLiteral("Bench"), true, 10);
    runner->settingsChanged(QStringLiteral("Bench"));
    if (!waitUntil([&] { return done; }, 600000)) {
        std::fprintf(stderr, "the run did not end\n");
        return 1;
    }
    const qint64 runMs = clock.elapsed();
    ticker.stop();
    const TreeMemory after = treeMemory();
    std::printf("pages: %d (%d links each, %d KB), pause between pages: %d ms\n",
        int(site.requestsFor(QStringLiteral("www.")).size()), links, int(page.size() / 1024),
        pauseMs);
    std::printf("run: %lld ms (%lld ms of it the pauses)\n", runMs, qint64(9) * pauseMs);
    std::printf("longest event-loop stall during the run: %lld ms\n", longest);
    std::printf("stalls over 16 ms: %s\n", qPrintable(stalls.join(QStringLiteral(", "))));
    // The renderer the allowance counts: the largest one running, or an estimate of one.
    const double renderer = qMax(idle.renderer, after.renderer);
    std::printf("memory (PSS of the program and its %d descendant processes): idle %.1f MB, "
                "after the run %.1f MB (x%.3f); allowed 1.1 x idle + one renderer (%.1f MB) = "
                "%.1f MB: %s\n",
        after.processes - 1, idle.total, after.total,
        idle.total > 0 ? after.total / idle.total : 0.0, renderer, 1.1 * idle.total + renderer,
        after.total <= 1.1 * idle.total + renderer ? "within" : "OVER");
    std::printf(
        "program process alone: idle %.1f MB, after the run %.1f MB\n", idle.own, after.own);

    // The two steps of a page, apart: reading its links and writing them. Both are the writer's
    // work, in its own thread; timed here on the window's connection after the run.
    {
        QElapsedTimer step;
        step.start();
        QVector<FoundItem> found;
        for (int i = 0; i < 10; ++i)
            found = ResultPageLinks::itemsOfPage(program.app().site(), QString::fromUtf8(page),
                site.url(QStringLiteral("www.ebay-us.localhost"), QStringLiteral("/sch/i.html")));
        const double parseMs = step.nsecsElapsed() / 1e7;
        const QVector<GroupPhrase> phrases = store.DB_GetGroupPhrases(QStringLiteral("Bench"));
        step.restart();
        for (const GroupPhrase& phrase : phrases)
            window->watchStore().recordFindings(
                phrase.phraseId, QStringLiteral("bench"), found, QDateTime::currentDateTime());
        const double learnMs = step.nsecsElapsed() / 1e6 / phrases.size();
        step.restart();
        for (const GroupPhrase& phrase : phrases)
            window->watchStore().recordFindings(
                phrase.phraseId, QStringLiteral("bench"), found, QDateTime::currentDateTime());
        const double againMs = step.nsecsElapsed() / 1e6 / phrases.size();
        std::printf("per page: reading %d links %.1f ms; writing them %.1f ms (first run), "
                    "%.1f ms (later runs)\n",
            int(found.size()), parseMs, learnMs, againMs);
    }
    program.stop();
    QMetaObject::invokeMethod(
        served, [served] { delete served; }, Qt::BlockingQueuedConnection);
    siteThread.quit();
    siteThread.wait();
    return 0;
}
