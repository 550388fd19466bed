// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/Mod_bwn1_Search_ebay.h"

#include "query/AuctionTitleParser.h"
#include "query/CountryCategories.h"
#include "query/CurrentCountry.h"
#include "query/HostSettings.h"
#include "shell/ResourceFile.h"

#include <QHash>

namespace {

// The characters replaced in a search text, in the order of replacement, with their keys.
const struct {
    char character;
    const char* key;
} specialChars[] = {
    { '&', "Ampersand" },
    { '"', "Quotes" },
    { '!', "Exclaimation" },
    { '^', "Carrot_Symbol" },
    { '(', "Left_Paren" },
    { ')', "Right_Paren" },
    { '+', "Plus_Sign" },
    { '=', "Equal_Sign" },
    { '~', "Tilda" },
    { '{', "Left_Bracket" },
    { '}', "Right_Bracket" },
    { '[', "Left_SquareBracket" },
    { ']', "Right_SquareBracket" },
    { '|', "Pipe_Symbol" },
    { '\\', "BackSlash" },
    { ':', "Colon" },
    { ';', "SemiColon" },
    { '\'', "Apostrophe" },
    { '<', "LessThan" },
    { '>', "GreaterThan" },
    { ',', "Comma" },
    { '?', "QuestionMark" },
    { '`', "Backwords_Single_Quote" },
    { '$', "Dollar_Sign" },
};
constexpr int specialCharCount = int(sizeof(specialChars) / sizeof(specialChars[0]));

struct Keys {
    bool loaded = false;
    QString query;
    QString category;
    QString maxRecordsPerPage;
    QString minPrice;
    QString maxPrice;
    QString titleAndDescription;
    QString sort[4];
    QString region;
    QString country;
    QString chars[specialCharCount];
};

Keys& keyStore()
{
    static Keys keys;
    return keys;
}

const Keys& keys()
{
    Keys& k = keyStore();
    if (k.loaded)
        return k;
    const QHash<QString, QString> file = ResourceFile::Sub_LoadResourceKeys();
    const auto get = [&file](const char* name) { return file.value(QLatin1String(name)); };
    k.query = get("query");
    k.category = get("category");
    k.maxRecordsPerPage = get("max_records_per_page");
    k.minPrice = get("min_price");
    k.maxPrice = get("max_price");
    k.titleAndDescription = get("title_and_description");
    k.sort[0] = get("sort_prop_end_date");
    k.sort[1] = get("sort_prop_start_date");
    k.sort[2] = get("sort_prop_low_price");
    k.sort[3] = get("sort_prop_high_price");
    k.region = get("region");
    k.country = get("country");
    for (int i = 0; i < specialCharCount; ++i)
        k.chars[i] = get(specialChars[i].key);
    k.loaded = true;
    return k;
}

bool isWholeNumber(const QString& text)
{
    qsizetype i = 0;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        ++i;
    if (i == text.size())
        return false;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

QString codeOf(const QVector<CodeName>& table, const QString& name)
{
    for (const CodeName& row : table) {
        if (row.name == name)
            return row.code;
    }
    return QString();
}

QString encodedSearchText(const SearchOptions& o)
{
    const QString text = Mod_bwn1_Search_ebay::Func_SpacesToPlus(
        Mod_bwn1_Search_ebay::Func_ReplaceSpecialChars(o.phrase_1));
    if (o.word_option == 2)
        return Mod_bwn1_Search_ebay::Func_AnyWordsText(text);
    if (o.word_option == 3)
        return QStringLiteral("%22") + text + QStringLiteral("%22");
    return text;
}

}

void Mod_bwn1_Search_ebay::resetForTests()
{
    keyStore() = Keys();
}

QString Mod_bwn1_Search_ebay::Func_ReplaceAll(
    const QString& text, QChar character, const QString& replacement)
{
    // The scan goes on one place after the start of each inserted replacement. With a non-empty
    // replacement that means every occurrence of the original text is replaced once (where the
    // replacement holds the character after its first place, the scan skips the whole inserted
    // text instead of finding it again for ever). With an empty replacement the character after
    // each removed one is stepped over and kept.
    if (!replacement.isEmpty()) {
        QString out = text;
        out.replace(character, replacement);
        return out;
    }
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != character) {
            out += text.at(i);
            continue;
        }
        if (i + 1 < text.size())
            out += text.at(++i);
    }
    return out;
}

QString Mod_bwn1_Search_ebay::Func_ReplaceSpecialChars(const QString& text)
{
    const Keys& k = keys();
    QString out = text;
    for (int i = 0; i < specialCharCount; ++i) {
        const QChar c = QLatin1Char(specialChars[i].character);
        if (out.contains(c))
            out = Func_ReplaceAll(out, c, k.chars[i]);
    }
    return out;
}

QString Mod_bwn1_Search_ebay::Func_SpacesToPlus(const QString& text)
{
    QString out = text;
    out.replace(QLatin1Char(' '), QLatin1Char('+'));
    return out;
}

QString Mod_bwn1_Search_ebay::Func_AnyWordsText(const QString& text)
{
    QString inner = text;
    inner.replace(QLatin1Char('+'), QLatin1Char(','));
    return QLatin1Char('(') + inner + QLatin1Char(')');
}

QString Mod_bwn1_Search_ebay::Func_ExcludeText(const QString& text)
{
    return QStringLiteral("-(") + text + QLatin1Char(')');
}

QString Mod_bwn1_Search_ebay::Func_GetCategoryNumber(const QString& category)
{
    if (isWholeNumber(category))
        return category;
    const qsizetype bar = category.indexOf(QLatin1Char('|'));
    if (bar >= 0)
        return category.mid(bar + 1);
    const QString us
        = codeOf(ResourceFile::Func_GetSiteCategories(QStringLiteral("ebay")), category);
    if (!us.isEmpty())
        return us;
    // A major category saved for another country carries that site's name.
    return codeOf(Func_GetCountryCategories(CurrentCountry::code()), category);
}

QString Mod_bwn1_Search_ebay::Func_GetRegionCode(const QString& region)
{
    return codeOf(ResourceFile::regionTable(), region);
}

QString Mod_bwn1_Search_ebay::Func_GetCountryCode(const QString& country)
{
    return codeOf(ResourceFile::countryTable(), country);
}

QString Mod_bwn1_Search_ebay::Func_GetEbaySearchURL(const SearchOptions& o)
{
    const Keys& k = keys();
    QString url;
    url.reserve(256);

    if (o.web_site.compare(QLatin1String("ebay - stores"), Qt::CaseInsensitive) == 0)
        url += HostSettings::url(QStringLiteral("stores_search"))
            + QLatin1String("/search/search.dll?");
    else if (o.search_completed)
        url += HostSettings::url(QStringLiteral("completed_search"))
            + QLatin1String("/search/search.dll?MfcISAPICommand=GetResult");
    else
        url += HostSettings::url(QStringLiteral("search")) + QLatin1String("/search/search.dll?");

    url += k.query;
    url += encodedSearchText(o);
    if (!o.text_exc.isEmpty())
        url += QLatin1Char('+') + Func_ExcludeText(o.text_exc);
    url += QLatin1String("&search_option=");
    url += QString::number(o.word_option == 2 || o.word_option == 3 ? o.word_option : 1);

    if (!o.category.isEmpty()
        && o.category.compare(QLatin1String("all ebay categories"), Qt::CaseInsensitive) != 0)
        url += k.category + Func_GetCategoryNumber(o.category);

    url += k.maxRecordsPerPage;
    url += o.records_per_page.isEmpty() ? QStringLiteral("50") : o.records_per_page;
    if (!o.price_min.isEmpty())
        url += k.minPrice + o.price_min;
    if (!o.price_max.isEmpty())
        url += k.maxPrice + o.price_max;
    if (o.title_desc)
        url += k.titleAndDescription;
    if (o.sort_property >= 0 && o.sort_property <= 3)
        url += k.sort[o.sort_property];
    if (!o.region.isEmpty() && o.region != QLatin1String("All eBay Regions"))
        url += k.region + Func_GetRegionCode(o.region);
    if (!o.country.isEmpty())
        url += k.country + Func_GetCountryCode(o.country);
    if (o.paypal)
        url += QLatin1String("&pt=2");
    if (o.buy_it_now)
        url += QLatin1String("&itf=2");
    return url;
}

QString Mod_bwn1_Search_ebay::Func_GetHalfSearchURL(const SearchOptions& o)
{
    static const char* const products[][2] = {
        { "books", "books" },
        { "music", "music" },
        { "dvds/movies", "videos" },
        { "video games", "games" },
        { "computers", "computers" },
        { "electronics", "electronics" },
        { "everything else", "everything_else" },
        { "sporting goods", "sporting_goods" },
        { "trading cards", "trading_cards" },
    };
    const QString category = o.category.toLower();
    QString product = QStringLiteral("all");
    for (const auto& p : products) {
        if (category == QLatin1String(p[0])) {
            product = QLatin1String(p[1]);
            break;
        }
    }
    return HostSettings::url(QStringLiteral("half")) + QLatin1String("/search/search.jsp?nthTime=1")
        + QLatin1String("&keyword=") + Func_SpacesToPlus(o.phrase_1) + QLatin1String("&product=")
        + product;
}

QString Mod_bwn1_Search_ebay::Func_GetSearchURL(const SearchOptions& o)
{
    const QString site = o.web_site.toLower();
    if (site == QLatin1String("ebay - seller")) {
        if (o.search_completed)
            return HostSettings::url(QStringLiteral("seller_listings"))
                + QLatin1String("/ws/eBayISAPI.dll?MfcISAPICommand=ViewListedItems&userid=")
                + o.phrase_1 + QLatin1String("&include=0&since=30&sort=3&rows=")
                + o.records_per_page;
        return HostSettings::url(QStringLiteral("seller_listings"))
            + QLatin1String("/ws/eBayISAPI.dll?ViewSellersOtherItems&include=0&userid=")
            + o.phrase_1 + QLatin1String("&sort=3&rows=") + o.records_per_page
            + QLatin1String("&since=-1&rd=1");
    }
    if (site == QLatin1String("ebay - buyer"))
        return HostSettings::url(QStringLiteral("bid_list"))
            + QLatin1String("/aw-cgi/eBayISAPI.dll?MfcISAPICommand=ViewBidItems&userid=")
            + o.phrase_1
            + (o.search_completed ? QLatin1String("&completed=1&sort=3&all=1&rows=")
                                  : QLatin1String("&completed=0&sort=3&all=1&rows="))
            + o.records_per_page;
    if (site == QLatin1String("ebay - item number"))
        return HostSettings::url(QStringLiteral("item"))
            + QLatin1String("/aw-cgi/eBayISAPI.dll?MfcISAPICommand=ViewItem&item=") + o.phrase_1;
    if (site == QLatin1String("amazon - auctions"))
        return HostSettings::url(QStringLiteral("amazon"))
            + QLatin1String("/exec/varzea/search-handle-url/ix%3Dauction%26fqp%3Dkeywords%01")
            + o.phrase_1;
    if (site == QLatin1String("amazon - zshops"))
        return HostSettings::url(QStringLiteral("amazon"))
            + QLatin1String("/exec/varzea/search-handle-url/ix%3Dfixed-price%26fqp%3Dkeywords%01")
            + o.phrase_1;
    if (site == QLatin1String("yahoo - auctions"))
        return HostSettings::url(QStringLiteral("yahoo_search")) + QLatin1String("/search/auc?p=")
            + o.phrase_1 + QLatin1String("&alocale=1us&acc=us");
    if (site == QLatin1String("half.com"))
        return Func_GetHalfSearchURL(o);
    return Func_GetEbaySearchURL(o);
}

ParsedTitle Mod_bwn1_Search_ebay::Func_ParseAuctionTitle(const QString& title)
{
    return AuctionTitleParser::parse(title, CurrentCountry::ensureCode());
}
