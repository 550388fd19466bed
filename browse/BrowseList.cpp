#include "browse/BrowseList.h"

#include "shell/WebBrowser.h"
#include "shell/frm_bwn2_NewMain.h"

BrowseList::BrowseList(frm_bwn2_NewMain& window)
    : QObject(&window)
    , m_window(window)
{
}

void BrowseList::Sub_OpenAuctionPage(const QString& address, const QString& title)
{
    Q_UNUSED(title);
    m_window.brwAuctionItem[0]->navigate(address);
}

void BrowseList::browserList_Add(const QString& title, const QString& address)
{
    Q_UNUSED(title);
    Q_UNUSED(address);
}

void BrowseList::GUI_updateBrowserList() { }

void BrowseList::brwJustLooking_BeforeNavigate2(const QString& address, bool topLevel, bool* cancel)
{
    Q_UNUSED(address);
    Q_UNUSED(topLevel);
    Q_UNUSED(cancel);
}
