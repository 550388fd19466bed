#pragma once

#include "shell/WebBrowser.h"
#include "store/Mod_bwn1_Database.h"

#include <QObject>
#include <QString>

class PageWriter;
class QSqlRecord;
struct ViewTrackControls;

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

    AuctionTracker(ViewTrackControls& ui, Mod_bwn1_Database& store, QObject* parent);

    void GUI_updateTrackingList();
    void sortGrid();

    // The three parts of a refresh, apart for measuring: the store read, the grid (with its
    // sort keys), the page text.
    void readTrackedAuctions();
    void fillGrid();
    QString trackingPageText() const;

    // Newest first.
    const QVector<TrackedAuction>& table() const { return m_table; }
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
    void flexGridAuctionTrack_Click();
    void flexGridAuctionTrack_DblClick();

public:
    // The tracking page's policy: a clicked auction opens in the auction view.
    NavigationDecision brwTracking_BeforeNavigate2(const QString& address, bool topLevel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setViewPicture(int number);
    void setColumnWidths();
    void makeSortKeys();
    void selectRow(int row);

    ViewTrackControls& m_ui;
    Mod_bwn1_Database& m_store;
    PageWriter* m_writer;
    QVector<TrackedAuction> m_table;
    // Serial dates of each table row (track date, end date), for the grid's sort keys.
    QVector<QPair<QString, QString>> m_sortKeys;
    short m_sortMemory[4] = { 0, 0, 0, 0 };
    int m_lastSortColumn = 0;
    bool m_doubleClicked = false;
    QObject* m_gridViewport = nullptr;
    QObject* m_headerViewport = nullptr;
    int m_viewPicture = 2;
};
