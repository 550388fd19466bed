// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/CurrentCountry.h"

#include "query/HostSettings.h"

namespace {

// Keeps one country code for the whole run in a function-local static, which the setters write and
// code() and domain() read. currentCode() returns a reference, so assigning to its result changes
// the shared value.
QString& currentCode()
{
    static QString code = QStringLiteral("US");
    return code;
}

}

QString CurrentCountry::code()
{
    return currentCode();
}

QString CurrentCountry::domain()
{
    const QString& c = currentCode();
    // Only an empty code falls back to "US" here; a code the host settings don't know gives an
    // empty domain.
    return HostSettings::domain(c.isEmpty() ? QStringLiteral("US") : c);
}

void CurrentCountry::setFromCountryName(const QString& name)
{
    static const struct {
        const char* name;
        const char* code;
    } countries[] = {
        { "United States", "US" },
        { "Australia", "AU" },
        { "Canada", "CA" },
        { "Italy", "IT" },
        { "Germany", "DE" },
        { "United Kingdom", "UK" },
    };
    for (const auto& c : countries) {
        // The match is exact, so "canada" in lower case ends up as "US".
        if (name == QLatin1String(c.name)) {
            currentCode() = QLatin1String(c.code);
            return;
        }
    }
    currentCode() = QStringLiteral("US");
}

void CurrentCountry::setCode(const QString& code)
{
    // The code is stored unchecked, even when empty; ensureCode() is what turns an empty one into
    // "US" for good.
    currentCode() = code;
}

QString CurrentCountry::ensureCode()
{
    if (currentCode().isEmpty())
        currentCode() = QStringLiteral("US");
    return currentCode();
}
