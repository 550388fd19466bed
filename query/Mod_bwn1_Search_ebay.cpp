// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/Mod_bwn1_Search_ebay.h"

#include "query/AuctionTitleParser.h"
#include "query/CountryCategories.h"
#include "query/SiteConfig.h"

namespace {

using Piece = SiteConfig::SearchPiece;

// Accepts an optional sign and at least one digit from 0 to 9: "267" and "-1" pass, while "", "-"
// and "12a" don't. Checking characters instead of converting means that a long number can't
// overflow.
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

// Returns the code of the first row whose name matches exactly, case included. An empty result
// means that the name wasn't found.
QString codeOf(const QVector<CodeName>& table, const QString& name)
{
    for (const CodeName& row : table) {
        if (row.name == name)
            return row.code;
    }
    return QString();
}

QString classicWords(const SiteConfig& site, const SearchOptions& o)
{
    // Special characters are replaced before the spaces, so the pluses put in for spaces aren't
    // themselves taken for special characters.
    const QString text = Mod_bwn1_Search_ebay::Func_SpacesToPlus(
        Mod_bwn1_Search_ebay::Func_ReplaceSpecialChars(site, o.phrase_1));
    switch (o.word_option) {
    case WordOption::AnyWords:
        // The spaces are pluses by now, which is what Func_AnyWordsText turns into commas: "red
        // car" becomes "red+car" and then "(red,car)".
        return Mod_bwn1_Search_ebay::Func_AnyWordsText(text);
    case WordOption::ExactPhrase:
        // %22 is the encoded quotation mark. It is added after the replacement above, so its
        // percent sign isn't encoded a second time.
        return QStringLiteral("%22") + text + QStringLiteral("%22");
    case WordOption::AllWords:
        break;
    }
    return text;
}

// The words as the site's own search syntax reads them; the piece encodes them.
QString plainWords(const SearchOptions& o)
{
    switch (o.word_option) {
    case WordOption::AnyWords: {
        QString inner = o.phrase_1;
        // Each space becomes a comma, so two spaces in a row leave two commas.
        inner.replace(QLatin1Char(' '), QLatin1Char(','));
        return QLatin1Char('(') + inner + QLatin1Char(')');
    }
    case WordOption::ExactPhrase:
        return QLatin1Char('"') + o.phrase_1 + QLatin1Char('"');
    case WordOption::AllWords:
        break;
    }
    return o.phrase_1;
}

// Appends one expanded piece to the address. A piece that the site doesn't offer changes nothing,
// which lets the caller add optional pieces without asking first.
void add(QString& url, const SiteConfig& site, Piece piece, const AddressValues& values)
{
    if (site.offersSearchPiece(piece))
        url += site.searchPiece(piece).expand(values);
}

QString halfProduct(const QString& categoryName)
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
    // Lower-casing lets "DVDs/Movies" match its row and give "videos". A category without a row,
    // or an empty one, searches "all".
    const QString category = categoryName.toLower();
    for (const auto& p : products) {
        if (category == QLatin1String(p[0]))
            return QLatin1String(p[1]);
    }
    return QStringLiteral("all");
}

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
        // The character after a removed one is copied without being tested: removing "a" from
        // "aab" leaves "ab", not "b".
        if (i + 1 < text.size())
            out += text.at(++i);
    }
    return out;
}

QString Mod_bwn1_Search_ebay::Func_ReplaceSpecialChars(const SiteConfig& site, const QString& text)
{
    QString out = text;
    // Each pass works on the result of the passes before it, so the order of the special
    // characters matters. A character that an earlier replacement brought in is replaced again if
    // its own turn comes later.
    for (int i = 0; i < SiteConfig::characterKeyCount; ++i) {
        const QChar c = SiteConfig::specialCharacter(i);
        if (out.contains(c))
            out = Func_ReplaceAll(out, c, site.characterKey(i));
    }
    return out;
}

QString Mod_bwn1_Search_ebay::Func_SpacesToPlus(const QString& text)
{
    QString out = text;
    out.replace(QLatin1Char(' '), QLatin1Char('+'));
    return out;
}

// Expects text whose spaces are already pluses; a plain space would stay a space.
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

QString Mod_bwn1_Search_ebay::Func_GetCategoryNumber(
    const SiteConfig& site, const QString& countryCode, const QString& category)
{
    // A number, "-1" included, is taken as it stands without checking that such a category exists.
    if (isWholeNumber(category))
        return category;
    // Handles a name and number joined by a bar: "Coins|11116" gives "11116". The text is cut at
    // the first bar, and nothing after it gives an empty number.
    const qsizetype bar = category.indexOf(QLatin1Char('|'));
    if (bar >= 0)
        return category.mid(bar + 1);
    // The site's own list is asked before the country's, so a name found in both gets the number
    // from the site's list.
    const QString us = codeOf(site.lists().categories, category);
    if (!us.isEmpty())
        return us;
    // A major category saved for another country carries that site's name.
    const QString code = countryCode.isEmpty() ? QStringLiteral("US") : countryCode;
    return codeOf(Func_GetCountryCategories(code, site.domain(code)), category);
}

QString Mod_bwn1_Search_ebay::Func_GetRegionCode(const SiteConfig& site, const QString& region)
{
    return codeOf(site.lists().regions, region);
}

QString Mod_bwn1_Search_ebay::Func_GetCountryCode(const SiteConfig& site, const QString& country)
{
    return codeOf(site.lists().countries, country);
}

// Builds the address piece by piece, so the order of the add() calls is the order of the parts in
// the result. The values known from the start are filled in first; category, region and country
// codes are looked up only when the search uses them, and must be in v before their piece is
// added.
QString Mod_bwn1_Search_ebay::Func_GetEbaySearchURL(
    const SiteConfig& site, const QString& countryCode, const SearchOptions& o)
{
    AddressValues v;
    v[size_t(AddressField::Domain)] = site.domain(countryCode);
    // Classic sites get words that are already encoded here; for the others the piece does the
    // encoding, so encoding them here as well would do it twice.
    v[size_t(AddressField::Words)] = site.classicWords() ? classicWords(site, o) : plainWords(o);
    v[size_t(AddressField::Exclude)] = o.text_exc;
    v[size_t(AddressField::WordOption)] = QString::number(wordOptionNumber(o.word_option));
    v[size_t(AddressField::Records)] = site.recordsPerPage(o.records_per_page);
    v[size_t(AddressField::PriceMin)] = o.price_min;
    v[size_t(AddressField::PriceMax)] = o.price_max;
    v[size_t(AddressField::Text)] = o.phrase_1;

    QString url;
    url.reserve(256);
    // Stores are tested first, so a completed search in the stores starts with the stores piece.
    // It still gets the Completed piece at the end.
    if (o.web_site.compare(QLatin1String("ebay - stores"), Qt::CaseInsensitive) == 0)
        add(url, site, Piece::StartStores, v);
    else if (o.search_completed)
        add(url, site, Piece::StartCompleted, v);
    else
        add(url, site, Piece::Start, v);

    add(url, site, Piece::Words, v);
    if (!o.text_exc.isEmpty())
        add(url, site, Piece::Exclude, v);
    add(url, site, Piece::WordOption, v);

    const bool allCategories = o.category.isEmpty()
        || o.category.compare(QLatin1String("all ebay categories"), Qt::CaseInsensitive) == 0;
    if (!allCategories) {
        v[size_t(AddressField::Category)] = Func_GetCategoryNumber(site, countryCode, o.category);
        // Refers to the value stored in v, so the test below and the expanded piece use the same
        // number.
        const QString& number = v[size_t(AddressField::Category)];
        // A site that names all categories by a number of its own takes it for "-1" too.
        const bool siteAll = (number.isEmpty() || number == QLatin1String("-1"))
            && !site.searchPiece(Piece::CategoryAll).isEmpty();
        // When the site has no piece for all categories, an unknown name still goes through the
        // Category piece, with an empty number.
        add(url, site, siteAll ? Piece::CategoryAll : Piece::Category, v);
    } else {
        add(url, site, Piece::CategoryAll, v);
    }

    add(url, site, Piece::Records, v);
    if (!o.price_min.isEmpty())
        add(url, site, Piece::PriceMin, v);
    if (!o.price_max.isEmpty())
        add(url, site, Piece::PriceMax, v);
    if (o.title_desc)
        add(url, site, Piece::TitleDesc, v);
    // The sort property's number is added to Sort0, so value 2 picks the second piece after it.
    // The sort pieces must therefore stay consecutive and in the order of the sort properties.
    // Nothing is added when no sort is set.
    if (o.sort_property)
        add(url, site, Piece(int(Piece::Sort0) + static_cast<int>(*o.sort_property)), v);
    // A region name that the site's list doesn't hold gives an empty code, and the Region piece is
    // added all the same.
    if (!o.region.isEmpty() && o.region != QLatin1String("All eBay Regions")) {
        v[size_t(AddressField::Region)] = Func_GetRegionCode(site, o.region);
        add(url, site, Piece::Region, v);
    }
    if (!o.country.isEmpty()) {
        v[size_t(AddressField::Country)] = Func_GetCountryCode(site, o.country);
        add(url, site, Piece::Country, v);
    }
    if (o.paypal)
        add(url, site, Piece::PayPal, v);
    if (o.buy_it_now)
        add(url, site, Piece::BuyItNow, v);
    if (o.search_completed)
        add(url, site, Piece::Completed, v);
    return url;
}

QString Mod_bwn1_Search_ebay::Func_GetHalfSearchURL(
    const SiteConfig& site, const QString& countryCode, const SearchOptions& o)
{
    AddressValues v;
    v[size_t(AddressField::Text)] = o.phrase_1;
    // Goes by the category's name; a category given as a number matches no product and searches
    // "all".
    v[size_t(AddressField::Product)] = halfProduct(o.category);
    return site.buildAddress(QStringLiteral("half"), countryCode, v);
}

// Maps a site key to the name of its address piece, whatever the key's case. The completed flag
// makes a difference only for seller and buyer searches. "ebay - stores" has no entry, so it gives
// an empty name and is handled as a keyword search.
QString Mod_bwn1_Search_ebay::Func_SitePiece(const QString& siteKey, bool completed)
{
    const QString site = siteKey.toLower();
    if (site == QLatin1String("ebay - seller"))
        return completed ? QStringLiteral("seller_completed") : QStringLiteral("seller_current");
    if (site == QLatin1String("ebay - buyer"))
        return completed ? QStringLiteral("buyer_completed") : QStringLiteral("buyer_current");
    if (site == QLatin1String("ebay - item number"))
        return QStringLiteral("item_number");
    if (site == QLatin1String("amazon - auctions"))
        return QStringLiteral("amazon_auctions");
    if (site == QLatin1String("amazon - zshops"))
        return QStringLiteral("amazon_zshops");
    if (site == QLatin1String("yahoo - auctions"))
        return QStringLiteral("yahoo");
    if (site == QLatin1String("half.com"))
        return QStringLiteral("half");
    return QString();
}

QString Mod_bwn1_Search_ebay::Func_GetSearchURL(
    const SiteConfig& site, const QString& countryCode, const SearchOptions& o)
{
    const QString piece = Func_SitePiece(o.web_site, o.search_completed);
    if (piece.isEmpty())
        return Func_GetEbaySearchURL(site, countryCode, o);
    if (piece == QLatin1String("half"))
        return Func_GetHalfSearchURL(site, countryCode, o);
    AddressValues v;
    v[size_t(AddressField::Text)] = o.phrase_1;
    // The item number loses blanks around it, while Text keeps the phrase as typed; the chosen
    // piece decides which of the two is used.
    v[size_t(AddressField::Item)] = o.phrase_1.trimmed();
    v[size_t(AddressField::Records)] = site.recordsForListing(o.records_per_page);
    return site.buildAddress(piece, countryCode, v);
}

QString Mod_bwn1_Search_ebay::Func_SearchRefusal(
    const SiteConfig& site, const QString& countryCode, const SearchOptions& o)
{
    const QString piece = Func_SitePiece(o.web_site, o.search_completed);
    if (piece.isEmpty())
        return QString();
    // Asked before the address is built, so that a search the site lacks gets the site's own
    // reason and not the message about digits.
    if (!site.offers(piece))
        return site.missingReason(piece);
    // Builds the real address just to see whether it comes out empty, so this check follows the
    // same path as the search itself.
    if (Func_GetSearchURL(site, countryCode, o).isEmpty())
        return QStringLiteral("An item number is made of digits only.");
    return QString();
}

QString Mod_bwn1_Search_ebay::Func_ItemNumberOfAddress(
    const SiteConfig& site, const QString& address)
{
    const QRegularExpression& pattern = site.linkPattern(SiteConfig::LinkRule::ItemNumber);
    // An empty pattern would match any address, so a site without a rule for item numbers is
    // turned away first.
    if (pattern.pattern().isEmpty())
        return QString();
    const QRegularExpressionMatch match = pattern.match(address);
    // The site's pattern has to name its group "item"; a match without that group gives an empty
    // text.
    return match.hasMatch() ? match.captured(QStringLiteral("item")) : QString();
}

ParsedTitle Mod_bwn1_Search_ebay::Func_ParseAuctionTitle(const SiteConfig& site,
    const QString& countryCode, const QString& title, const QString& address)
{
    // Classic titles are parsed from the title alone, and the page's address isn't used.
    if (site.classicTitles())
        return AuctionTitleParser::parse(
            title, countryCode.isEmpty() ? QStringLiteral("US") : countryCode);
    ParsedTitle parsed;
    parsed.title = title;
    const QString& suffix = site.titleSuffix();
    // The suffix is compared before the title is trimmed, so it must match the very end of the
    // title, blanks and case included.
    if (!suffix.isEmpty() && parsed.title.endsWith(suffix))
        parsed.title.chop(suffix.size());
    parsed.title = parsed.title.trimmed();
    // Only the title and the item number are set on this path. The end time stays invalid, and its
    // text, zone and offset stay empty.
    parsed.itemNumber = Func_ItemNumberOfAddress(site, address);
    return parsed;
}
