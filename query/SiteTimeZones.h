// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QTimeZone>

#include <optional>

// The time zones of the six eBay sites: the abbreviations their page titles print, each site's
// usual zone, and the real moment of an end time given in a site's own time.
namespace SiteTimeZones {

// Minutes east of UTC of an abbreviation the sites print ("PST", "MESZ", "AEDT", ...); nothing
// for one not known.
std::optional<int> offsetOf(const QString& abbreviation);

// The abbreviation a country's site prints for an offset ("PDT" for US and -420); empty when the
// site has none for it.
QString abbreviationOf(const QString& countryCode, int offsetMinutes);

// The usual zone of a country's site (US Pacific, CA Eastern, UK London, DE and IT Central
// European, AU Sydney); the US zone for any other code.
QTimeZone siteZone(const QString& countryCode);

// The country whose eBay domain (country code -> domain) serves the address; empty for none.
QString countryOfAddress(const QString& address, const QHash<QString, QString>& domains);

// "UTC+01:00".
QString offsetText(int offsetMinutes);

// Ends given in site time, turned into moments. Keeps the offsets of the zones per hour, as a
// long list asks for the same few hours again and again.
class EndMoments {
public:
    // The moment (ms since the epoch) of a site time with its offset, or without one at the
    // offset the country's usual zone has at that time. 0 for an invalid time.
    qint64 moment(const QDateTime& siteTime, std::optional<int> offset, const QString& country);
    // The offset used for a site time without its own.
    int usualOffset(const QDateTime& siteTime, const QString& country);

private:
    struct Zone {
        QTimeZone zone;
        QHash<qint64, int> offsets; // by the site's hour (Julian day * 24 + hour)
    };
    QHash<QString, Zone> m_zones;
};

// Moments shown as the computer's local wall-clock time, the offset found once per hour.
class LocalTimes {
public:
    // The local date and time of a moment, as the date and time of the result (it is marked
    // as UTC so that nothing converts it again).
    QDateTime wallClock(qint64 msecs);

private:
    QHash<qint64, qint64> m_offsets;
};

}
