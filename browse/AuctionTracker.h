// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browse/TrackedAuctionModel.h"
#include "shell/WebBrowser.h"
#include "store/Mod_bwn1_Database.h"

#include <QObject>
#include <QString>

class AlertNotifier;
class AuctionAlert;
class PageWriter;
class QTimer;
class SiteConfig;
struct ViewTrackControls;

// The tracked auctions: the "Tracking" page, the table with its countdown, the alert before an
// end and the track command.
class AuctionTracker : public QObject {
    Q_OBJECT
public:
    using Column = TrackedAuctionModel::Column;
    static constexpr int ColTrackDate = TrackedAuctionModel::ColTrackDate;
    static constexpr int ColTitle = TrackedAuctionModel::ColTitle;
    static constexpr int ColItemNumber = TrackedAuctionModel::ColItemNumber;
    static constexpr int ColEndDate = TrackedAuctionModel::ColEndDate;
    static constexpr int ColTimeLeft = TrackedAuctionModel::ColTimeLeft;
    // The old grid's sort settings: each press on a header flips between the two of its kind.
    enum SortOrder { GenericAscending = 1, GenericDescending, NumericAscending, NumericDescending };

    AuctionTracker(
        ViewTrackControls& ui, const SiteConfig& site, Mod_bwn1_Database& store, QObject* parent);
    // The country whose rules read page titles and whose zone an auction of no known site has.
    void setCountryCode(const QString& code);
    // Stores an end the user typed (local time) for an auction whose page named none; tells the
    // user when the text is no time.
    void setTypedEnd(qint32 trackId, const QString& text);
    ~AuctionTracker() override;

    // Reads the rows again for the table and the alert; the page follows once it is wanted.
    void GUI_updateTrackingList();
    // The tab is shown: from now on the page is kept up to date, starting with the rows read
    // last.
    void showPage();
    bool pageWanted() const { return m_pageWanted; }
    // Sorts by the table's current sort column; a second press on the same column flips.
    void sortGrid();

    // The three parts of a refresh, apart for measuring: the store read, the model, the page
    // text.
    void readTrackedAuctions();
    void fillModel();
    QString trackingPageText() const;

    // Newest first.
    const QVector<TrackedAuction>& table() const { return m_table; }
    TrackedAuctionModel* model() const { return m_model; }
    // The picture "View Auction" shows: 1 a row picked, 2 a row viewed.
    int viewAuctionPicture() const { return m_viewPicture; }

    // The clock of the countdown and the alert (tests move it).
    void setClock(TrackedAuctionModel::Clock clock);
    void setAlertMinutes(int minutes);
    int alertMinutes() const;
    // Not owned. Without one, the desktop's notification service on the session bus.
    void setNotifier(AlertNotifier* notifier);
    AuctionAlert& alert() const { return *m_alert; }
    // One second of the clock: the alert, and the time left of the rows in view.
    void tick();

    void flexGridAuctionTrack_HeaderClicked(int column);

    static QString emptyListAddress();
    static QString updatingAddress();

signals:
    // A tracked auction is to be shown in the auction view.
    void auctionWanted(const QString& address);
    // An alert was activated: its auction is in the auction view; the tab should come forward.
    void alertedAuctionOpened();

public slots:
    void cmdTrackAuction_Click();
    void cmdAddAuction_Click();
    void cmdDeleteAuction_Click();
    void cmdViewAuction_Click();
    void cmdDeleteTrkAuction_Click();
    void flexGridAuctionTrack_Click();
    void flexGridAuctionTrack_DblClick();
    void openAlertedAuction(qint32 trackId);

public:
    // The tracking page's policy: a clicked auction opens in the auction view.
    NavigationDecision brwTracking_BeforeNavigate2(const QString& address, bool topLevel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitColumns();
    void setViewPicture(int number);
    void selectRow(int row);
    int currentRow() const;
    // Asks for a stored address in the auction view; false (after telling the user) when it is
    // no web page.
    bool openInAuctionView(const QString& address);
    void writePage();

    ViewTrackControls& m_ui;
    const SiteConfig& m_site;
    QString m_countryCode = QStringLiteral("US");
    Mod_bwn1_Database& m_store;
    PageWriter* m_writer;
    TrackedAuctionModel* m_model;
    AuctionAlert* m_alert;
    AlertNotifier* m_ownNotifier = nullptr;
    QTimer* m_clockTimer;
    QVector<TrackedAuction> m_table;
    short m_sortMemory[TrackedAuctionModel::ColumnCount] = {};
    int m_sortColumn = 0;
    bool m_doubleClicked = false;
    bool m_fittingColumns = false;
    bool m_toldUpgradeProblem = false;
    QObject* m_gridViewport = nullptr;
    int m_viewPicture = 2;
    // The page is written only once the tab has been shown; until then the rows read last are
    // what it will show.
    bool m_pageWanted = false;
    bool m_pageOutdated = false;
};
