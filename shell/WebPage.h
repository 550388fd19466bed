// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWebEnginePage>

#include <functional>

// The page of every embedded browser. Navigation requests are decided in one place, by the
// request filter; console output is swallowed.
class WebPage : public QWebEnginePage {
    Q_OBJECT
public:
    // Returns false to cancel the request.
    using RequestFilter = std::function<bool(const QUrl& url, bool isMainFrame)>;

    explicit WebPage(QObject* parent = nullptr);

    // The next main-frame load started by the program itself was already decided.
    void expectOwnLoad() { m_ownLoadPending = true; }
    // Asked before every navigation the page did not start through expectOwnLoad().
    void setRequestFilter(RequestFilter filter);

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
        int lineNumber, const QString& sourceID) override;
    QWebEnginePage* createWindow(WebWindowType type) override;

private:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

    RequestFilter m_requestFilter;
    bool m_ownLoadPending = false;
};
