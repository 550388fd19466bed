#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWebEngineView>

#include <functional>
#include <memory>

class QPrinter;
class QWebEngineLoadingInfo;
class WebPage;

// What one script call reads of a page's document.
struct DocumentLink {
    QString href;
    QString innerText;
};

struct DocumentImage {
    QString name;
    QString alt;
    QString src;
    QString parentTag;
    QString parentHash;
};

struct DocumentSnapshot {
    bool valid = false; // false when the page could not be read
    QString title;
    QString url;
    QList<DocumentLink> links;
    QList<DocumentImage> images;
    QString activeTag;
    QString activeName;
    QString activeInnerText;
    QString activeHref;
    QString selection;
};

// The embedded web browser of every window. Speaks the vocabulary the windows use: navigate,
// back/forward/stop/refresh/print, location name and address, and the three navigation events.
class WebBrowser : public QWebEngineView {
    Q_OBJECT
public:
    enum NavigateFlag { OpenInNewWindow = 1 };

    explicit WebBrowser(QWidget* parent = nullptr);
    ~WebBrowser() override;

    // "about:blank", "about:" + HTML, web addresses, local file paths, "mailto:" addresses.
    // Flag 1 hands the address to the system's web browser instead.
    void navigate(const QString& address, int flags = 0);
    void goBack();
    void goForward();
    void stop();
    void refresh();
    // Print dialog, then the page; any failure is ignored.
    void print();

    QString locationName() const;
    QString locationURL() const;
    bool loading() const { return m_loading; }
    int progress() const { return m_progress; }

    // Reads the document in one script call; the callback runs later, and not at all when the
    // browser is gone by then.
    void readDocument(std::function<void(const DocumentSnapshot&)> callback);
    // Puts the whole HTML text into the browser as its page.
    void writeDocument(const QString& html);
    // Runs a script in the page; the callback is skipped when the browser is gone.
    void runScript(const QString& script, std::function<void(const QVariant&)> callback = {});

    WebPage* webPage() const { return m_page; }

signals:
    // Before every navigation, the program's own included. Connect directly: setting *cancel
    // stops the navigation. topLevel is false for a frame of the page.
    void beforeNavigate2(const QString& address, bool topLevel, bool* cancel);
    void navigateComplete2(const QString& address);
    void documentComplete(const QString& address);
    void loadingChanged(bool loading);
    void loadProgress(int percent);

private:
    void onNavigationRequested(const QUrl& url, bool isMainFrame, bool* cancel);
    void onLoadingChanged(const QWebEngineLoadingInfo& info);
    void onLoadProgress(int percent);
    void setLoading(bool loading);
    void completeBlank();
    QString addressOf(const QUrl& url) const;
    static QUrl urlFromAddress(const QString& address);

    WebPage* m_page = nullptr;
    // The "about:" address shown through setHtml, reported as the page's address.
    QString m_aboutAddress;
    // about:blank before the first real load needs no renderer: nothing is loaded for it.
    bool m_neverLoaded = true;
    bool m_loading = false;
    int m_progress = 100;
    std::unique_ptr<QPrinter> m_printer;
    // Script answers check it: the page answers pending calls while the view is being destroyed.
    std::shared_ptr<bool> m_lifeToken = std::make_shared<bool>(true);
};
