// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>

// Pictures built into the program (logo, Search and View Auction buttons, the loading mark).
namespace ShellResources {

void init();
QPixmap logo();
QIcon searchPicture();
// Picture 1: a row picked but not viewed yet; picture 2: the row was viewed.
QIcon viewAuctionPicture(int number);
QIcon busyMark();

}
