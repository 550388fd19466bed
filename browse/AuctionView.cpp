#include "browse/AuctionView.h"

#include "query/HostSettings.h"
#include "shell/WebBrowser.h"
#include "shell/frm_bwn2_NewMain.h"

AuctionView::AuctionView(frm_bwn2_NewMain& window)
    : QObject(&window)
    , m_window(window)
{
}

void AuctionView::brwAuctionItem_DocumentComplete(int index, const QString& address)
{
    Q_UNUSED(index);
    Q_UNUSED(address);
}

void AuctionView::brwAuctionItem_NavigateComplete2(int index, const QString& address)
{
    Q_UNUSED(index);
    Q_UNUSED(address);
}

void AuctionView::chkViewOther_Click(int index)
{
    Q_UNUSED(index);
}
void AuctionView::Label9_Click(int index)
{
    Q_UNUSED(index);
}
void AuctionView::tbrTabBrowse_ButtonClick(const QString& key)
{
    Q_UNUSED(key);
}
void AuctionView::lblEmail_Click()
{
    // The system's mail program opens a new message to the support mailbox.
    m_window.brwTools->navigate(
        QStringLiteral("mailto:") + HostSettings::value(QStringLiteral("support_mailbox")));
}
