// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Merges standard error into standard output, so the text handed back explains a failure. Output
// is filled whether or not the program succeeded. The result is true only for a normal exit with
// code 0, so a program that cannot start, crashes or runs past ten minutes (600000 ms) gives
// false. With an empty directory the program inherits the test's own working directory.
bool run(const QString& program, const QStringList& arguments, QString* output,
    const QString& directory = QString())
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(directory);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(600000);
    *output = QString::fromLocal8Bit(process.readAll());
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Lists files, folders and hidden entries at every depth, each path beginning with root.
// QDirIterator promises no order, so the result is sorted: startsWithUserStore() compares two
// listings as whole lists.
QStringList entriesUnder(const QString& root)
{
    QStringList entries;
    QDirIterator it(
        root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << it.next();
    entries.sort();
    return entries;
}

// The ordinary user a test run as root starts the program as.
constexpr uid_t nobody = 65534;

// The warnings lintian may still give, each explained in the README's Install section.
const QStringList explainedWarnings = {};

}

// The Debian package made by cpack from this build, unpacked and started as a new user would.
class tst_Package : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void dependenciesFromBinaries();
    void documentsListed();
    void lintianFindsNoError();
    void startsWithUserStore();

private:
    QTemporaryDir m_work;
    // Full path of the package, set by initTestCase(); the test functions have nothing to work on
    // until then.
    QString m_package;
};

// Qt Test runs this before the test functions and skips them all if it fails, so they can rely on
// m_package. cpack runs in the build folder but writes to a folder of its own under m_work, which
// keeps packages from earlier builds out of the search below.
void tst_Package::initTestCase()
{
    QVERIFY(m_work.isValid());
    const QString out = m_work.filePath(QStringLiteral("out"));
    QString output;
    QVERIFY2(run(QStringLiteral("cpack"),
                 { QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), out },
                 &output, QStringLiteral(BIDWREN_BUILD_DIR)),
        qPrintable(output));
    const QStringList packages = QDir(out).entryList({ QStringLiteral("bidwren_*.deb") });
    QCOMPARE(packages.size(), 1);
    m_package = QDir(out).filePath(packages.first());
}

void tst_Package::dependenciesFromBinaries()
{
    // The names are looked up as plain substrings of the Depends field. That is why "libqt6sql6 "
    // ends in a space: without it, "libqt6sql6-sqlite" alone would satisfy the check for the
    // library itself.
    QString depends;
    QVERIFY2(run(QStringLiteral("dpkg-deb"),
                 { QStringLiteral("-f"), m_package, QStringLiteral("Depends") }, &depends),
        qPrintable(depends));
    // Found by dpkg-shlibdeps in the programs' links, and the plug-ins and Qt's own
    // translations named by hand.
    for (const char* package : { "libqt6webenginewidgets6", "libqt6sql6 ", "libqt6widgets6",
             "libc6", "libqt6sql6-sqlite", "qt6-image-formats-plugins", "qt6-translations-l10n" })
        QVERIFY2(depends.contains(QLatin1String(package)), qPrintable(depends));
}

void tst_Package::documentsListed()
{
    QString contents;
    QVERIFY2(run(QStringLiteral("dpkg-deb"), { QStringLiteral("-c"), m_package }, &contents),
        qPrintable(contents));
    for (const char* file : { "./usr/share/doc/bidwren/copyright",
             "./usr/share/doc/bidwren/changelog.gz", "./usr/share/man/man1/bidwren.1.gz",
             "./usr/share/applications/io.github.bidwren.Bidwren.desktop" })
        QVERIFY2(contents.contains(QLatin1String(file)), file);
    QVERIFY2(!contents.contains(QLatin1String("LICENSE")), "the licence is named, not copied");
}

void tst_Package::lintianFindsNoError()
{
    if (QStandardPaths::findExecutable(QStringLiteral("lintian")).isEmpty())
        QSKIP("lintian is not installed");
    // Not started through run(), which takes a non-zero exit code as failure: lintian also exits
    // that way when it merely has findings. Here the exit code is left alone and the printed lines
    // decide.
    QProcess lintian;
    lintian.setProcessChannelMode(QProcess::MergedChannels);
    lintian.start(QStringLiteral("lintian"),
        { QStringLiteral("--tag-display-limit"), QStringLiteral("0"), m_package });
    QVERIFY(lintian.waitForFinished(600000));
    const QString output = QString::fromLocal8Bit(lintian.readAll());
    QStringList unexplained;
    for (const QString& line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // "E: bidwren: tag [detail]", "W: bidwren: tag [detail]"; N:, I:, P: are notes.
        const QString kind = line.section(QLatin1Char(':'), 0, 0);
        // For "W: bidwren: some-tag detail: more", section 0 is "W" and everything from section 2
        // on is " some-tag detail: more"; trimmed and cut at the first space, that leaves
        // "some-tag". An E line counts whatever its tag, a W line only if its tag is not in
        // explainedWarnings.
        const QString tag
            = line.section(QLatin1Char(':'), 2).trimmed().section(QLatin1Char(' '), 0, 0);
        if (kind == QLatin1String("E")
            || (kind == QLatin1String("W") && !explainedWarnings.contains(tag)))
            unexplained << line;
    }
    QVERIFY2(unexplained.isEmpty(), qPrintable(unexplained.join(QLatin1Char('\n'))));
}

void tst_Package::startsWithUserStore()
{
    const QString root = m_work.filePath(QStringLiteral("root"));
    QString output;
    QVERIFY2(run(QStringLiteral("dpkg-deb"), { QStringLiteral("-x"), m_package, root }, &output),
        qPrintable(output));
    const QString folder = root + QStringLiteral("/usr/lib/bidwren");
    // Taken before the program starts, to be compared with the same folder after it has ended.
    const QStringList shipped = entriesUnder(folder);
    QVERIFY(shipped.contains(folder + QStringLiteral("/bwn_auct.mdb")));

    // A user who never ran Bidwren.
    const QString home = m_work.filePath(QStringLiteral("home"));
    const QString runtime = m_work.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkpath(home) && QDir().mkpath(runtime));
    QFile::setPermissions(
        runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // As root the program is started as an ordinary user, who owns the home folder and may only
    // read the unpacked tree.
    const bool asRoot = ::geteuid() == 0;
    QString command = root + QStringLiteral("/usr/bin/bidwren");
    QStringList arguments;
    if (asRoot) {
        // QTemporaryDir makes its folder accessible to its owner alone, so without this the
        // ordinary user could not reach the unpacked program or the home folder inside it.
        QVERIFY(::chmod(QFile::encodeName(m_work.path()).constData(), 0755) == 0);
        for (const QString& own : { home, runtime })
            QVERIFY(::chown(QFile::encodeName(own).constData(), nobody, nobody) == 0);
        // setpriv changes user and group, then runs what follows "--". The program's path
        // therefore moves into the arguments before command is overwritten with setpriv itself.
        arguments
            = { QStringLiteral("--reuid=%1").arg(nobody), QStringLiteral("--regid=%1").arg(nobody),
                  QStringLiteral("--clear-groups"), QStringLiteral("--"), command };
        command = QStringLiteral("setpriv");
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // If the tester's session sets these, they take precedence over HOME, and the files would not
    // appear under the new home folder where they are looked for below.
    for (const char* name : { "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME" })
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("BIDWREN_READY_MARK"), QStringLiteral("1"));
    // Chromium's sandbox needs user namespaces, which containers that run tests as root lack.
    if (asRoot)
        env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));

    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::SeparateChannels);
    program.start(command, arguments);
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    // Output arrives in pieces, so the mark may be split between two reads; collecting everything
    // in seen still finds it. The wait also ends when the program stops, so an early exit is
    // reported without sitting out the two minutes.
    QByteArray seen;
    QTRY_VERIFY2_WITH_TIMEOUT((seen += program.readAllStandardOutput()).contains("BIDWREN_READY")
            || program.state() == QProcess::NotRunning,
        qPrintable(QString::fromLocal8Bit(program.readAllStandardError())), 120000);
    const bool ready = seen.contains("BIDWREN_READY");
    const QByteArray errors = program.readAllStandardError();
    // The program is stopped before ready is checked, because a failing QVERIFY2 leaves the
    // function at once. It gets 30 seconds to end by itself and is then killed.
    program.terminate();
    if (!program.waitForFinished(30000)) {
        program.kill();
        program.waitForFinished();
    }
    QVERIFY2(ready, errors.constData());

    const QString data = home + QStringLiteral("/.local/share/Bidwren/");
    for (const char* name :
        { "bwn_auct.mdb", "bwn2_keywords.txt", "bwn_site_today.ini", "bwn_site_classic.ini" }) {
        QVERIFY2(QFileInfo(data + QLatin1String(name)).isFile(), name);
        // The owner shows that the files were written by the user the program ran as; the equal
        // size shows that each is a full copy of the shipped one.
        QCOMPARE(QFileInfo(data + QLatin1String(name)).ownerId(), asRoot ? nobody : ::geteuid());
        QCOMPARE(QFileInfo(data + QLatin1String(name)).size(),
            QFileInfo(folder + QLatin1Char('/') + QLatin1String(name)).size());
    }
    // The installed folder is only read.
    QCOMPARE(entriesUnder(folder), shipped);
}

QTEST_GUILESS_MAIN(tst_Package)
#include "tst_package.moc"
