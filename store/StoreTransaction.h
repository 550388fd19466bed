// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVariant>

class QSqlQuery;

// One write transaction on a connection of the store: it takes the write lock at once (so that
// two writers never meet half-way) and rolls back unless committed. Shared by the store and the
// parts that keep their own tables in it.
class StoreTransaction {
public:
    explicit StoreTransaction(const QString& connectionName);
    ~StoreTransaction();
    StoreTransaction(const StoreTransaction&) = delete;
    StoreTransaction& operator=(const StoreTransaction&) = delete;

    bool commit();
    // Prepares and runs one statement with its values in order.
    bool exec(QSqlQuery& q, const QString& sql, const QVariantList& values);
    bool exec(const QString& sql, const QVariantList& values, int* rowsAffected = nullptr,
        QVariant* insertId = nullptr);
    // Runs a prepared statement again with other values.
    bool run(QSqlQuery& q, const QVariantList& values);

    QSqlDatabase db;
    bool active = false;
    QSqlError error; // what stopped the transaction
};
