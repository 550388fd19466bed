// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class SiteConfig;

// The local page of the eBay user check: five eBay pages about one member, each in a frame,
// with links that switch between them.
class UserCheckPage {
public:
    static constexpr int sectionCount = 5;

    // The address of a section (1 to 5) for a user name on a country's site; empty outside 1 to
    // 5 and for a section the site does not offer. The profile encodes the name.
    static QString address(
        int section, const QString& userName, const SiteConfig& site, const QString& countryCode);
    // Why the site does not offer a section; empty when it does.
    static QString missingReason(int section, const SiteConfig& site);

    // The whole page text, without the line end that ends the file.
    static QString html(
        const QString& userName, const SiteConfig& site, const QString& countryCode);

    // "bwn2_usercheck.htm" in the program folder.
    static QString filePath();

    // Replaces the file by the page and a final CR LF; false (with the reason) when it cannot be
    // written.
    static bool write(const QString& path, const QString& userName, const SiteConfig& site,
        const QString& countryCode, QString* error = nullptr);
};
