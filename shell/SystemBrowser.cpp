// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SystemBrowser.h"

#include "shell/ChildProcess.h"
#include "shell/Dialogs.h"
#include "shell/FallbackBrowserWindow.h"
#include "shell/WebAddress.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QPointer>
#include <QStandardPaths>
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
        Dialogs::message(SystemBrowser::mailNotOpenedText(address),
            QCoreApplication::translate("SystemBrowser", "E-mail"), Dialogs::Icon::Information);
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
    QPointer<QWidget> guard(owner);
    const auto fallBackLater = [url, guard, hadOwner = owner != nullptr] {
        // An owner that is gone by now wants nothing opened for it.
        if (hadOwner && !guard)
            return;
        fallBack(url, guard);
    };
    // The desktop's opener says by its exit status whether anything took the address (Debian's
    // xdg-open without a browser behind it exits with 3); Qt would count its start as success.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!opener.isEmpty()) {
        ChildProcess::run(opener, { url.toString(QUrl::FullyEncoded) },
            QCoreApplication::instance(), [fallBackLater](int exitStatus) {
                if (exitStatus != 0)
                    fallBackLater();
            });
        return true;
    }
    if (QDesktopServices::openUrl(url))
        return true;
    // The caller may be answering the engine's navigation request: no window or box inside it.
    QTimer::singleShot(0, QCoreApplication::instance(), fallBackLater);
    return false;
}

void SystemBrowser::setToolbarImages(const QHash<QString, QIcon>& images)
{
    toolbarImages() = images;
}

QString SystemBrowser::mailNotOpenedText(const QString& address)
{
    return QCoreApplication::translate(
        "SystemBrowser", "No e-mail program could be started. Write to:\r\n%1")
        .arg(address);
}
