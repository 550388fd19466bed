// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SystemBrowser.h"

#include "shell/Dialogs.h"
#include "shell/FallbackBrowserWindow.h"
#include "shell/WebAddress.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace {

QHash<QString, QIcon>& toolbarImages()
{
    static QHash<QString, QIcon> images;
    return images;
}

// Pages the program's own window may show: web pages, the program's local pages, an empty page.
bool opensInOwnWindow(const QUrl& url)
{
    return WebAddress::isWebPage(url.toString()) || url.isLocalFile()
        || url.toString().compare(QLatin1String("about:blank"), Qt::CaseInsensitive) == 0;
}

void fallBack(const QUrl& url, QWidget* owner)
{
    if (url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0) {
        const QString address = url.path().isEmpty() ? url.toString() : url.path();
        Dialogs::message(SystemBrowser::mailNotOpenedText(address), QStringLiteral("E-mail"),
            Dialogs::Icon::Information);
        return;
    }
    if (!opensInOwnWindow(url)) {
        WebAddress::tellNotOpened(url.toString());
        return;
    }
    auto* window = new FallbackBrowserWindow(toolbarImages());
    if (owner)
        QObject::connect(owner->window(), &QObject::destroyed, window, &QWidget::close);
    window->open(url);
}

}

bool SystemBrowser::open(const QUrl& url, QWidget* owner)
{
    if (QDesktopServices::openUrl(url))
        return true;
    // The caller may be answering the engine's navigation request: no window or box inside it.
    QPointer<QWidget> guard(owner);
    QTimer::singleShot(0, QCoreApplication::instance(), [url, guard, hadOwner = owner != nullptr] {
        // An owner that is gone by now wants nothing opened for it.
        if (hadOwner && !guard)
            return;
        fallBack(url, guard);
    });
    return false;
}

void SystemBrowser::setToolbarImages(const QHash<QString, QIcon>& images)
{
    toolbarImages() = images;
}

QString SystemBrowser::mailNotOpenedText(const QString& address)
{
    return QStringLiteral("No e-mail program could be started. Write to:\r\n") + address;
}
