// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSite.h"
#include "query/AuctionTitleParser.h"
#include "query/SiteTimeZones.h"

#include <QtTest>

#include <ctime>

// End times of the six sites: the zone in the title, each site's usual zone for titles without
// one, and the real moment across all of them.
class tst_SiteTimeZones : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test, so the time zone set there holds for all of
    // them.
    void initTestCase();
    void titlesOfSixSites_data();
    void titlesOfSixSites();
    void usualZoneWithoutOffset_data();
    void usualZoneWithoutOffset();
    void unknownAndOddInput();
    void countryOfAddress();
    void localWallClock();
};

namespace {

// Builds the expected moments, in milliseconds since 1970, straight from UTC, so they do not
// depend on the zone code under test.
qint64 utc(int y, int mo, int d, int h, int mi)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::UTC).toMSecsSinceEpoch();
}

}

void tst_SiteTimeZones::initTestCase()
{
    // A zone of none of the sites, with summer time of its own, so that local time is tested.
    qputenv("TZ", "America/Sao_Paulo");
    // Makes the C library read TZ again; without it, a zone it had already taken up could stay in
    // use. It has to come before any local time is worked out.
    tzset();
}

// Offsets are minutes east of UTC, and the moment is the printed time minus the offset. For the
// first row, 18:30 with -480 is eight hours later in UTC, 2:30 on the next day.
void tst_SiteTimeZones::titlesOfSixSites_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("pageTitle");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<int>("offset");
    QTest::addColumn<qint64>("moment");

    QTest::newRow("US winter") << "US"
                               << "eBay: Clock (item 1 end time Dec-15-26 18:30:00 PST)"
                               << "PST" << -480 << utc(2026, 12, 16, 2, 30);
    QTest::newRow("US summer") << "US"
                               << "eBay: Clock (item 1 end time Jul-04-26 09:05:00 PDT)"
                               << "PDT" << -420 << utc(2026, 7, 4, 16, 5);
    QTest::newRow("CA winter") << "CA"
                               << "eBay.ca: Cards (item 5 end time Dec-15-26 18:30:00 EST)"
                               << "EST" << -300 << utc(2026, 12, 15, 23, 30);
    QTest::newRow("CA summer") << "CA"
                               << "eBay.ca: Cards (item 5 end time Jul-04-26 10:00:00 EDT)"
                               << "EDT" << -240 << utc(2026, 7, 4, 14, 0);
    QTest::newRow("UK winter") << "UK"
                               << "eBay.co.uk: Tea set (item 4 end time 15-Dec-26 18:30:00 GMT)"
                               << "GMT" << 0 << utc(2026, 12, 15, 18, 30);
    QTest::newRow("UK summer") << "UK"
                               << "eBay.co.uk: Tea set (item 4 end time 04-Jul-26 10:00:00 BST)"
                               << "BST" << 60 << utc(2026, 7, 4, 9, 0);
    // The German title puts the day first with dots and uses its own zone names: MEZ and MESZ are
    // the offsets 60 and 120 that the Italian rows call CET and CEST.
    QTest::newRow("DE winter") << "DE"
                               << "eBay: Uhr (Artikel 8 endet 15.12.26 18:30:00 MEZ)"
                               << "MEZ" << 60 << utc(2026, 12, 15, 17, 30);
    QTest::newRow("DE summer") << "DE"
                               << "eBay: Uhr (Artikel 8 endet 04.07.26 10:00:00 MESZ)"
                               << "MESZ" << 120 << utc(2026, 7, 4, 8, 0);
    // The Italian titles carry Italian month names, dic and lug, so these rows cover the month
    // names as well as the zone.
    QTest::newRow("IT winter")
        << "IT"
        << "eBay Italia: Orologio (oggetto 9 scade il 15-dic-26 18:30:00 CET)"
        << "CET" << 60 << utc(2026, 12, 15, 17, 30);
    QTest::newRow("IT summer")
        << "IT"
        << "eBay Italia: Orologio (oggetto 9 scade il 04-lug-26 10:00:00 CEST)"
        << "CEST" << 120 << utc(2026, 7, 4, 8, 0);
    // Australia's seasons are reversed: July has the smaller offset and December the summer one.
    QTest::newRow("AU winter") << "AU"
                               << "eBay AU: Ring (item 7 end time 04-Jul-26 10:00:00 AEST)"
                               << "AEST" << 600 << utc(2026, 7, 4, 0, 0);
    QTest::newRow("AU summer") << "AU"
                               << "eBay AU: Ring (item 7 end time 15-Dec-26 18:30:00 AEDST)"
                               << "AEDST" << 660 << utc(2026, 12, 15, 7, 30);
}

// Takes one title through the whole chain: the parser gives zone, offset and end time, EndMoments
// turns them into a moment, and LocalTimes turns that into the computer's clock time.
void tst_SiteTimeZones::titlesOfSixSites()
{
    QFETCH(QString, country);
    QFETCH(QString, pageTitle);
    QFETCH(QString, zone);
    QFETCH(int, offset);
    QFETCH(qint64, moment);
    const ParsedTitle parsed = AuctionTitleParser::parse(pageTitle, country);
    QCOMPARE(parsed.zone, zone);
    QVERIFY(parsed.endUtcOffset.has_value());
    QCOMPARE(*parsed.endUtcOffset, offset);
    SiteTimeZones::EndMoments moments;
    QCOMPARE(moments.moment(parsed.endTime, parsed.endUtcOffset, country), moment);
    // The site's usual zone agrees with what its titles print.
    QCOMPARE(moments.usualOffset(parsed.endTime, country), offset);
    // Going back from offset to name gives the printed zone except for Australian summer time,
    // where the title says AEDST and the name given is AEDT.
    QCOMPARE(SiteTimeZones::abbreviationOf(country, offset),
        zone == QLatin1String("AEDST") ? QStringLiteral("AEDT") : zone);
    // Shown in the computer's time (Sao Paulo, three hours behind UTC).
    SiteTimeZones::LocalTimes local;
    // The result carries the local clock reading but is marked as UTC, which is why the expected
    // value is the moment moved back by three hours. 2:30 UTC on December 16 becomes 23:30 on
    // December 15.
    QCOMPARE(
        local.wallClock(moment), QDateTime::fromMSecsSinceEpoch(moment - 3 * 3600000, Qt::UTC));
}

void tst_SiteTimeZones::usualZoneWithoutOffset_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QDateTime>("siteTime");
    QTest::addColumn<int>("offset");
    // Winter and summer are meant for the northern half of the world, so the Australian rows below
    // use them the other way round.
    const QDateTime winter(QDate(2026, 1, 20), QTime(12, 0));
    const QDateTime summer(QDate(2026, 7, 20), QTime(12, 0));
    QTest::newRow("US winter") << "US" << winter << -480;
    QTest::newRow("US summer") << "US" << summer << -420;
    QTest::newRow("CA summer") << "CA" << summer << -240;
    QTest::newRow("UK summer") << "UK" << summer << 60;
    QTest::newRow("DE winter") << "DE" << winter << 60;
    QTest::newRow("IT summer") << "IT" << summer << 120;
    QTest::newRow("AU winter (July)") << "AU" << summer << 600;
    QTest::newRow("AU summer (January)") << "AU" << winter << 660;
    QTest::newRow("unknown code: US") << "FR" << winter << -480;
    // The day the US clocks go forward: before and after 2:00.
    QTest::newRow("US change, before")
        << "US" << QDateTime(QDate(2026, 3, 8), QTime(1, 30)) << -480;
    // On this day the clock jumps from 2:00 to 3:00, so 1:30 and 3:30 are only one hour apart and
    // the offset moves from -480 to -420 between them.
    QTest::newRow("US change, after") << "US" << QDateTime(QDate(2026, 3, 8), QTime(3, 30)) << -420;
}

// Leaves out the offset, as for a title without a zone, so moment has to use the site's usual one
// for that date.
void tst_SiteTimeZones::usualZoneWithoutOffset()
{
    QFETCH(QString, country);
    QFETCH(QDateTime, siteTime);
    QFETCH(int, offset);
    SiteTimeZones::EndMoments moments;
    QCOMPARE(moments.usualOffset(siteTime, country), offset);
    // The date and time are read again as UTC and the offset taken off, so the computer's zone
    // plays no part. For the US winter row, 12:00 plus 480 minutes gives 20:00 UTC.
    QCOMPARE(moments.moment(siteTime, std::nullopt, country),
        QDateTime(siteTime.date(), siteTime.time(), Qt::UTC).toMSecsSinceEpoch()
            - qint64(offset) * 60000);
}

void tst_SiteTimeZones::unknownAndOddInput()
{
    // An unknown or empty zone name gives no value, which keeps it apart from GMT, whose offset is
    // a real 0.
    QVERIFY(!SiteTimeZones::offsetOf(QStringLiteral("XYZ")));
    QVERIFY(!SiteTimeZones::offsetOf(QString()));
    // Blanks around the name and its case do not matter.
    QCOMPARE(*SiteTimeZones::offsetOf(QStringLiteral(" mesz ")), 120);
    // A US title with a zone the US rules do not test: the end is the time of tracking, in the
    // computer's own offset.
    const ParsedTitle other = AuctionTitleParser::parse(
        QStringLiteral("eBay: Clock (item 1 end time Dec-15-26 18:30:00 CET)"),
        QStringLiteral("US"));
    QVERIFY(other.zone.isEmpty());
    QVERIFY(other.endUtcOffset.has_value());
    // QDateTime gives its offset in seconds and the parser in minutes. In the zone set by
    // initTestCase, -10800 seconds is -180 minutes.
    QCOMPARE(*other.endUtcOffset, other.endTime.offsetFromUtc() / 60);
    // An end time that cannot be read has no offset.
    const ParsedTitle unreadable = AuctionTitleParser::parse(
        QStringLiteral("eBay: Clock (item 1 end time soon PST)"), QStringLiteral("US"));
    QVERIFY(!unreadable.endUtcOffset.has_value());
    SiteTimeZones::EndMoments moments;
    // An end time that is not valid gives 0 rather than a moment worked out from nothing.
    QCOMPARE(moments.moment(QDateTime(), std::nullopt, QStringLiteral("US")), qint64(0));
    // Years away and long ago still give a moment.
    QVERIFY(moments.moment(
                QDateTime(QDate(2090, 6, 1), QTime(0, 0)), std::nullopt, QStringLiteral("AU"))
        > utc(2090, 5, 31, 0, 0));
    // Moments before 1970 are negative, so a value below 0 is not in itself a sign of failure.
    QVERIFY(moments.moment(AuctionTitleParser::zeroDate(), std::nullopt, QStringLiteral("UK")) < 0);
    // The sign is handled apart from hours and minutes: -570 is 9 hours 30 minutes behind UTC,
    // with the hour padded to two digits.
    QCOMPARE(SiteTimeZones::offsetText(-570), QStringLiteral("UTC-09:30"));
    QCOMPARE(SiteTimeZones::offsetText(660), QStringLiteral("UTC+11:00"));
}

// Finds the country whose domain ends the address's host. The domains come from the profile, so
// the lookup works for whatever hosts a profile names.
void tst_SiteTimeZones::countryOfAddress()
{
    const QHash<QString, QString> d = TestSite::shippedProfile(QStringLiteral("today")).domains;
    QCOMPARE(SiteTimeZones::countryOfAddress(
                 QStringLiteral("http://cgi.ebay.com.au/ws/eBayISAPI.dll?ViewItem&item=1"), d),
        QStringLiteral("AU"));
    QCOMPARE(SiteTimeZones::countryOfAddress(QStringLiteral("https://www.ebay.de/itm/1"), d),
        QStringLiteral("DE"));
    // ebay.com is also the beginning of ebay.com.au, so this and the first check together show
    // that the two are kept apart.
    QCOMPARE(SiteTimeZones::countryOfAddress(QStringLiteral("http://cgi.ebay.com/x"), d),
        QStringLiteral("US"));
    // The domain must start at a dot or at the start of the host: myebay.com ends with ebay.com
    // but is another site, and gives no country.
    QCOMPARE(SiteTimeZones::countryOfAddress(QStringLiteral("http://myebay.com/x"), d), QString());
    QCOMPARE(SiteTimeZones::countryOfAddress(QStringLiteral("not an address"), d), QString());
    // The fixture's domain includes a port, so the port has to take part in the comparison.
    const QHash<QString, QString> fixture { { "UK", "ebay-uk.localhost:4711" } };
    QCOMPARE(SiteTimeZones::countryOfAddress(
                 QStringLiteral("http://www.ebay-uk.localhost:4711/itm/5"), fixture),
        QStringLiteral("UK"));
}

void tst_SiteTimeZones::localWallClock()
{
    SiteTimeZones::LocalTimes local;
    // Both sides of the Sao Paulo zone's own history and a moment before 1970.
    for (const qint64 m :
        { utc(2026, 1, 10, 12, 0), utc(2026, 7, 10, 12, 0), utc(1960, 1, 1, 0, 0) }) {
        // Qt's own conversion to local time is the yardstick, and it uses the zone set in
        // initTestCase.
        const QDateTime expected = QDateTime::fromMSecsSinceEpoch(m);
        const QDateTime got = local.wallClock(m);
        // Date and time are compared one by one because the two values carry different time specs;
        // comparing them whole would compare moments and not clock readings.
        QCOMPARE(got.date(), expected.date());
        QCOMPARE(got.time(), expected.time());
    }
}

// No window is needed here, so the test runs with a plain core application and works without a
// display.
QTEST_GUILESS_MAIN(tst_SiteTimeZones)
#include "tst_sitetimezones.moc"
