// SPDX-License-Identifier: GPL-3.0-or-later
// Every interactive control of the program's windows can be found by a screen reader or a test
// robot: it has a visible text or an accessible name.
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "TestProgram.h"
#include "WebTestUtil.h"
#include "app/frm_bwn1_About.h"
#include "app/frm_bwn1_Help.h"
#include "app/frm_bwn1_Splash.h"
#include "app/frm_bwn2_NewMain.h"
#include "backup/frm_bwn2_ExportData.h"
#include "copier/frm_bwn_db_converter.h"
#include "manage/frm_EditKeywords.h"
#include "manage/frm_bwn1_CatLookup.h"
#include "manage/frm_bwn1_DBedit.h"
#include "shell/KeywordList.h"
#include "shell/LinkLabel.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QToolBar>
#include <QWebEngineView>
#include <QtTest>

class tst_Accessibility : public QObject {
    Q_OBJECT
private slots:
    void everyControlIsNamed();
    void smallWindowsAreNamed();
    void dialogsHaveOnlyTheCloseBox();
    void windowButtons();
    void mainWindowIsAWindow();

private:
    static QStringList unnamedControls(QWidget* window);
    // Empty when the window asks for a title and a close box and exactly these two buttons;
    // otherwise what differs.
    static QString buttonsDiffer(QWidget* window, bool minimize, bool maximize);
};

// The program's smaller windows and the two companions, each made as its program makes it.
struct SmallWindows {
    KeywordList keywords;
    frm_bwn1_About about;
    frm_bwn1_Help help;
    frm_bwn1_Splash splash;
    frm_EditKeywords keywordEditor { keywords, nullptr, 0 };
    frm_bwn_db_converter copier;
    frm_bwn2_ExportData backup;
};

QString tst_Accessibility::buttonsDiffer(QWidget* window, bool minimize, bool maximize)
{
    const Qt::WindowFlags flags = window->windowFlags();
    const bool same = flags.testFlag(Qt::CustomizeWindowHint) && flags.testFlag(Qt::WindowTitleHint)
        && flags.testFlag(Qt::WindowCloseButtonHint)
        && flags.testFlag(Qt::WindowMinimizeButtonHint) == minimize
        && flags.testFlag(Qt::WindowMaximizeButtonHint) == maximize;
    return same ? QString()
                : QStringLiteral("%1: flags 0x%2")
                      .arg(window->objectName())
                      .arg(quint32(flags.toInt()), 0, 16);
}

QStringList tst_Accessibility::unnamedControls(QWidget* window)
{
    QStringList unnamed;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const bool interactive = qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w)
            || qobject_cast<QAbstractItemView*>(w) || qobject_cast<QTabBar*>(w)
            || qobject_cast<QWebEngineView*>(w) || qobject_cast<QToolBar*>(w)
            || qobject_cast<QLineEdit*>(w) || qobject_cast<LinkLabel*>(w);
        // Parts of a composite control (a combo box's list, a line edit inside a combo box,
        // scroll buttons of a tab bar, a table's headers) are named through their owner.
        if (!interactive || qobject_cast<QComboBox*>(w->parentWidget())
            || qobject_cast<QTabBar*>(w->parentWidget())
            || qobject_cast<QAbstractItemView*>(w->parentWidget())
            || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (w->inherits("QComboBoxPrivateContainer") || w->inherits("QComboBoxListView"))
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        const QString name = a ? a->text(QAccessible::Name).trimmed() : QString();
        if (name.isEmpty())
            unnamed << QStringLiteral("%1 \"%2\"")
                           .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
    }
    return unnamed;
}

void tst_Accessibility::everyControlIsNamed()
{
    TestFolder folder;
    QVERIFY(folder.isValid());
    ScriptedDialogs dialogs;
    TestProgram program;
    QVERIFY(program.start());

    QStringList unnamed = unnamedControls(program.window());
    unnamed += unnamedControls(program.app().searchEditor());
    auto* lookup = program.openCategoryLookup();
    QVERIFY(lookup);
    unnamed += unnamedControls(lookup);
    lookup->reject();
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1String(", "))));
}

// The program's smaller windows and the two companions: About, help, splash, keyword editor,
// search copier and backup.
void tst_Accessibility::smallWindowsAreNamed()
{
    TestFolder folder;
    QVERIFY(folder.isValid());
    ScriptedDialogs dialogs;
    SmallWindows w;
    QStringList unnamed;
    for (QWidget* window :
        QList<QWidget*> { &w.about, &w.help, &w.splash, &w.keywordEditor, &w.copier, &w.backup }) {
        const QStringList missing = unnamedControls(window);
        for (const QString& control : missing)
            unnamed << window->objectName() + QLatin1Char(':') + control;
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1String(", "))));
}

// The search editor and the category lookup show a title and a close box, nothing more.
void tst_Accessibility::dialogsHaveOnlyTheCloseBox()
{
    TestFolder folder;
    ScriptedDialogs dialogs;
    TestProgram program;
    QVERIFY(program.start());
    auto* lookup = program.openCategoryLookup();
    QVERIFY(lookup);
    for (QWidget* dialog : QList<QWidget*> { program.app().searchEditor(), lookup }) {
        const QString differs = buttonsDiffer(dialog, false, false);
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }
    lookup->reject();
}

// Each window asks for the buttons its border has: dialogs a close box only, the help window no
// maximize button, the main window all three, the splash no title bar at all.
void tst_Accessibility::windowButtons()
{
    TestFolder folder;
    ScriptedDialogs dialogs;
    SmallWindows w;
    struct Expected {
        QWidget* window;
        bool minimize;
        bool maximize;
    };
    const QList<Expected> table { { &w.about, false, false }, { &w.help, true, false },
        { &w.keywordEditor, false, false }, { &w.copier, false, false },
        { &w.backup, false, false } };
    for (const Expected& e : table) {
        const QString differs = buttonsDiffer(e.window, e.minimize, e.maximize);
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }
    QVERIFY(w.splash.windowFlags().testFlag(Qt::FramelessWindowHint));
}

// Screen readers announce the main window, and window lists show it, as a top-level window with
// the program title.
void tst_Accessibility::mainWindowIsAWindow()
{
    TestFolder folder;
    ScriptedDialogs dialogs;
    TestProgram program;
    QVERIFY(program.start());
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(program.window());
    QVERIFY(a);
    QCOMPARE(a->role(), QAccessible::Window);
    QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Bidwren 2.0"));
    const Qt::WindowFlags flags = program.window()->windowFlags();
    QVERIFY(flags.testFlag(Qt::Window));
}

BIDWREN_WEB_TEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
