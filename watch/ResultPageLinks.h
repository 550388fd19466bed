// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "watch/WatchStore.h"

#include <QString>
#include <QUrl>
#include <QVector>

class SiteConfig;

// The auction links of a result page's HTML, by the rules the result browsers follow: a link
// counts when the site's profile calls it an auction of the site and gives a number of digits.
// Links to other hosts, promotions and numbers that are not digits are left out; an item listed
// twice counts once, with the first title that is not empty.
namespace ResultPageLinks {

QVector<FoundItem> itemsOfPage(const SiteConfig& site, const QString& html, const QUrl& pageUrl);
// The pattern that takes the item number out of an auction's address (its "item" group): the
// profile's, or for a profile without one the "item=" query item of the classic addresses.
QString itemNumberPattern(const SiteConfig& site);
// The item number of an auction address by that pattern; empty when none.
QString itemNumberOf(const SiteConfig& site, const QString& address);
// The text of an HTML fragment: tags dropped, character references read, blanks folded.
QString plainText(const QString& htmlFragment);

}
