// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVector>

#include <array>
#include <optional>

// The values an address takes at the moment it is built.
enum class AddressField {
    Domain, // the chosen country's domain
    Words, // the search words, already shaped by the profile's word encoding
    Exclude, // words to leave out
    WordOption, // 1, 2 or 3
    Category, // a category number
    Records, // results per page
    PriceMin,
    PriceMax,
    Region, // a region code
    Country, // a country code
    Text, // the search text as typed
    User, // a user id
    Item, // an item number: digits only, or the address is refused
    Product, // a Half.com product key
};
constexpr int addressFieldCount = int(AddressField::Product) + 1;

using AddressValues = std::array<QString, addressFieldCount>;

// An address with "{field}" and "{field:encoding}" places, compiled once so that building an
// address is a run of appends. Encodings: raw (the default), plus (spaces become "+"), form
// (a form value: spaces "+", everything else outside the unreserved characters "%XX"), percent
// ("%XX" for everything outside the unreserved characters) and userid (percent, but "*" stays,
// as user ids may hold it). "{{" stands for a "{" of its own.
class AddressTemplate {
public:
    // False with the reason when the text names an unknown field or encoding.
    static bool compile(const QString& text, AddressTemplate& out, QString* problem);

    bool isEmpty() const { return m_parts.isEmpty(); }
    bool uses(AddressField field) const;
    // The address; empty when an item place gets a value that is not all digits.
    QString expand(const AddressValues& values) const;

    static QString fieldName(AddressField field);

private:
    enum class Encoding { Raw, Plus, Form, Percent, UserId };
    struct Part {
        QString literal;
        std::optional<AddressField> field; // a literal without one
        Encoding encoding = Encoding::Raw;
    };
    static void append(QString& out, const QString& value, Encoding encoding);

    QVector<Part> m_parts;
    int m_lengthHint = 0;
};
