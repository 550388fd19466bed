// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/StoreResult.h"

#include <QDateTime>
#include <QHash>
#include <QMetaType>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>

class Mod_bwn1_Database;

// How a search group is watched, as the store keeps it with the group.
struct GroupWatch {
    QString group;
    bool enabled = false;
    int minutes = 30;
    QDateTime lastRun; // invalid before the first run
    QString state; // "checked 14:05, 3 new", "site not reached, next try 14:40"
    // The site asked to sign in or for a robot check: no watching until the user runs the
    // group's search.
    bool stopped = false;

    static constexpr int MinMinutes = 10;
    static constexpr int DefaultMinutes = 30;
};

// An auction link read from a result page.
struct FoundItem {
    QString itemNumber; // digits only
    QString title; // plain text as the page shows it
    QString address;
};

// An item a watched phrase has seen, as the New list shows it.
struct SeenItem {
    qint32 phraseId = 0;
    QString phrase;
    QString group;
    QString itemNumber;
    QString title;
    QString address;
    QDateTime firstSeen;
};
Q_DECLARE_METATYPE(SeenItem)

// The watching data in the search store: the watch columns of the groups and, per phrase, the
// items its searches have seen. Works on the store's own connection, or on another connection
// to the same file (the background writer's, in its thread). Stores from before watching are
// upgraded in place (new columns and tables only, so older programs still read them); when
// that fails the store stays as it was and watching is not available.
class WatchStore {
public:
    // Items kept per phrase; the least recently seen are forgotten first.
    static constexpr int DefaultSeenBound = 500;

    explicit WatchStore(Mod_bwn1_Database& store);
    explicit WatchStore(const QString& connectionName);

    // Looks whether the store has the watch data already, without changing it.
    bool inspect();
    // Adds what is missing, in one transaction; false with the reason when it cannot. Done when
    // the user first watches a group, so that a store nobody watches with stays as it was.
    bool upgrade(QString* problem = nullptr);
    bool available() const { return m_available; }
    void setSeenBound(int bound) { m_seenBound = qMax(1, bound); }
    int seenBound() const { return m_seenBound; }

    GroupWatch groupWatch(const QString& group) const;
    QVector<GroupWatch> watchedGroups() const;
    StoreResult<void> setWatching(const QString& group, bool enabled, int minutes);
    StoreResult<void> setRunState(
        const QString& group, const QDateTime& lastRun, const QString& state, bool stopped);
    // The state alone; the last run stays as stored.
    StoreResult<void> setState(const QString& group, const QString& state, bool stopped);

    // The findings of one result page of a phrase, searched at the address. The first run of a
    // phrase (or the first since its search changed) only learns; later an item not seen before
    // is new. Gives the new items. Fails without change when the store is locked or read-only,
    // or when the cancel flag is raised meanwhile.
    StoreResult<QVector<SeenItem>> recordFindings(qint32 phraseId, const QString& address,
        const QVector<FoundItem>& items, const QDateTime& when);
    // Raised from another thread, it makes a write under way give up without change.
    void setCancelFlag(const std::atomic<bool>* cancel) { m_cancel = cancel; }

    // New items (not yet opened nor marked seen), newest first.
    QVector<SeenItem> newItems() const;
    // New items per phrase id of a group.
    QHash<qint32, int> newCounts(const QString& group) const;
    // Groups with at least one new item.
    QSet<QString> groupsWithNews() const;
    // Item numbers new for the group's phrases.
    QSet<QString> newItemNumbers(const QString& group) const;
    int seenCount(qint32 phraseId) const;

    StoreResult<void> markSeen(qint32 phraseId, const QString& itemNumber);
    // The auction was opened, from wherever: no phrase counts it as new any more.
    StoreResult<void> markItemSeen(const QString& itemNumber);
    StoreResult<void> markAllSeen();

private:
    QString connection() const { return m_connection; }
    // The statements that would add what the store lacks.
    static QStringList missingSchema(const QString& connectionName);
    bool cancelled() const { return m_cancel && m_cancel->load(); }

    QString m_connection;
    bool m_available = false;
    int m_seenBound = DefaultSeenBound;
    const std::atomic<bool>* m_cancel = nullptr;
};
