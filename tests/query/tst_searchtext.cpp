// SPDX-License-Identifier: GPL-3.0-or-later
#include "QueryTestFiles.h"
#include "TestFolder.h"
#include "query/Mod_bwn1_Search_ebay.h"

#include <QtTest>

using Q = Mod_bwn1_Search_ebay;

// Checks the text steps behind a search address: replacing one character, escaping a table of
// special characters, and shaping words for the plus, any-words and exclude forms. Qt Test pairs a
// test function with the _data function of the same name and runs it once per row, so the rows
// hold the expected behaviour and the bodies just fetch and compare. The special-character rows
// depend on the keys in the shared site configuration, which initTestCase() checks first.
class tst_SearchText : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void replaceAll_data();
    void replaceAll();
    void replaceSpecialChars_data();
    void replaceSpecialChars();
    void wordShapes_data();
    void wordShapes();
    void replaceAllOnHugeText();

private:
    const SiteConfig m_site = queryTestConfig();
};

void tst_SearchText::initTestCase()
{
    // Qt Test runs no test function when this check fails. With empty keys the special-character
    // rows would only show dropped characters, which hides the cause.
    QVERIFY(!m_site.characterKey(0).isEmpty());
}

void tst_SearchText::replaceAll_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("character");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("expected");

    QTest::newRow("each occurrence") << "a&b&c" << QChar('&') << "%26"
                                     << "a%26b%26c";
    QTest::newRow("none") << "abc" << QChar('&') << "%26"
                          << "abc";
    QTest::newRow("empty text") << "" << QChar('&') << "%26"
                                << "";
    QTest::newRow("at both ends") << "&a&" << QChar('&') << "%26"
                                  << "%26a%26";
    // The expected text follows from a search that moves on by at least one character. In a&&b the
    // first & goes at index 1, the second slides into its place, and the search continues at index
    // 2.
    QTest::newRow("empty replacement: two adjacent lose only the first")
        << "a&&b" << QChar('&') << ""
        << "a&b";
    QTest::newRow("empty replacement: three adjacent keep one") << "&&&" << QChar('&') << ""
                                                                << "&";
    QTest::newRow("empty replacement: apart") << "a&b&c" << QChar('&') << ""
                                              << "abc";
    QTest::newRow("replacement starting with its character") << "a&b&" << QChar('&') << "&x"
                                                             << "a&xb&x";
    QTest::newRow("single-character replacement of itself") << "&&" << QChar('&') << "&"
                                                            << "&&";
    // The search has to resume behind the inserted text: x& holds the character itself, so
    // resuming inside it would never end.
    QTest::newRow("replacement holding its character later ends") << "&&" << QChar('&') << "x&"
                                                                  << "x&x&";
    QTest::newRow("replacement holding its character twice") << "a,b" << QChar(',') << ",,"
                                                             << "a,,b";
}

void tst_SearchText::replaceAll()
{
    QFETCH(QString, text);
    QFETCH(QChar, character);
    QFETCH(QString, replacement);
    QFETCH(QString, expected);
    QCOMPARE(Q::Func_ReplaceAll(text, character, replacement), expected);
}

void tst_SearchText::replaceSpecialChars_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << "red shoes"
                           << "red shoes";
    // The table is applied entry by entry to the whole text: & becomes <and>, then the later
    // entries for < and > turn that into %3Cand%3E. With & behind them, <and> would stay bare.
    QTest::newRow("later characters of a replacement are replaced again") << "a&b"
                                                                          << "a%3Cand%3Eb";
    QTest::newRow("every character in table order")
        << "&\"!^()+=~{}[]|\\:;'<>,?`"
        << "%3Cand%3E%22%21%5E%28%29%2B%3D%7E%7B%7D%5B%5D%7C%5C%3A%3B%27%3C%3E%2C%3F%60";
    // The codes put in contain %, so an entry for % after the others would escape them a second
    // time.
    QTest::newRow("percent passes") << "100%"
                                    << "100%";
    QTest::newRow("missing key drops the character") << "$5"
                                                     << "5";
    // One of the two stays, as in the replaceAll rows with an empty replacement.
    QTest::newRow("missing key: adjacent pair keeps one") << "$$5"
                                                          << "$5";
    QTest::newRow("non-ASCII passes") << "Münzen €"
                                      << "Münzen €";
}

void tst_SearchText::replaceSpecialChars()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(Q::Func_ReplaceSpecialChars(m_site, text), expected);
}

void tst_SearchText::wordShapes_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("spaces") << "plus"
                            << "a b c"
                            << "a+b+c";
    QTest::newRow("two spaces") << "plus"
                                << "a  b"
                                << "a++b";
    QTest::newRow("leading space") << "plus"
                                   << " a"
                                   << "+a";
    QTest::newRow("any words") << "any"
                               << "a+b+c"
                               << "(a,b,c)";
    // Each plus becomes one comma and none are merged, which leaves an empty middle entry.
    QTest::newRow("any words, doubled plus") << "any"
                                             << "a++b"
                                             << "(a,,b)";
    QTest::newRow("any words, leading plus") << "any"
                                             << "+a"
                                             << "(,a)";
    QTest::newRow("any words, empty") << "any"
                                      << ""
                                      << "()";
    QTest::newRow("exclude keeps spaces") << "exclude"
                                          << "green tea"
                                          << "-(green tea)";
    QTest::newRow("exclude empty") << "exclude"
                                   << ""
                                   << "-()";
}

void tst_SearchText::wordShapes()
{
    QFETCH(QString, function);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // Any text other than plus or any ends up in Func_ExcludeText, so a new function name needs
    // its own branch.
    if (function == "plus")
        QCOMPARE(Q::Func_SpacesToPlus(text), expected);
    else if (function == "any")
        QCOMPARE(Q::Func_AnyWordsText(text), expected);
    else
        QCOMPARE(Q::Func_ExcludeText(text), expected);
}

void tst_SearchText::replaceAllOnHugeText()
{
    // Compares sizes alone: x& doubles the 200000 characters, and an empty replacement skips one
    // character after each removal, so half of them stay.
    const QString text(200000, QChar('&'));
    QCOMPARE(Q::Func_ReplaceAll(text, '&', "x&").size(), 400000);
    QCOMPARE(Q::Func_ReplaceAll(text, '&', "").size(), 100000);
}

QTEST_GUILESS_MAIN(tst_SearchText)
#include "tst_searchtext.moc"
