// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSite.h"

#include "FixtureSite.h"
#include "TestFolder.h"
#include "shell/AppSettings.h"
#include "shell/ProgramFolder.h"
#include "shell/ResourceFile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// One group as the shipped files write it: every value in double quotes.
void writeGroup(QByteArray& text, const QString& group, const QHash<QString, QString>& values)
{
    text += "\n[" + group.toUtf8() + "]\n";
    QStringList keys = values.keys();
    // QHash gives its keys in no fixed order; sorting makes equal profiles give equal files.
    keys.sort();
    for (const QString& key : keys) {
        QString value = values.value(key);
        // Backslashes go first. For a"b the result is a\"b; the other way round, the backslash
        // added for the quote would itself be doubled and the quote would end the value early.
        value.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
        value.replace(QLatin1Char('"'), QLatin1String("\\\""));
        text += key.toUtf8() + "=\"" + value.toUtf8() + "\"\n";
    }
}

}

AddressProfile TestSite::shippedProfile(const QString& id)
{
    AddressProfile profile;
    QString problem;
    const QString path = QDir(TestFolder::templateDir()).filePath(AddressProfile::fileName(id));
    // qFatal() ends the test program, so a caller gets a profile that was read or does not go on
    // at all.
    if (!AddressProfile::read(path, profile, &problem))
        qFatal("shipped profile %s: %s", qPrintable(path), qPrintable(problem));
    // The id comes from the argument, and config() names the profile by it when a build fails.
    profile.id = id;
    return profile;
}

AddressProfile TestSite::fixtureProfile(const QString& id, const FixtureSite& site)
{
    AddressProfile profile = shippedProfile(id);
    profile.scheme = QStringLiteral("http");
    // Each country code gets the fixture's domain, replacing the shipped one.
    for (const QString& code : AddressProfile::countryCodes())
        profile.domains.insert(code, site.domain(code));
    // Only roles the shipped profile already has are redirected; a role it lacks is not added, so
    // the profile keeps its shape.
    for (const char* role : { "half", "amazon", "yahoo_search", "paypal", "yahoo_domain" }) {
        if (profile.hosts.contains(QLatin1String(role)))
            profile.hosts.insert(QLatin1String(role), site.host(QLatin1String(role)));
    }
    return profile;
}

SiteConfig TestSite::config(const AddressProfile& profile)
{
    QFile file(QDir(TestFolder::templateDir()).filePath(QStringLiteral("bwn.rsc")));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no shipped resource file");
    return config(profile, file.readAll());
}

SiteConfig TestSite::config(const AddressProfile& profile, const QByteArray& resourceFile)
{
    // The resource file's reader reads files; the text goes through a private one.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bwn.rsc"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(resourceFile) != resourceFile.size())
        qFatal("cannot write a resource file");
    // Closing writes out what is still buffered, before the reader opens the file by its path.
    file.close();
    ResourceLists lists;
    QString problem;
    if (!ResourceFile::readLists(path, lists, &problem))
        qFatal("resource file: %s", qPrintable(problem));
    SiteConfig site;
    // The keys are read from the same file, so the temporary folder must live until here; it is
    // removed on return.
    if (!SiteConfig::build(lists, ResourceFile::readKeys(path), profile, site, &problem))
        qFatal("profile %s: %s", qPrintable(profile.id), qPrintable(problem));
    return site;
}

bool TestSite::writeProfile(const QString& path, const AddressProfile& profile)
{
    QByteArray text = "; A test's address profile.\n";
    // The id is not written: it lives in the file's name, which the caller chooses.
    writeGroup(text, QStringLiteral("Profile"),
        { { QStringLiteral("name"), profile.name }, { QStringLiteral("scheme"), profile.scheme } });
    writeGroup(text, QStringLiteral("Domains"), profile.domains);
    writeGroup(text, QStringLiteral("Hosts"), profile.hosts);
    writeGroup(text, QStringLiteral("Search"), profile.search);
    writeGroup(text, QStringLiteral("Addresses"), profile.addresses);
    writeGroup(text, QStringLiteral("Links"), profile.links);
    writeGroup(text, QStringLiteral("Title"), profile.title);
    writeGroup(text, QStringLiteral("Missing"), profile.missing);
    QSaveFile file(path);
    // QSaveFile replaces the target only on commit(). A failed open or a short write stops the
    // chain before it, and an existing file stays as it was.
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
}

bool TestSite::writeFixtureProfiles(
    const QString& folderPath, const FixtureSite& site, quint16 port)
{
    // The colon belongs to the search text, so that the same digits within a host name are left
    // alone. With a site on port 40001 and port 8080, host:40001 becomes host:8080.
    const QString from = QLatin1Char(':') + QString::number(site.port());
    const QString to = QLatin1Char(':') + QString::number(port);
    for (const QString& id : profileIds()) {
        AddressProfile profile = fixtureProfile(id, site);
        // Port 0 means that the site's own port stays.
        if (port != 0) {
            for (QHash<QString, QString>* names : { &profile.domains, &profile.hosts })
                for (QString& name : *names)
                    name.replace(from, to);
        }
        // Stops at the first failure; profiles written before it remain.
        if (!writeProfile(QDir(folderPath).filePath(AddressProfile::fileName(id)), profile))
            return false;
    }
    return true;
}

bool TestSite::useFixture(const FixtureSite& site, const QString& profileId)
{
    // Writes into the current program folder, so a TestFolder must be set up first, or the files
    // land elsewhere.
    if (!writeFixtureProfiles(ProgramFolder::path(), site))
        return false;
    chooseProfile(profileId);
    return true;
}

void TestSite::chooseProfile(const QString& profileId)
{
    // Replaces the "classic" choice that TestFolder makes in its constructor, so it has to come
    // after it.
    AppSettings settings;
    settings.setSiteProfile(profileId);
    settings.sync();
}
