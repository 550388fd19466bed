// SPDX-License-Identifier: GPL-3.0-or-later
#include "watch/WatchRunner.h"

#include "query/Mod_bwn1_Search_ebay.h"
#include "query/SiteConfig.h"
#include "store/Mod_bwn1_Database.h"
#include "watch/ResultPageLinks.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QThread>
#include <QTimer>

namespace {

// Steers the background watching as a loop that handles one page at a time. pump() picks a due
// group and beginRun() loads its phrases, then requestNext() fetches a page and pageArrived()
// passes it to the writer's thread. The answer comes back to pagesWritten(), which moves on to the
// next phrase or lets failRun() park the run; finishRun() sets the next due time. A pending reply,
// the gap timer and the count of open writer jobs each make pump() leave early, so these steps
// never overlap.
QString clockText(const QDateTime& when)
{
    return when.toString(QStringLiteral("HH:mm"));
}

// The site's sign-in host for any country, or a robot check, answers instead of results.
bool isSignInOrRobotPage(const SiteConfig& site, const QUrl& finalUrl, const QByteArray& body)
{
    const QString host = finalUrl.host().toLower();
    if (host.startsWith(QLatin1String("signin.")))
        return true;
    const QString signIn = site.profile().hosts.value(QStringLiteral("sign_in"));
    if (!signIn.isEmpty()) {
        for (const QString& domain : site.domains()) {
            QString expected = signIn;
            expected.replace(QLatin1String("{domain}"), domain);
            if (host == expected.toLower())
                return true;
        }
    }
    const QString address = finalUrl.toString().toLower();
    if (address.contains(QLatin1String("captcha")) || address.contains(QLatin1String("/signin")))
        return true;
    static const QRegularExpression title(QStringLiteral("<title[^>]*>([^<]{0,300})</title>"),
        QRegularExpression::CaseInsensitiveOption);
    // The title is looked for in the first 64 KB only, so a large result page is not decoded as a
    // whole. Without a match captured(1) is empty and none of the words below is found.
    const QString pageTitle
        = title.match(QString::fromUtf8(body.left(64 * 1024))).captured(1).toLower();
    return pageTitle.contains(QLatin1String("pardon our interruption"))
        || pageTitle.contains(QLatin1String("security measure"))
        || pageTitle.contains(QLatin1String("captcha"));
}

}

WatchRunner::WatchRunner(
    const SiteConfig& site, Mod_bwn1_Database& store, WatchStore& watchStore, QObject* parent)
    : QObject(parent)
    , m_site(site)
    , m_store(store)
    , m_watch(watchStore)
{
    m_steady.start();
    m_network = new QNetworkAccessManager(this);
    m_network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    m_check = new QTimer(this);
    connect(m_check, &QTimer::timeout, this, &WatchRunner::pump);
    m_gap = new QTimer(this);
    m_gap->setSingleShot(true);
    connect(m_gap, &QTimer::timeout, this, &WatchRunner::pump);
    setTiming(m_timing);
}

WatchRunner::~WatchRunner()
{
    stop();
    if (m_thread) {
        // The writer finishes or rolls back what it does, closes its connection as it is
        // deleted in its thread, and the thread is joined.
        m_writer->disconnect(this);
        m_thread->quit();
        m_thread->wait();
        delete m_thread;
    }
}

WatchWriter* WatchRunner::writer()
{
    if (!m_writer) {
        m_thread = new QThread;
        m_thread->setObjectName(QStringLiteral("watch writer"));
        m_writer = new WatchWriter;
        m_writer->moveToThread(m_thread);
        // The writer has no parent, as it lives in the other thread. Qt still carries out this
        // deleteLater while the thread ends, so the destructor deletes the thread alone.
        connect(m_thread, &QThread::finished, m_writer, &QObject::deleteLater);
        connect(m_writer, &WatchWriter::written, this, &WatchRunner::pagesWritten);
        // The count goes down even after stop(): pump() does nothing while it is above zero, so a
        // missed answer would block the runner after the next start().
        connect(m_writer, &WatchWriter::stateWritten, this, [this] {
            --m_jobs;
            if (!m_stopped)
                QTimer::singleShot(0, this, &WatchRunner::pump);
        });
        m_thread->start(QThread::LowPriority);
    }
    return m_writer;
}

QString WatchRunner::storePath() const
{
    // Only the file name is taken, without opening anything: a Qt database connection may be used
    // just in the thread that made it, so the writer needs its own to the same file.
    return QSqlDatabase::database(m_store.connectionName(), false).databaseName();
}

void WatchRunner::setTiming(const WatchTiming& timing)
{
    m_timing = timing;
    m_check->setInterval(qMax(1, timing.checkMs));
}

void WatchRunner::start()
{
    m_stopped = false;
    if (m_writer)
        m_writer->allow();
    m_check->start();
    QTimer::singleShot(0, this, &WatchRunner::pump);
}

void WatchRunner::stop()
{
    m_stopped = true;
    m_check->stop();
    m_gap->stop();
    if (m_writer)
        m_writer->abandon();
    if (m_reply) {
        QNetworkReply* reply = m_reply;
        m_reply = nullptr;
        // abort() emits finished at once. With the connection cut and m_reply cleared before it,
        // pageArrived() is not entered in the middle of stopping.
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    m_run.reset();
    m_parked.clear();
}

bool WatchRunner::running() const
{
    return !m_reply.isNull();
}

qint64 WatchRunner::intervalMs(const GroupWatch& watch) const
{
    return qMax<qint64>(GroupWatch::MinMinutes, watch.minutes) * m_timing.minuteMs;
}

QString WatchRunner::stateText(const QString& group) const
{
    const auto kept = m_states.constFind(key(group));
    if (kept != m_states.constEnd())
        return *kept;
    return m_watch.groupWatch(group).state;
}

void WatchRunner::settingsChanged(const QString& group)
{
    const QString k = key(group);
    // Without a due time nextDueGroup() works out a new one from the stored last run and the new
    // interval. A group checked shortly before therefore still waits for the rest of it.
    m_due.remove(k);
    m_backoff.remove(k);
    const GroupWatch watch = m_watch.groupWatch(group);
    if (!watch.enabled || watch.stopped) {
        m_parked.remove(k);
        // The run is dropped only between requests. While a page is loading, pageArrived() still
        // needs m_run to know the group and the link rules.
        if (m_run && key(m_run->group) == k && !m_reply)
            m_run.reset();
    }
    if (!m_stopped)
        QTimer::singleShot(0, this, &WatchRunner::pump);
}

void WatchRunner::groupSearchedByHand(const QString& group)
{
    const GroupWatch watch = m_watch.groupWatch(group);
    const bool stoppedHere = m_stoppedGroups.remove(key(group));
    if (!watch.stopped && !stoppedHere)
        return;
    // The user's own step: written at once, as the schedule reads it from the store.
    const QString state = tr("watching again");
    m_states.insert(key(group), state);
    m_watch.setState(group, state, false);
    emit groupStateChanged(group);
    m_due.remove(key(group));
    m_backoff.remove(key(group));
}

void WatchRunner::pump()
{
    // While the writer works the store is its own: nothing here reads it meanwhile.
    if (m_stopped || m_reply || m_gap->isActive() || m_jobs > 0 || !m_watch.available())
        return;
    // Kept pages go before new requests, but only once their retry time has come. Until then the
    // checks go on, so a locked store does not hold up the watching.
    if (!m_pending.isEmpty() && now() >= m_retryWritesAt) {
        sendPages(std::nullopt, QByteArray());
        return;
    }
    if (!m_run) {
        const std::optional<GroupWatch> due = nextDueGroup();
        if (!due)
            return;
        beginRun(*due);
        if (!m_run)
            return;
    }
    // A search the user started goes first; the page waits for the next look.
    if (m_userBusy && m_userBusy()) {
        waitForGap();
        return;
    }
    requestNext();
}

std::optional<GroupWatch> WatchRunner::nextDueGroup()
{
    const QDateTime wall = wallNow();
    // The first due group in the store's order is taken, and each look starts from the top. The
    // others get their turn because a finished or failed run moves its group's due time ahead.
    for (const GroupWatch& watch : m_watch.watchedGroups()) {
        if (watch.stopped || m_stoppedGroups.contains(key(watch.group)))
            continue;
        const QString k = key(watch.group);
        if (!m_due.contains(k)) {
            // Checked recently (by the wall clock, unless that went back): the rest of the
            // interval is still to wait.
            qint64 wait = 0;
            if (watch.lastRun.isValid() && watch.lastRun <= wall) {
                const qint64 since = watch.lastRun.msecsTo(wall);
                // Example: with 30 minutes as the interval and a last run 10 minutes ago, 1800000
                // - 600000 leaves 1200000 ms. At the default minuteMs of 60000 that stays 20
                // minutes; at 10 it shrinks to 200 ms.
                const qint64 interval = watch.minutes * qint64(60000);
                if (since < interval)
                    wait = (interval - since) * m_timing.minuteMs / 60000;
            }
            m_due.insert(k, now() + wait);
        }
        if (now() >= m_due.value(k))
            return watch;
    }
    return std::nullopt;
}

void WatchRunner::beginRun(const GroupWatch& watch)
{
    const QString k = key(watch.group);
    // A run that waited after an error goes on with the phrase that failed.
    const auto parked = m_parked.find(k);
    if (parked != m_parked.end()) {
        // The parked run keeps its serial, its position and the news found so far, so phrases done
        // before the error are not fetched again. Only the site's rules are copied anew.
        m_run = *parked;
        m_parked.erase(parked);
        m_run->site = std::make_shared<const SiteConfig>(m_site);
        return;
    }
    Run run;
    // The writer's answer carries this number back. When the run was dropped or replaced meanwhile
    // the numbers differ, and pagesWritten() does not advance a run that did not ask.
    run.serial = ++m_runSerial;
    run.group = watch.group;
    run.phrases = m_store.DB_GetGroupPhrases(watch.group);
    if (run.phrases.isEmpty()) {
        // A group without phrases waits a full interval too. Otherwise it would be due at every
        // look and keep the groups behind it from ever being chosen.
        m_due.insert(k, now() + intervalMs(watch));
        return;
    }
    run.site = std::make_shared<const SiteConfig>(m_site);
    m_run = run;
}

void WatchRunner::requestNext()
{
    // Phrases deleted since the run began, or giving no address, are passed over without a pause,
    // as nothing was requested for them. The loop returns after one request; when no phrase is
    // left, the run is finished.
    while (m_run->next < m_run->phrases.size()) {
        const GroupPhrase phrase = m_run->phrases.at(m_run->next);
        const std::optional<SearchOptions> stored = m_store.DB_GetSearchPhrase(phrase.phraseId);
        if (!stored) {
            ++m_run->next;
            continue;
        }
        // The newest listings first, with the site's default page size.
        SearchOptions options;
        options.category_name = m_run->group;
        options.sort_property = SortOrder::NewItemsFirst;
        options.takeStoredFields(*stored);
        const QString address
            = Mod_bwn1_Search_ebay::Func_GetSearchURL(m_site, m_countryCode, options);
        if (address.isEmpty()) {
            ++m_run->next;
            continue;
        }
        QUrl url(address);
        QNetworkRequest request;
        // As in the browsers, every name under "localhost" is the loopback address.
        if (url.host().toLower().endsWith(QLatin1String(".localhost"))) {
            const QString host = url.port() > 0
                ? url.host() + QLatin1Char(':') + QString::number(url.port())
                : url.host();
            request.setRawHeader("Host", host.toLatin1());
            url.setHost(QStringLiteral("127.0.0.1"));
        }
        request.setUrl(url);
        if (!m_userAgent.isEmpty())
            request.setHeader(QNetworkRequest::UserAgentHeader, m_userAgent);
        request.setTransferTimeout(m_timing.pageTimeoutMs);
        m_reply = m_network->get(request);
        const qint32 phraseId = phrase.phraseId;
        // A page larger than maxPageBytes is cut off while it loads. abort() leaves an error on
        // the reply, so judge() does not accept the partial body as a result page.
        connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64) {
            if (m_reply && received > m_timing.maxPageBytes)
                m_reply->abort();
        });
        // The reply is captured by itself because m_reply may be empty or hold a later request
        // when the handler runs; pageArrived() compares the two and ignores a stale one.
        connect(m_reply, &QNetworkReply::finished, this,
            [this, reply = m_reply.data(), phraseId, address] {
                pageArrived(reply, phraseId, address);
            });
        return;
    }
    finishRun();
}

WatchRunner::Outcome WatchRunner::judge(QNetworkReply* reply, const QByteArray& body) const
{
    // This comes before the status check: a robot check sent with an error status would otherwise
    // count as not reached and be asked again, where the group has to stop.
    if (isSignInOrRobotPage(m_site, reply->url(), body))
        return Outcome::SignIn;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status >= 400 || status == 0)
        return Outcome::NotReached;
    return Outcome::Ok;
}

void WatchRunner::pageArrived(QNetworkReply* reply, qint32 phraseId, const QString& address)
{
    reply->deleteLater();
    if (reply != m_reply || !m_run)
        return;
    m_reply = nullptr;
    // A reply ended by its timeout is closed already.
    const QByteArray body = reply->isOpen() ? reply->readAll() : QByteArray();
    const Outcome outcome = judge(reply, body);
    if (outcome != Outcome::Ok) {
        failRun(outcome);
        return;
    }
    // The links are read, and written after the pages kept before, in the writer's thread.
    sendPages(WatchPage { m_run->group, phraseId, address, {}, wallNow() }, body);
}

void WatchRunner::sendPages(const std::optional<WatchPage>& fetched, const QByteArray& body)
{
    WatchWriteJob job;
    job.storePath = storePath();
    job.seenBound = m_watch.seenBound();
    job.pages = m_pending;
    if (fetched) {
        job.pages.append(*fetched);
        job.readLast = true;
        job.body = body;
        job.serial = m_run->serial;
        job.site = m_run->site;
    }
    // Counted before the call is queued, so that pump() keeps away from the store until
    // pagesWritten() has run. The lambda runs in the writer's thread with its own copy of the job.
    ++m_jobs;
    WatchWriter* w = writer();
    QMetaObject::invokeMethod(w, [w, job] { w->write(job); });
}

void WatchRunner::pagesWritten(const WatchWriteOutcome& outcome)
{
    // Pages are written from the front: with 4 sent and 3 written, mid(3) keeps the last. The list
    // can be replaced as a whole because the job carried all kept pages and no second page job
    // starts before this answer.
    --m_jobs;
    // What was not written waits, in its order, for the next try.
    m_pending = outcome.pages.mid(outcome.written);
    if (!m_pending.isEmpty())
        m_retryWritesAt = now() + qMax(m_timing.checkMs, m_timing.pageGapMs);
    bool dropped = false;
    while (m_pending.size() > MaxPendingPages) {
        const WatchPage lost = m_pending.takeFirst();
        if (!dropped) {
            // One note, on the group's state, never a box.
            dropped = true;
            m_states.insert(
                key(lost.group), tr("findings dropped: the search store could not be written"));
            emit groupStateChanged(lost.group);
        }
    }

    const bool ownRun = outcome.readLast && !m_stopped && m_run && m_run->serial == outcome.serial;
    QHash<QString, QVector<SeenItem>> late;
    bool changed = false;
    for (int i = 0; i < outcome.written; ++i) {
        const QVector<SeenItem>& news = outcome.news.at(i);
        changed = changed || !news.isEmpty();
        // News of a run still under way is told at its end.
        const QString& group = outcome.pages.at(i).group;
        if (m_run && key(m_run->group) == key(group))
            m_run->news += news;
        else if (m_parked.contains(key(group)))
            m_parked[key(group)].news += news;
        else if (!news.isEmpty())
            late[group] += news;
    }
    // Nothing the lists show changes with items seen before.
    if (changed)
        emit findingsChanged();
    // What is left here belongs to runs that are over, such as pages kept while the store was
    // locked and written later. Each of these groups gets a signal of its own.
    for (auto it = late.cbegin(); it != late.cend(); ++it)
        emit newsFound(it.key(), it.value());

    if (ownRun) {
        if (outcome.noLinks) {
            failRun(Outcome::NoLinks);
            return;
        }
        // The phrase counts as done even when its page could not be written yet: the page then
        // waits in m_pending, and fetching it again would only repeat it.
        ++m_run->next;
        waitForGap();
        return;
    }
    if (!m_stopped)
        QTimer::singleShot(0, this, &WatchRunner::pump);
}

void WatchRunner::waitForGap()
{
    m_gap->start(qMax(0, m_timing.pageGapMs));
}

void WatchRunner::failRun(Outcome outcome)
{
    const QString group = m_run->group;
    const GroupWatch watch = m_watch.groupWatch(group);
    const QString k = key(group);
    if (outcome == Outcome::SignIn) {
        writeState(group,
            tr("stopped at %1: the site asks to sign in or for a robot check; run the group's "
               "search to watch again")
                .arg(clockText(wallNow())),
            true);
        // The stop is kept in memory as well as sent to the store, so it holds even if that write
        // fails. The run is not parked: after a search by hand the group begins with its first
        // phrase.
        m_stoppedGroups.insert(k);
        m_run.reset();
        m_backoff.remove(k);
        emit runFinished(group);
        waitForGap();
        return;
    }
    const qint64 interval = intervalMs(watch);
    const qint64 previous = m_backoff.value(k, 0);
    // With a first wait of 1 minute and an interval of 30, repeated errors wait 1, 2, 4, 8, 16 and
    // then 30 minutes, as 32 is cut to the interval. A finished run clears the entry, so the next
    // error starts at 1 again.
    const qint64 wait = qMin(interval, previous > 0 ? previous * 2 : qint64(m_timing.firstRetryMs));
    m_backoff.insert(k, wait);
    // The run waits aside and goes on with the phrase that failed, so that a group never asks
    // more pages than it has phrases; the other groups are checked meanwhile.
    m_due.insert(k, now() + wait);
    m_parked.insert(k, *m_run);
    m_run.reset();
    const QDateTime nextTry = wallNow().addMSecs(wait);
    const QString state = outcome == Outcome::NoLinks
        ? tr("no results read, next try %1").arg(clockText(nextTry))
        : tr("site not reached, next try %1").arg(clockText(nextTry));
    // The stopped flag is passed on as it was, since an ordinary error neither stops nor resumes a
    // group. No last run time is sent either: a failed run is not a completed check.
    writeState(group, state, watch.stopped);
    emit runFinished(group);
    waitForGap();
}

void WatchRunner::finishRun()
{
    const Run run = *m_run;
    m_run.reset();
    const GroupWatch watch = m_watch.groupWatch(run.group);
    const QString k = key(run.group);
    m_backoff.remove(k);
    m_due.insert(k, now() + intervalMs(watch));
    const QDateTime when = wallNow();
    // Pages still waiting in m_pending are not in this number; their news is told by
    // pagesWritten() once they are written.
    const int found = int(run.news.size());
    const QString state = found == 0 ? tr("checked %1, nothing new").arg(clockText(when))
        : found == 1                 ? tr("checked %1, 1 new").arg(clockText(when))
                     : tr("checked %1, %2 new").arg(clockText(when), QString::number(found));
    m_states.insert(k, state);
    sendState(run.group, when, state, false);
    emit groupStateChanged(run.group);
    if (!run.news.isEmpty())
        emit newsFound(run.group, run.news);
    emit runFinished(run.group);
}

void WatchRunner::writeState(const QString& group, const QString& state, bool stopped)
{
    m_states.insert(key(group), state);
    sendState(group, std::nullopt, state, stopped);
    emit groupStateChanged(group);
}

void WatchRunner::sendState(const QString& group, const std::optional<QDateTime>& lastRun,
    const QString& state, bool stopped)
{
    // Shown from memory at once; the store has it once the writer could write it.
    ++m_jobs;
    WatchWriter* w = writer();
    QMetaObject::invokeMethod(w, [w, path = storePath(), group, lastRun, state, stopped] {
        w->writeState(path, group, lastRun, state, stopped);
    });
}
