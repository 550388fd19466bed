// SPDX-License-Identifier: GPL-3.0-or-later
// Closing the program: pages and views go before the web profile, so that nothing is reported
// while the program ends. The program runs in a child process (shutdown_child), because what
// Qt WebEngine reports comes out when the application object is destroyed.
#include <QProcess>
#include <QtTest>

class tst_Shutdown : public QObject {
    Q_OBJECT
private slots:
    void closesWithoutWarnings_data();
    void closesWithoutWarnings();
};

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
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QStringLiteral(SHUTDOWN_CHILD), { moment });
    QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
    const bool ended = child.waitForFinished(180000);
    const QString output = QString::fromLocal8Bit(child.readAllStandardError());
    if (!ended) {
        child.kill();
        child.waitForFinished();
    }
    QVERIFY2(ended, qPrintable(output));
    QVERIFY2(!output.contains(QLatin1String("BIDWREN_TIMEOUT")), qPrintable(output));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);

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

QTEST_GUILESS_MAIN(tst_Shutdown)
#include "tst_shutdown.moc"
