// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "shell/KeywordList.h"

#include <QtTest>

// Checks how the keyword list is read from and written to bwn2_keywords.txt, one keyword a line. A
// TestFolder supplies the place where KeywordList finds the file, so each test creates one before
// it reads or writes. Reading fills the list object, while writing is static and touches the file
// alone, so a round trip has to read the file back before the list can be compared. The failure
// test also needs a ScriptedDialogs, which takes the messages that a failed read or write shows.
class tst_KeywordList : public QObject {
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void roundTrip();
    void failuresKeepTheList();
};

void tst_KeywordList::read_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("keywords");

    QTest::newRow("empty line skipped")
        << QByteArray("coins\r\n\r\nstamps\r\n") << QStringList { "coins", "stamps" };
    QTest::newRow("only empty lines") << QByteArray("\r\n\r\n") << QStringList {};
    QTest::newRow("empty file") << QByteArray() << QStringList {};
    // Only a line without any characters is skipped: three spaces are a keyword, and the spaces
    // around "old coins" survive.
    QTest::newRow("lines not trimmed, spaces are a keyword")
        << QByteArray(" old coins \r\n   \r\n") << QStringList { " old coins ", "   " };
    // The last keyword counts although no line end follows it.
    QTest::newRow("LF line ends and no final line end")
        << QByteArray("a\nb") << QStringList { "a", "b" };
    QTest::newRow("non-Latin text")
        << QByteArray("M\xc3\xbcnzen\r\n") << QStringList { QString::fromUtf8("M\xc3\xbcnzen") };
}

void tst_KeywordList::read()
{
    KeywordList list;
    QFETCH(QByteArray, content);
    QFETCH(QStringList, keywords);
    TestFolder folder;
    // The reader takes no path, so the file has to be in the test folder under this exact name.
    folder.writeFile(QStringLiteral("bwn2_keywords.txt"), content);
    QVERIFY(list.Sub_ReadKeywordFile());
    QCOMPARE(list.Func_GetKeywordList(), keywords);
}

void tst_KeywordList::roundTrip()
{
    KeywordList keywords;
    TestFolder folder;
    const QStringList words { "lionel trains", "  spaced  ", "Zinn & Blei" };
    QVERIFY(KeywordList::Sub_WriteKeywordFile(words.join(QStringLiteral("\r\n"))));
    QFile file(folder.file(QStringLiteral("bwn2_keywords.txt")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Joining three words gives two line ends; the third, after the last word, is added by the
    // writer.
    QCOMPARE(file.readAll(), QByteArray("lionel trains\r\n  spaced  \r\nZinn & Blei\r\n"));
    QVERIFY(keywords.Sub_ReadKeywordFile());
    QCOMPARE(keywords.Func_GetKeywordList(), words);
}

void tst_KeywordList::failuresKeepTheList()
{
    KeywordList keywords;
    TestFolder folder;
    ScriptedDialogs dialogs;
    folder.writeFile(QStringLiteral("bwn2_keywords.txt"), "kept\r\n");
    // The list must hold something first, or the test could not tell a kept list from an emptied
    // one.
    QVERIFY(keywords.Sub_ReadKeywordFile());

    // A folder in place of the file can be neither read nor replaced, even as root.
    const QString path = folder.file(QStringLiteral("bwn2_keywords.txt"));
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkdir(path));
    QVERIFY(!keywords.Sub_ReadKeywordFile());
    // The failed read must not clear or change what the earlier read brought in.
    QCOMPARE(keywords.Func_GetKeywordList(), QStringList { "kept" });
    QCOMPARE(dialogs.lastMessage().title, QStringLiteral("Keyword List Not Read"));
    QVERIFY(dialogs.lastMessage().text.contains(path));

    QVERIFY(!KeywordList::Sub_WriteKeywordFile(QStringLiteral("new")));
    QCOMPARE(dialogs.lastMessage().title, QStringLiteral("Keyword List Not Saved"));
    // One message for each of the two failures, and none from the successful read at the start.
    QCOMPARE(dialogs.messages().size(), 2);
}

// No windows are needed, because the messages go to ScriptedDialogs instead of real boxes.
QTEST_GUILESS_MAIN(tst_KeywordList)
#include "tst_keywordlist.moc"
