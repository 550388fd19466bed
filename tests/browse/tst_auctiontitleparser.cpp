// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSite.h"
#include "query/AuctionTitleParser.h"
#include "query/Mod_bwn1_Search_ebay.h"

#include <QtTest>

namespace {

// Checks how a browser's page title is split into item number, title and end time. Rows go through
// Func_ParseAuctionTitle with one of two site settings: the classic one reads the end out of the
// title, today's one takes the number from the address and leaves the end invalid. The writing and
// reading of date texts are checked directly on AuctionTitleParser. All tests share the default
// locale, so initTestCase() sets it and endTimeText() puts it back after each of its rows.
QDateTime at(int y, int mo, int d, int h, int mi, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

// An end time of "now": taken between two clock readings around the call.
const QDateTime now;

}

class tst_AuctionTitleParser : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void titles_data();
    void titles();
    void emptyCodeIsTakenAsUS();
    void endTimeText_data();
    void endTimeText();
    void readDateTime_data();
    void readDateTime();
    void oddTitles_data();
    void oddTitles();
    void todayTitles_data();
    void todayTitles();

private:
    // Both settings are fetched once, when the test object is built, and are const, so no row can
    // change the rules for the next.
    const SiteConfig m_classic = TestSite::shipped("classic");
    const SiteConfig m_today = TestSite::shipped("today");
};

void tst_AuctionTitleParser::initTestCase()
{
    // Date texts follow the default locale; without a fixed one, rows such as "12/15/26 6:30 PM"
    // would depend on the machine's settings.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void tst_AuctionTitleParser::init() { }

void tst_AuctionTitleParser::titles_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("pageTitle");
    QTest::addColumn<QString>("itemNumber");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QDateTime>("endTime");

    // Each of the six countries has a winter and a summer row, one for each of its zone words. The
    // clock time is expected as written: "18:30:00 PST" gives 18:30, with no shift into another
    // zone.
    QTest::newRow("US winter")
        << "US"
        << "eBay: Vintage clock (item 1234567890 end time Dec-15-26 18:30:00 PST)"
        << "1234567890"
        << "Vintage clock" << at(2026, 12, 15, 18, 30);
    QTest::newRow("US summer")
        << "US"
        << "eBay: Vintage clock (item 1234567890 end time Jul-04-26 09:05:07 PDT)"
        << "1234567890"
        << "Vintage clock" << at(2026, 7, 4, 9, 5, 7);
    QTest::newRow("UK winter") << "UK"
                               << "eBay.co.uk: Tea set (item 42 end time 15-Dec-26 18:30:00 GMT)"
                               << "42"
                               << "Tea set" << at(2026, 12, 15, 18, 30);
    QTest::newRow("UK summer") << "UK"
                               << "eBay.co.uk: Tea set (item 42 end time 04-Jul-26 10:00:00 BST)"
                               << "42"
                               << "Tea set" << at(2026, 7, 4, 10, 0);
    QTest::newRow("CA winter") << "CA"
                               << "eBay.ca: Hockey cards (item 55 end time Dec-15-26 18:30:00 EST)"
                               << "55"
                               << "Hockey cards" << at(2026, 12, 15, 18, 30);
    QTest::newRow("CA summer") << "CA"
                               << "eBay.ca: Hockey cards (item 55 end time Jul-04-26 10:00:00 EDT)"
                               << "55"
                               << "Hockey cards" << at(2026, 7, 4, 10, 0);
    // The seasons are the southern ones: July is winter, so AEST goes with July and AEDST with
    // December.
    QTest::newRow("AU winter") << "AU"
                               << "eBay AU: Opal ring (item 77 end time 04-Jul-26 10:00:00 AEST)"
                               << "77"
                               << "Opal ring" << at(2026, 7, 4, 10, 0);
    QTest::newRow("AU summer") << "AU"
                               << "eBay AU: Opal ring (item 77 end time 15-Dec-26 18:30:00 AEDST)"
                               << "77"
                               << "Opal ring" << at(2026, 12, 15, 18, 30);
    QTest::newRow("IT winter")
        << "IT"
        << "eBay Italia: Orologio da tasca (oggetto 4711 scade il 15-dic-26 18:30:00 CET)"
        << "4711"
        << "Orologio da tasca" << at(2026, 12, 15, 18, 30);
    QTest::newRow("IT summer")
        << "IT"
        << "eBay Italia: Orologio da tasca (oggetto 4711 scade il 04-lug-26 10:00:00 CEST)"
        << "4711"
        << "Orologio da tasca" << at(2026, 7, 4, 10, 0);
    QTest::newRow("DE winter") << "DE"
                               << "eBay: Taschenuhr (Artikel 815 endet 15.12.26 18:30:00 MEZ)"
                               << "815"
                               << "Taschenuhr" << at(2026, 12, 15, 18, 30);
    // "MESZ" does not contain "MEZ", because the S stands in between. A search for MEZ alone would
    // find no zone here and give the current time.
    QTest::newRow("DE summer: MESZ before MEZ")
        << "DE"
        << "eBay: Taschenuhr (Artikel 815 endet 04.07.26 10:00:00 MESZ)"
        << "815"
        << "Taschenuhr" << at(2026, 7, 4, 10, 0);
    QTest::newRow("DE month name") << "DE"
                                   << "eBay: Uhr (Artikel 815 endet 15.Dez.26 18:30:00 MEZ)"
                                   << "815"
                                   << "Uhr" << at(2026, 12, 15, 18, 30);
    QTest::newRow("DE month name with blanks")
        << "DE"
        << "eBay: Uhr (Artikel 815 endet 15. Dez. 2026 18:30:00 MEZ)"
        << "815"
        << "Uhr" << at(2026, 12, 15, 18, 30);

    // The date is complete, but without a zone word after it the end of the text is not found, and
    // the current time is taken instead. The invalid `now` in the last column stands for that.
    QTest::newRow("end marker without zone: now")
        << "US"
        << "eBay: Clock (item 1 end time Dec-15-26 18:30:00)"
        << "1"
        << "Clock" << now;
    // With no end marker to stop at, the number runs to the end of the page title and takes the
    // parenthesis along.
    QTest::newRow("item marker without end marker keeps the parenthesis")
        << "US"
        << "eBay: Clock (item 123)"
        << "123)"
        << "Clock" << now;
    // Both marker and zone are found, so the text between them is read. "soon" is no date and
    // gives zeroDate(), unlike a missing zone, which gives the current time.
    QTest::newRow("unreadable end time: zero date") << "US"
                                                    << "eBay: Clock (item 1 end time soon PST)"
                                                    << "1"
                                                    << "Clock" << AuctionTitleParser::zeroDate();
    // Only "eBay" stands before the item marker, less than the "eBay: " that is cut off; the title
    // must come out empty while number and end are still read.
    QTest::newRow("title shorter than the prefix")
        << "US"
        << "eBay (item 9 end time Dec-15-26 18:30:00 PST)"
        << "9"
        << "" << at(2026, 12, 15, 18, 30);
    // PST occurs twice. Only the one after the end marker closes the date; measured to the first,
    // the date would end before it starts.
    QTest::newRow("zone abbreviation in the item's title")
        << "US"
        << "eBay: PST adapter (item 5 end time Dec-15-26 18:30:00 PST)"
        << "5"
        << "PST adapter" << at(2026, 12, 15, 18, 30);
    // The only PST lies before the end marker and so does not count as the zone; the date is left
    // unread.
    QTest::newRow("zone only before the end marker: now")
        << "US"
        << "eBay: Cable (PST) (item 5 end time Dec-15-26 18:30:00)"
        << "5"
        << "Cable (PST)" << now;
    // PST is found, but too early in the text, so the search has to go on to PDT, which closes
    // "Jul-04-26 10:00:00".
    QTest::newRow("first zone test found only in the title, second after the start")
        << "US"
        << "eBay: Cable (PST) (item 5 end time Jul-04-26 10:00:00 PDT)"
        << "5"
        << "Cable (PST)" << at(2026, 7, 4, 10, 0);
    // Without an item marker nothing is split off: the title stays empty although text follows the
    // prefix.
    QTest::newRow("no markers") << "US"
                                << "eBay: just a page"
                                << ""
                                << "" << now;
    QTest::newRow("empty title") << "US"
                                 << ""
                                 << ""
                                 << "" << now;
    // "Item" and "End Time" with capitals are not taken as markers, so the result is that of a
    // title without any.
    QTest::newRow("rules are case-sensitive")
        << "US"
        << "eBay: Clock (Item 1 End Time Dec-15-26 18:30:00 PST)"
        << ""
        << "" << now;
    QTest::newRow("another country's title under US rules")
        << "US"
        << "eBay: Uhr (Artikel 815 endet 15.12.26 18:30:00 MEZ)"
        << ""
        << "" << now;
    // A code without rules does not fall back to the US ones, unlike the empty code in
    // emptyCodeIsTakenAsUS().
    QTest::newRow("unknown code") << "FR"
                                  << "eBay: Clock (item 1 end time Dec-15-26 18:30:00 PST)"
                                  << ""
                                  << "" << now;
}

void tst_AuctionTitleParser::titles()
{
    QFETCH(QString, country);
    QFETCH(QString, pageTitle);
    QFETCH(QString, itemNumber);
    QFETCH(QString, title);
    QFETCH(QDateTime, endTime);

    const QDateTime before = QDateTime::currentDateTime();
    const ParsedTitle parsed
        = Mod_bwn1_Search_ebay::Func_ParseAuctionTitle(m_classic, country, pageTitle);
    const QDateTime after = QDateTime::currentDateTime();

    QCOMPARE(parsed.itemNumber, itemNumber);
    QCOMPARE(parsed.title, title);
    // An invalid expected end marks a row whose end must be the current time, checked against the
    // readings before and after the call.
    if (endTime.isValid()) {
        QCOMPARE(parsed.endTime, endTime);
    } else {
        // The lower bound drops the milliseconds, so an end cut to whole seconds still passes:
        // with `before` at 10:00:00.700, an end of 10:00:00.000 is accepted.
        QVERIFY(parsed.endTime >= before.addMSecs(-before.time().msec()));
        QVERIFY(parsed.endTime <= after);
    }
    // Holds for every row, also for those with the current time or the zero date.
    QCOMPARE(parsed.endTimeText, AuctionTitleParser::generalDateText(parsed.endTime));
}

void tst_AuctionTitleParser::emptyCodeIsTakenAsUS()
{
    const ParsedTitle parsed = Mod_bwn1_Search_ebay::Func_ParseAuctionTitle(
        m_classic, "", "eBay: Clock (item 1 end time Dec-15-26 18:30:00 PST)");
    QCOMPARE(parsed.itemNumber, QString("1"));
    QCOMPARE(parsed.endTime, at(2026, 12, 15, 18, 30));
}

void tst_AuctionTitleParser::endTimeText_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QDateTime>("value");
    QTest::addColumn<QString>("text");

    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    QTest::newRow("US with time") << us << at(2026, 12, 15, 18, 30) << "12/15/2026 6:30:00 PM";
    // A time of exactly midnight is left out of the text, so "12/15/2026" has to be read back as
    // 00:00 for the round trip to hold.
    QTest::newRow("US midnight: date alone") << us << at(2026, 12, 15, 0, 0) << "12/15/2026";
    QTest::newRow("US zero date") << us << AuctionTitleParser::zeroDate() << "12/30/1899";
    QTest::newRow("German with time") << de << at(2026, 7, 4, 9, 5, 7) << "04.07.2026 09:05:07";
}

void tst_AuctionTitleParser::endTimeText()
{
    QFETCH(QLocale, locale);
    QFETCH(QDateTime, value);
    QFETCH(QString, text);
    // Writing and reading both follow the default locale, so it is set before either of them.
    QLocale::setDefault(locale);
    QCOMPARE(AuctionTitleParser::generalDateText(value), text);
    // The tracker reads the text back as a date.
    QCOMPARE(AuctionTitleParser::readDateTime(text), value);
    // Later tests, readDateTime() among them, count on the US locale of initTestCase().
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void tst_AuctionTitleParser::readDateTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("value");

    // One moment in four spellings: month first, day first, numbers with dots, and an Italian
    // month name.
    QTest::newRow("US") << "Dec-15-26 18:30:00" << at(2026, 12, 15, 18, 30);
    QTest::newRow("UK") << "15-Dec-26 18:30:00" << at(2026, 12, 15, 18, 30);
    QTest::newRow("DE") << "15.12.26 18:30:00" << at(2026, 12, 15, 18, 30);
    QTest::newRow("IT") << "15-dic-26 18:30:00" << at(2026, 12, 15, 18, 30);
    QTest::newRow("IT full month") << "3 maggio 2027 07:00" << at(2027, 5, 3, 7, 0);
    QTest::newRow("DE Maerz") << "01.Mär.27 00:00:01" << at(2027, 3, 1, 0, 0, 1);
    QTest::newRow("four-digit year") << "Dec-15-2026 18:30:00" << at(2026, 12, 15, 18, 30);
    QTest::newRow("no seconds") << "15-Dec-26 18:30" << at(2026, 12, 15, 18, 30);
    // A date without a time is taken as midnight.
    QTest::newRow("no time") << "15-Dec-26" << at(2026, 12, 15, 0, 0);
    QTest::newRow("extra blanks") << "Dec-15-26   18:30:00" << at(2026, 12, 15, 18, 30);
    // The year has two digits here and has to land in 2026, not in 1926.
    QTest::newRow("locale short format") << "12/15/26 6:30 PM" << at(2026, 12, 15, 18, 30);
    QTest::newRow("ISO") << "2026-12-15T18:30:00" << at(2026, 12, 15, 18, 30);
    // Impossible values give an invalid QDateTime and are not rolled over: Feb-30 does not become
    // Mar-02.
    QTest::newRow("no such day") << "Feb-30-26 18:30:00" << QDateTime();
    QTest::newRow("no such hour") << "Dec-15-26 25:30:00" << QDateTime();
    QTest::newRow("unknown month") << "15-Foo-26 18:30:00" << QDateTime();
    QTest::newRow("words") << "soon" << QDateTime();
    QTest::newRow("empty") << "" << QDateTime();
}

void tst_AuctionTitleParser::readDateTime()
{
    QFETCH(QString, text);
    QFETCH(QDateTime, value);
    // Two default QDateTime values compare equal, so the rows that must fail need no check of
    // their own.
    QCOMPARE(AuctionTitleParser::readDateTime(text), value);
}

void tst_AuctionTitleParser::oddTitles_data()
{
    QTest::addColumn<QString>("pageTitle");
    // The length is given because the data contains zero bytes, the very first among them; read as
    // a plain C string it would be empty.
    QTest::newRow("binary") << QString::fromLatin1(
        QByteArray("\0\xff (item \0 end time \x01 PST)", 26));
    // All markers are present but in the wrong order, so a length taken from one to the next would
    // be negative.
    QTest::newRow("markers reversed") << "PST) end time  (item ";
    QTest::newRow("marker at the very end") << "eBay: x (item ";
    // Half a million characters precede the item marker, and half a million digits stand where the
    // date should be.
    QTest::newRow("huge") << QString(500000, 'x') + " (item 1 end time " + QString(500000, '9')
            + " PST)";
    // Each escape is half of a surrogate pair on its own, so the string is not valid UTF-16.
    QTest::newRow("surrogates") << QString::fromUtf16(u"\xd800 (item \xdc00 end time \xd83d PST)");
}

void tst_AuctionTitleParser::oddTitles()
{
    QFETCH(QString, pageTitle);
    for (const char* code : { "US", "UK", "CA", "AU", "IT", "DE" }) {
        const ParsedTitle parsed
            = Mod_bwn1_Search_ebay::Func_ParseAuctionTitle(m_classic, code, pageTitle);
        // What is read does not matter for such titles, only that the call returns a valid end for
        // every country: a date, the current time or the zero date.
        QVERIFY(parsed.endTime.isValid());
        QVERIFY(!parsed.endTimeText.isEmpty());
        // Today's titles never carry an end: nothing is read out of them.
        const ParsedTitle today
            = Mod_bwn1_Search_ebay::Func_ParseAuctionTitle(m_today, code, pageTitle, pageTitle);
        QVERIFY(!today.endTime.isValid());
        QVERIFY(today.endTimeText.isEmpty());
    }
}

void tst_AuctionTitleParser::todayTitles_data()
{
    QTest::addColumn<QString>("pageTitle");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("itemNumber");
    QTest::addColumn<QString>("title");

    // The number is the path's last part; the words before it and the query after it do not count.
    QTest::newRow("title part and number") << "Brass pocket watch | eBay"
                                           << "https://www.ebay.com/itm/Brass-pocket-watch/"
                                              "123456789012?hash=item1"
                                           << "123456789012"
                                           << "Brass pocket watch";
    QTest::newRow("number only") << "Lamp | eBay"
                                 << "https://www.ebay.de/itm/1003"
                                 << "1003"
                                 << "Lamp";
    // The fragment is not part of the number, and a title without the suffix is kept whole.
    QTest::newRow("no suffix: the whole title") << "Lamp"
                                                << "https://www.ebay.de/itm/1003#desc"
                                                << "1003"
                                                << "Lamp";
    // The suffix is cut only at the very end of the title; in the middle it stays.
    QTest::newRow("suffix inside stays") << "A | eBay | B"
                                         << "https://www.ebay.com/itm/7"
                                         << "7"
                                         << "A | eBay | B";
    // Title and number are found separately: without a number in the address the title still loses
    // its suffix.
    QTest::newRow("no item address") << "Results | eBay"
                                     << "https://www.ebay.com/sch/i.html?_nkw=lamp"
                                     << ""
                                     << "Results";
    // The part after "/itm/" must consist of digits alone; "12ab" gives no number, not 12.
    QTest::newRow("number with letters") << "x | eBay"
                                         << "https://www.ebay.com/itm/12ab"
                                         << ""
                                         << "x";
    // The classic markers mean nothing here: the number comes from the address, and only the final
    // " | eBay" leaves the title.
    QTest::newRow("classic end text is just text") << "eBay: Clock (item 1 end time Dec-15-26 "
                                                      "18:30:00 PST) | eBay"
                                                   << "https://www.ebay.com/itm/1"
                                                   << "1"
                                                   << "eBay: Clock (item 1 end time Dec-15-26 "
                                                      "18:30:00 PST)";
}

void tst_AuctionTitleParser::todayTitles()
{
    QFETCH(QString, pageTitle);
    QFETCH(QString, address);
    QFETCH(QString, itemNumber);
    QFETCH(QString, title);
    const ParsedTitle parsed
        = Mod_bwn1_Search_ebay::Func_ParseAuctionTitle(m_today, "US", pageTitle, address);
    QCOMPARE(parsed.itemNumber, itemNumber);
    QCOMPARE(parsed.title, title);
    QVERIFY(!parsed.endTime.isValid());
    QVERIFY(parsed.endTimeText.isEmpty());
    QVERIFY(!parsed.endUtcOffset);
}

// Strings and dates need no widgets, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(tst_AuctionTitleParser)
#include "tst_auctiontitleparser.moc"
