// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestFolder.h"
#include "shell/AppSettings.h"

#include <QSettings>
#include <QtTest>

// Checks what AppSettings returns when nothing is stored, after values have been set, and when the
// stored text is not valid. Each test first creates a TestFolder, which moves the settings into a
// folder of its own. Each access uses a new AppSettings object, so a value has to pass through the
// store to be seen again. A plain QSettings object on the same store serves as the second way in,
// to read the stored form or to plant bad values.
class tst_AppSettings : public QObject {
    Q_OBJECT
private slots:
    void defaults();
    void roundTrip();
    void invalidValuesFallBack_data();
    void invalidValuesFallBack();
};

void tst_AppSettings::defaults()
{
    TestFolder folder;
    QCOMPARE(AppSettings().ebayCountry(), QStringLiteral("United States"));
    QCOMPARE(AppSettings().viewSellersOtherItems(), 1);
    QCOMPARE(AppSettings().viewSellersFeedback(), 1);
}

void tst_AppSettings::roundTrip()
{
    TestFolder folder;
    AppSettings().setEbayCountry(QStringLiteral("Germany"));
    AppSettings().setViewSellersOtherItems(1);
    // Zero differs from the default of 1, so reading it back proves that the value was really
    // stored.
    AppSettings().setViewSellersFeedback(0);
    // Writes pending changes out before the store is read by other means.
    AppSettings().sync();
    QCOMPARE(AppSettings().ebayCountry(), QStringLiteral("Germany"));
    QCOMPARE(AppSettings().viewSellersOtherItems(), 1);
    QCOMPARE(AppSettings().viewSellersFeedback(), 0);

    // Stored per user under the program title, section "Settings", as decimal text.
    QSettings raw(QStringLiteral("Bidwren"), QStringLiteral("Bidwren 2.0"));
    // Shows that the test works on the folder's settings and not on those of the user running it.
    QVERIFY(raw.fileName().startsWith(folder.settingsPath()));
    QCOMPARE(
        raw.value(QStringLiteral("Settings/ebaycountry")).toString(), QStringLiteral("Germany"));
    QCOMPARE(
        raw.value(QStringLiteral("Settings/ViewSellersFeedback")).toString(), QStringLiteral("0"));
}

void tst_AppSettings::invalidValuesFallBack_data()
{
    // The box column is text because the store holds text, which allows values such as "yes" that
    // no setter would write.
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("expectedCountry");
    QTest::addColumn<int>("expectedBox");
    QTest::newRow("empty") << ""
                           << ""
                           << "United States" << 1;
    QTest::newRow("unknown country, word") << "France"
                                           << "yes"
                                           << "United States" << 1;
    // Country names must match in case too, and a box accepts only 0 or 1, so "2" gives the
    // default.
    QTest::newRow("wrong case") << "germany"
                                << "2"
                                << "United States" << 1;
    QTest::newRow("valid") << "Italy"
                           << "0"
                           << "Italy" << 0;
}

void tst_AppSettings::invalidValuesFallBack()
{
    QFETCH(QString, country);
    QFETCH(QString, box);
    TestFolder folder;
    {
        // The inner block destroys this object before AppSettings reads; QSettings writes out
        // unsaved changes when it is destroyed.
        QSettings raw(QStringLiteral("Bidwren"), QStringLiteral("Bidwren 2.0"));
        raw.setValue(QStringLiteral("Settings/ebaycountry"), country);
        raw.setValue(QStringLiteral("Settings/ViewSellersOtherItems"), box);
    }
    QTEST(AppSettings().ebayCountry(), "expectedCountry");
    QTEST(AppSettings().viewSellersOtherItems(), "expectedBox");
}

QTEST_GUILESS_MAIN(tst_AppSettings)
#include "tst_appsettings.moc"
