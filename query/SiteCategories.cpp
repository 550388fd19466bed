// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/SiteCategories.h"

#include "query/CountryCategories.h"
#include "query/SiteConfig.h"

// Turns a site key and a country code into the rows of a category choice. The key is first reduced
// to a kind, and the kind decides where the rows come from: the resource file's lists, the
// country's own categories or a fixed list. An unknown key ends as no rows, not as an error.
SiteCategories::Kind SiteCategories::kindOf(const QString& siteKey)
{
    const QString key = siteKey.toLower();
    if (key == QLatin1String("ebay") || key == QLatin1String("ebay - stores"))
        return Kind::Ebay;
    if (key == QLatin1String("half.com"))
        return Kind::HalfCom;
    return Kind::None;
}

QVector<CodeName> SiteCategories::forSite(
    const QString& siteKey, const QString& countryCode, const SiteConfig& site)
{
    QVector<CodeName> rows;
    switch (kindOf(siteKey)) {
    case Kind::Ebay:
        // Leaves the method at once, since the country's rows already come complete with their
        // codes.
        if (countryCode != QLatin1String("US"))
            return Func_GetCountryCategories(countryCode, site.domain(countryCode));
        // The US categories are searched by name.
        for (const CodeName& row : site.lists().categories)
            rows.append({ QString(), row.name });
        break;
    case Kind::HalfCom:
        for (const QString& name : halfCom())
            rows.append({ QString(), name });
        break;
    case Kind::None:
        break;
    }
    return rows;
}

const QStringList& SiteCategories::halfCom()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const QStringList entries { QStringLiteral("All Half.com Categories"),
        QStringLiteral("Books"), QStringLiteral("Music"), QStringLiteral("DVDs/Movies"),
        QStringLiteral("Video Games"), QStringLiteral("Computers"), QStringLiteral("Electronics"),
        QStringLiteral("Sporting Goods"), QStringLiteral("Trading Cards"),
        QStringLiteral("Everything Else") };
    return entries;
}
