// SPDX-License-Identifier: GPL-3.0-or-later
#include "browse/TrackedAuctionModel.h"

#include "query/GeneralDate.h"
#include "query/SiteTimeZones.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QLocale>

#include <algorithm>

namespace {

// Presents the tracked auctions as a flat table whose rows can be sorted without moving the stored
// data. Filling the model works out a country, a zone and a real end moment for each auction, kept
// in m_extra at the same index as in m_auctions. m_order maps shown rows to those store rows, so
// sorting only rearranges m_order, and lookups by shown row go through it. Cell texts and the
// colours for ended or soon ending auctions are computed on request from the clock, so someone has
// to call timeLeftChanged as time passes. A typed end leaves as a signal and comes back with the
// next filling.
double numberOf(const QString& text, bool* ok)
{
    return QLocale::c().toDouble(text.trimmed(), ok);
}

// Two titles: numbers as numbers, other texts without case, as the old grid's generic sort.
int compareGeneric(const QString& a, const QString& b)
{
    bool aNumber = false;
    bool bNumber = false;
    const double x = numberOf(a, &aNumber);
    const double y = numberOf(b, &bNumber);
    // Both texts must be numbers to be compared as such: "9" comes before "10", but "10" comes
    // before "9 lamps", because that pair is compared as text.
    if (aNumber && bNumber)
        return x < y ? -1 : (x > y ? 1 : 0);
    return a.compare(b, Qt::CaseInsensitive);
}

// "PST (UTC-08:00)", or only the offset when the site has no name for it.
QString siteZoneText(const QString& country, int offsetMinutes)
{
    QString zone = SiteTimeZones::abbreviationOf(country, offsetMinutes);
    if (!zone.isEmpty())
        zone += QLatin1Char(' ');
    return zone + QLatin1Char('(') + SiteTimeZones::offsetText(offsetMinutes) + QLatin1Char(')');
}

// "http://cgi.ebay.com" of an address: what decides its site.
QStringView hostPart(const QString& address)
{
    const qsizetype scheme = address.indexOf(QLatin1String("://"));
    if (scheme < 0)
        return QStringView(address);
    const qsizetype path = address.indexOf(QLatin1Char('/'), scheme + 3);
    return QStringView(address).left(path < 0 ? address.size() : path);
}

// Orders local dates as written, without asking the C library for the moment of each: tracking
// dates are days, far from any change of the clock.
qint64 wallClockKey(const QDateTime& dt)
{
    if (!dt.isValid())
        return 0;
    // Whole days in milliseconds plus the time of day. The result orders dates but is no moment
    // since the epoch, so it must not be mixed with endMoment.
    return dt.date().toJulianDay() * 86400000 + dt.time().msecsSinceStartOfDay();
}

int compareNumbers(double a, double b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

}

TrackedAuctionModel::TrackedAuctionModel(QObject* parent)
    : QAbstractTableModel(parent)
    , m_clock([] { return QDateTime::currentDateTimeUtc(); })
{
}

// Replaces all rows inside a model reset, so indexes that views held before are no longer valid.
// The derived values are computed once here, which keeps data and sort from working out zones for
// each cell or comparison.
void TrackedAuctionModel::setAuctions(QVector<TrackedAuction> auctions, bool zonesKnown,
    const QString& fallbackCountry, const QHash<QString, QString>& domains)
{
    beginResetModel();
    m_auctions = std::move(auctions);
    m_zonesKnown = zonesKnown;
    // Entries may survive from the previous filling; the loop below overwrites every field of each
    // one.
    m_extra.resize(m_auctions.size());
    SiteTimeZones::EndMoments moments;
    QHash<QString, QString> countryOfHost;
    // Rows share one text per zone and offset.
    QHash<QString, QString> zoneTexts;
    // A view into the url of an earlier row, valid because m_auctions is not changed during the
    // loop.
    QStringView lastHost;
    QString lastCountry;
    for (int i = 0; i < m_auctions.size(); ++i) {
        const TrackedAuction& a = m_auctions.at(i);
        Extra& e = m_extra[i];
        // The site that served the auction decides its zone; the country chosen now otherwise.
        // Neighbouring rows mostly come from the same site.
        const QStringView host = hostPart(a.url);
        // The test for the first row is needed because an empty host equals the initial empty
        // lastHost, and the fallback country would then never be set.
        if (i == 0 || host != lastHost) {
            auto known = countryOfHost.constFind(host.toString());
            if (known == countryOfHost.constEnd())
                known = countryOfHost.insert(
                    host.toString(), SiteTimeZones::countryOfAddress(a.url, domains));
            lastCountry = known->isEmpty() ? fallbackCountry : *known;
            lastHost = host;
        }
        e.country = lastCountry;
        // An offset stored with the auction wins; the usual offset for the date and country only
        // fills the gap.
        e.siteOffset = a.endUtcOffset ? *a.endUtcOffset : moments.usualOffset(a.endDate, e.country);
        e.endMoment = a.endDate.isValid() ? moments.moment(a.endDate, e.siteOffset, e.country) : 0;
        e.trackedKey = wallClockKey(a.tracked);
        // The country belongs to the key because zone names depend on it: "US" with -480 minutes
        // gives "US-480", apart from another country at the same offset.
        const QString zoneKey = e.country + QString::number(e.siteOffset);
        auto zoneText = zoneTexts.constFind(zoneKey);
        if (zoneText == zoneTexts.constEnd())
            zoneText = zoneTexts.insert(zoneKey, siteZoneText(e.country, e.siteOffset));
        e.siteZone = *zoneText;
    }
    m_order.resize(m_auctions.size());
    // Back to store order before sorting, so that rows equal in the sort column stay newest first.
    for (int i = 0; i < m_order.size(); ++i)
        m_order[i] = i;
    if (m_sortColumn >= 0)
        applySort();
    endResetModel();
}

void TrackedAuctionModel::setClock(Clock clock)
{
    // An empty function would throw when called, so it selects the system clock instead.
    m_clock = clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTimeUtc(); });
}

QDateTime TrackedAuctionModel::now() const
{
    return m_clock();
}

void TrackedAuctionModel::setAlertMinutes(int minutes)
{
    // Negative values count as 0, which turns the highlighting off. The rows are announced as
    // changed because the limit decides their colours and font.
    m_alertMinutes = qMax(0, minutes);
    if (!m_order.isEmpty())
        timeLeftChanged(0, int(m_order.size()) - 1);
}

const TrackedAuction& TrackedAuctionModel::auctionAt(int row) const
{
    return m_auctions.at(storeRow(row));
}

qint64 TrackedAuctionModel::endMomentAt(int row) const
{
    return m_extra.at(storeRow(row)).endMoment;
}

// Walks the rows in shown order, so the result is valid only until the next sort or filling; -1
// when no row has the id.
int TrackedAuctionModel::rowOfTrackId(qint32 trackId) const
{
    for (int row = 0; row < m_order.size(); ++row) {
        if (m_auctions.at(m_order.at(row)).trackId == trackId)
            return row;
    }
    return -1;
}

QString TrackedAuctionModel::endText(int row) const
{
    SiteTimeZones::LocalTimes local;
    return storeEndText(storeRow(row), GeneralDate(), local);
}

QString TrackedAuctionModel::siteEndText(int row) const
{
    return storeSiteEndText(storeRow(row), GeneralDate());
}

QString TrackedAuctionModel::storeEndText(
    int storeRow, const GeneralDate& dates, SiteTimeZones::LocalTimes& local) const
{
    const TrackedAuction& a = m_auctions.at(storeRow);
    if (!a.endDate.isValid())
        return QString();
    // Without known zones the date is shown as the site wrote it and marked so, since a conversion
    // to local time would rest on a guessed offset.
    if (!m_zonesKnown)
        return tr("%1 (site time)").arg(dates.text(a.endDate));
    return dates.text(local.wallClock(m_extra.at(storeRow).endMoment));
}

QString TrackedAuctionModel::storeSiteEndText(int storeRow, const GeneralDate& dates) const
{
    const TrackedAuction& a = m_auctions.at(storeRow);
    if (!a.endDate.isValid())
        return QString();
    return dates.text(a.endDate) + QLatin1Char(' ') + m_extra.at(storeRow).siteZone;
}

// Fractions of a second are dropped: 184447000 ms are 184447 s, which is 2 days and 03:14:07,
// while 999 ms still read "00:00:00" and only 0 or less reads "ended".
QString TrackedAuctionModel::timeLeftText(qint64 msecsLeft)
{
    if (msecsLeft <= 0)
        return tr("ended");
    const qint64 seconds = msecsLeft / 1000;
    const qint64 days = seconds / 86400;
    const QString clock = QStringLiteral("%1:%2:%3")
                              .arg((seconds / 3600) % 24, 2, 10, QLatin1Char('0'))
                              .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
                              .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return days > 0 ? tr("%1d %2").arg(days).arg(clock) : clock;
}

void TrackedAuctionModel::timeLeftChanged(int firstRow, int lastRow)
{
    if (firstRow < 0 || lastRow < firstRow || lastRow >= m_order.size())
        return;
    // Whole rows are reported, not just the time column, because the colours and the bold font
    // apply to every cell of a row.
    emit dataChanged(index(firstRow, 0), index(lastRow, ColumnCount - 1),
        { Qt::DisplayRole, Qt::ForegroundRole, Qt::BackgroundRole, Qt::FontRole });
}

Qt::ItemFlags TrackedAuctionModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Only the end cell of an auction without a valid end can be edited, and setData relies on
    // this flag for its own check.
    if (index.isValid() && index.column() == ColEndDate && index.row() < m_order.size()
        && !auctionAt(index.row()).endDate.isValid())
        f |= Qt::ItemIsEditable;
    return f;
}

// Passes the typed text on without changing the model. True means that the text was handed over,
// not that it was understood; the cell changes when setAuctions runs again.
bool TrackedAuctionModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return false;
    // The store decides; the table is filled again from it.
    emit endTyped(auctionAt(index.row()).trackId, text);
    return true;
}

int TrackedAuctionModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : int(m_order.size());
}

int TrackedAuctionModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TrackedAuctionModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_order.size())
        return QVariant();
    const int row = index.row();
    const TrackedAuction& a = auctionAt(row);
    const qint64 end = endMomentAt(row);
    const qint64 left = end - m_clock().toMSecsSinceEpoch();
    // An end of 0 means that there is none, so such a row is neither ended nor soon, however the
    // difference comes out.
    const bool ended = end != 0 && left <= 0;
    // With 10 alert minutes a row is highlighted from 600000 ms before its end until the end
    // itself.
    const bool soon
        = !ended && end != 0 && m_alertMinutes > 0 && left <= qint64(m_alertMinutes) * 60000;
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case ColTrackDate:
            return GeneralDate().text(a.tracked);
        case ColTitle:
            return a.title;
        case ColItemNumber:
            return a.itemNumber;
        case ColEndDate:
            return a.endDate.isValid() ? endText(row) : enterEndText();
        case ColTimeLeft:
            return end == 0 ? QString() : timeLeftText(left);
        }
        break;
    case Qt::EditRole:
        // The empty text opens the editor blank instead of filled with the prompt that the cell
        // displays.
        return index.column() == ColEndDate && !a.endDate.isValid() ? QString() : QVariant();
    case Qt::ToolTipRole:
        if (index.column() == ColEndDate && !a.endDate.isValid())
            return tr("The auction's page named no end time: double-click to type it in your "
                      "computer's time.");
        if (index.column() == ColEndDate || index.column() == ColTimeLeft)
            return tr("Site time: %1").arg(siteEndText(row));
        if (index.column() == ColTitle)
            return a.title;
        break;
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignTop);
    case Qt::ForegroundRole:
        if (ended)
            return QBrush(QColor(Qt::gray));
        if (soon)
            return QBrush(QColor(0x7a, 0x1f, 0x00));
        break;
    case Qt::BackgroundRole:
        if (soon)
            return QBrush(QColor(0xff, 0xe0, 0x9a));
        break;
    case Qt::FontRole:
        if (soon) {
            // Only the weight is set, so the view's font keeps deciding family and size.
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        break;
    default:
        break;
    }
    return QVariant();
}

QVariant TrackedAuctionModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
        || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_headingsInTwoLines ? inTwoLines(heading(section)) : heading(section);
}

QString TrackedAuctionModel::heading(int column) const
{
    switch (column) {
    case ColTrackDate:
        return tr("Track Date");
    case ColTitle:
        return tr("Title");
    case ColItemNumber:
        return tr("Item Number");
    case ColEndDate:
        return m_zonesKnown ? tr("End Date (Local Time)") : tr("End Date (eBay Time)");
    case ColTimeLeft:
        return tr("Time Left");
    }
    return QString();
}

void TrackedAuctionModel::setHeadingsInTwoLines(bool twoLines)
{
    if (twoLines == m_headingsInTwoLines)
        return;
    m_headingsInTwoLines = twoLines;
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

// "End Date (Local Time)" -> "End Date\n(Local Time)": the space nearest the middle breaks.
QString TrackedAuctionModel::inTwoLines(QString heading)
{
    // For "End Date (Local Time)", 21 characters long, the middle is 10 and the nearest spaces are
    // at 8 and 15; 2 is less than 5, so the break goes to 8. A tie keeps the earlier space, and a
    // heading without spaces is returned unchanged.
    const int middle = heading.size() / 2;
    const int before = heading.lastIndexOf(QLatin1Char(' '), middle);
    const int after = heading.indexOf(QLatin1Char(' '), middle);
    int at = before;
    if (after >= 0 && (before < 0 || after - middle < middle - before))
        at = after;
    if (at >= 0)
        heading[at] = QLatin1Char('\n');
    return heading;
}

// Sorts and moves the persistent indexes along, so that a view's selection and current cell stay
// on the same auction. The store rows behind those indexes must be noted before applySort, because
// m_order is their only link to an auction.
void TrackedAuctionModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= ColumnCount)
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    QVector<int> storeRows;
    for (const QModelIndex& i : before)
        storeRows.append(m_order.at(i.row()));
    m_sortColumn = column;
    m_sortOrder = order;
    applySort();
    // The inverse of m_order: an order of {2, 0, 1} gives {1, 2, 0}, so store row 2 is now shown
    // in row 0.
    QVector<int> shownRow(m_order.size());
    for (int r = 0; r < m_order.size(); ++r)
        shownRow[m_order.at(r)] = r;
    QModelIndexList after;
    for (int k = 0; k < before.size(); ++k)
        after.append(index(shownRow.at(storeRows.at(k)), before.at(k).column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void TrackedAuctionModel::applySort()
{
    const bool descending = m_sortOrder == Qt::DescendingOrder;
    auto compare = [this](int a, int b) {
        const TrackedAuction& x = m_auctions.at(a);
        const TrackedAuction& y = m_auctions.at(b);
        switch (m_sortColumn) {
        case ColTrackDate:
            return compareNumbers(m_extra.at(a).trackedKey, m_extra.at(b).trackedKey);
        case ColTitle:
            return compareGeneric(x.title, y.title);
        case ColItemNumber: {
            bool ok = false;
            // A text that is no number yields 0, so such items come first in ascending order.
            const double p = numberOf(x.itemNumber, &ok);
            const double q = numberOf(y.itemNumber, &ok);
            return compareNumbers(p, q);
        }
        default: // the end and the time left: the real moment, across the sites' zones
            return compareNumbers(m_extra.at(a).endMoment, m_extra.at(b).endMoment);
        }
    };
    // The sort is stable, and descending order turns the comparison round instead of reversing the
    // result, so equal rows keep their previous order in both directions.
    std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) {
        const int c = compare(a, b);
        return descending ? c > 0 : c < 0;
    });
}
