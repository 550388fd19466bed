// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestFolder.h"
#include "WaitUntil.h"
#include "app/frm_bwn1_About.h"
#include "app/frm_bwn1_Help.h"
#include "app/frm_bwn1_Splash.h"
#include "shell/NavigationToolbar.h"
#include "shell/PageRenderer.h"
#include "shell/ProgramInfo.h"
#include "shell/WebBrowser.h"
#include "shell/WebEngineEnvironment.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

// Opens the About, Splash and Help windows to check their texts, size and closing, then drives one
// navigation toolbar over two browsers. Each test builds its own windows on the stack, so no
// window passes from one test to the next. Page loads run in the background, so the tests count
// documentComplete signals and wait for the expected number before they read a page or move on.
class tst_ShellWindows : public QObject {
    Q_OBJECT
private slots:
    void aboutTexts();
    void aboutClosesWith_data();
    void aboutClosesWith();
    void splashTexts();
    void helpWindowSizeAndScrollKept();
    void toolbarActsOnChosenBrowser();
};

void tst_ShellWindows::aboutTexts()
{
    // The second pass builds a new window after the first has been destroyed, so the texts have to
    // come with each window and not just with the first one.
    for (int opening = 0; opening < 2; ++opening) {
        frm_bwn1_About about;
        QCOMPARE(about.windowTitle(), QStringLiteral("About Bidwren"));
        QCOMPARE(about.lblProductName->text(), QStringLiteral("Bidwren 2.0"));
        QCOMPARE(about.lblVersion->text(), QStringLiteral("Version 2.1.0"));
        QCOMPARE(about.lblCompanyName->text(), ProgramInfo::companyName());
        QCOMPARE(about.lblCopyright->text(), ProgramInfo::copyright());
        QCOMPARE(about.lblClause->text(),
            QStringLiteral(" This software is not affiliated or endorsed by eBay."));
        QCOMPARE(about.LabelWarningTitle->text(), QStringLiteral(" WARNING:"));
        QCOMPARE(about.lblWarning->text(), ProgramInfo::legalNotice());
        QVERIFY(!about.imgLogo->pixmap().isNull());
        QCOMPARE(about.cmdOK->text(), QStringLiteral("OK"));
        QVERIFY(about.cmdOK->isDefault());
    }
}

void tst_ShellWindows::aboutClosesWith_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void tst_ShellWindows::aboutClosesWith()
{
    QFETCH(int, key);
    frm_bwn1_About about;
    bool pressed = false;
    // exec() blocks in its own event loop, so the key press has to be queued beforehand; the zero
    // timer fires once that loop runs.
    QTimer::singleShot(0, &about, [&] {
        QTest::keyClick(&about, Qt::Key(key));
        pressed = true;
    });
    about.exec();
    // Shows that the key was really sent; a dialog whose exec() returned at once would be hidden
    // as well.
    QVERIFY(pressed);
    QVERIFY(!about.isVisible());
}

void tst_ShellWindows::splashTexts()
{
    frm_bwn1_Splash splash;
    QCOMPARE(splash.lblProductName->text(), QStringLiteral("Bidwren 2.0"));
    QCOMPARE(splash.lblPlatform->text(), QStringLiteral("Windows 95 / 98 / NT / XP"));
    QCOMPARE(splash.lblVersion->text(), QStringLiteral("Version 2.1.0"));
    QCOMPARE(splash.LabelWarningTitle->text(), QStringLiteral(" WARNING:"));
    QVERIFY(!splash.imgLogo->pixmap().isNull());
}

void tst_ShellWindows::helpWindowSizeAndScrollKept()
{
    TestFolder folder;
    QString page = QStringLiteral("<html><head><title>Help</title></head><body>");
    // 400 paragraphs make the page much taller than the window. On a short page the engine would
    // limit the scroll and 900 could not be reached.
    for (int i = 0; i < 400; ++i)
        page += QStringLiteral("<p>Line %1</p>").arg(i);
    folder.writeFile(
        QStringLiteral("bwn_help.htm"), (page + QStringLiteral("</body></html>")).toUtf8());

    frm_bwn1_Help help;
    // Connected before Form_Load() so that the load cannot complete unseen; the same spy later
    // shows that no second load took place.
    QSignalSpy complete(help.BrowserHelp, &WebBrowser::documentComplete);
    help.Form_Load();
    help.show();
    TRY_COMPARE(complete.size(), 1);
    QCOMPARE(help.windowTitle(), QStringLiteral("Bidwren - Help"));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The product is cut to a whole number: a screen 1366 pixels wide gives 1161.1, so 1161 is
    // expected.
    QCOMPARE(help.width(), int(screen.width() * 0.85));
    QCOMPARE(help.height(), int(screen.height() * 0.9));
    const QPoint offCentre = help.geometry().center() - screen.center();
    // Adds the horizontal and vertical distance: an offset of (2,-2) gives 4 and passes, (3,2)
    // gives 5 and fails. The margin leaves room for rounding and window placement.
    QVERIFY2(offCentre.manhattanLength() <= 4,
        qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
    QCOMPARE(help.cmdHelpClose->text(), QStringLiteral("Close"));

    help.BrowserHelp->runScript(QStringLiteral("window.scrollTo(0, 900)"));
    int y = 0;
    // The script's answer arrives through the callback, so a check may still see the y of an
    // earlier question; asking again on each check gets there in the end.
    TRY_VERIFY([&] {
        help.BrowserHelp->runScript(
            QStringLiteral("window.scrollY"), [&y](const QVariant& v) { y = v.toInt(); });
        return y >= 900;
    }());
    help.cmdHelpClose->click();
    QVERIFY(help.isHidden());
    help.Form_Load(); // a later opening loads nothing again
    help.show();
    // Cleared so that the position read before closing cannot satisfy the check below.
    y = 0;
    help.BrowserHelp->runScript(
        QStringLiteral("window.scrollY"), [&y](const QVariant& v) { y = v.toInt(); });
    TRY_VERIFY(y >= 900);
    QCOMPARE(complete.size(), 1);
}

void tst_ShellWindows::toolbarActsOnChosenBrowser()
{
    WebBrowser first;
    WebBrowser second;
    WebBrowser* target = &first;
    NavigationToolbar toolbar;
    // The toolbar gets a function, not a browser. The lambda holds target by reference, so each
    // later assignment to target redirects the toolbar without another setTarget().
    toolbar.setTarget([&target] { return target; });
    QSignalSpy firstDone(&first, &WebBrowser::documentComplete);
    QSignalSpy secondDone(&second, &WebBrowser::documentComplete);
    first.navigate(QStringLiteral("about:<p>a</p>"));
    TRY_COMPARE(firstDone.size(), 1);
    first.navigate(QStringLiteral("about:<p>b</p>"));
    TRY_COMPARE(firstDone.size(), 2);
    second.navigate(QStringLiteral("about:<p>c</p>"));
    TRY_COMPARE(secondDone.size(), 1);

    target = &second;
    toolbar.button(QStringLiteral("Back"))->trigger(); // no history: nothing happens
    toolbar.button(QStringLiteral("Refresh"))->trigger();
    TRY_COMPARE(secondDone.size(), 2);
    target = &first;
    // Written in capitals here and "print" in small letters below: button names are matched
    // without regard to case.
    toolbar.buttonClick(QStringLiteral("BACK"));
    TRY_COMPARE(firstDone.size(), 3);
    QString text;
    TRY_VERIFY([&] {
        first.runScript(QStringLiteral("document.body.innerText"),
            [&text](const QVariant& v) { text = v.toString(); });
        return text == QLatin1String("a");
    }());
    // Looked at again after the waits on the first browser, so a late load in the second one would
    // show up here.
    QCOMPARE(secondDone.size(), 2);
    target = nullptr;
    toolbar.buttonClick(QStringLiteral("Stop")); // no browser: ignored
    QCOMPARE(toolbar.button(QStringLiteral("print"))->objectName(), QStringLiteral("Print"));
}

int main(int argc, char* argv[])
{
    WebEngineEnvironment::prepare();
    QApplication app(argc, argv);
    PageRenderer::choose();
    tst_ShellWindows test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_shellwindows.moc"
