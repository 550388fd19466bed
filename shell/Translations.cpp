// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <array>

namespace {

const QString english = QStringLiteral("en");

// The languages the windows can speak, each named in its own words; English first, as the
// source texts' language.
struct Language {
    const char* code;
    const char* name;
};
constexpr Language languages[] = { { "en", "English" }, { "de", "Deutsch" }, { "it", "Italiano" } };

// The translators in force, owned by the application; replaced on the next install().
std::array<QPointer<QTranslator>, 2> installed;

void removeInstalled()
{
    for (QPointer<QTranslator>& translator : installed) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        translator = nullptr;
    }
}

// Loads one catalogue ("bidwren", "qtbase") for the locale's language from the folder.
QTranslator* load(const QLocale& locale, const QString& catalogue, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, catalogue, QStringLiteral("_"), folder)
        && QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}

// The locale whose language the windows speak: the desktop's for "", else the chosen one; an
// unknown code counts as "".
QLocale localeFor(const QString& code)
{
    if (!code.isEmpty() && Translations::isKnown(code))
        return QLocale(code);
    return QLocale::system();
}

}

namespace Translations {

QList<Choice> choices()
{
    QList<Choice> list { { QString(), QCoreApplication::translate("Translations", "System") } };
    for (const Language& language : languages)
        list.append({ QLatin1String(language.code), QLatin1String(language.name) });
    return list;
}

bool isKnown(const QString& code)
{
    if (code.isEmpty())
        return true;
    for (const Language& language : languages) {
        if (code == QLatin1String(language.code))
            return true;
    }
    return false;
}

QStringList translatedLanguages()
{
    QStringList codes;
    for (const Language& language : languages) {
        if (QLatin1String(language.code) != english)
            codes.append(QLatin1String(language.code));
    }
    return codes;
}

QString folder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
}

QString install(const QString& code, const QString& programTranslations)
{
    removeInstalled();
    const QLocale locale = localeFor(code);
    // The first of the locale's languages that the program speaks decides; English needs none.
    for (const QString& language : locale.uiLanguages()) {
        const QString name = QLocale(language).name().section(QLatin1Char('_'), 0, 0);
        if (name == english)
            return english;
        if (!translatedLanguages().contains(name))
            continue;
        const QLocale chosen(name);
        installed[0] = load(chosen, QStringLiteral("bidwren"), programTranslations);
        if (!installed[0])
            return english;
        installed[1] = load(
            chosen, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        return name;
    }
    return english;
}

}
