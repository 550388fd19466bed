// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindowFixture.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "WaitUntil.h"
#include "app/frm_bwn2_NewMain.h"
#include "manage/frm_EditKeywords.h"
#include "search/KeywordBox.h"
#include "shell/KeywordList.h"
#include "shell/LinkLabel.h"
#include "shell/PageRenderer.h"
#include "shell/Twips.h"
#include "shell/WebEngineEnvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

namespace {

// Drives the search keyword box of the real main window and checks that the entries of the box,
// its text line and the keyword file on disk agree. Each test starts the program anew in its own
// folder with the same keyword file, and messages are caught by ScriptedDialogs. The growth tests
// call Sub_AddKeywordToList() directly. The editor tests emit the label's click, which returns
// only after the editor has closed, so they set up a ModalWatcher beforehand and work the editor
// from its callback. For the failure tests the keyword file is made unwritable.
QStringList entries(const QComboBox* box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

}

class tst_KeywordBox : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void growth_data();
    void growth();
    void growsWithEveryNewText();
    void editorShowsListAndPlacement();
    void editorCancel();
    void editorSave();
    void editorSaveFails();
    void addFailsKeepsText();

private:
    QByteArray keywordFile() const;
    void writeKeywordFile(const QByteArray& content) const;
    // Replaces the keyword file by a directory, so that writing it fails even for root.
    void blockKeywordFile() const;

    // Declared in the order in which init() creates them, so that destruction, like cleanup(),
    // takes the program first and the folder last.
    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<MainWindowFixture> m_program;
    // Not owned: it comes from m_program->start() and is set to null when the program is deleted.
    const MainControls* m_w = nullptr;
};

void tst_KeywordBox::init()
{
    m_folder = std::make_unique<TestFolder>();
    QVERIFY(m_folder->isValid());
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_program = std::make_unique<MainWindowFixture>();
    // Written before the program starts, because the box is filled at the start. The blank line is
    // deliberate: it gives no entry but stays in the file, so its disappearance shows that the
    // file was rewritten.
    writeKeywordFile("gold coin\r\nSilver Dollar\r\n\r\nstamps\r\n");
    m_w = m_program->start();
    QVERIFY(m_w);
    QCOMPARE(entries(m_w->cboKeywords), (QStringList { "gold coin", "Silver Dollar", "stamps" }));
    QCOMPARE(m_w->cboKeywords->currentText(), QStringLiteral("gold coin"));
    // Drops messages from the start of the program, so that tests see only their own.
    m_dialogs->clear();
}

void tst_KeywordBox::cleanup()
{
    // The program goes first, while the dialogs and the folder it runs with still exist.
    m_program.reset();
    m_w = nullptr;
    m_dialogs.reset();
    m_folder.reset();
}

QByteArray tst_KeywordBox::keywordFile() const
{
    QFile f(KeywordList::filePath());
    // A file that cannot be opened gives a text of its own, so it is not mistaken for an empty
    // file.
    if (!f.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return f.readAll();
}

void tst_KeywordBox::writeKeywordFile(const QByteArray& content) const
{
    // The bytes are given as they are to stand in the file, line ends included. The name has to be
    // that of KeywordList::filePath(), from which keywordFile() reads.
    m_folder->writeFile(QStringLiteral("bwn2_keywords.txt"), content);
}

void tst_KeywordBox::blockKeywordFile() const
{
    // The file has to go first, since mkdir() fails while the name is taken.
    QVERIFY(QFile::remove(KeywordList::filePath()));
    QVERIFY(QDir().mkdir(KeywordList::filePath()));
}

// Texts are compared exactly: another letter case or a space at either end makes a new entry,
// which goes to the front. Adding one rewrites the file from the entries, so the blank line in the
// middle is lost; a known text leaves the file as it was, byte for byte.
void tst_KeywordBox::growth_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QByteArray>("file");
    const QByteArray unchanged = "gold coin\r\nSilver Dollar\r\n\r\nstamps\r\n";
    QTest::newRow("new text first")
        << "old  postcards"
        << QStringList { "old  postcards", "gold coin", "Silver Dollar", "stamps" }
        << QByteArray("old  postcards\r\ngold coin\r\nSilver Dollar\r\nstamps\r\n");
    QTest::newRow("known text") << "Silver Dollar"
                                << QStringList { "gold coin", "Silver Dollar", "stamps" }
                                << unchanged;
    QTest::newRow("other letter case is new")
        << "silver dollar"
        << QStringList { "silver dollar", "gold coin", "Silver Dollar", "stamps" }
        << QByteArray("silver dollar\r\ngold coin\r\nSilver Dollar\r\nstamps\r\n");
    QTest::newRow("surrounding spaces are new")
        << " stamps " << QStringList { " stamps ", "gold coin", "Silver Dollar", "stamps" }
        << QByteArray(" stamps \r\ngold coin\r\nSilver Dollar\r\nstamps\r\n");
    QTest::newRow("quotes, markup, non-Latin")
        << QStringLiteral("\"<b>硬币</b>\" & 'münze'")
        << QStringList { QStringLiteral("\"<b>硬币</b>\" & 'münze'"), "gold coin", "Silver Dollar",
               "stamps" }
        << QStringLiteral("\"<b>硬币</b>\" & 'münze'\r\ngold coin\r\nSilver Dollar\r\nstamps\r\n")
               .toUtf8();
    // The empty text becomes a blank first line of the file but no entry, so the box shows the
    // same three entries as before.
    QTest::newRow("empty text: blank first line")
        << "" << QStringList { "gold coin", "Silver Dollar", "stamps" }
        << QByteArray("\r\ngold coin\r\nSilver Dollar\r\nstamps\r\n");
}

// The text line ends up on the typed text if that is in the list: "Silver Dollar" stays although
// it is the second entry. The empty text is not in the list, so the line shows "gold coin" after
// the refill.
void tst_KeywordBox::growth()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, list);
    QFETCH(QByteArray, file);
    // Sets only the text line; the list does not change until the next call.
    m_w->cboKeywords->setEditText(typed);
    m_w->keywordBox()->Sub_AddKeywordToList();
    QVERIFY2(m_dialogs->messages().isEmpty(), qPrintable(m_dialogs->texts().join('|')));
    QCOMPARE(entries(m_w->cboKeywords), list);
    QCOMPARE(keywordFile(), file);
    // A known text changes nothing, the text line included; else the list is refilled.
    QCOMPARE(m_w->cboKeywords->currentText(), list.contains(typed) ? typed : list.first());
}

void tst_KeywordBox::growsWithEveryNewText()
{
    QStringList expected = entries(m_w->cboKeywords);
    for (int i = 0; i < 30; ++i) {
        const QString text = QStringLiteral("search %1").arg(i);
        m_w->cboKeywords->setEditText(text);
        m_w->keywordBox()->Sub_AddKeywordToList();
        // The newest text is first, so the list ends up running from "search 29" down to "search
        // 0" and then the three original entries: 33, with none dropped.
        expected.prepend(text);
    }
    QCOMPARE(entries(m_w->cboKeywords), expected);
    // A second KeywordList reads the file afresh, which shows that the file holds the same order
    // as the box.
    KeywordList keywords;
    keywords.Sub_ReadKeywordFile();
    QCOMPARE(keywords.Func_GetKeywordList(), expected);
}

void tst_KeywordBox::editorShowsListAndPlacement()
{
    // Away from the screen's corner, so that the placement shows where it is measured from.
    QWidget* main = m_w->window;
    // A maximized window has no free position, so it is restored first. Window changes can take
    // effect late, hence the waiting after each step.
    main->showNormal();
    TRY_VERIFY(!(main->windowState() & Qt::WindowMaximized));
    main->move(120, 80);
    TRY_COMPARE(main->frameGeometry().topLeft(), QPoint(120, 80));
    // Filled in while the editor is open and compared after it has closed.
    QString shown;
    QString title;
    QString label;
    QPoint position;
    bool fixedSize = false;
    ModalWatcher watcher([&](QWidget* window) {
        auto* editor = qobject_cast<frm_EditKeywords*>(window);
        QVERIFY(editor);
        shown = editor->txtKeywords->toPlainText();
        title = editor->windowTitle();
        label = editor->lblKeywords->text();
        position = editor->pos();
        // Equal smallest and largest sizes mean that the user cannot resize the window.
        fixedSize = editor->minimumSize() == editor->maximumSize();
        QCOMPARE(editor->cmdAction[0]->text(), QStringLiteral("Save"));
        QCOMPARE(editor->cmdAction[1]->text(), QStringLiteral("Cancel"));
        // Escape is sent to the text field, which has the focus while typing, and has to close the
        // editor from there; otherwise the emit below would not return.
        QTest::keyClick(editor->txtKeywords, Qt::Key_Escape);
    });
    emit m_w->lblEditKeywords->clicked();
    QCOMPARE(watcher.seen(), 1);
    QCOMPARE(shown, QStringLiteral("gold coin\nSilver Dollar\nstamps"));
    QCOMPARE(title, QStringLiteral("Edit Search Keywords"));
    QCOMPARE(label, QStringLiteral("Keyword List:"));
    QVERIFY(fixedSize);
    // The blank line is still there, so opening and leaving the editor wrote nothing.
    QCOMPARE(keywordFile(), QByteArray("gold coin\r\nSilver Dollar\r\n\r\nstamps\r\n"));
    // Placed from the main window's outer top-left corner.
    const QPoint origin = main->frameGeometry().topLeft();
    // Half the width of the search tabs plus 100 twips to the right of the corner, and 400 twips
    // below it, each converted to pixels.
    QCOMPARE(position,
        QPoint(origin.x() + m_w->SSTabSearch->width() / 2 + Twips::toPixelsX(100),
            origin.y() + Twips::toPixelsY(400)));
}

void tst_KeywordBox::editorCancel()
{
    ModalWatcher watcher([&](QWidget* window) {
        auto* editor = qobject_cast<frm_EditKeywords*>(window);
        QVERIFY(editor);
        editor->txtKeywords->setPlainText(QStringLiteral("typed but cancelled"));
        // The file changes behind the window's back: the list is still reread afterwards.
        writeKeywordFile("from elsewhere\r\n");
        editor->cmdAction[1]->click();
    });
    emit m_w->lblEditKeywords->clicked();
    QCOMPARE(watcher.seen(), 1);
    QCOMPARE(keywordFile(), QByteArray("from elsewhere\r\n"));
    // Neither the typed text nor the old entries are left: the box is filled from the file even
    // after Cancel.
    QCOMPARE(entries(m_w->cboKeywords), QStringList { "from elsewhere" });
    QVERIFY(m_dialogs->messages().isEmpty());
}

void tst_KeywordBox::editorSave()
{
    ModalWatcher watcher([&](QWidget* window) {
        auto* editor = qobject_cast<frm_EditKeywords*>(window);
        QVERIFY(editor);
        // Blank lines, outer spaces, quotes and markup have to reach the file unchanged. Each line
        // break becomes CR LF and one more is put at the end, so a text that already ends in a
        // line break leaves a blank last line. Blank lines give no entries in the box.
        editor->txtKeywords->setPlainText(
            QStringLiteral("first\n\n  spaced  \n\"quoted\" <b>x</b>\n硬币\n"));
        editor->cmdAction[0]->click();
    });
    emit m_w->lblEditKeywords->clicked();
    QCOMPARE(watcher.seen(), 1);
    QCOMPARE(keywordFile(),
        QStringLiteral("first\r\n\r\n  spaced  \r\n\"quoted\" <b>x</b>\r\n硬币\r\n\r\n").toUtf8());
    QCOMPARE(entries(m_w->cboKeywords),
        (QStringList { "first", "  spaced  ", "\"quoted\" <b>x</b>", QStringLiteral("硬币") }));
    QVERIFY(m_dialogs->messages().isEmpty());
}

void tst_KeywordBox::editorSaveFails()
{
    QString afterSave;
    bool stillOpen = false;
    ModalWatcher watcher([&](QWidget* window) {
        auto* editor = qobject_cast<frm_EditKeywords*>(window);
        QVERIFY(editor);
        editor->txtKeywords->setPlainText(QStringLiteral("precious\nwork"));
        // Done only now, so that the editor has still opened with a readable file.
        blockKeywordFile();
        editor->cmdAction[0]->click();
        // Read straight after Save and before Cancel: a failed save has to leave the window open
        // with the text in it.
        stillOpen = editor->isVisible();
        afterSave = editor->txtKeywords->toPlainText();
        // Save did not close the editor, so Cancel has to, or the emit below would not return.
        editor->cmdAction[1]->click();
    });
    emit m_w->lblEditKeywords->clicked();
    QCOMPARE(watcher.seen(), 1);
    QVERIFY(stillOpen);
    QCOMPARE(afterSave, QStringLiteral("precious\nwork"));
    QVERIFY(!m_dialogs->messages().isEmpty());
    // Only the first message is compared; more may follow it. It has to name the file that could
    // not be written.
    QCOMPARE(m_dialogs->messages().first().title, QStringLiteral("Keyword List Not Saved"));
    QVERIFY(m_dialogs->messages().first().text.contains(KeywordList::filePath()));
}

void tst_KeywordBox::addFailsKeepsText()
{
    blockKeywordFile();
    m_w->cboKeywords->setEditText(QStringLiteral("new search"));
    m_w->keywordBox()->Sub_AddKeywordToList();
    QCOMPARE(m_dialogs->messages().size(), 1);
    QCOMPARE(m_dialogs->lastMessage().title, QStringLiteral("Keyword List Not Saved"));
    // The failed write leaves both as they were: the typed text stays in the line for another try,
    // and it does not become an entry.
    QCOMPARE(m_w->cboKeywords->currentText(), QStringLiteral("new search"));
    QCOMPARE(entries(m_w->cboKeywords), (QStringList { "gold coin", "Silver Dollar", "stamps" }));
}

int main(int argc, char* argv[])
{
    // Qt settles some web engine and graphics settings when the application object is created, so
    // this preparation has to come before it.
    WebEngineEnvironment::prepare();
    QApplication app(argc, argv);
    PageRenderer::choose();
    tst_KeywordBox test;
    // The result is the number of failed tests, which becomes the exit code: 0 means that all
    // passed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keywordbox.moc"
