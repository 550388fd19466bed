#include "store/Mod_bwn1_Database.h"

#include "shell/Dialogs.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

Mod_bwn1_Database* s_current = nullptr;

const QString TableCategory = QStringLiteral("search_category");
const QString TablePhrase = QStringLiteral("search_Phrase");
const QString TableTrack = QStringLiteral("Auction_Track");

// Dates are kept as local ISO 8601 text, which sorts and reads back to the millisecond.
const QString StoredDateFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz");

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
    int begin = 0;
    int end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(' '))
        ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return notNull(text.mid(begin, end - begin));
}

// The long time format without its time zone part.
QString timeFormatWithoutZone(const QLocale& locale)
{
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString out;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (!quoted && c == QLatin1Char('t'))
            continue;
        out.append(c);
    }
    return out.simplified();
}

// Formats a time by a locale's time format. The common tokens are done here, since the locale's
// own formatting, parsing the format each time, is too slow for long lists; a format with other
// tokens goes to the locale.
class TimeFormat {
public:
    TimeFormat(const QLocale& locale, const QString& format)
        : m_locale(locale)
        , m_format(format)
    {
        m_simple = parse();
    }
    QString text(const QTime& t) const
    {
        if (!m_simple)
            return m_locale.toString(t, m_format);
        QString out;
        out.reserve(16);
        for (const Token& k : m_tokens) {
            switch (k.kind) {
            case Literal:
                out += k.literal;
                break;
            case Hour24:
                appendNumber(out, t.hour(), k.width);
                break;
            case Hour12:
                appendNumber(out, t.hour() % 12 == 0 ? 12 : t.hour() % 12, k.width);
                break;
            case Minute:
                appendNumber(out, t.minute(), k.width);
                break;
            case Second:
                appendNumber(out, t.second(), k.width);
                break;
            case AmPm:
                out += t.hour() < 12 ? m_am : m_pm;
                break;
            }
        }
        return out;
    }

private:
    enum Kind { Literal, Hour24, Hour12, Minute, Second, AmPm };
    struct Token {
        Kind kind;
        int width;
        QString literal;
    };

    static void appendNumber(QString& out, int n, int width)
    {
        if (width == 2 && n < 10)
            out += QLatin1Char('0');
        out += QString::number(n);
    }
    bool parse()
    {
        bool twelveHour = false;
        bool hasAmPm = false;
        const QString& f = m_format;
        for (int i = 0; i < f.size();) {
            const QChar c = f.at(i);
            int run = 1;
            while (i + run < f.size() && f.at(i + run) == c)
                ++run;
            if (c == QLatin1Char('\'')) {
                const int close = f.indexOf(QLatin1Char('\''), i + 1);
                if (close < 0 || close == i + 1)
                    return false;
                m_tokens.append({ Literal, 0, f.mid(i + 1, close - i - 1) });
                i = close + 1;
                continue;
            }
            if (c == QLatin1Char('H') || c == QLatin1Char('h') || c == QLatin1Char('m')
                || c == QLatin1Char('s')) {
                if (run > 2)
                    return false;
                const Kind kind = c == QLatin1Char('H') ? Hour24
                    : c == QLatin1Char('h')             ? Hour12
                    : c == QLatin1Char('m')             ? Minute
                                                        : Second;
                twelveHour |= kind == Hour12;
                m_tokens.append({ kind, run, QString() });
            } else if ((c == QLatin1Char('A') || c == QLatin1Char('a')) && i + 1 < f.size()
                && (f.at(i + 1) == QLatin1Char('P') || f.at(i + 1) == QLatin1Char('p'))) {
                hasAmPm = true;
                const bool upper = c == QLatin1Char('A');
                m_am = upper ? m_locale.amText().toUpper() : m_locale.amText().toLower();
                m_pm = upper ? m_locale.pmText().toUpper() : m_locale.pmText().toLower();
                m_tokens.append({ AmPm, 2, QString() });
                run = 2;
            } else if (c.isLetter()) {
                return false;
            } else {
                m_tokens.append({ Literal, 0, QString(run, c) });
            }
            i += run;
        }
        // "h" without AM/PM means the 24-hour clock to the locale.
        if (twelveHour && !hasAmPm) {
            for (Token& k : m_tokens) {
                if (k.kind == Hour12)
                    k.kind = Hour24;
            }
        }
        return true;
    }

    QLocale m_locale;
    QString m_format;
    QVector<Token> m_tokens;
    QString m_am;
    QString m_pm;
    bool m_simple = false;
};

class GeneralDate {
public:
    GeneralDate()
        : m_locale(QLocale::system())
        , m_dateFormat(m_locale.dateFormat(QLocale::ShortFormat))
        , m_time(m_locale, timeFormatWithoutZone(m_locale))
    {
    }
    QString text(const QDateTime& dt) const
    {
        if (!dt.isValid())
            return QString();
        return text(dt.date(), dt.time());
    }
    QString fromStored(const QVariant& value) const
    {
        const QString stored = value.toString();
        QDate date;
        QTime time;
        if (parseStored(stored, date, time))
            return text(date, time);
        const QDateTime dt = QDateTime::fromString(stored, Qt::ISODateWithMs);
        return dt.isValid() ? text(dt) : stored;
    }

private:
    QString text(const QDate& date, const QTime& time) const
    {
        QString& day = m_days[date.toJulianDay()];
        if (day.isNull())
            day = m_locale.toString(date, m_dateFormat);
        if (time == QTime(0, 0))
            return day;
        return day % QLatin1Char(' ') % m_time.text(time);
    }
    // The stored form, read without the general ISO parser.
    static bool parseStored(const QString& s, QDate& date, QTime& time)
    {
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

    QLocale m_locale;
    QString m_dateFormat;
    TimeFormat m_time;
    mutable QHash<qint64, QString> m_days;
};

QString nextConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("bidwren_store_%1").arg(counter.fetchAndAddRelaxed(1));
}

}

// One operation's transaction: it takes the write lock at once and rolls back unless committed.
struct Mod_bwn1_Database::Transaction {
    explicit Transaction(const QString& connectionName)
        : db(QSqlDatabase::database(connectionName, false))
    {
        QSqlQuery q(db);
        active = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
        if (!active)
            error = q.lastError();
    }
    ~Transaction()
    {
        if (active)
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    }
    bool commit()
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("COMMIT"))) {
            error = q.lastError();
            return false;
        }
        active = false;
        return true;
    }
    // Runs one statement with its bound values inside the transaction.
    bool exec(const QString& sql, const QVariantList& values, int* rowsAffected = nullptr,
        QVariant* insertId = nullptr)
    {
        QSqlQuery q(db);
        if (!q.prepare(sql)) {
            error = q.lastError();
            return false;
        }
        for (const QVariant& v : values)
            q.addBindValue(v);
        if (!q.exec()) {
            error = q.lastError();
            return false;
        }
        if (rowsAffected)
            *rowsAffected = q.numRowsAffected();
        if (insertId)
            *insertId = q.lastInsertId();
        return true;
    }

    QSqlDatabase db;
    bool active = false;
    QSqlError error;
};

Mod_bwn1_Database::Mod_bwn1_Database()
    : m_connectionName(nextConnectionName())
    , m_dataSearchCat(m_connectionName)
    , m_dataSearchPhrase(m_connectionName)
    , m_dataSearchQuery(m_connectionName)
    , m_dataAuctionTrack(m_connectionName)
{
}

Mod_bwn1_Database::~Mod_bwn1_Database()
{
    close();
    if (s_current == this)
        s_current = nullptr;
}

Mod_bwn1_Database* Mod_bwn1_Database::current()
{
    return s_current;
}

bool Mod_bwn1_Database::open(const QString& path, QString* error)
{
    close();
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
    const QByteArray header = file.read(16);
    file.close();
    if (header != QByteArray("SQLite format 3\0", 16))
        return fail(
            QStringLiteral("The search store file \"%1\" is not an SQLite database.").arg(shown));

    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        db.setDatabaseName(path);
        // Another program holding the store gets a short while to finish before we give up.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
        if (!db.open())
            return fail(QStringLiteral("The search store file \"%1\" cannot be opened: %2")
                            .arg(shown, db.lastError().text()));
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("PRAGMA foreign_keys = ON")))
            return fail(QStringLiteral("The search store file \"%1\" cannot be used: %2")
                            .arg(shown, q.lastError().text()));
        if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
            return fail(QStringLiteral("The search store file \"%1\" cannot be read: %2")
                            .arg(shown, q.lastError().text()));
        QStringList tables;
        while (q.next())
            tables.append(q.value(0).toString().toLower());
        for (const QString& table : { TableCategory, TablePhrase, TableTrack }) {
            if (!tables.contains(table.toLower()))
                return fail(QStringLiteral("The search store file \"%1\" has no table \"%2\".")
                                .arg(shown, table));
        }
    }

    const std::pair<RecordView*, QString> views[] = { { &m_dataSearchCat, TableCategory },
        { &m_dataSearchPhrase, TablePhrase }, { &m_dataAuctionTrack, TableTrack } };
    for (const auto& [view, table] : views) {
        view->setRecordSource(table);
        if (!view->refresh())
            return fail(QStringLiteral("The table \"%1\" of the search store file \"%2\" cannot "
                                       "be read: %3")
                            .arg(table, shown, view->lastError().text()));
    }
    s_current = this;
    return true;
}

void Mod_bwn1_Database::close()
{
    for (RecordView* view :
        { &m_dataSearchCat, &m_dataSearchPhrase, &m_dataSearchQuery, &m_dataAuctionTrack }) {
        view->clear();
        view->setRecordSource(QString());
    }
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    QSqlDatabase::database(m_connectionName, false).close();
    QSqlDatabase::removeDatabase(m_connectionName);
}

bool Mod_bwn1_Database::isOpen() const
{
    return QSqlDatabase::contains(m_connectionName)
        && QSqlDatabase::database(m_connectionName, false).isOpen();
}

int Mod_bwn1_Database::errorNumber(const QSqlError& error)
{
    const int native = error.nativeErrorCode().toInt();
    constexpr int SqliteConstraint = 19;
    constexpr int SqliteConstraintUnique = 2067;
    if (native == SqliteConstraintUnique
        || ((native & 0xff) == SqliteConstraint
            && error.databaseText().contains(
                QLatin1String("UNIQUE constraint failed"), Qt::CaseInsensitive)))
        return DuplicateKey;
    return native != 0 ? native : -1;
}

bool Mod_bwn1_Database::DB_AddSearchGroup(const QString& name)
{
    constexpr int Kind = 1;
    const QString trimmed = trimSpaces(name);
    QVariant id;
    if (!trimmed.isEmpty()) {
        Transaction t(m_connectionName);
        if (!t.active
            || !t.exec(QStringLiteral("INSERT INTO search_category (category_name) VALUES (?)"),
                { trimmed }, nullptr, &id)
            || !t.commit()) {
            DB_ReportError(errorNumber(t.error), Kind);
            return false;
        }
    }
    m_dataSearchCat.refresh();
    if (id.isValid()) {
        for (int i = 0; i < m_dataSearchCat.recordCount(); ++i) {
            if (m_dataSearchCat.value(i, QStringLiteral("category_id")) == id)
                m_dataSearchCat.setCurrentRow(i);
        }
    }
    return id.isValid();
}

bool Mod_bwn1_Database::DB_RenameSearchGroup(const QString& currentName, const QString& newName)
{
    constexpr int Kind = 2;
    if (newName.isEmpty()) {
        Dialogs::message(QStringLiteral("No Category Entered !"), QStringLiteral("No Category"),
            Dialogs::Icon::Warning);
        m_dataSearchCat.refresh();
        return false;
    }
    // The group is looked up among the rows the group view shows.
    if (m_dataSearchCat.isEmpty()) {
        DB_ReportError(NoCurrentRecord, Kind);
        return false;
    }
    int row = -1;
    for (int i = 0; i < m_dataSearchCat.recordCount() && row < 0; ++i) {
        if (m_dataSearchCat.value(i, QStringLiteral("category_name"))
                .toString()
                .compare(currentName, Qt::CaseInsensitive)
            == 0)
            row = i;
    }
    if (row < 0) {
        Dialogs::message(QStringLiteral("Category Not Found !"), QStringLiteral("No Category"),
            Dialogs::Icon::Warning);
        m_dataSearchCat.setCurrentRow(0);
        return false;
    }
    const QVariant id = m_dataSearchCat.value(row, QStringLiteral("category_id"));
    {
        Transaction t(m_connectionName);
        int changed = 0;
        if (!t.active
            || !t.exec(QStringLiteral(
                           "UPDATE search_category SET category_name = ? WHERE category_id = ?"),
                { newName, id }, &changed)) {
            DB_ReportError(errorNumber(t.error), Kind);
            return false;
        }
        if (changed == 0) {
            DB_ReportError(RecordDeleted, Kind);
            return false;
        }
        if (!t.commit()) {
            DB_ReportError(errorNumber(t.error), Kind);
            return false;
        }
    }
    m_dataSearchCat.refresh();
    for (int i = 0; i < m_dataSearchCat.recordCount(); ++i) {
        if (m_dataSearchCat.value(i, QStringLiteral("category_id")) == id)
            m_dataSearchCat.setCurrentRow(i);
    }
    return true;
}

bool Mod_bwn1_Database::DB_DeleteSearchGroup(const QString& name)
{
    constexpr int Kind = 3;
    int deleted = 0;
    {
        // The group's phrases leave with it (the foreign key cascades).
        Transaction t(m_connectionName);
        if (!t.active
            || !t.exec(QStringLiteral("DELETE FROM search_category WHERE category_name = ?"),
                { name }, &deleted)
            || !t.commit()) {
            DB_ReportError(errorNumber(t.error), Kind);
            return false;
        }
    }
    m_dataSearchCat.refresh();
    m_dataSearchPhrase.refresh();
    return deleted > 0;
}

StoreTable Mod_bwn1_Database::DB_GetGroupPhrases(const QString& name)
{
    m_dataSearchPhrase.setRecordSource(
        QStringLiteral("SELECT * FROM search_Phrase WHERE category_name = ? ORDER BY phrase_id"),
        { name });
    StoreTable table;
    if (!m_dataSearchPhrase.refresh())
        return table;
    const QVector<QSqlRecord>& rows = m_dataSearchPhrase.rows();
    table.reserve(rows.size());
    for (const QSqlRecord& r : rows) {
        table.append(QStringList { r.value(QStringLiteral("phrase_id")).toString(),
            r.value(QStringLiteral("phrase_1")).toString() });
    }
    return table;
}

void Mod_bwn1_Database::DB_OpenGroupPhraseQuery(const QString& name)
{
    m_dataSearchQuery.setRecordSource(
        QStringLiteral("SELECT * FROM search_Phrase WHERE category_name = ? ORDER BY phrase_id"),
        { name });
    m_dataSearchQuery.refresh();
}

namespace {

QVariant idValue(const QString& text)
{
    bool ok = false;
    const qlonglong id = text.trimmed().toLongLong(&ok);
    return ok ? QVariant(id) : QVariant(text);
}

QVariantList phraseColumns(const SearchOptions& o)
{
    return { trimSpaces(o.phrase_1), o.word_option, o.title_desc, notNull(o.text_exc),
        notNull(o.web_site), o.buy_it_now, o.paypal, notNull(o.category), notNull(o.price_min),
        notNull(o.price_max), notNull(o.region), notNull(o.country) };
}

}

SearchOptions& Mod_bwn1_Database::DB_GetSearchPhrase(
    const QString& phraseId, SearchOptions& options)
{
    m_dataSearchQuery.setRecordSource(
        QStringLiteral("SELECT * FROM search_Phrase WHERE phrase_id = ?"), { idValue(phraseId) });
    if (!m_dataSearchQuery.refresh() || m_dataSearchQuery.isEmpty())
        return options;
    const QSqlRecord r = m_dataSearchQuery.rows().first();
    auto text = [&](const char* column) { return r.value(QLatin1String(column)).toString(); };
    auto number = [&](const char* column) {
        return static_cast<qint16>(r.value(QLatin1String(column)).toInt());
    };
    options.phrase_id = text("phrase_id");
    options.phrase_1 = text("phrase_1");
    options.word_option = number("word_option");
    options.title_desc = number("title_desc");
    options.text_exc = text("text_exc");
    options.web_site = text("web_site");
    options.buy_it_now = number("buy_it_now");
    options.paypal = number("paypal");
    options.category = text("category");
    options.price_min = text("price_min");
    options.price_max = text("price_max");
    options.region = text("region");
    options.country = text("country");
    return options;
}

bool Mod_bwn1_Database::DB_AddSearchPhrase(const SearchOptions& options)
{
    constexpr int Kind = 4;
    QVariant id;
    {
        Transaction t(m_connectionName);
        if (!t.active
            || !t.exec(QStringLiteral("INSERT INTO search_Phrase (category_name, phrase_1, "
                                      "word_option, title_desc, text_exc, web_site, buy_it_now, "
                                      "paypal, category, price_min, price_max, region, country) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                QVariantList { notNull(options.category_name) } + phraseColumns(options), nullptr,
                &id)
            || !t.commit()) {
            DB_ReportError(errorNumber(t.error), Kind);
            return false;
        }
    }
    QSqlQuery q(QSqlDatabase::database(m_connectionName, false));
    q.prepare(QStringLiteral("SELECT * FROM search_Phrase WHERE phrase_id = ?"));
    q.addBindValue(id);
    if (q.exec() && q.next())
        m_dataSearchPhrase.appendCurrent(q.record());
    return true;
}

bool Mod_bwn1_Database::DB_UpdateSearchPhrase(const SearchOptions& options)
{
    constexpr int Kind = 5;
    const QVariant id = idValue(options.phrase_id);
    m_dataSearchPhrase.setRecordSource(
        QStringLiteral("SELECT * FROM search_Phrase WHERE phrase_id = ?"), { id });
    {
        Transaction t(m_connectionName);
        if (!t.active) {
            DB_ReportError(errorNumber(t.error), Kind);
            m_dataSearchPhrase.refresh();
            return false;
        }
        if (!m_dataSearchPhrase.refresh()) {
            DB_ReportError(errorNumber(m_dataSearchPhrase.lastError()), Kind);
            return false;
        }
        if (m_dataSearchPhrase.isEmpty()) {
            DB_ReportError(NoCurrentRecord, Kind);
            return false;
        }
        if (!t.exec(QStringLiteral("UPDATE search_Phrase SET phrase_1 = ?, word_option = ?, "
                                   "title_desc = ?, text_exc = ?, web_site = ?, buy_it_now = ?, "
                                   "paypal = ?, category = ?, price_min = ?, price_max = ?, "
                                   "region = ?, country = ? WHERE phrase_id = ?"),
                phraseColumns(options) + QVariantList { id })
            || !t.commit()) {
            DB_ReportError(errorNumber(t.error), Kind);
            return false;
        }
    }
    m_dataSearchPhrase.refresh();
    return true;
}

bool Mod_bwn1_Database::deleteByKey(
    RecordView& view, const QString& table, const QString& keyColumn, qint32 key)
{
    constexpr int Kind = 6;
    // Only the rows the view shows are looked at.
    if (view.isEmpty()) {
        DB_ReportError(NoCurrentRecord, Kind);
        return false;
    }
    int row = -1;
    for (int i = 0; i < view.recordCount() && row < 0; ++i) {
        if (view.value(i, keyColumn).toLongLong() == key)
            row = i;
    }
    if (row < 0) {
        Dialogs::message(QStringLiteral("No record found."));
        return false;
    }
    {
        Transaction t(m_connectionName);
        int deleted = 0;
        if (!t.active
            || !t.exec(QStringLiteral("DELETE FROM ") % table % QStringLiteral(" WHERE ")
                    % keyColumn % QStringLiteral(" = ?"),
                { key }, &deleted)) {
            DB_ReportError(errorNumber(t.error), Kind);
            return false;
        }
        if (deleted == 0) {
            DB_ReportError(RecordDeleted, Kind);
            return false;
        }
        if (!t.commit()) {
            DB_ReportError(errorNumber(t.error), Kind);
            return false;
        }
    }
    view.refresh();
    return true;
}

bool Mod_bwn1_Database::DB_DeleteSearchPhrase(qint32 phraseId)
{
    return deleteByKey(m_dataSearchPhrase, TablePhrase, QStringLiteral("phrase_id"), phraseId);
}

StoreTable Mod_bwn1_Database::DB_GetTrackedAuctions()
{
    m_dataAuctionTrack.setRecordSource(
        QStringLiteral("SELECT * FROM Auction_Track ORDER BY track_id DESC"));
    StoreTable table;
    if (!m_dataAuctionTrack.refresh())
        return table;
    const QVector<QSqlRecord>& rows = m_dataAuctionTrack.rows();
    if (rows.isEmpty())
        return table;
    const QSqlRecord& first = rows.first();
    const int cId = first.indexOf(QStringLiteral("track_id"));
    const int cTracked = first.indexOf(QStringLiteral("bookmark_date"));
    const int cTitle = first.indexOf(QStringLiteral("Title"));
    const int cUrl = first.indexOf(QStringLiteral("URL"));
    const int cItem = first.indexOf(QStringLiteral("item_number"));
    const int cEnd = first.indexOf(QStringLiteral("end_date"));
    const GeneralDate dates;
    table.reserve(rows.size());
    for (const QSqlRecord& r : rows) {
        table.append(QStringList { r.value(cId).toString(), dates.fromStored(r.value(cTracked)),
            r.value(cTitle).toString(), r.value(cUrl).toString(), r.value(cItem).toString(),
            dates.fromStored(r.value(cEnd)) });
    }
    return table;
}

bool Mod_bwn1_Database::DB_AddTrackedAuction(const QDateTime& tracked, const QString& title,
    const QString& url, const QString& itemNumber, const QDateTime& endDate)
{
    constexpr int Kind = 4;
    QVariant id;
    {
        Transaction t(m_connectionName);
        if (!t.active
            || !t.exec(QStringLiteral("INSERT INTO Auction_Track (bookmark_date, Title, URL, "
                                      "item_number, end_date) VALUES (?, ?, ?, ?, ?)"),
                { storedDate(tracked), notNull(title), notNull(url), notNull(itemNumber),
                    storedDate(endDate) },
                nullptr, &id)
            || !t.commit()) {
            DB_ReportError(errorNumber(t.error), Kind);
            return false;
        }
    }
    QSqlQuery q(QSqlDatabase::database(m_connectionName, false));
    q.prepare(QStringLiteral("SELECT * FROM Auction_Track WHERE track_id = ?"));
    q.addBindValue(id);
    if (q.exec() && q.next())
        m_dataAuctionTrack.appendCurrent(q.record());
    return true;
}

bool Mod_bwn1_Database::DB_DeleteTrackedAuction(qint32 trackId)
{
    return deleteByKey(m_dataAuctionTrack, TableTrack, QStringLiteral("track_id"), trackId);
}

void Mod_bwn1_Database::DB_ReportError(int errorNumber, int kind)
{
    const QString notAdded = QStringLiteral("Error editing the record. The record was NOT added");
    const QString notModified
        = QStringLiteral("Error editing the record. The record was NOT modified");
    const QString notDeleted
        = QStringLiteral("Error editing the record. The record was NOT deleted");
    QString text;
    switch (kind) {
    case 1:
        text = errorNumber == DuplicateKey
            ? QStringLiteral("This group name already exists. Name must be unique. Record was NOT "
                             "added.")
            : notAdded;
        break;
    case 2:
        text = errorNumber == DuplicateKey
            ? QStringLiteral("This group name already exists. Name must be unique. Record was NOT "
                             "modified.")
            : notModified;
        break;
    case 4:
        text = notAdded;
        break;
    case 5:
        text = notModified;
        break;
    default:
        text = notDeleted;
        break;
    }
    Dialogs::message(text, QStringLiteral("Database Error"), Dialogs::Icon::Warning);
}

QString Mod_bwn1_Database::generalDateText(const QDateTime& dt)
{
    return GeneralDate().text(dt);
}
