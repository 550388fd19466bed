// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/WebPage.h"

#include "shell/SystemBrowser.h"

#include <QDebug>
#include <QWidget>

WebPage::WebPage(QObject* parent)
    : QWebEnginePage(parent)
{
}

void WebPage::setRequestFilter(RequestFilter filter)
{
    m_requestFilter = std::move(filter);
}

bool WebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    // A load the wrapper started has been decided already.
    if (isMainFrame && m_ownLoadPending && type == NavigationTypeTyped) {
        m_ownLoadPending = false;
        return true;
    }
    if (m_requestFilter && !m_requestFilter(url, isMainFrame))
        return false;
    // Mail links belong to the system's mail program, never to the page.
    if (url.scheme() == QLatin1String("mailto")) {
        SystemBrowser::open(url, qobject_cast<QWidget*>(parent()));
        return false;
    }
    return true;
}

void WebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
    int lineNumber, const QString& sourceID)
{
    // Script errors of auction pages are none of the user's business; shown only when debugging.
    static const bool show = qEnvironmentVariableIsSet("BIDWREN_JS_OUTPUT");
    if (show)
        qDebug().noquote() << "js" << int(level) << sourceID << lineNumber << message;
}

QWebEnginePage* WebPage::createWindow(WebWindowType)
{
    // A page's new-window link stays in this browser, where the program's rules apply to it.
    return this;
}
