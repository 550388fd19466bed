// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopHandOver.h"
#include "FixtureSite.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "TestProgram.h"
#include "TestSite.h"
#include "WaitUntil.h"
#include "app/frm_bwn2_NewMain.h"
#include "shell/AppSettings.h"
#include "shell/FallbackBrowserWindow.h"
#include "shell/LinkLabel.h"
#include "shell/PageRenderer.h"
#include "shell/ProgramFolder.h"
#include "shell/SystemBrowser.h"
#include "shell/WebBrowser.h"
#include "shell/WebEngineEnvironment.h"
#include "tools/ToolsTab.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

// Runs the program in a test folder and drives its Tools tab through the real widgets. For each
// test, init() makes the folder and the scripted dialogs and routes opened addresses to the
// catcher; start() then picks a profile and starts the program on the tab. The tests read back
// what the controls caused: caught addresses, the written user check page, recorded boxes, saved
// settings and the record a companion script leaves. cleanup() stops the program before it takes
// away what the program relies on.
class tst_ToolsTab : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void userCheckOpensWrittenPage();
    void secondCheckReplacesPage();
    void enterRunsCheckOnce_data();
    void enterRunsCheckOnce();
    void unwritablePageOpensNothing();
    void shortcutsCanada_data();
    void shortcutsCanada();
    void shortcutOrder();
    void withoutDesktopOpener_data();
    void withoutDesktopOpener();
    void companionNoStartsNothing_data();
    void companionNoStartsNothing();
    void companionYesHandsOverAndCloses_data();
    void companionYesHandsOverAndCloses();
    void missingCompanionKeepsProgramOpen_data();
    void missingCompanionKeepsProgramOpen();

private:
    // Starts the program on its Tools tab; nullptr when it did not start.
    const MainControls* start(const QString& profileId = QStringLiteral("classic"));
    static void addCompanionsData();
    QString readPage() const;
    // A script under the companion's name that records its arguments and working folder.
    bool placeCompanion(const QString& program) const;
    // One entry for each recorded run; an empty list when there is no record.
    QStringList companionRuns() const;

    // Made anew for each test function and each data row, since Qt Test runs init() and cleanup()
    // around every row.
    std::unique_ptr<TestFolder> m_folder;
    // While this lives, boxes are recorded and answered here instead of reaching the handler that
    // fails the test.
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    // Registered by address with QDesktopServices and kept across all tests, so init() has to
    // empty its list.
    UrlCatcher m_catcher;
    std::unique_ptr<TestProgram> m_program;
    // Started once for all tests. Only withoutDesktopOpener() points the program at it; the other
    // tests stop at the caught address and load no page.
    FixtureSite m_site;
};

// When this check fails, Qt Test runs none of the test functions.
void tst_ToolsTab::initTestCase()
{
    QVERIFY(m_site.start());
}

void tst_ToolsTab::init()
{
    m_folder = std::make_unique<TestFolder>();
    QVERIFY(m_folder->isValid());
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_catcher.urls.clear();
    // Qt keeps one handler per scheme and calls its slot by the name "open". Shop addresses use
    // http or https, the written page uses file, and the empty browser window uses about.
    for (const char* scheme : { "http", "https", "file", "about" })
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &m_catcher, "open");
}

// The order matters: the program stops while the address handlers and the scripted dialogs are
// still in place, so what it opens or shows while closing is still caught. The folder it runs from
// goes last.
void tst_ToolsTab::cleanup()
{
    // A test that failed before start() leaves no program to stop.
    if (m_program)
        QVERIFY(m_program->stop());
    m_program.reset();
    for (const char* scheme : { "http", "https", "file", "about" })
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    m_dialogs.reset();
    m_folder.reset();
}

// Writes the profile into the settings before the program is created, because the program takes
// its profile from there when it starts. Files that a test needs in the folder are placed before
// this call.
const MainControls* tst_ToolsTab::start(const QString& profileId)
{
    // The page texts below are the classic ones unless a test asks for today's.
    TestSite::chooseProfile(profileId);
    m_program = std::make_unique<TestProgram>();
    if (!m_program->start())
        return nullptr;
    const MainControls* w = m_program->operator->();
    w->showMainTab(frm_bwn2_NewMain::TabTools);
    // Drops the boxes recorded during the start, so a test that expects one message counts only
    // those its own steps cause.
    m_dialogs->clear();
    return w;
}

// An absent or unreadable page gives a null string, so the callers' checks for expected text fail
// instead of reading old content.
QString tst_ToolsTab::readPage() const
{
    QFile file(m_folder->file(QStringLiteral("bwn2_usercheck.htm")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void tst_ToolsTab::userCheckOpensWrittenPage()
{
    const MainControls* w = start();
    QVERIFY(w);
    w->chooseCountry(QStringLiteral("UK"));
    w->txtUserNameCheck->setText(QStringLiteral("jo.smith"));
    QTest::mouseClick(w->Command16, Qt::LeftButton);

    QCOMPARE(m_catcher.urls,
        QList<QUrl> { QUrl::fromLocalFile(m_folder->file(QStringLiteral("bwn2_usercheck.htm"))) });
    const QString page = readPage();
    QVERIFY(page.startsWith(QStringLiteral("<HTML><HEAD>")));
    QVERIFY(page.endsWith(QStringLiteral("</BODY></HTML>\r\n")));
    // The opening quote and the closing slash tie each host to the start of a quoted address; a
    // mere mention of the host elsewhere in the page would not match.
    for (const char* host : { "cgi6.ebay.co.uk", "feedbackprofile.ebay.co.uk", "members.ebay.co.uk",
             "contact.ebay.co.uk" })
        QVERIFY2(page.contains(QStringLiteral("'http://") + QLatin1String(host) + QLatin1Char('/')),
            host);
    // The page has five frames. Four pass the name as userid, and the ID history frame passes it
    // as requested, which gives 4 and 1.
    QCOMPARE(page.count(QStringLiteral("userid=jo.smith")), 4);
    QCOMPARE(page.count(QStringLiteral("requested=jo.smith'")), 1);
    QVERIFY(m_dialogs->messages().isEmpty());
}

// The first name is much longer than the second, so a page written over the old one without
// cutting it off would keep a tail of the first. The single <HTML> and the checked ending rule out
// both a tail and an appended page.
void tst_ToolsTab::secondCheckReplacesPage()
{
    const MainControls* w = start();
    QVERIFY(w);
    w->txtUserNameCheck->setText(QStringLiteral("first_user_with_a_much_longer_name"));
    w->toolsTab()->Command16_Click();
    w->txtUserNameCheck->setText(QStringLiteral("second"));
    w->toolsTab()->Command16_Click();

    QCOMPARE(m_catcher.urls.size(), 2);
    const QString page = readPage();
    QCOMPARE(page.count(QStringLiteral("<HTML>")), 1);
    QVERIFY(!page.contains(QStringLiteral("first_user")));
    // Four userid values and one requested value, each directly after its equals sign.
    QCOMPARE(page.count(QStringLiteral("=second")), 5);
    QVERIFY(page.endsWith(QStringLiteral("</HTML>\r\n")));
}

void tst_ToolsTab::enterRunsCheckOnce_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
}

void tst_ToolsTab::enterRunsCheckOnce()
{
    QFETCH(int, key);
    const MainControls* w = start();
    QVERIFY(w);
    // Keyboard focus takes effect only in an active window.
    w->window->activateWindow();
    w->txtUserNameCheck->setFocus();
    QTest::keyClicks(w->txtUserNameCheck, QStringLiteral("bidder 7"));
    QTest::keyClick(w->txtUserNameCheck, Qt::Key(key));

    // One key press must cause exactly one check; a key handled both by the text box and by a
    // button would open the page twice.
    QCOMPARE(m_catcher.urls.size(), 1);
    // The key that runs the check must leave the typed name as it was.
    QCOMPARE(w->txtUserNameCheck->text(), QStringLiteral("bidder 7"));
    // The space is written as %20 in all five frame addresses.
    QCOMPARE(readPage().count(QStringLiteral("=bidder%207")), 5);
}

void tst_ToolsTab::unwritablePageOpensNothing()
{
    // A folder in the page's place cannot be replaced, not even by root.
    QVERIFY(QDir().mkpath(m_folder->file(QStringLiteral("bwn2_usercheck.htm"))));
    const MainControls* w = start();
    QVERIFY(w);
    w->txtUserNameCheck->setText(QStringLiteral("someone"));
    QTest::mouseClick(w->Command16, Qt::LeftButton);

    // The page is opened only after it was written, so a failed write must leave the catcher empty
    // and show one message instead.
    QVERIFY(m_catcher.urls.isEmpty());
    QCOMPARE(m_dialogs->messages().size(), 1);
    const DialogMessage message = m_dialogs->lastMessage();
    QVERIFY2(message.text.contains(QStringLiteral("user check page could not be written")),
        qPrintable(message.text));
    QVERIFY(message.text.contains(QStringLiteral("bwn2_usercheck.htm")));
    QCOMPARE(message.icon, DialogMessage::Icon::Critical);
    QVERIFY(w->window->isVisible());
}

void tst_ToolsTab::shortcutsCanada_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<int>("index");
    QTest::addColumn<QUrl>("address");
    const QString c = QStringLiteral("classic");
    const QString t = QStringLiteral("today");
    QTest::newRow("0 eBay - Main Page") << c << 0 << QUrl(QStringLiteral("http://www.ebay.ca"));
    QTest::newRow("1 My eBay") << c << 1
                               << QUrl(QStringLiteral(
                                      "http://signin.ebay.ca/ws2/eBayISAPI.dll?MyEbayLogin"));
    QTest::newRow("2 eBay Categories")
        << c << 2
        << QUrl(QStringLiteral("http://listings.ebay.ca/pool1/listings/list/all/index.html"));
    QTest::newRow("3 PayPal") << c << 3 << QUrl(QStringLiteral("http://www.paypal.com"));
    QTest::newRow("4 Open New Web Browser") << c << 4 << QUrl(QStringLiteral("about:blank"));
    QTest::newRow("today: 0 eBay - Main Page")
        << t << 0 << QUrl(QStringLiteral("https://www.ebay.ca"));
    QTest::newRow("today: 1 My eBay")
        << t << 1 << QUrl(QStringLiteral("https://www.ebay.ca/mye/myebay"));
    QTest::newRow("today: 2 eBay Categories")
        << t << 2 << QUrl(QStringLiteral("https://www.ebay.ca/n/all-categories"));
    QTest::newRow("today: 3 PayPal") << t << 3 << QUrl(QStringLiteral("https://www.paypal.com"));
}

void tst_ToolsTab::shortcutsCanada()
{
    QFETCH(QString, profile);
    QFETCH(int, index);
    QFETCH(QUrl, address);
    const MainControls* w = start(profile);
    QVERIFY(w);
    w->cboEbayCountry->setCurrentIndex(w->cboEbayCountry->findText(QStringLiteral("Canada")));
    // Checked before the click, since a disabled label ignores the mouse and the test would then
    // fail only with an empty address list.
    QVERIFY(w->lblAucShortcuts[index]->isEnabled());
    QTest::mouseClick(w->lblAucShortcuts[index], Qt::LeftButton);
    QCOMPARE(m_catcher.urls, QList<QUrl> { address });

    m_catcher.urls.clear();
    // The valid indexes are 0 to 4. The values just outside have no label to click, so the handler
    // is called directly and must open nothing.
    w->toolsTab()->lblAucShortcuts_Click(5);
    w->toolsTab()->lblAucShortcuts_Click(-1);
    QVERIFY(m_catcher.urls.isEmpty());
}

void tst_ToolsTab::shortcutOrder()
{
    const MainControls* w = start();
    QVERIFY(w);
    // The positions compared below mean something only once the tab is shown and laid out.
    TRY_VERIFY(w->lblAucShortcuts[3]->isVisible());
    // The label indexes from top to bottom: the new browser window comes first although its index
    // is the last.
    const int order[] = { 4, 0, 1, 2, 3 };
    // Compares neighbours: k = 1 checks that label 4 lies above label 0, and k = 4 that label 2
    // lies above label 3.
    for (int k = 1; k < 5; ++k)
        QVERIFY(w->lblAucShortcuts[order[k - 1]]->y() < w->lblAucShortcuts[order[k]]->y());
}

// The table is built before the program runs, so it names the controls as text and the test finds
// the widgets later. Each row fills either page or message, never both, and the test branches on
// which one is empty.
void tst_ToolsTab::withoutDesktopOpener_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("page"); // what the program's own window shows; empty: none
    QTest::addColumn<QString>("message"); // the message instead; empty: none
    QTest::newRow("Get User Info") << "Command16"
                                   << "bwn2_usercheck.htm"
                                   << "";
    QTest::newRow("Open New Web Browser") << "lblAucShortcuts4"
                                          << "about:blank"
                                          << "";
    QTest::newRow("eBay - Main Page") << "lblAucShortcuts0"
                                      << "www.ebay-us.localhost"
                                      << "";
    QTest::newRow("Email Questions & Feedback")
        << "lblEmail"
        << ""
        << "No e-mail program could be started. Write to:\r\nsupport@bidwren.net";
}

// The controls that open pages in the system's browser fall back to the program's own window.
void tst_ToolsTab::withoutDesktopOpener()
{
    QFETCH(QString, control);
    QFETCH(QString, page);
    QFETCH(QString, message);
    // The user check's frames and the shortcuts go to the fixture site.
    QVERIFY(TestSite::useFixture(m_site));
    const MainControls* w = start();
    QVERIFY(w);
    // Takes away the handlers init() set; with them in place the catcher would receive the address
    // and no fallback would be needed. cleanup() unsets them again, which does nothing for a
    // scheme without a handler.
    for (const char* scheme : { "http", "https", "file", "about" })
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    m_site.clear();

    // The last character of a shortcut's name is its index: "lblAucShortcuts4" gives label 4.
    QWidget* clicked = control == QLatin1String("Command16") ? static_cast<QWidget*>(w->Command16)
        : control == QLatin1String("lblEmail")               ? w->lblEmail
                                               : w->lblAucShortcuts[control.right(1).toInt()];
    {
        // Lives only for the click, so the opener has to fail during the click itself and not in
        // the waits that follow.
        NoDesktopOpener noOpener;
        QTest::mouseClick(clicked, Qt::LeftButton);
    }
    // Looks at the top-level windows anew on each call, so the waiting checks can see a window
    // appear and later go away.
    const auto ownWindows = [] {
        QList<FallbackBrowserWindow*> list;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<FallbackBrowserWindow*>(top);
                window && window->isVisible())
                list.append(window);
        return list;
    };
    if (message.isEmpty()) {
        TRY_COMPARE(ownWindows().size(), 1);
        WebBrowser* browser = ownWindows().first()->browser();
        if (page == QLatin1String("bwn2_usercheck.htm")) {
            // The written page itself, with its frames asking the site.
            TRY_COMPARE_WITH_TIMEOUT(browser->locationURL(), m_folder->file(page), 30000);
            QVERIFY(m_site.waitForRequest(QStringLiteral("ViewSellersOtherItems")));
        } else if (page == QLatin1String("about:blank")) {
            // A blank page sends no request to the site, so the window's title is what shows that
            // it arrived.
            TRY_COMPARE(ownWindows().first()->windowTitle(), page);
        } else {
            QVERIFY(m_site.waitForRequest(page));
            TRY_VERIFY_WITH_TIMEOUT(browser->locationURL().contains(page), 30000);
        }
        QVERIFY(m_dialogs->messages().isEmpty());
    } else {
        TRY_COMPARE(m_dialogs->messages().size(), 1);
        QCOMPARE(m_dialogs->lastMessage().text, message);
        QCOMPARE(m_dialogs->lastMessage().icon, Dialogs::Icon::Information);
        // The e-mail link reports its failure in a message and must not open a browser window as
        // well.
        QVERIFY(ownWindows().isEmpty());
    }
    // The program's own windows close with the program.
    QPointer<QWidget> mainWindow(m_program->window());
    QVERIFY(m_program->stop());
    // The QPointer becomes null when the main window is destroyed, not merely hidden; waitUntil()
    // also carries out deferred deletions between its looks.
    TRY_VERIFY(!mainWindow);
    TRY_VERIFY(ownWindows().isEmpty());
}

// One row for each companion. The import flag selects the button to click, program is both the
// file name in the folder and the name expected in the error message, and title is that of the
// question.
void tst_ToolsTab::addCompanionsData()
{
    QTest::addColumn<bool>("import");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("title");
    QTest::newRow("Import Data") << true << QStringLiteral("bwn_search_copier")
                                 << QStringLiteral("Open Data Import");
    QTest::newRow("Export Data") << false << QStringLiteral("BWN_DB_export")
                                 << QStringLiteral("Open Data Export");
}

bool tst_ToolsTab::placeCompanion(const QString& program) const
{
    const QString path = m_folder->file(program);
    // Removed first so that the script starts as a new file with fresh permissions; it makes no
    // difference when no such file exists.
    QFile::remove(path);
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return false;
    // Each run appends one line with the number of arguments and the working folder, where pwd -P
    // resolves symbolic links. A start without arguments gives "0" and the folder's real path.
    script.write("#!/bin/sh\necho \"$# $(pwd -P)\" >> companion_runs.txt\n");
    script.close();
    // Without an execute permission the system would refuse to start the script as a program.
    return script.setPermissions(script.permissions() | QFile::ExeOwner | QFile::ExeUser);
}

// The script writes its record relative to its working folder, so the record appears here when the
// companion was started in the test folder.
QStringList tst_ToolsTab::companionRuns() const
{
    QFile file(m_folder->file(QStringLiteral("companion_runs.txt")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void tst_ToolsTab::companionNoStartsNothing_data()
{
    addCompanionsData();
}

void tst_ToolsTab::companionNoStartsNothing()
{
    QFETCH(bool, import);
    QFETCH(QString, program);
    QFETCH(QString, title);
    // The companion is present and can be started, so the empty record at the end is due to the
    // answer No and not to a missing file.
    QVERIFY(placeCompanion(program));
    const MainControls* w = start();
    QVERIFY(w);
    m_dialogs->answerNext(Dialogs::Answer::No);
    QTest::mouseClick(import ? w->cmdDataImport : w->cmdDataExport, Qt::LeftButton);

    QCOMPARE(m_dialogs->messages().size(), 1);
    const DialogMessage question = m_dialogs->lastMessage();
    QCOMPARE(
        question.text, QStringLiteral("This will close the program. do you want to continue?"));
    QCOMPARE(question.title, title);
    QCOMPARE(question.icon, DialogMessage::Icon::None);
    QCOMPARE(question.buttons, DialogMessage::Buttons::YesNo);
    QVERIFY(w->window->isVisible());
    QCOMPARE(m_program->window(), w->window);

    // Neither route may lead to a start: no companion is named for after the close, and none has
    // run already.
    QVERIFY(m_program->app().handOverProgram().isEmpty());
    QVERIFY(companionRuns().isEmpty());
}

void tst_ToolsTab::companionYesHandsOverAndCloses_data()
{
    addCompanionsData();
}

// The program closes and names the companion to start once its web engine has ended (the
// start itself, after the event loop, is tst_shutdown's): nothing starts while it still runs.
void tst_ToolsTab::companionYesHandsOverAndCloses()
{
    QFETCH(bool, import);
    QFETCH(QString, program);
    QVERIFY(placeCompanion(program));
    const MainControls* w = start();
    QVERIFY(w);
    // The country and one check box are changed just before the close, so the settings read below
    // show that closing this way still saves them. The feedback option is left alone and must read
    // 1.
    w->cboEbayCountry->setCurrentIndex(w->cboEbayCountry->findText(QStringLiteral("Germany")));
    w->chkViewOther[0]->setChecked(false);
    m_dialogs->answerNext(Dialogs::Answer::Yes);
    QTest::mouseClick(import ? w->cmdDataImport : w->cmdDataExport, Qt::LeftButton);

    TRY_VERIFY(!m_program->window());
    QCOMPARE(m_dialogs->messages().size(), 1);
    QCOMPARE(AppSettings().ebayCountry(), QStringLiteral("Germany"));
    QCOMPARE(AppSettings().viewSellersOtherItems(), 0);
    QCOMPARE(AppSettings().viewSellersFeedback(), 1);
    // Both sides are reduced to canonical paths, because the same file can be reached through a
    // symbolic link, as with some temporary folders.
    QCOMPARE(QFileInfo(m_program->app().handOverProgram()).canonicalFilePath(),
        QFileInfo(m_folder->file(program)).canonicalFilePath());
    // There is no event to wait for when nothing should happen. The fixed pause gives a companion
    // started too early the time to leave its record.
    QTest::qWait(300);
    QVERIFY(companionRuns().isEmpty());
}

void tst_ToolsTab::missingCompanionKeepsProgramOpen_data()
{
    addCompanionsData();
}

void tst_ToolsTab::missingCompanionKeepsProgramOpen()
{
    QFETCH(bool, import);
    QFETCH(QString, program);
    QFile::remove(m_folder->file(program));
    const MainControls* w = start();
    QVERIFY(w);
    m_dialogs->answerNext(Dialogs::Answer::Yes);
    QTest::mouseClick(import ? w->cmdDataImport : w->cmdDataExport, Qt::LeftButton);

    // The first box is the question, answered Yes; the second reports that the companion could not
    // be started.
    QCOMPARE(m_dialogs->messages().size(), 2);
    const DialogMessage message = m_dialogs->lastMessage();
    QVERIFY2(
        message.text.contains(QStringLiteral("could not be started")), qPrintable(message.text));
    QVERIFY(message.text.contains(program));
    QCOMPARE(message.icon, DialogMessage::Icon::Critical);
    // The same window must still be there: a failed start may neither close the program nor make
    // it open again.
    QCOMPARE(m_program->window(), w->window);
    QVERIFY(w->window->isVisible());
    QVERIFY(w->searchEditor());
}

// prepare() has to come before the QApplication, and the renderer is chosen after it. The test
// object is declared last, so it is destroyed while the application still exists.
int main(int argc, char* argv[])
{
    WebEngineEnvironment::prepare();
    QApplication app(argc, argv);
    PageRenderer::choose();
    tst_ToolsTab test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_toolstab.moc"
