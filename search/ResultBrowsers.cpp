// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/ResultBrowsers.h"

#include "query/HostSettings.h"

// Sorts an address by case-insensitive substring tests, the first match deciding. Promotion comes
// first, so a promotion address that also contains "viewitem" is still dropped, and an address
// that matches nothing is followed.
ResultBrowsers::Rule ResultBrowsers::Func_ClassifyAddress(const QString& address)
{
    const QString target = address.toLower();
    // An unset host setting marks nothing (an empty fragment would be found everywhere).
    const auto holds = [&target](const QString& fragment) {
        return !fragment.isEmpty() && target.contains(fragment.toLower());
    };

    if (holds(HostSettings::value(QStringLiteral("promo_hub")))
        || target.contains(QLatin1String("/sfpromo/"))
        || holds(HostSettings::value(QStringLiteral("promo_host"))))
        return Rule::Promotion;

    if (target.contains(QLatin1String("ebay"))) {
        // Splits the eBay addresses: "viewitem" counts only off the half host, "cpid=" only on it.
        const bool half = holds(HostSettings::host(QStringLiteral("half")));
        if (!half && target.contains(QLatin1String("viewitem")))
            return Rule::EbayItem;
        if (half && target.contains(QLatin1String("cpid=")))
            return Rule::HalfItem;
    }

    // Tested apart from holds(): with no domain the fragment would be "/auction/", which is not
    // empty and would match too much.
    const QString yahooDomain = HostSettings::value(QStringLiteral("yahoo_domain"));
    if ((target.contains(QLatin1String("amazon"))
            && target.contains(QLatin1String("exchange-glance")))
        || (target.contains(QLatin1String("yahoo")) && !yahooDomain.isEmpty()
            && holds(yahooDomain + QLatin1String("/auction/"))))
        return Rule::OtherSiteItem;

    return Rule::Follow;
}
