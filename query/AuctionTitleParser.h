// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "query/Mod_bwn1_Search_ebay.h"

#include <QDateTime>
#include <QString>

// Reading the item number, title and end time out of an auction page title.
namespace AuctionTitleParser {

// Splits a title by the rules of a country code; a code without rules gives an empty item
// number and title and the current time.
ParsedTitle parse(const QString& pageTitle, const QString& countryCode);

// An end time as the six sites print it ("Dec-15-26 18:30:00", "15-Dec-26 18:30:00",
// "15.12.26 18:30:00", "15-dic-26 18:30:00", month names of each site's language) or in one of
// the locale's formats; an invalid QDateTime when none fits.
QDateTime readDateTime(const QString& text);

// 1899-12-30 00:00:00, the end time of a title whose end time cannot be read.
QDateTime zeroDate();

// The general date format: the locale's short date with a four-digit year, then the time
// unless it is midnight.
QString generalDateText(const QDateTime& value);

}
