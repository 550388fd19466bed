// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The defaults describe a run that never ended properly, so a test that checks normalExit fails on
// them without further handling.
struct Finished {
    bool normalExit = false;
    int status = -1;
    QString out;
    QString err;
};

}

// The three programs as a terminal user starts them, with no display at all.
class tst_CommandLine : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs each slot with the one named after it plus _data, and runs it once for each
    // row made there.
    void helpAndVersionWithoutDisplay_data();
    void helpAndVersionWithoutDisplay();
    void noDisplayIsOneClearLine_data();
    void noDisplayIsOneClearLine();

private:
    Finished run(
        const QString& program, const QStringList& arguments, const QString& display = QString());
    // Shared by all runs and not emptied between them, so the check for leftovers in one row also
    // sees what earlier rows wrote.
    QTemporaryDir m_home;
};

Finished tst_CommandLine::run(
    const QString& program, const QStringList& arguments, const QString& display)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without the XDG folders the programs fall back to places under HOME, which is the temporary
    // folder. QT_QPA_PLATFORM goes too, as a setting such as offscreen would let a window open
    // with no display.
    for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_DATA_HOME",
             "XDG_CONFIG_HOME", "XDG_CACHE_HOME" })
        env.remove(QLatin1String(name));
    if (!display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("HOME"), m_home.path());
    // A Wayland client looks for its default socket in this folder even when WAYLAND_DISPLAY is
    // unset, so a desktop running on the test machine must not be found through it.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.path());
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    Finished result;
    // Also false when the program could not be started; the defaults are then returned as they
    // are. The second wait lets a killed process end before its QProcess is destroyed.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.normalExit = process.exitStatus() == QProcess::NormalExit;
    result.status = process.exitCode();
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

void tst_CommandLine::helpAndVersionWithoutDisplay_data()
{
    // The command stands in the usage line and the name in the version line. They differ for the
    // first program only: "Usage: bidwren [options]", but "Bidwren 1.2.3" if the version parts
    // were 1, 2 and 3.
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("name");
    QTest::newRow("Bidwren") << QStringLiteral(BIDWREN_PROGRAM) << "bidwren"
                             << "Bidwren";
    QTest::newRow("search copier") << QStringLiteral(COPIER_PROGRAM) << "bwn_search_copier"
                                   << "bwn_search_copier";
    QTest::newRow("backup") << QStringLiteral(BACKUP_PROGRAM) << "BWN_DB_export"
                            << "BWN_DB_export";
}

void tst_CommandLine::helpAndVersionWithoutDisplay()
{
    QFETCH(QString, program);
    QFETCH(QString, command);
    QFETCH(QString, name);
    const QString version = QStringLiteral("%1.%2.%3")
                                .arg(BIDWREN_VERSION_MAJOR)
                                .arg(BIDWREN_VERSION_MINOR)
                                .arg(BIDWREN_VERSION_PATCH);
    for (const char* option : { "--version", "-v" }) {
        const Finished r = run(program, { QLatin1String(option) });
        QVERIFY2(r.normalExit && r.status == 0, qPrintable(r.err));
        QCOMPARE(r.out, name + QLatin1Char(' ') + version + QLatin1Char('\n'));
        // Even a single Qt warning on the error stream fails the test here.
        QCOMPARE(r.err, QString());
    }
    for (const char* option : { "--help", "-h" }) {
        const Finished r = run(program, { QLatin1String(option) });
        QVERIFY2(r.normalExit && r.status == 0, qPrintable(r.err));
        QVERIFY2(
            r.out.startsWith(QStringLiteral("Usage: ") + command + QStringLiteral(" [options]\n")),
            qPrintable(r.out));
        QVERIFY2(r.out.contains(QLatin1String("--version")), qPrintable(r.out));
        QVERIFY2(r.out.contains(QLatin1String("bidwren(1)")), qPrintable(r.out));
        // Qt's command line parser can print this placeholder for the program's name when no
        // application object exists.
        QVERIFY(!r.out.contains(QLatin1String("<executable_name>")));
    }
    // Qt's own options pass; the help still wins.
    const Finished r = run(
        program, { QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("--help") });
    // The xcb platform needs a display, so status 0 shows that the help is answered before the
    // program tries to reach one.
    QVERIFY2(r.normalExit && r.status == 0, qPrintable(r.err));
    // Asking leaves no trace in the user's folders.
    QCOMPARE(QDir(m_home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList());
}

void tst_CommandLine::noDisplayIsOneClearLine_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("reason");
    // Three programs with two displays each give six rows, such as "backup, dead DISPLAY". An
    // empty display makes run() leave the variable unset.
    for (const auto& [row, program] :
        { std::pair { "Bidwren", BIDWREN_PROGRAM }, std::pair { "search copier", COPIER_PROGRAM },
            std::pair { "backup", BACKUP_PROGRAM } }) {
        QTest::addRow("%s, no DISPLAY", row)
            << QString::fromLocal8Bit(program) << QString() << "DISPLAY and WAYLAND_DISPLAY";
        // A display number that no server answers.
        QTest::addRow("%s, dead DISPLAY", row) << QString::fromLocal8Bit(program) << ":93"
                                               << "no display answers at \":93\"";
    }
}

void tst_CommandLine::noDisplayIsOneClearLine()
{
    QFETCH(QString, program);
    QFETCH(QString, display);
    QFETCH(QString, reason);
    // With no arguments the program goes on to open its window, which has to fail here.
    const Finished r = run(program, {}, display);
    QVERIFY2(r.normalExit, "ended by a signal (Qt's abort)");
    QCOMPARE(r.status, 1);
    QCOMPARE(r.out, QString());
    // Skipping empty parts keeps the newline that ends the output from counting as a line: "a\n"
    // gives one line, not two.
    const QStringList lines = r.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(!lines.isEmpty());
    // Qt may warn first when a server does not answer; the program's own word is the last.
    if (display.isEmpty())
        QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.last().contains(QLatin1String("cannot open a window")), qPrintable(r.err));
    QVERIFY2(lines.last().contains(reason), qPrintable(r.err));
}

// The test itself gets an application object without a GUI, so it too runs on a machine with no
// display.
QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
