// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogControls.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "TestProgram.h"
#include "WaitUntil.h"
#include "WebTestUtil.h"
#include "app/frm_bwn2_NewMain.h"
#include "manage/frm_bwn1_CatLookup.h"
#include "manage/frm_bwn1_DBedit.h"
#include "shell/LinkLabel.h"
#include "shell/NavigationToolbar.h"
#include "shell/Twips.h"
#include "shell/WebBrowser.h"
#include "store/Mod_bwn1_Database.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QWebEngineScriptCollection>
#include <QtTest>

#include <memory>

// Runs the category lookup dialog inside a started program and checks which pages it loads, what a
// double-click picks and what OK hands on. For each test, init makes a new folder and message
// recorder but no program, so a test can still change the support files first. The program comes
// up through startProgram, either called directly or on demand by openFromMainWindow, and m_main
// then shows that it is running. Pane 0 is the left page and pane 1 the right one; scripts run in
// them read text, find elements and raise events, and tests wait for an effect instead of assuming
// it. cleanup undoes this in reverse, because the control wrappers and plain pointers refer to
// widgets of the program.
class tst_CatLookup : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void countryPicksItsPage_data();
    void countryPicksItsPage();
    void leftLinksOpenOnTheRight();
    void doubleClickPicksNameAndNumber();
    void okFromEditorKeepsTypedFields();
    void okWithEmptyBoxesEmptiesQuickCategory();
    void keyFilters();
    void missingPageShowsErrorPage();
    void layoutKeepsMinimumSize();

private:
    // Starts the program and its search editor.
    bool startProgram();
    // Starts the program if needed and opens the dialog by the main window's link for the
    // country.
    frm_bwn1_CatLookup* openFromMainWindow(const QString& code = QStringLiteral("US"));
    // Waits until the left page and the instruction text are shown.
    bool waitForPages(frm_bwn1_CatLookup* dialog);
    QString bodyText(WebBrowser* browser);
    // A real mouse click on the element the script returns, scrolled into view.
    bool mouseOn(WebBrowser* browser, const QString& elementExpr);
    // What a double-click on a word does in the page: the word selected, then the dblclick
    // event. (Mouse input does not reach Chromium's text selection on the offscreen platform.)
    bool doubleClick(WebBrowser* browser, const QString& elementExpr);
    static QWidget* renderWidget(WebBrowser* browser);
    // Builds a new wrapper on each call, so nothing is cached between calls, but the dialog passed
    // in must still be alive.
    static CategoryLookupControls ctl(QDialog* dialog) { return CategoryLookupControls(dialog); }

    // The owners are declared in the order they are filled. Members are destroyed in reverse, so
    // even without cleanup the editor controls go first, then the program, the recorder and last
    // the folder.
    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<TestProgram> m_program;
    // Borrowed from m_program. Null means that no program has been started in this test, which
    // openFromMainWindow and cleanup both rely on.
    const MainControls* m_main = nullptr;
    // Borrowed from the program's app and never deleted here.
    frm_bwn1_DBedit* m_editor = nullptr;
    std::unique_ptr<SearchEditorControls> m_editorControls;
};

// The folder must exist before the program starts, because the lookup pages are loaded from its
// support directory. If the check fails, Qt Test skips the test function.
void tst_CatLookup::init()
{
    m_folder = std::make_unique<TestFolder>();
    QVERIFY(m_folder->isValid());
    m_dialogs = std::make_unique<ScriptedDialogs>();
}

// Also runs after a failed test, so a lookup or the editor may still be open here.
void tst_CatLookup::cleanup()
{
    if (m_main) {
        // findChildren returns a separate list, so deleting a dialog, which removes it from its
        // parent, does not disturb the loop.
        for (auto* d : m_main->window->findChildren<frm_bwn1_CatLookup*>())
            delete d;
        if (m_editor && m_editor->isVisible())
            m_editor->reject();
    }
    // The wrapper refers to widgets of the editor, so it goes before the program that provides
    // them.
    m_editorControls.reset();
    if (m_program)
        QVERIFY(m_program->stop());
    m_program.reset();
    // Qt Test uses one object for all test functions. A pointer left over here would make the next
    // openFromMainWindow believe that a program is running.
    m_main = nullptr;
    m_editor = nullptr;
    m_dialogs.reset();
    m_folder.reset();
}

// Returns true only when the program runs and has a search editor. m_main is set before the editor
// is looked up, so cleanup can still search the main window when the editor is absent.
bool tst_CatLookup::startProgram()
{
    m_program = std::make_unique<TestProgram>();
    if (!m_program->start())
        return false;
    m_main = m_program->operator->();
    m_editor = m_program->app().searchEditor();
    if (m_editor)
        m_editorControls = std::make_unique<SearchEditorControls>(m_editor);
    return m_editor;
}

// Returns the dialog only if exactly one exists under the main window. No dialog, or a second one
// beside it, gives null, which waitForPages turns into false.
frm_bwn1_CatLookup* tst_CatLookup::openFromMainWindow(const QString& code)
{
    // A program already started by the test is reused; starting another would replace the one that
    // m_main and m_editor point into.
    if (!m_main && !startProgram())
        return nullptr;
    // The country comes first, because the click opens the page for the country chosen at that
    // moment.
    m_main->chooseCountry(code);
    QTest::mouseClick(m_main->lblCatLookup, Qt::LeftButton);
    const QList<frm_bwn1_CatLookup*> open = m_main->window->findChildren<frm_bwn1_CatLookup*>();
    return open.size() == 1 ? open.first() : nullptr;
}

// Gives an empty string when the page has no body, and also when the script yields no value, so an
// empty result only says that there is no text to see yet.
QString tst_CatLookup::bodyText(WebBrowser* browser)
{
    return WebTestUtil::runJavaScript(
        browser->page(), QStringLiteral("document.body ? document.body.innerText : ''"))
        .toString();
}

bool tst_CatLookup::waitForPages(frm_bwn1_CatLookup* dialog)
{
    // Accepts null so that callers can pass on the result of openFromMainWindow and check both
    // steps at once.
    if (!dialog)
        return false;
    return waitUntil(
        [&] {
            // An idle pane is no proof of content, so the right pane must also contain a phrase of
            // its instructions and the left document must report itself complete. The phrase has
            // to match the page's wording letter for letter. The scripts run only once both
            // loading checks pass.
            return !ctl(dialog).brwCatLookup[0]->loading()
                && !ctl(dialog).brwCatLookup[1]->loading()
                && bodyText(ctl(dialog).brwCatLookup[1])
                       .contains(QLatin1String("Catgory Name textbox"))
                && WebTestUtil::runJavaScript(
                       ctl(dialog).brwCatLookup[0]->page(), QStringLiteral("document.readyState"))
                == QStringLiteral("complete");
        },
        30000);
}

// Never returns null: the focus proxy is preferred, then a visible child widget, then the browser
// itself.
QWidget* tst_CatLookup::renderWidget(WebBrowser* browser)
{
    // Chromium takes input on the child widget it creates for the page.
    QWidget* target = browser->focusProxy();
    if (target)
        return target;
    // The loop has no break, so the last visible child wins when there are several.
    for (QObject* child : browser->children()) {
        if (auto* w = qobject_cast<QWidget*>(child); w && w->isVisible())
            target = w;
    }
    return target ? target : browser;
}

// Returns false if the expression finds no element. True only means that the click was sent;
// callers must wait for what it causes.
bool tst_CatLookup::mouseOn(WebBrowser* browser, const QString& elementExpr)
{
    // Scrolling comes before measuring because the rectangle is relative to the visible area. The
    // click lands at mid-height and at most 12 pixels in from the left: a link 200 wide is hit at
    // 12, one 10 wide at 5.
    const QVariant rect = WebTestUtil::runJavaScript(browser->page(),
        QStringLiteral("(function(){ var e = %1; if (!e) return null;"
                       " e.scrollIntoView({block: 'center'}); var r = e.getBoundingClientRect();"
                       " return [r.left + Math.min(r.width / 2, 12), r.top + r.height / 2]; })()")
            .arg(elementExpr));
    const QVariantList point = rect.toList();
    if (point.size() != 2)
        return false;
    // Page coordinates are used directly as widget coordinates, which holds as long as the page is
    // not zoomed.
    const QPoint at(qRound(point.at(0).toDouble()), qRound(point.at(1).toDouble()));
    QWidget* target = renderWidget(browser);
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
    return true;
}

// Returns whether any text was selected, so a missing element and an empty one both give false.
bool tst_CatLookup::doubleClick(WebBrowser* browser, const QString& elementExpr)
{
    // The selection is made before the event is sent, so it is in place when a listener runs. The
    // event bubbles so that listeners on the document also receive one sent to a table cell.
    const QVariant selected = WebTestUtil::runJavaScript(browser->page(),
        QStringLiteral("(function(){ var e = %1; if (!e) return null;"
                       " var r = document.createRange(); r.selectNodeContents(e);"
                       " var s = window.getSelection(); s.removeAllRanges(); s.addRange(r);"
                       " e.dispatchEvent(new MouseEvent('dblclick', {bubbles: true, detail: 2}));"
                       " return s.toString(); })()")
            .arg(elementExpr));
    return !selected.toString().isEmpty();
}

void tst_CatLookup::countryPicksItsPage_data()
{
    // Each row gives a country code, the file expected under support and a text the first link
    // must contain: DE expects bwn2c.4 and a link with bwn2c_de_ in it.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("firstLink");
    QTest::newRow("Germany") << "DE"
                             << "bwn2c.4"
                             << "bwn2c_de_";
    QTest::newRow("United States") << "US"
                                   << "bwn2c.1"
                                   << "bwn2c_us_";
    QTest::newRow("United Kingdom") << "UK"
                                    << "bwn2c.6"
                                    << "bwn2c_uk_";
}

// Opens the dialog step by step instead of through openFromMainWindow, so that ownership,
// visibility, modality and title are each checked on their own.
void tst_CatLookup::countryPicksItsPage()
{
    QFETCH(QString, code);
    QFETCH(QString, page);
    QFETCH(QString, firstLink);
    QVERIFY(startProgram());
    m_main->chooseCountry(code);
    // Opened by the main window's link, owned by the main window.
    QTest::mouseClick(m_main->lblCatLookup, Qt::LeftButton);
    auto* dialog = m_main->window->findChild<frm_bwn1_CatLookup*>();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->isModal());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("eBay Category Lookup"));
    QVERIFY(waitForPages(dialog));
    // Both paths are normalised, so doubled separators or dot segments do not count as a
    // difference.
    QCOMPARE(QDir::cleanPath(ctl(dialog).brwCatLookup[0]->locationURL()),
        QDir::cleanPath(m_folder->file(QStringLiteral("support/") + page)));
    // document.links is a collection without a map method of its own, hence the borrowed one. The
    // href property gives the resolved address, so the check below looks for a part of it and not
    // for equality.
    const QVariantList hrefs = WebTestUtil::runJavaScript(ctl(dialog).brwCatLookup[0]->page(),
        QStringLiteral("Array.prototype.map.call(document.links, function(a){return a.href;})"))
                                   .toList();
    // Must come before the call to first(), which needs a list that is not empty.
    QVERIFY(hrefs.size() >= 10);
    QVERIFY2(hrefs.first().toString().contains(firstLink), qPrintable(hrefs.first().toString()));
    QCOMPARE(ctl(dialog).txtCatName->text(), QString());
    QCOMPARE(ctl(dialog).txtCatNumber->text(), QString());
    const QRect screen = dialog->screen()->availableGeometry();
    // The dialog takes 80% of the available width and 90% of the height, cut to whole pixels, but
    // not less than its minimum. An available area of 1366 by 768 gives 1092 by 691 if the minimum
    // is smaller.
    QCOMPARE(dialog->width(), qMax(int(screen.width() * 0.8), dialog->minimumWidth()));
    QCOMPARE(dialog->height(), qMax(int(screen.height() * 0.9), dialog->minimumHeight()));
    for (const QString& key : NavigationToolbar::keys())
        QVERIFY(!ctl(dialog).tbrTabBrwNav->button(key)->icon().isNull());
}

void tst_CatLookup::leftLinksOpenOnTheRight()
{
    frm_bwn1_CatLookup* dialog = openFromMainWindow(QStringLiteral("DE"));
    QVERIFY(waitForPages(dialog));
    WebBrowser* left = ctl(dialog).brwCatLookup[0];
    WebBrowser* right = ctl(dialog).brwCatLookup[1];
    // Kept for comparison after each click, since a link followed in its own pane would change
    // this address.
    const QString leftPage = left->locationURL();

    QVERIFY(
        mouseOn(left, QStringLiteral("document.querySelector('a[href=\"bwn2c_de_11116.htm\"]')")));
    // The first page must finish loading before the second click, so that there is a settled entry
    // for the back button to return to.
    TRY_VERIFY_WITH_TIMEOUT(
        right->locationURL().endsWith(QLatin1String("bwn2c_de_11116.htm")) && !right->loading(),
        30000);
    QCOMPARE(left->locationURL(), leftPage);
    // Counts the links as well, which shows that the left pane still holds the list and not just
    // the old address.
    QVERIFY(
        WebTestUtil::runJavaScript(left->page(), QStringLiteral("document.links.length")).toInt()
        >= 10);

    // The second page gives the right pane a history: back must lead from 260 to 11116.
    QVERIFY(
        mouseOn(left, QStringLiteral("document.querySelector('a[href=\"bwn2c_de_260.htm\"]')")));
    TRY_VERIFY_WITH_TIMEOUT(
        right->locationURL().endsWith(QLatin1String("bwn2c_de_260.htm")) && !right->loading(),
        30000);
    // The toolbar acts on the right pane.
    ctl(dialog).tbrTabBrwNav->button(QStringLiteral("back"))->trigger();
    TRY_VERIFY_WITH_TIMEOUT(
        right->locationURL().endsWith(QLatin1String("bwn2c_de_11116.htm")), 30000);
    QCOMPARE(left->locationURL(), leftPage);
}

void tst_CatLookup::doubleClickPicksNameAndNumber()
{
    frm_bwn1_CatLookup* dialog = openFromMainWindow();
    QVERIFY(waitForPages(dialog));
    WebBrowser* right = ctl(dialog).brwCatLookup[1];
    // Loads the category page straight into the right pane, so this test does not depend on the
    // links at the left.
    right->navigate(m_folder->file(QStringLiteral("support/bwn2c_us_11116.htm")));
    TRY_VERIFY_WITH_TIMEOUT(
        bodyText(right).contains(QLatin1String("Exonumia")) && !right->loading(), 30000);

    // Builds an expression for the table cell whose whole text equals the argument; a cell that
    // merely contains it does not match. The text goes between single quotes unescaped, so it must
    // not contain a quote itself.
    const auto cell = [](const QString& text) {
        return QStringLiteral("Array.prototype.find.call(document.querySelectorAll('td'),"
                              " function(td){ return td.textContent === '%1'; })")
            .arg(text);
    };
    QVERIFY(doubleClick(right, cell(QStringLiteral("Bullion"))));
    // Each picked word is added with a blank before it, so even the first one leaves the box
    // starting with a blank.
    TRY_COMPARE_WITH_TIMEOUT(ctl(dialog).txtCatName->text(), QStringLiteral(" Bullion"), 20000);
    QVERIFY(doubleClick(right, cell(QStringLiteral("3452"))));
    TRY_COMPARE_WITH_TIMEOUT(ctl(dialog).txtCatNumber->text(), QStringLiteral("3452"), 20000);
    // A number goes to its own box and leaves the name as it was.
    QCOMPARE(ctl(dialog).txtCatName->text(), QStringLiteral(" Bullion"));
    // A second word appends, a second number replaces.
    QVERIFY(doubleClick(right, cell(QStringLiteral("Exonumia"))));
    TRY_COMPARE_WITH_TIMEOUT(
        ctl(dialog).txtCatName->text(), QStringLiteral(" Bullion Exonumia"), 20000);
    QVERIFY(doubleClick(right, cell(QStringLiteral("4740"))));
    TRY_COMPARE_WITH_TIMEOUT(ctl(dialog).txtCatNumber->text(), QStringLiteral("4740"), 20000);
    const QString shots = qEnvironmentVariable("BIDWREN_SCREENSHOTS");
    // The result of saving is not checked, so a picture that cannot be written does not fail the
    // test.
    if (!shots.isEmpty())
        dialog->grab().save(shots + QStringLiteral("/catlookup.png"));
}

// Covers the way from the editor: OK fills the category fields and leaves the rest of the form
// alone, and Cancel changes nothing.
void tst_CatLookup::okFromEditorKeepsTypedFields()
{
    QVERIFY(startProgram());
    Mod_bwn1_Database& store = m_program->app().store();
    // The group must be in the store before a phrase can be added to it.
    QVERIFY(store.DB_AddSearchGroup(QStringLiteral("Coins")));
    const SearchEditorControls& e = *m_editorControls;
    QString country;
    whileShown(
        m_editor, [&] { return m_editor->addPhrase(QStringLiteral("Coins")); },
        [&] {
            e.txtPhraseModify->setText(QStringLiteral("morgan"));
            e.optCountry->click();
            e.cboCountry->setCurrentIndex(3);
            // The text is read back from the list, so the test depends on a fourth entry existing
            // but not on its name.
            country = e.cboCountry->currentText();
            e.optSpecificCat->click();

            // The click returns while the lookup is still open; otherwise the steps below could
            // not reach it.
            e.cmdLookupCat->click();
            // The lookup opens over the editor, which stays up beneath it.
            QPointer<frm_bwn1_CatLookup> dialog = m_editor->findChild<frm_bwn1_CatLookup*>();
            QVERIFY(dialog);
            QCOMPARE(dialog->parentWidget(), m_editor);
            QVERIFY(m_editor->isVisible());
            QVERIFY(waitForPages(dialog));
            // Passes the picked text directly to the dialog's handler, without a page event.
            // Blanks around US are trimmed and one is put before each word, which gives " Coins:
            // US"; the digits go to the number box.
            dialog->tempDoc_ondblclick(QStringLiteral("Coins:"));
            dialog->tempDoc_ondblclick(QStringLiteral(" US "));
            dialog->tempDoc_ondblclick(QStringLiteral("253"));
            QCOMPARE(ctl(dialog).txtCatName->text(), QStringLiteral(" Coins: US"));
            ctl(dialog).cmdOK->click();
            // The guarded pointer turns null when the dialog is destroyed, which may need another
            // round of the event loop.
            TRY_VERIFY(!dialog);

            QVERIFY(m_editor->isVisible());
            // The leading blank of the dialog's name box is gone once the editor has the name.
            QCOMPARE(e.txtCatName->text(), QStringLiteral("Coins: US"));
            QCOMPARE(e.txtCatNumber->text(), QStringLiteral("253"));
            QVERIFY(e.optSpecificCat->isChecked());
            QVERIFY(e.txtCatName->isEnabled());
            QVERIFY(!e.cboCategory->isEnabled());
            QCOMPARE(e.txtPhraseModify->text(), QStringLiteral("morgan"));
            QVERIFY(e.optCountry->isChecked());
            QCOMPARE(e.cboCountry->currentText(), country);
            // The number also reaches the quick category box of the main window.
            QCOMPARE(m_main->cboEbayCat->currentText(), QStringLiteral("253"));

            e.cmdSaveSearchOptions->click();
        });
    QVERIFY(m_dialogs->messages().isEmpty());
    const QVector<GroupPhrase> rows = store.DB_GetGroupPhrases(QStringLiteral("Coins"));
    QCOMPARE(rows.size(), 1);
    const std::optional<SearchOptions> stored = store.DB_GetSearchPhrase(rows.first().phraseId);
    QVERIFY(stored);
    const SearchOptions& saved = *stored;
    // Name and number are stored as one field with a bar between them.
    QCOMPARE(saved.category, QStringLiteral("Coins: US|253"));
    QCOMPARE(saved.country, country);

    // Cancel hands nothing over, and the editor still keeps what was typed.
    SearchOptions single;
    single.web_site = QStringLiteral("ebay");
    whileShown(
        m_editor, [&] { return m_editor->editSingleSearch(single); },
        [&] {
            e.txtPhraseModify->setText(QStringLiteral("kept"));
            QTest::mouseClick(e.optSpecificCat, Qt::LeftButton);
            QVERIFY(e.cmdLookupCat->isEnabled());
            e.cmdLookupCat->click();
            QPointer<frm_bwn1_CatLookup> dialog = m_editor->findChild<frm_bwn1_CatLookup*>();
            QVERIFY(waitForPages(dialog));
            // Gives the dialog a number that Cancel has to drop.
            dialog->tempDoc_ondblclick(QStringLiteral("999"));
            ctl(dialog).cmdCancel->click();
            TRY_VERIFY(!dialog);
            QVERIFY(m_editor->isVisible());
            QCOMPARE(e.txtPhraseModify->text(), QStringLiteral("kept"));
            QCOMPARE(e.txtCatNumber->text(), QString());
            // Still the number from the first half of the test, not 999.
            QCOMPARE(m_main->cboEbayCat->currentText(), QStringLiteral("253"));
        });
}

void tst_CatLookup::okWithEmptyBoxesEmptiesQuickCategory()
{
    frm_bwn1_CatLookup* opened = openFromMainWindow();
    QPointer<frm_bwn1_CatLookup> dialog = opened;
    QVERIFY(waitForPages(dialog));
    // Both places start with a value, so the checks below can tell emptied from never filled.
    m_main->cboEbayCat->setEditText(QStringLiteral("11116"));
    m_editorControls->txtCatNumber->setText(QStringLiteral("5"));
    ctl(dialog).cmdOK->click();
    TRY_VERIFY(!dialog);
    QCOMPARE(m_main->cboEbayCat->currentText(), QString());
    // OK selects the specific category in the editor even though the lookup came from the main
    // window and brought no text.
    QVERIFY(m_editorControls->optSpecificCat->isChecked());
    QCOMPARE(m_editorControls->txtCatName->text(), QString());
    QCOMPARE(m_editorControls->txtCatNumber->text(), QString());
}

// Only the text boxes and Clear are used, so there is no wait for the pages.
void tst_CatLookup::keyFilters()
{
    frm_bwn1_CatLookup* dialog = openFromMainWindow();
    QVERIFY(dialog);
    // The bar is dropped with one message and typing goes on: "Co", the refused bar, then "ins".
    QTest::keyClicks(ctl(dialog).txtCatName, QStringLiteral("Co|ins"));
    QCOMPARE(ctl(dialog).txtCatName->text(), QStringLiteral("Coins"));
    QCOMPARE(m_dialogs->messages().size(), 1);
    QCOMPARE(m_dialogs->lastMessage().text, QStringLiteral("The | symbol is not allowed"));
    QCOMPARE(m_dialogs->lastMessage().title, QStringLiteral("Bidwren 2.0"));

    // Everything but the digits is dropped without a message, which leaves 123.
    QTest::keyClicks(ctl(dialog).txtCatNumber, QStringLiteral("1a2.-3 "));
    QCOMPARE(ctl(dialog).txtCatNumber->text(), QStringLiteral("123"));
    QTest::keyClick(ctl(dialog).txtCatNumber, Qt::Key_Backspace);
    QCOMPARE(ctl(dialog).txtCatNumber->text(), QStringLiteral("12"));
    // White space around a pasted number is trimmed, and 11116 is inserted after the 12 already
    // there.
    QGuiApplication::clipboard()->setText(QStringLiteral(" 11116\n"));
    QTest::keySequence(ctl(dialog).txtCatNumber, QKeySequence::Paste);
    QCOMPARE(ctl(dialog).txtCatNumber->text(), QStringLiteral("1211116"));
    // Pasted text with letters is refused whole; its digits are not picked out.
    QGuiApplication::clipboard()->setText(QStringLiteral("Coins 11116"));
    QTest::keySequence(ctl(dialog).txtCatNumber, QKeySequence::Paste);
    QCOMPARE(ctl(dialog).txtCatNumber->text(), QStringLiteral("1211116"));
    QCOMPARE(m_dialogs->messages().size(), 1);

    ctl(dialog).cmdClearText->click();
    QCOMPARE(ctl(dialog).txtCatName->text(), QString());
    QCOMPARE(ctl(dialog).txtCatNumber->text(), QString());
}

void tst_CatLookup::missingPageShowsErrorPage()
{
    // Removed before the program starts; this is the page the DE choice opens.
    QVERIFY(QFile::remove(m_folder->file(QStringLiteral("support/bwn2c.4"))));
    frm_bwn1_CatLookup* dialog = openFromMainWindow(QStringLiteral("DE"));
    QVERIFY(dialog);
    WebBrowser* left = ctl(dialog).brwCatLookup[0];
    // Any text will do, because the wording of the error page is not part of the test.
    TRY_VERIFY_WITH_TIMEOUT(!left->loading() && !bodyText(left).isEmpty(), 30000);
    // The address remains that of the requested file although an error page is shown.
    QVERIFY(left->locationURL().endsWith(QLatin1String("bwn2c.4")));
    QVERIFY(m_dialogs->messages().isEmpty());
    // The instructions on the right load on their own; under load they may come later.
    TRY_VERIFY_WITH_TIMEOUT(
        bodyText(ctl(dialog).brwCatLookup[1]).contains(QLatin1String("Select the major")), 30000);
}

void tst_CatLookup::layoutKeepsMinimumSize()
{
    frm_bwn1_CatLookup* dialog = openFromMainWindow();
    QVERIFY(dialog);
    const CategoryLookupControls c(dialog);
    // Width and height are converted separately, since twips per pixel can differ between the two
    // directions.
    QCOMPARE(dialog->minimumSize(),
        QSize(Twips::toPixelsX(frm_bwn1_CatLookup::minWidthTwips),
            Twips::toPixelsY(frm_bwn1_CatLookup::minHeightTwips)));
    // A request below the minimum is raised to it, which also sets the starting size for the
    // measurement below.
    dialog->resize(100, 100);
    QCOMPARE(dialog->size(), dialog->minimumSize());
    const QMargins margins = dialog->layout()->contentsMargins();
    // Measured at the minimum size and expected at every other size: the left pane keeps its width
    // and the right one takes all the extra space.
    const int leftWidth = c.brwCatLookup[0]->width();
    // The checks calculate with the requested size, so a size added here must not be below the
    // minimum.
    for (const QSize size : { dialog->minimumSize(), QSize(900, 600), QSize(1300, 900) }) {
        dialog->resize(size);
        // Layouts place the controls when the window is resized.
        dialog->layout()->activate();
        const QRect left = c.brwCatLookup[0]->geometry();
        const QRect right = c.brwCatLookup[1]->geometry();
        QCOMPARE(left.width(), leftWidth);
        QCOMPARE(right.top(), left.top());
        QVERIFY(left.right() < right.left());
        // The pages fill the window to its right and bottom edges; Cancel ends at the right edge.
        QCOMPARE(right.right() + 1, size.width() - margins.right());
        QCOMPARE(right.bottom() + 1, size.height() - margins.bottom());
        QCOMPARE(left.bottom(), right.bottom());
        QCOMPARE(c.cmdCancel->geometry().right() + 1, size.width() - margins.right());
        QVERIFY(c.cmdOK->geometry().right() < c.cmdCancel->geometry().left());
        QVERIFY(c.txtCatNumber->geometry().right() < c.cmdOK->geometry().left());
        QVERIFY(!c.cmdClearText->geometry().intersects(c.tbrTabBrwNav->geometry()));
        QVERIFY(c.tbrTabBrwNav->geometry().bottom() < right.top());
        QVERIFY(c.lblSub->geometry().bottom() < right.top());
        QVERIFY(left.bottom() < size.height());
    }
}

BIDWREN_WEB_TEST_MAIN(tst_CatLookup)
#include "tst_catlookup.moc"
