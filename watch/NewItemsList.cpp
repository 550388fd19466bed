// SPDX-License-Identifier: GPL-3.0-or-later
#include "watch/NewItemsList.h"

#include "manage/StoreErrorMessage.h"
#include "store/StoreError.h"

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// Shows the store's new items in a list and takes them off once they are opened or marked seen.
// refresh() copies the items from the store into m_items and builds one row for each in the same
// order, so a row number is also an index into m_items. openRow() and markAllSeen() change the
// store first, then refresh, then emit their signals. Without a store the list is empty, the hint
// is shown and the button is disabled, which is the state the constructor sets up.
NewItemsList::NewItemsList(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("pageNewItems"));
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("lstNewItems"));
    m_list->setAccessibleName(tr("New auctions of watched groups"));
    m_list->setHeaderLabels({ tr("Title"), tr("Phrase"), tr("Found") });
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_list->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_list->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    m_empty = new QLabel(tr("Nothing new. Tick \"Watch this group\" on the Multiple Search tab to "
                            "have a group's searches re-run in the background."),
        this);
    m_empty->setObjectName(QStringLiteral("lblNoNewItems"));
    m_empty->setWordWrap(true);
    m_markAll = new QPushButton(tr("Mark All as Seen"), this);
    m_markAll->setObjectName(QStringLiteral("cmdMarkAllSeen"));
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(m_empty);
    box->addWidget(m_list, 1);
    box->addWidget(m_markAll, 0, Qt::AlignLeft);
    connect(m_list, &QTreeWidget::itemActivated, this,
        [this](QTreeWidgetItem* item) { openRow(m_list->indexOfTopLevelItem(item)); });
    connect(m_markAll, &QPushButton::clicked, this, &NewItemsList::markAllSeen);
    refresh();
}

// The store is not owned and is used at each later refresh, so it must outlive its use here. Null
// is allowed and empties the list.
void NewItemsList::setStore(WatchStore* store)
{
    m_store = store;
    refresh();
}

void NewItemsList::refresh()
{
    m_items = m_store ? m_store->newItems() : QVector<SeenItem>();
    m_list->clear();
    QList<QTreeWidgetItem*> rows;
    rows.reserve(m_items.size());
    const QLocale locale;
    // Rows must keep the order of m_items, because openRow() looks items up by row number; sorting
    // the widget alone would open the wrong auction. An item without a title shows its number
    // instead.
    for (const SeenItem& item : std::as_const(m_items)) {
        // Text cells: the site's titles are shown as plain text.
        auto* row = new QTreeWidgetItem({ item.title.isEmpty() ? item.itemNumber : item.title,
            item.phrase, locale.toString(item.firstSeen, QLocale::ShortFormat) });
        row->setToolTip(0, item.title);
        rows.append(row);
    }
    m_list->addTopLevelItems(rows);
    m_empty->setVisible(m_items.isEmpty());
    m_markAll->setEnabled(!m_items.isEmpty());
    // Sent at every refresh, even when the number is the same as before.
    emit countChanged(int(m_items.size()));
}

void NewItemsList::openRow(int row)
{
    // Also catches the -1 that indexOfTopLevelItem() gives for an item that is not a top-level
    // row.
    if (row < 0 || row >= m_items.size())
        return;
    // A copy, not a reference: refresh() below replaces m_items, and the address and title are
    // still needed after it.
    const SeenItem item = m_items.at(row);
    if (m_store) {
        // Not being able to note it costs only that the item stays listed.
        m_store->markSeen(item.phraseId, item.itemNumber);
    }
    refresh();
    emit seenChanged();
    emit auctionWanted(item.address, item.title);
}

void NewItemsList::markAllSeen()
{
    if (!m_store)
        return;
    if (const StoreResult<void> done = m_store->markAllSeen(); !done)
        reportStoreError(done.error());
    // Runs after a failure too, so the list shows what the store really holds.
    refresh();
    emit seenChanged();
}
