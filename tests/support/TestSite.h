// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "query/AddressProfile.h"
#include "query/SiteConfig.h"

#include <QString>
#include <QStringList>

class FixtureSite;

// Site configurations for tests, built in memory from the shipped files: a pure function gets
// its configuration without any file of a program folder.
namespace TestSite {

// The ids of the two shipped profiles, for tables that run a case under both.
inline QStringList profileIds()
{
    return { AddressProfile::classicId(), AddressProfile::todayId() };
}

// A shipped profile as it ships (read from the pristine template folder).
AddressProfile shippedProfile(const QString& id);
// The same pointed at the fixture site: every country's domain and every fixed host is a
// *.localhost name of the site, over plain HTTP.
AddressProfile fixtureProfile(const QString& id, const FixtureSite& site);

// A configuration over the shipped resource file, or over the given resource file text.
SiteConfig config(const AddressProfile& profile);
SiteConfig config(const AddressProfile& profile, const QByteArray& resourceFile);
inline SiteConfig shipped(const QString& id)
{
    return config(shippedProfile(id));
}

// Writes a profile as its file, for tests that start the program from a folder.
bool writeProfile(const QString& path, const AddressProfile& profile);
// Writes both profiles pointed at the fixture site into a program folder; with a port, every
// fixture name on that port instead (a refusing or failing server of the test's own).
bool writeFixtureProfiles(const QString& folderPath, const FixtureSite& site, quint16 port = 0);
// Points the current program folder (a TestFolder) at the fixture site and has the program
// start with the profile of the id.
bool useFixture(const FixtureSite& site, const QString& profileId = AddressProfile::classicId());
// The profile the program starts with, in the current settings.
void chooseProfile(const QString& profileId);

}
