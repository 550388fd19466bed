// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "query/SearchOptions.h"
#include "store/GroupPhrase.h"
#include "store/StoreResult.h"
#include "store/TrackedAuction.h"

#include <QDateTime>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <chrono>
#include <optional>

class QSqlError;

// The search store: search groups, search phrases and tracked auctions in the SQLite file
// bwn_auct.mdb. Each write is one transaction and gives back the error that stopped it; the store
// shows nothing itself. Reads give no rows when the store fails.
class Mod_bwn1_Database {
public:
    // How long a write waits for another program holding the store before it gives up.
    static constexpr std::chrono::milliseconds DefaultBusyTimeout { 2000 };

    explicit Mod_bwn1_Database(std::chrono::milliseconds busyTimeout = DefaultBusyTimeout);
    ~Mod_bwn1_Database();
    Mod_bwn1_Database(const Mod_bwn1_Database&) = delete;
    Mod_bwn1_Database& operator=(const Mod_bwn1_Database&) = delete;

    // Opens an existing store file; never creates, empties, repairs or overwrites it. On failure
    // gives a reason naming the file.
    bool open(const QString& path, QString* error);
    void close();
    bool isOpen() const;
    // Whether tracked auctions keep the offset of their end time. A store from before the
    // column is upgraded on open; when that fails (read-only, locked) the store stays as it was
    // and upgradeProblem() tells why.
    bool keepsEndOffsets() const { return m_keepsEndOffsets; }
    QString upgradeProblem() const { return m_upgradeProblem; }
    // The connection of the open store, for the parts that keep their own tables in it.
    QString connectionName() const { return m_connectionName; }

    // Group names in the order of adding.
    QStringList searchGroups() const;
    // Adds the name trimmed of spaces; false when nothing is left of it to add.
    StoreResult<bool> DB_AddSearchGroup(const QString& name);
    // The new name is taken as given. The group's phrases follow it.
    StoreResult<void> DB_RenameSearchGroup(const QString& currentName, const QString& newName);
    // False when no group has the name. The group's phrases go with it.
    StoreResult<bool> DB_DeleteSearchGroup(const QString& name);

    // The group's phrases in the order of adding.
    QVector<GroupPhrase> DB_GetGroupPhrases(const QString& group) const;
    // The stored fields of the phrase and its group name; nothing when there is no such phrase.
    std::optional<SearchOptions> DB_GetSearchPhrase(qint32 phraseId) const;
    // Gives the new phrase's id.
    StoreResult<qint32> DB_AddSearchPhrase(const SearchOptions& options);
    // Writes the stored fields of the phrase options.phrase_id; its group stays.
    StoreResult<void> DB_UpdateSearchPhrase(const SearchOptions& options);
    // Only a phrase of the given group is deleted, as the id comes from that group's list.
    StoreResult<void> DB_DeleteSearchPhrase(const QString& group, qint32 phraseId);

    // Newest first.
    QVector<TrackedAuction> DB_GetTrackedAuctions() const;
    // Gives the new auction's track id.
    StoreResult<qint32> DB_AddTrackedAuction(const TrackedAuction& auction);
    StoreResult<void> DB_DeleteTrackedAuction(qint32 trackId);
    // The end the user typed for an auction whose page named none.
    StoreResult<void> DB_SetTrackedAuctionEnd(
        qint32 trackId, const QDateTime& endDate, std::optional<int> endUtcOffset);

private:
    struct Transaction;
    static int errorNumber(const QSqlError& error);
    StoreResult<void> deleteAmong(const QString& scopeSql, const QVariantList& scopeValues,
        const QString& table, const QString& keyColumn, qint32 key);

    bool upgradeEndOffsets(const QString& shownPath);

    QString m_connectionName;
    std::chrono::milliseconds m_busyTimeout;
    bool m_keepsEndOffsets = false;
    QString m_upgradeProblem;
};
