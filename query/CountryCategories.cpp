// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/CountryCategories.h"

namespace {

// Builds the category lists of the five country sites other than the US one, and names each
// country's category page. Each country has a constant array of number and name pairs; table()
// turns the chosen array into CodeName rows and puts a row for all categories in front.
// Func_GetCountryCategories upper-cases the code before choosing, while Func_GetCategoryPage
// compares it as given, so "au" gets the Australian list but the default page. Nothing is kept
// between calls. The search address code looks up these names to find a number, so a name here is
// a key as well as a label.
struct Row {
    int number;
    const char* name; // UTF-8
};

// The lookup compares names exactly, so the space before the comma in "Books , Comics & Mags" is
// part of the key. After a change of spelling, a search saved with the old name would no longer
// find its number here. The rows reach the caller in this order.
const Row australia[] = {
    { 353, "Antiques & Art" },
    { 26395, "Beauty & Health" },
    { 267, "Books , Comics & Mags" },
    { 625, "Cameras & Accessories" },
    { 9800, "Cars , Bikes & Boats" },
    { 11450, "Clothing & Accessories" },
    { 11116, "Coins" },
    { 1, "Collectables" },
    { 160, "Computers , IT & Office" },
    { 237, "Dolls & Bears" },
    { 11232, "DVDs & Movies" },
    { 293, "Electronics" },
    { 11700, "Home , Lifestyle & Baby" },
    { 281, "Jewellery , Gems, Watches" },
    { 3286, "Mobiles & Phones" },
    { 11233, "Music" },
    { 619, "Musical Instruments" },
    { 1249, "PC & Video Games" },
    { 870, "Pottery & Glass" },
    { 382, "Sporting Goods" },
    { 888, "Sports Memorabilia" },
    { 260, "Stamps" },
    { 220, "Toys , Hobbies, Crafts" },
    { 99, "Lots More..." },
};

// "Antiques" and "Art" are two rows here, 20081 and 550, where Australia has the single row 353. A
// category therefore can't be carried from one country to another by its number alone.
const Row canada[] = {
    { 20081, "Antiques" },
    { 550, "Art" },
    { 6000, "Automotive" },
    { 267, "Books" },
    { 12576, "Business & Industrial" },
    { 625, "Cameras & Photo" },
    { 11450, "Clothing , Shoes & Accessories" },
    { 11116, "Coins" },
    { 1, "Collectables" },
    { 58058, "Computers & Networking" },
    { 293, "Consumer Electronics" },
    { 14339, "Crafts" },
    { 237, "Dolls & Bears" },
    { 11232, "DVDs & Movies" },
    { 45100, "Entertainment Memorabilia" },
    { 31411, "Gift Certificates" },
    { 26395, "Health & Beauty" },
    { 11700, "Home & Garden" },
    { 281, "Jewellery & Watches" },
    { 11233, "Music" },
    { 619, "Musical Instruments" },
    { 870, "Pottery & Glass" },
    { 10542, "Real Estate" },
    { 382, "Sporting Goods" },
    { 64482, "Sports Mem, Cards & Fan Shop" },
    { 260, "Stamps" },
    { 1305, "Tickets" },
    { 220, "Toys & Hobbies" },
    { 3252, "Travel" },
    { 1249, "Video Games" },
    { 99, "Everything Else" },
};

// The umlauts must stay UTF-8 in the compiled strings, because table() decodes the names with
// fromUtf8(). This array has no row 99, unlike the other four, so code can't count on a catch-all
// row.
const Row germany[] = {
    { 353, "Antiquitäten & Kunst" },
    { 10614, "Audio & Hi-Fi" },
    { 9800, "Auto & Motorrad" },
    { 12081, "Baby" },
    { 12155, "Beauty & Gesundheit" },
    { 260, "Briefmarken" },
    { 267, "Bücher" },
    { 12576, "Business & Industrie" },
    { 160, "Computer" },
    { 62682, "Feinschmecker" },
    { 11232, "Filme & DVDs" },
    { 625, "Foto & Camcorder" },
    { 14675, "Handy & Organizer" },
    { 20710, "Haushaltsgeräte" },
    { 3187, "Heimwerker & Garten" },
    { 60089, "Immobilien" },
    { 11450, "Kleidung & Accessoires" },
    { 22128, "Modellbau" },
    { 11700, "Möbel & Wohnen" },
    { 11116, "Münzen" },
    { 11233, "Musik" },
    { 619, "Musikinstrumente" },
    { 14616, "PC- & Videospiele" },
    { 11730, "Reise" },
    { 1, "Sammeln & Seltenes" },
    { 181, "Software" },
    { 220, "Spielzeug" },
    { 888, "Sport" },
    { 8529, "Tickets" },
    { 8440, "Tierwelt" },
    { 293, "TV , Video & Elektronik" },
    { 281, "Uhren & Schmuck" },
};

// Music and musical instruments share row 11233 here, so there is no row 619 as in the other
// arrays.
const Row italy[] = {
    { 353, "Arte e Antiquariato" },
    { 293, "Audio , Video, Elettronica" },
    { 9800, "Auto e Moto" },
    { 11700, "Casa e Bricolage" },
    { 1, "Collezionismo" },
    { 11232, "Film e DVD" },
    { 625, "Fotografia" },
    { 260, "Francobolli" },
    { 220, "Giocattoli e Modellismo" },
    { 160, "Informatica" },
    { 267, "Libri e Riviste" },
    { 11450, "Moda e accessori" },
    { 11116, "Monete e Banconote" },
    { 11233, "Musica e Strumenti musicali" },
    { 281, "Orologi e Gioielli" },
    { 888, "Sport e Viaggi" },
    { 14675, "Telefonia" },
    { 14616, "Videogiochi e Console" },
    { 99, "Altre categorie" },
};

// The same name can have another number elsewhere: "Sports Memorabilia" is 202 here and 888 for
// Australia. A name has to be looked up in the array of its own country.
const Row unitedKingdom[] = {
    { 353, "Antiques & Art" },
    { 9800, "Automotive" },
    { 267, "Books , Comics & Magazines" },
    { 12576, "Business , Office & Industrial" },
    { 11450, "Clothes , Shoes & Accessories" },
    { 11116, "Coins" },
    { 1, "Collectables" },
    { 160, "Computing" },
    { 293, "Consumer Electronics" },
    { 237, "Dolls & Bears" },
    { 11232, "DVD , Film & TV" },
    { 11700, "Home , Garden & Family" },
    { 281, "Jewellery & Watches" },
    { 14675, "Mobile & Home Phones" },
    { 11233, "Music" },
    { 619, "Musical Instruments" },
    { 1249, "PC & Video Gaming" },
    { 625, "Photography" },
    { 870, "Pottery , Porcelain & Glass" },
    { 382, "Sporting Goods" },
    { 202, "Sports Memorabilia" },
    { 260, "Stamps" },
    { 11730, "Tickets & Travel" },
    { 220, "Toys & Games" },
    { 40005, "Wholesale & Job Lots" },
    { 99, "Everything Else" },
};

// The array is taken by reference so that N is deduced from it and rows can be added without
// keeping a count. The caller's text ends with an open bracket that is closed here: "All
// Categories (" with "ebay.ca" gives "All Categories (ebay.ca)".
template <size_t N>
QVector<CodeName> table(const char* allCategories, const QString& domain, const Row (&rows)[N])
{
    QVector<CodeName> out;
    // One place more than the array has, for the row of all categories: Canada's 31 rows reserve
    // 32.
    out.reserve(int(N) + 1);
    // This row must keep the code "-1", which Func_GetEbaySearchURL tests for to recognise all
    // categories.
    out.append(
        { QStringLiteral("-1"), QString::fromUtf8(allCategories) + domain + QLatin1Char(')') });
    for (const Row& r : rows)
        out.append({ QString::number(r.number), QString::fromUtf8(r.name) });
    return out;
}

}

// The domain goes only into the name of the first row and isn't checked against the code, so the
// caller has to pass a matching pair.
QVector<CodeName> Func_GetCountryCategories(const QString& code, const QString& domain)
{
    const QString c = code.toUpper();
    if (c == QLatin1String("AU"))
        return table("All Categories (", domain, australia);
    if (c == QLatin1String("CA"))
        return table("All Categories (", domain, canada);
    if (c == QLatin1String("DE"))
        return table("Alle Kategorien (", domain, germany);
    if (c == QLatin1String("IT"))
        return table("Tutte le categorie (", domain, italy);
    if (c == QLatin1String("UK"))
        return table("All Categories (", domain, unitedKingdom);
    return {};
}

QString Func_GetCategoryPage(const QString& code)
{
    static const char* const pages[][2] = {
        { "AU", "bwn2c.2" },
        { "CA", "bwn2c.3" },
        { "DE", "bwn2c.4" },
        { "IT", "bwn2c.5" },
        { "UK", "bwn2c.6" },
    };
    // The comparison is case-sensitive, so a caller holding a lower-case code must upper-case it
    // first or it gets the default page.
    for (const auto& p : pages) {
        if (code == QLatin1String(p[0]))
            return QLatin1String(p[1]);
    }
    return QStringLiteral("bwn2c.1");
}
