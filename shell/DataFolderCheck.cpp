// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/DataFolderCheck.h"

#include "shell/Dialogs.h"
#include "shell/ProgramFolder.h"
#include "shell/ProgramInfo.h"

bool DataFolderCheck::prepareOrReport(const QString& programName)
{
    QString failed;
    QString problem;
    if (ProgramFolder::prepareDataFolder(&failed, &problem))
        return true;
    Dialogs::message(programName
            + QStringLiteral(" cannot start because its data folder cannot be set up:\r\n") + failed
            + QStringLiteral("\r\n\r\n") + problem,
        ProgramInfo::title(), Dialogs::Icon::Critical);
    return false;
}
