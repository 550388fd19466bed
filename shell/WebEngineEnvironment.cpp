// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/WebEngineEnvironment.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QThread>
#include <QtGlobal>

#include <unistd.h>

namespace {

void addFlags(const QByteArray& added, const QByteArray& unlessPresent)
{
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains(unlessPresent))
        flags.append(' ').append(added);
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
}

}

void WebEngineEnvironment::prepareEngineDefaults()
{
    // Qt WebEngine shares the application's GL contexts; this must precede the application.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Chromium refuses to run its sandbox as root (CI runs as root).
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // No calls home: the program loads auction pages only.
    addFlags("--disable-background-networking --disable-component-update --disable-sync "
             "--no-first-run --disable-domain-reliability",
        "--disable-background-networking");
}

void WebEngineEnvironment::prepare()
{
    prepareEngineDefaults();
    // A multiple search opens ten pages at once. With a renderer process each, ten processes
    // start together and take every core for their first half second, and the window, which
    // starts the pages' requests and draws the Browse tab, waits its turn: on two cores the
    // requests left twice as late as they could. No more renderers than cores: past that,
    // pages share the renderers there are. A limit or process model given in the environment
    // stays.
    const QByteArray limit
        = "--renderer-process-limit=" + QByteArray::number(qMax(1, QThread::idealThreadCount()));
    if (!qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").contains("--process-per-"))
        addFlags(limit, "--renderer-process-limit");
}
