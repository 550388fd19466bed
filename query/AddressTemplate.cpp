// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/AddressTemplate.h"

#include <QCoreApplication>
#include <QUrl>

namespace {

// Turns an address text with named places into a list of parts, then builds addresses from that
// list and an array of values. compile() does the parsing and error reporting once; expand() only
// walks the parts in order, copying literals and encoding values through append(). The position of
// a name in this table is the number of its AddressField, and the same number picks the value in
// AddressValues, so table and enum must keep the same order.
const char* const fieldNames[addressFieldCount]
    = { "domain", "words", "exclude", "word_option", "category", "records", "price_min",
          "price_max", "region", "country", "text", "user", "item", "product" };

// Accepts ASCII digits only, where QChar::isDigit() would also take digits of other scripts. An
// empty text is refused.
bool allDigits(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

}

QString AddressTemplate::fieldName(AddressField field)
{
    return QLatin1String(fieldNames[int(field)]);
}

// Resets the target first. After a failure it may still hold the parts read before the error, so
// the result counts only when true is returned.
bool AddressTemplate::compile(const QString& text, AddressTemplate& out, QString* problem)
{
    out = AddressTemplate();
    qsizetype at = 0;
    QString literal;
    while (at < text.size()) {
        const qsizetype open = text.indexOf(QLatin1Char('{'), at);
        if (open < 0) {
            literal += QStringView(text).mid(at);
            break;
        }
        // Keeps the text up to and including the first brace and skips the second: "a{{b" adds
        // "a{" and goes on at "b". A "}" outside a place needs no doubling, as only "{" is
        // searched for.
        if (open + 1 < text.size() && text.at(open + 1) == QLatin1Char('{')) {
            literal += QStringView(text).mid(at, open - at + 1);
            at = open + 2;
            continue;
        }
        const qsizetype close = text.indexOf(QLatin1Char('}'), open);
        if (close < 0) {
            *problem = QCoreApplication::translate("AddressTemplate", "\"{\" without \"}\"");
            return false;
        }
        literal += QStringView(text).mid(at, open - at);
        const QString place = text.mid(open + 1, close - open - 1);
        // "words:form" splits into the name "words" and the encoding "form"; plain "words" leaves
        // the encoding empty, which means raw.
        const qsizetype colon = place.indexOf(QLatin1Char(':'));
        const QString name = colon < 0 ? place : place.left(colon);
        const QString encoding = colon < 0 ? QString() : place.mid(colon + 1);
        Part part;
        for (int f = 0; f < addressFieldCount; ++f) {
            if (name == QLatin1String(fieldNames[f]))
                part.field = AddressField(f);
        }
        if (!part.field) {
            *problem
                = QCoreApplication::translate("AddressTemplate", "unknown field {%1}").arg(place);
            return false;
        }
        if (encoding.isEmpty() || encoding == QLatin1String("raw"))
            part.encoding = Encoding::Raw;
        else if (encoding == QLatin1String("plus"))
            part.encoding = Encoding::Plus;
        else if (encoding == QLatin1String("form"))
            part.encoding = Encoding::Form;
        else if (encoding == QLatin1String("percent"))
            part.encoding = Encoding::Percent;
        else if (encoding == QLatin1String("userid"))
            part.encoding = Encoding::UserId;
        else {
            *problem = QCoreApplication::translate("AddressTemplate", "unknown encoding {%1}")
                           .arg(place);
            return false;
        }
        // The text collected so far must go in before the field, or the parts would be out of
        // order.
        if (!literal.isEmpty()) {
            out.m_parts.append(Part { literal, std::nullopt, Encoding::Raw });
            out.m_lengthHint += int(literal.size());
            literal.clear();
        }
        out.m_parts.append(part);
        // Counts 16 characters for a value not yet known. The sum only sizes the reserve in
        // expand(), so longer values still fit.
        out.m_lengthHint += 16;
        at = close + 1;
    }
    // Stores the text after the last place, or the whole text when it has no place.
    if (!literal.isEmpty()) {
        out.m_parts.append(Part { literal, std::nullopt, Encoding::Raw });
        out.m_lengthHint += int(literal.size());
    }
    return true;
}

bool AddressTemplate::uses(AddressField field) const
{
    for (const Part& part : m_parts) {
        if (part.field == field)
            return true;
    }
    return false;
}

// For the value "a b&c", Raw gives "a b&c", Plus "a+b&c", Form "a+b%26c" and Percent "a%20b%26c".
void AddressTemplate::append(QString& out, const QString& value, Encoding encoding)
{
    switch (encoding) {
    case Encoding::Raw:
        out += value;
        return;
    case Encoding::Plus:
        for (const QChar c : value)
            out += c == QLatin1Char(' ') ? QLatin1Char('+') : c;
        return;
    case Encoding::Form: {
        // The space is exempted so that the loop can still find it and write "+". A "+" in the
        // value has already become "%2B" by then, so the two stay distinct.
        const QByteArray encoded = QUrl::toPercentEncoding(value, QByteArrayLiteral(" "));
        for (const char c : encoded)
            out += c == ' ' ? QLatin1Char('+') : QLatin1Char(c);
        return;
    }
    case Encoding::Percent:
        out += QLatin1String(QUrl::toPercentEncoding(value));
        return;
    case Encoding::UserId:
        out += QLatin1String(QUrl::toPercentEncoding(value, QByteArrayLiteral("*")));
        return;
    }
}

QString AddressTemplate::expand(const AddressValues& values) const
{
    QString out;
    out.reserve(m_lengthHint);
    for (const Part& part : m_parts) {
        if (!part.field) {
            out += part.literal;
            continue;
        }
        const QString& value = values[size_t(*part.field)];
        // One bad item number empties the whole address, so callers must test for an empty result.
        if (part.field == AddressField::Item && !allDigits(value))
            return QString();
        append(out, value, part.encoding);
    }
    return out;
}
