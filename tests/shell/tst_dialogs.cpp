// SPDX-License-Identifier: GPL-3.0-or-later
#include "HostileText.h"
#include "ScriptedDialogs.h"
#include "UnexpectedDialogs.h"
#include "shell/Dialogs.h"
#include "shell/TitleRoom.h"
#include "shell/WidgetDialogs.h"

#include <QAccessible>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <functional>

namespace {

// What a box showed, read while it was open.
struct Seen {
    // The tests check this first: it stays false when no box came, and the other fields then still
    // hold their defaults.
    bool found = false;
    // AutoText is the starting value so that a box whose label was not found fails the comparison
    // with PlainText.
    Qt::TextFormat format = Qt::AutoText;
    QString labelText;
    QString spokenText;
    QString windowTitle;
    QString fieldText;
    bool fifoHadReader = false;
};

// Waits for the modal box of type T, lets the inspection read it and closes it through
// `finish`: the box runs its own event loop, so this has to happen from a timer.
template <typename T> class BoxWatcher {
public:
    // The watcher has to exist before the call that opens the box, because that call does not
    // return until `finish` has closed the box. It polls every 10 ms, so the box may appear at any
    // time after that.
    BoxWatcher(std::function<void(T*)> finish)
        : m_finish(std::move(finish))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // The cast gives null when no modal box is open or when it is of another type. Such a
            // tick does nothing and the next one looks again.
            auto* box = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            // Stopped before `finish` runs, so that events handled inside it, such as those of a
            // closing box, cannot start the inspection a second time.
            m_timer.stop();
            m_finish(box);
        });
        m_timer.start(10);
    }

private:
    QTimer m_timer;
    std::function<void(T*)> m_finish;
};

// Asks the accessibility interface for the name a screen reader would get, which can differ from
// the label's text when markup is interpreted. Without an interface the result is empty.
QString spoken(QLabel* label)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label);
    return face ? face->text(QAccessible::Name) : QString();
}

void readLabel(QLabel* label, Seen* seen)
{
    seen->format = label->textFormat();
    seen->labelText = label->text();
    seen->spokenText = spoken(label);
}

}

// Opens real boxes through Dialogs and reads them from a BoxWatcher while the call is blocked. The
// inspection writes what it saw into a local Seen, and the checks run after the call has returned,
// since a failing check inside the timer's callback would leave the box open.
class tst_Dialogs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void messageShownAsGiven_data();
    void messageShownAsGiven();
    void inputShownAsGiven_data();
    void inputShownAsGiven();
    void defaultTitleIsProgramTitle();
    void boxAsWideAsItsTitle_data();
    void boxAsWideAsItsTitle();
    void unexpectedBoxFailsTheTest();

private:
    void hostileData();

    QTemporaryDir m_dir;
    // Lives inside m_dir, so it is made once the folder is known to be valid and goes before the
    // folder does.
    std::unique_ptr<FifoTrap> m_fifo;
    // Dialogs gets a pointer to this member, so cleanupTestCase() has to put the other handler
    // back before the test object dies.
    WidgetDialogs m_widgets;
};

void tst_Dialogs::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_fifo = std::make_unique<FifoTrap>(m_dir.filePath(QStringLiteral("fifo")));
    QVERIFY(m_fifo->isValid());
    // Every test program starts so: a box no test expects fails the test.
    QCOMPARE(&Dialogs::instance(), static_cast<Dialogs*>(UnexpectedDialogs::handler()));
    // From here on Dialogs opens real widgets; unexpectedBoxFailsTheTest() swaps the handler for
    // its own duration.
    Dialogs::setInstance(&m_widgets);
}

void tst_Dialogs::cleanupTestCase()
{
    Dialogs::setInstance(UnexpectedDialogs::handler());
    m_fifo.reset();
}

void tst_Dialogs::hostileData()
{
    QTest::addColumn<QString>("text");
    // The texts are built with the path of the pipe, so opening that path because of a text leaves
    // a trace in m_fifo. Qt Test runs initTestCase() before it asks for data, so m_fifo is set
    // here.
    for (const HostileText& row : hostileTexts(m_fifo->path()))
        QTest::newRow(row.tag.constData()) << row.text;
}

void tst_Dialogs::messageShownAsGiven_data()
{
    hostileData();
}

void tst_Dialogs::messageShownAsGiven()
{
    QFETCH(QString, text);
    Seen seen;
    BoxWatcher<QMessageBox> watcher([&](QMessageBox* box) {
        // This is the object name Qt gives the main text label of a message box. If it is not
        // found, `seen` keeps its defaults and the format check fails.
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            readLabel(label, &seen);
        seen.found = true;
        // Read from the native window's object rather than from the widget, because this is the
        // title handed on to the platform. A box without a window handle gives an empty title.
        seen.windowTitle = box->windowHandle() ? box->windowHandle()->title() : QString();
        // Painting is where an image would be fetched at the latest.
        box->grab();
        // Asked while the box is still open; wasOpened() is asked once more after it has closed.
        seen.fifoHadReader = m_fifo->hasReaderNow();
        // Clicking the default button gives the answer the caller asked for as default. Without
        // such a button the box is rejected, as it must be closed in either case or message()
        // would never return.
        if (box->defaultButton())
            box->defaultButton()->click();
        else
            box->reject();
    });
    // The same text goes in as message and as title, so one row tests both places. No is the
    // default, so getting No back shows that the default reached the box.
    const Dialogs::Answer answer = Dialogs::message(
        text, text, Dialogs::Icon::Warning, Dialogs::Buttons::YesNo, Dialogs::Answer::No);
    QVERIFY(seen.found);
    QCOMPARE(answer, Dialogs::Answer::No);
    QCOMPARE(seen.format, Qt::PlainText);
    QCOMPARE(seen.labelText, text);
    QCOMPARE(seen.spokenText, text);
    QCOMPARE(seen.windowTitle, text);
    QVERIFY(!seen.fifoHadReader);
    QVERIFY(!m_fifo->wasOpened());
}

void tst_Dialogs::inputShownAsGiven_data()
{
    hostileData();
}

void tst_Dialogs::inputShownAsGiven()
{
    QFETCH(QString, text);
    Seen seen;
    BoxWatcher<QInputDialog> watcher([&](QInputDialog* box) {
        const QList<QLabel*> labels = box->findChildren<QLabel*>();
        // With exactly one label there is no doubt which one carries the prompt. With none or
        // several nothing is read, and the comparisons below fail.
        if (labels.size() == 1)
            readLabel(labels.first(), &seen);
        seen.found = true;
        seen.windowTitle = box->windowHandle() ? box->windowHandle()->title() : QString();
        if (auto* field = box->findChild<QLineEdit*>())
            seen.fieldText = field->text();
        box->grab();
        seen.fifoHadReader = m_fifo->hasReaderNow();
        // Accepting without typing returns the field as it was filled, so the answer must equal
        // the text passed in.
        box->accept();
    });
    const QString answer = Dialogs::input(text, text, text);
    QVERIFY(seen.found);
    QCOMPARE(seen.format, Qt::PlainText);
    QCOMPARE(seen.spokenText, text);
    QCOMPARE(seen.windowTitle, text);
    QCOMPARE(seen.fieldText, text);
    QCOMPARE(answer, text);
    QVERIFY(!seen.fifoHadReader);
    QVERIFY(!m_fifo->wasOpened());
}

void tst_Dialogs::defaultTitleIsProgramTitle()
{
    Seen seen;
    BoxWatcher<QMessageBox> watcher([&](QMessageBox* box) {
        seen.found = true;
        seen.windowTitle = box->windowHandle() ? box->windowHandle()->title() : QString();
        if (box->defaultButton())
            box->defaultButton()->click();
        else
            box->reject();
    });
    // Only the text is given, so this checks the default answer as well as the default title.
    QCOMPARE(Dialogs::message(QStringLiteral("x")), Dialogs::Answer::Ok);
    QVERIFY(seen.found);
    QCOMPARE(seen.windowTitle, QStringLiteral("Bidwren 2.0"));
}

void tst_Dialogs::boxAsWideAsItsTitle_data()
{
    QTest::addColumn<bool>("input");
    QTest::newRow("message box") << false;
    QTest::newRow("input box") << true;
}

// A short question under a long title: the window manager draws the title and never widens the
// box for it, so the box itself is as wide as its title needs.
void tst_Dialogs::boxAsWideAsItsTitle()
{
    QFETCH(bool, input);
    const QString title = QStringLiteral("Auktions-Suchgruppe umbenennen");
    int width = 0;
    // QDialog is the base of both box types, so this one lambda fits the watchers of both
    // branches.
    const auto measure = [&](QDialog* box) {
        // Taken before the box is closed. If no box came, the width stays 0 and the first check
        // below fails.
        width = box->width();
        box->reject();
    };
    if (input) {
        BoxWatcher<QInputDialog> watcher(measure);
        Dialogs::input(QStringLiteral("x"), title);
    } else {
        BoxWatcher<QMessageBox> watcher(measure);
        Dialogs::message(QStringLiteral("x"), title);
    }
    QVERIFY(width > 0);
    QVERIFY2(width >= titleRoom(title), qPrintable(QString::number(width)));
}

// A test that expects no box fails when one comes, and the program still gets the box's default
// answer; once a ScriptedDialogs has come and gone, the same holds again.
void tst_Dialogs::unexpectedBoxFailsTheTest()
{
    Dialogs::setInstance(UnexpectedDialogs::handler());
    // A failing check leaves the function early; the guard puts the real dialogs back on that path
    // too.
    const auto restore = qScopeGuard([this] { Dialogs::setInstance(&m_widgets); });
    {
        // Takes the place of the handler as long as the block lasts, which is why the message
        // inside it is recorded and does not fail the test.
        ScriptedDialogs expected;
        QCOMPARE(Dialogs::message(QStringLiteral("Expected"), QString(), Dialogs::Icon::None,
                     Dialogs::Buttons::YesNo, Dialogs::Answer::No),
            Dialogs::Answer::No);
        QCOMPARE(expected.texts(), QStringList { QStringLiteral("Expected") });
    }
    // The expected failure is used up by the check that fails inside the call. The QCOMPARE around
    // it must then pass by itself: had nothing failed in the call, its success would be reported
    // as an unexpected pass.
    QEXPECT_FAIL("", "the message box below is one no test expects", Continue);
    QCOMPARE(Dialogs::message(QStringLiteral("Surprise"), QStringLiteral("Store Error"),
                 Dialogs::Icon::Warning, Dialogs::Buttons::YesNo, Dialogs::Answer::Yes),
        Dialogs::Answer::Yes);
    QEXPECT_FAIL("", "the input box below is one no test expects", Continue);
    QCOMPARE(Dialogs::input(QStringLiteral("Name?"), QString(), QStringLiteral("Lamps")),
        QStringLiteral("Lamps"));
}

// Boxes need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(tst_Dialogs)
#include "tst_dialogs.moc"
