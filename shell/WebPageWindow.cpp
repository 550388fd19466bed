// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/WebPageWindow.h"

#include "shell/PageRenderer.h"

#include <QQuickWidget>

void prepareWindowForWebPages(QWidget* window)
{
    // A web page is drawn by a Qt Quick widget, and a window that holds one is put together
    // through OpenGL. Qt decides that when it creates the native window; a window created
    // without is destroyed and made anew (unmapped and mapped again, a second of work with
    // software OpenGL) when its first page is shown. A hidden Quick widget, which never
    // renders, has Qt decide it from the start. Pages drawn in software need no such window.
    if (PageRenderer::software())
        return;
    auto* marker = new QQuickWidget(window);
    marker->setObjectName(QStringLiteral("webPageSurface"));
    marker->hide();
}
