// SPDX-License-Identifier: GPL-3.0-or-later
// Closing the program: pages and views go before the web profile, so that nothing is reported
// while the program ends. The program runs in a child process (shutdown_child), because what
// Qt WebEngine reports comes out when the application object is destroyed.
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

class tst_Shutdown : public QObject {
    Q_OBJECT
private slots:
    void closesWithoutWarnings_data();
    void closesWithoutWarnings();
    void companionStartsAfterWebEngine();

private:
    // Runs the child to its end; the text it wrote to stderr.
    static QString runChild(const QString& moment, const QProcessEnvironment& environment);
};

QString tst_Shutdown::runChild(const QString& moment, const QProcessEnvironment& environment)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral(SHUTDOWN_CHILD), { moment });
    if (!child.waitForStarted())
        return QStringLiteral("not started: ") + child.errorString();
    const bool ended = child.waitForFinished(180000);
    QString output = QString::fromLocal8Bit(child.readAllStandardError());
    if (!ended) {
        child.kill();
        child.waitForFinished();
        return output + QStringLiteral("\nBIDWREN_HUNG");
    }
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        output += QStringLiteral("\nBIDWREN_FAILED %1").arg(child.exitCode());
    return output;
}

void tst_Shutdown::closesWithoutWarnings_data()
{
    QTest::addColumn<QString>("moment");
    QTest::newRow("after a ten-tab search") << QStringLiteral("loaded");
    QTest::newRow("in the middle of a ten-tab load") << QStringLiteral("loading");
    QTest::newRow("while the first loads are handed over") << QStringLiteral("handover");
    QTest::newRow("after ten refused connections") << QStringLiteral("refused");
}

void tst_Shutdown::closesWithoutWarnings()
{
    QFETCH(QString, moment);
    const QString output = runChild(moment, QProcessEnvironment::systemEnvironment());
    for (const char* failure : { "BIDWREN_HUNG", "BIDWREN_FAILED", "BIDWREN_TIMEOUT" })
        QVERIFY2(!output.contains(QLatin1String(failure)), qPrintable(output));

    const int closing = output.indexOf(QLatin1String("BIDWREN_CLOSING"));
    QVERIFY2(closing >= 0, qPrintable(output));
    QVERIFY2(output.indexOf(QLatin1String("BIDWREN_ENDED"), closing) > closing, qPrintable(output));
    // From the close on: no warning of Qt or Qt WebEngine, no error of the engine's own log.
    QStringList reported;
    const QStringList lines = output.mid(closing).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("[qt-warning]"))
            || line.startsWith(QLatin1String("[qt-critical]"))
            || line.startsWith(QLatin1String("[qt-fatal]"))
            || line.contains(QLatin1String("WebEnginePage still not deleted"))
            || line.contains(QLatin1String(":ERROR:")) || line.contains(QLatin1String(":FATAL:")))
            reported << line;
    }
    QVERIFY2(reported.isEmpty(), qPrintable(reported.join(QLatin1Char('\n'))));
}

// "Import Data ..." closes the program and starts the copier. The copier starts only once the
// program's web-engine processes have ended, and holds none of the program's descriptors:
// otherwise the closed program's processes would live on as long as the copier runs.
void tst_Shutdown::companionStartsAfterWebEngine()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString report = dir.filePath(QStringLiteral("companion.txt"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("BIDWREN_COMPANION_REPORT"), report);
    // The child's program folder, which outlives it.
    environment.insert(QStringLiteral("TMPDIR"), dir.path());
    environment.insert(QStringLiteral("BIDWREN_SHUTDOWN_MARK"),
        QUuid::createUuid().toString(QUuid::WithoutBraces));
    const QString output = runChild(QStringLiteral("companion"), environment);
    for (const char* failure : { "BIDWREN_HUNG", "BIDWREN_FAILED", "BIDWREN_TIMEOUT" })
        QVERIFY2(!output.contains(QLatin1String(failure)), qPrintable(output));

    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(report), 20000);
    QFile file(report);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList parts = QString::fromLocal8Bit(file.readAll()).split(QStringLiteral("--\n"));
    QCOMPARE(parts.size(), 2);
    // The web engine had ended.
    QVERIFY2(parts[1].trimmed().isEmpty(), qPrintable(parts[1]));
    // The standard three, the script the shell reads and the report it writes.
    QStringList unexpected;
    const QStringList lines = parts[0].split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        if (!line.contains(QLatin1String(" -> ")))
            continue;
        const QString target = line.section(QLatin1String(" -> "), 1);
        const int fd
            = line.section(QLatin1String(" -> "), 0, 0).section(QLatin1Char(' '), -1).toInt();
        if (fd > 2 && !target.contains(QLatin1String("bwn_search_copier"))
            && !target.endsWith(QLatin1String("companion.txt.tmp"))
            && !target.startsWith(QLatin1String("/dev/")))
            unexpected << line;
    }
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QStringLiteral("; "))));
}

QTEST_GUILESS_MAIN(tst_Shutdown)
#include "tst_shutdown.moc"
