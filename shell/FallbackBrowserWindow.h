// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QIcon>
#include <QWidget>

class NavigationToolbar;
class WebBrowser;
class QUrl;

// A plain browser window of the program's own, for pages the desktop could not take: the
// navigation toolbar above a browser, the page's title as the window's. Deletes itself on close.
class FallbackBrowserWindow : public QWidget {
    Q_OBJECT
public:
    explicit FallbackBrowserWindow(
        const QHash<QString, QIcon>& toolbarImages = {}, QWidget* parent = nullptr);

    // Shows the window and loads the page.
    void open(const QUrl& url);

    WebBrowser* browser() const { return m_browser; }
    NavigationToolbar* toolbar() const { return m_toolbar; }

private:
    void updateTitle();

    NavigationToolbar* m_toolbar = nullptr;
    WebBrowser* m_browser = nullptr;
};
