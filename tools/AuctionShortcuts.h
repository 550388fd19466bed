// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The addresses of the "Auction Shortcuts" links, on the hosts of the current eBay country.
class AuctionShortcuts {
public:
    enum Index { MainPage = 0, MyEbay = 1, Categories = 2, PayPal = 3, NewBrowser = 4 };
    static constexpr int count = 5;

    // The address of a link index; empty outside 0 to 4.
    static QString address(int index);
};
