// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/WebAddress.h"

#include "shell/Dialogs.h"

#include <QTimer>
#include <QUrl>

bool WebAddress::isWebPage(const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

void WebAddress::tellNotOpened(const QString& address)
{
    Dialogs::message(
        QStringLiteral("This address is not a web page and is not opened:\r\n") + address,
        QStringLiteral("Auction Not Opened"), Dialogs::Icon::Warning);
}

bool WebAddress::acceptOnlyWebPage(const QString& address, QObject* context)
{
    if (isWebPage(address))
        return true;
    // A modal box must not run inside the engine's navigation request.
    QTimer::singleShot(0, context, [address] { tellNotOpened(address); });
    return false;
}
