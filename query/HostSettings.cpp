// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/HostSettings.h"

#include "query/CurrentCountry.h"
#include "shell/ProgramFolder.h"
#include "shell/TextLines.h"

#include <QHash>

namespace {

struct Settings {
    bool loaded = false;
    QHash<QString, QString> domains;
    QHash<QString, QString> hosts;
};

// Equal to the shipped bwn_hosts.ini.
const char* const defaultDomains[][2] = {
    { "US", "ebay.com" },
    { "AU", "ebay.com.au" },
    { "CA", "ebay.ca" },
    { "IT", "ebay.it" },
    { "DE", "ebay.de" },
    { "UK", "ebay.co.uk" },
};

// Rows with "{domain}" are templates that host() completes: for "AU", "search.{domain}" gives
// "search.ebay.com.au". The other rows are the same for every country.
const char* const defaultHosts[][2] = {
    { "search", "search.{domain}" },
    { "completed_search", "search-completed.{domain}" },
    { "stores_search", "search.stores.{domain}" },
    { "seller_listings", "cgi6.{domain}" },
    { "bid_list", "cgi.{domain}" },
    { "item", "cgi.{domain}" },
    { "item_listing", "cgi6.{domain}" },
    { "feedback", "feedbackprofile.{domain}" },
    { "member_page", "members.{domain}" },
    { "contact", "contact.{domain}" },
    { "sign_in", "signin.{domain}" },
    { "main_page", "www.{domain}" },
    { "listings", "listings.{domain}" },
    { "half", "search.half.ebay.com" },
    { "amazon", "s1.amazon.com" },
    { "yahoo_search", "search.auctions.yahoo.com" },
    { "paypal", "www.paypal.com" },
    { "promo_hub", "hub.ebay." },
    { "promo_host", "pages.ebay." },
    { "yahoo_domain", "auctions.yahoo.com" },
    { "support_mailbox", "support@bidwren.net" },
};

Settings& settings()
{
    static Settings s;
    return s;
}

void readFile(Settings& s)
{
    // Emptying both tables makes reload() forget keys that have since been removed from the file.
    s.domains.clear();
    s.hosts.clear();
    for (const auto& d : defaultDomains)
        s.domains.insert(QLatin1String(d[0]), QLatin1String(d[1]));
    for (const auto& h : defaultHosts)
        s.hosts.insert(QLatin1String(h[0]), QLatin1String(h[1]));

    QStringList lines;
    // On a failed read the built-in rows stay and the caller still marks the settings as loaded,
    // so the file isn't tried again before reload().
    if (!TextLines::read(ProgramFolder::file(QStringLiteral("bwn_hosts.ini")), lines))
        return;
    // Null while no known section is open; lines before the first header or under an unknown one
    // are skipped.
    QHash<QString, QString>* section = nullptr;
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';'))
            || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            const QString name = line.mid(1, line.size() - 2).trimmed();
            if (name.compare(QLatin1String("Domains"), Qt::CaseInsensitive) == 0)
                section = &s.domains;
            else if (name.compare(QLatin1String("Hosts"), Qt::CaseInsensitive) == 0)
                section = &s.hosts;
            else
                section = nullptr;
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Drops lines with no "=" and lines with nothing before it. The first "=" splits the line,
        // so a value may contain more of them.
        if (!section || eq <= 0)
            continue;
        const QString value = line.mid(eq + 1).trimmed();
        // An empty value counts as missing, so that the built-in host stays.
        if (!value.isEmpty())
            section->insert(line.left(eq).trimmed(), value);
    }
}

const Settings& loadedSettings()
{
    Settings& s = settings();
    if (!s.loaded) {
        readFile(s);
        s.loaded = true;
    }
    return s;
}

}

void HostSettings::load()
{
    loadedSettings();
}

void HostSettings::reload()
{
    // Clearing the flag is enough to make the next call read the file again.
    settings().loaded = false;
    loadedSettings();
}

QString HostSettings::domain(const QString& countryCode)
{
    // The key is matched with its case, so "us" doesn't find "US".
    return loadedSettings().domains.value(countryCode);
}

QString HostSettings::host(const QString& role)
{
    // A copy, so that filling in the domain leaves the stored template intact for a later change
    // of country.
    QString h = loadedSettings().hosts.value(role);
    if (h.contains(QLatin1String("{domain}")))
        h.replace(QLatin1String("{domain}"), CurrentCountry::domain());
    return h;
}

QString HostSettings::url(const QString& role)
{
    return QStringLiteral("http://") + host(role);
}

QString HostSettings::value(const QString& key)
{
    // No domain is filled in here: with the built-in rows, "search" would come back as
    // "search.{domain}". Templates have to go through host().
    return loadedSettings().hosts.value(key);
}
