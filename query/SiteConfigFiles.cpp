// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/SiteConfigFiles.h"

#include "shell/ProgramFolder.h"
#include "shell/ResourceFile.h"

namespace {

// Reads an address profile and compiles it with the resource file's lists and keys into a
// SiteConfig. Loading at first reads the resource file and then the profile; switching profiles
// borrows lists and keys from a configuration already built. Both ways end here, where a read
// error and a compile error are reported alike, with the profile's path.
bool buildWith(const ResourceLists& lists, const QHash<QString, QString>& keys,
    const QString& profileId, SiteConfig& out, SiteConfigFiles::Failure* failure)
{
    const QString path = SiteConfigFiles::profilePath(profileId);
    AddressProfile profile;
    QString problem;
    const bool read = AddressProfile::read(path, profile, &problem);
    // Set after reading, so the id is the requested one whatever the reader left there.
    profile.id = profileId;
    if (!read || !SiteConfig::build(lists, keys, profile, out, &problem)) {
        *failure = { path, problem };
        return false;
    }
    return true;
}

}

QString SiteConfigFiles::profilePath(const QString& profileId)
{
    return ProgramFolder::file(AddressProfile::fileName(profileId));
}

QString SiteConfigFiles::otherProfileId(const QString& profileId)
{
    // Any id other than the classic one, even an unknown one, leads to classic.
    return profileId == AddressProfile::classicId() ? AddressProfile::todayId()
                                                    : AddressProfile::classicId();
}

bool SiteConfigFiles::load(const QString& profileId, SiteConfig& out, Failure* failure)
{
    ResourceLists lists;
    QString problem;
    if (!ResourceFile::Sub_LoadResourceLists(lists, &problem)) {
        *failure = { ResourceFile::filePath(), problem };
        return false;
    }
    return buildWith(lists, ResourceFile::Sub_LoadResourceKeys(), profileId, out, failure);
}

bool SiteConfigFiles::loadProfile(
    const QString& profileId, const SiteConfig& current, SiteConfig& out, Failure* failure)
{
    // The two configurations must be different objects, because building clears the output before
    // it copies the lists.
    return buildWith(current.lists(), current.resourceKeys(), profileId, out, failure);
}
