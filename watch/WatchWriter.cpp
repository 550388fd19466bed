// SPDX-License-Identifier: GPL-3.0-or-later
#include "watch/WatchWriter.h"

#include "query/SiteConfig.h"
#include "watch/ResultPageLinks.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

// Out of the window's way the writer may wait a little for a reader of the store to finish;
// not long, so that closing the program never waits on it.
constexpr int WriterBusyMs = 250;

QString nextConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("bidwren_watch_writer_%1").arg(counter.fetchAndAddRelaxed(1));
}

}

WatchWriter::WatchWriter()
    : m_connectionName(nextConnectionName())
{
    qRegisterMetaType<WatchWriteOutcome>();
}

WatchWriter::~WatchWriter()
{
    close();
}

bool WatchWriter::open(const QString& storePath)
{
    if (m_store && m_path == storePath) {
        // The store may have been given the watch data since.
        return m_store->available() || m_store->inspect();
    }
    close();
    // The engine would make a missing file: the store must be the one the window opened.
    if (storePath.isEmpty() || !QFileInfo(storePath).isFile())
        return false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        db.setDatabaseName(storePath);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(WriterBusyMs));
        if (!db.open() || !QSqlQuery(db).exec(QStringLiteral("PRAGMA foreign_keys = ON"))) {
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_connectionName);
            return false;
        }
    }
    m_path = storePath;
    m_store = std::make_unique<WatchStore>(m_connectionName);
    m_store->setCancelFlag(&m_abandon);
    return m_store->inspect();
}

void WatchWriter::close()
{
    if (!m_store)
        return;
    m_store.reset();
    m_path.clear();
    QSqlDatabase::database(m_connectionName, false).close();
    QSqlDatabase::removeDatabase(m_connectionName);
}

void WatchWriter::write(const WatchWriteJob& job)
{
    WatchWriteOutcome outcome;
    outcome.serial = job.serial;
    outcome.pages = job.pages;
    outcome.readLast = job.readLast && !outcome.pages.isEmpty();
    if (outcome.readLast) {
        WatchPage& last = outcome.pages.last();
        if (job.site)
            last.items = ResultPageLinks::itemsOfPage(
                *job.site, QString::fromUtf8(job.body), QUrl(last.address));
        if (last.items.isEmpty()) {
            // Nothing to keep of a page without links; the run goes on with it after a wait.
            outcome.noLinks = true;
            outcome.pages.removeLast();
        }
    }
    if (!outcome.pages.isEmpty() && !m_abandon && open(job.storePath)) {
        m_store->setSeenBound(job.seenBound);
        for (const WatchPage& page : std::as_const(outcome.pages)) {
            if (m_abandon)
                break;
            const StoreResult<QVector<SeenItem>> recorded
                = m_store->recordFindings(page.phraseId, page.address, page.items, page.when);
            if (!recorded)
                break;
            outcome.news.append(recorded.value());
            ++outcome.written;
        }
    }
    emit written(outcome);
}

void WatchWriter::writeState(const QString& storePath, const QString& group,
    const std::optional<QDateTime>& lastRun, const QString& state, bool stopped)
{
    bool ok = false;
    if (!m_abandon && open(storePath))
        ok = lastRun ? bool(m_store->setRunState(group, *lastRun, state, stopped))
                     : bool(m_store->setState(group, state, stopped));
    emit stateWritten(group, ok);
}
