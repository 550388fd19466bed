#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "manage/frm_bwn1_DBedit.h"
#include "shell/AppSettings.h"
#include "shell/InstanceLock.h"
#include "app/Mod_bwn1_Program_Startup.h"
#include "shell/Twips.h"
#include "shell/WebEngineEnvironment.h"
#include "app/frm_bwn2_NewMain.h"
#include "store/Mod_bwn1_Database.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

class tst_MainWindow : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void setUpStateEmptyStore();
    void setUpStateFilledStore();
    void tabCaptions();
    void savedCountryRestored();
    void tabSwitchingShowsResultTabs();
    void browseModeGeometry();
    void tooSmallNormalWindowPutBack();
    void closingWritesSettings();
    void missingPictureStopsStartup_data();
    void missingPictureStopsStartup();

private:
    // Runs start-up against the test folder; the window is closed by cleanup().
    frm_bwn2_NewMain* start();
    std::unique_ptr<QTemporaryDir> m_lockDir;
    std::unique_ptr<InstanceLock> m_lock;
};

frm_bwn2_NewMain* tst_MainWindow::start()
{
    m_lockDir = std::make_unique<QTemporaryDir>();
    m_lock = std::make_unique<InstanceLock>(m_lockDir->filePath(QStringLiteral("lock")));
    if (!Mod_bwn1_Program_Startup::Main(*m_lock))
        return nullptr;
    return Mod_bwn1_Program_Startup::mainWindow();
}

void tst_MainWindow::cleanup()
{
    if (frm_bwn2_NewMain* w = Mod_bwn1_Program_Startup::mainWindow()) {
        w->close();
        QTRY_VERIFY(!Mod_bwn1_Program_Startup::mainWindow());
    }
    m_lock.reset();
    m_lockDir.reset();
}

void tst_MainWindow::setUpStateEmptyStore()
{
    TestFolder folder;
    ScriptedDialogs dialogs;
    frm_bwn2_NewMain* w = start();
    QVERIFY(w);
    QVERIFY(dialogs.messages().isEmpty());
    QVERIFY(w->isVisible());
    QVERIFY(w->windowState() & Qt::WindowMaximized);
    QCOMPARE(w->windowTitle(), QStringLiteral("Bidwren 2.0"));
    QCOMPARE(w->SSTabMain->currentIndex(), 0);
    QCOMPARE(w->SSTabSearch->currentIndex(), 0);
    QVERIFY(!w->SSTabSearch->isTabVisible(2));
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(w->cboRecordsPerPage[i]->currentText(), QStringLiteral("50"));
        QCOMPARE(w->cboSortProperty[i]->count(), 4);
        QCOMPARE(w->cboSortProperty[i]->currentText(), QStringLiteral("items ending first"));
    }
    QCOMPARE(w->cboSearchCat->count(), 0);
    QCOMPARE(w->lstSearchPhrases->count(), 0);
    QCOMPARE(w->browseMode(), frm_bwn2_NewMain::SideBrowse);
    QVERIFY(!w->SSTab3->isHidden());
    QCOMPARE(w->cboEbayCountry->currentText(), QStringLiteral("United States"));
    QVERIFY(w->chkViewOther[0]->isChecked());
    QVERIFY(w->chkViewOther[1]->isChecked());
    QVERIFY(w->cboSite->count() > 0);
    QCOMPARE(w->cboSite->currentIndex(), 0);
    // Restoring the ticked boxes shows each seller tab and selects it, the last one winning.
    QCOMPARE(w->SSTab2->currentIndex(), 2);
    QVERIFY(w->SSTab2->isTabVisible(1));
    QVERIFY(w->SSTab2->isTabVisible(2));
    QVERIFY(QApplication::overrideCursor() == nullptr);
    for (WebBrowser* b : w->browsers())
        QVERIFY(b);
}

void tst_MainWindow::setUpStateFilledStore()
{
    TestFolder folder;
    ScriptedDialogs dialogs;
    {
        Mod_bwn1_Database db;
        QString error;
        QVERIFY2(db.open(folder.file(QStringLiteral("bwn_auct.mdb")), &error), qPrintable(error));
        for (const char* group : { "Cameras", "Books" })
            QVERIFY(db.DB_AddSearchGroup(QString::fromLatin1(group)));
        for (const char* phrase : { "leica m3", "rolleiflex" }) {
            SearchOptions o;
            o.category_name = QStringLiteral("Cameras");
            o.phrase_1 = QString::fromLatin1(phrase);
            o.web_site = QStringLiteral("ebay");
            QVERIFY(db.DB_AddSearchPhrase(o));
        }
        db.close();
    }
    frm_bwn2_NewMain* w = start();
    QVERIFY(w);
    QCOMPARE(w->cboSearchCat->count(), 2);
    QCOMPARE(w->cboSearchCat->currentIndex(), 0);
    const QString first = w->cboSearchCat->currentText();
    const int phrases = first == QLatin1String("Cameras") ? 2 : 0;
    QCOMPARE(w->lstSearchPhrases->count(), phrases);
    if (phrases) {
        QCOMPARE(w->lstSearchPhrases->currentRow(), 0);
        QCOMPARE(w->lstSearchPhrases->item(0)->text(), QStringLiteral("leica m3"));
    }
    QCOMPARE(w->cboRecordsPerPage[0]->currentText(), QStringLiteral("50"));
    QCOMPARE(w->SSTabSearch->currentIndex(), 0);
    QCOMPARE(w->browseMode(), frm_bwn2_NewMain::SideBrowse);
    QVERIFY(dialogs.messages().isEmpty());
}

void tst_MainWindow::tabCaptions()
{
    TestFolder folder;
    ScriptedDialogs dialogs;
    frm_bwn2_NewMain* w = start();
    QVERIFY(w);
    const QStringList main { QStringLiteral("  Search"), QStringLiteral("  Browse"),
        QStringLiteral("  View && Track"), QStringLiteral("Tools") };
    for (int i = 0; i < 4; ++i)
        QCOMPARE(w->SSTabMain->tabText(i), main.at(i));
    QCOMPARE(w->SSTabSearch->tabText(0), QStringLiteral("Single Search"));
    QCOMPARE(w->SSTabSearch->tabText(1), QStringLiteral("Mulitiple Search"));
    QCOMPARE(w->SSTab1->count(), 10);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(w->SSTab1->tabText(i), QStringLiteral("Tab %1").arg(i + 1));
    QCOMPARE(w->SSTab3->tabText(0), QStringLiteral("Just Looking"));
    QCOMPARE(w->SSTab3->tabText(1), QStringLiteral("Tracking"));
    QCOMPARE(w->SSTab2->tabText(0), QStringLiteral("Auction   "));
    QCOMPARE(w->SSTab2->tabText(1), QStringLiteral("Seller's Other Items   "));
    QCOMPARE(w->SSTab2->tabText(2), QStringLiteral("Seller's Feedback   "));
}

void tst_MainWindow::savedCountryRestored()
{
    TestFolder folder;
    ScriptedDialogs dialogs;
    AppSettings::setEbayCountry(QStringLiteral("Italy"));
    AppSettings::setViewSellersFeedback(0);
    AppSettings::sync();
    frm_bwn2_NewMain* w = start();
    QVERIFY(w);
    QCOMPARE(w->cboEbayCountry->currentText(), QStringLiteral("Italy"));
    QVERIFY(w->chkViewOther[0]->isChecked());
    QVERIFY(!w->chkViewOther[1]->isChecked());
}

void tst_MainWindow::tabSwitchingShowsResultTabs()
{
    TestFolder folder;
    ScriptedDialogs dialogs;
    frm_bwn2_NewMain* w = start();
    QVERIFY(w);
    QVERIFY(w->SSTab1->isHidden());
    w->SSTabMain->setCurrentIndex(frm_bwn2_NewMain::TabBrowse);
    QVERIFY(!w->SSTab1->isHidden());
    QVERIFY(w->SSTab1->isVisible());
    w->SSTabMain->setCurrentIndex(frm_bwn2_NewMain::TabSearch);
    QVERIFY(w->SSTab1->isHidden());
    QVERIFY(!w->SSTabSearch->isHidden());
    w->showMainTab(frm_bwn2_NewMain::TabViewTrack);
    QVERIFY(w->SSTab1->isHidden());
    w->showMainTab(frm_bwn2_NewMain::TabBrowse);
    QVERIFY(!w->SSTab1->isHidden());
}

void tst_MainWindow::browseModeGeometry()
{
    TestFolder folder;
    ScriptedDialogs dialogs;
    frm_bwn2_NewMain* w = start();
    QVERIFY(w);
    w->showMainTab(frm_bwn2_NewMain::TabViewTrack);
    const int gap = Twips::toPixelsX(100);
    QCOMPARE(w->SSTab2->x(), w->SSTab3->x() + w->SSTab3->width() + gap);
    QCOMPARE(
        w->SSTab2->width(), w->SSTabMain->width() - w->SSTab3->width() - Twips::toPixelsX(300));

    w->optWinFullBrowse->click();
    QCOMPARE(w->browseMode(), frm_bwn2_NewMain::FullBrowse);
    QVERIFY(w->SSTab3->isHidden());
    QCOMPARE(w->SSTab2->x(), gap);
    QCOMPARE(w->SSTab2->width(), w->SSTabMain->width() - Twips::toPixelsX(300));

    w->optWinSideBrowse->click();
    QCOMPARE(w->browseMode(), frm_bwn2_NewMain::SideBrowse);
    QVERIFY(!w->SSTab3->isHidden());
    QCOMPARE(w->SSTab2->x(), w->SSTab3->x() + w->SSTab3->width() + gap);
    QCOMPARE(w->SSTab3->height(), w->SSTab2->height());
}

void tst_MainWindow::tooSmallNormalWindowPutBack()
{
    TestFolder folder;
    ScriptedDialogs dialogs;
    frm_bwn2_NewMain* w = start();
    QVERIFY(w);
    w->showNormal();
    QTRY_VERIFY(!(w->windowState() & Qt::WindowMaximized));
    const QSize minimum(Twips::toPixelsX(12600), Twips::toPixelsY(8430));
    w->resize(Twips::toPixelsX(10000), Twips::toPixelsY(6000));
    QTRY_COMPARE(w->frameGeometry().size(), minimum);
    const QSize larger(Twips::toPixelsX(13000), Twips::toPixelsY(9000));
    w->resize(larger - (w->frameGeometry().size() - w->size()));
    QTRY_COMPARE(w->frameGeometry().size(), larger);
    // Minimizing leaves the tab sets as they were.
    const QSize tabs = w->SSTabMain->size();
    w->showMinimized();
    QCOMPARE(w->SSTabMain->size(), tabs);
}

void tst_MainWindow::closingWritesSettings()
{
    TestFolder folder;
    ScriptedDialogs dialogs;
    frm_bwn2_NewMain* w = start();
    QVERIFY(w);
    QPointer<frm_bwn1_DBedit> editor = w->searchEditor();
    QVERIFY(editor);
    w->cboEbayCountry->setCurrentIndex(w->cboEbayCountry->findText(QStringLiteral("Germany")));
    w->chkViewOther[1]->setChecked(false);
    w->close();
    QTRY_VERIFY(!Mod_bwn1_Program_Startup::mainWindow());
    QVERIFY(!editor);
    QCOMPARE(AppSettings::ebayCountry(), QStringLiteral("Germany"));
    QCOMPARE(AppSettings::viewSellersOtherItems(), 1);
    QCOMPARE(AppSettings::viewSellersFeedback(), 0);
    QVERIFY(dialogs.messages().isEmpty());
}

void tst_MainWindow::missingPictureStopsStartup_data()
{
    QTest::addColumn<QString>("file");
    for (const char* name : { "nav_left.ji", "nav_print.ji", "win.ji", "win_side.ji", "hand.cur" })
        QTest::newRow(name) << QString::fromLatin1(name);
}

void tst_MainWindow::missingPictureStopsStartup()
{
    QFETCH(QString, file);
    TestFolder folder;
    ScriptedDialogs dialogs;
    QVERIFY(QFile::remove(folder.file(QStringLiteral("support/") + file)));
    QVERIFY(!start());
    QCOMPARE(dialogs.messages().size(), 1);
    const QString text = dialogs.lastMessage().text;
    QVERIFY2(text.contains(folder.file(QStringLiteral("support/") + file)), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("File not found")), qPrintable(text));
    QCOMPARE(dialogs.lastMessage().icon, DialogMessage::Icon::Critical);
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

int main(int argc, char* argv[])
{
    WebEngineEnvironment::prepare();
    QApplication app(argc, argv);
    tst_MainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"
