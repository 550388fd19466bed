#pragma once

#include "query/SearchOptions.h"
#include "store/GroupPhrase.h"
#include "store/RecordView.h"
#include "store/StoreResult.h"
#include "store/TrackedAuction.h"

#include <QDateTime>
#include <QStringList>
#include <QVector>

#include <optional>

class QSqlError;

// Old interface: goes when callers move.
// Rows in order (row 0 is the first row), columns 0-based; an empty table stands for "nothing".
using StoreTable = QVector<QStringList>;

// The search store: search groups, search phrases and tracked auctions in the SQLite file
// bwn_auct.mdb. Each write is one transaction and gives back the error that stopped it; the store
// shows nothing itself. Reads give no rows when the store fails.
class Mod_bwn1_Database {
public:
    Mod_bwn1_Database();
    ~Mod_bwn1_Database();
    Mod_bwn1_Database(const Mod_bwn1_Database&) = delete;
    Mod_bwn1_Database& operator=(const Mod_bwn1_Database&) = delete;

    // Opens an existing store file; never creates, empties, repairs or overwrites it. On failure
    // gives a reason naming the file.
    bool open(const QString& path, QString* error);
    void close();
    bool isOpen() const;

    // Group names in the order of adding.
    QStringList searchGroups() const;
    // Adds the name trimmed of spaces; false when nothing is left of it to add.
    StoreResult<bool> addSearchGroup(const QString& name);
    // The new name is taken as given. The group's phrases follow it.
    StoreResult<void> renameSearchGroup(const QString& currentName, const QString& newName);
    // False when no group has the name. The group's phrases go with it.
    StoreResult<bool> deleteSearchGroup(const QString& name);

    // The group's phrases in the order of adding.
    QVector<GroupPhrase> groupPhrases(const QString& group) const;
    // The stored fields of the phrase and its group name; nothing when there is no such phrase.
    std::optional<SearchOptions> searchPhrase(qint32 phraseId) const;
    // Gives the new phrase's id.
    StoreResult<qint32> addSearchPhrase(const SearchOptions& options);
    // Writes the stored fields of the phrase options.phrase_id; its group stays.
    StoreResult<void> updateSearchPhrase(const SearchOptions& options);
    // Only a phrase of the given group is deleted, as the id comes from that group's list.
    StoreResult<void> deleteSearchPhrase(const QString& group, qint32 phraseId);

    // Newest first.
    QVector<TrackedAuction> trackedAuctions() const;
    // Gives the new auction's track id.
    StoreResult<qint32> addTrackedAuction(const TrackedAuction& auction);
    StoreResult<void> deleteTrackedAuction(qint32 trackId);

    // Old interface: goes when callers move.
    // The store opened last in this run, nullptr if none.
    static Mod_bwn1_Database* current();

    // Old interface: goes when callers move.
    RecordView& DataSearchCat() { return m_dataSearchCat; }
    RecordView& DataSearchPhrase() { return m_dataSearchPhrase; }
    RecordView& DataSearchQuery() { return m_dataSearchQuery; }
    RecordView& DataAuctionTrack() { return m_dataAuctionTrack; }

    // Old interface: goes when callers move.
    // These keep the record views up to date and show their errors through Dialogs.
    bool DB_AddSearchGroup(const QString& name);
    bool DB_RenameSearchGroup(const QString& currentName, const QString& newName);
    bool DB_DeleteSearchGroup(const QString& name);
    StoreTable DB_GetGroupPhrases(const QString& name); // {phrase_id, phrase_1}
    void DB_OpenGroupPhraseQuery(const QString& name);
    SearchOptions& DB_GetSearchPhrase(const QString& phraseId, SearchOptions& options);
    bool DB_AddSearchPhrase(const SearchOptions& options);
    bool DB_UpdateSearchPhrase(const SearchOptions& options);
    bool DB_DeleteSearchPhrase(qint32 phraseId);
    // track_id, bookmark_date, Title, URL, item_number, end_date as text; newest first.
    StoreTable DB_GetTrackedAuctions();
    bool DB_AddTrackedAuction(const QDateTime& tracked, const QString& title, const QString& url,
        const QString& itemNumber, const QDateTime& endDate);
    bool DB_DeleteTrackedAuction(qint32 trackId);
    static void DB_ReportError(int errorNumber, int kind);
    // The system's general date: short date, plus the time when it is not midnight.
    static QString generalDateText(const QDateTime& dt);

private:
    struct Transaction;
    static int errorNumber(const QSqlError& error);
    StoreResult<void> deleteAmong(const QString& scopeSql, const QVariantList& scopeValues,
        const QString& table, const QString& keyColumn, qint32 key);
    // Old interface: goes when callers move.
    static void showError(const StoreError& error);
    // The row of the view that holds the key, or -1 after showing why there is none.
    static int shownRow(const RecordView& view, const QString& keyColumn, qint32 key);
    bool viewDeleted(RecordView& view, const StoreResult<void>& result);

    QString m_connectionName;
    RecordView m_dataSearchCat;
    RecordView m_dataSearchPhrase;
    RecordView m_dataSearchQuery;
    RecordView m_dataAuctionTrack;
};
