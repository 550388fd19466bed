// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/ResultBrowsers.h"

#include "query/SiteConfig.h"

// Sorts a link address by trying four of the site's compiled link patterns in turn. A hit anywhere
// in the address counts.
ResultBrowsers::Rule ResultBrowsers::Func_ClassifyAddress(
    const SiteConfig& site, const QString& address)
{
    using Link = SiteConfig::LinkRule;
    // An empty pattern marks nothing.
    const auto matches = [&site, &address](Link rule) {
        const QRegularExpression& pattern = site.linkPattern(rule);
        // An empty regular expression would match every address, so without this check a rule the
        // profile leaves out would catch all links.
        return !pattern.pattern().isEmpty() && pattern.match(address).hasMatch();
    };
    if (matches(Link::Promotion))
        return Rule::Promotion;
    if (matches(Link::Item))
        return Rule::EbayItem;
    if (matches(Link::HalfItem))
        return Rule::HalfItem;
    if (matches(Link::OtherItem))
        return Rule::OtherSiteItem;
    return Rule::Follow;
}
