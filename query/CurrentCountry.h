// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The eBay country of the run: its code ("US", "AU", "CA", "IT", "DE", "UK") and its domain.
// "US" until something sets it.
class CurrentCountry {
public:
    static QString code();
    // The domain of the current code from the host settings; the US domain for an empty code.
    static QString domain();
    // "United States", "Australia", "Canada", "Italy", "Germany", "United Kingdom"; any other
    // name gives "US".
    static void setFromCountryName(const QString& name);
    static void setCode(const QString& code);
    // An empty code becomes "US"; returns the (possibly changed) code.
    static QString ensureCode();
};
