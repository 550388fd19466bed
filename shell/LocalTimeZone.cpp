// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/LocalTimeZone.h"

#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

namespace LocalTimeZone {

void pin(const QString& zoneLink)
{
    if (qEnvironmentVariableIsSet("TZ"))
        return;
    const QFileInfo link(zoneLink);
    // A plain copy of a zone file carries no name that could be read from it.
    if (!link.isSymLink())
        return;
    // Both paths are resolved through their links, or the prefix test would fail where the zone
    // directory is itself a link. The added slash keeps out a neighbour such as
    // "/usr/share/zoneinfo-old".
    const QString zoneFile = link.canonicalFilePath();
    // The C library looks a name up in its zone directory.
    const QString directory = QFileInfo(QStringLiteral("/usr/share/zoneinfo")).canonicalFilePath();
    if (zoneFile.isEmpty() || directory.isEmpty()
        || !zoneFile.startsWith(directory + QLatin1Char('/')))
        return;
    const QString name = QDir(directory).relativeFilePath(zoneFile);
    qputenv("TZ", name.toLocal8Bit());
}

}
