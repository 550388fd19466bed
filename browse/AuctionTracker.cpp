#include "browse/AuctionTracker.h"

#include "shell/frm_bwn2_NewMain.h"

AuctionTracker::AuctionTracker(frm_bwn2_NewMain& window)
    : QObject(&window)
    , m_window(window)
{
}

void AuctionTracker::GUI_updateTrackingList() { }
void AuctionTracker::sortGrid() { }
void AuctionTracker::cmdTrackAuction_Click()
{
    cmdAddAuction_Click();
}
void AuctionTracker::cmdAddAuction_Click() { }
void AuctionTracker::cmdDeleteAuction_Click() { }
void AuctionTracker::cmdViewAuction_Click() { }
void AuctionTracker::cmdDeleteTrkAuction_Click() { }

void AuctionTracker::brwTracking_BeforeNavigate2(
    const QString& address, bool topLevel, bool* cancel)
{
    Q_UNUSED(address);
    Q_UNUSED(topLevel);
    Q_UNUSED(cancel);
}

void AuctionTracker::flexGridAuctionTrack_Click() { }
void AuctionTracker::flexGridAuctionTrack_DblClick() { }
