// SPDX-License-Identifier: GPL-3.0-or-later
#include "copier/frm_bwn_db_converter.h"
#include "shell/CommandLine.h"
#include "shell/DataFolderCheck.h"
#include "shell/DesktopApplication.h"

// Opens the converter window as a program of its own, once the command line and then the data
// folder check have each had the chance to end the run.
int main(int argc, char* argv[])
{
    const ProgramIdentity identity { QStringLiteral("bwn_search_copier"),
        QStringLiteral("bwn_search_copier"),
        QStringLiteral("Copies the searches and tracked auctions of an older Bidwren store into "
                       "the current one (Bidwren's \"Import Data ...\").") };
    if (const auto status = CommandLine::start(identity, argc, argv))
        return *status;

    DesktopApplication app(identity, argc, argv);
    // A failed check ends the run with 1 before the window is built.
    if (!DataFolderCheck::prepareOrReport(QStringLiteral("bwn_search_copier")))
        return 1;
    frm_bwn_db_converter window;
    window.show();
    return app.exec();
}
