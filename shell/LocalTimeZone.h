// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The computer's time zone, named once for the C library.
namespace LocalTimeZone {

// Without TZ the C library looks at /etc/localtime again on every local-time conversion, and a
// list of ten thousand dates then spends most of its time asking the file system. Naming the zone
// that link points at makes the C library read it once. The name is the zone's own
// ("Europe/Berlin"), which the web engine understands as well; it does not understand a path.
// A change of the computer's zone then shows after a restart. Nothing is set when TZ is set
// already or the link does not point into the zone directory. Call before any thread starts: it
// sets the environment.
void pin(const QString& zoneLink = QStringLiteral("/etc/localtime"));

}
