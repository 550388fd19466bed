#pragma once

// The computer's time zone, named once for the C library.
namespace LocalTimeZone {

// Without TZ the C library looks at /etc/localtime again on every local-time conversion, and a
// list of ten thousand dates then spends most of its time asking the file system. Naming that
// same file in TZ makes it read once. A change of the computer's zone then shows after a restart.
// Call before any thread starts: it sets the environment.
void pin(const char* zoneFile = "/etc/localtime");

}
