// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/SiteConfig.h"

#include <QCoreApplication>

#include <cstdlib>

namespace {

// The characters replaced in a classic search text, in the order of replacement, with the
// resource file's keys that name their replacements.
const struct {
    char character;
    const char* key;
} specialChars[SiteConfig::characterKeyCount] = {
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

// Search pieces in the order of SiteConfig::SearchPiece.
const char* const searchPieceKeys[]
    = { "start", "start_completed", "start_stores", "words", "exclude", "word_option", "category",
          "category_all", "records", "price_min", "price_max", "title_desc", "sort_0", "sort_1",
          "sort_2", "sort_3", "region", "country", "paypal", "buy_it_now", "completed" };
// Checks the number of keys only. A new piece must stand at the same position here and in the
// enum, because build() uses one index for both.
static_assert(
    sizeof(searchPieceKeys) / sizeof(searchPieceKeys[0]) == size_t(SiteConfig::SearchPiece::Count));

// In the order of SiteConfig::LinkRule, which build() indexes together with this list.
const char* const linkKeys[]
    = { "promotion", "item", "half_item", "other_item", "seller", "item_number" };
static_assert(sizeof(linkKeys) / sizeof(linkKeys[0]) == size_t(SiteConfig::LinkRule::Count));

// What resolveNames() looks names up in. It holds references to the arguments of build() and must
// not outlive that call.
struct Context {
    const AddressProfile& profile;
    const QHash<QString, QString>& keys;
};

// Replaces "{host:ROLE}" and "{key:NAME}"; a host of a link pattern is written as a pattern.
bool resolveNames(
    const Context& c, const QString& text, bool pattern, QString& out, QString* problem)
{
    // The caller passes the same string for one piece after another, so the previous result has to
    // go first.
    out.clear();
    qsizetype at = 0;
    for (;;) {
        const qsizetype open = text.indexOf(QLatin1Char('{'), at);
        if (open < 0) {
            out += QStringView(text).mid(at);
            return true;
        }
        // Without a closing brace the place stays empty, so the opening brace is treated as
        // ordinary text.
        const qsizetype close = text.indexOf(QLatin1Char('}'), open);
        const QStringView place
            = close < 0 ? QStringView() : QStringView(text).mid(open + 1, close - open - 1);
        const bool host = place.startsWith(QLatin1String("host:"));
        const bool key = place.startsWith(QLatin1String("key:"));
        if (!host && !key) {
            // Fields are filled when the address is built; a pattern's quantifier stays.
            out += QStringView(text).mid(at, open - at + 1);
            // Only the text up to the brace has been copied, and the scan resumes right behind it.
            // The quantifier in "\d{9,12}" thus comes out unchanged in two steps, "\d{" and then
            // "9,12}".
            at = open + 1;
            continue;
        }
        out += QStringView(text).mid(at, open - at);
        const QString name = place.mid(place.indexOf(QLatin1Char(':')) + 1).toString();
        if (key) {
            // A key the resource file lacks counts as empty text.
            QString value = c.keys.value(name);
            // In a pattern the value is escaped so that it matches literally. In an address each
            // opening brace is doubled, so "a{b" becomes "a{{b" and cannot be mistaken for the
            // start of a field.
            out += pattern ? QRegularExpression::escape(value)
                           : value.replace(QLatin1Char('{'), QLatin1String("{{"));
        } else if (!c.profile.hosts.contains(name)) {
            *problem = QStringLiteral("[Hosts] %1").arg(name);
            return false;
        } else if (pattern) {
            QString h = QRegularExpression::escape(c.profile.hosts.value(name));
            h.replace(
                QRegularExpression::escape(QStringLiteral("{domain}")), QStringLiteral("{domain}"));
            out += h;
        } else {
            // An address gets the scheme in front of the host, a pattern does not. A "{domain}" in
            // the host stays as a field, which buildAddress() fills with the country's domain.
            out += c.profile.scheme + QStringLiteral("://") + c.profile.hosts.value(name);
        }
        // Continues behind the place in the source text, so braces inside an inserted value are
        // not resolved again.
        at = close + 1;
    }
}

// The reasons the shipped profiles give for missing pieces, so that they have translations; a
// reason the user wrote into a profile file is shown as written.
const char* const shippedMissingReasons[] = {
    QT_TRANSLATE_NOOP(
        "SiteConfig", "The auction site no longer offers a PayPal filter in its searches."),
    QT_TRANSLATE_NOOP("SiteConfig", "The auction site no longer searches by region."),
    QT_TRANSLATE_NOOP("SiteConfig",
        "The auction site no longer searches by the seller's country in its addresses."),
    QT_TRANSLATE_NOOP(
        "SiteConfig", "The auction site shows a buyer's bids only to the buyer, after signing in."),
    QT_TRANSLATE_NOOP("SiteConfig", "Half.com closed in 2017."),
    QT_TRANSLATE_NOOP("SiteConfig", "Amazon closed its auctions long ago."),
    QT_TRANSLATE_NOOP("SiteConfig", "Amazon closed zShops long ago."),
    QT_TRANSLATE_NOOP("SiteConfig", "Yahoo closed its auctions in the United States long ago."),
    QT_TRANSLATE_NOOP("SiteConfig",
        "The auction site shows a member's bids only to that member, after signing in."),
    QT_TRANSLATE_NOOP(
        "SiteConfig", "The auction site no longer shows a member's earlier user ids."),
};

// "{domain}" in a pattern: any of the profile's domains.
QString domainsPattern(const AddressProfile& profile)
{
    // Each domain is escaped so that its dots match only dots. Hash order can differ between runs;
    // sorting makes the pattern the same each time.
    QStringList names;
    for (const QString& d : profile.domains)
        names.append(QRegularExpression::escape(d));
    names.sort();
    // For "a.com" and "b.de" this gives "(?:a\.com|b\.de)". The group keeps the alternatives
    // together inside a longer pattern, and since it does not capture, the numbers of the link
    // pattern's own groups do not shift.
    return QStringLiteral("(?:") + names.join(QLatin1Char('|')) + QLatin1Char(')');
}

}

// The index must lie from 0 to characterKeyCount - 1; it is not checked. The same index passed to
// characterKey() gives the replacement.
QChar SiteConfig::specialCharacter(int index)
{
    return QLatin1Char(specialChars[index].character);
}

// Stops at the first piece that cannot be used and then leaves out partly filled, so the result
// counts only after true. The output is cleared before the inputs are copied; lists, keys and
// profile must therefore not be references into the same object. The problem pointer is written on
// failure and must not be null.
bool SiteConfig::build(const ResourceLists& lists, const QHash<QString, QString>& resourceKeys,
    const AddressProfile& profile, SiteConfig& out, QString* problem)
{
    out = SiteConfig();
    out.m_lists = lists;
    out.m_profile = profile;
    out.m_resourceKeys = resourceKeys;
    const Context c { profile, resourceKeys };
    const auto fail = [problem](const QString& section, const QString& piece, const QString& why) {
        *problem = QCoreApplication::translate(
            "SiteConfig", "The address profile's piece [%1] %2 cannot be used: %3.")
                       .arg(section, piece, why);
        return false;
    };

    QString resolved;
    QString why;
    for (size_t i = 0; i < size_t(SearchPiece::Count); ++i) {
        const QString key = QLatin1String(searchPieceKeys[i]);
        // A piece the profile declares missing is not compiled at all. Its template stays empty,
        // and offersSearchPiece() tells callers about it.
        out.m_searchOffered[i] = !profile.missing.contains(key);
        if (!out.m_searchOffered[i])
            continue;
        // Names are resolved before the template is compiled, so the compiler meets only the
        // fields. If resolving fails, compiling is skipped and the reason still describes the
        // first problem. An empty search piece is not rejected here, unlike an empty address
        // below.
        if (!resolveNames(c, profile.search.value(key), false, resolved, &why)
            || !AddressTemplate::compile(resolved, out.m_search[i], &why))
            return fail(QStringLiteral("Search"), key, why);
    }
    for (const QString& key : AddressProfile::addressPieces()) {
        if (profile.missing.contains(key))
            continue;
        AddressTemplate compiled;
        if (!resolveNames(c, profile.addresses.value(key), false, resolved, &why)
            || !AddressTemplate::compile(resolved, compiled, &why))
            return fail(QStringLiteral("Addresses"), key, why);
        // An address may be left out only by declaring it missing; an empty text is an error.
        if (compiled.isEmpty())
            return fail(QStringLiteral("Addresses"), key,
                QCoreApplication::translate("SiteConfig", "it is empty"));
        // Missing pieces never get here, which is why address() returns null for them.
        out.m_addresses.insert(key, compiled);
    }
    const QString domains = domainsPattern(profile);
    for (size_t i = 0; i < size_t(LinkRule::Count); ++i) {
        const QString key = QLatin1String(linkKeys[i]);
        const QString text = profile.links.value(key);
        if (text.isEmpty())
            continue; // matches nothing
        if (!resolveNames(c, text, true, resolved, &why))
            return fail(QStringLiteral("Links"), key, why);
        // Runs after the names are resolved, so it fills both a "{domain}" written in the link
        // text itself and one that came in with a host.
        resolved.replace(QStringLiteral("{domain}"), domains);
        // Letter case is ignored for the whole address, not just for the host.
        QRegularExpression pattern(resolved, QRegularExpression::CaseInsensitiveOption);
        if (!pattern.isValid())
            return fail(QStringLiteral("Links"), key, pattern.errorString());
        // Prepares the pattern now, so the cost does not fall on the first links that are matched.
        pattern.optimize();
        out.m_links[i] = pattern;
    }

    // A character whose key the resource file lacks gets an empty replacement.
    for (int i = 0; i < characterKeyCount; ++i)
        out.m_characterKeys[size_t(i)] = resourceKeys.value(QLatin1String(specialChars[i].key));
    // There is no default: a profile without this entry fails, just like one with an unknown word.
    const QString encoding = profile.search.value(QStringLiteral("words_encoding"));
    if (encoding != QLatin1String("classic") && encoding != QLatin1String("plain"))
        return fail(QStringLiteral("Search"), QStringLiteral("words_encoding"),
            QCoreApplication::translate("SiteConfig", "it is neither \"classic\" nor \"plain\""));
    out.m_classicWords = encoding == QLatin1String("classic");
    out.m_recordsDefault = profile.search.value(QStringLiteral("records_default"));
    const QString choices = profile.search.value(QStringLiteral("records_choices"));
    // Empty parts are skipped, so "25,,50" gives two choices. With no choices at all the list
    // stays empty, which recordsPerPage() takes to mean that any number is allowed.
    for (const QString& choice : choices.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = choice.trimmed().toInt(&ok);
        // Zero and negative numbers are refused with the same message as text that is no number.
        if (!ok || n <= 0)
            return fail(QStringLiteral("Search"), QStringLiteral("records_choices"),
                QCoreApplication::translate("SiteConfig", "\"%1\" is not a number").arg(choice));
        out.m_recordChoices.append(n);
    }

    const QString rule = profile.title.value(QStringLiteral("rule"));
    if (rule != QLatin1String("classic") && rule != QLatin1String("suffix"))
        return fail(QStringLiteral("Title"), QStringLiteral("rule"),
            QCoreApplication::translate("SiteConfig", "it is neither \"classic\" nor \"suffix\""));
    out.m_classicTitles = rule == QLatin1String("classic");
    out.m_titleSuffix = profile.title.value(QStringLiteral("suffix"));
    return true;
}

QString SiteConfig::domain(const QString& countryCode) const
{
    return m_profile.domains.value(countryCode.isEmpty() ? QStringLiteral("US") : countryCode);
}

QString SiteConfig::missingReason(const QString& piece) const
{
    const QString reason = m_profile.missing.value(piece);
    // The reason's own text is the lookup key. It must equal a shipped sentence exactly; one
    // changed word in the profile and it is shown untranslated.
    for (const char* shipped : shippedMissingReasons) {
        if (reason == QLatin1String(shipped))
            return QCoreApplication::translate("SiteConfig", shipped);
    }
    return reason;
}

const AddressTemplate* SiteConfig::address(const QString& piece) const
{
    const auto it = m_addresses.constFind(piece);
    // Points into this object's own table, so it is valid only until the configuration is assigned
    // or built anew.
    return it == m_addresses.constEnd() ? nullptr : &*it;
}

QString SiteConfig::recordsPerPage(const QString& typed) const
{
    const QString text = typed.isEmpty() ? m_recordsDefault : typed;
    // Without fixed choices the text goes through unchecked, even when it is not a number.
    if (m_recordChoices.isEmpty())
        return text;
    bool ok = false;
    const int wanted = text.toInt(&ok);
    int best = m_recordChoices.first();
    // Text that is no number gets the first choice, not the profile's default.
    if (!ok)
        return QString::number(best);
    for (const int choice : m_recordChoices) {
        // Only a strictly smaller distance replaces the best, so on a tie the earlier choice wins.
        // With 25, 50 and 100 offered, 75 is 25 away from both 50 and 100 and gives 50.
        if (std::abs(choice - wanted) < std::abs(best - wanted))
            best = choice;
    }
    return QString::number(best);
}

QString SiteConfig::recordsForListing(const QString& typed) const
{
    // With fixed choices an empty text becomes the choice nearest the default, because
    // recordsPerPage() puts the default in first.
    return m_recordChoices.isEmpty() ? typed : recordsPerPage(typed);
}

QString SiteConfig::buildAddress(
    const QString& piece, const QString& countryCode, AddressValues values) const
{
    const AddressTemplate* compiled = address(piece);
    if (!compiled)
        return QString();
    // Replaces any domain the caller set. The values were passed by copy, so the caller's own stay
    // as they were.
    values[size_t(AddressField::Domain)] = domain(countryCode);
    return compiled->expand(values);
}

QString SiteConfig::countryCodeOf(const QString& countryName)
{
    static const char* const countries[][2] = {
        { "United States", "US" },
        { "Australia", "AU" },
        { "Canada", "CA" },
        { "Italy", "IT" },
        { "Germany", "DE" },
        { "United Kingdom", "UK" },
    };
    // The names are compared exactly, so "canada" in small letters falls through to "US".
    for (const auto& c : countries) {
        if (countryName == QLatin1String(c[0]))
            return QLatin1String(c[1]);
    }
    return QStringLiteral("US");
}

QString SiteConfig::profileId() const
{
    return m_profile.id;
}
