// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The local page of the eBay user check: five eBay pages about one member, each in a frame,
// with links that switch between them.
class UserCheckPage {
public:
    // The hosts the five frames come from, without scheme.
    struct Hosts {
        QString itemListing;
        QString feedback;
        QString memberPage;
        QString contact;
    };

    static constexpr int sectionCount = 5;

    // The hosts of the current eBay country.
    static Hosts currentHosts();

    // The address of a section (1 to 5) for a user name; empty outside 1 to 5. The name is
    // percent-encoded as a query value.
    static QString address(int section, const QString& userName, const Hosts& hosts);

    // The whole page text, without the line end that ends the file.
    static QString html(const QString& userName, const Hosts& hosts);

    // "bwn2_usercheck.htm" in the program folder.
    static QString filePath();

    // Replaces the file by the page and a final CR LF; false (with the reason) when it cannot be
    // written.
    static bool write(
        const QString& path, const QString& userName, const Hosts& hosts, QString* error = nullptr);
};
