// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BidwrenApp.h"
#include "shell/CommandLine.h"
#include "shell/DesktopApplication.h"
#include "shell/HandOver.h"
#include "shell/InstanceLock.h"
#include "shell/LocalTimeZone.h"
#include "shell/PageRenderer.h"
#include "shell/WebEngineEnvironment.h"

#include <cstdio>

// Runs the program in nested scopes so that tear-down has a fixed order: the BidwrenApp goes
// first, then the instance lock and the application object. Results leave the blocks through
// status and handOver, which are declared outside and so outlive them.
int main(int argc, char* argv[])
{
    const ProgramIdentity identity { QStringLiteral("bidwren"), QStringLiteral("Bidwren"),
        QStringLiteral("Keeps your auction searches, runs them at once and tracks the auctions "
                       "you watch.") };
    // A returned value, even 0, ends the run here before an application object exists.
    if (const auto status = CommandLine::start(identity, argc, argv))
        return *status;

    LocalTimeZone::pin();
    WebEngineEnvironment::prepare();
    HandOver handOver;
    int status = 0;
    {
        DesktopApplication app(identity, argc, argv);
        PageRenderer::choose();
        InstanceLock lock;
        {
            BidwrenApp program(lock);
            if (!program.Main())
                return 1;
            // The start-up benchmark waits for this line.
            if (qEnvironmentVariableIsSet("BIDWREN_READY_MARK")) {
                std::puts("BIDWREN_READY");
                std::fflush(stdout);
            }
            status = app.exec();
            if (!program.handOverProgram().isEmpty())
                handOver.request(program.handOverProgram());
        }
        handOver.noteRunningProcesses();
    }
    // A companion starts once this process and its web engine have ended.
    const int handOverStatus = handOver.finish();
    // A non-zero event loop status wins: 0 and 3 give 3, but 2 and 3 give 2.
    return status != 0 ? status : handOverStatus;
}
