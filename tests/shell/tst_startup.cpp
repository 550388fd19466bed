// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "TestProgram.h"
#include "WaitUntil.h"
#include "app/BidwrenApp.h"
#include "app/frm_bwn2_NewMain.h"
#include "shell/InstanceLock.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

// Checks the starts that must be refused: a second copy while the lock is held, and a start with a
// needed file missing or unusable. ScriptedDialogs collects the messages, and each refusal has to
// give exactly one. The refused copy must leave no main window behind, while a copy that already
// runs is brought forward with its state kept. The missing files come as data rows that alter the
// test folder before the program starts.
class tst_Startup : public QObject {
    Q_OBJECT
private slots:
    void secondCopyRefused();
    void secondStartRaisesRunningCopy();
    void missingFilesStopStartup_data();
    void missingFilesStopStartup();
};

void tst_Startup::secondCopyRefused()
{
    TestFolder folder;
    ScriptedDialogs dialogs;
    QTemporaryDir lockDir;
    const QString lockPath = lockDir.filePath(QStringLiteral("bidwren.lock"));
    // Holds the lock until the test ends. The folder is declared earlier and so is removed after
    // both locks are gone.
    InstanceLock running(lockPath);
    QVERIFY(running.tryLock());

    // The test does not call tryLock() on this one; the refusal has to come out of Main().
    InstanceLock second(lockPath);
    BidwrenApp app(second);
    QVERIFY(!app.Main());
    QVERIFY(!app.mainWindow());
    QCOMPARE(dialogs.messages().size(), 1);
    const DialogMessage m = dialogs.lastMessage();
    QCOMPARE(m.text,
        QStringLiteral(
            "Bidwren is already running.\r\nOnly one version of the program can run at a time."));
    QCOMPARE(m.title, QStringLiteral("Program Already Running"));
    QCOMPARE(m.icon, DialogMessage::Icon::Warning);
    QCOMPARE(m.buttons, DialogMessage::Buttons::Ok);
    // topLevelWidgets() lists hidden windows too, so a window that was built but not shown would
    // also fail here.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// A click on the menu entry while Bidwren runs: the message, then the running window comes
// forward, otherwise as it was.
void tst_Startup::secondStartRaisesRunningCopy()
{
    TestFolder folder;
    ScriptedDialogs dialogs;
    TestProgram first;
    QVERIFY(first.start());
    QWidget* window = first.window();
    TRY_VERIFY(window->isVisible());
    const QString country = first->cboEbayCountry->currentText();
    window->showMinimized();
    // Takes the activation away from the minimized main window, so that its return to the front
    // can be put down to the second start.
    QWidget other;
    other.setWindowTitle(QStringLiteral("Another program"));
    other.show();
    other.activateWindow();
    TRY_COMPARE(QApplication::activeWindow(), &other);

    // Uses the path of the running copy's lock, which is what makes the two collide.
    InstanceLock secondLock(first.lock().path());
    BidwrenApp second(secondLock);
    QVERIFY(!second.Main());
    QVERIFY(!second.mainWindow());
    QCOMPARE(dialogs.messages().size(), 1);
    QCOMPARE(dialogs.lastMessage().title, QStringLiteral("Program Already Running"));

    // Waited for, since the window may come forward after Main() has returned.
    TRY_VERIFY(!window->isMinimized());
    QVERIFY(window->isVisible());
    // showMinimized() keeps the maximized flag, so restoring must clear the minimized one alone;
    // showNormal() would clear both.
    QVERIFY(window->windowState().testFlag(Qt::WindowMaximized));
    TRY_COMPARE(QApplication::activeWindow(), window);
    QVERIFY(first.running());
    QCOMPARE(first->cboEbayCountry->currentText(), country);
}

void tst_Startup::missingFilesStopStartup_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("replacement");
    QTest::addColumn<QString>("reason");
    // An empty replacement means that the file is deleted; other content overwrites it. The next
    // row thus keeps bwn.rsc in place but with a single line "x" in it.
    QTest::newRow("resource file missing") << "bwn.rsc" << QByteArray() << "cannot be opened";
    QTest::newRow("resource file without sections")
        << "bwn.rsc" << QByteArray("x\r\n") << "missing";
    QTest::newRow("store missing") << "bwn_auct.mdb" << QByteArray() << "File not found";
    QTest::newRow("keyword file missing")
        << "bwn2_keywords.txt" << QByteArray() << "File not found";
}

void tst_Startup::missingFilesStopStartup()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, replacement);
    QFETCH(QString, reason);
    TestFolder folder;
    ScriptedDialogs dialogs;
    if (replacement.isEmpty())
        QVERIFY(QFile::remove(folder.file(file)));
    else
        folder.writeFile(file, replacement);

    TestProgram program;
    QVERIFY(!program.start());
    QVERIFY(!program.running());
    QCOMPARE(dialogs.messages().size(), 1);
    // The message has to give the file's full path as well as the reason, so that the user can
    // tell which file is meant.
    QVERIFY2(dialogs.lastMessage().text.contains(folder.file(file)),
        qPrintable(dialogs.lastMessage().text));
    QVERIFY2(dialogs.lastMessage().text.contains(reason), qPrintable(dialogs.lastMessage().text));
    QCOMPARE(dialogs.lastMessage().icon, DialogMessage::Icon::Critical);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

QTEST_MAIN(tst_Startup)
#include "tst_startup.moc"
