// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for a multiple search: ten Qt WebEngine views in a QTabWidget that load the given
// addresses from the fixture site, and nothing else. The addresses keep their host names; their
// port becomes the one of this program's own fixture site.
//
// ./build/bench/bench_bare_tenviews <address>...   (bench/searchfloor.py passes Bidwren's)
// One second after the window showed, all views start loading; prints "BIDWREN_LOADED <ms>"
// (start of loading until every page has loaded) and runs until its standard input closes.
#include "BenchWait.h"
#include "FixtureSite.h"
#include "shell/WebEngineEnvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QUrl>
#include <QWebEngineView>

#include <cstdio>

int main(int argc, char* argv[])
{
    WebEngineEnvironment::prepare();
    QApplication app(argc, argv);
    FixtureSite site;
    if (argc < 2 || !site.start()) {
        std::fprintf(stderr, "usage: bench_bare_tenviews <address>...\n");
        return 1;
    }

    QTabWidget tabs;
    QList<QWebEngineView*> views;
    for (int k = 1; k < argc; ++k) {
        auto* view = new QWebEngineView;
        tabs.addTab(view, QString::number(k));
        views << view;
    }
    tabs.showMaximized();
    BenchWait::idle(1000);

    int loaded = 0;
    QElapsedTimer timer;
    timer.start();
    for (int k = 0; k < views.size(); ++k) {
        QUrl url(QString::fromLocal8Bit(argv[k + 1]));
        url.setPort(site.port());
        QObject::connect(
            views[k], &QWebEngineView::loadFinished, views[k], [&loaded] { ++loaded; },
            Qt::SingleShotConnection);
        views[k]->load(url);
    }
    if (!BenchWait::until([&] { return loaded == views.size(); }, 120000)) {
        std::fprintf(stderr, "only %d of %d pages loaded\n", loaded, int(views.size()));
        return 1;
    }
    std::printf("BIDWREN_LOADED %.1f\n", timer.nsecsElapsed() / 1e6);
    std::fflush(stdout);
    BenchWait::untilInputCloses();
    return 0;
}
