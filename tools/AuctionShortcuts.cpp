// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/AuctionShortcuts.h"

#include "query/HostSettings.h"

QString AuctionShortcuts::address(int index)
{
    switch (index) {
    case MainPage:
        return HostSettings::url(QStringLiteral("main_page"));
    case MyEbay:
        return HostSettings::url(QStringLiteral("sign_in"))
            + QLatin1String("/ws2/eBayISAPI.dll?MyEbayLogin");
    case Categories:
        return HostSettings::url(QStringLiteral("listings"))
            + QLatin1String("/pool1/listings/list/all/index.html");
    case PayPal:
        return HostSettings::url(QStringLiteral("paypal"));
    case NewBrowser:
        return QStringLiteral("about:blank");
    default:
        return QString();
    }
}
