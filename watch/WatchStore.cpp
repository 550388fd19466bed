// SPDX-License-Identifier: GPL-3.0-or-later
#include "watch/WatchStore.h"

#include "store/Mod_bwn1_Database.h"
#include "store/StoreTransaction.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Keeps the watch settings of the groups and the items seen per phrase in SQLite, on a connection
// that is named here and opened elsewhere. inspect() or upgrade() has to find the schema complete
// before the reading methods query anything; until then they return defaults or empty results.
// Each change runs in a transaction of its own and reports failure as a StoreError.
// recordFindings() is the core: it compares a page's items with the stored ones and returns those
// that are new, which stay marked until one of the mark methods clears them.
const QString StoredDateFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz");

// Dates are stored as local time without an offset, and an invalid date as empty text.
// fromStored() turns that empty text back into an invalid date, which the schedule reads as never
// checked.
QString storedDate(const QDateTime& dt)
{
    return dt.isValid() ? dt.toLocalTime().toString(StoredDateFormat) : QStringLiteral("");
}

QDateTime fromStored(const QVariant& value)
{
    return QDateTime::fromString(value.toString(), StoredDateFormat);
}

// Qt binds a null QString as SQL NULL, which the NOT NULL columns would refuse. Empty text is
// stored in its place.
QString notNull(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

struct Column {
    const char* name;
    const char* definition;
};

const Column GroupColumns[] = {
    { "watch_enabled", "INTEGER NOT NULL DEFAULT 0" },
    { "watch_minutes", "INTEGER NOT NULL DEFAULT 30" },
    { "watch_last_run", "TEXT NOT NULL DEFAULT ''" },
    { "watch_state", "TEXT NOT NULL DEFAULT ''" },
    { "watch_stopped", "INTEGER NOT NULL DEFAULT 0" },
};

// The rows follow their phrase when it is deleted, also by programs that know nothing of them.
const char* const PhraseTableSql
    = "CREATE TABLE IF NOT EXISTS watch_phrase ("
      " phrase_id INTEGER PRIMARY KEY REFERENCES search_Phrase (phrase_id) ON DELETE CASCADE,"
      " address TEXT NOT NULL DEFAULT '',"
      " runs INTEGER NOT NULL DEFAULT 0)";
const char* const SeenTableSql
    = "CREATE TABLE IF NOT EXISTS watch_seen ("
      " phrase_id INTEGER NOT NULL REFERENCES search_Phrase (phrase_id) ON DELETE CASCADE,"
      " item_number TEXT NOT NULL,"
      " title TEXT NOT NULL DEFAULT '',"
      " address TEXT NOT NULL DEFAULT '',"
      " first_seen TEXT NOT NULL DEFAULT '',"
      " last_run INTEGER NOT NULL DEFAULT 0,"
      " is_new INTEGER NOT NULL DEFAULT 0,"
      " PRIMARY KEY (phrase_id, item_number))";

// Every error the store gives is one of the "change record" kind for the caller.
StoreError failure(const QSqlError& error)
{
    // SQLite's own code is kept when there is one. Without it, as when work was cancelled and no
    // statement failed, -1 stands in so that the error never carries 0.
    const int native = error.nativeErrorCode().toInt();
    return { native != 0 ? native : -1, StoreErrorKind::ChangeRecord };
}

GroupWatch groupFrom(const QSqlQuery& q)
{
    GroupWatch w;
    w.group = q.value(0).toString();
    w.enabled = q.value(1).toInt() != 0;
    // The lower limit is applied when reading as well, so a smaller value put into the store by
    // other means cannot make a group run more often than allowed.
    w.minutes = qMax(GroupWatch::MinMinutes, q.value(2).toInt());
    w.lastRun = fromStored(q.value(3));
    w.state = q.value(4).toString();
    w.stopped = q.value(5).toInt() != 0;
    return w;
}

const QString GroupWatchSql = QStringLiteral(
    "SELECT category_name, watch_enabled, watch_minutes, watch_last_run, watch_state, "
    "watch_stopped FROM search_category");

const QString SeenItemSql = QStringLiteral(
    "SELECT s.phrase_id, p.phrase_1, p.category_name, s.item_number, s.title, s.address, "
    "s.first_seen FROM watch_seen s JOIN search_Phrase p ON p.phrase_id = s.phrase_id ");

SeenItem seenFrom(const QSqlQuery& q)
{
    return { q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(),
        q.value(3).toString(), q.value(4).toString(), q.value(5).toString(),
        fromStored(q.value(6)) };
}

}

WatchStore::WatchStore(Mod_bwn1_Database& store)
    : m_connection(store.connectionName())
{
}

WatchStore::WatchStore(const QString& connectionName)
    : m_connection(connectionName)
{
}

// Only looks and changes nothing. The result is remembered in m_available, so a schema changed
// afterwards by others is noticed at the next call.
bool WatchStore::inspect()
{
    m_available = missingSchema(connection()).isEmpty();
    return m_available;
}

bool WatchStore::upgrade(QString* problem)
{
    m_available = false;
    const QStringList missing = missingSchema(connection());
    if (missing.isEmpty()) {
        m_available = true;
        return true;
    }
    // Asked for by a click: a store another program holds is not waited for.
    QSqlDatabase db = QSqlDatabase::database(connection(), false);
    QVariant busyTimeout;
    {
        // The query is closed at the end of this block, before the setting is changed. If the old
        // value cannot be read, busyTimeout stays invalid and nothing is restored below.
        QSqlQuery wait(db);
        if (wait.exec(QStringLiteral("PRAGMA busy_timeout")) && wait.next())
            busyTimeout = wait.value(0);
    }
    QSqlQuery(db).exec(QStringLiteral("PRAGMA busy_timeout = 0"));
    QSqlError error;
    {
        StoreTransaction t(connection());
        // All missing parts are added in one transaction: after the first failure the remaining
        // statements are skipped and nothing is committed, so the store is not left with half of
        // the columns.
        bool done = t.active;
        for (const QString& sql : missing) {
            if (done)
                done = t.exec(sql, {});
        }
        m_available = done && t.commit();
        // The error is copied out before the transaction object goes, as the message is built
        // after this block.
        error = t.error;
    }
    // The connection's own wait again, as its owner set it.
    if (busyTimeout.isValid())
        QSqlQuery(db).exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(busyTimeout.toInt()));
    if (!m_available && problem)
        *problem = QCoreApplication::translate(
            "WatchStore", "The search store could not be updated to keep watched searches: %1")
                       .arg(error.text());
    return m_available;
}

// Returns the statements that would complete the schema, so an empty list means it is complete.
// With two of the five columns present and no watch table, it gives three ALTER TABLE and two
// CREATE TABLE statements. Names are compared in lower case, since SQLite ignores their case.
QStringList WatchStore::missingSchema(const QString& connectionName)
{
    QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    QStringList have;
    {
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("SELECT name FROM pragma_table_info('search_category')"))) {
            while (q.next())
                have.append(q.value(0).toString().toLower());
        }
    }
    QStringList tables;
    {
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("SELECT lower(name) FROM sqlite_master WHERE type = 'table'"))) {
            while (q.next())
                tables.append(q.value(0).toString());
        }
    }
    QStringList missing;
    for (const Column& c : GroupColumns) {
        if (!have.contains(QLatin1String(c.name)))
            missing.append(QStringLiteral("ALTER TABLE search_category ADD COLUMN %1 %2")
                               .arg(QLatin1String(c.name), QLatin1String(c.definition)));
    }
    if (!tables.contains(QStringLiteral("watch_phrase")))
        missing.append(QLatin1String(PhraseTableSql));
    if (!tables.contains(QStringLiteral("watch_seen")))
        missing.append(QLatin1String(SeenTableSql));
    return missing;
}

// An unknown group, a failed query or a store without the watch data all give the default settings
// under the requested name. A caller cannot tell these cases apart.
GroupWatch WatchStore::groupWatch(const QString& group) const
{
    GroupWatch w;
    w.group = group;
    if (!m_available)
        return w;
    QSqlQuery q(QSqlDatabase::database(connection(), false));
    q.prepare(GroupWatchSql + QStringLiteral(" WHERE category_name = ?"));
    q.addBindValue(group);
    if (q.exec() && q.next())
        w = groupFrom(q);
    return w;
}

// Stopped groups are included, as only watch_enabled is tested; the schedule has to leave them out
// itself. The row order keeps the sequence the same from one look to the next.
QVector<GroupWatch> WatchStore::watchedGroups() const
{
    QVector<GroupWatch> groups;
    if (!m_available)
        return groups;
    QSqlQuery q(QSqlDatabase::database(connection(), false));
    q.setForwardOnly(true);
    if (!q.exec(GroupWatchSql + QStringLiteral(" WHERE watch_enabled != 0 ORDER BY rowid")))
        return groups;
    while (q.next())
        groups.append(groupFrom(q));
    return groups;
}

StoreResult<void> WatchStore::setWatching(const QString& group, bool enabled, int minutes)
{
    // With watching on, the CASE keeps watch_stopped, so a new interval alone does not resume a
    // stopped group. Turning watching off clears the flag, and the group is free when it is turned
    // on again.
    StoreTransaction t(connection());
    // Turning watching on again resumes a group stopped by a sign-in page.
    if (!t.active
        || !t.exec(QStringLiteral("UPDATE search_category SET watch_enabled = ?, watch_minutes = "
                                  "?, watch_stopped = CASE WHEN ? THEN watch_stopped ELSE 0 END "
                                  "WHERE category_name = ?"),
            { enabled ? 1 : 0, qMax(int(GroupWatch::MinMinutes), minutes), enabled ? 1 : 0, group })
        || !t.commit())
        return failure(t.error);
    return {};
}

// Sets the last run time together with the state, for a check that was completed. The interval is
// counted from this time after a restart. A group that no longer exists matches no row and still
// counts as success.
StoreResult<void> WatchStore::setRunState(
    const QString& group, const QDateTime& lastRun, const QString& state, bool stopped)
{
    StoreTransaction t(connection());
    if (!t.active
        || !t.exec(QStringLiteral("UPDATE search_category SET watch_last_run = ?, watch_state = ?, "
                                  "watch_stopped = ? WHERE category_name = ?"),
            { storedDate(lastRun), notNull(state), stopped ? 1 : 0, group })
        || !t.commit())
        return failure(t.error);
    return {};
}

// Leaves watch_last_run alone, unlike setRunState(): after an error the group still counts as last
// checked when a run really ended.
StoreResult<void> WatchStore::setState(const QString& group, const QString& state, bool stopped)
{
    StoreTransaction t(connection());
    if (!t.active
        || !t.exec(QStringLiteral("UPDATE search_category SET watch_state = ?, watch_stopped = ? "
                                  "WHERE category_name = ?"),
            { notNull(state), stopped ? 1 : 0, group })
        || !t.commit())
        return failure(t.error);
    return {};
}

// Everything for one page happens in a single transaction: the phrase's run number, the items and
// the trimming are kept together or not at all. Items are returned only after the commit, so
// nothing is announced that the store does not hold. An empty list is a success without news.
StoreResult<QVector<SeenItem>> WatchStore::recordFindings(
    qint32 phraseId, const QString& address, const QVector<FoundItem>& items, const QDateTime& when)
{
    QVector<SeenItem> added;
    StoreTransaction t(connection());
    if (!t.active)
        return failure(t.error);
    QString phraseText;
    QString group;
    {
        QSqlQuery q(t.db);
        if (!t.exec(q,
                QStringLiteral(
                    "SELECT phrase_1, category_name FROM search_Phrase WHERE phrase_id = ?"),
                { phraseId }))
            return failure(t.error);
        // A phrase deleted during the run has nothing to keep.
        if (!q.next())
            return added;
        phraseText = q.value(0).toString();
        group = q.value(1).toString();
    }
    // A phrase without a row in watch_phrase is on its first run and learns too: its items are
    // stored as already seen, so a newly watched group does not report its whole first page.
    bool learning = true;
    qint64 runs = 0;
    {
        QSqlQuery q(t.db);
        if (!t.exec(q, QStringLiteral("SELECT address, runs FROM watch_phrase WHERE phrase_id = ?"),
                { phraseId }))
            return failure(t.error);
        if (q.next()) {
            // The address stands for the search. Any difference in it, such as another country or
            // another option, counts as a new search.
            learning = q.value(0).toString() != address;
            runs = q.value(1).toLongLong();
        }
    }
    // A changed search starts over: what the old one saw says nothing about the new one.
    if (learning) {
        runs = 0;
        if (!t.exec(QStringLiteral("DELETE FROM watch_seen WHERE phrase_id = ?"), { phraseId }))
            return failure(t.error);
    }
    // The run number serves as the time of last sight: items on this page get the new number and
    // the others keep theirs. An item seen in run 7 but not in run 8 is thus forgotten before
    // those of run 8.
    ++runs;
    if (!t.exec(QStringLiteral("INSERT OR REPLACE INTO watch_phrase (phrase_id, address, runs) "
                               "VALUES (?, ?, ?)"),
            { phraseId, notNull(address), runs }))
        return failure(t.error);

    // Both statements are prepared once and run with new values for each item, which saves parsing
    // the SQL again for every link on the page.
    QSqlQuery touch(t.db);
    QSqlQuery insert(t.db);
    if (!touch.prepare(QStringLiteral("UPDATE watch_seen SET last_run = ? WHERE phrase_id = ? AND "
                                      "item_number = ?"))
        || !insert.prepare(QStringLiteral(
            "INSERT INTO watch_seen (phrase_id, item_number, title, address, first_seen, "
            "last_run, is_new) VALUES (?, ?, ?, ?, ?, ?, ?)"))) {
        t.error = touch.lastError().isValid() ? touch.lastError() : insert.lastError();
        return failure(t.error);
    }
    const QString seenAt = storedDate(when);
    QSet<QString> taken;
    for (const FoundItem& item : items) {
        if (cancelled())
            return failure(t.error); // rolled back: nothing of the page is kept
        // A page often links the same item several times, from its picture and its title for
        // example. Only the first link counts; a link without an item number cannot be compared
        // and is passed over.
        if (item.itemNumber.isEmpty() || taken.contains(item.itemNumber))
            continue;
        taken.insert(item.itemNumber);
        if (!t.run(touch, { runs, phraseId, item.itemNumber }))
            return failure(t.error);
        // The update doubles as the test for a known item: a changed row means it was there. Its
        // is_new mark is not touched, so an item the user has not looked at stays new when it is
        // found again.
        if (touch.numRowsAffected() > 0)
            continue;
        if (!t.run(insert,
                { phraseId, item.itemNumber, notNull(item.title.left(255)), notNull(item.address),
                    seenAt, runs, learning ? 0 : 1 }))
            return failure(t.error);
        // The title is cut to 255 characters here as in the insert, so that the announced item and
        // the stored one read the same.
        if (!learning)
            added.append({ phraseId, phraseText, group, item.itemNumber, item.title.left(255),
                item.address, when });
    }
    // The store keeps a bounded number per phrase: the least recently seen go first.
    if (!t.exec(QStringLiteral("DELETE FROM watch_seen WHERE rowid IN (SELECT rowid FROM "
                               "watch_seen WHERE phrase_id = ? ORDER BY last_run DESC, rowid "
                               "DESC LIMIT -1 OFFSET ?)"),
            { phraseId, m_seenBound }))
        return failure(t.error);
    if (!t.commit())
        return failure(t.error);
    // What was forgotten at once (more new items than the bound) is not reported as new.
    if (added.size() > m_seenBound)
        added.remove(m_seenBound, added.size() - m_seenBound);
    return added;
}

QVector<SeenItem> WatchStore::newItems() const
{
    QVector<SeenItem> found;
    if (!m_available)
        return found;
    QSqlQuery q(QSqlDatabase::database(connection(), false));
    q.setForwardOnly(true);
    if (!q.exec(SeenItemSql + QStringLiteral("WHERE s.is_new != 0 ORDER BY s.rowid DESC")))
        return found;
    while (q.next())
        found.append(seenFrom(q));
    return found;
}

// Phrases without new items do not appear in the result, so a caller has to read a missing entry
// as zero.
QHash<qint32, int> WatchStore::newCounts(const QString& group) const
{
    QHash<qint32, int> counts;
    if (!m_available)
        return counts;
    QSqlQuery q(QSqlDatabase::database(connection(), false));
    q.prepare(QStringLiteral("SELECT s.phrase_id, count(*) FROM watch_seen s JOIN search_Phrase "
                             "p ON p.phrase_id = s.phrase_id WHERE s.is_new != 0 AND "
                             "p.category_name = ? GROUP BY s.phrase_id"));
    q.addBindValue(group);
    if (!q.exec())
        return counts;
    while (q.next())
        counts.insert(q.value(0).toInt(), q.value(1).toInt());
    return counts;
}

// The names are returned in lower case, so a lookup has to lower its group name first. Names that
// differ only in case become one entry.
QSet<QString> WatchStore::groupsWithNews() const
{
    QSet<QString> groups;
    if (!m_available)
        return groups;
    QSqlQuery q(QSqlDatabase::database(connection(), false));
    if (!q.exec(QStringLiteral("SELECT DISTINCT p.category_name FROM watch_seen s JOIN "
                               "search_Phrase p ON p.phrase_id = s.phrase_id WHERE s.is_new != 0")))
        return groups;
    while (q.next())
        groups.insert(q.value(0).toString().toLower());
    return groups;
}

QSet<QString> WatchStore::newItemNumbers(const QString& group) const
{
    QSet<QString> numbers;
    if (!m_available)
        return numbers;
    QSqlQuery q(QSqlDatabase::database(connection(), false));
    q.prepare(QStringLiteral("SELECT s.item_number FROM watch_seen s JOIN search_Phrase p ON "
                             "p.phrase_id = s.phrase_id WHERE s.is_new != 0 AND p.category_name "
                             "= ?"));
    q.addBindValue(group);
    if (!q.exec())
        return numbers;
    while (q.next())
        numbers.insert(q.value(0).toString());
    return numbers;
}

int WatchStore::seenCount(qint32 phraseId) const
{
    if (!m_available)
        return 0;
    QSqlQuery q(QSqlDatabase::database(connection(), false));
    q.prepare(QStringLiteral("SELECT count(*) FROM watch_seen WHERE phrase_id = ?"));
    q.addBindValue(phraseId);
    return q.exec() && q.next() ? q.value(0).toInt() : 0;
}

// Clears the mark for one phrase only. The same item found by another phrase has a row of its own
// there and stays new.
StoreResult<void> WatchStore::markSeen(qint32 phraseId, const QString& itemNumber)
{
    StoreTransaction t(connection());
    if (!t.active
        || !t.exec(QStringLiteral(
                       "UPDATE watch_seen SET is_new = 0 WHERE phrase_id = ? AND item_number = ?"),
            { phraseId, itemNumber })
        || !t.commit())
        return failure(t.error);
    return {};
}

// Clears the item under every phrase that found it. An item that is unknown or already seen
// changes no row and is no error.
StoreResult<void> WatchStore::markItemSeen(const QString& itemNumber)
{
    StoreTransaction t(connection());
    if (!t.active
        || !t.exec(QStringLiteral("UPDATE watch_seen SET is_new = 0 WHERE item_number = ? AND "
                                  "is_new != 0"),
            { itemNumber })
        || !t.commit())
        return failure(t.error);
    return {};
}

// The condition limits the update to rows still marked, so the many items already seen are not
// written again.
StoreResult<void> WatchStore::markAllSeen()
{
    StoreTransaction t(connection());
    if (!t.active
        || !t.exec(QStringLiteral("UPDATE watch_seen SET is_new = 0 WHERE is_new != 0"), {})
        || !t.commit())
        return failure(t.error);
    return {};
}
