// SPDX-License-Identifier: GPL-3.0-or-later
// Times the search store on a copy of the empty template store and prints the figures.
#include "query/GeneralDate.h"
#include "store/Mod_bwn1_Database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// Collects one duration in nanoseconds per timed call and prints them in milliseconds. At least
// one sample must be there before print(), which divides by the count and reads the last element.
struct Stats {
    QVector<qint64> ns;
    void print(const char* what) const
    {
        // Sorts a copy, so print() can be const and the samples keep their order; the median and
        // maximum are then read by position.
        QVector<qint64> s = ns;
        std::sort(s.begin(), s.end());
        qint64 total = 0;
        for (qint64 v : s)
            total += v;
        // The median is the element at size / 2: the third smallest of 5 samples, and the upper of
        // the two middle ones for an even count, such as the 51st of 100. Dividing by 1e6 first
        // makes the mean a floating-point division.
        std::printf("%-34s n=%-6d mean %8.3f ms  median %8.3f ms  max %8.3f ms\n", what,
            int(s.size()), total / 1e6 / s.size(), s.at(s.size() / 2) / 1e6, s.last() / 1e6);
    }
};

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bwn_auct.mdb"));
    // An optional store file argument skips the adding and times the reads on a copy of it.
    const bool readOnly = argc > 1;
    // Works on a copy in the temporary folder, so the file named on the command line is not
    // changed.
    if (readOnly && !QFile::copy(QString::fromLocal8Bit(argv[1]), path)) {
        std::fprintf(stderr, "cannot copy %s\n", argv[1]);
        return 1;
    }
    if (!readOnly && !QFile::copy(QStringLiteral(BIDWREN_TEMPLATE_DIR "/bwn_auct.mdb"), path)) {
        std::fprintf(stderr, "no template store in %s\n", BIDWREN_TEMPLATE_DIR);
        return 1;
    }
    Mod_bwn1_Database store;
    QString error;
    if (!store.open(path, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }

    constexpr int Auctions = 10000;
    QElapsedTimer all;
    all.start();
    const QDateTime start(QDate(2024, 1, 1), QTime(8, 0));
    for (int i = 0; i < Auctions && !readOnly; ++i) {
        // Row 1 is tracked at 08:01:01 on 1 January and ends at 08:00:17 on 8 January; the steps
        // of 61 and 17 seconds give each row its own pair of dates. Building the row's texts and
        // dates counts in the adding time too.
        store.DB_AddTrackedAuction({ 0, start.addSecs(i * 61),
            QStringLiteral("Vintage item number %1 with a title of ordinary length").arg(i),
            QStringLiteral("http://cgi.ebay.com/ws/eBayISAPI.dll?ViewItem&item=%1").arg(i),
            QString::number(3000000000LL + i), start.addDays(7).addSecs(i * 17) });
    }
    const qint64 addMs = all.elapsed();
    std::printf("add %d tracked auctions: %lld ms (%.3f ms each)\n", Auctions, addMs,
        double(addMs) / Auctions);

    Stats reads;
    Stats dateTexts;
    int rows = 0;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        const QVector<TrackedAuction> auctions = store.DB_GetTrackedAuctions();
        reads.ns.append(t.nsecsElapsed());
        rows = auctions.size();
        // Both dates of every row as the tracking list shows them.
        t.start();
        // Made inside the timed stretch, so setting up the formatter counts in each run.
        const GeneralDate dates;
        qsizetype length = 0;
        // The summed length gives the texts a use; rows that yield no text at all end the program
        // with status 1 below.
        for (const TrackedAuction& a : auctions)
            length += dates.text(a.tracked).size() + dates.text(a.endDate).size();
        dateTexts.ns.append(t.nsecsElapsed());
        if (length == 0 && rows > 0)
            return 1;
    }
    std::printf("tracked auctions over %d rows (5 runs):\n", rows);
    reads.print("  typed rows");
    dateTexts.print("  their dates as text");
    // The group timings below write to the store, so a run on a given store file ends here.
    if (readOnly)
        return 0;

    // These end up with 100, 1000 and 100 samples: one per group, one per phrase and one per group
    // read back.
    Stats addGroup, addPhrase, getPhrases;
    for (int g = 0; g < 100; ++g) {
        const QString name = QStringLiteral("Group %1").arg(g);
        QElapsedTimer t;
        t.start();
        store.DB_AddSearchGroup(name);
        addGroup.ns.append(t.nsecsElapsed());
        for (int p = 0; p < 10; ++p) {
            SearchOptions o;
            o.category_name = name;
            o.phrase_1 = QStringLiteral("phrase %1 of %2").arg(p).arg(g);
            o.word_option = WordOption::AllWords;
            o.web_site = QStringLiteral("ebay");
            // Restarted after the options are filled in, so only the store call is measured.
            t.start();
            store.DB_AddSearchPhrase(o);
            addPhrase.ns.append(t.nsecsElapsed());
        }
    }
    for (int g = 0; g < 100; ++g) {
        QElapsedTimer t;
        t.start();
        // Asks for the groups by the names given in the loop above, so each read should find the
        // ten phrases added there.
        store.DB_GetGroupPhrases(QStringLiteral("Group %1").arg(g));
        getPhrases.ns.append(t.nsecsElapsed());
    }
    std::printf("100 groups of 10 phrases:\n");
    addGroup.print("  add a group");
    addPhrase.print("  add a phrase");
    getPhrases.print("  a group's phrases (10 rows)");
    return 0;
}
