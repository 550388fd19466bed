// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class SiteConfig;

// The addresses of the "Auction Shortcuts" links, on the hosts of a country's site.
class AuctionShortcuts {
public:
    enum Index { MainPage = 0, MyEbay = 1, Categories = 2, PayPal = 3, NewBrowser = 4 };
    static constexpr int count = 5;

    // The address of a link index; empty outside 0 to 4 and for a page the site does not have.
    static QString address(int index, const SiteConfig& site, const QString& countryCode);
    // Why the site has no page for a link; empty when it has one.
    static QString missingReason(int index, const SiteConfig& site);
};
