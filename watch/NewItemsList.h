// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "watch/WatchStore.h"

#include <QVector>
#include <QWidget>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The "New" list: auctions the watched groups found since the user last looked, with title,
// phrase and when found. Double-click opens the auction; opened items and "Mark All as Seen"
// take items off the list.
class NewItemsList : public QWidget {
    Q_OBJECT
public:
    explicit NewItemsList(QWidget* parent = nullptr);

    void setStore(WatchStore* store);
    // Reads the list again from the store.
    void refresh();
    int count() const { return int(m_items.size()); }
    const QVector<SeenItem>& items() const { return m_items; }

public slots:
    // Opens the entry of the row as a double-click does.
    void openRow(int row);
    void markAllSeen();

signals:
    // The auction is to be opened in the auction view, titled with the item's title.
    void auctionWanted(const QString& address, const QString& title);
    // Items were marked seen: the counts elsewhere change.
    void seenChanged();
    void countChanged(int count);

private:
    QTreeWidget* m_list = nullptr;
    QPushButton* m_markAll = nullptr;
    QLabel* m_empty = nullptr;
    WatchStore* m_store = nullptr;
    QVector<SeenItem> m_items;
};
