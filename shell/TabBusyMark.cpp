// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TabBusyMark.h"

#include "shell/ShellResources.h"
#include "shell/WebBrowser.h"

#include <QPixmap>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>

void showBusyWhileLoading(QTabWidget* tabs, int index, WebBrowser* browser)
{
    const QIcon busyMark = ShellResources::busyMark();
    QPixmap blank(busyMark.availableSizes().value(0, QSize(16, 16)));
    blank.fill(Qt::transparent);
    const QIcon noMark(blank);
    // The mark goes straight to the tab bar, and its place stays taken while idle: through the
    // tab widget, or as an icon that comes and goes, each change would lay the tabs out anew and
    // repaint the whole window, twenty times while ten pages load.
    tabs->setTabIcon(index, noMark);
    QPointer<QTabWidget> guard(tabs);
    QObject::connect(
        browser, &WebBrowser::loadingChanged, tabs, [guard, index, busyMark, noMark](bool loading) {
            if (guard)
                guard->tabBar()->setTabIcon(index, loading ? busyMark : noMark);
        });
}
