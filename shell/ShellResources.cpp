// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ShellResources.h"

// Q_INIT_RESOURCE must stand outside any namespace.
static void initShellResources()
{
    // A resource collection linked from a static library does not register itself; without this
    // call its ":/shell/..." paths would not be found there.
    Q_INIT_RESOURCE(bidwren_shell);
}

void ShellResources::init()
{
    // A local static is initialised once, even with several threads calling, so the picture
    // functions can each call init() first at no cost.
    static const bool done = [] {
        initShellResources();
        return true;
    }();
    Q_UNUSED(done);
}

QPixmap ShellResources::logo()
{
    init();
    return QPixmap(QStringLiteral(":/shell/images/logo.png"));
}

QIcon ShellResources::searchPicture()
{
    init();
    return QIcon(QStringLiteral(":/shell/images/search.png"));
}

// Any number other than 1 gives the second picture.
QIcon ShellResources::viewAuctionPicture(int number)
{
    init();
    return QIcon(number == 1 ? QStringLiteral(":/shell/images/view_auction1.png")
                             : QStringLiteral(":/shell/images/view_auction2.png"));
}

QIcon ShellResources::busyMark()
{
    init();
    return QIcon(QStringLiteral(":/shell/images/busy.png"));
}
