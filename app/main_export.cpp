// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup/frm_bwn2_ExportData.h"
#include "shell/CommandLine.h"
#include "shell/DataFolderCheck.h"
#include "shell/DesktopApplication.h"

// Runs the backup window as a program of its own, with the same order of start-up steps as the
// copier's.
int main(int argc, char* argv[])
{
    const ProgramIdentity identity { QStringLiteral("BWN_DB_export"),
        QStringLiteral("BWN_DB_export"),
        QStringLiteral("Copies Bidwren's search store to a folder you choose, as a backup "
                       "(Bidwren's \"Export Data ...\").") };
    if (const auto status = CommandLine::start(identity, argc, argv))
        return *status;

    DesktopApplication app(identity, argc, argv);
    if (!DataFolderCheck::prepareOrReport(QStringLiteral("BWN_DB_export")))
        return 1;
    // Declared after app and so destroyed before it: a widget must not outlive the application
    // object.
    frm_bwn2_ExportData window;
    window.show();
    return app.exec();
}
