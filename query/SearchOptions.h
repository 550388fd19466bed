// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// How the words of a search text are matched. The values are the option's number, which both
// the store's column and the site's search_option use.
enum class WordOption { AllWords = 1, AnyWords = 2, ExactPhrase = 3 };

inline int wordOptionNumber(WordOption option)
{
    return static_cast<int>(option);
}

// The choices of the "Sort by:" list, in its order.
enum class SortOrder { EndingFirst, NewItemsFirst, LowestPriceFirst, HighestPriceFirst };

// The choice at a row of the "Sort by:" list; nothing for no row (-1) or a row past the list.
inline std::optional<SortOrder> sortOrderAt(int row)
{
    if (row < 0 || row > static_cast<int>(SortOrder::HighestPriceFirst))
        return std::nullopt;
    return static_cast<SortOrder>(row);
}

// The options of one search. The store keeps thirteen of the fields as columns of search_Phrase
// (in its own column values); sort order, completed auctions and records per page come from the
// main window and are never stored.
struct SearchOptions {
    QString phrase_id;
    QString category_name;
    QString phrase_1;
    WordOption word_option = WordOption::AllWords;
    QString text_exc;
    bool title_desc = false;
    std::optional<SortOrder> sort_property = SortOrder::EndingFirst;
    QString price_min;
    QString price_max;
    bool search_completed = false;
    QString web_site;
    QString region;
    QString category;
    QString country;
    QString records_per_page;
    bool paypal = false;
    bool buy_it_now = false;

    // Takes what the store keeps of a phrase; the group name and the search choices that are
    // not stored (sort, completed, records per page) stay.
    void takeStoredFields(const SearchOptions& stored)
    {
        const SearchOptions kept = *this;
        *this = stored;
        category_name = kept.category_name;
        sort_property = kept.sort_property;
        search_completed = kept.search_completed;
        records_per_page = kept.records_per_page;
    }

    // Takes the twelve fields a phrase's options are edited by (text, exclusions, title and
    // description, word option, site, category, Buy It Now, PayPal, price range, region,
    // country); the group, id, sort, record count and completed choice stay.
    void takeEditedFields(const SearchOptions& from)
    {
        phrase_1 = from.phrase_1;
        text_exc = from.text_exc;
        title_desc = from.title_desc;
        word_option = from.word_option;
        web_site = from.web_site;
        category = from.category;
        buy_it_now = from.buy_it_now;
        paypal = from.paypal;
        price_min = from.price_min;
        price_max = from.price_max;
        region = from.region;
        country = from.country;
    }
};
