// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/WebEngineEnvironment.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QtGlobal>

#include <unistd.h>

void WebEngineEnvironment::prepare()
{
    // Qt WebEngine shares the application's GL contexts; this must precede the application.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Chromium refuses to run its sandbox as root (CI runs as root).
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // No calls home: the program loads auction pages only.
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    const QByteArray quiet = "--disable-background-networking --disable-component-update "
                             "--disable-sync --no-first-run --disable-domain-reliability";
    if (!flags.contains("--disable-background-networking"))
        flags.append(' ').append(quiet);
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
}
