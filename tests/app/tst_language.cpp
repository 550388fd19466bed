// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalWatcher.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "TestProgram.h"
#include "copier/frm_bwn_db_converter.h"
#include "shell/DirectoryList.h"
#include "shell/Translations.h"
#include "shell/WidgetDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

// Runs under the desktop language CTest gives it (LANG): German, Italian, or English for any
// other. The
// program's texts come from the program folder, Qt's own from the system's translations.
class tst_Language : public QObject {
    Q_OBJECT
private slots:
    // Runs before the two tests, which read m_language through expected().
    void initTestCase();
    void windowsSpeakTheDesktopsLanguage();
    void copierSpeaksTheDesktopsLanguage();

private:
    // Filled by plain brace lists in expected(), so the order of the members decides which text
    // goes where. Two neighbouring strings swapped here would still compile and would then be
    // compared with the wrong control.
    struct Expected {
        QStringList tabs;
        QString question;
        QStringList buttons;
        // The search copier's message for a folder without a store, before its folder name.
        QString copierMessage;
        QString copierTitle;
    };
    // Chooses by m_language, so it gives the English texts when called before initTestCase().
    Expected expected() const;
    QString m_language;
};

void tst_Language::initTestCase()
{
    m_language
        = Translations::install(QString(), QStringLiteral(BIDWREN_STAGE_DIR "/translations"));
    // The locale name is cut at its first underscore: "de_DE" gives "de". A name without one, such
    // as "C", stays whole, is not among the translated languages and so must lead to "en".
    const QString desktop = QLocale::system().name().section(QLatin1Char('_'), 0, 0);
    QCOMPARE(m_language,
        Translations::translatedLanguages().contains(desktop) ? desktop : QStringLiteral("en"));
}

tst_Language::Expected tst_Language::expected() const
{
    // Written out here instead of being asked from the translator, so that a missing or changed
    // translation shows as a difference.
    if (m_language == QLatin1String("de"))
        return { { QStringLiteral("  Suchen"), QStringLiteral("  Stöbern"),
                     QStringLiteral("  Ansehen && Beobachten"), QStringLiteral("Werkzeuge") },
            QStringLiteral("Dabei wird das Programm geschlossen. Möchten Sie fortfahren?"),
            { QStringLiteral("&Ja"), QStringLiteral("&Nein") },
            QStringLiteral("Die Datei wurde nicht gefunden:  bwn_auct.mdb   \r\nim Verzeichnis:  "),
            QStringLiteral("Datei nicht gefunden") };
    if (m_language == QLatin1String("it"))
        return { { QStringLiteral("  Cerca"), QStringLiteral("  Sfoglia"),
                     QStringLiteral("  Vedi && Osserva"), QStringLiteral("Strumenti") },
            QStringLiteral("Il programma verrà chiuso. Continuare?"),
            { QStringLiteral("&Sì"), QStringLiteral("&No") },
            QStringLiteral("Impossibile trovare il file:  bwn_auct.mdb   \r\nnella cartella:  "),
            QStringLiteral("File non trovato") };
    // German and Italian have returned above; English is what remains.
    return { { QStringLiteral("  Search"), QStringLiteral("  Browse"),
                 QStringLiteral("  View && Track"), QStringLiteral("Tools") },
        QStringLiteral("This will close the program. do you want to continue?"),
        { QStringLiteral("&Yes"), QStringLiteral("&No") },
        QStringLiteral("Could not find the file:  bwn_auct.mdb   \r\nin directory:  "),
        QStringLiteral("File Not Found") };
}

void tst_Language::windowsSpeakTheDesktopsLanguage()
{
    const Expected want = expected();
    TestFolder folder;
    TestProgram program;
    QVERIFY(program.start());

    QStringList tabs;
    // tabText() gives the raw label, so the leading spaces and the doubled "&&", which a tab bar
    // draws as one "&", belong to the expected texts.
    for (int i = 0; i < program->SSTabMain->count(); ++i)
        tabs << program->SSTabMain->tabText(i);
    QCOMPARE(tabs, want.tabs);

    // The real message box, as the user sees it: its text and its buttons.
    WidgetDialogs boxes;
    // The instance in place is kept and put back straight after the click, since boxes is a local
    // object and must not stay installed once it is gone.
    Dialogs& before = Dialogs::instance();
    Dialogs::setInstance(&boxes);
    QString text;
    QStringList buttons;
    // Has to exist before the click: the message box runs its own event loop inside click(), and
    // this function gets no further until the watcher has answered. A failing QVERIFY in the
    // lambda leaves only the lambda.
    ModalWatcher answer([&](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        QVERIFY(box);
        text = box->text();
        for (QAbstractButton* button : box->buttons())
            buttons << button->text();
        box->button(QMessageBox::No)->click();
    });
    program->cmdDataImport->click();
    Dialogs::setInstance(&before);
    QCOMPARE(text, want.question);
    // The order of a message box's buttons depends on the platform's style, so both lists are
    // sorted and only their texts are compared.
    buttons.sort();
    QStringList wantButtons = want.buttons;
    wantButtons.sort();
    QCOMPARE(buttons, wantButtons);
    // No stays: the program is still open.
    QVERIFY(program.running());
    QVERIFY(program.stop());
}

// The companions take the same translations: the search copier's message for a folder without
// a store.
void tst_Language::copierSpeaksTheDesktopsLanguage()
{
    const Expected want = expected();
    TestFolder folder;
    ScriptedDialogs dialogs;
    QTemporaryDir empty;
    frm_bwn_db_converter copier;
    auto* list = copier.findChild<DirectoryList*>(QStringLiteral("dirOldDB"));
    QVERIFY(list);
    list->setPath(empty.path());
    auto* view = copier.findChild<QPushButton*>(QStringLiteral("cmdViewOld"));
    QVERIFY(view);
    view->click();
    QCOMPARE(dialogs.messages().size(), 1);
    // The folder follows the message directly, with no separator added at either end: "in
    // directory:  " and then the path.
    QCOMPARE(dialogs.lastMessage().text, want.copierMessage + empty.path());
    QCOMPARE(dialogs.lastMessage().title, want.copierTitle);
}

QTEST_MAIN(tst_Language)
#include "tst_language.moc"
