// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class SiteConfig;

// The link rules of the result browsers: which links a result page follows itself and which go
// to the auction view. The site's profile holds the patterns.
class ResultBrowsers {
public:
    // What a result browser does with an address; the first rule that matches decides.
    enum class Rule {
        Promotion, // dropped
        EbayItem, // auction view, or the system's browser when the user asks for it
        HalfItem, // auction view
        OtherSiteItem, // Amazon or Yahoo item: auction view
        Follow, // loads in the result browser itself
    };
    static Rule Func_ClassifyAddress(const SiteConfig& site, const QString& address);
};
