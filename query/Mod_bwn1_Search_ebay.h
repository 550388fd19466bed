// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "query/SearchOptions.h"

#include <QChar>
#include <QDateTime>
#include <QString>

#include <optional>

class SiteConfig;

// The parts of an auction page title.
struct ParsedTitle {
    QString itemNumber;
    QString title;
    // The end time in the system's general date format (date, and the time unless midnight);
    // empty when the title carries no end time.
    QString endTimeText;
    // The current time when the title names no end time; 1899-12-30 00:00:00 when the end
    // time cannot be read; invalid when the site's titles never carry one.
    QDateTime endTime;
    // The zone the title names after the end time ("PST", "MESZ"); empty when it names none.
    QString zone;
    // Minutes east of UTC of the end time: from the zone, or the computer's own when the end
    // time is the current time; nothing when the zone is not known or the time unreadable.
    std::optional<int> endUtcOffset;
};

// Search addresses of every site and search type, search text encoding, title parsing, all by
// the site's configuration and for the country the caller names ("US" when empty).
// Nothing here reports an error: missing keys give empty text, unknown names empty codes, and a
// search the site does not offer gives an empty address (Func_SearchRefusal says why).
class Mod_bwn1_Search_ebay {
public:
    static QString Func_GetSearchURL(
        const SiteConfig& site, const QString& countryCode, const SearchOptions& options);
    static QString Func_GetEbaySearchURL(
        const SiteConfig& site, const QString& countryCode, const SearchOptions& options);
    static QString Func_GetHalfSearchURL(
        const SiteConfig& site, const QString& countryCode, const SearchOptions& options);
    // Why a search has no address; empty when it has one.
    static QString Func_SearchRefusal(
        const SiteConfig& site, const QString& countryCode, const SearchOptions& options);
    // The address piece that searches a site key ("seller_current", "half", ...); empty for the
    // eBay keyword searches.
    static QString Func_SitePiece(const QString& siteKey, bool completed);

    static QString Func_GetCategoryNumber(
        const SiteConfig& site, const QString& countryCode, const QString& category);
    static QString Func_GetRegionCode(const SiteConfig& site, const QString& region);
    static QString Func_GetCountryCode(const SiteConfig& site, const QString& country);

    static QString Func_ReplaceSpecialChars(const SiteConfig& site, const QString& text);
    static QString Func_ReplaceAll(
        const QString& text, QChar character, const QString& replacement);
    static QString Func_SpacesToPlus(const QString& text);
    static QString Func_AnyWordsText(const QString& text);
    static QString Func_ExcludeText(const QString& text);

    // Splits a page title by the site's title rule: the country's rules for the classic titles
    // (an empty code becomes "US"), or the title without the site's suffix and the item number
    // from the page's address.
    static ParsedTitle Func_ParseAuctionTitle(const SiteConfig& site, const QString& countryCode,
        const QString& title, const QString& address = QString());
    // The item number in an auction's address by the site's pattern; empty when none.
    static QString Func_ItemNumberOfAddress(const SiteConfig& site, const QString& address);
};
