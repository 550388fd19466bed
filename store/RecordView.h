#pragma once

#include <QSqlError>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVector>

class Mod_bwn1_Database;

// A record view: a record source (SQL and its bound values) over the store's connection,
// refreshed into a snapshot of rows, with a current row. A record source without spaces names a
// table and shows all its rows in the order of adding.
class RecordView {
public:
    QString recordSource() const { return m_source; }
    void setRecordSource(const QString& sql, const QVariantList& bindings = {});
    bool refresh();
    int recordCount() const { return m_rows.size(); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    // The snapshot is implicitly shared: a copy taken by a caller stays valid when the view moves
    // on.
    const QVector<QSqlRecord>& rows() const { return m_rows; }
    QVariant value(int row, const QString& column) const;
    int currentRow() const { return m_currentRow; }
    void setCurrentRow(int row);
    QSqlError lastError() const { return m_error; }

private:
    friend class Mod_bwn1_Database;
    explicit RecordView(const QString& connectionName);
    void clear();
    // A row written through the view shows in it until the next refresh, as the current row.
    void appendCurrent(const QSqlRecord& record);

    QString m_connectionName;
    QString m_source;
    QVariantList m_bindings;
    QVector<QSqlRecord> m_rows;
    int m_currentRow = -1;
    QSqlError m_error;
};
