// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogControls.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "TestProgram.h"
#include "WebTestUtil.h"
#include "manage/frm_bwn1_DBedit.h"
#include "store/Mod_bwn1_Database.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

// Runs the search editor through its four uses (add, edit, single search, save quick search) and
// compares what the controls show, what the store keeps and what the call returns. SearchOptions
// is made a metatype here so that whole records can be columns of test data. Before each test or
// data row, init starts a program with two groups and cleanup stops it again. A test gets a
// deferred call from addPhrase, editPhrase, singleSearch or quickSearch and passes it to use(),
// which runs the test's steps while the editor is up. The returned record is present after a save
// and empty after a cancel.
Q_DECLARE_METATYPE(SearchOptions)

namespace {

constexpr bool T = true;
constexpr bool F = false;
constexpr WordOption All = WordOption::AllWords;
constexpr WordOption Any = WordOption::AnyWords;
constexpr WordOption Exact = WordOption::ExactPhrase;

// Fills the twelve fields that fields() compares and leaves group name and phrase id at their
// defaults. Many neighbouring parameters share a type, so the compiler does not notice a swap: Buy
// It Now comes before PayPal, minimum before maximum, region before country.
SearchOptions phrase(const QString& text, WordOption word, bool titleDesc, const QString& exclude,
    const QString& site, const QString& category, bool bin, bool paypal, const QString& min,
    const QString& max, const QString& region, const QString& country)
{
    SearchOptions o;
    o.phrase_1 = text;
    o.word_option = word;
    o.title_desc = titleDesc;
    o.text_exc = exclude;
    o.web_site = site;
    o.category = category;
    o.buy_it_now = bin;
    o.paypal = paypal;
    o.price_min = min;
    o.price_max = max;
    o.region = region;
    o.country = country;
    return o;
}

// The stored fields the editor reads and writes, side by side for one comparison.
QStringList fields(const SearchOptions& o)
{
    // Group name and phrase id are left out, so the same search compares equal in two groups. As a
    // string list, a mismatch is reported with the position and both values; flags appear as 0 or
    // 1.
    return { o.phrase_1, QString::number(int(o.word_option)), QString::number(o.title_desc),
        o.text_exc, o.web_site, o.category, QString::number(o.buy_it_now),
        QString::number(o.paypal), o.price_min, o.price_max, o.region, o.country };
}

}

class tst_SearchEditor : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void modesRoundTripEveryField_data();
    void modesRoundTripEveryField();
    void captionsAndButtons_data();
    void captionsAndButtons();
    void saveChecksInOrder();
    void singleSearchAcceptsBlankText();
    void priceFilterKeyByKey_data();
    void priceFilterKeyByKey();
    void pricePaste_data();
    void pricePaste();
    void barRefusedInCategoryName();
    void storedCategoryForms_data();
    void storedCategoryForms();
    void emptyLocationSavesFirstRegion();
    void siteOptions();
    void separatorSelectsNextSite();
    void closeBoxActsAsCancel();

private:
    using Use = std::function<std::optional<SearchOptions>()>;
    // One use of the editor, as the main window makes it, with `steps` run while it is up.
    std::optional<SearchOptions> use(const Use& call, const std::function<void()>& steps);
    // These four only build the call. The editor does not open until use() runs it.
    Use addPhrase(const QString& group);
    Use editPhrase(const QString& group, const QString& id, const QString& text);
    Use singleSearch(const SearchOptions& options = {});
    Use quickSearch(const SearchOptions& options = {});
    // An empty string means that the group has no phrase at that row.
    QString storedPhraseId(const QString& group, int row = 0);
    SearchOptions stored(const QString& id);

    // Filled in this order by init and destroyed in reverse, so the control wrapper goes before
    // the program, and the program before the recorder and the folder.
    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<TestProgram> m_program;
    // Borrowed from the program's app; the same object serves every use of the editor in a test.
    frm_bwn1_DBedit* m_editor = nullptr;
    std::unique_ptr<SearchEditorControls> m_controls;
    // Borrowed from the running program. init points it at the new program's store before each
    // test.
    Mod_bwn1_Database* m_db = nullptr;
};

// Qt Test calls this for every data row too, so rows cannot see each other's phrases.
void tst_SearchEditor::init()
{
    m_folder = std::make_unique<TestFolder>();
    QVERIFY(m_folder->isValid());
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_program = std::make_unique<TestProgram>();
    QVERIFY(m_program->start());
    m_editor = m_program->app().searchEditor();
    QVERIFY(m_editor);
    m_controls = std::make_unique<SearchEditorControls>(m_editor);
    m_db = &m_program->app().store();
    QVERIFY(m_db->DB_AddSearchGroup(QStringLiteral("Coins")));
    // The ampersand and the quotes check that a group name passes through the store and the list
    // unchanged.
    QVERIFY(m_db->DB_AddSearchGroup(QStringLiteral("Stamps & \"Covers\"")));
    // The groups were written directly to the store, so the editor is given the names as well.
    // Their order sets the list positions that tests use: 0 is Coins, 1 is the stamps group.
    m_editor->setGroupNames({ QStringLiteral("Coins"), QStringLiteral("Stamps & \"Covers\"") });
    // Starts with no group chosen, which saveChecksInOrder needs for its first message.
    m_controls->Combo1->setCurrentIndex(-1);
    // Drops anything reported during the start, so tests can count messages from zero.
    m_dialogs->clear();
}

void tst_SearchEditor::cleanup()
{
    // A failed check can leave the editor up; it is closed before the program is stopped.
    if (m_editor && m_editor->isVisible())
        m_editor->reject();
    // The wrapper refers to the editor's widgets, so it must not outlast the program.
    m_controls.reset();
    if (m_program)
        QVERIFY(m_program->stop());
    m_program.reset();
    m_editor = nullptr;
    m_dialogs.reset();
    m_folder.reset();
}

std::optional<SearchOptions> tst_SearchEditor::use(
    const Use& call, const std::function<void()>& steps)
{
    // A failed check inside a lambda returns from that lambda only. The remaining steps are
    // skipped, but the test function goes on after use(), so it has to check the result itself.
    return whileShown(m_editor, call, [&] {
        QVERIFY(m_editor->isVisible());
        QVERIFY(m_editor->isModal());
        steps();
    });
}

tst_SearchEditor::Use tst_SearchEditor::addPhrase(const QString& group)
{
    // The group is captured by value because the call runs later, when the caller's argument may
    // be gone.
    return [this, group] { return m_editor->addPhrase(group); };
}

tst_SearchEditor::Use tst_SearchEditor::editPhrase(
    const QString& group, const QString& id, const QString& text)
{
    // Only group, id and text are given. The other fields the editor shows have to come from the
    // store, and the edit tests depend on that.
    SearchOptions phrase;
    phrase.category_name = group;
    phrase.phrase_id = id;
    phrase.phrase_1 = text;
    return [this, phrase] { return m_editor->editPhrase(phrase); };
}

tst_SearchEditor::Use tst_SearchEditor::singleSearch(const SearchOptions& options)
{
    return [this, options] { return m_editor->editSingleSearch(options); };
}

tst_SearchEditor::Use tst_SearchEditor::quickSearch(const SearchOptions& options)
{
    return [this, options] { return m_editor->saveQuickSearch(options); };
}

QString tst_SearchEditor::storedPhraseId(const QString& group, int row)
{
    // Reads the group anew each time, so the result includes what the last save added.
    const QVector<GroupPhrase> rows = m_db->DB_GetGroupPhrases(group);
    return row < rows.size() ? QString::number(rows.at(row).phraseId) : QString();
}

// An unknown id gives the default options and no error, so a phrase that was not saved shows up as
// a difference in the fields.
SearchOptions tst_SearchEditor::stored(const QString& id)
{
    // As the editor reads a phrase: what the store keeps, over the options it starts from.
    SearchOptions o;
    bool isNumber = false;
    // An empty or partly numeric id such as "12a" fails to convert, and the store is then not
    // asked at all.
    const qint32 phraseId = id.toInt(&isNumber);
    if (const std::optional<SearchOptions> s
        = isNumber ? m_db->DB_GetSearchPhrase(phraseId) : std::nullopt)
        o.takeStoredFields(*s);
    return o;
}

void tst_SearchEditor::modesRoundTripEveryField_data()
{
    // first is added and then edited into second. In the first row every compared field changes,
    // so a field the editor forgot to write would show its old value.
    QTest::addColumn<SearchOptions>("first");
    QTest::addColumn<SearchOptions>("second");
    QTest::newRow("major category, region")
        << phrase(QStringLiteral("silver dollar"), Any, T, QStringLiteral("replica"),
               QStringLiteral("ebay"), QStringLiteral("Coins"), T, F, QStringLiteral("1.5"),
               QStringLiteral("250"), QStringLiteral("Boston"), QString())
        << phrase(QStringLiteral("morgan \"1921\" <b>"), Exact, F, QStringLiteral("copy -fake"),
               QStringLiteral("ebay - stores"), QStringLiteral("Coins|11116"), F, T, QString(),
               QStringLiteral("99.99"), QString(), QStringLiteral("Canada"));
    // Non-ASCII text checks the encoding. The second record names half.com, where siteOptions
    // finds prices, word options and location disabled; their values must still be saved.
    QTest::newRow("specific category, country")
        << phrase(QStringLiteral("Ärmelschoner 切手"), All, F, QString(), QStringLiteral("ebay"),
               QStringLiteral("Stamps|260"), F, T, QString(), QString(), QString(),
               QStringLiteral("Germany"))
        << phrase(QStringLiteral("penny black"), Any, T, QStringLiteral("reprint"),
               QStringLiteral("half.com"), QStringLiteral("Books"), T, T, QStringLiteral("3"),
               QString(), QStringLiteral("New York"), QString());
}

// Add, edit, save-quick-search and single search move every field between the controls, the
// store and the main window unchanged.
void tst_SearchEditor::modesRoundTripEveryField()
{
    QFETCH(SearchOptions, first);
    QFETCH(SearchOptions, second);
    const SearchEditorControls& e = *m_controls;

    const std::optional<SearchOptions> added = use(addPhrase(QStringLiteral("Coins")), [&] {
        QCOMPARE(e.txtSearchGroupName->text(), QStringLiteral("Coins"));
        // The group is fixed by the caller when a phrase is added, so its box can be read but not
        // changed.
        QVERIFY(!e.txtSearchGroupName->isEnabled());
        e.fill(first);
        e.cmdSaveSearchOptions->click();
        QVERIFY(m_dialogs->messages().isEmpty());
        // The editor is already hidden when the click returns, so the save needs no waiting.
        QVERIFY(!m_editor->isVisible());
    });
    QCOMPARE(m_editor->result(), int(QDialog::Accepted));
    QVERIFY(added);
    // This is the only phrase in the group so far, so row 0 is the one just added.
    const QString id = storedPhraseId(QStringLiteral("Coins"));
    QVERIFY(!id.isEmpty());
    // The stored record and the returned one are both compared with the input, since either could
    // be wrong alone.
    QCOMPARE(fields(stored(id)), fields(first));
    QCOMPARE(fields(*added), fields(first));

    // Edit: the phrase comes back into the controls exactly, and the changes go to the store.
    SearchOptions shown;
    use(editPhrase(QStringLiteral("Coins"), id, first.phrase_1), [&] {
        const QString shots = qEnvironmentVariable("BIDWREN_SCREENSHOTS");
        if (!shots.isEmpty())
            m_editor->grab().save(shots
                + QStringLiteral("/editor_%1.png")
                      .arg(QTest::currentDataTag())
                      .replace(QLatin1Char(' '), QLatin1Char('_')));
        // Read before fill() overwrites the controls; the comparison follows after the editor has
        // closed.
        shown = e.shown();
        e.fill(second);
        e.cmdSaveSearchOptions->click();
    });
    QCOMPARE(fields(shown), fields(first));
    QCOMPARE(shown.category_name, QStringLiteral("Coins"));
    QVERIFY(m_dialogs->messages().isEmpty());
    QCOMPARE(fields(stored(id)), fields(second));
    // Still one phrase, so the edit changed the row and did not add another.
    QCOMPARE(m_db->DB_GetGroupPhrases(QStringLiteral("Coins")).size(), 1);

    // Save quick search: the handed record shows, lands in the chosen group and is handed back.
    const std::optional<SearchOptions> quick = use(quickSearch(second), [&] {
        QVERIFY(e.Combo1->isVisible());
        QVERIFY(!e.txtSearchGroupName->isVisible());
        // Position 1 is the stamps group set up in init.
        e.Combo1->setCurrentIndex(1);
        e.cmdSaveSearchOptions->click();
    });
    QVERIFY(m_dialogs->messages().isEmpty());
    const QString quickId = storedPhraseId(QStringLiteral("Stamps & \"Covers\""));
    QCOMPARE(fields(stored(quickId)), fields(second));
    QVERIFY(quick);
    QCOMPARE(fields(*quick), fields(second));
    // The returned record carries the group picked in the list, which the record passed in did not
    // name.
    QCOMPARE(quick->category_name, QStringLiteral("Stamps & \"Covers\""));

    // Single search: shown from the record, handed back changed.
    const std::optional<SearchOptions> single = use(singleSearch(first), [&] {
        shown = e.shown();
        e.fill(second);
        e.cmdSaveSearchOptions->click();
    });
    QCOMPARE(fields(shown), fields(first));
    QVERIFY(single);
    QCOMPARE(fields(*single), fields(second));
    // A single search goes back to the caller only; the group has gained no phrase.
    QCOMPARE(m_db->DB_GetGroupPhrases(QStringLiteral("Coins")).size(), 1);
}

void tst_SearchEditor::captionsAndButtons_data()
{
    // mode is the position in the calls array of the test below. There is no row for 3, where that
    // array holds an empty function.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("groupBox");
    QTest::addColumn<bool>("picker");
    // Captions are compared exactly, including the two blanks before the dash in this one.
    QTest::newRow("single") << 0 << "Search Manager  - Single Search"
                            << "OK" << false << false;
    QTest::newRow("add") << 1 << "Search Manager - Multiple Search"
                         << "Save" << true << false;
    QTest::newRow("edit") << 2 << "Search Manager - Multiple Search"
                          << "Save" << true << false;
    QTest::newRow("quick") << 4 << "Search Manager - Save Quick Search"
                           << "Save" << false << true;
}

void tst_SearchEditor::captionsAndButtons()
{
    QFETCH(int, mode);
    QFETCH(QString, caption);
    QFETCH(QString, button);
    QFETCH(bool, groupBox);
    QFETCH(bool, picker);
    const SearchEditorControls& e = *m_controls;
    // The empty function at position 3 keeps the quick search at 4. Calling it would throw, so no
    // data row may use that number.
    const Use calls[] = { singleSearch(), addPhrase(QStringLiteral("Coins")),
        editPhrase(QStringLiteral("Coins"), QString(), QString()), Use(), quickSearch() };
    use(calls[mode], [&] {
        QCOMPARE(m_editor->windowTitle(), caption);
        QCOMPARE(e.cmdSaveSearchOptions->text(), button);
        QVERIFY(e.cmdSaveSearchOptions->isDefault());
        QCOMPARE(e.txtSearchGroupName->isVisible(), groupBox);
        QCOMPARE(e.Combo1->isVisible(), picker);
        // The label belongs to both the fixed group box and the picker, so it is hidden only when
        // neither is shown.
        QCOMPARE(e.lblSearchGroupName->isVisible(), groupBox || picker);
        // The text is also checked for the single search, where the label is hidden and has to
        // read "Group Name:".
        QCOMPARE(e.lblSearchGroupName->text(),
            picker ? QStringLiteral("Select a Group >>>>>") : QStringLiteral("Group Name:"));
        // The title options tell what they search.
        QCOMPARE(e.optTitle->toolTip(), QStringLiteral("Search auction title only "));
        // The blank at the end is part of the tooltip text.
        QCOMPARE(
            e.optTitleDesc->toolTip(), QStringLiteral("Search auction title AND description "));
    });
}

// Every check fails at once; each fix uncovers the next message, in the documented order.
void tst_SearchEditor::saveChecksInOrder()
{
    const SearchEditorControls& e = *m_controls;
    const std::optional<SearchOptions> saved = use(quickSearch(), [&] {
        // Together with the missing group, these lines break every check at once: a blank phrase,
        // no category name and a number with a letter in it.
        e.txtPhraseModify->setText(QStringLiteral("   "));
        QTest::mouseClick(e.optSpecificCat, Qt::LeftButton);
        e.txtCatNumber->setText(QStringLiteral("12a"));

        const auto save = [&] {
            m_dialogs->clear();
            // Return in the text box presses the default button, so this also covers saving from
            // the keyboard. The recorder is cleared first, so the message belongs to this attempt.
            QTest::keyClick(e.txtPhraseModify, Qt::Key_Return);
            return m_dialogs->lastMessage();
        };
        DialogMessage m = save();
        QCOMPARE(m.text, QStringLiteral("Select a group"));
        QCOMPARE(m.title, QStringLiteral("Search Group Required"));
        QCOMPARE(m.icon, DialogMessage::Icon::Warning);
        QVERIFY(m_editor->isVisible());

        e.Combo1->setCurrentIndex(0);
        m = save();
        QCOMPARE(m.text, QStringLiteral("Category Name and Category Number are required."));
        QCOMPARE(m.title, QStringLiteral("Blank Fields not Allowed"));

        // One blank is enough to count as a name, so the next save gets as far as the number check
        // and refuses 12a.
        e.txtCatName->setText(QStringLiteral(" "));
        m = save();
        QCOMPARE(m.text, QStringLiteral("Category Number must be a numeric value."));
        QCOMPARE(m.title, QStringLiteral("Category Number Field"));

        e.txtCatNumber->setText(QStringLiteral("11116"));
        m = save();
        QCOMPARE(m.text, QStringLiteral("No Search Phrase Entered!  Blank entry NOT allowed"));
        QCOMPARE(m.title, QStringLiteral("Record NOT Saved"));
        QVERIFY(m_editor->isVisible());
        // A refused save leaves the typed values in place.
        QCOMPARE(e.txtCatNumber->text(), QStringLiteral("11116"));
        // Nothing is written until all the checks have passed.
        QVERIFY(m_db->DB_GetGroupPhrases(QStringLiteral("Coins")).isEmpty());

        e.txtPhraseModify->setText(QStringLiteral("morgan"));
        m = save();
        QCOMPARE(m_dialogs->messages().size(), 0);
        QVERIFY(!m_editor->isVisible());
    });
    QVERIFY(saved);
    const SearchOptions inStore = stored(storedPhraseId(QStringLiteral("Coins")));
    // The name is stored untrimmed: the single blank, the bar, then the number.
    QCOMPARE(inStore.category, QStringLiteral(" |11116"));
    QCOMPARE(inStore.phrase_1, QStringLiteral("morgan"));
}

void tst_SearchEditor::singleSearchAcceptsBlankText()
{
    const SearchEditorControls& e = *m_controls;
    // The single search's record holds an earlier text.
    SearchOptions earlier = phrase(QStringLiteral("old"), All, F, QString(), QStringLiteral("ebay"),
        QString(), F, F, QString(), QString(), QString(), QString());
    const std::optional<SearchOptions> single = use(singleSearch(earlier), [&] {
        QCOMPARE(e.txtPhraseModify->text(), QStringLiteral("old"));
        e.txtPhraseModify->setText(QStringLiteral("  "));
        e.cmdSaveSearchOptions->click();
        QVERIFY(m_dialogs->messages().isEmpty());
        QVERIFY(!m_editor->isVisible());
    });
    QVERIFY(single);
    // The two blanks come back as typed, neither trimmed nor replaced by an empty string.
    QCOMPARE(single->phrase_1, QStringLiteral("  "));

    // Adding and editing refuse the same text.
    const std::optional<SearchOptions> added = use(addPhrase(QStringLiteral("Coins")), [&] {
        e.txtPhraseModify->setText(QStringLiteral("  "));
        e.cmdSaveSearchOptions->click();
        QCOMPARE(m_dialogs->lastMessage().title, QStringLiteral("Record NOT Saved"));
        // The steps end with the editor still up, and the use then yields no record.
        QVERIFY(m_editor->isVisible());
    });
    QVERIFY(!added);
    QVERIFY(m_db->DB_GetGroupPhrases(QStringLiteral("Coins")).isEmpty());
}

void tst_SearchEditor::priceFilterKeyByKey_data()
{
    // Each row starts with a text and a caret position, then types the keys one by one. A refused
    // key changes nothing and the next key is judged afresh.
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    QTest::newRow("1.5 key by key") << "" << 0 << "1.5"
                                    << "1.5";
    QTest::newRow("minus at end") << "15" << 2 << "-"
                                  << "15";
    QTest::newRow("minus at start") << "15" << 0 << "-"
                                    << "15";
    QTest::newRow("plus in middle") << "15" << 1 << "+"
                                    << "15";
    QTest::newRow("comma in middle") << "15" << 1 << ","
                                     << "15";
    QTest::newRow("comma at end") << "15" << 2 << ","
                                  << "15";
    QTest::newRow("letter") << "12" << 2 << "a"
                            << "12";
    // The letter is refused and the digit taken, so 1 becomes 15 and is not read as an exponent.
    QTest::newRow("exponent") << "1" << 1 << "e5"
                              << "15";
    // The second point is refused, but the 2 after it is appended to 1.5.
    QTest::newRow("second point") << "1.5" << 3 << ".2"
                                  << "1.52";
    // A point is not accepted in an empty box, so only the 5 stays.
    QTest::newRow("point first") << "" << 0 << ".5"
                                 << "5";
    // A point is accepted between digits, so the filter looks at the text as it would be after the
    // key and not only at its end.
    QTest::newRow("point inserted") << "15" << 1 << "."
                                    << "1.5";
    QTest::newRow("space") << "1" << 1 << " 2"
                           << "12";
    QTest::newRow("dollar") << "" << 0 << "$20"
                            << "20";
}

void tst_SearchEditor::priceFilterKeyByKey()
{
    QFETCH(QString, start);
    QFETCH(int, caret);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    use(singleSearch(), [&] {
        // Both price boxes have to filter in the same way.
        for (QLineEdit* box : { m_controls->TextMinPrice, m_controls->TextMaxPrice }) {
            box->setText(start);
            box->setCursorPosition(caret);
            // Each key is sent as a Latin-1 character, so the data rows must keep to that range.
            for (const QChar c : keys)
                QTest::keyClick(box, c.toLatin1());
            QCOMPARE(box->text(), expected);
            // Backspace is always taken.
            box->end(false);
            QTest::keyClick(box, Qt::Key_Backspace);
            // Backspace is not held to the typing rules: 1.5 becomes "1.". The guard keeps an
            // empty expected text from being shortened below zero.
            QCOMPARE(box->text(), expected.chopped(expected.isEmpty() ? 0 : 1));
        }
    });
    QVERIFY(m_dialogs->messages().isEmpty());
}

void tst_SearchEditor::pricePaste_data()
{
    // A paste is taken whole or refused whole. "-3" leaves the 7 alone and does not turn it into
    // 73.
    QTest::addColumn<QString>("clip");
    QTest::addColumn<QString>("expected");
    QTest::newRow("number") << "12.50"
                            << "712.50";
    QTest::newRow("negative") << "-3"
                              << "7";
    QTest::newRow("thousands") << "1,000"
                               << "7";
    QTest::newRow("plus") << "+3"
                          << "7";
    QTest::newRow("words") << "ten"
                           << "7";
}

void tst_SearchEditor::pricePaste()
{
    QFETCH(QString, clip);
    QFETCH(QString, expected);
    use(singleSearch(), [&] {
        QLineEdit* box = m_controls->TextMinPrice;
        box->setText(QStringLiteral("7"));
        // With the caret at the end, 12.50 pasted after 7 gives 712.50.
        box->end(false);
        QGuiApplication::clipboard()->setText(clip);
        QTest::keySequence(box, QKeySequence::Paste);
        QCOMPARE(box->text(), expected);
    });
}

void tst_SearchEditor::barRefusedInCategoryName()
{
    const SearchEditorControls& e = *m_controls;
    use(singleSearch(), [&] {
        // The name box accepts typing only while the specific category is selected.
        QTest::mouseClick(e.optSpecificCat, Qt::LeftButton);
        QTest::keyClicks(e.txtCatName, QStringLiteral("Co|ins"));
        QCOMPARE(e.txtCatName->text(), QStringLiteral("Coins"));
        // One message for one refused bar; the letters after it are still taken.
        QCOMPARE(m_dialogs->messages().size(), 1);
        const DialogMessage m = m_dialogs->lastMessage();
        QCOMPARE(m.text, QStringLiteral("The | symbol is not allowed"));
        QCOMPARE(m.title, QStringLiteral("Bidwren 2.0"));
        QCOMPARE(m.icon, DialogMessage::Icon::None);
        QCOMPARE(m.buttons, DialogMessage::Buttons::Ok);

        QGuiApplication::clipboard()->setText(QStringLiteral("a|1"));
        QTest::keySequence(e.txtCatName, QKeySequence::Paste);
        // The paste is refused whole, so neither the a nor the 1 gets in, and a second message
        // appears.
        QCOMPARE(e.txtCatName->text(), QStringLiteral("Coins"));
        QCOMPARE(m_dialogs->messages().size(), 2);
        // The number box takes every key; the number is checked on saving.
        QTest::keyClicks(e.txtCatNumber, QStringLiteral("1a|"));
        QCOMPARE(e.txtCatNumber->text(), QStringLiteral("1a|"));
    });
}

void tst_SearchEditor::storedCategoryForms_data()
{
    // Each row gives a stored category, how the editor should split it and the message a save
    // without changes should bring. An empty message means that the save is accepted.
    QTest::addColumn<QString>("category");
    QTest::addColumn<bool>("specific");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("major");
    QTest::addColumn<QString>("saveMessage");
    // Digits without a bar count as a specific category with no name, which can be shown but not
    // saved again.
    QTest::newRow("number alone") << "11116" << true << ""
                                  << "11116"
                                  << ""
                                  << "Category Name and Category Number are required.";
    QTest::newRow("name and number") << "Coins|11116" << true << "Coins"
                                     << "11116"
                                     << ""
                                     << "";
    // The first bar separates the parts: the name is Coins and the number is 111|16, which fails
    // the numeric check.
    QTest::newRow("two bars") << "Coins|111|16" << true << "Coins"
                              << "111|16"
                              << ""
                              << "Category Number must be a numeric value.";
    QTest::newRow("major name") << "Stamps" << false << ""
                                << ""
                                << "Stamps"
                                << "";
    // A name missing from the list falls back to the first entry, and saving is still allowed.
    QTest::newRow("unknown major") << "Nonesuch" << false << ""
                                   << ""
                                   << "All eBay Categories"
                                   << "";
}

void tst_SearchEditor::storedCategoryForms()
{
    QFETCH(QString, category);
    QFETCH(bool, specific);
    QFETCH(QString, name);
    QFETCH(QString, number);
    QFETCH(QString, major);
    QFETCH(QString, saveMessage);
    SearchOptions o = phrase(QStringLiteral("x"), All, F, QString(), QStringLiteral("ebay"),
        category, F, F, QString(), QString(), QString(), QString());
    o.category_name = QStringLiteral("Coins");
    // Written directly to the store, because the editor itself would refuse to save some of these
    // forms.
    QVERIFY(m_db->DB_AddSearchPhrase(o));
    const SearchEditorControls& e = *m_controls;
    bool stillOpen = false;
    use(editPhrase(
            QStringLiteral("Coins"), storedPhraseId(QStringLiteral("Coins")), QStringLiteral("x")),
        [&] {
            QCOMPARE(e.optSpecificCat->isChecked(), specific);
            QCOMPARE(e.txtCatName->isEnabled(), specific);
            QCOMPARE(e.cmdLookupCat->isEnabled(), specific);
            QCOMPARE(e.cboCategory->isEnabled(), !specific);
            QCOMPARE(e.txtCatName->text(), name);
            QCOMPARE(e.txtCatNumber->text(), number);
            // The major list is compared only when it is in use; for a specific category its
            // selection does not matter.
            if (!specific)
                QCOMPARE(e.cboCategory->currentText(), major);
            e.cmdSaveSearchOptions->click();
            // Noted inside the steps, because the editor no longer stays up once use() has
            // returned.
            stillOpen = m_editor->isVisible();
        });
    QCOMPARE(m_dialogs->lastMessage().text, saveMessage);
    QCOMPARE(stillOpen, !saveMessage.isEmpty());
}

// A phrase without region and country opens with the first region selected, so saving it untouched
// still changes the record: the empty region becomes "All eBay Regions".
void tst_SearchEditor::emptyLocationSavesFirstRegion()
{
    SearchOptions o = phrase(QStringLiteral("x"), All, F, QString(), QStringLiteral("ebay"),
        QString(), F, F, QString(), QString(), QString(), QString());
    o.category_name = QStringLiteral("Coins");
    QVERIFY(m_db->DB_AddSearchPhrase(o));
    const QString id = storedPhraseId(QStringLiteral("Coins"));
    const SearchEditorControls& e = *m_controls;
    use(editPhrase(QStringLiteral("Coins"), id, QStringLiteral("x")), [&] {
        QVERIFY(e.optRegion->isChecked());
        QVERIFY(e.cboRegion->isEnabled());
        QVERIFY(!e.cboCountry->isEnabled());
        QCOMPARE(e.cboRegion->currentIndex(), 0);
        e.cmdSaveSearchOptions->click();
    });
    QCOMPARE(stored(id).region, QStringLiteral("All eBay Regions"));
    QCOMPARE(stored(id).country, QString());
}

void tst_SearchEditor::siteOptions()
{
    const SearchEditorControls& e = *m_controls;
    use(singleSearch(), [&] {
        // Picks the two options that are not the default, so that changing the site has something
        // to override or to keep.
        QTest::mouseClick(e.optSpecificCat, Qt::LeftButton);
        QTest::mouseClick(e.optCountry, Qt::LeftButton);

        e.chooseSite(QStringLiteral("half.com"));
        QStringList entries;
        for (int i = 0; i < e.cboCategory->count(); ++i)
            entries << e.cboCategory->itemText(i);
        // The category list is replaced for the new site, not extended.
        QCOMPARE(entries.size(), 10);
        QCOMPARE(entries.first(), QStringLiteral("All Half.com Categories"));
        QCOMPARE(entries.last(), QStringLiteral("Everything Else"));
        // half.com has no specific categories here, so the choice made above moves back to the
        // major list.
        QVERIFY(e.optMajorCat->isChecked() && e.optMajorCat->isEnabled());
        QVERIFY(e.cboCategory->isEnabled());
        for (QWidget* w : std::initializer_list<QWidget*> { e.optSpecificCat, e.txtCatName,
                 e.txtCatNumber, e.cmdLookupCat, e.TextMinPrice, e.cboRegion, e.cboCountry,
                 e.chkBuyItNow, e.optWordAny, e.txtExcludeText })
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));

        e.chooseSite(QStringLiteral("yahoo - auctions"));
        QVERIFY(!e.cboCategory->isEnabled());
        QVERIFY(!e.optMajorCat->isEnabled());
        QVERIFY(!e.frameLocation->isEnabled());
        QVERIFY(!e.optTitleDesc->isEnabled());
        QVERIFY(e.txtPhraseModify->isEnabled());
        QCOMPARE(e.cboCategory->count(), 10); // the list stays as it was

        // Back on eBay only the chosen alternatives are usable again.
        e.chooseSite(QStringLiteral("ebay"));
        // The change to the major category lasts: the name box stays disabled although it was in
        // use before half.com.
        QVERIFY(e.cboCategory->isEnabled());
        QVERIFY(!e.txtCatName->isEnabled());
        // The country choice did survive both site changes, so its list is the one enabled again.
        QVERIFY(e.cboCountry->isEnabled());
        QVERIFY(!e.cboRegion->isEnabled());
        QCOMPARE(e.cboCategory->itemText(0), QStringLiteral("All eBay Categories"));
    });
}

void tst_SearchEditor::separatorSelectsNextSite()
{
    const SearchEditorControls& e = *m_controls;
    use(singleSearch(), [&] {
        const int separator = e.cboSite->findText(QStringLiteral("--- other auction sites ---"));
        // Also catches the -1 that findText returns when the entry is missing.
        QVERIFY(separator > 0);
        e.cboSite->setCurrentIndex(separator);
        // Setting the index from code does not emit activated, which Qt sends only for a choice by
        // the user, so the test emits it itself.
        emit e.cboSite->activated(separator);
        // The separator cannot remain selected: the entry after it is taken, and the category list
        // follows that site.
        QCOMPARE(e.cboSite->currentText(), QStringLiteral("half.com"));
        QCOMPARE(e.cboCategory->itemText(0), QStringLiteral("All Half.com Categories"));
    });
}

void tst_SearchEditor::closeBoxActsAsCancel()
{
    const SearchEditorControls& e = *m_controls;
    const std::optional<SearchOptions> closed = use(addPhrase(QStringLiteral("Coins")), [&] {
        e.txtPhraseModify->setText(QStringLiteral("typed"));
        // Moves away from the default so that the check for the region option below proves a
        // reset.
        QTest::mouseClick(e.optCountry, Qt::LeftButton);
        QVERIFY(m_editor->close());
        QVERIFY(!m_editor->isVisible());
    });
    QVERIFY(!closed);
    QCOMPARE(m_editor->result(), int(QDialog::Rejected));
    // Closing hides the editor but does not replace it; the program still hands out the same
    // object.
    QCOMPARE(m_program->app().searchEditor(), m_editor);
    QVERIFY(m_db->DB_GetGroupPhrases(QStringLiteral("Coins")).isEmpty());
    // The typed text is gone, so it cannot turn up in the next use.
    QCOMPARE(e.txtPhraseModify->text(), QString());
    QVERIFY(e.optRegion->isChecked());
    // The lists are still filled for the next opening.
    QVERIFY(e.cboSite->count() > 0);
    QVERIFY(e.cboRegion->count() > 0);
    QVERIFY(e.cboCountry->count() > 1);
    // Esc cancels too.
    const std::optional<SearchOptions> escaped = use(addPhrase(QStringLiteral("Coins")), [&] {
        // The key goes to the text box, which has to let it through to the dialog.
        QTest::keyClick(e.txtPhraseModify, Qt::Key_Escape);
        QVERIFY(!m_editor->isVisible());
    });
    QVERIFY(!escaped);
    QVERIFY(m_db->DB_GetGroupPhrases(QStringLiteral("Coins")).isEmpty());
}

BIDWREN_WEB_TEST_MAIN(tst_SearchEditor)
#include "tst_searcheditor.moc"
