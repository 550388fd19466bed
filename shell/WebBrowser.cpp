// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/WebBrowser.h"

#include "shell/Scripts.h"
#include "shell/SystemBrowser.h"
#include "shell/WebPage.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineScript>

namespace {

const QString aboutBlank = QStringLiteral("about:blank");
// Qt refuses setHtml content above 2 MB; longer pages are written through a script.
constexpr int setHtmlLimit = 1500 * 1024;

}

// Loads asked for by navigate() and requests raised by the page both pass through decide(), so one
// policy governs them. The engine's reports then come back through onLoadingChanged, which turns
// them into the loading state and the completion signals.
WebBrowser::WebBrowser(QWidget* parent)
    : QWebEngineView(parent)
    , m_page(new WebPage(this))
{
    setPage(m_page);
    // White like an empty page until the first real load.
    QPalette pal = palette();
    // The palette colour shows only because the widget fills its own background, set below.
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);

    m_page->setRequestFilter(
        [this](const QUrl& url, bool isMainFrame) { return acceptPageRequest(url, isMainFrame); });
    connect(m_page, &QWebEnginePage::loadingChanged, this, &WebBrowser::onLoadingChanged);
    connect(m_page, &QWebEnginePage::loadProgress, this, &WebBrowser::onLoadProgress);
}

WebBrowser::~WebBrowser()
{
    // Expires the weak pointers held by pending script callbacks before the base class is torn
    // down, so that a late answer does not reach a half-destroyed browser.
    m_lifeToken.reset();
}

// Tries a local path first, then an address with a scheme, then Qt's guess from user input, which
// puts http before a bare host name.
QUrl WebBrowser::urlFromAddress(const QString& address)
{
    const QString trimmed = address.trimmed();
    // Paths go first because a drive letter, as in "C:/page.html", would otherwise be read as a
    // scheme.
    if (trimmed.startsWith(QLatin1Char('/')) || QFileInfo(trimmed).isAbsolute())
        return QUrl::fromLocalFile(QDir::cleanPath(trimmed));
    const QUrl url(trimmed, QUrl::TolerantMode);
    if (url.isValid() && !url.scheme().isEmpty())
        return url;
    return QUrl::fromUserInput(trimmed);
}

// The order of the checks matters: a new window is handed over without asking the policy, while
// everything after that, mail addresses included, needs the policy's consent.
void WebBrowser::navigate(const QString& address, int flags)
{
    if (flags & OpenInNewWindow) {
        SystemBrowser::open(urlFromAddress(address), this);
        return;
    }
    const bool isAbout = address.startsWith(QLatin1String("about:"), Qt::CaseInsensitive);
    // An about: address goes to the policy as written, since the part after the colon may be page
    // text that encoding would garble.
    if (decide(isAbout ? address : urlFromAddress(address).toString(QUrl::FullyEncoded), true)
        == NavigationDecision::Cancel)
        return;

    // A view that has loaded nothing already looks blank, so no engine load is started. The timer
    // delays the completion signals until the caller is back in the event loop, as a real load
    // would.
    if (address.compare(aboutBlank, Qt::CaseInsensitive) == 0 && m_neverLoaded) {
        m_aboutAddress = aboutBlank;
        QTimer::singleShot(0, this, &WebBrowser::completeBlank);
        return;
    }
    m_neverLoaded = false;
    if (isAbout && address.compare(aboutBlank, Qt::CaseInsensitive) != 0) {
        m_aboutAddress = address;
        m_page->expectOwnLoad();
        // Skips the six characters of "about:", so "about:Hello" shows a page with the text Hello.
        const QString html = address.mid(6);
        // The limit counts UTF-8 bytes, not characters: an umlaut takes two.
        if (html.toUtf8().size() > setHtmlLimit) {
            writeDocument(html);
            return;
        }
        m_page->setHtml(html, QUrl(aboutBlank));
        return;
    }
    // The only about: address that gets this far is about:blank, in a view that has loaded before.
    const QUrl url = isAbout ? QUrl(aboutBlank) : urlFromAddress(address);
    if (url.scheme() == QLatin1String("mailto")) {
        SystemBrowser::open(url, this);
        return;
    }
    // Otherwise addressOf() could report the previous page's about: text for this one.
    m_aboutAddress.clear();
    m_page->expectOwnLoad();
    m_page->load(url);
}

// Runs from the timer set in navigate(). If a real load began in the meantime, m_neverLoaded is
// false and that load sends its own completion signals.
void WebBrowser::completeBlank()
{
    if (!m_neverLoaded)
        return;
    ++m_loadCount;
    emit navigateComplete2(aboutBlank);
    emit documentComplete(aboutBlank);
}

void WebBrowser::goBack()
{
    m_page->triggerAction(QWebEnginePage::Back);
}
void WebBrowser::goForward()
{
    m_page->triggerAction(QWebEnginePage::Forward);
}
void WebBrowser::stop()
{
    m_page->triggerAction(QWebEnginePage::Stop);
}
void WebBrowser::refresh()
{
    m_page->triggerAction(QWebEnginePage::Reload);
}

// Printing goes on after this function returns, so the printer is kept in m_printer until
// printFinished. The same member marks a job as running.
void WebBrowser::print()
{
    if (m_printer)
        return; // one print job at a time
    // Held locally until the dialog is accepted, so that cancelling leaves m_printer empty and the
    // next print possible.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_printer = std::move(printer);
    // Connected before printing starts so that the signal cannot be missed, and for one shot so
    // that connections do not pile up with each job.
    connect(
        this, &QWebEngineView::printFinished, this, [this](bool) { m_printer.reset(); },
        Qt::SingleShotConnection);
    QWebEngineView::print(m_printer.get());
}

QString WebBrowser::locationName() const
{
    const QString title = m_page->title();
    const QUrl url = m_page->url();
    // An untitled page reports its address, as the old control did.
    if (title.isEmpty() || url.scheme() == QLatin1String("data"))
        return title.isEmpty() ? locationURL() : title;
    return title;
}

QString WebBrowser::locationURL() const
{
    return addressOf(m_page->url());
}

// Text set through setHtml comes back from the engine as a data: or about:blank address. Both are
// mapped to the remembered one, so a page opened by "about:Hello" reports "about:Hello". Local
// files are reported as plain paths.
QString WebBrowser::addressOf(const QUrl& url) const
{
    if (url.isEmpty() || url.scheme() == QLatin1String("data"))
        return m_aboutAddress.isEmpty() ? aboutBlank : m_aboutAddress;
    if (url.toString() == aboutBlank && !m_aboutAddress.isEmpty())
        return m_aboutAddress;
    if (url.isLocalFile())
        return url.toLocalFile();
    return url.toString();
}

void WebBrowser::setNavigationPolicy(NavigationPolicy policy)
{
    m_navigationPolicy = std::move(policy);
}

// With no policy set everything is accepted. The signal goes out after the decision and for
// refusals too.
NavigationDecision WebBrowser::decide(const QString& address, bool topLevel)
{
    const NavigationDecision decision
        = m_navigationPolicy ? m_navigationPolicy(address, topLevel) : NavigationDecision::Accept;
    emit navigationDecided(address, topLevel, decision);
    return decision;
}

bool WebBrowser::acceptPageRequest(const QUrl& url, bool isMainFrame)
{
    // Only a main-frame request for a real address ends the remembered about: text. Requests in
    // subframes leave the top page as it is, and data: or about:blank may be that text itself
    // being loaded.
    if (isMainFrame && url.scheme() != QLatin1String("data") && url.toString() != aboutBlank)
        m_aboutAddress.clear();
    m_neverLoaded = false;
    // The encoded form: decoded, "%20" in a query becomes a space, which no strict reader of
    // addresses takes.
    return decide(url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded),
               isMainFrame)
        == NavigationDecision::Accept;
}

void WebBrowser::onLoadingChanged(const QWebEngineLoadingInfo& info)
{
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
        ++m_loadCount;
        setLoading(true);
        return;
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        setLoading(false);
        return;
    case QWebEngineLoadingInfo::LoadSucceededStatus:
    case QWebEngineLoadingInfo::LoadFailedStatus:
        // Loading ends before the completion signals go out, so their receivers already see the
        // browser as idle.
        setLoading(false);
        // A cancelled or replaced navigation completes nothing.
        if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus && info.errorCode() == -3)
            return;
        // Failed loads get here as well, so a receiver of documentComplete cannot take it as proof
        // of success.
        emit navigateComplete2(addressOf(info.url()));
        emit documentComplete(addressOf(info.url()));
        return;
    }
}

void WebBrowser::onLoadProgress(int percent)
{
    m_progress = percent;
    emit loadProgress(percent);
}

// Signals changes only: a second report of the same state is dropped.
void WebBrowser::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    // A stopped or failed load also ends at 100, and this jump is not announced through
    // loadProgress.
    if (!loading)
        m_progress = 100;
    emit loadingChanged(loading);
}

// The callback runs later, not before this function returns. Keys missing from the script's result
// become empty text or lists.
void WebBrowser::readDocument(std::function<void(const DocumentSnapshot&)> callback)
{
    runScript(Scripts::documentSnapshot(), [callback](const QVariant& result) {
        DocumentSnapshot snap;
        const QVariantMap map = result.toMap();
        // The script returns a filled object, so an empty map means that it gave no result. A view
        // that never loaded still counts as valid, because runScript answers with the blank
        // address.
        snap.valid = !map.isEmpty();
        snap.title = map.value(QStringLiteral("title")).toString();
        snap.url = map.value(QStringLiteral("url")).toString();
        const QVariantList links = map.value(QStringLiteral("links")).toList();
        for (const QVariant& v : links) {
            const QVariantMap l = v.toMap();
            // The values are matched to the fields by position, here and for the images, so their
            // order must follow the struct.
            snap.links.append({ l.value(QStringLiteral("href")).toString(),
                l.value(QStringLiteral("innerText")).toString() });
        }
        const QVariantList images = map.value(QStringLiteral("images")).toList();
        for (const QVariant& v : images) {
            const QVariantMap i = v.toMap();
            snap.images.append({ i.value(QStringLiteral("name")).toString(),
                i.value(QStringLiteral("alt")).toString(),
                i.value(QStringLiteral("src")).toString(),
                i.value(QStringLiteral("parentTag")).toString(),
                i.value(QStringLiteral("parentHash")).toString() });
        }
        const QVariantMap active = map.value(QStringLiteral("active")).toMap();
        snap.activeTag = active.value(QStringLiteral("tagName")).toString();
        snap.activeName = active.value(QStringLiteral("name")).toString();
        snap.activeInnerText = active.value(QStringLiteral("innerText")).toString();
        snap.activeHref = active.value(QStringLiteral("href")).toString();
        snap.selection = map.value(QStringLiteral("selection")).toString();
        callback(snap);
    });
}

void WebBrowser::writeDocument(const QString& html)
{
    m_neverLoaded = false;
    // A remembered address beginning with "about:" is kept, so that a long text coming from
    // navigate() still reports its own address.
    if (m_aboutAddress.isEmpty() || !m_aboutAddress.startsWith(QLatin1String("about:")))
        m_aboutAddress = aboutBlank;
    if (html.toUtf8().size() <= setHtmlLimit) {
        m_page->expectOwnLoad();
        m_page->setHtml(html, QUrl(aboutBlank));
        return;
    }
    // Too long for setHtml: an empty page first, then the text written into it.
    std::weak_ptr<bool> alive = m_lifeToken;
    WebPage* page = m_page;
    const QString script = Scripts::writeDocument(html);
    // Connected before the empty page is loaded so that its end is not missed. One shot only:
    // otherwise each later page would be overwritten by this text.
    connect(
        m_page, &QWebEnginePage::loadFinished, this,
        [alive, page, script](bool) {
            if (!alive.expired())
                page->runJavaScript(script, QWebEngineScript::ApplicationWorld);
        },
        Qt::SingleShotConnection);
    m_page->expectOwnLoad();
    m_page->setHtml(QString(), QUrl(aboutBlank));
}

// Scripts run in the application's own world: they share the document with the page but not its
// variables, so the page's scripts cannot clash with them.
void WebBrowser::runScript(const QString& script, std::function<void(const QVariant&)> callback)
{
    if (!callback) {
        m_page->runJavaScript(script, QWebEngineScript::ApplicationWorld);
        return;
    }
    std::weak_ptr<bool> alive = m_lifeToken;
    if (m_neverLoaded) {
        // Nothing loaded yet: an empty document, answered as late as a real one would be.
        QTimer::singleShot(0, this, [callback] {
            // Only the address is filled in, so readDocument delivers a snapshot without links,
            // images or selection.
            callback(QVariantMap { { QStringLiteral("url"), aboutBlank } });
        });
        return;
    }
    m_page->runJavaScript(
        script, QWebEngineScript::ApplicationWorld, [alive, callback](const QVariant& result) {
            // The answer may arrive when the browser is already going away. It is then dropped, so
            // a caller must not count on being called back.
            if (!alive.expired())
                callback(result);
        });
}
