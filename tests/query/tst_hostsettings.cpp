// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestFolder.h"
#include "query/CurrentCountry.h"
#include "query/HostSettings.h"
#include "shell/TextLines.h"

#include <QtTest>

namespace {

// key=value pairs of one section of an ini text.
QMap<QString, QString> section(const QStringList& lines, const QString& name)
{
    // A key that occurs twice keeps its last value, because insert() replaces the earlier one.
    QMap<QString, QString> values;
    // Lines before the first header belong to no section and are skipped.
    bool inside = false;
    for (const QString& line : lines) {
        // Any header line switches the state, and only an exact match turns it on. Values are
        // split at the first '=' alone, so "a=b=c" gives key "a" and value "b=c"; nothing is
        // trimmed.
        if (line.startsWith('['))
            inside = line == '[' + name + ']';
        else if (inside && !line.startsWith(';') && line.contains('='))
            values.insert(line.section('=', 0, 0), line.section('=', 1));
    }
    return values;
}

}

// Settings and current country are reached through static calls and outlive a single test. For
// that reason init() sets up a new folder and country US, and each test calls
// HostSettings::reload() itself.
class tst_HostSettings : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void defaultsEqualTheShippedFile_data();
    void defaultsEqualTheShippedFile();
    void overrideFile();
    void localhostFile();
    void readOncePerRun();
    void currentCountry_data();
    void currentCountry();
    void emptyCodeBecomesUS();

private:
    // Owned by this object; a pointer, so that init() can create a new folder for each run and
    // cleanup() can remove it.
    TestFolder* m_folder = nullptr;
};

void tst_HostSettings::init()
{
    // Runs before every test function and every data row, so files written by one run don't reach
    // the next.
    m_folder = new TestFolder;
    QVERIFY(m_folder->isValid());
    // Undoes the country left by an earlier test; overrideFile, for example, ends with Germany.
    CurrentCountry::setCode("US");
}

void tst_HostSettings::cleanup()
{
    // Qt Test calls cleanup() after a failed test too, so the folder is released either way.
    delete m_folder;
    m_folder = nullptr;
}

void tst_HostSettings::defaultsEqualTheShippedFile_data()
{
    QTest::addColumn<bool>("withFile");
    QTest::newRow("shipped file") << true;
    QTest::newRow("no file: built-in defaults") << false;
}

void tst_HostSettings::defaultsEqualTheShippedFile()
{
    QFETCH(bool, withFile);
    QStringList lines;
    // The expected values come from the source tree in both rows, so the built-in defaults and the
    // shipped file have to be changed together.
    QVERIFY(TextLines::read(TestFolder::sourceDir() + "/data/bwn_hosts.ini", lines));
    // remove() must succeed, which means a new TestFolder already has to contain this file.
    if (!withFile)
        QVERIFY(QFile::remove(m_folder->file("bwn_hosts.ini")));
    HostSettings::reload();

    const QMap<QString, QString> domains = section(lines, "Domains");
    // Without a size check, an empty map would let the loop below pass without comparing anything.
    QCOMPARE(domains.size(), 6);
    for (auto it = domains.cbegin(); it != domains.cend(); ++it)
        QCOMPARE(HostSettings::domain(it.key()), it.value());

    const QMap<QString, QString> hosts = section(lines, "Hosts");
    QVERIFY(hosts.size() >= 21);
    for (auto it = hosts.cbegin(); it != hosts.cend(); ++it) {
        // host() fills in the domain of the current country, which init() set to US, while value()
        // returns the raw text: "search.{domain}" against "search.ebay.com".
        QString expected = it.value();
        expected.replace("{domain}", "ebay.com");
        QCOMPARE(HostSettings::host(it.key()), expected);
        QCOMPARE(HostSettings::value(it.key()), it.value());
    }
    QCOMPARE(HostSettings::url("search"), QString("http://search.ebay.com"));
    QCOMPARE(HostSettings::value("support_mailbox"), QString("support@bidwren.net"));
    // Unknown roles and unknown country codes give an empty string.
    QCOMPARE(HostSettings::host("no such role"), QString());
    QCOMPARE(HostSettings::domain("FR"), QString());
}

void tst_HostSettings::overrideFile()
{
    // Covers a comment line, blanks around '=', an empty value, a role without a built-in value,
    // and a "search" key in a foreign section that must not replace the one under [Hosts].
    m_folder->writeFile("bwn_hosts.ini",
        "; partial file\n[Domains]\nDE = ebay.example.de\n\n[Hosts]\n"
        "search=find.{domain}:8080\nhalf=half.example\nitem=\nunknown_role=x.{domain}\n"
        "[Other]\nsearch=ignored\n");
    HostSettings::reload();
    CurrentCountry::setFromCountryName("Germany");
    QCOMPARE(CurrentCountry::domain(), QString("ebay.example.de"));
    // Both overrides combine: "find.{domain}:8080" with DE's new domain gives
    // "find.ebay.example.de:8080".
    QCOMPARE(HostSettings::url("search"), QString("http://find.ebay.example.de:8080"));
    QCOMPARE(HostSettings::host("half"), QString("half.example"));
    QCOMPARE(HostSettings::host("unknown_role"), QString("x.ebay.example.de"));
    // Missing or empty keys keep the built-in values.
    QCOMPARE(HostSettings::host("item"), QString("cgi.ebay.example.de"));
    QCOMPARE(HostSettings::host("stores_search"), QString("search.stores.ebay.example.de"));
    QCOMPARE(HostSettings::domain("IT"), QString("ebay.it"));
    QCOMPARE(HostSettings::value("paypal"), QString("www.paypal.com"));
}

void tst_HostSettings::localhostFile()
{
    // CRLF line ends must not leave a '\r' in the values. Here the port is part of the domain, so
    // it ends up in each host built from {domain}.
    m_folder->writeFile("bwn_hosts.ini",
        "[Domains]\r\nUS=ebay.localhost:41234\r\nUK=ebay-uk.localhost:41234\r\n[Hosts]\r\n"
        "search=search.{domain}\r\nhalf=half.localhost:41234\r\n"
        "yahoo_search=yahoo.localhost:41234\r\n");
    HostSettings::reload();
    QCOMPARE(HostSettings::url("search"), QString("http://search.ebay.localhost:41234"));
    // There is no reload after the switch, so the placeholder has to be filled from the country
    // current at the time of the call.
    CurrentCountry::setFromCountryName("United Kingdom");
    QCOMPARE(HostSettings::url("search"), QString("http://search.ebay-uk.localhost:41234"));
    // Values without {domain} stay the same whichever country is current.
    QCOMPARE(HostSettings::url("half"), QString("http://half.localhost:41234"));
    QCOMPARE(HostSettings::url("yahoo_search"), QString("http://yahoo.localhost:41234"));
}

void tst_HostSettings::readOncePerRun()
{
    HostSettings::reload();
    m_folder->writeFile("bwn_hosts.ini", "[Domains]\nUS=changed.example\n");
    // Settings are already loaded, so load() must leave them alone and the changed file shows only
    // after reload().
    HostSettings::load();
    QCOMPARE(HostSettings::domain("US"), QString("ebay.com"));
    HostSettings::reload();
    QCOMPARE(HostSettings::domain("US"), QString("changed.example"));
}

void tst_HostSettings::currentCountry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("domain");
    QTest::newRow("United States") << "United States"
                                   << "US"
                                   << "ebay.com";
    QTest::newRow("Australia") << "Australia"
                               << "AU"
                               << "ebay.com.au";
    QTest::newRow("Canada") << "Canada"
                            << "CA"
                            << "ebay.ca";
    QTest::newRow("Italy") << "Italy"
                           << "IT"
                           << "ebay.it";
    QTest::newRow("Germany") << "Germany"
                             << "DE"
                             << "ebay.de";
    QTest::newRow("United Kingdom") << "United Kingdom"
                                    << "UK"
                                    << "ebay.co.uk";
    // Names that match no country, including wrong case and empty text, fall back to US.
    QTest::newRow("other name") << "France"
                                << "US"
                                << "ebay.com";
    QTest::newRow("case matters") << "germany"
                                  << "US"
                                  << "ebay.com";
    QTest::newRow("empty") << ""
                           << "US"
                           << "ebay.com";
}

void tst_HostSettings::currentCountry()
{
    QFETCH(QString, name);
    QFETCH(QString, code);
    QFETCH(QString, domain);
    HostSettings::reload();
    // Starting from Italy makes the fallback rows meaningful: init() already chose US, so they
    // would pass even if an unknown name changed nothing.
    CurrentCountry::setFromCountryName("Italy");
    CurrentCountry::setFromCountryName(name);
    QCOMPARE(CurrentCountry::code(), code);
    QCOMPARE(CurrentCountry::domain(), domain);
    QCOMPARE(HostSettings::host("main_page"), "www." + domain);
}

void tst_HostSettings::emptyCodeBecomesUS()
{
    HostSettings::reload();
    CurrentCountry::setCode("");
    // domain() treats an empty code as US but must not store it, so code() is checked as still
    // empty before ensureCode() writes "US".
    QCOMPARE(CurrentCountry::domain(), QString("ebay.com"));
    QCOMPARE(CurrentCountry::code(), QString());
    QCOMPARE(CurrentCountry::ensureCode(), QString("US"));
    QCOMPARE(CurrentCountry::code(), QString("US"));
}

QTEST_GUILESS_MAIN(tst_HostSettings)
#include "tst_hostsettings.moc"
