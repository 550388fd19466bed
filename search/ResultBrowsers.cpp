#include "search/ResultBrowsers.h"

#include "shell/frm_bwn2_NewMain.h"

ResultBrowsers::ResultBrowsers(frm_bwn2_NewMain& window)
    : QObject(&window)
    , m_window(window)
{
}

void ResultBrowsers::brwResultBrowser_BeforeNavigate2(
    int index, const QString& address, bool topLevel, bool* cancel)
{
    Q_UNUSED(index);
    Q_UNUSED(address);
    Q_UNUSED(topLevel);
    Q_UNUSED(cancel);
}

void ResultBrowsers::brwResultBrowser_NavigateComplete2(int index, const QString& address)
{
    Q_UNUSED(index);
    Q_UNUSED(address);
}

void ResultBrowsers::brwResultBrowser_DocumentComplete(int index, const QString& address)
{
    Q_UNUSED(index);
    Q_UNUSED(address);
}

void ResultBrowsers::tbrTabSearch_ButtonClick(const QString& key)
{
    Q_UNUSED(key);
}
