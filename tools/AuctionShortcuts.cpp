// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/AuctionShortcuts.h"

#include "query/SiteConfig.h"

namespace {

// In the order of AuctionShortcuts::Index. The null entry belongs to NewBrowser, which has no page
// on the site.
const char* const pieces[AuctionShortcuts::count] = { "shortcut_main_page", "shortcut_my_ebay",
    "shortcut_categories", "shortcut_paypal", nullptr };

}

QString AuctionShortcuts::address(int index, const SiteConfig& site, const QString& countryCode)
{
    // Answered before the table is read, because its entry is null.
    if (index == NewBrowser)
        return QStringLiteral("about:blank");
    if (index < 0 || index >= count)
        return QString();
    return site.buildAddress(QLatin1String(pieces[index]), countryCode);
}

QString AuctionShortcuts::missingReason(int index, const SiteConfig& site)
{
    // NewBrowser gives an empty reason too, so its link counts as available.
    if (index < 0 || index >= count || !pieces[index])
        return QString();
    return site.missingReason(QLatin1String(pieces[index]));
}
