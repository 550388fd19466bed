// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "query/SearchOptions.h"

#include <QChar>
#include <QDateTime>
#include <QString>

#include <optional>

// The parts of an auction page title.
struct ParsedTitle {
    QString itemNumber;
    QString title;
    // The end time in the system's general date format (date, and the time unless midnight).
    QString endTimeText;
    // The current time when the title names no end time; 1899-12-30 00:00:00 when the end
    // time cannot be read.
    QDateTime endTime;
    // The zone the title names after the end time ("PST", "MESZ"); empty when it names none.
    QString zone;
    // Minutes east of UTC of the end time: from the zone, or the computer's own when the end
    // time is the current time; nothing when the zone is not known or the time unreadable.
    std::optional<int> endUtcOffset;
};

// Search addresses of every site and search type, search text encoding, title parsing.
// Nothing here reports an error: missing keys give empty text, unknown names empty codes.
class Mod_bwn1_Search_ebay {
public:
    static QString Func_GetSearchURL(const SearchOptions& options);
    static QString Func_GetEbaySearchURL(const SearchOptions& options);
    static QString Func_GetHalfSearchURL(const SearchOptions& options);

    static QString Func_GetCategoryNumber(const QString& category);
    static QString Func_GetRegionCode(const QString& region);
    static QString Func_GetCountryCode(const QString& country);

    static QString Func_ReplaceSpecialChars(const QString& text);
    static QString Func_ReplaceAll(
        const QString& text, QChar character, const QString& replacement);
    static QString Func_SpacesToPlus(const QString& text);
    static QString Func_AnyWordsText(const QString& text);
    static QString Func_ExcludeText(const QString& text);

    // Splits a page title by the current country's rules (an empty code becomes "US").
    static ParsedTitle Func_ParseAuctionTitle(const QString& title);

    // The URL and character keys are read from the resource file at the first address of a
    // run; tests drop them so that the next address reads them again.
    static void resetForTests();
};
