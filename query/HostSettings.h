// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The auction-site hosts of "bwn_hosts.ini" in the program folder, read once per run. Hosts carry
// no scheme; url() adds "http://". A missing file or key falls back to the shipped values.
class HostSettings {
public:
    // Reads the program folder's file unless it was read already in this run.
    static void load();
    // Reads the file again (tests, after the program folder or the file changed).
    static void reload();

    // The eBay domain of a country code ("US", "AU", ...); empty for an unknown code.
    static QString domain(const QString& countryCode);
    // The host of a role: a template filled with the current country's domain, or a fixed host.
    static QString host(const QString& role);
    // "http://" + host(role).
    static QString url(const QString& role);
    // A fixed value of the [Hosts] section (promo_hub, promo_host, yahoo_domain,
    // support_mailbox, paypal, ...), taken as it stands.
    static QString value(const QString& key);
};
