// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The start-up step of the three programs that sets up the user's data folder.
namespace DataFolderCheck {

// Prepares the data folder (ProgramFolder::prepareDataFolder); on failure tells the user which
// folder or file failed and why. False when the program must not start.
bool prepareOrReport(const QString& programName);

}
