// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TestFolder.h"
#include "query/HostSettings.h"
#include "query/Mod_bwn1_Search_ebay.h"
#include "shell/ResourceFile.h"

#include <QStringList>

// A resource file with known key values: every character key is its "%XX" code except the
// ampersand ("<and>", whose brackets are replaced again later) and the dollar sign (missing,
// so that the character is dropped).
inline QByteArray queryTestResourceFile()
{
    const QStringList lines {
        "Test resource file",
        "<site>",
        "3",
        "ebay",
        "ebay - seller",
        "half.com",
        "</site>",
        "<ebay_cat>",
        "4",
        "-1,All eBay Categories",
        "267,Books",
        "999,Books",
        "11116,Coins",
        "</ebay_cat>",
        "<ebay_region>",
        "3",
        "-1,All eBay Regions",
        "15,New York",
        "16,new york",
        "</ebay_region>",
        "<ebay_country>",
        "3",
        "1,United States",
        "3,United Kingdom",
        "4,United Kingdom",
        "</ebay_country>",
        "query",
        "&Q=",
        "category",
        "&C=",
        "max_records_per_page",
        "&RPP=",
        "min_price",
        "&LO=",
        "max_price",
        "&HI=",
        "title_and_description",
        "&TD",
        "sort_prop_end_date",
        "&S0",
        "sort_prop_start_date",
        "&S1",
        "sort_prop_low_price",
        "&S2",
        "sort_prop_high_price",
        "&S3",
        "region",
        "&R=",
        "country",
        "&K=",
        "base",
        "http://unused.example/",
        "Ampersand",
        "<and>",
        "Quotes",
        "%22",
        "Exclaimation",
        "%21",
        "Carrot_Symbol",
        "%5E",
        "Left_Paren",
        "%28",
        "Right_Paren",
        "%29",
        "Plus_Sign",
        "%2B",
        "Equal_Sign",
        "%3D",
        "Tilda",
        "%7E",
        "Left_Bracket",
        "%7B",
        "Right_Bracket",
        "%7D",
        "Left_SquareBracket",
        "%5B",
        "Right_SquareBracket",
        "%5D",
        "Pipe_Symbol",
        "%7C",
        "BackSlash",
        "%5C",
        "Colon",
        "%3A",
        "SemiColon",
        "%3B",
        "Apostrophe",
        "%27",
        "LessThan",
        "%3C",
        "GreaterThan",
        "%3E",
        "Comma",
        "%2C",
        "QuestionMark",
        "%3F",
        "Backwords_Single_Quote",
        "%60",
    };
    return lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

// Makes the folder's resource file the test file and has every table and key read from it.
inline bool useQueryTestFiles(const TestFolder& folder)
{
    folder.writeFile(QStringLiteral("bwn.rsc"), queryTestResourceFile());
    Mod_bwn1_Search_ebay::resetForTests();
    HostSettings::reload();
    return ResourceFile::Sub_LoadResourceLists(nullptr);
}
