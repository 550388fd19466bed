#include "browse/AuctionTracker.h"

#include "browse/ViewTrackControls.h"
#include "browse/WrittenPage.h"
#include "query/GeneralDate.h"
#include "query/Mod_bwn1_Search_ebay.h"
#include "shell/Dialogs.h"
#include "shell/ShellResources.h"
#include "shell/Twips.h"
#include "shell/WebAddress.h"
#include "shell/WebBrowser.h"
#include "store/Mod_bwn1_Database.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int DeleteKeyCode = 46;
constexpr int MaxTextLength = 255;

// Days since 1899-12-30 with the time of day as the fraction; empty for no date. Single
// precision would round to about a quarter of an hour and put auctions ending close together
// out of order.
QString serialDateText(const QDateTime& dt)
{
    if (!dt.isValid())
        return QString();
    const qint64 zeroDay = QDate(1899, 12, 30).toJulianDay();
    const QTime t = dt.time();
    const double serial = double(dt.date().toJulianDay() - zeroDay)
        + (t.hour() * 3600 + t.minute() * 60 + t.second()) / 86400.0;
    return QString::number(serial, 'f', 6);
}

void reportStoreError(const StoreError& error)
{
    Dialogs::instance().showMessage(storeErrorMessage(error));
}

bool isNumeric(const QString& text)
{
    bool ok = false;
    QLocale::c().toDouble(text.trimmed(), &ok);
    return ok;
}

double numberOf(const QString& text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok ? value : 0.0;
}

}

AuctionTracker::AuctionTracker(ViewTrackControls& ui, Mod_bwn1_Database& store, QObject* parent)
    : QObject(parent)
    , m_ui(ui)
    , m_store(store)
    , m_writer(new PageWriter(ui.brwTracking, this))
{
    QTableWidget* grid = ui.flexGridAuctionTrack;
    // Kept as plain pointers: the filter sees events of a grid being destroyed, when asking the
    // grid for its parts is no longer safe.
    m_gridViewport = grid->viewport();
    m_headerViewport = grid->horizontalHeader()->viewport();
    grid->installEventFilter(this);
    m_gridViewport->installEventFilter(this);
    m_headerViewport->installEventFilter(this);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setWordWrap(false);
}

QString AuctionTracker::emptyListAddress()
{
    return QStringLiteral(
        "about:<font face=arial size=2 color=gray>No auctions being tracked.</font>");
}

QString AuctionTracker::updatingAddress()
{
    return QStringLiteral(
        "about:<font face=arial size=2 color=gray>Updating auction tracking list ...</font>");
}

void AuctionTracker::setViewPicture(int number)
{
    m_viewPicture = number;
    m_ui.cmdViewAuction->setIcon(ShellResources::viewAuctionPicture(number));
}

void AuctionTracker::cmdTrackAuction_Click()
{
    cmdAddAuction_Click();
}

void AuctionTracker::cmdAddAuction_Click()
{
    // The tab's page is hidden while another main tab is selected.
    if (m_ui.page->isHidden()) {
        Dialogs::message(
            QStringLiteral("Auctions can only be saved from the Auction Browser & Tracker tab"),
            QStringLiteral("Auction Not Saved"), Dialogs::Icon::Information);
        return;
    }
    const int tab = m_ui.SSTab2->currentIndex();
    WebBrowser* source = m_ui.brwAuctionItem[tab >= 0 && tab <= 2 ? tab : 0];
    const QString pageTitle = source->locationName();
    QString address = source->locationURL();
    if (!Dialogs::askYesNo(QStringLiteral("Track this auction?\r\n") + pageTitle,
            QStringLiteral("Track eBay Auction"), Dialogs::Icon::Question, Dialogs::Answer::No))
        return;

    m_ui.SSTab3->setCurrentIndex(1);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int hash = address.indexOf(QLatin1Char('#'));
    if (hash >= 0)
        address.truncate(hash);
    m_ui.flexGridAuctionTrack->viewport()->update();
    setViewPicture(1);

    if (!pageTitle.contains(QLatin1String("about:blank"), Qt::CaseInsensitive)) {
        const ParsedTitle parsed = Mod_bwn1_Search_ebay::Func_ParseAuctionTitle(pageTitle);
        const QDateTime trackDate(QDate::currentDate(), QTime(0, 0));
        QString itemNumber = isNumeric(parsed.itemNumber) ? parsed.itemNumber : QString();
        QString title = parsed.title.isEmpty() ? pageTitle : parsed.title;
        title.truncate(MaxTextLength);
        itemNumber.truncate(MaxTextLength);
        const StoreResult<qint32> added = m_store.DB_AddTrackedAuction(
            { 0, trackDate, title, address, itemNumber, parsed.endTime });
        if (!added)
            reportStoreError(added.error());
        GUI_updateTrackingList();
        selectRow(m_ui.flexGridAuctionTrack->rowCount() - 1);
    }
    QApplication::restoreOverrideCursor();
}

void AuctionTracker::readTrackedAuctions()
{
    m_table = m_store.DB_GetTrackedAuctions();
}

void AuctionTracker::makeSortKeys()
{
    m_sortKeys.clear();
    m_sortKeys.reserve(m_table.size());
    for (const TrackedAuction& a : std::as_const(m_table))
        m_sortKeys.append({ serialDateText(a.tracked), serialDateText(a.endDate) });
}

void AuctionTracker::setColumnWidths()
{
    QTableWidget* grid = m_ui.flexGridAuctionTrack;
    const int widthTwips = Twips::fromPixelsX(grid->width());
    const double shares[ColumnCount] = { 0.15, 0.68, 0, 0.15, 0, 0, 0, 0 };
    for (int c = 0; c < ColumnCount; ++c) {
        const int twips = qRound(widthTwips * shares[c]);
        grid->setColumnHidden(c, twips == 0);
        if (twips > 0)
            grid->setColumnWidth(c, Twips::toPixelsX(twips));
    }
}

void AuctionTracker::fillGrid()
{
    QTableWidget* grid = m_ui.flexGridAuctionTrack;
    grid->setUpdatesEnabled(false);
    grid->clearContents();
    grid->setRowCount(1);
    grid->setHorizontalHeaderLabels(
        { QStringLiteral("Track Date"), QStringLiteral("Title"), QStringLiteral("Item Number"),
            QStringLiteral("End Date (eBay Time)"), QString(), QString(), QString(), QString() });
    setColumnWidths();
    makeSortKeys();
    if (!m_table.isEmpty()) {
        // The old grid's empty first row goes once the rows are in, so row k is auction k.
        grid->setRowCount(m_table.size());
        const Qt::Alignment topLeft = Qt::AlignLeft | Qt::AlignTop;
        const GeneralDate dates;
        for (int r = 0; r < m_table.size(); ++r) {
            const TrackedAuction& a = m_table.at(r);
            const QString fields[ColumnCount] = { dates.text(a.tracked), a.title, a.itemNumber,
                dates.text(a.endDate), m_sortKeys.at(r).first, m_sortKeys.at(r).second, a.url,
                QString::number(a.trackId) };
            for (int c = 0; c < ColumnCount; ++c) {
                auto* item = new QTableWidgetItem(fields[c]);
                if (c <= ColEndDate)
                    item->setTextAlignment(topLeft);
                grid->setItem(r, c, item);
            }
        }
    }
    grid->setUpdatesEnabled(true);
}

QString AuctionTracker::trackingPageText() const
{
    QString html;
    html.reserve(256 + m_table.size() * 300);
    html += WrittenPage::linkStyle();
    html += QLatin1String("<hr><table>");
    const GeneralDate dates;
    for (const TrackedAuction& a : m_table) {
        html += QLatin1String("<tr><td valign=top><a name=\"id");
        html += QString::number(a.trackId);
        html += QLatin1String("\" href=\"");
        WrittenPage::appendText(html, a.url);
        html += QLatin1String("\">");
        WrittenPage::appendText(html, a.title);
        html += QLatin1String("</a><br><font face=arial size='2pt'><b>Ends: ");
        WrittenPage::appendText(html, dates.text(a.endDate));
        html += QLatin1String("<br></b>Found: ");
        WrittenPage::appendText(html, dates.text(a.tracked));
        html += QLatin1String("<br></td></tr>");
    }
    html += QLatin1String("</table><hr>");
    return html;
}

void AuctionTracker::GUI_updateTrackingList()
{
    readTrackedAuctions();
    fillGrid();
    if (m_table.isEmpty()) {
        m_writer->cancel();
        m_ui.brwTracking->navigate(emptyListAddress());
        return;
    }
    const QString html = trackingPageText();
    m_writer->write(updatingAddress(), [html] { return html; });
}

void AuctionTracker::selectRow(int row)
{
    QTableWidget* grid = m_ui.flexGridAuctionTrack;
    if (row < 0 || row >= grid->rowCount())
        return;
    grid->setCurrentCell(row, 0);
    grid->clearSelection();
    grid->setRangeSelected(QTableWidgetSelectionRange(row, 0, row, ColumnCount - 1), true);
}

NavigationDecision AuctionTracker::brwTracking_BeforeNavigate2(
    const QString& address, bool topLevel)
{
    if (!topLevel || address.contains(QLatin1String("about:"), Qt::CaseInsensitive)
        || address.startsWith(QLatin1String("data:"), Qt::CaseInsensitive))
        return NavigationDecision::Accept;
    // The page's links are addresses from the store.
    if (!WebAddress::acceptOnlyWebPage(address, this))
        return NavigationDecision::Cancel;
    m_ui.SSTab2->setCurrentIndex(0);
    m_ui.brwAuctionItem[0]->navigate(address);
    m_ui.currentAuctionURL = address;
    return NavigationDecision::Cancel;
}

void AuctionTracker::cmdDeleteTrkAuction_Click()
{
    m_ui.brwTracking->readDocument([this](const DocumentSnapshot& document) {
        if (document.activeTag.toLower() != QLatin1String("a"))
            return;
        bool ok = false;
        const int trackId = document.activeName.mid(2).toInt(&ok);
        if (!ok)
            return;
        if (const StoreResult<void> deleted = m_store.DB_DeleteTrackedAuction(trackId); !deleted)
            reportStoreError(deleted.error());
        GUI_updateTrackingList();
    });
}

void AuctionTracker::flexGridAuctionTrack_MouseDown(int x)
{
    QTableWidget* grid = m_ui.flexGridAuctionTrack;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int sum = 0;
    for (int c = 0; c <= ColUrl; ++c) {
        sum += grid->columnWidth(c);
        if (sum > x) {
            const int row = qMax(grid->currentRow(), 0);
            grid->selectionModel()->setCurrentIndex(
                grid->model()->index(row, c), QItemSelectionModel::NoUpdate);
            break;
        }
    }
    sortGrid();
    QApplication::restoreOverrideCursor();
}

void AuctionTracker::sortGrid()
{
    QTableWidget* grid = m_ui.flexGridAuctionTrack;
    const int current = grid->currentColumn();
    if (current < ColTrackDate || current > ColEndDate)
        return;
    m_lastSortColumn = current;
    int keyColumn = current;
    SortOrder order;
    switch (current) {
    case ColTrackDate:
        keyColumn = ColTrackDateKey;
        order = m_sortMemory[current] == NumericAscending ? NumericDescending : NumericAscending;
        break;
    case ColTitle:
        order = m_sortMemory[current] == GenericAscending ? GenericDescending : GenericAscending;
        break;
    case ColItemNumber:
        order = m_sortMemory[current] == NumericAscending ? NumericDescending : NumericAscending;
        break;
    default:
        keyColumn = ColEndDateKey;
        order = m_sortMemory[current] == NumericAscending ? NumericDescending : NumericAscending;
        break;
    }

    // Whole rows move, keyed on the one column.
    const int rows = grid->rowCount();
    struct Row {
        QList<QTableWidgetItem*> items;
        QString key;
        double number = 0;
        bool isNumber = false;
    };
    QVector<Row> all(rows);
    for (int r = 0; r < rows; ++r) {
        Row& row = all[r];
        for (int c = 0; c < ColumnCount; ++c)
            row.items << grid->takeItem(r, c);
        row.key = row.items.at(keyColumn) ? row.items.at(keyColumn)->text() : QString();
        row.number = QLocale::c().toDouble(row.key.trimmed(), &row.isNumber);
        if (order >= NumericAscending && !row.isNumber)
            row.number = numberOf(row.key);
    }
    const bool descending = order == GenericDescending || order == NumericDescending;
    const bool numeric = order >= NumericAscending;
    std::stable_sort(all.begin(), all.end(), [&](const Row& a, const Row& b) {
        int cmp;
        if (numeric || (a.isNumber && b.isNumber))
            cmp = a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
        else
            cmp = a.key.compare(b.key, Qt::CaseInsensitive);
        return descending ? cmp > 0 : cmp < 0;
    });
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < ColumnCount; ++c)
            if (QTableWidgetItem* item = all.at(r).items.at(c))
                grid->setItem(r, c, item);
    }
    if (keyColumn != current)
        grid->selectionModel()->setCurrentIndex(
            grid->model()->index(qMax(grid->currentRow(), 0), keyColumn),
            QItemSelectionModel::NoUpdate);
    m_sortMemory[current] = short(order);
}

void AuctionTracker::flexGridAuctionTrack_KeyUp(int keyCode)
{
    if (keyCode == DeleteKeyCode)
        cmdDeleteAuction_Click();
}

void AuctionTracker::cmdDeleteAuction_Click()
{
    QTableWidget* grid = m_ui.flexGridAuctionTrack;
    if (m_table.isEmpty())
        return;
    const int row = qMax(grid->currentRow(), 0);
    QTableWidgetItem* idItem = grid->item(row, ColTrackId);
    if (!idItem)
        return;
    if (const StoreResult<void> deleted = m_store.DB_DeleteTrackedAuction(idItem->text().toInt());
        !deleted)
        reportStoreError(deleted.error());
    GUI_updateTrackingList();
    selectRow(row < grid->rowCount() ? row : grid->rowCount() - 1);
    // Two presses on the last sorted column: the order from before the deletion comes back.
    for (int i = 0; i < 2; ++i) {
        grid->selectionModel()->setCurrentIndex(
            grid->model()->index(qMax(grid->currentRow(), 0), m_lastSortColumn),
            QItemSelectionModel::NoUpdate);
        sortGrid();
    }
}

void AuctionTracker::cmdViewAuction_Click()
{
    if (m_table.isEmpty())
        return;
    setViewPicture(2);
    QTableWidget* grid = m_ui.flexGridAuctionTrack;
    QTableWidgetItem* url = grid->item(qMax(grid->currentRow(), 0), ColUrl);
    if (!url)
        return;
    // An address from the store opens only as a web page.
    if (!WebAddress::isWebPage(url->text())) {
        WebAddress::tellNotOpened(url->text());
        return;
    }
    m_ui.brwAuctionItem[0]->navigate(url->text());
    m_ui.currentAuctionURL = url->text();
}

void AuctionTracker::flexGridAuctionTrack_DblClick()
{
    cmdViewAuction_Click();
    m_doubleClicked = true;
    setViewPicture(2);
}

void AuctionTracker::flexGridAuctionTrack_Click()
{
    if (m_doubleClicked) {
        m_doubleClicked = false;
        setViewPicture(2);
        return;
    }
    setViewPicture(1);
}

bool AuctionTracker::eventFilter(QObject* watched, QEvent* event)
{
    QTableWidget* grid = m_ui.flexGridAuctionTrack;
    if (watched == m_headerViewport && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        flexGridAuctionTrack_MouseDown(
            qRound(press->position().x()) + grid->horizontalHeader()->offset());
        return true; // the header neither selects nor resizes, as the old grid's did not
    }
    if (watched == m_gridViewport && event->type() == QEvent::MouseButtonRelease
        && m_doubleClicked) {
        // Qt sends no click for the release that ends a double-click; the old grid did.
        flexGridAuctionTrack_Click();
    } else if (watched == grid && event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat() && key->key() == Qt::Key_Delete)
            flexGridAuctionTrack_KeyUp(DeleteKeyCode);
    } else if (watched == grid && event->type() == QEvent::Resize) {
        setColumnWidths();
    }
    return QObject::eventFilter(watched, event);
}
