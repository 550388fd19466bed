// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The languages the program's windows speak, and the loading of their texts. English is the
// language of the source texts; German and Italian are for the users of the German and Italian
// sites. A text without a translation shows in English.
namespace Translations {

// One entry of the Tools tab's language choice: the code kept in the settings ("" follows the
// desktop) and the name shown, each language in its own words.
struct Choice {
    QString code;
    QString name;
};
QList<Choice> choices();
// Whether the code is one of the choices; "" (the desktop's language) is.
bool isKnown(const QString& code);

// The languages that have translations, besides English.
QStringList translatedLanguages();

// Where the program's translation files lie: "translations" beside the programs.
QString folder();

// Installs the program's and Qt's own translations (dialog buttons) for the chosen language
// into the running application, replacing those installed before. Returns the language whose
// texts now show: "de", "it", or "en" when there is no translation for it.
QString install(const QString& code, const QString& programTranslations = folder());

}
