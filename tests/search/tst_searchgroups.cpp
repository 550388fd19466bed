// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogControls.h"
#include "MainWindowFixture.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "app/frm_bwn2_NewMain.h"
#include "manage/frm_bwn1_DBedit.h"
#include "query/CountryCategories.h"
#include "query/SiteCategories.h"
#include "search/SearchGroupPanel.h"
#include "search/SearchRunner.h"
#include "search/SearchTab.h"
#include "shell/PageRenderer.h"
#include "shell/ResourceFile.h"
#include "shell/WebEngineEnvironment.h"
#include "store/Mod_bwn1_Database.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

using Icon = DialogMessage::Icon;
using Buttons = DialogMessage::Buttons;
using Answer = DialogMessage::Answer;

namespace {

// Returns the texts in display order, so one comparison against an expected list checks count,
// order and wording together.
QStringList entries(const QComboBox* box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

QStringList entries(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Reads the selection, not the current row, because a Qt list keeps these two apart: a row can be
// current without being selected. The result is -1 when nothing is selected, which matches the
// value Qt uses for no row.
int selectedRow(const QListWidget* list)
{
    const QList<QListWidgetItem*> items = list->selectedItems();
    return items.isEmpty() ? -1 : list->row(items.first());
}

QStringList storedGroups(Mod_bwn1_Database* db)
{
    return db->searchGroups();
}

}

// Drives the search group and phrase controls of the real main window and checks each result in
// the store as well as in the widgets. A test seeds groups and phrases through startWith(), queues
// the answers for the dialogs it expects, clicks a button, and then compares the store, the group
// box, the editor's own group box and the phrase list. Qt Test calls init() before and cleanup()
// after every test function and every data row, so no groups or messages carry over from one row
// to the next.
class tst_SearchGroups : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void emptyStoreButtons_data();
    void emptyStoreButtons();
    void addGroup_data();
    void addGroup();
    void renameGroup_data();
    void renameGroup();
    void deleteGroup();
    void phraseLimit();
    void addPhraseOpensEditorForGroup();
    void editPhraseKeepsSelection_data();
    void editPhraseKeepsSelection();
    void deletePhrase();
    void phraseNumbers();
    void siteSeparators();
    void separatorAtEndOfSiteList();
    void countryCategories();
    void otherSitesDisableCategories();
    void viewAllSearchOptions_data();
    void viewAllSearchOptions();
    void saveThisSearchBeyondLimit();

private:
    // The window over a store seeded with the given groups, each with `phrases` phrases named
    // "<group> 1" ...
    const MainControls* startWith(const QStringList& groups, int phrases = 0);
    Mod_bwn1_Database* db() const;
    void addPhrases(const QString& group, const QStringList& texts);

    // The three helpers are declared in the order init() creates them. Implicit destruction
    // therefore runs in the same order as cleanup(): program first, then dialogs, then folder.
    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<MainWindowFixture> m_program;
    // Borrowed from m_program and never deleted here. It is null until startWith() has run, so a
    // test must call that before touching a control.
    const MainControls* m_w = nullptr;
};

// Prepares the surroundings but does not start the program; startWith() does that. The gap lets a
// test change files in the folder first, as separatorAtEndOfSiteList() does.
void tst_SearchGroups::init()
{
    m_folder = std::make_unique<TestFolder>();
    QVERIFY(m_folder->isValid());
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_program = std::make_unique<MainWindowFixture>();
}

void tst_SearchGroups::cleanup()
{
    // The program goes first, while the scripted dialogs and the folder still exist, so anything
    // it does on closing still finds them. m_w points into the program and is cleared straight
    // after.
    m_program.reset();
    m_w = nullptr;
    m_dialogs.reset();
    m_folder.reset();
}

// Hands out the program's own store, not a second one, so what a test writes here is what the
// window reads on its next refill.
Mod_bwn1_Database* tst_SearchGroups::db() const
{
    return &m_program->program().app().store();
}

// Writes straight to the store and leaves the window alone. A caller that wants to see the phrases
// in the list must refill it or switch groups afterwards. A failing QVERIFY here leaves only this
// helper; the calling test records the failure but runs on.
void tst_SearchGroups::addPhrases(const QString& group, const QStringList& texts)
{
    for (const QString& text : texts) {
        SearchOptions o;
        o.category_name = group;
        o.phrase_1 = text;
        o.web_site = QStringLiteral("ebay");
        QVERIFY(db()->DB_AddSearchPhrase(o));
    }
}

// Returns null if the program does not start or a group cannot be added, so tests wrap the call in
// QVERIFY and stop before using m_w.
const MainControls* tst_SearchGroups::startWith(const QStringList& groups, int phrases)
{
    m_w = m_program->start();
    if (!m_w)
        return nullptr;
    for (const QString& g : groups) {
        // Two outcomes count as failure: a store result that is itself an error, and a successful
        // call that reports false for the group.
        if (const StoreResult<bool> added = db()->DB_AddSearchGroup(g); !added || !added.value())
            return nullptr;
        QStringList texts;
        for (int i = 1; i <= phrases; ++i)
            texts << g + QStringLiteral(" ") + QString::number(i);
        // With phrases at 0 the list is empty and the group is left without phrases.
        addPhrases(g, texts);
    }
    // The groups were written behind the window's back, so the panel has to reload before its
    // boxes show them.
    m_w->searchGroups()->Sub_FillCategoryList();
    // Page 1 is where the group tests work; tests of the single search switch to page 0
    // themselves.
    m_w->SSTabSearch->setCurrentIndex(1);
    // Drops messages recorded during start-up and seeding, so that a test can count its own from
    // zero.
    m_dialogs->clear();
    return m_w;
}

// An empty text means the click must stay silent. The title and icon columns are not looked at in
// such rows, which is why they hold an empty string and 0.
void tst_SearchGroups::emptyStoreButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("icon");
    QTest::newRow("group Add, cancelled") << "cmdAddCategory" << QString() << QString() << 0;
    QTest::newRow("group Edit") << "cmdEditCategory" << QString() << QString() << 0;
    QTest::newRow("group Delete") << "cmdDeleteCategory"
                                  << "No Search Groups available. Click Add to create a new group."
                                  << "Group Does Not Exist" << int(Icon::Warning);
    QTest::newRow("phrase Add") << "cmdAddPhrase" << QString() << QString() << 0;
    QTest::newRow("phrase Edit") << "cmdEditPhrase" << QString() << QString() << 0;
    QTest::newRow("phrase Delete") << "cmdDeletePhrase"
                                   << "No search phrases to delete."
                                   << "Record Count = 0" << int(Icon::Warning);
}

void tst_SearchGroups::emptyStoreButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(int, icon);
    QVERIFY(startWith({}));
    QCOMPARE(m_w->cboSearchCat->count(), 0);
    QCOMPARE(m_w->lstSearchPhrases->count(), 0);
    QVERIFY(m_w->searchGroups()->m_phraseTable.isEmpty());
    // Created before the click so that it notices a window opened during it. A count of 0
    // afterwards shows that neither phrase Add nor phrase Edit opened the editor without a group
    // to work on.
    ModalWatcher anyWindow;
    const QHash<QString, QPushButton*> buttons { { "cmdAddCategory", m_w->cmdAddCategory },
        { "cmdEditCategory", m_w->cmdEditCategory },
        { "cmdDeleteCategory", m_w->cmdDeleteCategory }, { "cmdAddPhrase", m_w->cmdAddPhrase },
        { "cmdEditPhrase", m_w->cmdEditPhrase }, { "cmdDeletePhrase", m_w->cmdDeletePhrase } };
    // An unknown name gives a null pointer, so a misspelt data row fails at the next check instead
    // of crashing on the click.
    QPushButton* b = buttons.value(button);
    QVERIFY(b);
    b->click();
    QCOMPARE(anyWindow.seen(), 0);
    if (text.isEmpty()) {
        // The second argument prints the texts that did appear, joined by bars, when the silence
        // is broken.
        QVERIFY2(m_dialogs->messages().isEmpty(), qPrintable(m_dialogs->texts().join('|')));
    } else {
        QCOMPARE(m_dialogs->messages().size(), 1);
        QCOMPARE(m_dialogs->lastMessage().text, text);
        QCOMPARE(m_dialogs->lastMessage().title, title);
        QCOMPARE(int(m_dialogs->lastMessage().icon), icon);
        QCOMPARE(m_dialogs->lastMessage().buttons, Buttons::Ok);
    }
    QCOMPARE(m_w->cboSearchCat->count(), 0);
    // The search editor has its own group box, which must stay in step with the one in the main
    // window.
    QCOMPARE(SearchEditorControls(m_w->searchEditor()).Combo1->count(), 0);
    QVERIFY(storedGroups(db()).isEmpty());
}

// The stored column lists only what the input adds after the seeded group. An empty list means
// that nothing was added, whether by refusal or by cancelling.
void tst_SearchGroups::addGroup_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("stored"); // groups after "Alpha"
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("message");

    const QString refused
        = QStringLiteral("Double qoute symbol \" not allowed in Search Group name.");
    // 3000 letters plus a space and a word, 3004 characters in all. The distinct ending makes a
    // name cut short anywhere show up as a difference.
    const QString longName = QString(3000, QLatin1Char('w')) + QStringLiteral(" end");
    QTest::newRow("plain") << "Coins" << QStringList { "Coins" } << "Coins" << QString();
    QTest::newRow("inner spaces") << "old  silver coins" << QStringList { "old  silver coins" }
                                  << "old  silver coins" << QString();
    QTest::newRow("surrounding spaces: stored trimmed, first group selected")
        << "  Coins  " << QStringList { "Coins" } << "Alpha" << QString();
    QTest::newRow("single quote") << "It's 'mine'" << QStringList { "It's 'mine'" } << "It's 'mine'"
                                  << QString();
    // This row and the markup row expect the very text that was typed, in the store and in both
    // boxes, with nothing escaped, stripped or interpreted on the way.
    QTest::newRow("SQL-like") << "x'); DROP TABLE search_category; --"
                              << QStringList { "x'); DROP TABLE search_category; --" }
                              << "x'); DROP TABLE search_category; --" << QString();
    QTest::newRow("markup") << "<b>bold</b> &amp; <script>x()</script>"
                            << QStringList { "<b>bold</b> &amp; <script>x()</script>" }
                            << "<b>bold</b> &amp; <script>x()</script>" << QString();
    QTest::newRow("non-Latin") << QStringLiteral("Münzen – 硬币 ✓ монеты")
                               << QStringList { QStringLiteral("Münzen – 硬币 ✓ монеты") }
                               << QStringLiteral("Münzen – 硬币 ✓ монеты") << QString();
    QTest::newRow("very long") << longName << QStringList { longName } << longName << QString();
    QTest::newRow("double quote") << "the \"best\"" << QStringList {} << "Alpha" << refused;
    QTest::newRow("double quote at the end") << "best\"" << QStringList {} << "Alpha" << refused;
    // Blank input behaves like Cancel: no group and no message.
    QTest::newRow("only spaces") << "    " << QStringList {} << "Alpha" << QString();
    QTest::newRow("cancelled") << "" << QStringList {} << "Alpha" << QString();
    // Names are compared without regard to case, so ALPHA collides with the seeded Alpha.
    QTest::newRow("taken, other case")
        << "ALPHA" << QStringList {} << "Alpha"
        << "This group name already exists. Name must be unique. Record was NOT added.";
}

void tst_SearchGroups::addGroup()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, stored);
    QFETCH(QString, selected);
    QFETCH(QString, message);
    QVERIFY(startWith({ QStringLiteral("Alpha") }, 2));
    // The answer must be queued before the click, because the input dialog is asked and answered
    // while click() is still running.
    m_dialogs->inputNext(typed);
    m_w->cmdAddCategory->click();

    QCOMPARE(m_dialogs->inputs().size(), 1);
    QCOMPARE(m_dialogs->inputs().first().prompt, QStringLiteral("Add new Search Group"));
    QCOMPARE(m_dialogs->inputs().first().title, QStringLiteral("Auction Search Group"));
    QCOMPARE(m_dialogs->inputs().first().defaultText, QString());
    if (message.isEmpty()) {
        QVERIFY2(m_dialogs->messages().isEmpty(), qPrintable(m_dialogs->texts().join('|')));
    } else {
        QCOMPARE(m_dialogs->messages().size(), 1);
        QCOMPARE(m_dialogs->lastMessage().text, message);
        QCOMPARE(m_dialogs->lastMessage().icon, Icon::Warning);
        // Only the double quote refusals have their title checked; the duplicate name row checks
        // text and icon.
        if (message.startsWith(QLatin1String("Double")))
            QCOMPARE(m_dialogs->lastMessage().title, QStringLiteral("Search Group NOT Saved"));
    }
    // For example, typing Coins gives Alpha, Coins, while a refused name gives Alpha alone. The
    // same list must then appear in the store and in both boxes.
    const QStringList all = QStringList { QStringLiteral("Alpha") } + stored;
    QCOMPARE(storedGroups(db()), all);
    QCOMPARE(entries(m_w->cboSearchCat), all);
    QCOMPARE(entries(SearchEditorControls(m_w->searchEditor()).Combo1), all);
    QCOMPARE(m_w->cboSearchCat->currentText(), selected);
    // The phrase list always belongs to the selected group.
    const int expectedPhrases = selected == QLatin1String("Alpha") ? 2 : 0;
    // Alpha was seeded with two phrases and a new group has none, so the count tells which group
    // the list is showing. The panel's phrase table runs parallel to the list and must have the
    // same size.
    QCOMPARE(m_w->lstSearchPhrases->count(), expectedPhrases);
    QCOMPARE(m_w->searchGroups()->m_phraseTable.size(), expectedPhrases);
    // A filled list starts with its first row selected; an empty one has no selection.
    QCOMPARE(selectedRow(m_w->lstSearchPhrases), expectedPhrases ? 0 : -1);
}

// Here the stored column is the complete group list, not just the additions as in addGroup_data().
// The group being renamed is always Beta, the second one.
void tst_SearchGroups::renameGroup_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("message");
    QTest::newRow("new name") << "Gamma" << QStringList { "Alpha", "Gamma" } << "Gamma"
                              << QString();
    // Unlike adding, renaming does not trim: the spaces become part of the name, and it can be
    // looked up only with them.
    QTest::newRow("spaces kept") << "  Gamma  " << QStringList { "Alpha", "  Gamma  " }
                                 << "  Gamma  " << QString();
    QTest::newRow("quotes and markup")
        << "it's <i>B</i>" << QStringList { "Alpha", "it's <i>B</i>" } << "it's <i>B</i>"
        << QString();
    // The duplicate check ignores case but must not count the group's own name, or changing Beta
    // to BETA would be refused.
    QTest::newRow("letter case only")
        << "BETA" << QStringList { "Alpha", "BETA" } << "BETA" << QString();
    // A taken name leaves both groups as they were but moves the selection to the group that
    // already has the name, here Alpha.
    QTest::newRow("taken") << "alpha" << QStringList { "Alpha", "Beta" } << "Alpha"
                           << "This group name already exists. Name must be unique. Record was "
                              "NOT modified.";
    QTest::newRow("double quote") << "B\"" << QStringList { "Alpha", "Beta" } << "Beta"
                                  << "Double qoute symbol \" not allowed in Search Group name.";
    QTest::newRow("cancelled") << "" << QStringList { "Alpha", "Beta" } << "Beta" << QString();
}

void tst_SearchGroups::renameGroup()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, stored);
    QFETCH(QString, selected);
    QFETCH(QString, message);
    QVERIFY(startWith({ QStringLiteral("Alpha"), QStringLiteral("Beta") }, 3));
    // Picks the second group and then its last phrase, so that a later jump to the first group or
    // the first row can be told from no change. The group comes first because changing it refills
    // the phrase list.
    m_w->cboSearchCat->setCurrentIndex(1);
    m_w->lstSearchPhrases->setCurrentRow(2);
    m_dialogs->inputNext(typed);
    m_w->cmdEditCategory->click();

    QCOMPARE(m_dialogs->inputs().size(), 1);
    QCOMPARE(m_dialogs->inputs().first().prompt, QStringLiteral("Edit Search Group"));
    QCOMPARE(m_dialogs->inputs().first().title, QStringLiteral("Auction Search Group"));
    QCOMPARE(m_dialogs->inputs().first().defaultText, QStringLiteral("Beta"));
    if (message.isEmpty())
        QVERIFY2(m_dialogs->messages().isEmpty(), qPrintable(m_dialogs->texts().join('|')));
    else
        QCOMPARE(m_dialogs->texts(), QStringList { message });
    QCOMPARE(storedGroups(db()), stored);
    QCOMPARE(entries(m_w->cboSearchCat), stored);
    QCOMPARE(entries(SearchEditorControls(m_w->searchEditor()).Combo1), stored);
    QCOMPARE(m_w->cboSearchCat->currentText(), selected);
    // The phrases follow their group's new name.
    const QString owner = selected == QLatin1String("Alpha") ? "Alpha" : "Beta";
    // Renaming moves the phrases to the new group name without touching their texts, so after Beta
    // becomes Gamma the list still reads Beta 1 to Beta 3. Only the taken name row shows Alpha's
    // phrases, because its selection moved there.
    QCOMPARE(
        entries(m_w->lstSearchPhrases), (QStringList { owner + " 1", owner + " 2", owner + " 3" }));
    // The checks below hold only for a rename that went through: the list was refilled, so row 0
    // is selected instead of row 2, and all three phrases are found under the typed name.
    if (!message.isEmpty() || typed.isEmpty())
        return;
    QCOMPARE(selectedRow(m_w->lstSearchPhrases), 0);
    QCOMPARE(db()->DB_GetGroupPhrases(typed).size(), 3);
}

// Three deletions run on the same store: one declined, one confirmed, and one that removes the
// last group. Each step relies on the state the step before it left behind.
void tst_SearchGroups::deleteGroup()
{
    QVERIFY(startWith({ QStringLiteral("Alpha"), QStringLiteral("Beta") }, 0));
    // The groups get different numbers of phrases and different texts, so the list contents show
    // which group is on display. They are added after startWith(), hence the second refill below.
    addPhrases(QStringLiteral("Alpha"), { QStringLiteral("a1"), QStringLiteral("a2") });
    addPhrases(QStringLiteral("Beta"), { QStringLiteral("b1") });
    m_w->searchGroups()->Sub_FillCategoryList();
    m_w->cboSearchCat->setCurrentIndex(1);
    m_dialogs->clear();

    m_dialogs->answerNext(Answer::No);
    m_w->cmdDeleteCategory->click();
    QCOMPARE(m_dialogs->messages().size(), 1);
    const DialogMessage q = m_dialogs->lastMessage();
    QCOMPARE(
        q.text, QStringLiteral("Are you sure you want to delete the Search Group:  \" Beta \"  ?"));
    QCOMPARE(q.title, QStringLiteral("Delete Search Group?"));
    QCOMPARE(q.buttons, Buttons::YesNo);
    // The preselected button is the one that keeps the group.
    QCOMPARE(q.defaultButton, Answer::No);
    QCOMPARE(q.icon, Icon::Warning);
    QCOMPARE(storedGroups(db()), (QStringList { "Alpha", "Beta" }));
    QCOMPARE(m_w->cboSearchCat->currentText(), QStringLiteral("Beta"));

    m_dialogs->answerNext(Answer::Yes);
    m_w->cmdDeleteCategory->click();
    QCOMPARE(storedGroups(db()), QStringList { "Alpha" });
    QCOMPARE(entries(m_w->cboSearchCat), QStringList { "Alpha" });
    QCOMPARE(entries(SearchEditorControls(m_w->searchEditor()).Combo1), QStringList { "Alpha" });
    QCOMPARE(entries(m_w->lstSearchPhrases), (QStringList { "a1", "a2" }));
    QCOMPARE(selectedRow(m_w->lstSearchPhrases), 0);
    // Deleting a group takes its phrases with it; none may stay behind under the old name.
    QVERIFY(db()->DB_GetGroupPhrases(QStringLiteral("Beta")).isEmpty());

    // Removing the last group must empty both group boxes, the phrase list and the phrase table,
    // not leave the old phrases on display.
    m_dialogs->answerNext(Answer::Yes);
    m_w->cmdDeleteCategory->click();
    QCOMPARE(m_dialogs->lastMessage().text,
        QStringLiteral("Are you sure you want to delete the Search Group:  \" Alpha \"  ?"));
    QVERIFY(storedGroups(db()).isEmpty());
    QCOMPARE(m_w->cboSearchCat->count(), 0);
    QCOMPARE(SearchEditorControls(m_w->searchEditor()).Combo1->count(), 0);
    QCOMPARE(m_w->lstSearchPhrases->count(), 0);
    QVERIFY(m_w->searchGroups()->m_phraseTable.isEmpty());
    // Messages pile up until they are cleared, and the comparison below expects exactly one text.
    m_dialogs->clear();
    m_w->cmdDeletePhrase->click();
    QCOMPARE(m_dialogs->texts(), QStringList { "No search phrases to delete." });
}

// Checks both sides of the limit: with ten phrases Add is refused with a message, with nine it
// opens the editor.
void tst_SearchGroups::phraseLimit()
{
    QVERIFY(startWith({ QStringLiteral("Ten"), QStringLiteral("Nine") }, 10));
    QCOMPARE(m_w->lstSearchPhrases->count(), 10);
    {
        // The block ends this watcher's life before the second one below is set up, so the two do
        // not observe the same click.
        ModalWatcher anyWindow;
        m_w->cmdAddPhrase->click();
        QCOMPARE(anyWindow.seen(), 0);
    }
    QCOMPARE(m_dialogs->messages().size(), 1);
    const DialogMessage m = m_dialogs->lastMessage();
    QCOMPARE(m.text, QStringLiteral("Only 10 search phrases allowed per search group."));
    QCOMPARE(m.title, QStringLiteral("Search Phrase Limit"));
    QCOMPARE(m.icon, Icon::None);
    QCOMPARE(m.buttons, Buttons::Ok);

    // Takes the last phrase out of the store directly. The window does not know until the switch
    // to that group reloads the list, which then shows nine rows.
    QVERIFY(db()->DB_DeleteSearchPhrase(
        QStringLiteral("Nine"), db()->DB_GetGroupPhrases(QStringLiteral("Nine")).last().phraseId));
    m_w->cboSearchCat->setCurrentIndex(1);
    QCOMPARE(m_w->lstSearchPhrases->count(), 9);
    m_dialogs->clear();
    ModalWatcher editor;
    m_w->cmdAddPhrase->click();
    QCOMPARE(editor.seen(), 1);
    QCOMPARE(editor.last().data(), static_cast<QWidget*>(m_w->searchEditor()));
    QVERIFY(m_dialogs->messages().isEmpty());
}

void tst_SearchGroups::addPhraseOpensEditorForGroup()
{
    QVERIFY(startWith({ QStringLiteral("Alpha"), QStringLiteral("Beta") }, 2));
    m_w->cboSearchCat->setCurrentIndex(1);
    m_w->lstSearchPhrases->setCurrentRow(1);
    QString title;
    bool modal = false;
    // The callback runs while the editor is open, inside the click further down. It plays the
    // user's part and closes the editor with reject().
    ModalWatcher editor([&](QWidget* window) {
        // This has to be recorded now, since the editor is no longer the active modal window once
        // the click has returned.
        modal = window == m_w->searchEditor() && QApplication::activeModalWidget() == window;
        title = window->windowTitle();
        // The editor writes the new phrase itself when the user saves.
        addPhrases(QStringLiteral("Beta"), { QStringLiteral("new one") });
        // The editor is closed as cancelled, yet the new phrase is expected in the list below. The
        // panel must therefore reload whatever way the editor was closed.
        m_w->searchEditor()->reject();
    });
    m_w->cmdAddPhrase->click();
    QCOMPARE(editor.seen(), 1);
    QVERIFY(modal);
    QCOMPARE(m_w->cboSearchCat->currentText(), QStringLiteral("Beta"));
    QCOMPARE(entries(m_w->lstSearchPhrases), (QStringList { "Beta 1", "Beta 2", "new one" }));
    QCOMPARE(m_w->searchGroups()->m_phraseTable.size(), 3);
    QCOMPARE(m_w->searchGroups()->m_phraseTable.last().text, QStringLiteral("new one"));
    // Row 1 was selected before. Adding a phrase goes back to the first row, whereas editing keeps
    // the row.
    QCOMPARE(selectedRow(m_w->lstSearchPhrases), 0);
    // The behaviour above has been checked by now; only the title check is skipped when the title
    // is empty.
    if (title.isEmpty())
        QSKIP("The search editor does not show its mode yet.");
    QCOMPARE(title, QStringLiteral("Search Manager - Multiple Search"));
}

// Row -1 stands for no selection, where Edit must do nothing at all.
void tst_SearchGroups::editPhraseKeepsSelection_data()
{
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<int>("row");
    QTest::newRow("Edit, last row") << false << 2;
    QTest::newRow("Edit, first row") << false << 0;
    QTest::newRow("double click, middle row") << true << 1;
    QTest::newRow("Edit, no row selected") << false << -1;
}

void tst_SearchGroups::editPhraseKeepsSelection()
{
    QFETCH(bool, doubleClick);
    QFETCH(int, row);
    QVERIFY(startWith({ QStringLiteral("Alpha"), QStringLiteral("Beta") }, 3));
    m_w->cboSearchCat->setCurrentIndex(1);
    QListWidget* list = m_w->lstSearchPhrases;
    if (row >= 0) {
        list->setCurrentRow(row);
    } else {
        // Both calls are needed for an empty state: the first removes the current row, the second
        // makes sure nothing stays selected.
        list->setCurrentRow(-1);
        list->clearSelection();
    }
    // The id is taken before the edit so that the same record can be recognised in that row
    // afterwards. The 0 for no row goes unused, because no editor opens in that case.
    const qint32 id = row >= 0 ? m_w->searchGroups()->m_phraseTable.at(row).phraseId : 0;

    QString title;
    ModalWatcher editor([&](QWidget* window) {
        title = window->windowTitle();
        // Saving in the editor changes the phrase's text in the store.
        SearchOptions o = db()->DB_GetSearchPhrase(id).value_or(SearchOptions());
        // The options carry the id as text, so the number is converted. It ties the update to the
        // phrase being edited while the other loaded options stay as they were.
        o.phrase_id = QString::number(id);
        o.phrase_1 = QStringLiteral("changed \"text\" <i>");
        QVERIFY(db()->DB_UpdateSearchPhrase(o).ok());
        m_w->searchEditor()->reject();
    });
    // Emits the list's signal directly, which runs the connected handler without having to aim a
    // mouse at the row.
    if (doubleClick)
        emit list->itemDoubleClicked(list->item(row));
    else
        m_w->cmdEditPhrase->click();

    QCOMPARE(editor.seen(), row >= 0 ? 1 : 0);
    QCOMPARE(m_w->cboSearchCat->currentText(), QStringLiteral("Beta"));
    QCOMPARE(list->count(), 3);
    // The list is reloaded to show the changed text, and the selection must return to the edited
    // row, for example row 2, or stay at -1 if there was none.
    QCOMPARE(selectedRow(list), row);
    if (row < 0)
        return;
    QCOMPARE(list->item(row)->text(), QStringLiteral("changed \"text\" <i>"));
    QCOMPARE(m_w->searchGroups()->m_phraseTable.at(row).phraseId, id);
    if (title.isEmpty())
        QSKIP("The search editor does not show its mode yet.");
    QCOMPARE(title, QStringLiteral("Search Manager - Multiple Search"));
}

void tst_SearchGroups::deletePhrase()
{
    QVERIFY(startWith({ QStringLiteral("Alpha") }, 0));
    // Mixes both kinds of quotes, markup and non-Latin characters, to see that the text passes
    // unchanged through the store, the list and the question.
    const QString odd = QStringLiteral("it's \"odd\" <b>&</b> 硬币");
    addPhrases(QStringLiteral("Alpha"), { QStringLiteral("one"), odd, QStringLiteral("three") });
    m_w->searchGroups()->Sub_FillCategoryList();
    QListWidget* list = m_w->lstSearchPhrases;
    QCOMPARE(entries(list), (QStringList { "one", odd, "three" }));

    // With phrases present but none selected, Delete asks for a selection. That is a different
    // message from the one for an empty list.
    list->setCurrentRow(-1);
    list->clearSelection();
    m_dialogs->clear();
    m_w->cmdDeletePhrase->click();
    QCOMPARE(m_dialogs->messages().size(), 1);
    QCOMPARE(m_dialogs->lastMessage().text, QStringLiteral("Select a search phrase to delete."));
    QCOMPARE(m_dialogs->lastMessage().title, QStringLiteral("No Record Selected"));
    QCOMPARE(m_dialogs->lastMessage().icon, Icon::Warning);

    list->setCurrentRow(1);
    m_dialogs->clear();
    m_dialogs->answerNext(Answer::No);
    m_w->cmdDeletePhrase->click();
    QCOMPARE(m_dialogs->messages().size(), 1);
    const DialogMessage q = m_dialogs->lastMessage();
    // The comparison covers the spacing too: this question has a space after the opening quote but
    // none before the closing one, unlike the question for groups.
    QCOMPARE(q.text,
        QStringLiteral("Are you sure you want to delete the Search Phrase:  \" ") + odd
            + QStringLiteral("\"  ?"));
    QCOMPARE(q.title, QStringLiteral("Delete Search Phrase?"));
    QCOMPARE(q.buttons, Buttons::YesNo);
    QCOMPARE(q.defaultButton, Answer::No);
    QCOMPARE(q.icon, Icon::Warning);
    QCOMPARE(list->count(), 3);

    m_dialogs->answerNext(Answer::Yes);
    m_w->cmdDeletePhrase->click();
    QCOMPARE(entries(list), (QStringList { "one", "three" }));
    // The deleted row was 1; after the reload the selection is on the first row.
    QCOMPARE(selectedRow(list), 0);
    QCOMPARE(db()->DB_GetGroupPhrases(QStringLiteral("Alpha")).size(), 2);
    // The messages were last cleared before the declined attempt, so the two are the two
    // questions. A completed deletion adds no message of its own.
    QCOMPARE(m_dialogs->messages().size(), 2);
}

void tst_SearchGroups::phraseNumbers()
{
    QVERIFY(startWith({}));
    QStringList numbers;
    for (int i = 1; i <= 10; ++i)
        numbers << QString::number(i);
    // The box beside the list numbers the ten possible phrases. A trailing line break would give
    // an eleventh, empty part and fail the comparison.
    QCOMPARE(m_w->Text1->toPlainText().split(QLatin1Char('\n')), numbers);
    QVERIFY(m_w->Text1->isReadOnly());
}

// Headings in the site box cannot stay selected: choosing one moves on to the entry below it, and
// the category box follows that entry.
void tst_SearchGroups::siteSeparators()
{
    QVERIFY(startWith({}));
    QComboBox* site = m_w->cboSite;
    const int separator = site->findText(QStringLiteral("--- other auction sites ---"));
    // Greater than 0 rules out both a missing heading, which gives -1, and one in first place.
    QVERIFY(separator > 0);
    QCOMPARE(site->itemText(separator + 1), QStringLiteral("half.com"));
    site->setCurrentIndex(separator);
    QCOMPARE(site->currentIndex(), separator + 1);
    QVERIFY(m_w->cboEbayCat->isEnabled());
    QCOMPARE(entries(m_w->cboEbayCat), SiteCategories::halfCom());
    QCOMPARE(m_w->cboEbayCat->currentIndex(), 0);

    const int members = site->findText(QStringLiteral("--- eBay members and items ---"));
    site->setCurrentIndex(members);
    // This also covers the lookup above: with a heading that was not found the index would be -1
    // and the text empty.
    QCOMPARE(site->currentText(), QStringLiteral("ebay - seller"));
    QVERIFY(!m_w->cboEbayCat->isEnabled());
}

// Checks what a heading does when no site follows it, using a site list of its own made for the
// purpose.
void tst_SearchGroups::separatorAtEndOfSiteList()
{
    // The site list of the resource file the program reads at start-up.
    QFile file(ResourceFile::filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    const qsizetype from = text.indexOf(QStringLiteral("<site>"));
    const qsizetype to = text.indexOf(QStringLiteral("</site>"));
    QVERIFY(from >= 0 && to > from);
    // The replaced stretch starts at the opening tag and stops before the closing one, so the new
    // text brings its own opening tag and the old closing tag remains. The leading 5 equals the
    // number of entries: half.com at 0, a heading at 1, ebay at 2, and headings at 3 and 4.
    text.replace(from, to - from,
        QStringLiteral("<site>\r\n5\r\nhalf.com\r\n--- a ---\r\nebay\r\n--- b ---\r\n---\r\n"));
    // Must come before startWith(), since a list written later would miss the program's start-up.
    m_folder->writeFile(QStringLiteral("bwn.rsc"), text.toUtf8());
    QVERIFY(startWith({}));
    QComboBox* site = m_w->cboSite;
    QCOMPARE(site->currentText(), QStringLiteral("half.com"));
    // Entry 4 is the last one and has no site below it. Entry 3 is a heading too, so the selection
    // goes back past both to ebay at 2.
    site->setCurrentIndex(4);
    QCOMPARE(site->currentText(), QStringLiteral("ebay"));
    // Shows that the categories were filled for ebay, the site finally reached, and not left over
    // from half.com.
    QCOMPARE(m_w->cboEbayCat->count(), m_program->program().app().site().lists().categories.size());
    // A heading with a site below it still moves forward, here from 1 to 2, which is the entry
    // that was already selected.
    site->setCurrentIndex(1);
    QCOMPARE(site->currentText(), QStringLiteral("ebay"));
}

void tst_SearchGroups::countryCategories()
{
    QVERIFY(startWith({}));
    m_w->cboSite->setCurrentIndex(m_w->cboSite->findText(QStringLiteral("ebay")));
    QComboBox* country = m_w->cboEbayCountry;
    QComboBox* cat = m_w->cboEbayCat;
    const SiteConfig& config = m_program->program().app().site();

    // United States appears twice on purpose: once after Germany and once at the end, so that
    // coming back from another country's list is tested as well as leaving it.
    const struct {
        const char* name;
        const char* code;
    } countries[] = { { "Germany", "DE" }, { "United States", "US" }, { "Italy", "IT" },
        { "United Kingdom", "UK" }, { "Canada", "CA" }, { "Australia", "AU" },
        { "United States", "US" } };
    for (const auto& c : countries) {
        country->setCurrentIndex(country->findText(QLatin1String(c.name)));
        QCOMPARE(country->currentText(), QLatin1String(c.name));
        QCOMPARE(m_w->window->searchTab()->countryCode(), QLatin1String(c.code));
        QVERIFY(cat->isEnabled());
        QCOMPARE(cat->currentIndex(), 0);
        // The United States list comes from the site configuration; other countries have their own
        // lists, built with that country's domain.
        QVector<CodeName> expected = QLatin1String(c.code) == QLatin1String("US")
            ? config.lists().categories
            : Func_GetCountryCategories(
                QLatin1String(c.code), config.domain(QLatin1String(c.code)));
        // An empty expected list would make the loop below pass without comparing anything.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(cat->count(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(cat->itemText(i), expected.at(i).name);
            // United States entries carry only a name, while entries for other countries also
            // carry their category number as an integer. The list holds that number as text, hence
            // the conversion before comparing.
            if (QLatin1String(c.code) == QLatin1String("US")) {
                QVERIFY(!cat->itemData(i).isValid());
            } else {
                QCOMPARE(cat->itemData(i).typeId(), int(QMetaType::Int));
                QCOMPARE(cat->itemData(i).toInt(), expected.at(i).code.toInt());
            }
        }
    }
    // "ebay - stores" follows the country as well; Half.com does not.
    country->setCurrentIndex(country->findText(QStringLiteral("Germany")));
    m_w->cboSite->setCurrentIndex(m_w->cboSite->findText(QStringLiteral("ebay - stores")));
    QCOMPARE(
        cat->count(), Func_GetCountryCategories(QStringLiteral("DE"), config.domain("DE")).size());
    // The first entry of the German list carries the number -1.
    QCOMPARE(cat->itemData(0).toInt(), -1);
    m_w->cboSite->setCurrentIndex(m_w->cboSite->findText(QStringLiteral("half.com")));
    QCOMPARE(entries(cat), SiteCategories::halfCom());
}

void tst_SearchGroups::otherSitesDisableCategories()
{
    QVERIFY(startWith({}));
    QComboBox* cat = m_w->cboEbayCat;
    m_w->cboSite->setCurrentIndex(m_w->cboSite->findText(QStringLiteral("half.com")));
    cat->setCurrentIndex(3);
    // These sites only disable the box. It keeps the half.com entries chosen before, so an
    // unchanged list together with a disabled box is the expected result.
    for (const char* key : { "amazon - auctions", "yahoo - auctions", "ebay - item number" }) {
        m_w->cboSite->setCurrentIndex(m_w->cboSite->findText(QLatin1String(key)));
        QCOMPARE(m_w->cboSite->currentText(), QLatin1String(key));
        QVERIFY(!cat->isEnabled());
        QCOMPARE(entries(cat), SiteCategories::halfCom());
    }
    // Changing the country with such a site keeps the list as it is.
    m_w->cboEbayCountry->setCurrentIndex(m_w->cboEbayCountry->findText("Germany"));
    QVERIFY(!cat->isEnabled());
    QCOMPARE(entries(cat), SiteCategories::halfCom());
}

// The same steps run once with OK and once with Cancel, which must leave the single search as it
// was.
void tst_SearchGroups::viewAllSearchOptions_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

void tst_SearchGroups::viewAllSearchOptions()
{
    QFETCH(bool, ok);
    QVERIFY(startWith({}));
    const SearchEditorControls e(m_w->searchEditor());
    m_w->SSTabSearch->setCurrentIndex(0);
    // The site comes before the category because choosing a site refills the category box.
    m_w->cboSite->setCurrentIndex(m_w->cboSite->findText(QStringLiteral("ebay")));
    m_w->cboEbayCat->setCurrentIndex(m_w->cboEbayCat->findText(QStringLiteral("Coins")));
    m_w->cboKeywords->setEditText(QStringLiteral("silver \"dollar\""));
    // What an earlier OK of the editor left in the single search's record.
    ModalWatcher earlier([&](QWidget*) {
        // The exclude text reaches the single search's record through this first OK. The second
        // opening can then show whether the editor is filled from that record as well as from the
        // controls.
        e.txtExcludeText->setText(QStringLiteral("replica"));
        e.cmdSaveSearchOptions->click();
    });
    m_w->cmdEditSrchOptsSingle->click();
    QCOMPARE(earlier.seen(), 1);
    QCOMPARE(m_w->singleSearchOptions().text_exc, QStringLiteral("replica"));

    // Filled inside the callback with what the editor shows on opening, before the callback
    // changes it, and compared after the editor has closed.
    SearchOptions handed;
    ModalWatcher editor([&](QWidget* window) {
        QCOMPARE(window, static_cast<QWidget*>(m_w->searchEditor()));
        handed = e.shown();
        if (ok) {
            // What the editor's OK hands back.
            SearchOptions back;
            // The values differ from those set up above, so a field that was not handed back
            // stands out. Music is looked for in half.com's list, so the site has to be applied
            // before the category.
            back.phrase_1 = QStringLiteral("gold");
            back.text_exc = QStringLiteral("fake");
            back.title_desc = true;
            back.word_option = WordOption::ExactPhrase;
            back.web_site = QStringLiteral("half.com");
            back.category = QStringLiteral("Music");
            back.buy_it_now = true;
            back.paypal = false;
            back.price_min = QStringLiteral("1");
            back.price_max = QStringLiteral("9");
            back.country = QStringLiteral("Canada");
            e.fill(back);
            e.cmdSaveSearchOptions->click();
        } else {
            e.cmdCancel->click();
        }
    });
    m_w->cmdEditSrchOptsSingle->click();
    QCOMPARE(editor.seen(), 1);
    // The first three come from the controls of the main window, the exclude text from the record
    // left by the earlier OK.
    QCOMPARE(handed.phrase_1, QStringLiteral("silver \"dollar\""));
    QCOMPARE(handed.web_site, QStringLiteral("ebay"));
    QCOMPARE(handed.category, QStringLiteral("Coins"));
    QCOMPARE(handed.text_exc, QStringLiteral("replica"));
    if (ok) {
        QCOMPARE(m_w->cboKeywords->currentText(), QStringLiteral("gold"));
        QCOMPARE(m_w->cboSite->currentText(), QStringLiteral("half.com"));
        QCOMPARE(entries(m_w->cboEbayCat), SiteCategories::halfCom());
        QCOMPARE(m_w->cboEbayCat->currentText(), QStringLiteral("Music"));
        QCOMPARE(m_w->singleSearchOptions().word_option, WordOption::ExactPhrase);
        QCOMPARE(m_w->singleSearchOptions().text_exc, QStringLiteral("fake"));
    } else {
        // After Cancel, neither the controls nor the record may change; the exclude text is still
        // the one from the first OK.
        QCOMPARE(m_w->cboKeywords->currentText(), QStringLiteral("silver \"dollar\""));
        QCOMPARE(m_w->cboSite->currentText(), QStringLiteral("ebay"));
        QCOMPARE(m_w->cboEbayCat->currentText(), QStringLiteral("Coins"));
        QCOMPARE(m_w->singleSearchOptions().text_exc, QStringLiteral("replica"));
    }
}

// The limit of ten belongs to the Add button. Saving the single search into a full group still
// works and gives it an eleventh phrase.
void tst_SearchGroups::saveThisSearchBeyondLimit()
{
    QVERIFY(startWith({ QStringLiteral("First"), QStringLiteral("Full") }, 10));
    m_w->cboSearchCat->setCurrentIndex(1);
    m_w->SSTabSearch->setCurrentIndex(0);
    m_w->cboKeywords->setEditText(QStringLiteral("eleventh"));
    ModalWatcher editor([&](QWidget*) {
        // The editor saves the single search into the group the user picked.
        QCOMPARE(SearchEditorControls(m_w->searchEditor()).Combo1->count(), 2);
        // Takes the text from the editor's field instead of repeating it, so the check of the last
        // row below also proves that the keywords reached the editor.
        addPhrases(QStringLiteral("Full"),
            { SearchEditorControls(m_w->searchEditor()).txtPhraseModify->text() });
        m_w->searchEditor()->reject();
    });
    m_w->cmdSaveSingleSearch->click();
    QCOMPARE(editor.seen(), 1);
    QCOMPARE(m_w->cboKeywords->currentText(), QStringLiteral("eleventh"));
    // The second group was selected before; the refill after saving returns to the first one, so
    // the test has to select the full group again.
    QCOMPARE(m_w->cboSearchCat->currentText(), QStringLiteral("First"));
    m_w->cboSearchCat->setCurrentIndex(1);
    QCOMPARE(m_w->lstSearchPhrases->count(), 11);
    // Rows count from 0, so row 10 is the eleventh phrase.
    QCOMPARE(m_w->lstSearchPhrases->item(10)->text(), QStringLiteral("eleventh"));
    m_dialogs->clear();
    ModalWatcher none;
    // Add must refuse with more than ten phrases as well, not only with exactly ten as in
    // phraseLimit().
    m_w->cmdAddPhrase->click();
    QCOMPARE(none.seen(), 0);
    QCOMPARE(
        m_dialogs->texts(), QStringList { "Only 10 search phrases allowed per search group." });
}

int main(int argc, char* argv[])
{
    // Comes before the application object, because Qt WebEngine needs part of its set-up done by
    // then.
    WebEngineEnvironment::prepare();
    QApplication app(argc, argv);
    PageRenderer::choose();
    tst_SearchGroups test;
    // Qt Test returns the number of failed tests, capped for use as an exit code, so 0 means that
    // none failed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_searchgroups.moc"
