#pragma once

#include "store/Mod_bwn1_Database.h"

#include <QObject>
#include <QString>

class PageWriter;
class QSqlRecord;
class frm_bwn2_NewMain;

// The tracked auctions: the "Tracking" page, the grid and the track command.
class AuctionTracker : public QObject {
    Q_OBJECT
public:
    // Grid columns: four shown, then the hidden keys.
    enum Column {
        ColTrackDate,
        ColTitle,
        ColItemNumber,
        ColEndDate,
        ColTrackDateKey,
        ColEndDateKey,
        ColUrl,
        ColTrackId,
        ColumnCount
    };
    // The grid's sort settings, as the old grid numbered them.
    enum SortOrder { GenericAscending = 1, GenericDescending, NumericAscending, NumericDescending };

    explicit AuctionTracker(frm_bwn2_NewMain& window);

    void GUI_updateTrackingList();
    void sortGrid();

    // The three parts of a refresh, apart for measuring: the store read, the grid (with its
    // sort keys), the page text.
    void readTrackedAuctions();
    void fillGrid();
    QString trackingPageText() const;

    // Newest first: track_id, bookmark_date, title, url, item_number, end_date.
    const StoreTable& table() const { return m_table; }
    // The picture "View Auction" shows: 1 a row picked, 2 a row viewed.
    int viewAuctionPicture() const { return m_viewPicture; }

    void flexGridAuctionTrack_MouseDown(int x);
    void flexGridAuctionTrack_KeyUp(int keyCode);

    static QString emptyListAddress();
    static QString updatingAddress();

public slots:
    void cmdTrackAuction_Click();
    void cmdAddAuction_Click();
    void cmdDeleteAuction_Click();
    void cmdViewAuction_Click();
    void cmdDeleteTrkAuction_Click();
    void brwTracking_BeforeNavigate2(const QString& address, bool topLevel, bool* cancel);
    void flexGridAuctionTrack_Click();
    void flexGridAuctionTrack_DblClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setViewPicture(int number);
    void setColumnWidths();
    void makeSortKeys();
    void selectRow(int row);

    frm_bwn2_NewMain& m_window;
    PageWriter* m_writer;
    StoreTable m_table;
    // Serial dates of each table row (track date, end date), for the grid's sort keys.
    QVector<QPair<QString, QString>> m_sortKeys;
    short m_sortMemory[4] = { 0, 0, 0, 0 };
    int m_lastSortColumn = 0;
    bool m_doubleClicked = false;
    int m_viewPicture = 2;
};
