// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// Bidwren's own icon (a wren on a price tag), the window icon of the three programs.
namespace AppIcon {

QIcon icon();
// Makes it the icon of every window of the running program.
void setWindowIcon();

}
