// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestFolder.h"
#include "shell/AppSettings.h"
#include "shell/Translations.h"

#include <QCoreApplication>
#include <QSettings>
#include <QtTest>

namespace {

// Installs the program's languages and checks which texts are then shown, and that the choice
// survives in the settings. One install() has to switch both the program's catalogue and Qt's own,
// so a test reads a text from each. Translators belong to the whole process, so cleanup() returns
// to English after each test. The settings test writes a code, looks at the raw stored value and
// then reads it back through AppSettings.
QString programTranslations()
{
    return QStringLiteral(BIDWREN_STAGE_DIR "/translations");
}

// Qt's own text of a message box's Yes button.
QString yesButton()
{
    // Context and source text must match Qt's catalogue exactly, ampersand included; otherwise
    // translate() returns the source text. The lookup is made at each call and so follows the
    // language installed at that moment.
    return QCoreApplication::translate("QPlatformTheme", "&Yes");
}

}

class tst_Translations : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void chosenLanguage_data();
    void chosenLanguage();
    void choiceKeptInSettings_data();
    void choiceKeptInSettings();
};

void tst_Translations::cleanup()
{
    Translations::install(QStringLiteral("en"), programTranslations());
}

void tst_Translations::chosenLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("folder");
    // The code that install() reports as in effect, which can differ from the one asked for:
    // German without its files gives "en".
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("system");
    const QString staged = programTranslations();
    // "System" is the same word in German and English, so in this row "&Ja" is what shows the
    // switch; the Italian row differs from English in both texts.
    QTest::newRow("German") << "de" << staged << "de"
                            << "&Ja"
                            << "System";
    QTest::newRow("Italian") << "it" << staged << "it"
                             << "&Sì"
                             << "Sistema";
    QTest::newRow("English") << "en" << staged << "en"
                             << "&Yes"
                             << "System";
    // Without the program's own texts the windows stay wholly English, Qt's buttons too.
    QTest::newRow("German, no files") << "de" << QDir::tempPath() + "/no-such-folder"
                                      << "en"
                                      << "&Yes"
                                      << "System";
}

void tst_Translations::chosenLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, folder);
    QTEST(Translations::install(code, folder), "language");
    QTEST(yesButton(), "yes");
    // Asked after install(), because the names of the choices come in the installed language.
    QTEST(Translations::choices().first().name, "system");
    // A text the catalogue does not hold shows in English, never empty.
    QCOMPARE(QCoreApplication::translate("Translations", "No such text"),
        QStringLiteral("No such text"));

    // Another choice replaces the texts installed before.
    QCOMPARE(Translations::install(QStringLiteral("en"), folder), QStringLiteral("en"));
    // A German or Italian translator left in place would still give its own word here.
    QCOMPARE(yesButton(), QStringLiteral("&Yes"));
}

void tst_Translations::choiceKeptInSettings_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("read");
    QTest::newRow("desktop's") << ""
                               << "";
    QTest::newRow("German") << "de"
                            << "de";
    QTest::newRow("Italian") << "it"
                             << "it";
    QTest::newRow("English") << "en"
                             << "en";
    // Stored as given but read back as the empty choice, the same as in the first row; a code the
    // program does not know must not reach its callers.
    QTest::newRow("unknown") << "fr"
                             << "";
    QTest::newRow("name, not code") << "Deutsch"
                                    << "";
}

void tst_Translations::choiceKeptInSettings()
{
    QFETCH(QString, stored);
    TestFolder folder;
    AppSettings().setLanguage(stored);
    // Reads the value past AppSettings, so writing and reading are checked apart: for "fr" the raw
    // value is "fr" while language() returns an empty text.
    QSettings raw(QStringLiteral("Bidwren"), QStringLiteral("Bidwren 2.0"));
    QCOMPARE(raw.value(QStringLiteral("Settings/Language")).toString(), stored);
    QTEST(AppSettings().language(), "read");
}

// Creates a QCoreApplication without any windows, which is enough for translators and settings.
QTEST_GUILESS_MAIN(tst_Translations)
#include "tst_translations.moc"
