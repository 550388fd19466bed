// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestFolder.h"
#include "query/CountryCategories.h"
#include "query/SiteConfig.h"

#include <QtTest>

// Checks the category tables and category page names that are looked up by country code. Two of
// the tests are data-driven: a _data slot declares typed columns and adds rows, and Qt Test then
// runs the slot of the same name once per row. Registering CodeName as a metatype lets a whole
// code and name pair be one column value. The domain named in a table's first row is an argument
// of the lookup, so the tests vary it separately from the country code.
Q_DECLARE_METATYPE(CodeName)

class tst_CountryCategories : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void tables_data();
    void tables();
    void rowOneFollowsTheCurrentDomain();
    void categoryPage_data();
    void categoryPage();

private:
    // Built with the test object and shared by its slots, so it exists before initTestCase runs.
    TestFolder m_folder;
};

void tst_CountryCategories::initTestCase()
{
    // A failure here keeps Qt Test from running the other test functions.
    QVERIFY(m_folder.isValid());
}

void tst_CountryCategories::tables_data()
{
    // "code" selects the table, while "current" only selects the domain passed along with it.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("first");
    QTest::addColumn<CodeName>("second");
    QTest::addColumn<CodeName>("last");

    QTest::newRow("AU") << "AU"
                        << "AU" << 25 << "All Categories (ebay.com.au)"
                        << CodeName { "353", "Antiques & Art" }
                        << CodeName { "99", "Lots More..." };
    // Expects the same table as the AU row, so this lookup must ignore case, unlike the one in
    // categoryPage.
    QTest::newRow("au is upper-cased")
        << "au"
        << "AU" << 25 << "All Categories (ebay.com.au)" << CodeName { "353", "Antiques & Art" }
        << CodeName { "99", "Lots More..." };
    QTest::newRow("CA") << "CA"
                        << "CA" << 32 << "All Categories (ebay.ca)"
                        << CodeName { "20081", "Antiques" } << CodeName { "99", "Everything Else" };
    QTest::newRow("DE has no catch-all row")
        << "DE"
        << "DE" << 33 << "Alle Kategorien (ebay.de)" << CodeName { "353", "Antiquitäten & Kunst" }
        << CodeName { "281", "Uhren & Schmuck" };
    QTest::newRow("IT") << "IT"
                        << "IT" << 20 << "Tutte le categorie (ebay.it)"
                        << CodeName { "353", "Arte e Antiquariato" }
                        << CodeName { "99", "Altre categorie" };
    QTest::newRow("UK") << "UK"
                        << "UK" << 27 << "All Categories (ebay.co.uk)"
                        << CodeName { "353", "Antiques & Art" }
                        << CodeName { "99", "Everything Else" };
    QTest::newRow("row one names the current domain, not the table's")
        << "IT"
        << "CA" << 20 << "Tutte le categorie (ebay.ca)" << CodeName { "353", "Arte e Antiquariato" }
        << CodeName { "99", "Altre categorie" };
    // With 0 rows the remaining columns are only fillers, because tables() returns before it
    // compares them.
    QTest::newRow("US has none") << "US"
                                 << "US" << 0 << "" << CodeName() << CodeName();
    QTest::newRow("empty has none") << ""
                                    << "US" << 0 << "" << CodeName() << CodeName();
    QTest::newRow("unknown has none") << "FR"
                                      << "US" << 0 << "" << CodeName() << CodeName();
}

void tst_CountryCategories::tables()
{
    QFETCH(QString, code);
    QFETCH(QString, current);
    QFETCH(int, rows);
    QFETCH(QString, first);
    QFETCH(CodeName, second);
    QFETCH(CodeName, last);
    // The domain is the one the caller names; the shipped one of the current country here.
    static const QHash<QString, QString> domains { { "US", "ebay.com" }, { "AU", "ebay.com.au" },
        { "CA", "ebay.ca" }, { "IT", "ebay.it" }, { "DE", "ebay.de" }, { "UK", "ebay.co.uk" } };
    // value() gives an empty string for an unlisted key, so "current" must be one of the six codes
    // above.
    const QVector<CodeName> table = Func_GetCountryCategories(code, domains.value(current));
    QCOMPARE(table.size(), rows);
    // first(), at(1) and last() must not be called on an empty vector.
    if (rows == 0)
        return;
    QCOMPARE(table.first().code, QString("-1"));
    QCOMPARE(table.first().name, first);
    QCOMPARE(table.at(1), second);
    QCOMPARE(table.last(), last);
    // Codes are text but must parse as integers, which "-1" in row one also does. The failing code
    // is printed because the data row's name alone would not tell which entry broke.
    for (const CodeName& row : table) {
        bool ok = false;
        row.code.toInt(&ok);
        QVERIFY2(ok, qPrintable(row.code));
        QVERIFY(!row.name.isEmpty());
    }
}

void tst_CountryCategories::rowOneFollowsTheCurrentDomain()
{
    QCOMPARE(Func_GetCountryCategories("AU", "ebay.com.au").first().name,
        QString("All Categories (ebay.com.au)"));
    // The domain is expected back unchanged in the brackets, port included, even though it belongs
    // to no country.
    QCOMPARE(Func_GetCountryCategories("CA", "ebay.example:8080").first().name,
        QString("All Categories (ebay.example:8080)"));
    // Blanks before commas are part of the names.
    QCOMPARE(Func_GetCountryCategories("UK", "ebay.co.uk").at(3),
        (CodeName { "267", "Books , Comics & Magazines" }));
    // Index 7 counts the "-1" row as 0. QString decodes the literal as UTF-8, so the umlaut
    // compares equal only if this source is stored in that encoding.
    QCOMPARE(Func_GetCountryCategories("DE", "ebay.de").at(7), (CodeName { "267", "Bücher" }));
}

void tst_CountryCategories::categoryPage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("page");
    QTest::newRow("US") << "US"
                        << "bwn2c.1";
    QTest::newRow("AU") << "AU"
                        << "bwn2c.2";
    QTest::newRow("CA") << "CA"
                        << "bwn2c.3";
    QTest::newRow("DE") << "DE"
                        << "bwn2c.4";
    QTest::newRow("IT") << "IT"
                        << "bwn2c.5";
    QTest::newRow("UK") << "UK"
                        << "bwn2c.6";
    // Lower case matches no country here and gets the US page, whereas the table lookup accepts
    // "au".
    QTest::newRow("au is compared exactly") << "au"
                                            << "bwn2c.1";
    QTest::newRow("empty") << ""
                           << "bwn2c.1";
}

void tst_CountryCategories::categoryPage()
{
    QFETCH(QString, code);
    QFETCH(QString, page);
    QCOMPARE(Func_GetCategoryPage(code), page);
}

// Runs without a GUI application object, so no display is needed.
QTEST_GUILESS_MAIN(tst_CountryCategories)
#include "tst_countrycategories.moc"
