// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/DataFolderCheck.h"

#include "shell/Dialogs.h"
#include "shell/ProgramFolder.h"
#include "shell/ProgramInfo.h"

#include <QCoreApplication>

bool DataFolderCheck::prepareOrReport(const QString& programName)
{
    QString failed;
    QString problem;
    if (ProgramFolder::prepareDataFolder(&failed, &problem))
        return true;
    // The message is filled by one arg() call with three texts, which replaces all places in a
    // single pass, so a "%3" inside a path or a reason stays as it is.
    Dialogs::message(
        QCoreApplication::translate("DataFolderCheck",
            "%1 cannot start because its data folder cannot be set up:\r\n%2\r\n\r\n%3")
            .arg(programName, failed, problem),
        ProgramInfo::title(), Dialogs::Icon::Critical);
    return false;
}
