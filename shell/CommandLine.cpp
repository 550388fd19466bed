// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdlib>

namespace {

// Handles what a program must settle before its application object exists. The start function sets
// the identity, answers help and version requests, then checks that a display is named in the
// environment; a returned status means main should end with it. A display that is named but does
// not answer shows up only while Qt starts, so DisplayFailureGuard covers that stage with a
// message handler. The guard's state lives in two file-wide pointers, so only one guard may be
// active at a time.
QString versionNumber()
{
    return QStringLiteral("%1.%2.%3")
        .arg(BIDWREN_VERSION_MAJOR)
        .arg(BIDWREN_VERSION_MINOR)
        .arg(BIDWREN_VERSION_PATCH);
}

// Flushes at once because std::_Exit, used after a display failure, does not write out buffered
// text.
void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// The platform Qt will use: -platform on the command line, else QT_QPA_PLATFORM.
QString requestedPlatform(const QStringList& arguments)
{
    // Starts at 1 to skip the program name and stops one short of the end, so a trailing -platform
    // without a value is passed over.
    for (int i = 1; i + 1 < arguments.size(); ++i)
        if (arguments.at(i) == QLatin1String("-platform")
            || arguments.at(i) == QLatin1String("--platform"))
            return arguments.at(i + 1);
    return qEnvironmentVariable("QT_QPA_PLATFORM");
}

bool needsDesktopDisplay(const QString& platformSpec)
{
    // "wayland;xcb" lists fallbacks, "xcb:option=value" carries options.
    const QString first
        = platformSpec.section(QLatin1Char(';'), 0, 0).section(QLatin1Char(':'), 0, 0);
    // An empty name means Qt picks its default platform, which counts as a desktop one.
    // "xcb:option=value" is cut to "xcb" and needs a display; "offscreen" does not.
    return first.isEmpty() || first == QLatin1String("xcb")
        || first.startsWith(QLatin1String("wayland"));
}

QString noDisplayLine(const ProgramIdentity& program, const QString& reason)
{
    return program.command + QStringLiteral(": cannot open a window: ") + reason
        + QStringLiteral(" (run it in a desktop session; --help and --version need no display)\n");
}

// A message handler is a plain function without an object of its own, so the guard passes its
// program through here. Null means that no guard is active.
const ProgramIdentity* guardedProgram = nullptr;
QtMessageHandler previousHandler = nullptr;

// Messages that are not fatal go on to the earlier handler, so ordinary warnings stay visible
// while the guard is active.
void displayFailureHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg || !guardedProgram) {
        if (previousHandler)
            previousHandler(type, context, text);
        else
            print(stderr, text + QLatin1Char('\n'));
        return;
    }
    // WAYLAND_DISPLAY is named first when both variables are set.
    const QString display = qEnvironmentVariable("WAYLAND_DISPLAY").isEmpty()
        ? qEnvironmentVariable("DISPLAY")
        : qEnvironmentVariable("WAYLAND_DISPLAY");
    print(stderr,
        noDisplayLine(
            *guardedProgram, QStringLiteral("no display answers at \"%1\"").arg(display)));
    // Qt aborts when a fatal message handler returns.
    std::_Exit(CommandLine::NoDisplayStatus);
}

}

QString CommandLine::desktopFileName()
{
    return QStringLiteral("io.github.bidwren.Bidwren");
}

void CommandLine::setIdentity(const ProgramIdentity& program)
{
    QCoreApplication::setApplicationName(program.applicationName);
    QCoreApplication::setApplicationVersion(versionNumber());
    QCoreApplication::setOrganizationName(QStringLiteral("Bidwren"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("bidwren.github.io"));
    QGuiApplication::setDesktopFileName(desktopFileName());
}

// The program name stays at index 0, since QCommandLineParser::parse skips the first entry.
QStringList CommandLine::arguments(int argc, char* argv[])
{
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list << QString::fromLocal8Bit(argv[i]);
    return list;
}

std::optional<int> CommandLine::handle(
    const ProgramIdentity& program, const QStringList& arguments, std::FILE* out)
{
    QCommandLineParser parser;
    // Without this mode Qt's own -reverse would be read letter by letter, and its v would count as
    // a request for the version.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(program.description);
    const QCommandLineOption help({ QStringLiteral("h"), QStringLiteral("help") },
        QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({ QStringLiteral("v"), QStringLiteral("version") },
        QStringLiteral("Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    // Unknown options are Qt's or Chromium's; the parse errors they cause are theirs to report.
    parser.parse(arguments);

    if (parser.isSet(help)) {
        // Without an application object the parser cannot name the program itself.
        QString text = parser.helpText();
        // The parser's first line is its own usage line; section drops it and keeps the rest below
        // the line built here.
        text = QStringLiteral("Usage: ") + program.command + QStringLiteral(" [options]\n")
            + text.section(QLatin1Char('\n'), 1);
        text += QStringLiteral("\nQt's own options (-platform, -style, ...) are accepted as well.\n"
                               "See the manual page bidwren(1).\n");
        print(out, text);
        return 0;
    }
    // Help is tested first, so it wins when both options are given.
    if (parser.isSet(version)) {
        print(
            out, program.applicationName + QLatin1Char(' ') + versionNumber() + QLatin1Char('\n'));
        return 0;
    }
    return std::nullopt;
}

bool CommandLine::displayAvailable(
    const ProgramIdentity& program, const QStringList& arguments, std::FILE* err)
{
    // A platform such as "offscreen" opens no desktop window, so the variables do not matter.
    if (!needsDesktopDisplay(requestedPlatform(arguments)))
        return true;
    // One non-empty variable is enough, and an empty one counts as unset. Whether a server answers
    // is not tested here.
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    print(err,
        noDisplayLine(
            program, QStringLiteral("no display (DISPLAY and WAYLAND_DISPLAY are not set)")));
    return false;
}

CommandLine::DisplayFailureGuard::DisplayFailureGuard(const ProgramIdentity& program)
{
    // Only the address is kept, so the identity must outlive the guard. It is set before the
    // handler goes in, so the handler finds it from its first message.
    guardedProgram = &program;
    previousHandler = qInstallMessageHandler(displayFailureHandler);
}

CommandLine::DisplayFailureGuard::~DisplayFailureGuard()
{
    release();
}

void CommandLine::DisplayFailureGuard::release()
{
    // Makes a second call harmless: after an early release the destructor finds null and leaves
    // the current handler alone.
    if (!guardedProgram)
        return;
    qInstallMessageHandler(previousHandler);
    guardedProgram = nullptr;
    previousHandler = nullptr;
}

std::optional<int> CommandLine::start(const ProgramIdentity& program, int argc, char* argv[])
{
    setIdentity(program);
    const QStringList list = arguments(argc, argv);
    // Tests whether a status is present, not its value, so the 0 returned after help still ends
    // the program. This comes before the display check so that both options work without a
    // display.
    if (const auto status = handle(program, list))
        return status;
    if (!displayAvailable(program, list))
        return NoDisplayStatus;
    return std::nullopt;
}
