// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for a multiple search: ten Qt WebEngine views in a QTabWidget that load the given
// addresses from the fixture site, and nothing else, with Qt WebEngine's defaults. The addresses
// keep their host names; their port becomes the one of this program's own fixture site.
//
// ./build/bench/bench_bare_tenviews <address>...   (bench/searchfloor.py passes Bidwren's)
//   One second after the window showed, all views start loading; prints "BIDWREN_LOADED <ms>"
//   (start of loading until every page has loaded) and runs until its standard input closes.
// ./build/bench/bench_bare_tenviews --xclick <runs> <address>...
//   Under a real display: a "Search Now" button above the views loads all ten when clicked. For
//   each run the program asks for a click (see ClickTimes.h) and prints when each load() call,
//   page request and load event came; then it runs until its standard input closes.
#include "BenchWait.h"
#include "ClickTimes.h"
#include "FixtureSite.h"
#include "shell/WebEngineEnvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>

#include <cstdio>

namespace {

constexpr int loadTimeoutMs = 120000;

// The offscreen floor: loading starts one second after the window showed.
int loadOnce(const QList<QWebEngineView*>& views, const QList<QUrl>& urls)
{
    BenchWait::idle(1000);
    int loaded = 0;
    QElapsedTimer timer;
    timer.start();
    for (int k = 0; k < views.size(); ++k) {
        QObject::connect(
            views[k], &QWebEngineView::loadFinished, views[k], [&loaded] { ++loaded; },
            Qt::SingleShotConnection);
        views[k]->load(urls[k]);
    }
    if (!waitUntil([&] { return loaded == views.size(); }, loadTimeoutMs)) {
        std::fprintf(stderr, "only %d of %d pages loaded\n", loaded, int(views.size()));
        return 1;
    }
    std::printf("BIDWREN_LOADED %.1f\n", timer.nsecsElapsed() / 1e6);
    std::fflush(stdout);
    return 0;
}

// The floor under a display: each real click on the button loads all ten.
int loadOnClicks(QPushButton* button, const QList<QWebEngineView*>& views, const QList<QUrl>& urls,
    const FixtureSite& site, int runs)
{
    ClickTimes times(button, site);
    static_cast<TimedApplication*>(qApp)->noteEventsIn(&times);
    // For finding where the time goes: BIDWREN_BENCH_STALLS=<ms> notes longer stalls.
    if (const int ms = qEnvironmentVariableIntValue("BIDWREN_BENCH_STALLS"); ms > 0)
        times.watchStalls(ms);
    int loaded = 0;
    for (int k = 0; k < views.size(); ++k) {
        QObject::connect(
            views[k], &QWebEngineView::loadStarted, views[k], [&, k] { times.note("started", k); });
        QObject::connect(views[k], &QWebEngineView::loadFinished, views[k], [&, k] {
            times.note("loaded", k);
            ++loaded;
        });
    }
    QObject::connect(button, &QPushButton::clicked, button, [&] {
        for (int k = 0; k < views.size(); ++k) {
            times.note("load", k);
            views[k]->load(urls[k]);
        }
    });
    for (int run = 0; run < runs; ++run) {
        BenchWait::idle(1000);
        loaded = 0;
        times.askForClick();
        if (!waitUntil([&] { return loaded >= views.size(); }, loadTimeoutMs)) {
            std::fprintf(
                stderr, "run %d: only %d of %d pages loaded\n", run, loaded, int(views.size()));
            return 1;
        }
        times.print();
    }
    return 0;
}

}

int main(int argc, char* argv[])
{
    WebEngineEnvironment::prepareEngineDefaults();
    TimedApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int clickRuns = 0;
    if (args.size() > 1 && args.first() == QLatin1String("--xclick")) {
        clickRuns = qMax(1, args.at(1).toInt());
        args = args.mid(2);
    }
    FixtureSite site;
    if (args.isEmpty() || !site.start()) {
        std::fprintf(stderr, "usage: bench_bare_tenviews [--xclick runs] <address>...\n");
        return 1;
    }
    QList<QUrl> urls;
    for (const QString& arg : args) {
        QUrl url(arg);
        url.setPort(site.port());
        urls << url;
    }

    QWidget window;
    auto* button = new QPushButton(QStringLiteral("Search Now"), &window);
    auto* tabs = new QTabWidget(&window);
    auto* box = new QVBoxLayout(&window);
    box->addWidget(button, 0, Qt::AlignLeft);
    box->addWidget(tabs, 1);
    button->setVisible(clickRuns > 0);
    QList<QWebEngineView*> views;
    for (int k = 0; k < urls.size(); ++k) {
        auto* view = new QWebEngineView;
        tabs->addTab(view, QString::number(k + 1));
        views << view;
    }
    // As large as Bidwren's maximized window: a window manager may map a window without the
    // maximized state asked for before, and a small window draws much less.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();

    const int status = clickRuns > 0 ? loadOnClicks(button, views, urls, site, clickRuns)
                                     : loadOnce(views, urls);
    if (status != 0)
        return status;
    BenchWait::untilInputCloses();
    return 0;
}
