// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the program as main_bidwren.cpp does (the application object outlives the program
// object), with a scripted user who runs a ten-phrase search and closes the main window at a
// given moment. tst_shutdown reads what it prints once the window starts closing.
//
// shutdown_child <moment>, the moment being one of
//   loaded     when all ten result pages have loaded
//   loading    when the first result page is asked of the site (the others still loading)
//   handover   right after the click, while the new browsers' loads are still being handed over
//   refused    when all ten searches have failed to connect
//   companion  when all ten result pages have loaded, the user asks for "Import Data ..." and
//              the program hands over to the copier; a script in its place writes the report
//              that BIDWREN_COMPANION_REPORT names
#include "FixtureSite.h"
#include "MainControls.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "TestSite.h"
#include "app/BidwrenApp.h"
#include "app/frm_bwn2_NewMain.h"
#include "query/Mod_bwn1_Search_ebay.h"
#include "shell/HandOver.h"
#include "shell/InstanceLock.h"
#include "shell/LocalTimeZone.h"
#include "shell/PageRenderer.h"
#include "shell/ProgramFolder.h"
#include "shell/WebBrowser.h"
#include "shell/WebEngineEnvironment.h"
#include "store/Mod_bwn1_Database.h"
#include "tools/ToolsTab.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEnginePage>

#include <cstdio>

namespace {

// Every message of Qt with its kind, so that the test can tell warnings from the rest.
void tagged(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    static const char* const kinds[] = { "debug", "warning", "critical", "fatal", "info" };
    const char* kind = type >= 0 && type <= 4 ? kinds[type] : "other";
    std::fprintf(stderr, "[qt-%s] %s: %s\n", kind, context.category ? context.category : "",
        qPrintable(message));
    std::fflush(stderr);
}

void say(const char* line)
{
    std::fprintf(stderr, "%s\n", line);
    std::fflush(stderr);
}

// A port on which nothing listens: connections to it are refused.
quint16 refusingPort()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost))
        return 0;
    return server.serverPort();
}

// The copier's stand-in: it reports the descriptors it holds and the web-engine processes of
// this run that are still alive when it starts (the web engine names its processes after the
// application, which carries the run's mark).
bool placeCompanion(const QString& path)
{
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return false;
    script.write(R"sh(#!/bin/sh
report="$BIDWREN_COMPANION_REPORT"
exec > "$report.tmp"
# First, and in one go: the processes could still be ending. The pattern comes through stdin,
# so that grep's own command line does not hold it.
alive=$(printf '%s\n' "--application-name=shutdown_child_$BIDWREN_SHUTDOWN_MARK" \
  | grep -lasF -f - /proc/[0-9]*/cmdline)
ls -l /proc/$$/fd
echo "--"
for p in $alive; do
  echo "alive $p"
done
mv "$report.tmp" "$report"
)sh");
    script.close();
    return script.setPermissions(script.permissions() | QFile::ExeOwner | QFile::ExeUser);
}

bool writeHosts(const FixtureSite& site, quint16 port)
{
    return TestSite::writeFixtureProfiles(ProgramFolder::path(), site, port);
}
}

int main(int argc, char** argv)
{
    qInstallMessageHandler(tagged);
    const QString moment = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (!QStringList { "loaded", "loading", "handover", "refused", "companion" }.contains(moment))
        return 2;
    int result = 1;
    // Outlives the application object, as the companion starts after it.
    TestFolder folder;
    HandOver handOver;
    {
        LocalTimeZone::pin();
        WebEngineEnvironment::prepare();
        const QString mark = qEnvironmentVariable("BIDWREN_SHUTDOWN_MARK");
        if (!mark.isEmpty())
            QCoreApplication::setApplicationName(QStringLiteral("shutdown_child_") + mark);
        QApplication app(argc, argv);
        PageRenderer::choose();
        FixtureSite site;
        ScriptedDialogs dialogs;
        QTemporaryDir lockDir;
        if (!site.start() || !folder.isValid() || !lockDir.isValid()
            || !writeHosts(site, moment == QLatin1String("refused") ? refusingPort() : site.port())
            || (moment == QLatin1String("companion")
                && !placeCompanion(folder.file(ToolsTab::importProgram()))))
            return 1;
        // The copier starts once this process has ended: the test removes the folder.
        if (moment == QLatin1String("companion"))
            folder.keep();

        InstanceLock lock(lockDir.filePath(QStringLiteral("lock")));
        {
            BidwrenApp program(lock);
            if (!program.Main())
                return 1;
            const MainControls w(program.mainWindow());
            Mod_bwn1_Database& store = program.store();
            const QString group = QStringLiteral("Ten phrases");
            store.DB_AddSearchGroup(group);
            for (int i = 1; i <= 10; ++i) {
                SearchOptions o;
                o.category_name = group;
                o.phrase_1 = QStringLiteral("brass lamp %1").arg(i);
                o.web_site = QStringLiteral("ebay");
                store.DB_AddSearchPhrase(o);
            }
            w.cboSearchCat->addItem(group);
            w.cboSearchCat->setCurrentIndex(w.cboSearchCat->findText(group));

            QPointer<frm_bwn2_NewMain> window = program.mainWindow();
            bool closing = false;
            const auto close = [window, &closing, &dialogs, &w, moment] {
                if (closing || !window)
                    return;
                closing = true;
                say("BIDWREN_CLOSING");
                if (moment == QLatin1String("companion")) {
                    dialogs.answerNext(Dialogs::Answer::Yes);
                    w.cmdDataImport->click();
                } else {
                    window->close();
                }
            };
            int finished = 0;
            for (WebBrowser* b : w.brwResultBrowser)
                QObject::connect(b->page(), &QWebEnginePage::loadFinished, [&finished, close] {
                    if (++finished == 10)
                        close();
                });
            if (moment == QLatin1String("loading"))
                QObject::connect(&site, &FixtureSite::requestReceived, close);
            // The user clicks once the window is up; the window closes as a click on its close
            // box closes it, and the program ends when the event loop does.
            QTimer::singleShot(500, [&] {
                w.cmdSearch->click();
                if (moment == QLatin1String("handover"))
                    close();
            });
            // Should the moment never come, the run ends all the same and the test sees why.
            QTimer::singleShot(120000, [] {
                say("BIDWREN_TIMEOUT");
                QCoreApplication::exit(3);
            });
            result = app.exec();
            if (!program.handOverProgram().isEmpty())
                handOver.request(program.handOverProgram());
        }
        handOver.noteRunningProcesses();
    }
    if (handOver.finish() != 0)
        result = 1;
    say("BIDWREN_ENDED");
    return result;
}
