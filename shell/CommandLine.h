// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>

// What one of the three programs tells a terminal and the desktop about itself.
struct ProgramIdentity {
    QString command; // the name typed in a terminal ("bidwren", "bwn_search_copier")
    QString applicationName; // the name the desktop knows the program by
    QString description; // one sentence for --help
};

// The command line of the three programs, handled before the application object exists, so
// that --help and --version work without a display.
namespace CommandLine {

// The desktop entry every window of the three programs belongs to.
QString desktopFileName();

// Sets the application's name, version, organisation and desktop file name, which window
// managers, notification services and Wayland use to match windows to the menu entry.
void setIdentity(const ProgramIdentity& program);

// Prints the help or the version and returns 0 when one was asked for; nothing when the program
// is to start. Options that are not the program's own (Qt's -platform, Chromium's switches) are
// left to Qt.
std::optional<int> handle(
    const ProgramIdentity& program, const QStringList& arguments, std::FILE* out = stdout);
QStringList arguments(int argc, char* argv[]);

// Whether a window can be opened at all: with a desktop platform (X11 or Wayland, Qt's default)
// and neither DISPLAY nor WAYLAND_DISPLAY set, prints one line naming the problem and returns
// false, instead of Qt's abort.
bool displayAvailable(
    const ProgramIdentity& program, const QStringList& arguments, std::FILE* err = stderr);

// The start of each program's main(): sets the identity, answers --help and --version, checks
// for a display. A status when the program is to end at once.
std::optional<int> start(const ProgramIdentity& program, int argc, char* argv[]);

// Until released, a display that Qt cannot open ends the program with one line and status 1
// instead of Qt's abort (DISPLAY names a server that does not answer). Made before the
// application object and released once it stands.
class DisplayFailureGuard {
public:
    explicit DisplayFailureGuard(const ProgramIdentity& program);
    ~DisplayFailureGuard();
    void release();
    DisplayFailureGuard(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;
};

// The status a program ends with when it cannot open a window.
constexpr int NoDisplayStatus = 1;

}
