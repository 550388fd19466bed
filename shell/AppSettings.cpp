// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AppSettings.h"

#include "shell/ProgramInfo.h"
#include "shell/Translations.h"

#include <QSettings>

namespace {

// Keeps the user's choices as text in one QSettings store, with each key placed under "Settings/"
// by readValue and writeValue. Checking is done mainly on reading: a getter that finds a missing
// or unusable text answers with its default, so callers need no error path. Setters write at once
// to the QSettings object, and sync pushes the pending changes to permanent storage.
const QString keyCountry = QStringLiteral("ebaycountry");
const QString keyOtherItems = QStringLiteral("ViewSellersOtherItems");
const QString keyFeedback = QStringLiteral("ViewSellersFeedback");
const QString keyAlertMinutes = QStringLiteral("AlertMinutes");
constexpr int DefaultAlertMinutes = 10;
const QString keySiteProfile = QStringLiteral("SiteProfile");
const QString keyLanguage = QStringLiteral("Language");

}

// The program title is part of the store's name, so a changed title would start with an empty set
// of choices.
AppSettings::AppSettings()
    : m_settings(std::make_unique<QSettings>(QStringLiteral("Bidwren"), ProgramInfo::title()))
{
}

// Defined here because unique_ptr needs the complete QSettings type to delete it, and the header
// only declares that class.
AppSettings::~AppSettings() = default;

QString AppSettings::readValue(const QString& key) const
{
    return m_settings->value(QStringLiteral("Settings/") + key).toString();
}

void AppSettings::writeValue(const QString& key, const QString& value)
{
    m_settings->setValue(QStringLiteral("Settings/") + key, value);
}

// Only "0" and "1" are ever written; anything else counts as missing.
int AppSettings::readBox(const QString& key) const
{
    const QString value = readValue(key).trimmed();
    // A missing value reads as 1, so a box never touched starts ticked.
    return value == QLatin1String("0") ? 0 : 1;
}

const QStringList& AppSettings::countries()
{
    // The first entry doubles as the default of ebayCountry, so reordering the list changes that
    // default.
    static const QStringList list { QStringLiteral("United States"), QStringLiteral("Australia"),
        QStringLiteral("Canada"), QStringLiteral("Italy"), QStringLiteral("Germany"),
        QStringLiteral("United Kingdom") };
    return list;
}

QString AppSettings::ebayCountry() const
{
    const QString value = readValue(keyCountry);
    return countries().contains(value) ? value : countries().first();
}

void AppSettings::setEbayCountry(const QString& country)
{
    writeValue(keyCountry, country);
}

int AppSettings::viewSellersOtherItems() const
{
    return readBox(keyOtherItems);
}

void AppSettings::setViewSellersOtherItems(int state)
{
    writeValue(keyOtherItems, QString::number(state ? 1 : 0));
}

int AppSettings::viewSellersFeedback() const
{
    return readBox(keyFeedback);
}

void AppSettings::setViewSellersFeedback(int state)
{
    writeValue(keyFeedback, QString::number(state ? 1 : 0));
}

int AppSettings::alertMinutes() const
{
    bool ok = false;
    const int minutes = readValue(keyAlertMinutes).trimmed().toInt(&ok);
    // Out-of-range text falls back to the default instead of being clamped: a stored "1441" reads
    // as 10, while setAlertMinutes(1441) stores 1440. A stored "0" is valid and stays 0.
    return ok && minutes >= 0 && minutes <= MaxAlertMinutes ? minutes : DefaultAlertMinutes;
}

void AppSettings::setAlertMinutes(int minutes)
{
    writeValue(keyAlertMinutes, QString::number(qBound(0, minutes, MaxAlertMinutes)));
}

QString AppSettings::siteProfile() const
{
    const QString id = readValue(keySiteProfile).trimmed();
    return id == QLatin1String("classic") ? id : QStringLiteral("today");
}

void AppSettings::setSiteProfile(const QString& profileId)
{
    writeValue(keySiteProfile, profileId);
}

QString AppSettings::language() const
{
    const QString code = readValue(keyLanguage).trimmed();
    // An unknown code reads as the empty string, the same answer as when nothing was chosen.
    return Translations::isKnown(code) ? code : QString();
}

void AppSettings::setLanguage(const QString& code)
{
    writeValue(keyLanguage, code);
}

QByteArray AppSettings::layout(const QString& key) const
{
    // A key never written gives empty text, which decodes to an empty array.
    return QByteArray::fromBase64(readValue(key).trimmed().toLatin1());
}

void AppSettings::setLayout(const QString& key, const QByteArray& state)
{
    writeValue(key, QString::fromLatin1(state.toBase64()));
}

void AppSettings::sync()
{
    m_settings->sync();
}
