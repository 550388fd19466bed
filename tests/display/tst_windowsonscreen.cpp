// SPDX-License-Identifier: GPL-3.0-or-later
// Window sizes and places as a window manager shows them: the watch table readable at every
// window size, the main window restored with its title bar on the screen, and the alert window
// inside the screen whatever the titles.
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "TestProgram.h"
#include "WaitUntil.h"
#include "WebTestUtil.h"
#include "app/frm_bwn2_NewMain.h"
#include "browse/AlertWindow.h"
#include "browse/AuctionTracker.h"
#include "browse/ViewTrackTab.h"
#include "shell/AppSettings.h"
#include "shell/Twips.h"
#include "store/Mod_bwn1_Database.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

// Shows program windows on a live X display and checks their places and sizes against the free
// area of the primary screen. Most tests start the whole program through TestProgram; the alert
// test shows an AlertWindow by itself. Because the window manager answers later than the calls
// that change a window, each test first waits for the expected state or frame and measures only
// then. Mouse input goes through xdotool, and the two tests of kept layouts stop the program and
// start it again to compare both runs. The declaration below lets lists of AlertNote travel as
// test data.
Q_DECLARE_METATYPE(AlertNote)

class tst_WindowsOnScreen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void watchTableShowsItsColumns_data();
    void watchTableShowsItsColumns();
    void splittersKeptAcrossRuns();
    void restoredWindowKeepsTitleBarOnScreen();
    void alertWindowStaysOnScreen_data();
    void alertWindowStaysOnScreen();

private:
    static bool xdotool(const QStringList& arguments);
    // Asked anew at each call: the part of the primary screen that panels and docks leave free.
    static QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // The flag says nothing about the size. Tests that measure the maximized window also wait
    // until its frame is within 4 px of the free width.
    static bool isMaximized(QWidget* w) { return w->windowState() & Qt::WindowMaximized; }
    // The columns of the watch table that lie (partly) beyond its right edge or are too narrow
    // to read; empty when all four can be read.
    static QString columnProblem(QTableView* grid);
    static void savePicture(QWidget* window, const QString& name);
};

// False when xdotool cannot be started, runs longer than 20 seconds or exits with an error, so
// callers can put the whole call in QVERIFY.
bool tst_WindowsOnScreen::xdotool(const QStringList& arguments)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), arguments);
    return p.waitForFinished(20000) && p.exitCode() == 0;
}

void tst_WindowsOnScreen::savePicture(QWidget* window, const QString& name)
{
    // Pictures are taken only when this variable names a folder. The whole screen is grabbed, not
    // the widget, so the manager's frame is in the picture. A failed save marks the test as
    // failed, but QVERIFY leaves only this helper and the test goes on.
    const QString folder = qEnvironmentVariable("BIDWREN_SCREENSHOTS");
    if (!folder.isEmpty())
        QVERIFY(window->screen()->grabWindow(0).save(folder + QLatin1Char('/') + name));
}

void tst_WindowsOnScreen::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QProcess p;
    p.start(QStringLiteral("xprop"),
        { QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK") });
    QVERIFY(p.waitForFinished(20000));
    // The manager announces itself by this property on the root window, and xprop prints a window
    // id only when it is set. When this fails, Qt Test runs none of the test functions, which
    // would otherwise wait in vain for frames and maximized states.
    QVERIFY2(p.readAllStandardOutput().contains("window id"), "no window manager runs");
}

QString tst_WindowsOnScreen::columnProblem(QTableView* grid)
{
    const QHeaderView* header = grid->horizontalHeader();
    // The viewport leaves out the headers and a vertical scroll bar, so this is the width the
    // columns really have.
    const int width = grid->viewport()->width();
    QStringList problems;
    for (int column : { AuctionTracker::ColTrackDate, AuctionTracker::ColTitle,
             AuctionTracker::ColEndDate, AuctionTracker::ColTimeLeft }) {
        const QString name = grid->model()->headerData(column, Qt::Horizontal).toString();
        const int left = header->sectionViewportPosition(column);
        const int size = header->sectionSize(column);
        // At least the width of a time of day: the start of each value can be read.
        const int readable = grid->fontMetrics().horizontalAdvance(QStringLiteral("00:00:00"));
        // A column scrolled out to the left has a negative position. On the right the end counts:
        // in a 600 px table a column at 500 that is 120 px wide ends at 620 and is reported.
        if (grid->isColumnHidden(column) || left < 0 || left + size > width || size < readable)
            problems << QStringLiteral("%1 at %2, %3 px wide, table %4 px")
                            .arg(name)
                            .arg(left)
                            .arg(size)
                            .arg(width);
    }
    // No problem gives an empty string, so a caller can compare with QString() and sees the full
    // list of problems when the comparison fails.
    return problems.join(QStringLiteral("; "));
}

void tst_WindowsOnScreen::watchTableShowsItsColumns_data()
{
    QTest::addColumn<bool>("maximized");
    QTest::newRow("maximized") << true;
    QTest::newRow("smallest normal window") << false;
}

// All four columns of the watch table lie inside it and can be read, in the maximized window
// and in the smallest window the program allows.
void tst_WindowsOnScreen::watchTableShowsItsColumns()
{
    QFETCH(bool, maximized);
    TestFolder folder;
    QVERIFY(folder.isValid());
    ScriptedDialogs dialogs;
    TestProgram program;
    QVERIFY(program.start());
    frm_bwn2_NewMain* w = program.window();
    // A fixed day keeps the text in the date columns the same in each run; the end date comes to
    // 31 December 2026.
    const QDateTime day(QDate(2026, 12, 1), QTime(0, 0));
    for (const char* title : { "Brass pocket watch", "Nikon F3 body, boxed" })
        QVERIFY(program.store().DB_AddTrackedAuction({ 0, day, QString::fromLatin1(title),
            QStringLiteral("http://cgi.ebay.com/1"), QStringLiteral("1"), day.addDays(30) }));
    // The rows went straight into the store, so the table has to be told to read them.
    w->viewTrackTab()->GUI_updateTrackingList();
    program->showMainTab(frm_bwn2_NewMain::TabViewTrack);
    // A widget on a tab page that is not current is not visible, and the grid's visibility is
    // checked below.
    program->SSTab3->setCurrentIndex(1);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // The program starts maximized. Waiting for that first keeps a late maximizing from undoing
    // the resize in the other branch.
    TRY_VERIFY_WITH_TIMEOUT(isMaximized(w), 20000);
    if (maximized) {
        TRY_VERIFY_WITH_TIMEOUT(w->frameGeometry().width() >= available().width() - 4, 20000);
    } else {
        w->showNormal();
        TRY_VERIFY_WITH_TIMEOUT(!isMaximized(w), 20000);
        const QSize minimum(Twips::toPixelsX(frm_bwn2_NewMain::minWidthTwips),
            Twips::toPixelsY(frm_bwn2_NewMain::minHeightTwips));
        // resize() sets the inside of the window, while the minimum is meant for the whole frame.
        // If the frame adds 10 x 30 px, a minimum of 800 x 600 is asked for as 790 x 570.
        w->resize(minimum - (w->frameGeometry().size() - w->size()));
        TRY_COMPARE_WITH_TIMEOUT(w->frameGeometry().size(), minimum, 20000);
    }
    QTableView* grid = program->flexGridAuctionTrack;
    TRY_VERIFY(grid->isVisible());
    // The columns may be laid out some time after the window has its size, so the check is
    // repeated until no problem is left.
    TRY_COMPARE_WITH_TIMEOUT(columnProblem(grid), QString(), 10000);
    savePicture(w,
        maximized ? QStringLiteral("watch_table_maximized.png")
                  : QStringLiteral("watch_table_smallest.png"));
}

// The user's division of the tab (side panel and auction, tracking page and table) comes back
// at the next start, from the settings file.
void tst_WindowsOnScreen::splittersKeptAcrossRuns()
{
    TestFolder folder;
    QVERIFY(folder.isValid());
    ScriptedDialogs dialogs;
    TestProgram program;
    QVERIFY(program.start());
    program->showMainTab(frm_bwn2_NewMain::TabViewTrack);
    program->SSTab3->setCurrentIndex(1);
    // A splitter shares out its space again when it is resized, so sizes read before the window
    // has its full width would not last.
    TRY_VERIFY_WITH_TIMEOUT(isMaximized(program.window())
            && program.window()->frameGeometry().width() >= available().width() - 4,
        20000);
    auto* side = program.window()->findChild<QSplitter*>(QStringLiteral("splitViewTrack"));
    auto* tracking = program.window()->findChild<QSplitter*>(QStringLiteral("splitTracking"));
    QVERIFY(side && tracking);
    // The width leaves room for the drag of 150 px.
    TRY_VERIFY(tracking->isVisible() && side->width() > 1000);
    QTest::qWait(200); // the last layout of the maximized window
    // Drag the line beside the side panel 150 px to the right, with the real mouse.
    const QWidget* handle = side->handle(1);
    // Handle 1 lies between the first and the second widget; handle 0 exists in each QSplitter but
    // is never shown.
    const QPoint from = handle->mapToGlobal(handle->rect().center());
    const int before = side->sizes().at(0);
    // Press, moves and release are separate xdotool runs; the X server keeps the button down
    // between them. The moves go to 50, 100 and 150 px from the start, with pauses so that the
    // program can handle each one as part of a drag.
    QVERIFY(
        xdotool({ QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(from.x()),
            QString::number(from.y()), QStringLiteral("mousedown"), QStringLiteral("1") }));
    for (int step = 1; step <= 3; ++step) {
        QTest::qWait(100);
        QVERIFY(xdotool({ QStringLiteral("mousemove"), QStringLiteral("--sync"),
            QString::number(from.x() + 50 * step), QString::number(from.y()) }));
    }
    QTest::qWait(100);
    QVERIFY(xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") }));
    // Two pixels of play: a panel that was 300 px wide must end between 448 and 452.
    TRY_VERIFY2(qAbs(side->sizes().at(0) - (before + 150)) <= 2,
        qPrintable(QStringLiteral("%1 -> %2, handle at %3,%4")
                       .arg(before)
                       .arg(side->sizes().at(0))
                       .arg(from.x())
                       .arg(from.y())));
    // A quarter above and the rest below. Subtracting instead of taking three quarters loses no
    // pixel: 601 becomes 150 and 451.
    const int trackingHeight = tracking->sizes().at(0) + tracking->sizes().at(1);
    tracking->setSizes({ trackingHeight / 4, trackingHeight - trackingHeight / 4 });
    // Read back rather than taken from the request, since a splitter may adjust sizes to the
    // limits of its widgets.
    const QList<int> sideSizes = side->sizes();
    const QList<int> trackingSizes = tracking->sizes();
    QVERIFY(program.stop());
    // Looked at between the runs: if nothing was stored, the test fails here and not at the
    // comparison of sizes.
    QVERIFY(!AppSettings().layout(AppSettings::viewTrackSplittersKey()).isEmpty());

    QVERIFY(program.start());
    program->showMainTab(frm_bwn2_NewMain::TabViewTrack);
    program->SSTab3->setCurrentIndex(1);
    TRY_VERIFY_WITH_TIMEOUT(isMaximized(program.window())
            && program.window()->frameGeometry().width() >= available().width() - 4,
        20000);
    // Looked up again in the window of the second run; the pointers from the first run are not
    // used after stop().
    side = program.window()->findChild<QSplitter*>(QStringLiteral("splitViewTrack"));
    tracking = program.window()->findChild<QSplitter*>(QStringLiteral("splitTracking"));
    TRY_VERIFY(tracking->isVisible());
    // Exact equality is fair because both runs are measured at the full maximized width.
    TRY_COMPARE(side->sizes(), sideSizes);
    TRY_COMPARE(tracking->sizes(), trackingSizes);
}

// Restored from maximized with a double-click on its title bar, the main window has its normal
// size, framed and on the screen; that size is kept for the next start.
void tst_WindowsOnScreen::restoredWindowKeepsTitleBarOnScreen()
{
    TestFolder folder;
    QVERIFY(folder.isValid());
    ScriptedDialogs dialogs;
    TestProgram program;
    QVERIFY(program.start());
    frm_bwn2_NewMain* w = program.window();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    TRY_VERIFY_WITH_TIMEOUT(
        isMaximized(w) && w->frameGeometry().width() >= available().width() - 4, 20000);
    // Until Qt knows the frame, both rectangles are the same and there is no title bar to aim at.
    TRY_VERIFY_WITH_TIMEOUT(w->geometry().top() > w->frameGeometry().top(), 20000);
    const QRect maximized = w->frameGeometry();
    // Half way between the top of the frame and the top of the inside: with 0 and 24 the click
    // lands at y 12. The horizontal centre keeps away from buttons at the ends of the bar.
    const QPoint title(maximized.center().x(), (maximized.top() + w->geometry().top()) / 2);
    // Both clicks come from one xdotool call, 80 ms apart, so the manager takes them as a
    // double-click.
    QVERIFY(xdotool({ QStringLiteral("mousemove"), QStringLiteral("--sync"),
        QString::number(title.x()), QString::number(title.y()), QStringLiteral("click"),
        QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
        QStringLiteral("80"), QStringLiteral("1") }));

    TRY_VERIFY_WITH_TIMEOUT(!isMaximized(w), 20000);
    const QRect area = available();
    TRY_VERIFY_WITH_TIMEOUT(w->frameGeometry().width() < area.width(), 20000);
    QTest::qWait(300); // the manager's last move
    const QRect frame = w->frameGeometry();
    const QByteArray where = QStringLiteral("frame %1,%2 %3x%4, inside at y %5, screen %6x%7")
                                 .arg(frame.x())
                                 .arg(frame.y())
                                 .arg(frame.width())
                                 .arg(frame.height())
                                 .arg(w->geometry().y())
                                 .arg(area.width())
                                 .arg(area.height())
                                 .toUtf8();
    // The whole frame must lie in the free area; touching its edge is allowed.
    QVERIFY2(area.contains(frame), where.constData());
    QVERIFY2(w->geometry().top() > frame.top(), where.constData()); // a title bar above
    QVERIFY2(frame.height() < area.height(), where.constData());
    savePicture(w, QStringLiteral("main_window_restored.png"));

    // Kept: the next start restores to the same place and size.
    const QRect normal = w->geometry();
    QVERIFY(program.stop());
    QVERIFY(program.start());
    w = program.window();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    TRY_VERIFY_WITH_TIMEOUT(isMaximized(w), 20000);
    // The second run must be fully maximized before it is restored, or the geometry compared below
    // could belong to a step in between.
    TRY_VERIFY_WITH_TIMEOUT(w->frameGeometry().width() >= available().width() - 4, 20000);
    w->showNormal();
    TRY_VERIFY_WITH_TIMEOUT(!isMaximized(w), 20000);
    // Position and size of the inside are compared, both exactly.
    TRY_COMPARE_WITH_TIMEOUT(w->geometry(), normal, 20000);
}

void tst_WindowsOnScreen::alertWindowStaysOnScreen_data()
{
    QTest::addColumn<QList<AlertNote>>("notes");
    // Without a space there is no place to wrap the line, and W is among the widest letters.
    const QString unbroken(255, QLatin1Char('W'));
    QTest::newRow("title of 255 characters without spaces")
        << QList<AlertNote> { { QStringLiteral("Auction ends in 9 minutes"),
               unbroken + QStringLiteral("\nEnds: 15 Dec 2026 18:30:00"), 1 } };
    QStringList lines;
    // Five lines of 255 letters, A to E, which with the closing line stand for the eight auctions
    // in the heading.
    for (int i = 0; i < 5; ++i)
        lines << QString(255, QLatin1Char('A' + i));
    lines << QStringLiteral("and 3 more");
    QTest::newRow("grouped alert with long titles")
        << QList<AlertNote> { { QStringLiteral("8 tracked auctions end within 10 minutes"),
               lines.join(QLatin1Char('\n')), 2 } };
    QList<AlertNote> many;
    // Each note has eleven lines, the first of 200 letters, so twelve notes make 132 lines, far
    // more than a usual screen can show at once.
    for (int i = 0; i < 12; ++i)
        many.append({ QStringLiteral("Auction ends in %1 minutes").arg(i),
            QString(200, QLatin1Char('x')) + QStringLiteral("\n\n\n\n\n\n\n\n\n\nlast"), i + 10 });
    QTest::newRow("twelve alerts of many lines") << many;
}

// The small alert window never grows beyond the screen's free area, and its Close and every
// "View Auction" button can be reached.
void tst_WindowsOnScreen::alertWindowStaysOnScreen()
{
    QFETCH(QList<AlertNote>, notes);
    AlertWindow window;
    // All notes go into one window, one after another. The test calls no show(): adding a note has
    // to bring the window up.
    for (const AlertNote& note : notes)
        window.add(note);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect area = available();
    // Without this wait the next check could pass on the bare window, before the title bar and
    // borders make it larger.
    TRY_VERIFY_WITH_TIMEOUT(window.frameGeometry() != window.geometry(), 10000); // framed
    TRY_VERIFY2_WITH_TIMEOUT(area.contains(window.frameGeometry()),
        qPrintable(QStringLiteral("window %1,%2 %3x%4")
                       .arg(window.frameGeometry().x())
                       .arg(window.frameGeometry().y())
                       .arg(window.frameGeometry().width())
                       .arg(window.frameGeometry().height())),
        10000);
    const QList<QPushButton*> buttons = window.findChildren<QPushButton*>();
    // At least Close and one button for an auction; an empty list would let the loop below pass
    // without checking anything.
    QVERIFY(buttons.size() >= 2);
    for (QPushButton* b : buttons) {
        // isVisible() stays true for a button that its parent clips or that lies off the screen,
        // so its place on the screen is compared too.
        const QRect onScreen(b->mapToGlobal(QPoint(0, 0)), b->size());
        QVERIFY2(b->isVisible() && area.contains(onScreen), qPrintable(b->text()));
    }
    // Each data row gets its own file, for example alert_window_twelve_alerts_of_many_lines.png.
    savePicture(&window,
        QStringLiteral("alert_window_%1.png")
            .arg(QTest::currentDataTag())
            .replace(QLatin1Char(' '), QLatin1Char('_')));
}

BIDWREN_WEB_TEST_MAIN(tst_WindowsOnScreen)
#include "tst_windowsonscreen.moc"
