// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

// A second, independent connection to a store file, for looking at the file from outside (and
// for holding it locked as another program would).
class StoreCheck {
public:
    explicit StoreCheck(const QString& path)
        : m_name(QStringLiteral("check_%1").arg(reinterpret_cast<quintptr>(this)))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        db.open();
    }
    ~StoreCheck()
    {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }
    QVariant scalar(const QString& sql) const
    {
        QSqlQuery q(db());
        return q.exec(sql) && q.next() ? q.value(0) : QVariant();
    }
    QStringList column(const QString& sql) const
    {
        QStringList out;
        QSqlQuery q(db());
        q.exec(sql);
        while (q.next())
            out.append(q.value(0).toString());
        return out;
    }
    // Every row of the three tables, for comparing the whole store before and after.
    QStringList dump() const
    {
        QStringList out;
        for (const char* table : { "search_category", "search_Phrase", "Auction_Track" }) {
            QSqlQuery q(db());
            q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(table)));
            while (q.next()) {
                QStringList row { QLatin1String(table) };
                for (int i = 0; i < q.record().count(); ++i)
                    row.append(q.value(i).toString());
                out.append(row.join(QLatin1Char('|')));
            }
        }
        return out;
    }

private:
    QString m_name;
};
