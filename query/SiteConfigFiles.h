// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "query/SiteConfig.h"

#include <QString>

// Reads the site's configuration from the program folder: the resource file's lists and keys
// and an address profile.
class SiteConfigFiles {
public:
    struct Failure {
        QString file;
        QString problem;
    };

    // Reads the resource file and the profile of the id ("today", "classic"). On failure names
    // the file and the problem (for a profile: the piece it lacks).
    static bool load(const QString& profileId, SiteConfig& out, Failure* failure);
    // Takes another profile over the resource file already read.
    static bool loadProfile(
        const QString& profileId, const SiteConfig& current, SiteConfig& out, Failure* failure);

    static QString profilePath(const QString& profileId);
    // The profile a program starts with when the settings name none or an unknown one.
    static QString defaultProfileId() { return AddressProfile::todayId(); }
    static QString otherProfileId(const QString& profileId);
};
