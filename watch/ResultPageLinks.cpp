// SPDX-License-Identifier: GPL-3.0-or-later
#include "watch/ResultPageLinks.h"

#include "query/Mod_bwn1_Search_ebay.h"
#include "query/ResultBrowsers.h"
#include "query/SiteConfig.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// Finds the auctions linked from a result page by scanning its HTML with regular expressions.
// itemsOfPage() takes each link's href, decodes its character references, resolves it against the
// page's address, keeps it if the result browsers' rules call it an auction, and reads the item
// number from it. The link's content goes through plainText() to become the title. Numbers already
// met are merged into the first entry, so the result keeps page order.
QString decodeReferences(const QString& text)
{
    if (!text.contains(QLatin1Char('&')))
        return text;
    static const QHash<QString, QString> named { { QStringLiteral("amp"), QStringLiteral("&") },
        { QStringLiteral("lt"), QStringLiteral("<") },
        { QStringLiteral("gt"), QStringLiteral(">") },
        { QStringLiteral("quot"), QStringLiteral("\"") },
        { QStringLiteral("apos"), QStringLiteral("'") },
        { QStringLiteral("nbsp"), QString(QChar(0xa0)) } };
    // The semicolon is required, so the "&item=" of a plain address is left alone. The digit
    // limits keep each number within what a uint can hold.
    static const QRegularExpression reference(
        QStringLiteral("&(#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|[A-Za-z]{2,8});"));
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    auto it = reference.globalMatch(text);
    // One pass over the original text, so decoded output is not decoded again: "&amp;lt;" becomes
    // "&lt;" and not "<".
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(text).mid(from, m.capturedStart() - from);
        const QString name = m.captured(1);
        // Starts as the reference itself, so that an unknown name stays in the text as written.
        QString replacement = m.captured(0);
        if (name.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            // The part after "#" is decimal, or hexadecimal after "#x": "#65" and "#x41" both give
            // the letter A.
            const uint code = name.at(1).toLower() == QLatin1Char('x') ? name.mid(2).toUInt(&ok, 16)
                                                                       : name.mid(1).toUInt(&ok);
            // Control characters and what is not a character stay out of titles.
            if (ok && code >= 0x20 && code <= 0x10ffff && (code < 0xd800 || code > 0xdfff))
                replacement = QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
            else if (ok)
                replacement = QStringLiteral(" ");
        } else if (const auto known = named.constFind(name.toLower()); known != named.constEnd()) {
            replacement = *known;
        }
        out += replacement;
        from = m.capturedEnd();
    }
    out += QStringView(text).mid(from);
    return out;
}

}

QString ResultPageLinks::itemNumberPattern(const SiteConfig& site)
{
    // The text carries no options, so whoever compiles it has to ask for case-insensitive matching
    // itself.
    const QString own = site.linkPattern(SiteConfig::LinkRule::ItemNumber).pattern();
    return own.isEmpty() ? QStringLiteral("[?&]item=(?<item>[0-9]+)(&|#|$)") : own;
}

QString ResultPageLinks::itemNumberOf(const SiteConfig& site, const QString& address)
{
    const QString own = Mod_bwn1_Search_ebay::Func_ItemNumberOfAddress(site, address);
    // The classic pattern is tried only for a profile that has none of its own. Where a profile
    // has one and it finds nothing, the empty answer stands.
    if (!own.isEmpty() || !site.linkPattern(SiteConfig::LinkRule::ItemNumber).pattern().isEmpty())
        return own;
    // The digits must be followed by "&", "#" or the end: "?item=123&x=1" gives 123, "?item=12a"
    // gives nothing.
    static const QRegularExpression classic(QStringLiteral("[?&]item=(?<item>[0-9]+)(&|#|$)"),
        QRegularExpression::CaseInsensitiveOption);
    return classic.match(address).captured(QStringLiteral("item"));
}

QString ResultPageLinks::plainText(const QString& htmlFragment)
{
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QString text = htmlFragment;
    // Tags go before references are decoded, otherwise a title with "&lt;b&gt;" in it would lose
    // that part as a tag. A space takes their place so that words stay apart: "Leica<br>M3"
    // becomes "Leica M3".
    text.replace(tags, QStringLiteral(" "));
    text = decodeReferences(text);
    text.replace(blanks, QStringLiteral(" "));
    return text.trimmed();
}

QVector<FoundItem> ResultPageLinks::itemsOfPage(
    const SiteConfig& site, const QString& html, const QUrl& pageUrl)
{
    // A link's start tag with its href, then its content up to the closing tag; a link left
    // open counts without a title, so that no page makes the search run long.
    static const QRegularExpression anchor(
        QStringLiteral("<a\\b[^>]*?\\bhref\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))[^>]*>"
                       "(?:(.{0,4000}?)</a\\s*>)?"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QVector<FoundItem> items;
    QHash<QString, int> byNumber;
    auto it = anchor.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        QString href = m.captured(1);
        // Groups 1 to 3 are the double-quoted, single-quoted and unquoted forms of href. Null,
        // unlike empty, tells that a form was not the one used.
        if (href.isNull())
            href = m.captured(2);
        if (href.isNull())
            href = m.captured(3);
        // Decoding comes first: in "&amp;item=5" the query item would otherwise be named
        // "amp;item". Resolving then makes relative links absolute.
        const QUrl target = pageUrl.resolved(QUrl(decodeReferences(href).trimmed()));
        if (!target.isValid()
            || (target.scheme() != QLatin1String("http")
                && target.scheme() != QLatin1String("https")))
            continue;
        const QString address = target.toString(QUrl::FullyEncoded);
        if (ResultBrowsers::Func_ClassifyAddress(site, address) != ResultBrowsers::Rule::EbayItem)
            continue;
        const QString number = itemNumberOf(site, address);
        static const QRegularExpression digits(QStringLiteral("^[0-9]{1,30}$"));
        if (!digits.match(number).hasMatch())
            continue;
        const QString title = plainText(m.captured(4)).left(255);
        const auto known = byNumber.constFind(number);
        // Result pages often link an item twice, first by picture and then by title. The first
        // link creates the entry, with an empty title, and the second fills it in; the address
        // stays that of the first.
        if (known != byNumber.constEnd()) {
            if (items[*known].title.isEmpty())
                items[*known].title = title;
            continue;
        }
        // Stores an index, taken before the append, because the vector may move its elements as it
        // grows.
        byNumber.insert(number, int(items.size()));
        items.append({ number, title, address });
    }
    return items;
}
