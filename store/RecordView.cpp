/*
 * Turns a record source into a snapshot held in memory: refresh() runs the SQL to its end and
 * copies each row, and value() and the current row then work on that copy without the database.
 * setRecordSource() only stores the text and its values, so the rows shown stay as they were until
 * refresh() runs. Throughout, the current row is either -1 or a valid index into the rows.
 */
#include "store/RecordView.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>

RecordView::RecordView(const QString& connectionName)
    : m_connectionName(connectionName)
{
}

void RecordView::setRecordSource(const QString& sql, const QVariantList& bindings)
{
    m_source = sql;
    m_bindings = bindings;
}

bool RecordView::refresh()
{
    m_rows.clear();
    m_currentRow = -1;
    m_error = QSqlError();
    const QString source = m_source.trimmed();
    if (source.isEmpty())
        return true;

    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    if (!db.isOpen()) {
        m_error = QSqlError(
            QStringLiteral("The store is not open"), QString(), QSqlError::ConnectionError);
        return false;
    }
    QString sql = source;
    // The text is trimmed by now, so " Lots " gives SELECT * FROM "Lots" ORDER BY rowid, while
    // text with a space inside runs as written.
    if (!source.contains(QLatin1Char(' '))) {
        // Every table's key is its rowid, so rowid order is the order of adding.
        sql = QStringLiteral("SELECT * FROM ")
            % db.driver()->escapeIdentifier(source, QSqlDriver::TableName)
            % QStringLiteral(" ORDER BY rowid");
    }

    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(sql)) {
        m_error = query.lastError();
        return false;
    }
    for (const QVariant& v : qAsConst(m_bindings))
        query.addBindValue(v);
    if (!query.exec()) {
        m_error = query.lastError();
        return false;
    }
    QVector<QSqlRecord> rows;
    while (query.next())
        rows.append(query.record());
    // next() returns false at the end and on an error alike; on an error the rows read so far are
    // dropped.
    if (query.lastError().isValid()) {
        m_error = query.lastError();
        return false;
    }
    m_rows = rows;
    m_currentRow = m_rows.isEmpty() ? -1 : 0;
    return true;
}

QVariant RecordView::value(int row, const QString& column) const
{
    if (row < 0 || row >= m_rows.size())
        return QVariant();
    return m_rows.at(row).value(column);
}

void RecordView::setCurrentRow(int row)
{
    m_currentRow = (row >= 0 && row < m_rows.size()) ? row : -1;
}

void RecordView::clear()
{
    m_rows.clear();
    m_currentRow = -1;
}

void RecordView::appendCurrent(const QSqlRecord& record)
{
    m_rows.append(record);
    m_currentRow = m_rows.size() - 1;
}
