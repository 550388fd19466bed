// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

// Compile-time texts of the program's version information.
namespace ProgramInfo {

// The mailbox of "Email Questions & Feedback ...".
inline QString supportMailbox()
{
    return QStringLiteral("support@bidwren.net");
}

inline QString title()
{
    // The number is written out here and does not follow the version macros used by versionText().
    return QStringLiteral("Bidwren 2.0");
}
inline QString versionText()
{
    // Each arg() fills the lowest placeholder left, so 2, 0 and 1 give "Version 2.0.1". The order
    // of the calls therefore has to stay major, minor, patch.
    return QCoreApplication::translate("ProgramInfo", "Version %1.%2.%3")
        .arg(BIDWREN_VERSION_MAJOR)
        .arg(BIDWREN_VERSION_MINOR)
        .arg(BIDWREN_VERSION_PATCH);
}
inline QString companyName()
{
    return QStringLiteral("Bidwren Software");
}
inline QString copyright()
{
    return QStringLiteral("Copyright (c) 2004-2026 Bidwren Software");
}
inline QString legalNotice()
{
    // The joined literals form one source text that is also the key of its translation: after
    // changing any word here, the translation files need updating too.
    return QCoreApplication::translate("ProgramInfo",
        "Bidwren is free software: you can redistribute it and/or modify it under the terms of "
        "the GNU General Public License, version 3 or (at your option) any later version. It "
        "comes with ABSOLUTELY NO WARRANTY.");
}

inline QString contactLines()
{
    // One text with three lines, parted by line feeds and left untranslated.
    return QStringLiteral("support@bidwren.example\n"
                          "https://www.bidwren.example\n"
                          "Bidwren Software, 12 Wren Lane, Springfield, USA");
}

}
