// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/AddressProfile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace {

// QSettings reads an unquoted value with commas as a list; a profile value is one text.
QString textOf(const QVariant& value)
{
    // An unquoted 1,2,3 arrives as a list of three entries and leaves as "1,2,3". Without this
    // branch toString() would return an empty text for such a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

// Collects the keys directly under one section. An absent section gives an empty hash and no
// error, so a gap shows up only when lackingPiece() looks for its pieces.
QHash<QString, QString> readGroup(QSettings& file, const QString& group)
{
    QHash<QString, QString> out;
    file.beginGroup(group);
    const QStringList keys = file.childKeys();
    for (const QString& key : keys)
        out.insert(key, textOf(file.value(key)));
    // Must pair with beginGroup(): read() uses the same QSettings for one section after another,
    // and a prefix left open would be put before the next section's name.
    file.endGroup();
    return out;
}

// Names a gap as the file shows it, for example "[Search] start"; read() puts this text into its
// message.
QString lacking(const QString& section, const QString& key)
{
    return QStringLiteral("[%1] %2").arg(section, key);
}

}

QString AddressProfile::fileName(const QString& id)
{
    return QStringLiteral("bwn_site_%1.ini").arg(id);
}

// The keys that must stand under [Domains]. The list is built on the first call and lives until
// the program ends, so the returned reference stays valid.
const QStringList& AddressProfile::countryCodes()
{
    static const QStringList codes { QStringLiteral("US"), QStringLiteral("AU"),
        QStringLiteral("CA"), QStringLiteral("IT"), QStringLiteral("DE"), QStringLiteral("UK") };
    return codes;
}

// The keys required under [Search]. A name added here must be given in each profile file, or
// listed under its [Missing], or read() refuses that file.
const QStringList& AddressProfile::searchPieces()
{
    static const QStringList pieces { QStringLiteral("words_encoding"), QStringLiteral("start"),
        QStringLiteral("start_completed"), QStringLiteral("start_stores"), QStringLiteral("words"),
        QStringLiteral("exclude"), QStringLiteral("word_option"), QStringLiteral("category"),
        QStringLiteral("category_all"), QStringLiteral("records"),
        QStringLiteral("records_default"), QStringLiteral("records_choices"),
        QStringLiteral("price_min"), QStringLiteral("price_max"), QStringLiteral("title_desc"),
        QStringLiteral("sort_0"), QStringLiteral("sort_1"), QStringLiteral("sort_2"),
        QStringLiteral("sort_3"), QStringLiteral("region"), QStringLiteral("country"),
        QStringLiteral("paypal"), QStringLiteral("buy_it_now"), QStringLiteral("completed") };
    return pieces;
}

const QStringList& AddressProfile::addressPieces()
{
    static const QStringList pieces { QStringLiteral("seller_current"),
        QStringLiteral("seller_completed"), QStringLiteral("buyer_current"),
        QStringLiteral("buyer_completed"), QStringLiteral("item_number"), QStringLiteral("half"),
        QStringLiteral("amazon_auctions"), QStringLiteral("amazon_zshops"), QStringLiteral("yahoo"),
        QStringLiteral("seller_other_items"), QStringLiteral("seller_feedback"),
        QStringLiteral("usercheck_selling"), QStringLiteral("usercheck_bidding"),
        QStringLiteral("usercheck_feedback"), QStringLiteral("usercheck_about"),
        QStringLiteral("usercheck_history"), QStringLiteral("shortcut_main_page"),
        QStringLiteral("shortcut_my_ebay"), QStringLiteral("shortcut_categories"),
        QStringLiteral("shortcut_paypal") };
    return pieces;
}

const QStringList& AddressProfile::linkPieces()
{
    static const QStringList pieces { QStringLiteral("promotion"), QStringLiteral("item"),
        QStringLiteral("half_item"), QStringLiteral("other_item"), QStringLiteral("seller"),
        QStringLiteral("item_number") };
    return pieces;
}

// Returns the first gap found, in the order Profile, Domains, Search, Addresses, Links, Title. An
// entry under [Missing] excuses only the pieces of Search, Addresses and Links.
QString AddressProfile::lackingPiece() const
{
    if (name.isEmpty())
        return lacking(QStringLiteral("Profile"), QStringLiteral("name"));
    if (scheme.isEmpty())
        return lacking(QStringLiteral("Profile"), QStringLiteral("scheme"));
    for (const QString& code : countryCodes()) {
        // value() returns an empty text for an unknown key, so an absent domain and a blank one
        // are refused alike.
        if (domains.value(code).isEmpty())
            return lacking(QStringLiteral("Domains"), code);
    }
    const auto check = [this](const QHash<QString, QString>& section, const QStringList& pieces,
                           const char* sectionName) {
        for (const QString& piece : pieces) {
            // Only the key has to exist, so a piece with an empty value passes. The missing table
            // is shared by the three sections: one entry for item_number excuses it in both
            // Addresses and Links.
            if (!section.contains(piece) && !missing.contains(piece))
                return lacking(QLatin1String(sectionName), piece);
        }
        return QString();
    };
    QString problem = check(search, searchPieces(), "Search");
    if (problem.isEmpty())
        problem = check(addresses, addressPieces(), "Addresses");
    if (problem.isEmpty())
        problem = check(links, linkPieces(), "Links");
    if (problem.isEmpty() && !title.contains(QStringLiteral("rule")))
        problem = lacking(QStringLiteral("Title"), QStringLiteral("rule"));
    return problem;
}

// Starts by resetting the whole profile, including id, which is not set again here, so a caller
// that needs the id assigns it after the call. The problem pointer must be valid, as each failure
// writes through it; success leaves its text alone.
bool AddressProfile::read(const QString& path, AddressProfile& out, QString* problem)
{
    out = AddressProfile();
    out.filePath = path;
    const QFileInfo info(path);
    // QSettings takes an absent file for an empty one without an error, so existence is tested
    // first to give the right message.
    if (!info.exists()) {
        *problem = QCoreApplication::translate("AddressProfile", "File not found.");
        return false;
    }
    if (!info.isFile() || !info.isReadable()) {
        *problem = QCoreApplication::translate("AddressProfile", "The file cannot be read.");
        return false;
    }
    QSettings file(path, QSettings::IniFormat);
    // QSettings keeps files it read before: a file changed since is read again.
    file.sync();
    // Asked after sync(), so that the status also covers the fresh reading of the file.
    if (file.status() != QSettings::NoError) {
        *problem = QCoreApplication::translate(
            "AddressProfile", "The file is not a valid address profile.");
        return false;
    }
    out.name = textOf(file.value(QStringLiteral("Profile/name")));
    out.scheme = textOf(file.value(QStringLiteral("Profile/scheme")));
    out.domains = readGroup(file, QStringLiteral("Domains"));
    out.hosts = readGroup(file, QStringLiteral("Hosts"));
    out.search = readGroup(file, QStringLiteral("Search"));
    out.addresses = readGroup(file, QStringLiteral("Addresses"));
    out.links = readGroup(file, QStringLiteral("Links"));
    out.title = readGroup(file, QStringLiteral("Title"));
    out.missing = readGroup(file, QStringLiteral("Missing"));
    // Runs after all sections are loaded, because the check needs [Missing] to know which gaps are
    // allowed. On failure the profile stays filled, but false tells the caller not to use it.
    const QString lack = out.lackingPiece();
    if (!lack.isEmpty()) {
        *problem = QCoreApplication::translate(
            "AddressProfile", "The address profile lacks the piece %1.")
                       .arg(lack);
        return false;
    }
    return true;
}
