// SPDX-License-Identifier: GPL-3.0-or-later
// Behaviour that only a real X server with a window manager shows: the buttons the manager gives
// each window, and pages driven with real mouse input (XTEST through xdotool).
#include "../search/SearchWindow.h"
#include "DialogControls.h"
#include "EventCounter.h"
#include "FixtureSite.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "TestProgram.h"
#include "WaitUntil.h"
#include "WebTestUtil.h"
#include "app/frm_bwn1_About.h"
#include "app/frm_bwn1_Help.h"
#include "app/frm_bwn2_NewMain.h"
#include "manage/frm_EditKeywords.h"
#include "manage/frm_bwn1_CatLookup.h"
#include "manage/frm_bwn1_DBedit.h"
#include "shell/KeywordList.h"
#include "shell/LinkLabel.h"
#include "shell/PageRenderer.h"
#include "shell/WebBrowser.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QTabWidget>
#include <QtTest>

class tst_RealDisplay : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void windowManagerButtons();
    void categoryPickUpWithRealDoubleClicks();
    void resultLinkClickOpensAuction();
    void firstPageKeepsTheMainWindow();
    void pageReachesTheScreen();

private:
    static QString run(const QString& program, const QStringList& arguments);
    // The actions the window manager allows on the window, once it manages it.
    static QString allowedActions(QWidget* window);
    // The centre of the element the script returns, on the screen; a null point when it is not
    // on the page.
    static QPoint screenPoint(WebBrowser* browser, const QString& elementExpr);
    static bool mouse(const QPoint& at, int clicks);
};

QString tst_RealDisplay::run(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

void tst_RealDisplay::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY2(run(QStringLiteral("xprop"),
                 { QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK") })
                 .contains(QLatin1String("window id")),
        "no window manager runs on this display");
}

QString tst_RealDisplay::allowedActions(QWidget* window)
{
    const QString id = QString::number(window->winId());
    QString actions;
    (void)waitUntil(
        [&] {
            actions = run(QStringLiteral("xprop"),
                { QStringLiteral("-id"), id, QStringLiteral("-notype"),
                    QStringLiteral("_NET_WM_ALLOWED_ACTIONS") });
            return actions.contains(QLatin1String("_NET_WM_ACTION_CLOSE"));
        },
        20000);
    return actions;
}

QPoint tst_RealDisplay::screenPoint(WebBrowser* browser, const QString& elementExpr)
{
    const QVariantList point = WebTestUtil::runJavaScript(browser->page(),
        QStringLiteral("(function(){ var e = %1; if (!e) return null;"
                       " e.scrollIntoView({block: 'center'}); var r = e.getBoundingClientRect();"
                       " return [r.left + Math.min(r.width / 2, 12), r.top + r.height / 2]; })()")
            .arg(elementExpr))
                                   .toList();
    if (point.size() != 2)
        return {};
    return browser->mapToGlobal(
        QPoint(qRound(point.at(0).toDouble()), qRound(point.at(1).toDouble())));
}

bool tst_RealDisplay::mouse(const QPoint& at, int clicks)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"),
        { QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
            QString::number(at.y()), QStringLiteral("click"), QStringLiteral("--repeat"),
            QString::number(clicks), QStringLiteral("--delay"), QStringLiteral("80"),
            QStringLiteral("1") });
    return p.waitForFinished(20000) && p.exitCode() == 0;
}

// Dialogs get a close box only, the help window no maximize button, the main window all three.
void tst_RealDisplay::windowManagerButtons()
{
    TestFolder folder;
    QVERIFY(folder.isValid());
    ScriptedDialogs dialogs;
    TestProgram program;
    QVERIFY(program.start());
    KeywordList keywords;
    frm_bwn1_About about(program.window());
    frm_bwn1_Help help(program.window());
    frm_EditKeywords keywordEditor(keywords, program.window(), 4000);
    frm_bwn1_DBedit* editor = program.app().searchEditor();
    auto* lookup = program.openCategoryLookup();
    QVERIFY(lookup);
    for (QWidget* w : QList<QWidget*> { &about, &help, &keywordEditor, editor })
        w->show();

    struct Expected {
        QWidget* window;
        bool minimize;
        bool maximize;
    };
    const QList<Expected> table { { program.window(), true, true }, { &about, false, false },
        { &help, true, false }, { &keywordEditor, false, false }, { editor, false, false },
        { lookup, false, false } };
    for (const Expected& e : table) {
        QVERIFY(QTest::qWaitForWindowExposed(e.window));
        const QString actions = allowedActions(e.window);
        const QString motif = run(QStringLiteral("xprop"),
            { QStringLiteral("-id"), QString::number(e.window->winId()), QStringLiteral("-notype"),
                QStringLiteral("_MOTIF_WM_HINTS") });
        const QByteArray name
            = (e.window->objectName() + QLatin1String(": ") + actions + motif).toUtf8();
        QVERIFY2(actions.contains(QLatin1String("_NET_WM_ACTION_CLOSE")), name.constData());
        QVERIFY2(actions.contains(QLatin1String("_NET_WM_ACTION_MINIMIZE")) == e.minimize,
            name.constData());
        QVERIFY2(actions.contains(QLatin1String("_NET_WM_ACTION_MAXIMIZE_VERT")) == e.maximize,
            name.constData());
    }
    for (QWidget* w : QList<QWidget*> { &about, &help, &keywordEditor })
        w->hide();
    editor->reject();
    lookup->reject();
}

// A double-click with the real mouse on a word of the right page picks it up.
void tst_RealDisplay::categoryPickUpWithRealDoubleClicks()
{
    TestFolder folder;
    ScriptedDialogs dialogs;
    TestProgram program;
    QVERIFY(program.start());
    auto* dialog = program.openCategoryLookup();
    QVERIFY(dialog);
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    WebBrowser* right = CategoryLookupControls(dialog).brwCatLookup[1];
    right->navigate(folder.file(QStringLiteral("support/bwn2c_us_11116.htm")));
    const auto cell = [](const QString& text) {
        return QStringLiteral("Array.prototype.find.call(document.querySelectorAll('td'),"
                              " function(td){ return td.textContent === '%1'; })")
            .arg(text);
    };
    TRY_VERIFY_WITH_TIMEOUT(
        !right->loading() && !screenPoint(right, cell(QStringLiteral("Bullion"))).isNull(), 30000);

    QVERIFY(mouse(screenPoint(right, cell(QStringLiteral("Bullion"))), 2));
    TRY_COMPARE_WITH_TIMEOUT(
        CategoryLookupControls(dialog).txtCatName->text(), QStringLiteral(" Bullion"), 20000);
    QVERIFY(mouse(screenPoint(right, cell(QStringLiteral("3452"))), 2));
    TRY_COMPARE_WITH_TIMEOUT(
        CategoryLookupControls(dialog).txtCatNumber->text(), QStringLiteral("3452"), 20000);
    dialog->reject();
}

// A real click on an item link of a result page opens the auction in the program's own view.
void tst_RealDisplay::resultLinkClickOpensAuction()
{
    FixtureSite site;
    QVERIFY(site.start());
    SearchWindow w;
    QVERIFY(w.start(site));
    w.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.window()));
    w->SSTabMain->setCurrentIndex(frm_bwn2_NewMain::TabBrowse);
    WebBrowser* results = w->brwResultBrowser[0];
    results->navigate(site.searchUrl(QStringLiteral("lamp")).toString());
    const QString link = QStringLiteral("document.getElementById('item-1002')");
    TRY_VERIFY_WITH_TIMEOUT(!results->loading() && !screenPoint(results, link).isNull(), 30000);

    QVERIFY(mouse(screenPoint(results, link), 1));
    TRY_COMPARE_WITH_TIMEOUT(
        w->SSTabMain->currentIndex(), int(frm_bwn2_NewMain::TabViewTrack), 30000);
    TRY_VERIFY_WITH_TIMEOUT(
        w->brwAuctionItem[0]->locationURL().contains(QLatin1String("1002")), 30000);
    QVERIFY(w.stop());
}

// The main window is made for web pages from the start: when the first result page shows, Qt
// does not destroy it and make it anew (the window would vanish and come back, and the window
// manager could map it again without its maximized state).
void tst_RealDisplay::firstPageKeepsTheMainWindow()
{
    FixtureSite site;
    QVERIFY(site.start());
    SearchWindow w;
    QVERIFY(w.start(site));
    QVERIFY(QTest::qWaitForWindowExposed(w.window()));
    TRY_VERIFY_WITH_TIMEOUT(w.window()->isMaximized(), 20000);
    const WId window = w.window()->winId();
    int madeAnew = 0;
    EventCounter counter(w.window(), QEvent::WinIdChange, madeAnew);

    w->SSTabMain->setCurrentIndex(frm_bwn2_NewMain::TabBrowse);
    WebBrowser* results = w->brwResultBrowser[0];
    results->navigate(site.searchUrl(QStringLiteral("lamp")).toString());
    TRY_VERIFY_WITH_TIMEOUT(results->pageStarted() && !results->loading(), 30000);
    // The page is drawn into the window.
    QVERIFY(!w.window()->grab().isNull());
    QVERIFY(QTest::qWaitForWindowExposed(w.window()));

    QCOMPARE(madeAnew, 0);
    QCOMPARE(w.window()->winId(), window);
    QVERIFY(w.window()->isMaximized());
    QVERIFY(w.stop());
}

// What the X server shows where a result page is: the page's own colour. Xvfb's OpenGL is a
// software rasterizer, so the page is drawn by the software renderer here.
void tst_RealDisplay::pageReachesTheScreen()
{
    QVERIFY(PageRenderer::software());
    FixtureSite site;
    QVERIFY(site.start());
    SearchWindow w;
    QVERIFY(w.start(site));
    QVERIFY(QTest::qWaitForWindowExposed(w.window()));
    w->SSTabMain->setCurrentIndex(frm_bwn2_NewMain::TabBrowse);
    WebBrowser* results = w->brwResultBrowser[0];
    results->navigate(QStringLiteral(
        "about:<html><body style='margin:0; background: rgb(200, 40, 30)'></body></html>"));
    const QColor pageColour(200, 40, 30);
    auto shown = [results] {
        QScreen* screen = results->screen();
        const QPoint middle
            = results->mapToGlobal(results->rect().center()) - screen->geometry().topLeft();
        return screen->grabWindow(0, middle.x(), middle.y(), 1, 1).toImage().pixelColor(0, 0);
    };
    TRY_COMPARE_WITH_TIMEOUT(shown(), pageColour, 30000);
    QVERIFY(w.stop());
}

BIDWREN_WEB_TEST_MAIN(tst_RealDisplay)
#include "tst_realdisplay.moc"
