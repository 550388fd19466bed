// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/Mod_bwn1_Database.h"

#include "store/EndOffsetColumn.h"
#include "store/StoreTransaction.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>

namespace {

// These names are joined straight into SQL text by open() and deleteAmong(), since a table name
// cannot be a bound value. open() compares them in lower case, so a store that spells a table
// "Search_Phrase" is accepted, as SQLite ignores case in table names too.
const QString TableCategory = QStringLiteral("search_category");
const QString TablePhrase = QStringLiteral("search_Phrase");
const QString TableTrack = QStringLiteral("Auction_Track");
const QString EndOffsetName = EndOffsetColumn::name();

// Dates are kept as local ISO 8601 text, which sorts and reads back to the millisecond.
const QString StoredDateFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz");

// The text carries no zone, so the moment is turned to local time first and fromStored() reads it
// back as local. 5 March 2024, 14:07:09 and 250 ms becomes "2024-03-05T14:07:09.250", the 23
// characters parseStored() looks for. An invalid date becomes empty text, which reads back as an
// invalid date.
QString storedDate(const QDateTime& dt)
{
    return dt.isValid() ? dt.toLocalTime().toString(StoredDateFormat) : QStringLiteral("");
}

// A null text would reach the store as NULL; every text column holds text, empty at least.
QString notNull(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// Only spaces are trimmed, as typed names may carry other blanks on purpose.
QString trimSpaces(const QString& text)
{
    // The two marks close in from both ends and the second loop stops at begin, so a name of
    // nothing but spaces comes out empty. "  a b " gives begin 2 and end 5, hence "a b" with its
    // inner space kept.
    int begin = 0;
    int end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(' '))
        ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return notNull(text.mid(begin, end - begin));
}

// The stored form, read without the general ISO parser.
bool parseStored(const QString& s, QDate& date, QTime& time)
{
    // The length test also keeps every index below inside the text: the last field is the three
    // millisecond digits at 20 to 22. Text of another shape is refused here and left to the
    // callers' general ISO parser.
    if (s.size() != 23 || s.at(4) != QLatin1Char('-') || s.at(10) != QLatin1Char('T'))
        return false;
    auto number = [&](int from, int count) {
        int n = 0;
        for (int i = from; i < from + count; ++i) {
            const int d = s.at(i).unicode() - '0';
            if (d < 0 || d > 9)
                return -1;
            n = n * 10 + d;
        }
        return n;
    };
    date = QDate(number(0, 4), number(5, 2), number(8, 2));
    time = QTime(number(11, 2), number(14, 2), number(17, 2), number(20, 3));
    return date.isValid() && time.isValid();
}

QString nextConnectionName()
{
    // Qt keeps connections in one process-wide list by name, and adding a second under a used name
    // replaces the first. The counter gives each store object its own name, and being atomic it
    // does so for objects made on different threads as well.
    static QAtomicInt counter;
    return QStringLiteral("bidwren_store_%1").arg(counter.fetchAndAddRelaxed(1));
}

QDateTime fromStored(const QVariant& value)
{
    const QString stored = value.toString();
    QDate date;
    QTime time;
    // The quick parse handles what storedDate() writes; only other text, such as a date without
    // milliseconds, pays for the ISO parser. Text that neither understands gives an invalid date,
    // not an error.
    if (parseStored(stored, date, time))
        return QDateTime(date, time);
    return QDateTime::fromString(stored, Qt::ISODateWithMs);
}

// Tracking dates are days, a few hundred among thousands of rows: each day's local date and time
// is made once, as that asks the C library for the zone.
class StoredDays {
public:
    QDateTime at(const QVariant& value)
    {
        const QString stored = value.toString();
        QDate date;
        QTime time;
        if (!parseStored(stored, date, time))
            return QDateTime::fromString(stored, Qt::ISODateWithMs);
        // The cache is keyed by the day alone, so only midnight values may share an entry. A row
        // with a time of day is built separately, or it would come back as midnight or give its
        // time to the other rows of that day.
        if (time != QTime(0, 0))
            return QDateTime(date, time);
        auto day = m_days.constFind(date.toJulianDay());
        if (day == m_days.constEnd())
            day = m_days.insert(date.toJulianDay(), QDateTime(date, time));
        return *day;
    }

private:
    QHash<qint64, QDateTime> m_days;
};

QVariant idValue(const QString& text)
{
    // SearchOptions carries the phrase id as text, while the store compares it with a column of
    // ids. " 42 " is bound as the number 42; text that is no number is bound unchanged, and an
    // update that then matches no row is told by DB_UpdateSearchPhrase() as having no current
    // record.
    bool ok = false;
    const qlonglong id = text.trimmed().toLongLong(&ok);
    return ok ? QVariant(id) : QVariant(text);
}

// The stored yes/no of the phrase columns: -1 for yes and 0 for no.
constexpr int StoredYes = -1;
constexpr int StoredNo = 0;

int storedFlag(bool flag)
{
    return flag ? StoredYes : StoredNo;
}

// A stored whole number, also when kept as text or as a real; nothing for anything else (null,
// a fraction, words, a blob), which another program or an older file may have left.
std::optional<qlonglong> storedWhole(const QVariant& value)
{
    if (value.isNull())
        return std::nullopt;
    switch (value.metaType().id()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
        return value.toLongLong();
    case QMetaType::Double: {
        const double real = value.toDouble();
        constexpr double limit = 9.0e15; // exact in a double, far beyond any stored option
        // The range is tested before the conversion, because turning a double too large for a
        // 64-bit integer into one is undefined. So 3.0 gives 3, while 2.5, an infinity and 1e300
        // give nothing.
        if (std::isfinite(real) && std::trunc(real) == real && std::abs(real) < limit)
            return qlonglong(real);
        return std::nullopt;
    }
    case QMetaType::QString: {
        bool ok = false;
        const qlonglong whole = value.toString().trimmed().toLongLong(&ok);
        return ok ? std::optional<qlonglong>(whole) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// Any whole number but 0 is yes, as a yes/no column reads; what is no number counts as no, as
// an option that is not set.
bool flagFromStored(const QVariant& value)
{
    const std::optional<qlonglong> whole = storedWhole(value);
    return whole && *whole != StoredNo;
}

// 2 and 3 are the two other options; anything else searches all words.
WordOption wordOptionFromStored(const QVariant& value)
{
    const std::optional<qlonglong> whole = storedWhole(value);
    // An empty optional equals no number, so a null or unreadable value matches neither option and
    // falls through to the default. A 2 kept as the text "2" or as the real 2.0 still matches, as
    // storedWhole() has already made it whole.
    for (WordOption option : { WordOption::AnyWords, WordOption::ExactPhrase }) {
        if (whole == wordOptionNumber(option))
            return option;
    }
    return WordOption::AllWords;
}

QVariantList phraseColumns(const SearchOptions& o)
{
    // The order is a contract with two statements: these twelve values fill the placeholders from
    // phrase_1 to country. DB_AddSearchPhrase() puts the group name before them and
    // DB_UpdateSearchPhrase() puts the id after them, so a new column must be added at the same
    // place here and in both SQL texts. Only the phrase itself is trimmed.
    return { trimSpaces(o.phrase_1), wordOptionNumber(o.word_option), storedFlag(o.title_desc),
        notNull(o.text_exc), notNull(o.web_site), storedFlag(o.buy_it_now), storedFlag(o.paypal),
        notNull(o.category), notNull(o.price_min), notNull(o.price_max), notNull(o.region),
        notNull(o.country) };
}

SearchOptions phraseFromRecord(const QSqlRecord& r)
{
    // Columns are found by name, so the SELECT * behind the record may return them in any order.
    // Going through flagFromStored() lets a 1 left by another program read as yes, just like the
    // -1 written here.
    auto text = [&](const char* column) { return r.value(QLatin1String(column)).toString(); };
    auto flag = [&](const char* column) { return flagFromStored(r.value(QLatin1String(column))); };
    SearchOptions o;
    o.phrase_id = text("phrase_id");
    o.category_name = text("category_name");
    o.phrase_1 = text("phrase_1");
    o.word_option = wordOptionFromStored(r.value(QStringLiteral("word_option")));
    o.title_desc = flag("title_desc");
    o.text_exc = text("text_exc");
    o.web_site = text("web_site");
    o.buy_it_now = flag("buy_it_now");
    o.paypal = flag("paypal");
    o.category = text("category");
    o.price_min = text("price_min");
    o.price_max = text("price_max");
    o.region = text("region");
    o.country = text("country");
    return o;
}

// The stored offset of an end, when it is one: an integer within a day of UTC, as real zones
// are. Text, blobs, reals and integers beyond that (which a narrowing conversion would turn into
// small numbers) are no offset.
std::optional<int> offsetMinutes(const QVariant& stored)
{
    if (stored.isNull())
        return std::nullopt;
    const int type = stored.metaType().id();
    // This is stricter than storedWhole() on purpose: a text "60" or a real 60.0 is not accepted
    // as an offset.
    if (type != QMetaType::LongLong && type != QMetaType::Int)
        return std::nullopt;
    const qlonglong minutes = stored.toLongLong();
    // The bounds are inclusive, -1440 to 1440, and are checked on the 64-bit value. After
    // narrowing, 4294967356 would pass as 60 minutes.
    if (minutes < -24 * 60 || minutes > 24 * 60)
        return std::nullopt;
    return int(minutes);
}

// Reads tracked auction rows with the column positions found once.
class TrackedColumns {
public:
    explicit TrackedColumns(const QSqlRecord& r)
        : m_id(r.indexOf(QStringLiteral("track_id")))
        , m_tracked(r.indexOf(QStringLiteral("bookmark_date")))
        , m_title(r.indexOf(QStringLiteral("Title")))
        , m_url(r.indexOf(QStringLiteral("URL")))
        , m_item(r.indexOf(QStringLiteral("item_number")))
        , m_end(r.indexOf(QStringLiteral("end_date")))
        , m_offset(r.indexOf(EndOffsetName))
    {
    }
    // Values by position: a record per row costs more than the rest of the read.
    TrackedAuction row(const QSqlQuery& q)
    {
        // The values follow the member order of TrackedAuction. The tracking date goes through the
        // day cache, as many rows share a day; the end has a time of day and is parsed on its own.
        TrackedAuction a { q.value(m_id).toInt(), m_days.at(q.value(m_tracked)),
            q.value(m_title).toString(), q.value(m_url).toString(), q.value(m_item).toString(),
            fromStored(q.value(m_end)) };
        // indexOf() gives -1 for a column that is not there, which is the case in a store whose
        // upgrade failed. The auction then simply has no offset.
        if (m_offset >= 0)
            a.endUtcOffset = offsetMinutes(q.value(m_offset));
        return a;
    }

private:
    int m_id, m_tracked, m_title, m_url, m_item, m_end, m_offset;
    StoredDays m_days;
};

const QString PhraseSql = QStringLiteral("SELECT * FROM search_Phrase WHERE phrase_id = ?");
const QString TrackedSql = QStringLiteral("SELECT * FROM Auction_Track ORDER BY track_id DESC");

}

// One operation's transaction, whose error is told as the operation of the kind met it.
struct Mod_bwn1_Database::Transaction : StoreTransaction {
    using StoreTransaction::StoreTransaction;
    // Operations call this as they give up, so the error the transaction last met is paired with
    // what the user was doing. A refusal that is not the engine's error is built directly as a
    // StoreError instead.
    StoreError failure(StoreErrorKind kind) const { return { errorNumber(error), kind }; }
};

// Only the connection name is settled here; no file is touched and isOpen() is false until open()
// succeeds.
Mod_bwn1_Database::Mod_bwn1_Database(std::chrono::milliseconds busyTimeout)
    : m_connectionName(nextConnectionName())
    , m_busyTimeout(busyTimeout)
{
}

Mod_bwn1_Database::~Mod_bwn1_Database()
{
    close();
}

bool Mod_bwn1_Database::open(const QString& path, QString* error)
{
    // The object can be opened again with another path. The old connection must go first, as the
    // new one is registered under the same name.
    close();
    // Each failure leaves the object closed, never half open. The reason is put together before
    // close() runs, so it can still quote the connection's last error; a null error pointer means
    // that the caller does not want the text.
    auto fail = [&](const QString& reason) {
        close();
        if (error)
            *error = reason;
        return false;
    };
    const QString shown = QDir::toNativeSeparators(path);

    // Checked before the engine sees the file: it would create a missing file and may write
    // to one that is not its own.
    const QFileInfo info(path);
    if (!info.exists())
        return fail(QStringLiteral("The search store file \"%1\" does not exist.").arg(shown));
    if (!info.isFile())
        return fail(QStringLiteral("The search store \"%1\" is not a file.").arg(shown));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("The search store file \"%1\" cannot be read: %2")
                        .arg(shown, file.errorString()));
    // An SQLite file starts with 15 characters and a zero byte, so the length 16 is given
    // explicitly to keep that zero in the comparison. An empty file is refused here too, though
    // the engine would take it as a new database.
    const QByteArray header = file.read(16);
    file.close();
    if (header != QByteArray("SQLite format 3\0", 16))
        return fail(
            QStringLiteral("The search store file \"%1\" is not an SQLite database.").arg(shown));

    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        db.setDatabaseName(path);
        // Another program holding the store gets a short while to finish before we give up.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_busyTimeout.count()));
        if (!db.open())
            return fail(QStringLiteral("The search store file \"%1\" cannot be opened: %2")
                            .arg(shown, db.lastError().text()));
        QSqlQuery q(db);
        // SQLite leaves foreign keys off unless each connection asks for them. Without this line,
        // deleting or renaming a group would no longer carry over to its phrases.
        if (!q.exec(QStringLiteral("PRAGMA foreign_keys = ON")))
            return fail(QStringLiteral("The search store file \"%1\" cannot be used: %2")
                            .arg(shown, q.lastError().text()));
        if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
            return fail(QStringLiteral("The search store file \"%1\" cannot be read: %2")
                            .arg(shown, q.lastError().text()));
        QStringList tables;
        while (q.next())
            tables.append(q.value(0).toString().toLower());
        // Every row is read once, so that a damaged table stops the start.
        q.setForwardOnly(true);
        for (const QString& table : { TableCategory, TablePhrase, TableTrack }) {
            if (!tables.contains(table.toLower()))
                return fail(QStringLiteral("The search store file \"%1\" has no table \"%2\".")
                                .arg(shown, table));
            bool read = q.exec(QStringLiteral("SELECT * FROM ") % table);
            // next() gives false both at the last row and at a read error, so the error is looked
            // at after the loop. Stopping at the first row would miss damage further into the
            // table.
            while (read && q.next()) { }
            if (!read || q.lastError().isValid())
                return fail(QStringLiteral("The table \"%1\" of the search store file \"%2\" "
                                           "cannot be read: %3")
                                .arg(table, shown, q.lastError().text()));
        }
    }
    // The result is left unused on purpose: a store that cannot take the new column still opens
    // and works, only without offsets. The shown path is passed on for the text that
    // upgradeProblem() gives.
    upgradeEndOffsets(shown);
    return true;
}

bool Mod_bwn1_Database::upgradeEndOffsets(const QString& shownPath)
{
    // The flag decides which SQL the tracked auction writes use, so it turns true only once the
    // column is seen in the table or its addition has been committed.
    m_keepsEndOffsets = false;
    m_upgradeProblem.clear();
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("SELECT name FROM pragma_table_info('Auction_Track')"))) {
        while (q.next()) {
            if (q.value(0).toString().compare(EndOffsetName, Qt::CaseInsensitive) == 0)
                m_keepsEndOffsets = true;
        }
    }
    if (m_keepsEndOffsets)
        return true;
    Transaction t(m_connectionName);
    if (t.active && t.exec(EndOffsetColumn::addSql(), {}) && t.commit()) {
        m_keepsEndOffsets = true;
        return true;
    }
    m_upgradeProblem = QStringLiteral("The search store file \"%1\" could not be updated to keep "
                                      "the time zone of auction end times: %2")
                           .arg(shownPath, t.error.text());
    return false;
}

void Mod_bwn1_Database::close()
{
    // close() may be called at any time, also twice or before a first open(): open(), its failure
    // path and the destructor all rely on that.
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    // Qt wants no handle of a connection left when it is removed. The one used here is a temporary
    // that ends with this statement, so it must not be kept in a variable that lives on to the
    // next line.
    QSqlDatabase::database(m_connectionName, false).close();
    QSqlDatabase::removeDatabase(m_connectionName);
    m_keepsEndOffsets = false;
    m_upgradeProblem.clear();
}

bool Mod_bwn1_Database::isOpen() const
{
    // The false argument stops Qt from opening the connection as a side effect of being asked for
    // it. Without it, the question itself could change the answer.
    return QSqlDatabase::contains(m_connectionName)
        && QSqlDatabase::database(m_connectionName, false).isOpen();
}

int Mod_bwn1_Database::errorNumber(const QSqlError& error)
{
    const int native = error.nativeErrorCode().toInt();
    constexpr int SqliteConstraint = 19;
    constexpr int SqliteConstraintUnique = 2067;
    // The low byte of an extended SQLite code is its basic code: 2067 is 8 * 256 + 19, a
    // constraint error. A repeated primary key has another extended code, 1555, but the same low
    // byte and the same "UNIQUE constraint failed" text, so it counts as a duplicate too. A
    // foreign key error, 787, shares only the byte and keeps its own number.
    if (native == SqliteConstraintUnique
        || ((native & 0xff) == SqliteConstraint
            && error.databaseText().contains(
                QLatin1String("UNIQUE constraint failed"), Qt::CaseInsensitive)))
        return StoreError::DuplicateKey;
    // An error without a native number becomes -1, because 0 is what the refusals of this class
    // carry, such as an unknown group name.
    return native != 0 ? native : -1;
}

// --- Groups

QStringList Mod_bwn1_Database::searchGroups() const
{
    QStringList names;
    QSqlQuery q(QSqlDatabase::database(m_connectionName, false));
    q.setForwardOnly(true);
    // A failed read and a store without groups both give an empty list.
    if (!q.exec(QStringLiteral("SELECT category_name FROM search_category ORDER BY rowid")))
        return names;
    while (q.next())
        names.append(q.value(0).toString());
    return names;
}

StoreResult<bool> Mod_bwn1_Database::DB_AddSearchGroup(const QString& name)
{
    const QString trimmed = trimSpaces(name);
    // An empty name is turned away before a transaction starts, so it neither waits for a lock nor
    // counts as an error.
    if (trimmed.isEmpty())
        return false;
    Transaction t(m_connectionName);
    // The chain stops at the first step that fails: nothing is run without a transaction and
    // nothing is committed after a failed insert. The other writes of the class follow the same
    // pattern.
    if (!t.active
        || !t.exec(
            QStringLiteral("INSERT INTO search_category (category_name) VALUES (?)"), { trimmed })
        || !t.commit())
        return t.failure(StoreErrorKind::AddGroup);
    return true;
}

StoreResult<void> Mod_bwn1_Database::DB_RenameSearchGroup(
    const QString& currentName, const QString& newName)
{
    constexpr StoreErrorKind Kind = StoreErrorKind::RenameGroup;
    // Only a truly empty name is refused. Unlike in DB_AddSearchGroup() nothing is trimmed, so a
    // name of spaces passes.
    if (newName.isEmpty())
        return StoreError { 0, StoreErrorKind::NoCategoryEntered };
    Transaction t(m_connectionName);
    if (!t.active)
        return t.failure(Kind);
    QSqlQuery q(t.db);
    q.setForwardOnly(true);
    if (!t.exec(q,
            QStringLiteral("SELECT category_id, category_name FROM search_category ORDER BY rowid"),
            {}))
        return t.failure(Kind);
    bool any = false;
    QVariant id;
    // The search stops at the first group, in order of adding, whose name matches without regard
    // to case. Qt compares here and not SQL, as SQLite's own case folding covers only ASCII
    // letters. The update then goes by id, so exactly the group found is renamed.
    while (id.isNull() && q.next()) {
        any = true;
        if (q.value(1).toString().compare(currentName, Qt::CaseInsensitive) == 0)
            id = q.value(0);
    }
    // This must come before the two tests below: a read that broke off would otherwise look like
    // an empty store or an unknown name.
    if (q.lastError().isValid()) {
        t.error = q.lastError();
        return t.failure(Kind);
    }
    // No group at all is an error of the store, not an unknown name.
    if (!any)
        return StoreError { StoreError::NoCurrentRecord, Kind };
    if (id.isNull())
        return StoreError { 0, StoreErrorKind::CategoryNotFound };
    int changed = 0;
    if (!t.exec(
            QStringLiteral("UPDATE search_category SET category_name = ? WHERE category_id = ?"),
            { notNull(newName), id }, &changed))
        return t.failure(Kind);
    // The row was there when it was read in this same transaction, so an update that touches
    // nothing is told as a deleted record, not as a wrong name.
    if (changed == 0)
        return StoreError { StoreError::RecordDeleted, Kind };
    if (!t.commit())
        return t.failure(Kind);
    return {};
}

StoreResult<bool> Mod_bwn1_Database::DB_DeleteSearchGroup(const QString& name)
{
    // The group's phrases leave with it (the foreign key cascades).
    Transaction t(m_connectionName);
    // Here SQL compares the name, so the column's own collation decides about case, unlike the
    // search in DB_RenameSearchGroup(). An unknown name is no error: the empty delete is committed
    // and the answer is false.
    int deleted = 0;
    if (!t.active
        || !t.exec(QStringLiteral("DELETE FROM search_category WHERE category_name = ?"), { name },
            &deleted)
        || !t.commit())
        return t.failure(StoreErrorKind::DeleteGroup);
    return deleted > 0;
}

// --- Phrases

QVector<GroupPhrase> Mod_bwn1_Database::DB_GetGroupPhrases(const QString& group) const
{
    QVector<GroupPhrase> phrases;
    QSqlQuery q(QSqlDatabase::database(m_connectionName, false));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT phrase_id, phrase_1 FROM search_Phrase WHERE category_name = "
                             "? ORDER BY phrase_id"));
    q.addBindValue(group);
    if (!q.exec())
        return phrases;
    while (q.next())
        phrases.append({ q.value(0).toInt(), q.value(1).toString() });
    return phrases;
}

std::optional<SearchOptions> Mod_bwn1_Database::DB_GetSearchPhrase(qint32 phraseId) const
{
    QSqlQuery q(QSqlDatabase::database(m_connectionName, false));
    q.setForwardOnly(true);
    q.prepare(PhraseSql);
    q.addBindValue(phraseId);
    // A failed query and an unknown id look the same to the caller: both give nothing.
    if (!q.exec() || !q.next())
        return std::nullopt;
    return phraseFromRecord(q.record());
}

StoreResult<qint32> Mod_bwn1_Database::DB_AddSearchPhrase(const SearchOptions& options)
{
    Transaction t(m_connectionName);
    QVariant id;
    if (!t.active
        || !t.exec(QStringLiteral("INSERT INTO search_Phrase (category_name, phrase_1, "
                                  "word_option, title_desc, text_exc, web_site, buy_it_now, "
                                  "paypal, category, price_min, price_max, region, country) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            QVariantList { notNull(options.category_name) } + phraseColumns(options), nullptr, &id)
        || !t.commit())
        return t.failure(StoreErrorKind::AddRecord);
    return id.toInt();
}

StoreResult<void> Mod_bwn1_Database::DB_UpdateSearchPhrase(const SearchOptions& options)
{
    constexpr StoreErrorKind Kind = StoreErrorKind::ChangeRecord;
    Transaction t(m_connectionName);
    int changed = 0;
    if (!t.active
        || !t.exec(QStringLiteral("UPDATE search_Phrase SET phrase_1 = ?, word_option = ?, "
                                  "title_desc = ?, text_exc = ?, web_site = ?, buy_it_now = ?, "
                                  "paypal = ?, category = ?, price_min = ?, price_max = ?, "
                                  "region = ?, country = ? WHERE phrase_id = ?"),
            phraseColumns(options) + QVariantList { idValue(options.phrase_id) }, &changed))
        return t.failure(Kind);
    // An UPDATE that matches no row is no error to the engine, so the count is what reveals an id
    // that no longer exists. The check comes before the commit, so success is never told for a
    // phrase that was not written.
    if (changed == 0)
        return StoreError { StoreError::NoCurrentRecord, Kind };
    if (!t.commit())
        return t.failure(Kind);
    return {};
}

StoreResult<void> Mod_bwn1_Database::DB_DeleteSearchPhrase(const QString& group, qint32 phraseId)
{
    return deleteAmong(
        QStringLiteral("SELECT phrase_id FROM search_Phrase WHERE category_name = ?"), { group },
        TablePhrase, QStringLiteral("phrase_id"), phraseId);
}

// The rows the caller may choose from are read first, then the key is deleted, all in one
// transaction. The DELETE itself names only the key; it is the search before it that keeps a
// phrase of another group from being deleted. The table and key column are joined into the SQL, so
// they must be constants of this class and never user text.
StoreResult<void> Mod_bwn1_Database::deleteAmong(const QString& scopeSql,
    const QVariantList& scopeValues, const QString& table, const QString& keyColumn, qint32 key)
{
    constexpr StoreErrorKind Kind = StoreErrorKind::DeleteRecord;
    Transaction t(m_connectionName);
    if (!t.active)
        return t.failure(Kind);
    bool any = false;
    bool found = false;
    {
        // The inner block ends the query before the DELETE runs, as the search can stop halfway
        // through its rows and would otherwise still be reading the table.
        QSqlQuery q(t.db);
        q.setForwardOnly(true);
        if (!t.exec(q, scopeSql, scopeValues))
            return t.failure(Kind);
        while (!found && q.next()) {
            any = true;
            // The stored id is compared in 64 bits. Narrowed to 32, an id of 4294967301 would be
            // taken for 5.
            found = q.value(0).toLongLong() == key;
        }
    }
    // Nothing to choose from is an error of the store; a key that is not there is not.
    if (!any)
        return StoreError { StoreError::NoCurrentRecord, Kind };
    if (!found)
        return StoreError { 0, StoreErrorKind::NoRecordFound };
    int deleted = 0;
    if (!t.exec(QStringLiteral("DELETE FROM ") % table % QStringLiteral(" WHERE ") % keyColumn
                % QStringLiteral(" = ?"),
            { key }, &deleted))
        return t.failure(Kind);
    if (deleted == 0)
        return StoreError { StoreError::RecordDeleted, Kind };
    if (!t.commit())
        return t.failure(Kind);
    return {};
}

// --- Tracked auctions

QVector<TrackedAuction> Mod_bwn1_Database::DB_GetTrackedAuctions() const
{
    QVector<TrackedAuction> auctions;
    QSqlQuery q(QSqlDatabase::database(m_connectionName, false));
    q.setForwardOnly(true);
    // The first row is fetched here to learn the column positions from its record, so the loop
    // below must take that row before it calls next() again.
    if (!q.exec(TrackedSql) || !q.next())
        return auctions;
    TrackedColumns columns(q.record());
    do
        auctions.append(columns.row(q));
    while (q.next());
    return auctions;
}

StoreResult<qint32> Mod_bwn1_Database::DB_AddTrackedAuction(const TrackedAuction& a)
{
    Transaction t(m_connectionName);
    QVariant id;
    QString sql = QStringLiteral(
        "INSERT INTO Auction_Track (bookmark_date, Title, URL, item_number, end_date");
    QVariantList values { storedDate(a.tracked), notNull(a.title), notNull(a.url),
        notNull(a.itemNumber), storedDate(a.endDate) };
    // The two texts must agree with the number of values: six with the offset column, five
    // without. In a store that lacks the column the offset is dropped, as naming it would make the
    // whole insert fail.
    if (m_keepsEndOffsets) {
        sql += QStringLiteral(", end_utc_offset) VALUES (?, ?, ?, ?, ?, ?)");
        // An unknown offset is bound as a null integer and not as 0, which would mean UTC.
        // offsetMinutes() turns the null back into no offset.
        values.append(
            a.endUtcOffset ? QVariant(*a.endUtcOffset) : QVariant(QMetaType(QMetaType::Int)));
    } else {
        sql += QStringLiteral(") VALUES (?, ?, ?, ?, ?)");
    }
    if (!t.active || !t.exec(sql, values, nullptr, &id) || !t.commit())
        return t.failure(StoreErrorKind::AddRecord);
    return id.toInt();
}

StoreResult<void> Mod_bwn1_Database::DB_SetTrackedAuctionEnd(
    qint32 trackId, const QDateTime& endDate, std::optional<int> endUtcOffset)
{
    constexpr StoreErrorKind Kind = StoreErrorKind::ChangeRecord;
    Transaction t(m_connectionName);
    QString sql = QStringLiteral("UPDATE Auction_Track SET end_date = ?");
    QVariantList values { storedDate(endDate) };
    if (m_keepsEndOffsets) {
        sql += QStringLiteral(", ") + EndOffsetName + QStringLiteral(" = ?");
        // The offset is written even when there is none, so that one belonging to the former end
        // does not stay beside the new date.
        values.append(endUtcOffset ? QVariant(*endUtcOffset) : QVariant(QMetaType(QMetaType::Int)));
    }
    sql += QStringLiteral(" WHERE track_id = ?");
    // The id is added last because its placeholder closes the statement, whether or not the offset
    // comes before it.
    values.append(trackId);
    int changed = 0;
    if (!t.active || !t.exec(sql, values, &changed))
        return t.failure(Kind);
    if (changed == 0)
        return StoreError { StoreError::NoCurrentRecord, Kind };
    if (!t.commit())
        return t.failure(Kind);
    return {};
}

StoreResult<void> Mod_bwn1_Database::DB_DeleteTrackedAuction(qint32 trackId)
{
    // Tracked auctions have no groups, so the scope is the whole table. With no auction at all the
    // caller gets an error of the store; with others present but not this one, the answer is that
    // no record was found.
    return deleteAmong(QStringLiteral("SELECT track_id FROM Auction_Track"), {}, TableTrack,
        QStringLiteral("track_id"), trackId);
}
