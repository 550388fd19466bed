// SPDX-License-Identifier: GPL-3.0-or-later
#include "copier/StoreCopier.h"

#include "shell/Dialogs.h"
#include "store/EndOffsetColumn.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>
#include <QVariant>

#include <algorithm>

namespace {

// Names come from a file the user picked: they reach SQL only as quoted identifiers.
QString quoted(const QString& identifier)
{
    QString text = identifier;
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString describe(const QSqlError& error)
{
    const QString text = error.databaseText().trimmed();
    return text.isEmpty() ? error.text().trimmed() : text;
}

// The store refused this one row (a unique key, a check, a type); the copy goes on without it.
bool isRefusedRow(const QSqlError& error)
{
    constexpr int constraint = 19;
    constexpr int mismatch = 20;
    constexpr int tooBig = 18;
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == constraint || code == mismatch || code == tooBig;
}

struct NewColumn {
    QString name;
    bool autoNumber = false;
    bool takesText = false;
};

struct Cell {
    int column;
    QVariant value;
};

struct RowWriter {
    QSqlDatabase db;
    QString insertInto;
    QList<NewColumn> columns;
};

QSqlError insertRow(const RowWriter& writer, const QList<Cell>& cells)
{
    QSqlQuery insert(writer.db);
    if (cells.isEmpty()) {
        insert.prepare(writer.insertInto + QStringLiteral(" DEFAULT VALUES"));
    } else {
        QStringList names;
        QStringList marks;
        for (const Cell& cell : cells) {
            names.append(quoted(writer.columns[cell.column].name));
            marks.append(QStringLiteral("?"));
        }
        insert.prepare(writer.insertInto + QStringLiteral(" (") + names.join(QLatin1Char(','))
            + QStringLiteral(") VALUES (") + marks.join(QLatin1Char(',')) + QLatin1Char(')'));
    }
    for (const Cell& cell : cells)
        insert.addBindValue(cell.value);
    return insert.exec() ? QSqlError() : insert.lastError();
}

// A refusal that names a value rather than the row: a check, a type, a size.
bool isValueRefusal(const QSqlError& error)
{
    constexpr int constraint = 19;
    constexpr int check = 275;
    constexpr int datatype = 3091;
    constexpr int mismatch = 20;
    constexpr int tooBig = 18;
    const int code = error.nativeErrorCode().toInt();
    if (code == check || code == datatype || (code & 0xff) == mismatch || (code & 0xff) == tooBig)
        return true;
    return code == constraint
        && error.databaseText().startsWith(QLatin1String("CHECK constraint failed"));
}

// True when the store refuses these cells for the same reason; the row is taken back either
// way. A store that cannot take it back counts as refusing, so that nothing is changed on a guess.
bool refusedAlike(const RowWriter& writer, const QList<Cell>& cells, const QString& refusal)
{
    QSqlQuery savepoint(writer.db);
    if (!savepoint.exec(QStringLiteral("SAVEPOINT bwn_copier_try")))
        return true;
    const QSqlError error = insertRow(writer, cells);
    const bool undone = savepoint.exec(QStringLiteral("ROLLBACK TO bwn_copier_try"))
        && savepoint.exec(QStringLiteral("RELEASE bwn_copier_try"));
    return !undone || (error.isValid() && error.databaseText() == refusal);
}

// The cells whose column the refusal names; all of them when it names none (a named check).
QList<int> suspectsOf(const RowWriter& writer, const QList<Cell>& cells, const QString& refusal)
{
    QList<int> named;
    QList<int> all;
    for (int i = 0; i < cells.size(); ++i) {
        all.append(i);
        const QRegularExpression word(QStringLiteral("(?<!\\w)")
                + QRegularExpression::escape(writer.columns[cells[i].column].name)
                + QStringLiteral("(?!\\w)"),
            QRegularExpression::CaseInsensitiveOption
                | QRegularExpression::UseUnicodePropertiesOption);
        if (word.match(refusal).hasMatch())
            named.append(i);
    }
    return named.isEmpty() ? all : named;
}

// The most characters of the text at cell i that the store takes without this refusal; 0 when
// none can be kept. Limits are in characters, so a character is never split.
int longestTakenPrefix(const RowWriter& writer, QList<Cell> cells, int i, const QString& refusal)
{
    const QList<uint> text = cells[i].value.toString().toUcs4();
    qsizetype taken = 0;
    qsizetype refused = text.size();
    while (refused - taken > 1) {
        const qsizetype middle = taken + (refused - taken) / 2;
        cells[i].value
            = QString::fromUcs4(reinterpret_cast<const char32_t*>(text.constData()), middle);
        if (refusedAlike(writer, cells, refusal))
            refused = middle;
        else
            taken = middle;
    }
    return int(taken);
}

// Writes the row, cutting a text that is too long for its column and leaving out a value its
// column cannot hold, until the store takes the row or refuses it as a whole.
QSqlError writeRow(const RowWriter& writer, QList<Cell> cells, StoreCopier::TableChanges* changes)
{
    QSqlError error = insertRow(writer, cells);
    for (int round = 0; error.isValid() && isValueRefusal(error) && round <= 2 * cells.size();
         ++round) {
        const QString refusal = error.databaseText();
        bool changed = false;
        for (int i : suspectsOf(writer, cells, refusal)) {
            QList<Cell> without = cells;
            without.removeAt(i);
            if (refusedAlike(writer, without, refusal))
                continue;
            if (writer.columns[cells[i].column].takesText
                && cells[i].value.typeId() == QMetaType::QString) {
                const int keep = longestTakenPrefix(writer, cells, i, refusal);
                if (keep > 0) {
                    const QList<uint> text = cells[i].value.toString().toUcs4();
                    cells[i].value = QString::fromUcs4(
                        reinterpret_cast<const char32_t*>(text.constData()), keep);
                    ++changes->textsCut;
                    changed = true;
                    break;
                }
            }
            cells.removeAt(i);
            ++changes->valuesLeftOut;
            changed = true;
            break;
        }
        if (!changed)
            break;
        error = insertRow(writer, cells);
    }
    return error;
}

int nextConnectionNumber()
{
    static int number = 0;
    return ++number;
}

}

StoreCopier::StoreCopier() = default;

StoreCopier::~StoreCopier()
{
    closeDatabases();
}

QString StoreCopier::Func_StoreFileIn(const QString& directory)
{
    const QDir dir(directory);
    if (!dir.exists(storeFileName())) {
        const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& name : names) {
            if (name.compare(storeFileName(), Qt::CaseInsensitive) == 0)
                return dir.filePath(name);
        }
    }
    return dir.filePath(storeFileName());
}

bool StoreCopier::Func_StoreFileExists(const QString& directory)
{
    const QStringList names = QDir(directory).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (name.compare(storeFileName(), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool StoreCopier::DB_OpenDatabases(std::initializer_list<Side> sides)
{
    for (Side side : sides) {
        QString error;
        if (!open(side, &error)) {
            Dialogs::message(error, tr("Database Error"), Dialogs::Icon::Critical);
            return false;
        }
    }
    return true;
}

bool StoreCopier::isOpen(Side side) const
{
    return !m_connection[side].isEmpty()
        && QSqlDatabase::database(m_connection[side], false).isOpen();
}

bool StoreCopier::open(Side side, QString* error)
{
    close(side);
    const QString name = QStringLiteral("bwn_search_copier_%1_%2")
                             .arg(side == Old ? QLatin1String("old") : QLatin1String("new"))
                             .arg(nextConnectionNumber());
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        // A URI with a mode never creates a missing file; the old store is only read.
        db.setDatabaseName(QUrl::fromLocalFile(QFileInfo(m_path[side]).absoluteFilePath())
                               .toString(QUrl::FullyEncoded)
            + (side == Old ? QLatin1String("?mode=ro") : QLatin1String("?mode=rw")));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000"));
        if (!db.open()) {
            *error = describe(db.lastError());
        } else {
            QSqlQuery query(db);
            ok = (side == Old || query.exec(QStringLiteral("PRAGMA foreign_keys = ON")))
                && query.exec(QStringLiteral("SELECT * FROM search_category LIMIT 1"))
                && query.exec(QStringLiteral("SELECT * FROM search_phrase LIMIT 1"));
            if (!ok)
                *error = describe(query.lastError());
        }
        if (!ok)
            db.close();
    }
    if (!ok) {
        QSqlDatabase::removeDatabase(name);
        return false;
    }
    m_connection[side] = name;
    return true;
}

void StoreCopier::close(Side side)
{
    if (m_connection[side].isEmpty())
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection[side], false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection[side]);
    m_connection[side].clear();
}

void StoreCopier::closeDatabases()
{
    close(Old);
    close(New);
}

QStringList StoreCopier::groupNames(Side side) const
{
    QStringList names;
    if (!isOpen(side))
        return names;
    QSqlQuery query(QSqlDatabase::database(m_connection[side], false));
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT * FROM search_category")))
        return names;
    const int field = query.record().indexOf(QStringLiteral("category_name"));
    while (query.next())
        names.append(field >= 0 ? query.value(field).toString() : QString());
    return names;
}

QList<QStringList> StoreCopier::DB_GetSearchTextList(const QString& group) const
{
    return phrasesOf(Old, group);
}

QList<QStringList> StoreCopier::DB_GetNewSearchTextList(const QString& group) const
{
    return phrasesOf(New, group);
}

QList<QStringList> StoreCopier::phrasesOf(Side side, const QString& group) const
{
    QList<QStringList> rows;
    if (!isOpen(side))
        return rows;
    QSqlQuery query(QSqlDatabase::database(m_connection[side], false));
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("SELECT * FROM search_phrase WHERE category_name = ? COLLATE NOCASE"));
    query.addBindValue(group);
    if (!query.exec())
        return rows;
    const QSqlRecord record = query.record();
    const int id = record.indexOf(QStringLiteral("phrase_id"));
    const int text = record.indexOf(QStringLiteral("phrase_1"));
    while (query.next()) {
        rows.append({ id >= 0 ? query.value(id).toString() : QString(),
            text >= 0 ? query.value(text).toString() : QString() });
    }
    return rows;
}

StoreCopier::CopyResult StoreCopier::DB_CopyTables()
{
    CopyResult result;
    if (!isOpen(Old) || !isOpen(New))
        return result;
    QSqlDatabase oldDb = QSqlDatabase::database(m_connection[Old], false);
    QSqlDatabase newDb = QSqlDatabase::database(m_connection[New], false);

    QStringList tables;
    {
        QSqlQuery query(oldDb);
        query.setForwardOnly(true);
        if (query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
            while (query.next())
                tables.append(query.value(0).toString());
        }
    }
    for (const QString& table : std::as_const(tables)) {
        // The engine's own tables: "MSys..." of the old store files, "sqlite_..." of ours.
        if (table.toLower().contains(QLatin1String("msys"))
            || table.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
            continue;
        // What watched phrases have seen is keyed by phrase numbers, which the new store gives
        // anew: copied, it would belong to other phrases. The new store learns it again.
        if (table.startsWith(QLatin1String("watch_"), Qt::CaseInsensitive))
            continue;
        QString target;
        {
            QSqlQuery query(newDb);
            query.prepare(QStringLiteral(
                "SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"));
            query.addBindValue(table);
            if (query.exec() && query.next())
                target = query.value(0).toString();
        }
        if (target.isEmpty())
            continue;
        TableChanges changes;
        changes.table = target;
        if (!copyTable(table, target, &changes))
            result.failedTables.append(table);
        else if (changes.textsCut || changes.valuesLeftOut || changes.rowsRefused)
            result.changes.append(changes);
    }
    return result;
}

bool StoreCopier::copyTable(const QString& oldName, const QString& newName, TableChanges* changes)
{
    QSqlDatabase oldDb = QSqlDatabase::database(m_connection[Old], false);
    QSqlDatabase newDb = QSqlDatabase::database(m_connection[New], false);

    QList<NewColumn> columns;
    {
        QSqlQuery query(newDb);
        query.prepare(QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?)"));
        query.addBindValue(newName);
        if (!query.exec())
            return false;
        int keyColumns = 0;
        while (query.next()) {
            NewColumn column;
            column.name = query.value(0).toString();
            const QString type = query.value(1).toString().toUpper();
            column.takesText = type.isEmpty() || type.contains(QLatin1String("CHAR"))
                || type.contains(QLatin1String("CLOB")) || type.contains(QLatin1String("TEXT"));
            // The one INTEGER key column is the row id: the store numbers it.
            column.autoNumber = query.value(2).toInt() > 0 && type == QLatin1String("INTEGER");
            if (query.value(2).toInt() > 0)
                ++keyColumns;
            columns.append(column);
        }
        if (keyColumns != 1) {
            for (NewColumn& column : columns)
                column.autoNumber = false;
        }
    }

    // The old rows are read whole first, so that the old file is free while the new one is
    // written, even when both are the same file.
    // Column names from the catalogue: the driver drops double quotes from result names.
    QStringList oldFields;
    {
        QSqlQuery query(oldDb);
        query.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
        query.addBindValue(oldName);
        if (!query.exec())
            return false;
        while (query.next())
            oldFields.append(query.value(0).toString());
    }
    if (m_progress)
        m_progress(newName, 0, 0);
    QList<QVariantList> rows;
    {
        QSqlQuery query(oldDb);
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("SELECT * FROM ") + quoted(oldName)))
            return false;
        const QSqlRecord record = query.record();
        if (record.count() != oldFields.size()) {
            oldFields.clear();
            for (int i = 0; i < record.count(); ++i)
                oldFields.append(record.fieldName(i));
        }
        while (query.next()) {
            QVariantList values;
            for (int i = 0; i < record.count(); ++i)
                values.append(query.value(i));
            rows.append(values);
            if (m_progress && rows.size() % 2000 == 0)
                m_progress(newName, rows.size(), 0);
        }
        if (query.lastError().isValid())
            return false;
    }

    // A new store the program has not opened yet lacks the end offsets of tracked auctions; it
    // gets the column as the program would give it, so that the offsets are copied too.
    const QString offsets = EndOffsetColumn::name();
    const auto named = [](const QString& name) {
        return
            [name](const NewColumn& c) { return c.name.compare(name, Qt::CaseInsensitive) == 0; };
    };
    if (newName.compare(QLatin1String("Auction_Track"), Qt::CaseInsensitive) == 0
        && oldFields.contains(offsets, Qt::CaseInsensitive)
        && std::none_of(columns.cbegin(), columns.cend(), named(offsets))) {
        QSqlQuery alter(newDb);
        if (!alter.exec(EndOffsetColumn::addSql()))
            return false;
        NewColumn column;
        column.name = offsets;
        columns.append(column);
    }

    // Old field -> new column, matched by name without case; -1 leaves the field out.
    QList<int> target;
    for (const QString& field : std::as_const(oldFields)) {
        int match = -1;
        for (int c = 0; c < columns.size(); ++c) {
            if (columns[c].name.compare(field, Qt::CaseInsensitive) == 0) {
                match = columns[c].autoNumber ? -1 : c;
                break;
            }
        }
        target.append(match);
    }

    if (!newDb.transaction())
        return false;
    const RowWriter writer { newDb, QStringLiteral("INSERT INTO ") + quoted(newName), columns };
    qint64 written = 0;
    for (const QVariantList& row : std::as_const(rows)) {
        if (m_progress && written++ % 500 == 0)
            m_progress(newName, written - 1, rows.size());
        QList<Cell> cells;
        QList<int> taken;
        for (int i = 0; i < row.size(); ++i) {
            const int c = target[i];
            if (c < 0 || taken.contains(c))
                continue;
            if (row[i].isNull()) {
                // A Null arrives as empty text where the column holds text; elsewhere the
                // column keeps the store's default.
                if (!columns[c].takesText)
                    continue;
                cells.append({ c, QString(QLatin1String("")) });
            } else {
                cells.append({ c, row[i] });
            }
            taken.append(c);
        }
        TableChanges rowChanges;
        const QSqlError error = writeRow(writer, cells, &rowChanges);
        if (!error.isValid()) {
            changes->textsCut += rowChanges.textsCut;
            changes->valuesLeftOut += rowChanges.valuesLeftOut;
        } else if (isRefusedRow(error)) {
            ++changes->rowsRefused;
        } else {
            newDb.rollback();
            return false;
        }
    }
    if (m_progress)
        m_progress(newName, rows.size(), rows.size());
    if (!newDb.commit()) {
        newDb.rollback();
        return false;
    }
    return true;
}
