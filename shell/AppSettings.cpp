#include "shell/AppSettings.h"

#include "shell/ProgramInfo.h"

#include <QSettings>

namespace {

const QString keyCountry = QStringLiteral("ebaycountry");
const QString keyOtherItems = QStringLiteral("ViewSellersOtherItems");
const QString keyFeedback = QStringLiteral("ViewSellersFeedback");

QString readValue(const QString& key)
{
    QSettings settings(QStringLiteral("Bidwren"), ProgramInfo::title());
    settings.beginGroup(QStringLiteral("Settings"));
    return settings.value(key).toString();
}

void writeValue(const QString& key, const QString& value)
{
    QSettings settings(QStringLiteral("Bidwren"), ProgramInfo::title());
    settings.beginGroup(QStringLiteral("Settings"));
    settings.setValue(key, value);
}

// Only "0" and "1" are ever written; anything else counts as missing.
int readBox(const QString& key)
{
    const QString value = readValue(key).trimmed();
    return value == QLatin1String("0") ? 0 : 1;
}

}

const QStringList& AppSettings::countries()
{
    static const QStringList list { QStringLiteral("United States"), QStringLiteral("Australia"),
        QStringLiteral("Canada"), QStringLiteral("Italy"), QStringLiteral("Germany"),
        QStringLiteral("United Kingdom") };
    return list;
}

QString AppSettings::ebayCountry()
{
    const QString value = readValue(keyCountry);
    return countries().contains(value) ? value : countries().first();
}

void AppSettings::setEbayCountry(const QString& country)
{
    writeValue(keyCountry, country);
}

int AppSettings::viewSellersOtherItems()
{
    return readBox(keyOtherItems);
}

void AppSettings::setViewSellersOtherItems(int state)
{
    writeValue(keyOtherItems, QString::number(state ? 1 : 0));
}

int AppSettings::viewSellersFeedback()
{
    return readBox(keyFeedback);
}

void AppSettings::setViewSellersFeedback(int state)
{
    writeValue(keyFeedback, QString::number(state ? 1 : 0));
}

void AppSettings::sync()
{
    QSettings settings(QStringLiteral("Bidwren"), ProgramInfo::title());
    settings.sync();
}
