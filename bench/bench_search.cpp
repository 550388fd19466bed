// From the click on "Search" of a 10-phrase group until all ten result browsers have started
// their navigations, against the local fixture site. Prints the time of the click itself (every
// navigation handed to its browser) and the time until every browser reported its load started.
// ./build/bench/bench_search [runs] [screenshot.png]

#include "FixtureSite.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "TestProgram.h"
#include "app/frm_bwn2_NewMain.h"
#include "query/HostSettings.h"
#include "query/Mod_bwn1_Search_ebay.h"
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
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.at(v.size() / 2);
}

}

int main(int argc, char** argv)
{
    WebEngineEnvironment::prepare();
    QApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 20;
    const QString screenshot = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();

    FixtureSite site;
    TestFolder folder;
    ScriptedDialogs dialogs;
    if (!site.start() || !folder.isValid() || !site.writeHostsFile(ProgramFolder::path())) {
        std::fprintf(stderr, "no fixture site or program folder\n");
        return 1;
    }
    HostSettings::reload();
    Mod_bwn1_Search_ebay::resetForTests();
    TestProgram program;
    if (!program.start())
        return 1;
    const MainControls* w = program.operator->();
    Mod_bwn1_Database* store = &program.store();
    const QString group = QStringLiteral("Ten phrases");
    store->DB_AddSearchGroup(group);
    for (int i = 1; i <= 10; ++i) {
        SearchOptions o;
        o.category_name = group;
        o.phrase_1 = QStringLiteral("brass lamp %1").arg(i);
        o.web_site = QStringLiteral("ebay");
        o.price_min = QString::number(i);
        store->DB_AddSearchPhrase(o);
    }
    if (w->cboSearchCat->findText(group) < 0)
        w->cboSearchCat->addItem(group);
    w->cboSearchCat->setCurrentIndex(w->cboSearchCat->findText(group));

    QList<double> clickMs;
    QList<double> startedMs;
    for (int run = 0; run < runs; ++run) {
        int started = 0;
        QList<QMetaObject::Connection> watches;
        QElapsedTimer timer;
        double allStarted = -1;
        for (WebBrowser* b : w->brwResultBrowser)
            watches << QObject::connect(b, &WebBrowser::loadingChanged, [&](bool loading) {
                if (loading && ++started == 10)
                    allStarted = timer.nsecsElapsed() / 1e6;
            });
        site.clear();
        timer.start();
        w->cmdSearch->click();
        clickMs << timer.nsecsElapsed() / 1e6;
        if (!QTest::qWaitFor([&] { return allStarted >= 0; }, 30000)) {
            std::fprintf(stderr, "run %d: only %d loads started\n", run, started);
            return 1;
        }
        startedMs << allStarted;
        for (const auto& c : watches)
            QObject::disconnect(c);
        // Let this run's pages finish so the next run starts from settled browsers.
        (void)QTest::qWaitFor(
            [&] {
                return std::none_of(std::begin(w->brwResultBrowser), std::end(w->brwResultBrowser),
                    [](WebBrowser* b) { return b->loading(); });
            },
            30000);
    }
    std::printf(
        "bench_search: 10-phrase group, %d runs (the first starts ten fresh browsers)\n", runs);
    std::printf(
        "  first run: click %.2f ms, all started %.2f ms\n", clickMs.first(), startedMs.first());
    if (runs > 1) {
        clickMs.removeFirst();
        startedMs.removeFirst();
    }
    std::printf("  later runs, click handler (all ten navigations handed over): median %.2f ms, "
                "max %.2f ms\n",
        median(clickMs), *std::max_element(clickMs.begin(), clickMs.end()));
    std::printf("  later runs, until all ten browsers report their load started: median %.2f ms, "
                "max %.2f ms\n",
        median(startedMs), *std::max_element(startedMs.begin(), startedMs.end()));

    if (!screenshot.isEmpty()) {
        w->SSTab1->setCurrentIndex(0);
        (void)QTest::qWaitFor([w] { return !w->brwResultBrowser[0]->loading(); }, 10000);
        w->showMainTab(frm_bwn2_NewMain::TabBrowse);
        QApplication::processEvents();
        w->window->screen()->grabWindow(w->window->winId()).save(screenshot);
    }
    return program.stop() ? 0 : 1;
}
