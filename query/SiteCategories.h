// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/ResourceFile.h"

#include <QString>
#include <QStringList>
#include <QVector>

class SiteConfig;

// The category choice a search site offers: eBay and its stores list the major categories of the
// chosen eBay country, half.com its own fixed list, every other site none.
namespace SiteCategories {

enum class Kind { Ebay, HalfCom, None };

// The kind of a site key of the site list, in any case.
Kind kindOf(const QString& siteKey);

// The site's categories in the country, "all categories" first; empty for a site without any.
// Outside the US each eBay category carries its number as code; otherwise the codes are empty.
QVector<CodeName> forSite(
    const QString& siteKey, const QString& countryCode, const SiteConfig& site);

// The ten fixed categories of half.com.
const QStringList& halfCom();

}
