// SPDX-License-Identifier: GPL-3.0-or-later
// ns per eBay search address with every option set, against the staged program folder, under
// each of the two address profiles.
#include "query/Mod_bwn1_Search_ebay.h"
#include "query/SiteConfigFiles.h"
#include "shell/ProgramFolder.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>

// For each profile, loads its configuration, prints one sample address, then times three passes of
// 200,000 calls with the same options, so the passes can be compared for steadiness. A profile
// that fails to load ends the program with status 1.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ProgramFolder::setPath(QStringLiteral(BIDWREN_STAGE_DIR));
    SearchOptions o;
    // Quotes, an ampersand, parentheses and a plus sign make the address builder deal with
    // characters that cannot all stand in a URL as they are.
    o.phrase_1 = QStringLiteral("vintage \"pocket watch\" & chain (gold) 14k+");
    o.word_option = WordOption::AnyWords;
    o.text_exc = QStringLiteral("broken parts");
    o.title_desc = true;
    o.sort_property = SortOrder::HighestPriceFirst;
    o.price_min = QStringLiteral("10");
    o.price_max = QStringLiteral("250.00");
    o.web_site = QStringLiteral("ebay");
    o.region = QStringLiteral("New York");
    o.category = QStringLiteral("Jewelry & Watches");
    o.country = QStringLiteral("United Kingdom");
    o.records_per_page = QStringLiteral("100");
    o.paypal = true;
    o.buy_it_now = true;

    // Summing the lengths gives each timed result a use, and the exit status depends on the sum,
    // so the calls cannot be dropped as dead code.
    qsizetype total = 0;
    for (const char* id : { "classic", "today" }) {
        SiteConfig site;
        SiteConfigFiles::Failure failure;
        if (!SiteConfigFiles::load(QLatin1String(id), site, &failure)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(failure.file), qPrintable(failure.problem));
            return 1;
        }
        const QString country = QStringLiteral("US");
        // Built before the clock starts, so the first call for a profile is not part of pass 1.
        const QString sample = Mod_bwn1_Search_ebay::Func_GetSearchURL(site, country, o);
        std::printf("%s address: %s\n", id, qPrintable(sample));

        constexpr int rounds = 200000;
        for (int pass = 0; pass < 3; ++pass) {
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < rounds; ++i)
                total += Mod_bwn1_Search_ebay::Func_GetSearchURL(site, country, o).size();
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                std::chrono::steady_clock::now() - start)
                                .count();
            // A pass of 400,000,000 ns over 200,000 rounds would print 2000 ns per address.
            std::printf("%s pass %d: %.0f ns per address (%d addresses)\n", id, pass + 1,
                double(ns) / rounds, rounds);
        }
    }
    return total > 0 ? 0 : 1;
}
