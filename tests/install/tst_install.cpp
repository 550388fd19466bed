#include "TestFolder.h"

#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString appId = QStringLiteral(BIDWREN_APP_ID);

// Runs a program to its end; its output when it fails.
bool run(const QString& program, const QStringList& arguments, QString* output)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(300000);
    *output = QString::fromLocal8Bit(process.readAll());
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QStringList filesUnder(const QString& root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

QByteArray contentOf(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

}

class tst_Install : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void programFolder();
    void desktopFiles();
    void validatorsAccept();

private:
    QTemporaryDir m_prefix;
    QString file(const QString& relative) const { return m_prefix.filePath(relative); }
};

void tst_Install::initTestCase()
{
    QVERIFY(m_prefix.isValid());
    QString output;
    QVERIFY2(run(QStringLiteral("cmake"),
                 { QStringLiteral("--install"), QStringLiteral(BIDWREN_BUILD_DIR),
                     QStringLiteral("--prefix"), m_prefix.path() },
                 &output),
        qPrintable(output));
}

void tst_Install::programFolder()
{
    const QString folder = file(QStringLiteral("lib/bidwren"));
    for (const char* program : { "Bidwren", "bwn_search_copier", "BWN_DB_export" }) {
        const QFileInfo info(folder + QLatin1Char('/') + QLatin1String(program));
        QVERIFY2(info.isFile() && info.isExecutable(), program);
    }
    // Every shipped data file, from the pristine template: never the build's own store.
    const QStringList shipped = filesUnder(TestFolder::templateDir());
    QVERIFY(shipped.contains(QStringLiteral("bwn_auct.mdb")));
    QVERIFY(shipped.contains(QStringLiteral("support/bwn2c.1")));
    const QStringList installed = filesUnder(folder);
    for (const QString& name : shipped) {
        QVERIFY2(installed.contains(name), qPrintable(name));
        QCOMPARE(contentOf(folder + QLatin1Char('/') + name),
            contentOf(TestFolder::templateDir() + QLatin1Char('/') + name));
    }
    QVERIFY(installed.contains(QStringLiteral("bwn_data_per_user")));
    QCOMPARE(installed.size(), shipped.size() + 4);

    // The command starts the program of the folder, wherever the tree lies.
    const QFileInfo command(file(QStringLiteral("bin/bidwren")));
    QVERIFY(command.isExecutable());
    QVERIFY(contentOf(command.filePath()).contains("/../lib/bidwren/Bidwren"));
}

void tst_Install::desktopFiles()
{
    const QString share = file(QStringLiteral("share/"));
    QSettings entry(share + QStringLiteral("applications/") + appId + QStringLiteral(".desktop"),
        QSettings::IniFormat);
    entry.beginGroup(QStringLiteral("Desktop Entry"));
    QCOMPARE(entry.value(QStringLiteral("Exec")).toString(), QStringLiteral("bidwren"));
    QCOMPARE(entry.value(QStringLiteral("Icon")).toString(), appId);
    QVERIFY(QFileInfo(file(QStringLiteral("bin/bidwren"))).isExecutable());

    const QString icons = share + QStringLiteral("icons/hicolor/");
    QVERIFY(contentOf(icons + QStringLiteral("scalable/apps/") + appId + QStringLiteral(".svg"))
                .contains("<svg"));
    for (int size : { 48, 128 }) {
        const QImage icon(
            icons + QStringLiteral("%1x%1/apps/").arg(size) + appId + QStringLiteral(".png"));
        QCOMPARE(icon.size(), QSize(size, size));
    }
    const QByteArray metainfo
        = contentOf(share + QStringLiteral("metainfo/") + appId + QStringLiteral(".metainfo.xml"));
    QVERIFY(metainfo.contains(
        QByteArray("<launchable type=\"desktop-id\">" + appId.toUtf8() + ".desktop")));
    // The README's screenshots.
    for (const QString& shot : QDir(TestFolder::sourceDir() + QStringLiteral("/docs/screenshots"))
                                   .entryList({ QStringLiteral("tab_*.png") })) {
        QVERIFY2(metainfo.contains(QByteArray("/docs/screenshots/" + shot.toUtf8() + "</image>")),
            qPrintable(shot));
    }
}

void tst_Install::validatorsAccept()
{
    QString output;
    QVERIFY2(
        run(QStringLiteral("desktop-file-validate"),
            { file(QStringLiteral("share/applications/") + appId + QStringLiteral(".desktop")) },
            &output),
        qPrintable(output));
    QVERIFY2(output.trimmed().isEmpty(), qPrintable(output));
    QVERIFY2(
        run(QStringLiteral("appstreamcli"),
            { QStringLiteral("validate"), QStringLiteral("--no-net"),
                file(QStringLiteral("share/metainfo/") + appId + QStringLiteral(".metainfo.xml")) },
            &output),
        qPrintable(output));
}

QTEST_GUILESS_MAIN(tst_Install)
#include "tst_install.moc"
