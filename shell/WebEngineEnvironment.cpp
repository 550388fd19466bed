// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/WebEngineEnvironment.h"

#include <QByteArray>
#include <QCoreApplication>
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
    // A multiple search opens ten pages of the auction site at once. With a renderer process
    // each, ten processes start together and take every core for their first half second, and
    // the window, which starts the pages' requests and draws the Browse tab, waits its turn: on
    // two cores the requests left twice as late as they could. Pages of one site share one
    // renderer instead (Qt WebEngine isolates no site, so in practice all pages share it). A
    // limit of one renderer per core did as well, but a page moved into another site's renderer
    // at times ran none of its own scripts (the category lookup's double-click pick-up). A
    // process model given in the environment stays.
    addFlags("--process-per-site", "--process-per-");
}
