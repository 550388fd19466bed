// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/FallbackBrowserWindow.h"

#include "shell/NavigationToolbar.h"
#include "shell/WebBrowser.h"

#include <QGuiApplication>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineSettings>

FallbackBrowserWindow::FallbackBrowserWindow(
    const QHash<QString, QIcon>& toolbarImages, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_toolbar(new NavigationToolbar(this))
    , m_browser(new WebBrowser(this))
{
    setObjectName(QStringLiteral("frmFallbackBrowser"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_browser->setObjectName(QStringLiteral("brwFallback"));
    m_toolbar->setObjectName(QStringLiteral("tbrFallback"));
    if (!toolbarImages.isEmpty())
        m_toolbar->setImages(toolbarImages);
    m_toolbar->setTarget([this] { return m_browser; });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolbar);
    layout->addWidget(m_browser, 1);

    connect(m_browser, &QWebEngineView::titleChanged, this, &FallbackBrowserWindow::updateTitle);
    connect(m_browser, &WebBrowser::navigateComplete2, this, &FallbackBrowserWindow::updateTitle);

    // A usual browser window: most of the screen, not all of it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        resize(screen->availableGeometry().size() * 3 / 4);
}

void FallbackBrowserWindow::open(const QUrl& url)
{
    setWindowTitle(url.toDisplayString());
    show();
    raise();
    activateWindow();
    // The program's own local page (the user check) shows web pages in its frames, as the
    // desktop's browser would; the engine keeps local pages off the web unless told.
    if (url.isLocalFile())
        m_browser->settings()->setAttribute(
            QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    m_browser->navigate(url.isLocalFile() ? url.toLocalFile() : url.toString());
}

void FallbackBrowserWindow::updateTitle()
{
    // The page's title is text from outside: a lone "[*]" in it must not act as Qt's marker.
    QString title = m_browser->locationName();
    title.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    setWindowTitle(title);
}
