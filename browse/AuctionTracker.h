#pragma once

#include <QObject>
#include <QString>

class frm_bwn2_NewMain;

// The tracked auctions: the "Tracking" page, the grid and the track command.
class AuctionTracker : public QObject {
    Q_OBJECT
public:
    explicit AuctionTracker(frm_bwn2_NewMain& window);

    void GUI_updateTrackingList();
    void sortGrid();

public slots:
    void cmdTrackAuction_Click();
    void cmdAddAuction_Click();
    void cmdDeleteAuction_Click();
    void cmdViewAuction_Click();
    void cmdDeleteTrkAuction_Click();
    void brwTracking_BeforeNavigate2(const QString& address, bool topLevel, bool* cancel);
    void flexGridAuctionTrack_Click();
    void flexGridAuctionTrack_DblClick();

private:
    frm_bwn2_NewMain& m_window;
};
