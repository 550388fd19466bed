// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestFolder.h"

#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Installs the finished build once into a temporary prefix and then checks the tree that results:
// programs and data, desktop integration, documents, and the verdict of the system's validators.
// initTestCase() fills the prefix and the other tests only read it, so they do not depend on each
// other's order. File contents are compared as bytes or searched for fragments, and outside tools
// run through one helper that hands back their output for the failure message.
const QString appId = QStringLiteral(BIDWREN_APP_ID);

// Runs a program to its end; its output when it fails.
bool run(const QString& program, const QStringList& arguments, QString* output)
{
    QProcess process;
    // Errors and normal output come back in one text, in the order they were written.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // Five minutes at most; also false when the program cannot be started.
    const bool finished = process.waitForFinished(300000);
    *output = QString::fromLocal8Bit(process.readAll());
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QStringList filesUnder(const QString& root)
{
    QStringList files;
    // Hidden files are listed too, because programFolder() counts the files and a stray dot file
    // must not escape it. Folders are entered but not listed themselves.
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    // The iterator promises no order. Sorted names relative to the root make lists from different
    // roots comparable.
    files.sort();
    return files;
}

QByteArray contentOf(const QString& file)
{
    QFile f(file);
    // The marker tells a file that cannot be opened from an empty one, and it shows up in the
    // message of a failed comparison.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

}

class tst_Install : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void programFolder();
    void desktopFiles();
    void documents();
    void validatorsAccept();

private:
    // Shared by all tests and removed with the test object.
    QTemporaryDir m_prefix;
    QString file(const QString& relative) const { return m_prefix.filePath(relative); }
};

void tst_Install::initTestCase()
{
    QVERIFY(m_prefix.isValid());
    QString output;
    // This installs what is already in the build folder and builds nothing, so the build must be
    // complete. When it fails, Qt Test skips the other tests.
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
    // Two known names show that the template was found; with an empty list the loop below would
    // check nothing.
    QVERIFY(shipped.contains(QStringLiteral("bwn_auct.mdb")));
    QVERIFY(shipped.contains(QStringLiteral("support/bwn2c.1")));
    const QStringList installed = filesUnder(folder);
    for (const QString& name : shipped) {
        QVERIFY2(installed.contains(name), qPrintable(name));
        QCOMPARE(contentOf(folder + QLatin1Char('/') + name),
            contentOf(TestFolder::templateDir() + QLatin1Char('/') + name));
    }
    QVERIFY(installed.contains(QStringLiteral("bwn_data_per_user")));
    // The windows' languages, built from the .ts files: German and Italian.
    QVERIFY(installed.contains(QStringLiteral("translations/bidwren_de.qm")));
    QVERIFY(installed.contains(QStringLiteral("translations/bidwren_it.qm")));
    // The six are the three programs, bwn_data_per_user and the two translations. One file more or
    // less in the folder fails here, even if no other check names it.
    QCOMPARE(installed.size(), shipped.size() + 6);

    // The command starts the program of the folder, wherever the tree lies.
    const QFileInfo command(file(QStringLiteral("bin/bidwren")));
    QVERIFY(command.isExecutable());
    // The path goes up from bin, so the tree can be moved as a whole.
    QVERIFY(contentOf(command.filePath()).contains("/../lib/bidwren/Bidwren"));
}

void tst_Install::desktopFiles()
{
    const QString share = file(QStringLiteral("share/"));
    // A desktop file has the groups and key=value lines of an INI file, so QSettings can read it.
    QSettings entry(share + QStringLiteral("applications/") + appId + QStringLiteral(".desktop"),
        QSettings::IniFormat);
    entry.beginGroup(QStringLiteral("Desktop Entry"));
    // A bare name, which the desktop looks up in PATH; the check below makes sure that a command
    // of this name is installed.
    QCOMPARE(entry.value(QStringLiteral("Exec")).toString(), QStringLiteral("bidwren"));
    QCOMPARE(entry.value(QStringLiteral("Icon")).toString(), appId);
    // A second start raises the running window instead of opening another.
    QCOMPARE(entry.value(QStringLiteral("SingleMainWindow")).toString(), QStringLiteral("true"));
    QVERIFY(QFileInfo(file(QStringLiteral("bin/bidwren"))).isExecutable());

    const QString icons = share + QStringLiteral("icons/hicolor/");
    QVERIFY(contentOf(icons + QStringLiteral("scalable/apps/") + appId + QStringLiteral(".svg"))
                .contains("<svg"));
    for (int size : { 48, 128 }) {
        const QImage icon(
            icons + QStringLiteral("%1x%1/apps/").arg(size) + appId + QStringLiteral(".png"));
        // An image that cannot be read has size 0 x 0, so this also catches a missing or broken
        // icon.
        QCOMPARE(icon.size(), QSize(size, size));
    }
    const QByteArray metainfo
        = contentOf(share + QStringLiteral("metainfo/") + appId + QStringLiteral(".metainfo.xml"));
    // The id here must be the name of the installed desktop file, or software centres cannot
    // connect the two.
    QVERIFY(metainfo.contains(
        QByteArray("<launchable type=\"desktop-id\">" + appId.toUtf8() + ".desktop")));
    QVERIFY(metainfo.contains("<project_license>GPL-3.0-or-later</project_license>"));
    // The README's screenshots.
    for (const QString& shot : QDir(TestFolder::sourceDir() + QStringLiteral("/docs/screenshots"))
                                   .entryList({ QStringLiteral("tab_*.png") })) {
        // A new tab_ picture in the source folder fails here until the metainfo names it.
        QVERIFY2(metainfo.contains(QByteArray("/docs/screenshots/" + shot.toUtf8() + "</image>")),
            qPrintable(shot));
    }
}

// The licence, the changelog and the manual page, as a Debian package carries them.
void tst_Install::documents()
{
    const QString doc = file(QStringLiteral("share/doc/bidwren/"));
    const QByteArray copyright = contentOf(doc + QStringLiteral("copyright"));
    QVERIFY(copyright.startsWith(
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));
    QVERIFY(copyright.contains("\nLicense: GPL-3+\n"));
    QVERIFY(copyright.contains("/usr/share/common-licenses/GPL-3"));
    // The licence text itself lies beside the sources.
    QVERIFY(contentOf(TestFolder::sourceDir() + QStringLiteral("/LICENSE"))
                .contains("GNU GENERAL PUBLIC LICENSE\n                       Version 3"));

    for (const char* gz : { "share/doc/bidwren/changelog.gz", "share/man/man1/bidwren.1.gz" }) {
        const QByteArray packed = contentOf(file(QLatin1String(gz)));
        // gzip -9n: no name and no time stamp, so that the package is reproducible.
        QVERIFY2(packed.startsWith("\x1f\x8b\x08\x00\x00\x00\x00\x00\x02"), gz);
    }
    QTemporaryDir scratch;
    QString unpacked;
    // The words after the script become $0, $1 and $2, so the shell does not split a path that
    // contains spaces. The && lets the changelog be parsed only if it could be unpacked.
    QVERIFY2(run(QStringLiteral("sh"),
                 { QStringLiteral("-c"),
                     QStringLiteral("gzip -dc \"$1\" > \"$2\" && dpkg-parsechangelog -l \"$2\" "
                                    "-S Version"),
                     QStringLiteral("sh"), doc + QStringLiteral("changelog.gz"),
                     scratch.filePath(QStringLiteral("changelog")) },
                 &unpacked),
        qPrintable(unpacked));
    // The newest changelog entry must carry the version of the build: 1, 4 and 2 would need 1.4.2.
    // trimmed() drops the line end of the tool's output.
    QCOMPARE(unpacked.trimmed(),
        QStringLiteral("%1.%2.%3")
            .arg(BIDWREN_VERSION_MAJOR)
            .arg(BIDWREN_VERSION_MINOR)
            .arg(BIDWREN_VERSION_PATCH));

    // The manual page renders without a complaint and names the command line and the companions.
    QProcess man;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A fixed width makes the page the same whatever terminal the test runs in; the rest of the
    // environment is kept.
    env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
    man.setProcessEnvironment(env);
    man.start(QStringLiteral("man"),
        { QStringLiteral("--warnings"), QStringLiteral("-l"),
            file(QStringLiteral("share/man/man1/bidwren.1.gz")) });
    QVERIFY(man.waitForFinished(60000));
    QCOMPARE(man.exitCode(), 0);
    // Formatting warnings go to the error output and need not change the exit code, so both are
    // checked.
    QCOMPARE(QString::fromLocal8Bit(man.readAllStandardError()), QString());
    // man justifies the lines: spaces widen.
    const QString page = QString::fromLocal8Bit(man.readAllStandardOutput()).simplified();
    // With line breaks and wide gaps reduced to single spaces, a phrase such as "Program Already
    // Running" is found even where the page breaks it across two lines.
    for (const char* text : { "bidwren - ", "--help", "--version", "bwn_search_copier",
             "BWN_DB_export", "Program Already Running", "free software" })
        QVERIFY2(page.contains(QLatin1String(text)), text);
}

void tst_Install::validatorsAccept()
{
    QString output;
    const bool valid = run(QStringLiteral("desktop-file-validate"),
        { file(QStringLiteral("share/applications/") + appId + QStringLiteral(".desktop")) },
        &output);
    // SingleMainWindow came with version 1.5 of the desktop entry format; the validator
    // of Debian 12 (desktop-file-utils 0.26) is older and calls it unknown. Nothing else may be
    // reported.
    QStringList complaints = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    complaints.removeIf([](const QString& line) {
        return line.contains(QLatin1String("key \"SingleMainWindow\" in group \"Desktop Entry\""));
    });
    // What is left after the known complaint is taken out must be nothing, whatever the exit code
    // was.
    QVERIFY2(complaints.isEmpty(), qPrintable(output));
    // A failing exit is accepted only together with the known complaint. A validator that could
    // not be started prints nothing and passes the check above, but fails here.
    QVERIFY2(valid || output.contains(QLatin1String("SingleMainWindow")), qPrintable(output));
    // Without the network, so the result does not depend on whether the linked pages can be
    // reached.
    QVERIFY2(
        run(QStringLiteral("appstreamcli"),
            { QStringLiteral("validate"), QStringLiteral("--no-net"),
                file(QStringLiteral("share/metainfo/") + appId + QStringLiteral(".metainfo.xml")) },
            &output),
        qPrintable(output));
}

// No window is opened, so the test runs without a display; QImage does not need one.
QTEST_GUILESS_MAIN(tst_Install)
#include "tst_install.moc"
