#pragma once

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
    return QStringLiteral("Bidwren 2.0");
}
inline QString versionText()
{
    return QStringLiteral("Version %1.%2.%3")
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
    return QStringLiteral(
        "This program is protected by copyright law. Unauthorized reproduction or distribution "
        "of this program, or any portion of it, may result in civil and criminal penalties. "
        "Bidwren is provided as is, without warranty of any kind.");
}

inline QString contactLines()
{
    return QStringLiteral("support@bidwren.example\n"
                          "https://www.bidwren.example\n"
                          "Bidwren Software, 12 Wren Lane, Springfield, USA");
}

}
