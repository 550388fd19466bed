#pragma once

#include <QWebEnginePage>

// The page of every embedded browser. Navigation requests are decided in one place and told to
// the outside through navigationRequested; console output is swallowed.
class WebPage : public QWebEnginePage {
    Q_OBJECT
public:
    explicit WebPage(QObject* parent = nullptr);

    // The next main-frame load started by the program itself was already announced.
    void expectOwnLoad() { m_ownLoadPending = true; }

signals:
    // Sent before every navigation the page did not start through expectOwnLoad(); setting
    // *cancel stops it.
    void navigationRequested(const QUrl& url, bool isMainFrame, bool* cancel);

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
        int lineNumber, const QString& sourceID) override;
    QWebEnginePage* createWindow(WebWindowType type) override;

private:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

    bool m_ownLoadPending = false;
};
