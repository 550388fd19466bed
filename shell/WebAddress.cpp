// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/WebAddress.h"

#include "shell/Dialogs.h"

#include <QCoreApplication>
#include <QTimer>
#include <QUrl>

bool WebAddress::isWebPage(const QUrl& url)
{
    if (!url.isValid())
        return false;
    // Judged in its encoded form: decoded text may hold a space ("%20") that strict parsing
    // refuses although the address is fine.
    const QUrl encoded(url.toString(QUrl::FullyEncoded), QUrl::StrictMode);
    const QString scheme = encoded.scheme().toLower();
    return encoded.isValid() && !encoded.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool WebAddress::isWebPage(const QString& address)
{
    // Read as the browser reads an address it is given (WebBrowser::navigate), so that what
    // passes here is what would be loaded.
    return isWebPage(QUrl(address.trimmed(), QUrl::TolerantMode));
}

void WebAddress::tellNotOpened(const QString& address)
{
    Dialogs::message(QCoreApplication::translate(
                         "WebAddress", "This address is not a web page and is not opened:\r\n%1")
                         .arg(address),
        QCoreApplication::translate("WebAddress", "Auction Not Opened"), Dialogs::Icon::Warning);
}

bool WebAddress::acceptOnlyWebPage(const QString& address, QObject* context)
{
    if (isWebPage(address))
        return true;
    // A modal box must not run inside the engine's navigation request.
    QTimer::singleShot(0, context, [address] { tellNotOpened(address); });
    return false;
}
