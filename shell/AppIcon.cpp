// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AppIcon.h"

#include <QGuiApplication>

// Q_INIT_RESOURCE must stand outside any namespace; the resource lives in a static library.
static void initIconResource()
{
    Q_INIT_RESOURCE(bidwren_icon);
}

QIcon AppIcon::icon()
{
    static const bool loaded = [] {
        initIconResource();
        return true;
    }();
    Q_UNUSED(loaded);
    QIcon icon;
    // PNG only: the programs do not depend on Qt's SVG module.
    icon.addFile(QStringLiteral(":/bidwren/images/bidwren_48.png"), QSize(48, 48));
    icon.addFile(QStringLiteral(":/bidwren/images/bidwren_128.png"), QSize(128, 128));
    return icon;
}

void AppIcon::setWindowIcon()
{
    QGuiApplication::setWindowIcon(icon());
}
