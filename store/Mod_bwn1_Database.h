#pragma once

#include "query/SearchOptions.h"
#include "store/RecordView.h"

#include <QDateTime>
#include <QStringList>
#include <QVector>

#include <memory>

class QSqlError;

// Rows in order (row 0 is the first row), columns 0-based; an empty table stands for "nothing".
using StoreTable = QVector<QStringList>;

// The search store: search groups, search phrases and tracked auctions in the SQLite file
// bwn_auct.mdb, its four record views and every operation on it. Each operation is one
// transaction; store errors are reported to the user and the program goes on.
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
    // The store opened last in this run, nullptr if none.
    static Mod_bwn1_Database* current();

    RecordView& DataSearchCat() { return m_dataSearchCat; }
    RecordView& DataSearchPhrase() { return m_dataSearchPhrase; }
    RecordView& DataSearchQuery() { return m_dataSearchQuery; }
    RecordView& DataAuctionTrack() { return m_dataAuctionTrack; }

    bool DB_AddSearchGroup(const QString& name);
    bool DB_RenameSearchGroup(const QString& currentName, const QString& newName);
    bool DB_DeleteSearchGroup(const QString& name);
    StoreTable DB_GetGroupPhrases(const QString& name); // {phrase_id, phrase_1}
    void DB_OpenGroupPhraseQuery(const QString& name);
    SearchOptions& DB_GetSearchPhrase(const QString& phraseId, SearchOptions& options);
    bool DB_AddSearchPhrase(const SearchOptions& options);
    bool DB_UpdateSearchPhrase(const SearchOptions& options);
    bool DB_DeleteSearchPhrase(qint32 phraseId);
    // track_id, bookmark_date, Title, URL, item_number, end_date; newest first.
    StoreTable DB_GetTrackedAuctions();
    bool DB_AddTrackedAuction(const QDateTime& tracked, const QString& title, const QString& url,
        const QString& itemNumber, const QDateTime& endDate);
    bool DB_DeleteTrackedAuction(qint32 trackId);

    static void DB_ReportError(int errorNumber, int kind);
    // The system's general date: short date, plus the time when it is not midnight.
    static QString generalDateText(const QDateTime& dt);

    // Error numbers the store reports.
    static constexpr int DuplicateKey = 3022;
    static constexpr int NoCurrentRecord = 3021;
    static constexpr int RecordDeleted = 3167;

private:
    struct Transaction;
    static int errorNumber(const QSqlError& error);
    QSqlError lastStoreError() const;
    bool deleteByKey(RecordView& view, const QString& table, const QString& keyColumn, qint32 key);

    QString m_connectionName;
    RecordView m_dataSearchCat;
    RecordView m_dataSearchPhrase;
    RecordView m_dataSearchQuery;
    RecordView m_dataAuctionTrack;
};
