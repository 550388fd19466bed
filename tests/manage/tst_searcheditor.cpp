// SPDX-License-Identifier: GPL-3.0-or-later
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

#include <memory>

Q_DECLARE_METATYPE(SearchOptions)

namespace {

constexpr qint16 T = SearchOptions::True;
constexpr qint16 F = SearchOptions::False;

SearchOptions phrase(const QString& text, qint16 word, qint16 titleDesc, const QString& exclude,
    const QString& site, const QString& category, qint16 bin, qint16 paypal, const QString& min,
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
    return { o.phrase_1, QString::number(o.word_option), QString::number(o.title_desc), o.text_exc,
        o.web_site, o.category, QString::number(o.buy_it_now), QString::number(o.paypal),
        o.price_min, o.price_max, o.region, o.country };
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
    // Shows the editor in a mode, as the main window does, and waits until it is up.
    void showEditor(frm_bwn1_DBedit::WindowMode mode);
    void fillControls(const SearchOptions& o);
    QString storedPhraseId(const QString& group, int row = 0);
    SearchOptions stored(const QString& id);

    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<TestProgram> m_program;
    const MainControls* m_main = nullptr;
    frm_bwn1_DBedit* m_editor = nullptr;
    Mod_bwn1_Database* m_db = nullptr;
};

void tst_SearchEditor::init()
{
    m_folder = std::make_unique<TestFolder>();
    QVERIFY(m_folder->isValid());
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_program = std::make_unique<TestProgram>();
    QVERIFY(m_program->start());
    m_main = m_program->operator->();
    m_editor = m_program->app().searchEditor();
    QVERIFY(m_main && m_editor);
    m_db = m_editor->database();
    QVERIFY(m_db->DB_AddSearchGroup(QStringLiteral("Coins")));
    QVERIFY(m_db->DB_AddSearchGroup(QStringLiteral("Stamps & \"Covers\"")));
    m_editor->Combo1->clear();
    m_editor->Combo1->addItems({ QStringLiteral("Coins"), QStringLiteral("Stamps & \"Covers\"") });
    m_editor->Combo1->setCurrentIndex(-1);
    m_dialogs->clear();
}

void tst_SearchEditor::cleanup()
{
    if (m_editor && m_editor->isVisible())
        m_editor->cmdCancel_Click();
    if (m_program)
        QVERIFY(m_program->stop());
    m_program.reset();
    m_main = nullptr;
    m_editor = nullptr;
    m_dialogs.reset();
    m_folder.reset();
}

void tst_SearchEditor::showEditor(frm_bwn1_DBedit::WindowMode mode)
{
    m_editor->setWindowMode(mode);
    m_editor->open();
    QVERIFY(m_editor->isVisible());
}

void tst_SearchEditor::fillControls(const SearchOptions& o)
{
    frm_bwn1_DBedit& e = *m_editor;
    e.txtPhraseModify->setText(o.phrase_1);
    (o.word_option == 2          ? e.optWordAny
            : o.word_option == 3 ? e.optWordExact
                                 : e.optWordAll)
        ->setChecked(true);
    (o.title_desc ? e.optTitleDesc : e.optTitle)->setChecked(true);
    e.txtExcludeText->setText(o.text_exc);
    e.cboSite->setCurrentText(o.web_site);
    e.cboSite_Click();
    e.chkBuyItNow->setChecked(o.buy_it_now == T);
    e.chkPayPal->setChecked(o.paypal == T);
    const int bar = o.category.indexOf(QLatin1Char('|'));
    if (bar >= 0) {
        e.optSpecificCat->setChecked(true);
        e.optCategory_Click();
        e.txtCatName->setText(o.category.left(bar));
        e.txtCatNumber->setText(o.category.mid(bar + 1));
    } else {
        e.optMajorCat->setChecked(true);
        e.optCategory_Click();
        e.cboCategory->setCurrentText(o.category);
    }
    e.TextMinPrice->setText(o.price_min);
    e.TextMaxPrice->setText(o.price_max);
    if (!o.country.isEmpty()) {
        e.optCountry->setChecked(true);
        e.optLocation_Click();
        e.cboCountry->setCurrentText(o.country);
    } else {
        e.optRegion->setChecked(true);
        e.optLocation_Click();
        e.cboRegion->setCurrentText(o.region);
    }
}

QString tst_SearchEditor::storedPhraseId(const QString& group, int row)
{
    const QVector<GroupPhrase> rows = m_db->DB_GetGroupPhrases(group);
    return row < rows.size() ? QString::number(rows.at(row).phraseId) : QString();
}

SearchOptions tst_SearchEditor::stored(const QString& id)
{
    // As the editor reads a phrase: what the store keeps, over the options it starts from.
    SearchOptions o;
    bool isNumber = false;
    const qint32 phraseId = id.toInt(&isNumber);
    if (const std::optional<SearchOptions> s
        = isNumber ? m_db->DB_GetSearchPhrase(phraseId) : std::nullopt)
        o.takeStoredFields(*s);
    return o;
}

void tst_SearchEditor::modesRoundTripEveryField_data()
{
    QTest::addColumn<SearchOptions>("first");
    QTest::addColumn<SearchOptions>("second");
    QTest::newRow("major category, region")
        << phrase(QStringLiteral("silver dollar"), 2, T, QStringLiteral("replica"),
               QStringLiteral("ebay"), QStringLiteral("Coins"), T, F, QStringLiteral("1.5"),
               QStringLiteral("250"), QStringLiteral("Boston"), QString())
        << phrase(QStringLiteral("morgan \"1921\" <b>"), 3, F, QStringLiteral("copy -fake"),
               QStringLiteral("ebay - stores"), QStringLiteral("Coins|11116"), F, T, QString(),
               QStringLiteral("99.99"), QString(), QStringLiteral("Canada"));
    QTest::newRow("specific category, country")
        << phrase(QStringLiteral("Ärmelschoner 切手"), 1, F, QString(), QStringLiteral("ebay"),
               QStringLiteral("Stamps|260"), F, T, QString(), QString(), QString(),
               QStringLiteral("Germany"))
        << phrase(QStringLiteral("penny black"), 2, T, QStringLiteral("reprint"),
               QStringLiteral("half.com"), QStringLiteral("Books"), T, T, QStringLiteral("3"),
               QString(), QStringLiteral("New York"), QString());
}

// Add, edit, save-quick-search and single search move every field between the controls, the
// store and the main window unchanged.
void tst_SearchEditor::modesRoundTripEveryField()
{
    QFETCH(SearchOptions, first);
    QFETCH(SearchOptions, second);

    m_editor->SetCurrentSearchCategory(QStringLiteral("Coins"));
    showEditor(frm_bwn1_DBedit::AddPhrase);
    QCOMPARE(m_editor->txtSearchGroupName->text(), QStringLiteral("Coins"));
    QVERIFY(!m_editor->txtSearchGroupName->isEnabled());
    fillControls(first);
    m_editor->cmdSaveSearchOptions->click();
    QVERIFY(m_dialogs->messages().isEmpty());
    QVERIFY(!m_editor->isVisible());
    QCOMPARE(m_editor->result(), int(QDialog::Accepted));
    const QString id = storedPhraseId(QStringLiteral("Coins"));
    QVERIFY(!id.isEmpty());
    QCOMPARE(fields(stored(id)), fields(first));

    // Edit: the phrase comes back into the controls exactly, and the changes go to the store.
    m_editor->SetCurrentSearchID(id, first.phrase_1);
    showEditor(frm_bwn1_DBedit::EditPhrase);
    const QString shots = qEnvironmentVariable("BIDWREN_SCREENSHOTS");
    if (!shots.isEmpty())
        m_editor->grab().save(shots
            + QStringLiteral("/editor_%1.png")
                  .arg(QTest::currentDataTag())
                  .replace(QLatin1Char(' '), QLatin1Char('_')));
    m_editor->Sub_ReadFields();
    SearchOptions shown = m_editor->searchOptions();
    QCOMPARE(fields(shown), fields(first));
    QCOMPARE(shown.category_name, QStringLiteral("Coins"));
    fillControls(second);
    m_editor->cmdSaveSearchOptions->click();
    QVERIFY(m_dialogs->messages().isEmpty());
    QCOMPARE(fields(stored(id)), fields(second));
    QCOMPARE(m_db->DB_GetGroupPhrases(QStringLiteral("Coins")).size(), 1);

    // Save quick search: the handed record shows, lands in the chosen group and in the main window.
    const SearchOptions& s = second;
    m_editor->setEditSearchOptions(s);
    showEditor(frm_bwn1_DBedit::SaveQuickSearch);
    QVERIFY(m_editor->Combo1->isVisible());
    QVERIFY(!m_editor->txtSearchGroupName->isVisible());
    m_editor->Combo1->setCurrentIndex(1);
    m_editor->cmdSaveSearchOptions->click();
    QVERIFY(m_dialogs->messages().isEmpty());
    const QString quickId = storedPhraseId(QStringLiteral("Stamps & \"Covers\""));
    QCOMPARE(fields(stored(quickId)), fields(second));
    QCOMPARE(fields(m_main->singleSearchOptions()), fields(second));

    // Single search: shown from the record, handed back changed.
    m_editor->setEditSearchOptions(first);
    showEditor(frm_bwn1_DBedit::SingleSearch);
    m_editor->Sub_ReadFields();
    QCOMPARE(fields(m_editor->searchOptions()), fields(first));
    fillControls(second);
    m_editor->cmdSaveSearchOptions->click();
    QCOMPARE(fields(m_main->singleSearchOptions()), fields(second));
    QCOMPARE(m_db->DB_GetGroupPhrases(QStringLiteral("Coins")).size(), 1);
}

void tst_SearchEditor::captionsAndButtons_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("groupBox");
    QTest::addColumn<bool>("picker");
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
    m_editor->SetCurrentSearchCategory(QStringLiteral("Coins"));
    showEditor(frm_bwn1_DBedit::WindowMode(mode));
    QCOMPARE(m_editor->windowTitle(), caption);
    QCOMPARE(m_editor->cmdSaveSearchOptions->text(), button);
    QVERIFY(m_editor->cmdSaveSearchOptions->isDefault());
    QCOMPARE(m_editor->txtSearchGroupName->isVisible(), groupBox);
    QCOMPARE(m_editor->Combo1->isVisible(), picker);
    QCOMPARE(m_editor->lblSearchGroupName->isVisible(), groupBox || picker);
    QCOMPARE(m_editor->lblSearchGroupName->text(),
        picker ? QStringLiteral("Select a Group >>>>>") : QStringLiteral("Group Name:"));
}

// Every check fails at once; each fix uncovers the next message, in the documented order.
void tst_SearchEditor::saveChecksInOrder()
{
    showEditor(frm_bwn1_DBedit::SaveQuickSearch);
    m_editor->txtPhraseModify->setText(QStringLiteral("   "));
    QTest::mouseClick(m_editor->optSpecificCat, Qt::LeftButton);
    m_editor->txtCatNumber->setText(QStringLiteral("12a"));

    const auto save = [this] {
        m_dialogs->clear();
        QTest::keyClick(m_editor->txtPhraseModify, Qt::Key_Return);
        return m_dialogs->lastMessage();
    };
    DialogMessage m = save();
    QCOMPARE(m.text, QStringLiteral("Select a group"));
    QCOMPARE(m.title, QStringLiteral("Search Group Required"));
    QCOMPARE(m.icon, DialogMessage::Icon::Warning);
    QVERIFY(m_editor->isVisible());

    m_editor->Combo1->setCurrentIndex(0);
    m = save();
    QCOMPARE(m.text, QStringLiteral("Category Name and Category Number are required."));
    QCOMPARE(m.title, QStringLiteral("Blank Fields not Allowed"));

    m_editor->txtCatName->setText(QStringLiteral(" "));
    m = save();
    QCOMPARE(m.text, QStringLiteral("Category Number must be a numeric value."));
    QCOMPARE(m.title, QStringLiteral("Category Number Field"));

    m_editor->txtCatNumber->setText(QStringLiteral("11116"));
    m = save();
    QCOMPARE(m.text, QStringLiteral("No Search Phrase Entered!  Blank entry NOT allowed"));
    QCOMPARE(m.title, QStringLiteral("Record NOT Saved"));
    QVERIFY(m_editor->isVisible());
    QCOMPARE(m_editor->txtCatNumber->text(), QStringLiteral("11116"));
    QVERIFY(m_db->DB_GetGroupPhrases(QStringLiteral("Coins")).isEmpty());

    m_editor->txtPhraseModify->setText(QStringLiteral("morgan"));
    m = save();
    QCOMPARE(m_dialogs->messages().size(), 0);
    QVERIFY(!m_editor->isVisible());
    const SearchOptions saved = stored(storedPhraseId(QStringLiteral("Coins")));
    QCOMPARE(saved.category, QStringLiteral(" |11116"));
    QCOMPARE(saved.phrase_1, QStringLiteral("morgan"));
}

void tst_SearchEditor::singleSearchAcceptsBlankText()
{
    // The single search's record holds an earlier text.
    SearchOptions earlier;
    earlier.phrase_1 = QStringLiteral("old");
    m_editor->setEditSearchOptions(earlier);
    m_editor->updateMainSearchOptions();
    QCOMPARE(m_main->singleSearchOptions().phrase_1, QStringLiteral("old"));
    m_editor->setEditSearchOptions(phrase(QString(), 1, F, QString(), QStringLiteral("ebay"),
        QString(), F, F, QString(), QString(), QString(), QString()));
    showEditor(frm_bwn1_DBedit::SingleSearch);
    m_editor->txtPhraseModify->setText(QStringLiteral("  "));
    m_editor->cmdSaveSearchOptions->click();
    QVERIFY(m_dialogs->messages().isEmpty());
    QVERIFY(!m_editor->isVisible());
    QCOMPARE(m_main->singleSearchOptions().phrase_1, QStringLiteral("  "));

    // Modes 1 and 2 refuse the same text.
    m_editor->SetCurrentSearchCategory(QStringLiteral("Coins"));
    showEditor(frm_bwn1_DBedit::AddPhrase);
    m_editor->txtPhraseModify->setText(QStringLiteral("  "));
    m_editor->cmdSaveSearchOptions->click();
    QCOMPARE(m_dialogs->lastMessage().title, QStringLiteral("Record NOT Saved"));
    QVERIFY(m_editor->isVisible());
}

void tst_SearchEditor::priceFilterKeyByKey_data()
{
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
    QTest::newRow("exponent") << "1" << 1 << "e5"
                              << "15";
    QTest::newRow("second point") << "1.5" << 3 << ".2"
                                  << "1.52";
    QTest::newRow("point first") << "" << 0 << ".5"
                                 << "5";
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
    showEditor(frm_bwn1_DBedit::SingleSearch);
    for (QLineEdit* box : { m_editor->TextMinPrice, m_editor->TextMaxPrice }) {
        box->setText(start);
        box->setCursorPosition(caret);
        for (const QChar c : keys)
            QTest::keyClick(box, c.toLatin1());
        QCOMPARE(box->text(), expected);
        // Backspace is always taken.
        box->end(false);
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), expected.chopped(expected.isEmpty() ? 0 : 1));
    }
    QVERIFY(m_dialogs->messages().isEmpty());
}

void tst_SearchEditor::pricePaste_data()
{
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
    showEditor(frm_bwn1_DBedit::SingleSearch);
    QLineEdit* box = m_editor->TextMinPrice;
    box->setText(QStringLiteral("7"));
    box->end(false);
    QGuiApplication::clipboard()->setText(clip);
    QTest::keySequence(box, QKeySequence::Paste);
    QCOMPARE(box->text(), expected);
}

void tst_SearchEditor::barRefusedInCategoryName()
{
    showEditor(frm_bwn1_DBedit::SingleSearch);
    QTest::mouseClick(m_editor->optSpecificCat, Qt::LeftButton);
    QTest::keyClicks(m_editor->txtCatName, QStringLiteral("Co|ins"));
    QCOMPARE(m_editor->txtCatName->text(), QStringLiteral("Coins"));
    QCOMPARE(m_dialogs->messages().size(), 1);
    const DialogMessage m = m_dialogs->lastMessage();
    QCOMPARE(m.text, QStringLiteral("The | symbol is not allowed"));
    QCOMPARE(m.title, QStringLiteral("Bidwren 2.0"));
    QCOMPARE(m.icon, DialogMessage::Icon::None);
    QCOMPARE(m.buttons, DialogMessage::Buttons::Ok);

    QGuiApplication::clipboard()->setText(QStringLiteral("a|1"));
    QTest::keySequence(m_editor->txtCatName, QKeySequence::Paste);
    QCOMPARE(m_editor->txtCatName->text(), QStringLiteral("Coins"));
    QCOMPARE(m_dialogs->messages().size(), 2);
    // The number box takes every key; the number is checked on saving.
    QTest::keyClicks(m_editor->txtCatNumber, QStringLiteral("1a|"));
    QCOMPARE(m_editor->txtCatNumber->text(), QStringLiteral("1a|"));
}

void tst_SearchEditor::storedCategoryForms_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<bool>("specific");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("major");
    QTest::addColumn<QString>("saveMessage");
    QTest::newRow("number alone") << "11116" << true << ""
                                  << "11116"
                                  << ""
                                  << "Category Name and Category Number are required.";
    QTest::newRow("name and number") << "Coins|11116" << true << "Coins"
                                     << "11116"
                                     << ""
                                     << "";
    QTest::newRow("two bars") << "Coins|111|16" << true << "Coins"
                              << "111|16"
                              << ""
                              << "Category Number must be a numeric value.";
    QTest::newRow("major name") << "Stamps" << false << ""
                                << ""
                                << "Stamps"
                                << "";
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
    SearchOptions o = phrase(QStringLiteral("x"), 1, F, QString(), QStringLiteral("ebay"), category,
        F, F, QString(), QString(), QString(), QString());
    o.category_name = QStringLiteral("Coins");
    QVERIFY(m_db->DB_AddSearchPhrase(o));
    m_editor->SetCurrentSearchCategory(QStringLiteral("Coins"));
    m_editor->SetCurrentSearchID(storedPhraseId(QStringLiteral("Coins")), QStringLiteral("x"));
    showEditor(frm_bwn1_DBedit::EditPhrase);
    QCOMPARE(m_editor->optSpecificCat->isChecked(), specific);
    QCOMPARE(m_editor->txtCatName->isEnabled(), specific);
    QCOMPARE(m_editor->cmdLookupCat->isEnabled(), specific);
    QCOMPARE(m_editor->cboCategory->isEnabled(), !specific);
    QCOMPARE(m_editor->txtCatName->text(), name);
    QCOMPARE(m_editor->txtCatNumber->text(), number);
    if (!specific)
        QCOMPARE(m_editor->cboCategory->currentText(), major);
    m_editor->cmdSaveSearchOptions->click();
    QCOMPARE(m_dialogs->lastMessage().text, saveMessage);
    QCOMPARE(m_editor->isVisible(), !saveMessage.isEmpty());
}

void tst_SearchEditor::emptyLocationSavesFirstRegion()
{
    SearchOptions o = phrase(QStringLiteral("x"), 1, F, QString(), QStringLiteral("ebay"),
        QString(), F, F, QString(), QString(), QString(), QString());
    o.category_name = QStringLiteral("Coins");
    QVERIFY(m_db->DB_AddSearchPhrase(o));
    const QString id = storedPhraseId(QStringLiteral("Coins"));
    m_editor->SetCurrentSearchCategory(QStringLiteral("Coins"));
    m_editor->SetCurrentSearchID(id, QStringLiteral("x"));
    showEditor(frm_bwn1_DBedit::EditPhrase);
    QVERIFY(m_editor->optRegion->isChecked());
    QVERIFY(m_editor->cboRegion->isEnabled());
    QVERIFY(!m_editor->cboCountry->isEnabled());
    QCOMPARE(m_editor->cboRegion->currentIndex(), 0);
    m_editor->cmdSaveSearchOptions->click();
    QCOMPARE(stored(id).region, QStringLiteral("All eBay Regions"));
    QCOMPARE(stored(id).country, QString());
}

void tst_SearchEditor::siteOptions()
{
    frm_bwn1_DBedit& e = *m_editor;
    showEditor(frm_bwn1_DBedit::SingleSearch);
    QTest::mouseClick(e.optSpecificCat, Qt::LeftButton);
    QTest::mouseClick(e.optCountry, Qt::LeftButton);

    e.cboSite->setCurrentText(QStringLiteral("half.com"));
    e.cboSite_Click();
    QStringList entries;
    for (int i = 0; i < e.cboCategory->count(); ++i)
        entries << e.cboCategory->itemText(i);
    QCOMPARE(entries.size(), 10);
    QCOMPARE(entries.first(), QStringLiteral("All Half.com Categories"));
    QCOMPARE(entries.last(), QStringLiteral("Everything Else"));
    QVERIFY(e.optMajorCat->isChecked() && e.optMajorCat->isEnabled());
    QVERIFY(e.cboCategory->isEnabled());
    for (QWidget* w : std::initializer_list<QWidget*> { e.optSpecificCat, e.txtCatName,
             e.txtCatNumber, e.cmdLookupCat, e.TextMinPrice, e.cboRegion, e.cboCountry,
             e.chkBuyItNow, e.optWordAny, e.txtExcludeText })
        QVERIFY2(!w->isEnabled(), qPrintable(w->metaObject()->className()));

    e.cboSite->setCurrentText(QStringLiteral("yahoo - auctions"));
    e.cboSite_Click();
    QVERIFY(!e.cboCategory->isEnabled());
    QVERIFY(!e.optMajorCat->isEnabled());
    QVERIFY(!e.frameLocation->isEnabled());
    QVERIFY(!e.optTitleDesc->isEnabled());
    QVERIFY(e.txtPhraseModify->isEnabled());
    QCOMPARE(e.cboCategory->count(), 10); // the list stays as it was

    // Back on eBay only the chosen alternatives are usable again.
    e.cboSite->setCurrentText(QStringLiteral("ebay"));
    e.cboSite_Click();
    QVERIFY(e.cboCategory->isEnabled());
    QVERIFY(!e.txtCatName->isEnabled());
    QVERIFY(e.cboCountry->isEnabled());
    QVERIFY(!e.cboRegion->isEnabled());
    QCOMPARE(e.cboCategory->itemText(0), QStringLiteral("All eBay Categories"));
}

void tst_SearchEditor::separatorSelectsNextSite()
{
    showEditor(frm_bwn1_DBedit::SingleSearch);
    const int separator
        = m_editor->cboSite->findText(QStringLiteral("--- other auction sites ---"));
    QVERIFY(separator > 0);
    m_editor->cboSite->setCurrentIndex(separator);
    m_editor->cboSite_Click();
    QCOMPARE(m_editor->cboSite->currentText(), QStringLiteral("half.com"));
    QCOMPARE(m_editor->cboCategory->itemText(0), QStringLiteral("All Half.com Categories"));
}

void tst_SearchEditor::closeBoxActsAsCancel()
{
    m_editor->SetCurrentSearchCategory(QStringLiteral("Coins"));
    showEditor(frm_bwn1_DBedit::AddPhrase);
    m_editor->txtPhraseModify->setText(QStringLiteral("typed"));
    QTest::mouseClick(m_editor->optCountry, Qt::LeftButton);
    QVERIFY(m_editor->close());
    QVERIFY(!m_editor->isVisible());
    QCOMPARE(m_editor->result(), int(QDialog::Rejected));
    QCOMPARE(m_program->app().searchEditor(), m_editor);
    QVERIFY(m_db->DB_GetGroupPhrases(QStringLiteral("Coins")).isEmpty());
    QCOMPARE(m_editor->txtPhraseModify->text(), QString());
    QVERIFY(m_editor->optRegion->isChecked());
    // The lists are still filled for the next opening.
    QVERIFY(m_editor->cboSite->count() > 0);
    QVERIFY(m_editor->cboRegion->count() > 0);
    QVERIFY(m_editor->cboCountry->count() > 1);
    // Esc cancels too.
    showEditor(frm_bwn1_DBedit::AddPhrase);
    QTest::keyClick(m_editor->txtPhraseModify, Qt::Key_Escape);
    QVERIFY(!m_editor->isVisible());
    QVERIFY(m_db->DB_GetGroupPhrases(QStringLiteral("Coins")).isEmpty());
}

BIDWREN_WEB_TEST_MAIN(tst_SearchEditor)
#include "tst_searcheditor.moc"
