// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/SiteTimeZones.h"

#include <QUrl>

namespace {

// Converts between zone abbreviations, offsets in minutes east of UTC, and moments in milliseconds
// since 1970. Two tables drive it: one reads the abbreviations, the other describes each country's
// site and also serves to tell the country from an address. The two classes at the end turn site
// times into moments and moments into local clock times, and both remember offsets by the hour to
// spare repeated zone lookups.
struct ZoneName {
    const char* abbreviation;
    int minutes;
};

// What the sites print, with the North American and Australian zones the sites' sellers use.
const ZoneName zoneNames[] = {
    { "PST", -480 },
    { "PDT", -420 },
    { "MST", -420 },
    { "MDT", -360 },
    { "CST", -360 },
    { "CDT", -300 },
    { "EST", -300 },
    { "EDT", -240 },
    { "AST", -240 },
    { "ADT", -180 },
    { "NST", -210 },
    { "NDT", -150 },
    { "AKST", -540 },
    { "AKDT", -480 },
    { "HST", -600 },
    { "GMT", 0 },
    { "UTC", 0 },
    { "WET", 0 },
    { "BST", 60 },
    { "WEST", 60 },
    { "IST", 60 },
    { "CET", 60 },
    { "MEZ", 60 },
    { "CEST", 120 },
    { "MESZ", 120 },
    { "EET", 120 },
    { "EEST", 180 },
    { "AWST", 480 },
    { "ACST", 570 },
    { "ACDT", 630 },
    { "AEST", 600 },
    { "AEDT", 660 },
    { "AEDST", 660 },
};

struct SiteZone {
    const char* code;
    const char* zoneId;
    int standardMinutes; // when the system has no zone data
    const char* abbreviations[2]; // standard, summer
    int summerMinutes;
};

const SiteZone siteZones[] = {
    { "US", "America/Los_Angeles", -480, { "PST", "PDT" }, -420 },
    { "CA", "America/Toronto", -300, { "EST", "EDT" }, -240 },
    { "UK", "Europe/London", 0, { "GMT", "BST" }, 60 },
    { "DE", "Europe/Berlin", 60, { "MEZ", "MESZ" }, 120 },
    { "IT", "Europe/Rome", 60, { "CET", "CEST" }, 120 },
    { "AU", "Australia/Sydney", 600, { "AEST", "AEDT" }, 660 },
};

const SiteZone& siteOf(const QString& code)
{
    for (const SiteZone& z : siteZones) {
        if (code == QLatin1String(z.code))
            return z;
    }
    // An unknown or empty code gets the first row, so the US must stay first in the table.
    return siteZones[0];
}

}

namespace SiteTimeZones {

std::optional<int> offsetOf(const QString& abbreviation)
{
    // Blanks and letter case do not matter: " pdt " gives -420.
    const QString name = abbreviation.trimmed().toUpper();
    for (const ZoneName& z : zoneNames) {
        if (name == QLatin1String(z.abbreviation))
            return z.minutes;
    }
    return std::nullopt;
}

QString abbreviationOf(const QString& countryCode, int offsetMinutes)
{
    const SiteZone& site = siteOf(countryCode);
    if (offsetMinutes == site.standardMinutes)
        return QLatin1String(site.abbreviations[0]);
    if (offsetMinutes == site.summerMinutes)
        return QLatin1String(site.abbreviations[1]);
    // An offset the site does not use has no name: for DE, 120 gives "MESZ" but 180 gives an empty
    // text.
    return QString();
}

QTimeZone siteZone(const QString& countryCode)
{
    const SiteZone& site = siteOf(countryCode);
    const QTimeZone zone(QByteArray(site.zoneId));
    // The fallback is a fixed offset in seconds, -28800 for the US, and knows no summer time.
    return zone.isValid() ? zone : QTimeZone(site.standardMinutes * 60);
}

QString countryOfAddress(const QString& address, const QHash<QString, QString>& domains)
{
    const QUrl url(address);
    QString authority = url.host().toLower();
    // A port written in the address becomes part of the name compared, so such an address matches
    // only a domain that carries the same port.
    if (url.port() >= 0)
        authority += QLatin1Char(':') + QString::number(url.port());
    if (authority.isEmpty())
        return QString();
    QString best;
    qsizetype bestLength = 0;
    for (const SiteZone& site : siteZones) {
        const QString code = QLatin1String(site.code);
        const QString domain = domains.value(code).toLower();
        if (domain.isEmpty() || domain.size() <= bestLength)
            continue;
        // The whole domain, not the end of a longer name ("myebay.com").
        const bool matches = authority == domain
            || (authority.endsWith(domain)
                && authority.at(authority.size() - domain.size() - 1) == QLatin1Char('.'));
        if (matches) {
            best = code;
            bestLength = domain.size();
        }
    }
    return best;
}

QString offsetText(int offsetMinutes)
{
    // The sign is written separately, since the remainder of a negative number would be negative
    // too. -210 splits into 3 and 30 and gives "UTC-03:30".
    const int a = qAbs(offsetMinutes);
    return QStringLiteral("UTC%1%2:%3")
        .arg(offsetMinutes < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(a / 60, 2, 10, QLatin1Char('0'))
        .arg(a % 60, 2, 10, QLatin1Char('0'));
}

qint64 EndMoments::moment(
    const QDateTime& siteTime, std::optional<int> offset, const QString& country)
{
    // Zero stands for no known end time.
    if (!siteTime.isValid())
        return 0;
    // An offset given by the caller comes before the one worked out from the country's zone.
    const int minutes = offset ? *offset : usualOffset(siteTime, country);
    // The site's wall clock read as if it were UTC, less the offset.
    const qint64 asUtc = QDateTime(siteTime.date(), siteTime.time(), Qt::UTC).toMSecsSinceEpoch();
    // For 10:00 at -480 minutes, subtracting the negative offset adds eight hours and gives 18:00
    // UTC.
    return asUtc - qint64(minutes) * 60000;
}

int EndMoments::usualOffset(const QDateTime& siteTime, const QString& country)
{
    auto zone = m_zones.find(country);
    if (zone == m_zones.end())
        zone = m_zones.insert(country, { siteZone(country), {} });
    const QDate date = siteTime.date();
    const int hour = siteTime.time().hour();
    // One entry for each hour of the site's clock; minutes are dropped here and in the lookup
    // below, so all times within an hour share one offset.
    const qint64 key = date.toJulianDay() * 24 + hour;
    const auto found = zone->offsets.constFind(key);
    if (found != zone->offsets.constEnd())
        return *found;
    const QDateTime there(date, QTime(hour, 0), zone->zone);
    const int minutes
        = there.isValid() ? there.offsetFromUtc() / 60 : siteOf(country).standardMinutes;
    zone->offsets.insert(key, minutes);
    return minutes;
}

QDateTime LocalTimes::wallClock(qint64 msecs)
{
    // Rounds down to the full hour, also before 1970. For -1 the remainder becomes 3599999 and the
    // hour -3600000; a plain remainder would round up to 0.
    const qint64 hour = msecs - (((msecs % 3600000) + 3600000) % 3600000);
    auto found = m_offsets.constFind(hour);
    if (found == m_offsets.constEnd())
        found = m_offsets.insert(
            hour, qint64(QDateTime::fromMSecsSinceEpoch(hour).offsetFromUtc()) * 1000);
    // The moment is shifted by the local offset and labelled UTC, so date and time read as the
    // local clock without another zone lookup. The result is for display: its own milliseconds are
    // no longer the real moment.
    return QDateTime::fromMSecsSinceEpoch(msecs + *found, Qt::UTC);
}

}
