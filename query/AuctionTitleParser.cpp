// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/AuctionTitleParser.h"

#include "query/SiteTimeZones.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

// Takes an auction page title apart into item title, item number and end time, using fixed marker
// texts for each country. parse() picks the country's row, finds the markers and hands the text
// between end marker and zone to readDateTime(). That tries the sites' own date forms first and
// the locale's forms after them, passing an invalid QDateTime along as the sign that nothing
// fitted. The zone is kept beside the time as a name and an offset, not inside the QDateTime.
struct ZoneTest {
    const char* text;
    const char* abbreviation;
};

// The two zones are tried in order. The text, with its bracket where the site prints one, decides
// whether a zone applies; the bare abbreviation then marks where the time ends.
struct CountryRules {
    const char* code;
    const char* endMarker;
    ZoneTest zones[2];
    const char* itemMarker;
    int titleStart; // 1-based: the site's name stands before it
};

const CountryRules countryRules[] = {
    { "US", " end time ", { { " PST)", "PST" }, { " PDT)", "PDT" } }, " (item ", 7 },
    { "UK", " end time ", { { " BST)", "BST" }, { " GMT)", "GMT" } }, " (item ", 13 },
    { "CA", " end time ", { { " EST)", "EST" }, { " EDT)", "EDT" } }, " (item ", 10 },
    { "AU", " end time ", { { " AEST)", "AEST" }, { " AEDST)", "AEDST" } }, " (item ", 10 },
    { "IT", " scade il ", { { " CEST)", "CEST" }, { " CET)", "CET" } }, " (oggetto ", 14 },
    { "DE", " endet ", { { " MESZ", "MESZ" }, { " MEZ", "MEZ" } }, " (Artikel ", 7 },
};

// Strips plain spaces only; other white space is left to simplified() in readDateTime().
QString trimSpaces(const QString& text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text.at(from) == QLatin1Char(' '))
        ++from;
    while (to > from && text.at(to - 1) == QLatin1Char(' '))
        --to;
    return text.mid(from, to - from);
}

// Month names and abbreviations of the sites' languages, lower case, without a trailing period.
int monthFromName(QString name)
{
    static const char* const names[12][8] = {
        { "jan", "january", "gen", "gennaio", "januar", "jän", "jänner", nullptr },
        { "feb", "february", "febbraio", "februar", nullptr },
        { "mar", "march", "marzo", "mär", "märz", "maerz", nullptr },
        { "apr", "april", "aprile", nullptr },
        { "may", "mag", "maggio", "mai", nullptr },
        { "jun", "june", "giu", "giugno", "juni", nullptr },
        { "jul", "july", "lug", "luglio", "juli", nullptr },
        { "aug", "august", "ago", "agosto", nullptr },
        { "sep", "sept", "september", "set", "settembre", nullptr },
        { "oct", "october", "ott", "ottobre", "okt", "oktober", nullptr },
        { "nov", "november", "novembre", nullptr },
        { "dec", "december", "dic", "dicembre", "dez", "dezember", nullptr },
    };
    // Drops one period, so "Dez." becomes "dez" and gives 12.
    if (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    name = name.toLower();
    for (int m = 0; m < 12; ++m) {
        // A null pointer ends a row early, and the bound of 8 covers a row without one.
        for (int i = 0; i < 8 && names[m][i]; ++i) {
            if (name == QString::fromUtf8(names[m][i]))
                return m + 1;
        }
    }
    // Zero is no month, so the QDate built from it is invalid and the text is refused.
    return 0;
}

// A two-digit year is taken in the century that brings it nearest to this year.
int fullYear(const QString& digits, int thisYear)
{
    const int y = digits.toInt();
    if (digits.size() > 2)
        return y;
    // In 2026, "26" gives 2026, while "99" first gives 2099, which is past 2076 and so becomes
    // 1999. In 2080, "10" first gives 2010, which is before 2030 and so becomes 2110.
    int year = (thisYear / 100) * 100 + y;
    if (year > thisYear + 50)
        year -= 100;
    else if (year < thisYear - 50)
        year += 100;
    return year;
}

QDateTime readSiteFormat(const QString& text)
{
    // day/month/year in some order, separated by "-", "." "/" or blanks; then an optional time.
    static const QRegularExpression shape(QStringLiteral(
        "^(\\p{L}+\\.?|\\d{1,2})[-./ ]\\s*(\\p{L}+\\.?|\\d{1,2})[-./ ]\\s*(\\d{4}|\\d{2}),?"
        "(?:\\s+(\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?$"));
    const QRegularExpressionMatch m = shape.match(text);
    if (!m.hasMatch())
        return QDateTime();

    const QString a = m.captured(1);
    const QString b = m.captured(2);
    // The pattern lets each of the first two groups be all digits or a word, so the first
    // character settles which it is.
    const bool aNumber = a.at(0).isDigit();
    const bool bNumber = b.at(0).isDigit();
    // Both stay 0 when two words were matched, and the date check below then refuses the text.
    int day = 0;
    int month = 0;
    if (!aNumber && bNumber) { // Dec-15-26
        month = monthFromName(a);
        day = b.toInt();
    } else if (aNumber && !bNumber) { // 15-Dec-26, 15-dic-26, 15. Dez. 26
        day = a.toInt();
        month = monthFromName(b);
    } else if (aNumber && bNumber) {
        // Numbers only: the German and Italian sites write day first; slashes are left to the
        // locale, which knows its own order.
        if (text.indexOf(QLatin1Char('/')) >= 0)
            return QDateTime();
        day = a.toInt();
        month = b.toInt();
    }
    // QDate does the range checks: month 0, month 13 or 31 February come out invalid.
    const QDate date(fullYear(m.captured(3), QDate::currentDate().year()), month, day);
    if (!date.isValid())
        return QDateTime();
    QTime time(0, 0);
    // Seconds are optional, so "18:30" reads as 18:30:00. An hour such as 25 makes the time
    // invalid and the whole text is refused, not just its time.
    if (m.hasCaptured(4))
        time = QTime(m.captured(4).toInt(), m.captured(5).toInt(),
            m.hasCaptured(6) ? m.captured(6).toInt() : 0);
    if (!time.isValid())
        return QDateTime();
    return QDateTime(date, time);
}

// Goes from the locale's own formats to a four-digit year form and last to ISO; the first that
// fits wins.
QDateTime readLocaleFormat(const QString& text)
{
    const QLocale locale;
    // Qt reads "yy" as 19yy; the sites mean the century nearest to now.
    const auto century = [](const QDate& d, const QString& format) {
        // Only formats with a two-digit year need the correction; a year written in full is kept.
        if (format.contains(QLatin1String("yyyy")) || !format.contains(QLatin1String("yy")))
            return d;
        // With "yy", Qt reads 26 as 1926; the remainder 26 goes through fullYear() and becomes
        // 2026 when the present year is 2026.
        const int year
            = fullYear(QString::number(d.year() % 100).rightJustified(2, QLatin1Char('0')),
                QDate::currentDate().year());
        return QDate(year, d.month(), d.day());
    };
    for (QLocale::FormatType type : { QLocale::ShortFormat, QLocale::LongFormat }) {
        // Date with time is tried before the date alone, which gets midnight.
        const QDateTime dt = locale.toDateTime(text, type);
        if (dt.isValid())
            return QDateTime(century(dt.date(), locale.dateTimeFormat(type)), dt.time());
        const QDate d = locale.toDate(text, type);
        if (d.isValid())
            return QDateTime(century(d, locale.dateFormat(type)), QTime(0, 0));
    }
    // The short date with a four-digit year, as the general date format writes it.
    const QString shortDate = QLocale().dateFormat(QLocale::ShortFormat);
    if (!shortDate.contains(QLatin1String("yyyy"))) {
        // "M/d/yy" becomes "M/d/yyyy" here. The empty entry at the end of the list of time formats
        // lets a date without a time match as well.
        QString longYear = shortDate;
        longYear.replace(QLatin1String("yy"), QLatin1String("yyyy"));
        for (const QString& timeFormat : { QStringLiteral(" HH:mm:ss"), QStringLiteral(" H:mm:ss"),
                 QStringLiteral(" h:mm:ss AP"), QString() }) {
            const QDateTime dt = locale.toDateTime(text, longYear + timeFormat);
            if (dt.isValid())
                return dt;
        }
    }
    const QDateTime iso = QDateTime::fromString(text, Qt::ISODate);
    if (iso.isValid())
        return iso;
    return QDateTime();
}

}

namespace AuctionTitleParser {

QDateTime zeroDate()
{
    // This is a valid QDateTime, so isValid() does not tell it from a real end time; compare with
    // zeroDate() instead.
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

QDateTime readDateTime(const QString& text)
{
    const QString t = text.simplified();
    // Longer text cannot be one of these dates, so it is refused before any pattern is tried.
    if (t.isEmpty() || t.size() > 64)
        return QDateTime();
    // The order matters for dates in numbers: "05-06-26" is 5 June here, even where the locale
    // puts the month first.
    QDateTime dt = readSiteFormat(t);
    if (!dt.isValid())
        dt = readLocaleFormat(t);
    return dt;
}

QString generalDateText(const QDateTime& value)
{
    const QLocale locale;
    QString dateFormat = locale.dateFormat(QLocale::ShortFormat);
    // Replaces only a two-digit year; without this test "yyyy" would grow to eight letters.
    if (!dateFormat.contains(QLatin1String("yyyy")))
        dateFormat.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    QString text = locale.toString(value.date(), dateFormat);
    if (value.time() != QTime(0, 0)) {
        QString timeFormat = locale.timeFormat(QLocale::LongFormat);
        // The long time format ends with the zone name; the title's time has none.
        timeFormat.remove(QRegularExpression(QStringLiteral("\\s*t+\\s*$")));
        timeFormat.remove(QRegularExpression(QStringLiteral("^\\s*t+\\s*")));
        text += QLatin1Char(' ') + locale.toString(value.time(), timeFormat);
    }
    return text;
}

// For US, "eBay: Lamp (item 123 end time Dec-15-26 18:30:00 PST)" gives the title "Lamp", as
// titleStart 7 drops six characters, then the item number "123", the time 18:30:00 on 15 December
// 2026 and the zone "PST".
ParsedTitle parse(const QString& pageTitle, const QString& countryCode)
{
    ParsedTitle result;
    const CountryRules* rules = nullptr;
    for (const CountryRules& r : countryRules) {
        if (countryCode == QLatin1String(r.code))
            rules = &r;
    }
    // An unknown code leaves the zone and the offset as ParsedTitle sets them up.
    if (!rules) {
        result.endTime = QDateTime::currentDateTime();
        result.endTimeText = generalDateText(result.endTime);
        return result;
    }

    const QString endMarker = QLatin1String(rules->endMarker);
    const QString itemMarker = QLatin1String(rules->itemMarker);

    // Stays -1 until both the end marker and a zone are found; the two positions are set together.
    qsizetype start = -1;
    qsizetype zone = -1;
    QString zoneName;
    const qsizetype endPos = pageTitle.indexOf(endMarker);
    if (endPos >= 0) {
        for (const ZoneTest& test : rules->zones) {
            if (!pageTitle.contains(QLatin1String(test.text)))
                continue;
            const qsizetype s = endPos + endMarker.size();
            qsizetype z = pageTitle.indexOf(QLatin1String(test.abbreviation));
            // The item's own title may hold the abbreviation: take the one after the start.
            if (z < s)
                z = pageTitle.indexOf(QLatin1String(test.abbreviation), s);
            // Past this test the zone lies at or after the start, so the length taken from the two
            // below cannot be negative.
            if (z < 0)
                continue;
            start = s;
            zone = z;
            zoneName = QLatin1String(test.abbreviation);
            break;
        }
    }

    const qsizetype p = pageTitle.indexOf(itemMarker);
    if (p >= 0) {
        // When the text before the marker is shorter than the site's name, mid() starts past its
        // end and the title is empty.
        result.title = pageTitle.left(p).mid(rules->titleStart - 1);
        QString rest = pageTitle.mid(p + itemMarker.size());
        // The number ends at the end marker; when the title has none, everything after the item
        // marker is kept.
        const qsizetype cut = rest.indexOf(endMarker);
        if (cut >= 0)
            rest.truncate(cut);
        result.itemNumber = rest;
    }

    if (start >= 0) {
        const QDateTime dt = readDateTime(trimSpaces(pageTitle.mid(start, zone - start)));
        // An unreadable time becomes zeroDate(). The zone name is still reported, but the offset
        // is set only for a time that was read.
        result.endTime = dt.isValid() ? dt : zeroDate();
        result.zone = zoneName;
        if (dt.isValid())
            result.endUtcOffset = SiteTimeZones::offsetOf(zoneName);
    } else {
        result.endTime = QDateTime::currentDateTime();
        // offsetFromUtc() counts seconds; divided by 60 it gives minutes, so one hour east of UTC
        // is 60.
        result.endUtcOffset = result.endTime.offsetFromUtc() / 60;
    }
    // Made from the final endTime in each case, so text and value agree, also for the current time
    // and the zero date.
    result.endTimeText = generalDateText(result.endTime);
    return result;
}

}
