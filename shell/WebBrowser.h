// SPDX-License-Identifier: GPL-3.0-or-later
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

enum class NavigationDecision { Accept, Cancel };
using NavigationPolicy = std::function<NavigationDecision(const QString& address, bool topLevel)>;

// The embedded web browser of every window. Speaks the vocabulary the windows use: navigate,
// back/forward/stop/refresh/print, location name and address, the navigation policy and the two
// completion events.
class WebBrowser : public QWebEngineView {
    Q_OBJECT
public:
    using NavigationDecision = ::NavigationDecision;
    using NavigationPolicy = ::NavigationPolicy;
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
    // False until the first real load: that one sets up the page's web contents and starts its
    // renderer process, some milliseconds of work; later navigations are cheap.
    bool pageStarted() const { return !m_neverLoaded; }
    int progress() const { return m_progress; }
    // Counts the page loads started; two completions with the same count belong to one load.
    int loadCount() const { return m_loadCount; }

    // Reads the document in one script call; the callback runs later, and not at all when the
    // browser is gone by then.
    void readDocument(std::function<void(const DocumentSnapshot&)> callback);
    // Puts the whole HTML text into the browser as its page.
    void writeDocument(const QString& html);
    // Runs a script in the page; the callback is skipped when the browser is gone.
    void runScript(const QString& script, std::function<void(const QVariant&)> callback = {});

    WebPage* webPage() const { return m_page; }

    // Asked synchronously before every navigation, the program's own included; topLevel is false
    // for a frame of the page. An empty policy accepts everything.
    void setNavigationPolicy(NavigationPolicy policy);

signals:
    // Told after the policy has decided, for whoever watches the browser.
    void navigationDecided(const QString& address, bool topLevel, NavigationDecision decision);
    void navigateComplete2(const QString& address);
    void documentComplete(const QString& address);
    void loadingChanged(bool loading);
    void loadProgress(int percent);

private:
    NavigationDecision decide(const QString& address, bool topLevel);
    bool acceptPageRequest(const QUrl& url, bool isMainFrame);
    void onLoadingChanged(const QWebEngineLoadingInfo& info);
    void onLoadProgress(int percent);
    void setLoading(bool loading);
    void completeBlank();
    QString addressOf(const QUrl& url) const;
    static QUrl urlFromAddress(const QString& address);

    WebPage* m_page = nullptr;
    NavigationPolicy m_navigationPolicy;
    // The "about:" address shown through setHtml, reported as the page's address.
    QString m_aboutAddress;
    // about:blank before the first real load needs no renderer: nothing is loaded for it.
    bool m_neverLoaded = true;
    bool m_loading = false;
    int m_progress = 100;
    int m_loadCount = 0;
    std::unique_ptr<QPrinter> m_printer;
    // Script answers check it: the page answers pending calls while the view is being destroyed.
    std::shared_ptr<bool> m_lifeToken = std::make_shared<bool>(true);
};
