// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestFolder.h"
#include "shell/ResourceFile.h"

#include <QtTest>

namespace {

// Checks how bwn.rsc is read, both as tagged sections that give lists and as key lines that are
// each followed by a value line. The data functions describe small files line by line; the test
// functions write them into a fresh TestFolder, load them and compare the lists, the keys or the
// error text. The two readings meet in one rule: loading the lists also refuses a file whose last
// line is a key name, since that key has no value line. At the end of the list cases the file
// under data is read as well, to show that it holds what is looked up.
QByteArray crlf(const QStringList& lines)
{
    return lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

// A valid file around one section under test; the other sections are minimal.
QStringList withSections(const QStringList& regionSection)
{
    // The site and category entries are what lists() expects to find untouched, whatever follows.
    // An empty regionSection gives a file with no region section at all.
    return QStringList { QStringLiteral("<site>"), QStringLiteral("1"), QStringLiteral("ebay"),
        QStringLiteral("</site>"), QStringLiteral("<ebay_cat>"), QStringLiteral("1"),
        QStringLiteral("267,Books"), QStringLiteral("</ebay_cat>"),
        QStringLiteral("<ebay_country>"), QStringLiteral("1"), QStringLiteral("1,United States"),
        QStringLiteral("</ebay_country>") }
    + regionSection;
}

}

class tst_ResourceFile : public QObject {
    Q_OBJECT
private slots:
    void lists_data();
    void lists();
    void brokenFiles_data();
    void brokenFiles();
    void shippedFileIsValid();
    void keys_data();
    void keys();
};

// Entry i of codes and entry i of names together make the expected region i.
void tst_ResourceFile::lists_data()
{
    QTest::addColumn<QStringList>("regionSection");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("two regions in order")
        << QStringList { "<ebay_region>", "2", "1,Northeast", "2,Midwest", "</ebay_region>" }
        << QStringList { "1", "2" } << QStringList { "Northeast", "Midwest" };
    QTest::newRow("first comma splits, label keeps the rest")
        << QStringList { "<ebay_region>", "1", "5,Books, Movies", "</ebay_region>" }
        << QStringList { "5" } << QStringList { "Books, Movies" };
    // The count sets the size of the list and the closing tag only stops the filling: with 3
    // announced and two given, the third pair stays empty.
    QTest::newRow("early closing tag leaves empty rows")
        << QStringList { "<ebay_region>", "3", "1,A", "2,B", "</ebay_region>" }
        << QStringList { "1", "2", "" } << QStringList { "A", "B", "" };
    // With a count of 1 the line "2,B" is passed over without an error, although it stands before
    // the closing tag.
    QTest::newRow("count decides the end")
        << QStringList { "<ebay_region>", "1", "1,A", "2,B", "</ebay_region>" }
        << QStringList { "1" } << QStringList { "A" };
    // Blanks are ignored in the count but kept in the pair, so the code is " 7 " and not "7".
    QTest::newRow("spaces around the count, parts not trimmed")
        << QStringList { "<ebay_region>", "  1 ", " 7 , Far West ", "</ebay_region>" }
        << QStringList { " 7 " } << QStringList { " Far West " };
    QTest::newRow("second section replaces the first") << QStringList { "<ebay_region>", "1",
        "1,Old", "</ebay_region>", "<ebay_region>", "1", "2,New",
        "</ebay_region>" } << QStringList { "2" } << QStringList { "New" };
    // Such a line still uses up one of the counted rows. Here "nocomma" is row two and gets 3 and
    // West from row one.
    QTest::newRow("line without comma repeats the last pair")
        << QStringList { "<ebay_region>", "2", "3,West", "nocomma", "</ebay_region>" }
        << QStringList { "3", "3" } << QStringList { "West", "West" };
    // Here exclude takes "query" as its value, so the file does not end in a key. With "query"
    // alone after the section it is refused, as brokenFiles_data shows.
    QTest::newRow("key name as the last line is a value line")
        << QStringList { "<ebay_region>", "1", "1,A", "</ebay_region>", "exclude", "query" }
        << QStringList { "1" } << QStringList { "A" };
    // The empty entry makes the file end in two line ends, which gives Comma an empty value line.
    // With just one line end after Comma there would be no value line.
    QTest::newRow("key with an empty value line at the end")
        << QStringList { "<ebay_region>", "1", "1,A", "</ebay_region>", "Comma", "" }
        << QStringList { "1" } << QStringList { "A" };
}

void tst_ResourceFile::lists()
{
    QFETCH(QStringList, regionSection);
    QFETCH(QStringList, codes);
    QFETCH(QStringList, names);
    TestFolder folder;
    folder.writeFile(QStringLiteral("bwn.rsc"), crlf(withSections(regionSection)));

    QString error;
    ResourceLists loaded;
    QVERIFY2(ResourceFile::Sub_LoadResourceLists(loaded, &error), qPrintable(error));
    const QVector<CodeName> regions = loaded.regions;
    // Compared before the loop, since a failed QCOMPARE leaves the function and so keeps at(i)
    // within codes and names.
    QCOMPARE(regions.size(), codes.size());
    for (int i = 0; i < regions.size(); ++i) {
        QCOMPARE(regions.at(i).code, codes.at(i));
        QCOMPARE(regions.at(i).name, names.at(i));
    }
    QCOMPARE(loaded.sites, QStringList { QStringLiteral("ebay") });
    QCOMPARE(loaded.categories.size(), 1);
}

// The reason is only a part of the expected message, so the rest of the wording may change.
void tst_ResourceFile::brokenFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");

    QTest::newRow("missing region section") << crlf(withSections({})) << "<ebay_region> is missing";
    // Opening tags have to match exactly. A tag in capitals, or with a blank after it as in the
    // next row, is not seen, so the section counts as missing.
    QTest::newRow("tag in other case")
        << crlf(withSections({ "<EBAY_REGION>", "1", "1,A", "</ebay_region>" }))
        << "<ebay_region> is missing";
    QTest::newRow("tag with trailing space")
        << crlf(withSections({ "<ebay_region> ", "1", "1,A", "</ebay_region>" }))
        << "<ebay_region> is missing";
    QTest::newRow("count not a number")
        << crlf(withSections({ "<ebay_region>", "two", "1,A", "</ebay_region>" }))
        << "not a whole number";
    // A negative number gets the same message as a word; zero, in the next row, passes as a number
    // but is refused for the empty list.
    QTest::newRow("negative count")
        << crlf(withSections({ "<ebay_region>", "-1", "</ebay_region>" })) << "not a whole number";
    QTest::newRow("empty region list")
        << crlf(withSections({ "<ebay_region>", "0", "</ebay_region>" })) << "has no entry";
    // Too high a count is an error only when no closing tag stops the reading; with the tag, the
    // rows left over stay empty, as in lists_data.
    QTest::newRow("count runs past the end")
        << crlf(withSections({ "<ebay_region>", "5", "1,A" })) << "file ends";
    QTest::newRow("empty file") << QByteArray() << "<site> is missing";
    // The line end after "query" does not count as an empty value line.
    QTest::newRow("key on the last line")
        << crlf(withSections({ "<ebay_region>", "1", "1,A", "</ebay_region>", "query" }))
        << "query is the last line: its value is read past the end";
    QTest::newRow("key on the last line without a line end")
        << withSections({ "<ebay_region>", "1", "1,A", "</ebay_region>", "x", "Comma" })
               .join(QStringLiteral("\r\n"))
               .toUtf8()
        << "Comma is the last line: its value is read past the end";
    // The last line is judged as a key even where a counted row is due: Dollar_Sign stands in the
    // place of row two, yet the message names it as a key.
    QTest::newRow("key on the last line inside a section")
        << crlf(withSections({ "<ebay_region>", "2", "1,A", "Dollar_Sign" }))
        << "Dollar_Sign is the last line";
}

void tst_ResourceFile::brokenFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    TestFolder folder;
    folder.writeFile(QStringLiteral("bwn.rsc"), content);
    QString error;
    ResourceLists loaded;
    QVERIFY(!ResourceFile::Sub_LoadResourceLists(loaded, &error));
    QVERIFY2(error.contains(reason), qPrintable(error));
}

void tst_ResourceFile::shippedFileIsValid()
{
    TestFolder folder;
    // Takes the file out of the test folder, so the first load has to fail on opening it.
    QFile::remove(folder.file(QStringLiteral("bwn.rsc")));
    QString error;
    ResourceLists lists;
    QVERIFY(!ResourceFile::Sub_LoadResourceLists(lists, &error));
    QVERIFY(error.contains(QStringLiteral("cannot be opened")));

    // readLists takes a path, so the file in the source folder can be read directly, not by way of
    // the program folder.
    QVERIFY2(ResourceFile::readLists(
                 TestFolder::sourceDir() + QStringLiteral("/data/bwn.rsc"), lists, &error),
        qPrintable(error));
    for (const char* key :
        { "ebay", "ebay - stores", "ebay - seller", "ebay - buyer", "ebay - item number",
            "half.com", "amazon - auctions", "amazon - zshops", "yahoo - auctions" })
        QVERIFY2(lists.sites.contains(QLatin1String(key)), key);
    // Code and name have to belong to the same entry for this to match.
    QVERIFY(
        lists.categories.contains(CodeName { QStringLiteral("11116"), QStringLiteral("Coins") }));
    const auto keys
        = ResourceFile::readKeys(TestFolder::sourceDir() + QStringLiteral("/data/bwn.rsc"));
    // Only presence is asked for, so a key with an empty value line passes.
    for (const QString& name : ResourceFile::keyNames())
        QVERIFY2(keys.contains(name), qPrintable(name));
    // The value is kept as written: "%26" is not decoded to "&".
    QCOMPARE(keys.value(QStringLiteral("Ampersand")), QStringLiteral("%26"));
}

// A missing key also yields an empty value, so present is needed to tell it from a key whose value
// line is empty.
void tst_ResourceFile::keys_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("present");

    // The first query gets "&a=", the line "x" is passed over, and the second query replaces the
    // value with "&b=".
    QTest::newRow("later occurrence wins")
        << QStringList { "query", "&a=", "x", "query", "&b=" } << "query"
        << "&b=" << true;
    QTest::newRow("empty value line")
        << QStringList { "min_price", "", "max_price", "&hi=" } << "min_price"
        << "" << true;
    // Lines are used up in pairs: exclude takes "query" as its value and reading goes on at
    // category, so query is never met as a key.
    QTest::newRow("value line is never a key")
        << QStringList { "exclude", "query", "category", "&cat=" } << "query"
        << "" << false;
    // Reading the keys just leaves Comma out, while loading the lists reports an error for such an
    // ending.
    QTest::newRow("key on the last line has no value") << QStringList { "x", "Comma" } << "Comma"
                                                       << "" << false;
    QTest::newRow("exact case only") << QStringList { "Query", "&q=" } << "query"
                                     << "" << false;
    QTest::newRow("missing key") << QStringList { "nothing" } << "region"
                                 << "" << false;
}

void tst_ResourceFile::keys()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, present);
    TestFolder folder;
    // No line end is added after the last entry, so a key placed there really is the last line.
    folder.writeFile(QStringLiteral("bwn.rsc"), lines.join(QStringLiteral("\r\n")).toUtf8());
    const auto keys = ResourceFile::Sub_LoadResourceKeys();
    QCOMPARE(keys.contains(key), present);
    QCOMPARE(keys.value(key), value);
}

// No case opens a window, so a core application without a display is enough.
QTEST_GUILESS_MAIN(tst_ResourceFile)
#include "tst_resourcefile.moc"
