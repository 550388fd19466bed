// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/StoreTransaction.h"

#include <QSqlQuery>

StoreTransaction::StoreTransaction(const QString& connectionName)
    : db(QSqlDatabase::database(connectionName, false))
{
    QSqlQuery q(db);
    // A failed BEGIN leaves active false and the reason in error; a constructor cannot return it,
    // so callers have to look.
    active = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
    if (!active)
        error = q.lastError();
}

StoreTransaction::~StoreTransaction()
{
    if (active)
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
}

bool StoreTransaction::commit()
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("COMMIT"))) {
        error = q.lastError();
        return false;
    }
    // Cleared only after COMMIT succeeds: when it fails, active stays true and the destructor
    // rolls back.
    active = false;
    return true;
}

bool StoreTransaction::exec(QSqlQuery& q, const QString& sql, const QVariantList& values)
{
    if (!q.prepare(sql)) {
        error = q.lastError();
        return false;
    }
    return run(q, values);
}

bool StoreTransaction::exec(
    const QString& sql, const QVariantList& values, int* rowsAffected, QVariant* insertId)
{
    QSqlQuery q(db);
    if (!exec(q, sql, values))
        return false;
    if (rowsAffected)
        *rowsAffected = q.numRowsAffected();
    if (insertId)
        *insertId = q.lastInsertId();
    return true;
}

bool StoreTransaction::run(QSqlQuery& q, const QVariantList& values)
{
    // Placeholders count from 0. Binding by position overwrites the values of the former run,
    // which lets one prepared statement run again for many rows.
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values.at(i));
    if (!q.exec()) {
        error = q.lastError();
        return false;
    }
    return true;
}
