// SPDX-License-Identifier: GPL-3.0-or-later
#include "browse/AuctionTracker.h"

#include "browse/AuctionAlert.h"
#include "browse/DesktopNotifier.h"
#include "browse/ViewTrackControls.h"
#include "browse/WrittenPage.h"
#include "manage/StoreErrorMessage.h"
#include "query/AuctionTitleParser.h"
#include "query/GeneralDate.h"
#include "query/Mod_bwn1_Search_ebay.h"
#include "query/SiteConfig.h"
#include "query/SiteTimeZones.h"
#include "shell/Dialogs.h"
#include "shell/ProgramInfo.h"
#include "shell/ShellResources.h"
#include "shell/WebAddress.h"
#include "shell/WebBrowser.h"
#include "store/Mod_bwn1_Database.h"

#include <QAction>
#include <QApplication>
#include <QDBusConnection>
#include <QHeaderView>
#include <QLocale>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QStyleOptionHeader>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

namespace {

constexpr int MaxTextLength = 255;

bool isNumeric(const QString& text)
{
    bool ok = false;
    QLocale::c().toDouble(text.trimmed(), &ok);
    return ok;
}

}

AuctionTracker::AuctionTracker(
    ViewTrackControls& ui, const SiteConfig& site, Mod_bwn1_Database& store, QObject* parent)
    : QObject(parent)
    , m_ui(ui)
    , m_site(site)
    , m_store(store)
    , m_writer(new PageWriter(ui.brwTracking, this))
    , m_model(new TrackedAuctionModel(this))
    , m_alert(new AuctionAlert(this))
    , m_clockTimer(new QTimer(this))
{
    QTableView* grid = ui.flexGridAuctionTrack;
    grid->setModel(m_model);
    grid->setColumnHidden(ColItemNumber, true);
    QHeaderView* header = grid->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    // The title takes what the other columns leave; they take shares of the table's width.
    header->setSectionResizeMode(ColTitle, QHeaderView::Stretch);
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(1);
    fitColumns();
    // The end's heading names local or site time, whichever the dates are shown in.
    connect(m_model, &QAbstractItemModel::headerDataChanged, this, &AuctionTracker::fitColumns);
    connect(m_model, &QAbstractItemModel::modelReset, this, &AuctionTracker::fitColumns);
    connect(header, &QHeaderView::sectionClicked, this,
        &AuctionTracker::flexGridAuctionTrack_HeaderClicked);
    // Queued: the table is filled again, which must not happen while its editor closes.
    connect(m_model, &TrackedAuctionModel::endTyped, this, &AuctionTracker::setTypedEnd,
        Qt::QueuedConnection);

    // Kept as a plain pointer: the filter sees events of a grid being destroyed, when asking the
    // grid for its parts is no longer safe.
    m_gridViewport = grid->viewport();
    m_gridViewport->installEventFilter(this);

    // Delete on the table itself, not in the editor of an end; held down it removes one row.
    auto* deleteKey = new QAction(tr("Delete"), grid);
    deleteKey->setObjectName(QStringLiteral("actDeleteAuction"));
    deleteKey->setShortcut(QKeySequence::Delete);
    deleteKey->setShortcutContext(Qt::WidgetShortcut);
    deleteKey->setAutoRepeat(false);
    grid->addAction(deleteKey);
    connect(deleteKey, &QAction::triggered, this, &AuctionTracker::cmdDeleteAuction_Click);

    connect(m_alert, &AuctionAlert::auctionActivated, this, &AuctionTracker::openAlertedAuction);
    m_ownNotifier = new DesktopNotifier(QDBusConnection::sessionBus(), this);
    m_alert->setNotifier(m_ownNotifier);
    m_clockTimer->setInterval(1000);
    connect(m_clockTimer, &QTimer::timeout, this, &AuctionTracker::tick);
    m_clockTimer->start();
}

AuctionTracker::~AuctionTracker() = default;

QString AuctionTracker::emptyListAddress()
{
    return QStringLiteral("about:<font face=arial size=2 color=gray>%1</font>")
        .arg(tr("No auctions being tracked.").toHtmlEscaped());
}

QString AuctionTracker::updatingAddress()
{
    return QStringLiteral("about:<font face=arial size=2 color=gray>%1</font>")
        .arg(tr("Updating auction tracking list ...").toHtmlEscaped());
}

void AuctionTracker::setViewPicture(int number)
{
    m_viewPicture = number;
    m_ui.cmdViewAuction->setIcon(ShellResources::viewAuctionPicture(number));
}

void AuctionTracker::setClock(TrackedAuctionModel::Clock clock)
{
    m_model->setClock(std::move(clock));
}

void AuctionTracker::setAlertMinutes(int minutes)
{
    m_alert->setMinutes(minutes);
    m_model->setAlertMinutes(m_alert->minutes());
    tick();
}

int AuctionTracker::alertMinutes() const
{
    return m_alert->minutes();
}

void AuctionTracker::setNotifier(AlertNotifier* notifier)
{
    m_alert->setNotifier(notifier ? notifier : m_ownNotifier);
}

void AuctionTracker::tick()
{
    m_alert->check(*m_model);
    QTableView* grid = m_ui.flexGridAuctionTrack;
    if (!grid->isVisible() || m_model->rowCount() == 0)
        return;
    // Only the rows in view are asked again.
    const int first = qMax(0, grid->rowAt(0));
    int last = grid->rowAt(grid->viewport()->height() - 1);
    if (last < 0)
        last = m_model->rowCount() - 1;
    m_model->timeLeftChanged(first, last);
}

void AuctionTracker::cmdTrackAuction_Click()
{
    cmdAddAuction_Click();
}

void AuctionTracker::cmdAddAuction_Click()
{
    // The tab's page is hidden while another main tab is selected.
    if (m_ui.page->isHidden()) {
        Dialogs::message(tr("Auctions can only be saved from the Auction Browser & Tracker tab"),
            tr("Auction Not Saved"), Dialogs::Icon::Information);
        return;
    }
    const int tab = m_ui.SSTab2->currentIndex();
    WebBrowser* source = m_ui.brwAuctionItem[tab >= 0 && tab <= 2 ? tab : 0];
    const QString pageTitle = source->locationName();
    QString address = source->locationURL();
    if (!Dialogs::askYesNo(tr("Track this auction?\r\n%1").arg(pageTitle), tr("Track eBay Auction"),
            Dialogs::Icon::Question, Dialogs::Answer::No))
        return;

    m_ui.SSTab3->setCurrentIndex(1);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int hash = address.indexOf(QLatin1Char('#'));
    if (hash >= 0)
        address.truncate(hash);
    m_ui.flexGridAuctionTrack->viewport()->update();
    setViewPicture(1);

    if (!pageTitle.contains(QLatin1String("about:blank"), Qt::CaseInsensitive)) {
        const ParsedTitle parsed = Mod_bwn1_Search_ebay::Func_ParseAuctionTitle(
            m_site, m_countryCode, pageTitle, address);
        const QDateTime trackDate(QDate::currentDate(), QTime(0, 0));
        QString itemNumber = isNumeric(parsed.itemNumber) ? parsed.itemNumber : QString();
        QString title = parsed.title.isEmpty() ? pageTitle : parsed.title;
        title.truncate(MaxTextLength);
        itemNumber.truncate(MaxTextLength);
        TrackedAuction auction { 0, trackDate, title, address, itemNumber, parsed.endTime };
        auction.endUtcOffset = parsed.endUtcOffset;
        const StoreResult<qint32> added = m_store.DB_AddTrackedAuction(auction);
        if (!added)
            reportStoreError(added.error());
        GUI_updateTrackingList();
        // The new auction is the row the user sees selected.
        if (added)
            selectRow(m_model->rowOfTrackId(added.value()));
    }
    QApplication::restoreOverrideCursor();
}

void AuctionTracker::setCountryCode(const QString& code)
{
    m_countryCode = code;
}

void AuctionTracker::setTypedEnd(qint32 trackId, const QString& text)
{
    const QDateTime typed = AuctionTitleParser::readDateTime(text);
    if (!typed.isValid()) {
        Dialogs::message(tr("\"%1\" is not a date and time.\r\n\r\nType the end in your computer's "
                            "time, for example %2.")
                             .arg(text, GeneralDate().text(QDateTime::currentDateTime())),
            tr("End Time Not Saved"), Dialogs::Icon::Warning);
        return;
    }
    // Typed in the computer's own time: its zone is the end's zone.
    const QDateTime local(typed.date(), typed.time(), Qt::LocalTime);
    const StoreResult<void> saved
        = m_store.DB_SetTrackedAuctionEnd(trackId, local, local.offsetFromUtc() / 60);
    if (!saved)
        reportStoreError(saved.error());
    GUI_updateTrackingList();
    selectRow(m_model->rowOfTrackId(trackId));
}

void AuctionTracker::readTrackedAuctions()
{
    m_table = m_store.DB_GetTrackedAuctions();
}

void AuctionTracker::fillModel()
{
    m_model->setAuctions(m_table, m_store.keepsEndOffsets(), m_countryCode, m_site.domains());
}

QString AuctionTracker::trackingPageText() const
{
    QString html;
    html.reserve(256 + m_table.size() * 360);
    html += WrittenPage::linkStyle();
    html += QStringView(u"<hr><table>");
    const GeneralDate dates;
    SiteTimeZones::LocalTimes local;
    const QString ends = tr("Ends:");
    const QString siteTime = tr("Site time:");
    const QString found = tr("Found:");
    // The model holds the rows in store order, as the page lists them.
    const QVector<TrackedAuction>& rows = m_model->auctions();
    for (int i = 0; i < rows.size(); ++i) {
        const TrackedAuction& a = rows.at(i);
        html += QStringView(u"<tr><td valign=top><a name=\"id");
        html += QString::number(a.trackId);
        html += QStringView(u"\" href=\"");
        WrittenPage::appendText(html, a.url);
        html += QStringView(u"\">");
        WrittenPage::appendText(html, a.title);
        html += QStringView(u"</a><br><font face=arial size='2pt'><b>");
        WrittenPage::appendText(html, ends);
        html += QStringView(u" <span title=\"");
        WrittenPage::appendText(html, siteTime);
        html += QLatin1Char(' ');
        WrittenPage::appendText(html, m_model->storeSiteEndText(i, dates));
        html += QStringView(u"\">");
        // A page that named no end waits for the one the user types into the table.
        const QString end = m_model->storeEndText(i, dates, local);
        WrittenPage::appendText(html, end.isEmpty() ? TrackedAuctionModel::enterEndText() : end);
        html += QStringView(u"</span><br></b>");
        WrittenPage::appendText(html, found);
        html += QLatin1Char(' ');
        WrittenPage::appendText(html, dates.text(a.tracked));
        html += QStringView(u"<br></td></tr>");
    }
    html += QStringView(u"</table><hr>");
    return html;
}

void AuctionTracker::GUI_updateTrackingList()
{
    if (!m_toldUpgradeProblem && !m_store.keepsEndOffsets()
        && !m_store.upgradeProblem().isEmpty()) {
        m_toldUpgradeProblem = true;
        Dialogs::message(m_store.upgradeProblem() + QStringLiteral("\r\n\r\n")
                + tr("End times are shown in the auction site's own time."),
            ProgramInfo::title(), Dialogs::Icon::Warning);
    }
    readTrackedAuctions();
    fillModel();
    m_alert->check(*m_model);
    // The table and the alert need only the rows; the page waits until the tab is first shown,
    // since its first load starts a renderer process.
    m_pageOutdated = true;
    if (m_pageWanted)
        writePage();
}

void AuctionTracker::showPage()
{
    m_pageWanted = true;
    if (m_pageOutdated)
        writePage();
}

void AuctionTracker::writePage()
{
    m_pageOutdated = false;
    if (m_table.isEmpty()) {
        m_writer->cancel();
        m_ui.brwTracking->navigate(emptyListAddress());
        return;
    }
    const QString html = trackingPageText();
    m_writer->write(updatingAddress(), [html] { return html; });
}

int AuctionTracker::currentRow() const
{
    return m_ui.flexGridAuctionTrack->currentIndex().row();
}

void AuctionTracker::selectRow(int row)
{
    QTableView* grid = m_ui.flexGridAuctionTrack;
    if (row < 0 || row >= m_model->rowCount())
        return;
    grid->selectionModel()->setCurrentIndex(m_model->index(row, ColTitle),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    grid->scrollTo(m_model->index(row, ColTitle));
}

bool AuctionTracker::openInAuctionView(const QString& address)
{
    // An address from the store opens only as a web page.
    if (!WebAddress::isWebPage(address)) {
        WebAddress::tellNotOpened(address);
        return false;
    }
    emit auctionWanted(address);
    return true;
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
    emit auctionWanted(address);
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

void AuctionTracker::flexGridAuctionTrack_HeaderClicked(int column)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_sortColumn = column;
    sortGrid();
    QApplication::restoreOverrideCursor();
}

void AuctionTracker::sortGrid()
{
    const int column = m_sortColumn;
    if (column < 0 || column >= TrackedAuctionModel::ColumnCount)
        return;
    const bool generic = column == ColTitle;
    const SortOrder ascending = generic ? GenericAscending : NumericAscending;
    const SortOrder descending = generic ? GenericDescending : NumericDescending;
    const SortOrder order = m_sortMemory[column] == ascending ? descending : ascending;
    m_sortMemory[column] = short(order);
    const Qt::SortOrder qtOrder = order == ascending ? Qt::AscendingOrder : Qt::DescendingOrder;
    m_model->sort(column, qtOrder);
    QHeaderView* header = m_ui.flexGridAuctionTrack->horizontalHeader();
    header->setSortIndicatorShown(true);
    header->setSortIndicator(column, qtOrder);
}

void AuctionTracker::cmdDeleteAuction_Click()
{
    if (m_table.isEmpty())
        return;
    // Only a row the user sees selected is deleted.
    const int row = currentRow();
    if (row < 0 || row >= m_model->rowCount()
        || !m_ui.flexGridAuctionTrack->selectionModel()->isRowSelected(row, QModelIndex()))
        return;
    const qint32 trackId = m_model->auctionAt(row).trackId;
    if (const StoreResult<void> deleted = m_store.DB_DeleteTrackedAuction(trackId); !deleted)
        reportStoreError(deleted.error());
    // The model keeps its sort over the refresh.
    GUI_updateTrackingList();
    selectRow(row < m_model->rowCount() ? row : m_model->rowCount() - 1);
}

void AuctionTracker::cmdViewAuction_Click()
{
    if (m_table.isEmpty())
        return;
    setViewPicture(2);
    const int row = currentRow();
    if (row < 0 || row >= m_model->rowCount())
        return;
    openInAuctionView(m_model->auctionAt(row).url);
}

void AuctionTracker::openAlertedAuction(qint32 trackId)
{
    const int row = m_model->rowOfTrackId(trackId);
    if (row < 0)
        return; // deleted since the alert
    m_ui.SSTab2->setCurrentIndex(0);
    m_ui.SSTab3->setCurrentIndex(1);
    selectRow(row);
    if (openInAuctionView(m_model->auctionAt(row).url)) {
        setViewPicture(2);
        emit alertedAuctionOpened();
    }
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

// Every column as wide as its heading, and what the table has beyond that in shares, as the
// grid's column rule has them, widened for the end in local time and the time left beside it;
// the title has the rest (about a third). A table too narrow for the headings on one line shows
// them on two, and is never narrower than that: no heading is cut, however long it reads in
// the user's language.
void AuctionTracker::fitColumns()
{
    if (m_fittingColumns)
        return; // the headings' change below comes back here
    const QScopedValueRollback<bool> fitting(m_fittingColumns, true);
    QTableView* grid = m_ui.flexGridAuctionTrack;
    const QHeaderView* header = grid->horizontalHeader();
    struct Column {
        int column;
        int share;
        int oneLine = 0; // heading widths
        int twoLines = 0;
    };
    Column columns[]
        = { { ColTrackDate, 18 }, { ColEndDate, 32 }, { ColTimeLeft, 18 }, { ColTitle, 32 } };
    // The title column keeps room for a few words besides its heading.
    const int titleLeast = grid->fontMetrics().averageCharWidth() * 12;
    int oneLine = 0;
    int twoLines = 0;
    for (Column& c : columns) {
        const auto widthOf = [&](const QString& heading) {
            QStyleOptionHeader option;
            option.initFrom(header);
            option.section = c.column;
            option.text = heading;
            const int width = header->style()
                                  ->sizeFromContents(QStyle::CT_HeaderSection, &option, {}, header)
                                  .width();
            return c.column == ColTitle ? qMax(width, titleLeast) : width;
        };
        const QString heading = m_model->heading(c.column);
        c.oneLine = widthOf(heading);
        c.twoLines = widthOf(TrackedAuctionModel::inTwoLines(heading));
        oneLine += c.oneLine;
        twoLines += c.twoLines;
    }
    const int viewport = grid->viewport()->width();
    const bool wrapped = viewport < oneLine;
    m_model->setHeadingsInTwoLines(wrapped);
    grid->setMinimumWidth(twoLines + 2 * grid->frameWidth());
    const int extra = qMax(0, viewport - (wrapped ? twoLines : oneLine));
    for (const Column& c : columns) {
        if (c.column != ColTitle)
            grid->setColumnWidth(
                c.column, (wrapped ? c.twoLines : c.oneLine) + extra * c.share / 100);
    }
}

bool AuctionTracker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_gridViewport && event->type() == QEvent::Resize)
        fitColumns();
    if (watched == m_gridViewport && event->type() == QEvent::MouseButtonRelease
        && m_doubleClicked) {
        // Qt sends no click for the release that ends a double-click; the old grid did.
        flexGridAuctionTrack_Click();
    }
    return QObject::eventFilter(watched, event);
}
