// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "query/SiteTimeZones.h"
#include "store/TrackedAuction.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QHash>
#include <QVector>

#include <functional>

class GeneralDate;

// The tracked auctions as the table shows them: the store's rows with the real moment of each
// end, sorted by the model itself, and the time left counted against an injectable clock.
class TrackedAuctionModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ColTrackDate, ColTitle, ColItemNumber, ColEndDate, ColTimeLeft, ColumnCount };
    using Clock = std::function<QDateTime()>;

    explicit TrackedAuctionModel(QObject* parent = nullptr);

    // Rows newest first, as the store gives them; the current sort is applied again.
    // zonesKnown: the store keeps end offsets; without them ends are shown in site time.
    // The site that served an auction is told by the domains (country code -> domain); an
    // auction of no known site counts as the fallback country's.
    void setAuctions(QVector<TrackedAuction> auctions, bool zonesKnown,
        const QString& fallbackCountry = QStringLiteral("US"),
        const QHash<QString, QString>& domains = {});
    void setClock(Clock clock);
    QDateTime now() const;
    void setAlertMinutes(int minutes);
    int alertMinutes() const { return m_alertMinutes; }

    // In store order (newest first).
    const QVector<TrackedAuction>& auctions() const { return m_auctions; }
    // By shown row.
    const TrackedAuction& auctionAt(int row) const;
    qint64 endMomentAt(int row) const;
    int rowOfTrackId(qint32 trackId) const;
    // The end in the computer's local time, or marked site time when zones are not known.
    QString endText(int row) const;
    // The site's own time and zone ("15.12.2026 18:30:00 PST (UTC-08:00)").
    QString siteEndText(int row) const;
    // The same by store row, with the helpers of a long list kept by the caller.
    QString storeEndText(
        int storeRow, const GeneralDate& dates, SiteTimeZones::LocalTimes& local) const;
    QString storeSiteEndText(int storeRow, const GeneralDate& dates) const;

    // What the end cell of an auction without an end shows; the user types the end there.
    static QString enterEndText() { return tr("enter end time"); }

    // "2d 03:14:07", "00:04:59", "ended".
    static QString timeLeftText(qint64 msecsLeft);

    // A column's heading on one line; the table shows it so unless headings go on two lines.
    QString heading(int column) const;
    // Headings break at their middle space, for a narrow table; tells the views on a change.
    void setHeadingsInTwoLines(bool twoLines);
    static QString inTwoLines(QString heading);

    // Tells the views that the time left of the rows from first to last changed.
    void timeLeftChanged(int firstRow, int lastRow);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

signals:
    // The user typed an end for an auction whose page named none.
    void endTyped(qint32 trackId, const QString& text);

private:
    struct Extra {
        qint64 endMoment = 0; // ms since the epoch; 0 when there is no end
        qint64 trackedKey = 0; // the tracking date as written, for sorting
        int siteOffset = 0; // minutes east of UTC of the site time
        QString country;
        QString siteZone; // "PST (UTC-08:00)"
    };
    void applySort();
    int storeRow(int row) const { return m_order.at(row); }

    QVector<TrackedAuction> m_auctions;
    QVector<Extra> m_extra;
    QVector<int> m_order; // shown row -> store row
    bool m_zonesKnown = true;
    bool m_headingsInTwoLines = false;
    Clock m_clock;
    int m_alertMinutes = 10;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
