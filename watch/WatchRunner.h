// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/GroupPhrase.h"
#include "watch/WatchStore.h"
#include "watch/WatchWriter.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

class Mod_bwn1_Database;
class QNetworkAccessManager;
class QNetworkReply;
class QThread;
class QTimer;
class SiteConfig;

// How often and how slowly the watching goes; tests make the minutes short.
struct WatchTiming {
    int pageGapMs = 8000; // pause between two pages of all watching
    int pageTimeoutMs = 30000; // a page that takes longer counts as not reached
    int checkMs = 15000; // how often the schedule is looked at
    qint64 minuteMs = 60000; // length of one interval minute
    int firstRetryMs = 60000; // the first wait after an error; doubled up to the interval
    int maxPageBytes = 8 * 1024 * 1024;
};

// Re-runs the phrases of the watched search groups in the background, one result page at a
// time for all groups, each group when its interval has passed; takes the auction links of each
// page by the site's link rules and keeps what is new in the store. The requests go out as
// plain network requests with the program's user agent; no page is rendered. Reading a page's
// links and writing them happen in the writer's thread, with its own connection to the store,
// so the window never waits for them; the runner asks for nothing else meanwhile. Nothing here
// shows a window: a locked store's findings are kept and written later. A group after an error
// waits on its own: the other groups are checked meanwhile.
class WatchRunner : public QObject {
    Q_OBJECT
public:
    // Findings of pages kept in memory while the store cannot be written; older ones are dropped.
    static constexpr int MaxPendingPages = 50;

    WatchRunner(const SiteConfig& site, Mod_bwn1_Database& store, WatchStore& watchStore,
        QObject* parent = nullptr);
    ~WatchRunner() override;

    void setTiming(const WatchTiming& timing);
    void setUserAgent(const QByteArray& userAgent) { m_userAgent = userAgent; }
    // True while a search the user started is loading: no request goes out then.
    void setUserBusy(std::function<bool()> busy) { m_userBusy = std::move(busy); }
    // The wall clock for what is shown and stored; the schedule runs on a steady clock.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    // Starts looking at the schedule.
    void start();
    // Stops at once; a request under way is dropped and nothing of it is written, a write under
    // way is rolled back. The writer's thread ends with the runner.
    void stop();
    // A page is being fetched.
    bool running() const;
    // The group now being checked; empty when none.
    QString currentGroup() const { return m_run ? m_run->group : QString(); }

    // What the group's watching shows: its state, as kept in memory when the store is locked.
    QString stateText(const QString& group) const;

public slots:
    void setCountryCode(const QString& code) { m_countryCode = code; }
    // A group's watch settings changed: its schedule starts over.
    void settingsChanged(const QString& group);
    // The user ran the group's search: a group stopped by a sign-in page is watched again.
    void groupSearchedByHand(const QString& group);
    // Looks at the schedule now.
    void pump();

signals:
    // Seen or new items changed in the store.
    void findingsChanged();
    void groupStateChanged(const QString& group);
    // One per run with news, across the run's phrases.
    void newsFound(const QString& group, const QVector<SeenItem>& items);
    // A run of the group ended, with or without an error.
    void runFinished(const QString& group);

private:
    struct Run {
        quint64 serial = 0;
        QString group;
        QVector<GroupPhrase> phrases;
        int next = 0;
        QVector<SeenItem> news;
        std::shared_ptr<const SiteConfig> site; // the link rules for the run's pages
    };
    enum class Outcome { Ok, NotReached, NoLinks, SignIn };

    qint64 now() const { return m_steady.elapsed(); }
    QDateTime wallNow() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }
    QString key(const QString& group) const { return group.toLower(); }
    qint64 intervalMs(const GroupWatch& watch) const;
    std::optional<GroupWatch> nextDueGroup();
    void beginRun(const GroupWatch& watch);
    void requestNext();
    void pageArrived(QNetworkReply* reply, qint32 phraseId, const QString& address);
    Outcome judge(QNetworkReply* reply, const QByteArray& body) const;
    void failRun(Outcome outcome);
    void finishRun();
    void writeState(const QString& group, const QString& state, bool stopped);
    void waitForGap();
    // Hands the kept pages, and the page just fetched when there is one, to the writer.
    void sendPages(const std::optional<WatchPage>& fetched, const QByteArray& body);
    void pagesWritten(const WatchWriteOutcome& outcome);
    void sendState(const QString& group, const std::optional<QDateTime>& lastRun,
        const QString& state, bool stopped);
    WatchWriter* writer();
    QString storePath() const;

    const SiteConfig& m_site;
    Mod_bwn1_Database& m_store;
    WatchStore& m_watch;
    WatchTiming m_timing;
    QByteArray m_userAgent;
    std::function<bool()> m_userBusy;
    std::function<QDateTime()> m_clock;
    QString m_countryCode = QStringLiteral("US");

    QNetworkAccessManager* m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    QTimer* m_check = nullptr;
    QTimer* m_gap = nullptr;
    QElapsedTimer m_steady;
    std::optional<Run> m_run;
    quint64 m_runSerial = 0;
    QHash<QString, Run> m_parked; // group key -> its run, waiting after an error
    QHash<QString, qint64> m_due; // group key -> steady time of its next run
    QHash<QString, qint64> m_backoff; // group key -> the last wait after an error
    QHash<QString, QString> m_states; // group key -> its latest state, written or not
    QSet<QString> m_stoppedGroups; // stopped by a sign-in page, also when the store is locked
    QVector<WatchPage> m_pending; // read, not yet written, in their order
    qint64 m_retryWritesAt = 0;
    int m_jobs = 0; // jobs the writer has not answered yet
    QThread* m_thread = nullptr;
    WatchWriter* m_writer = nullptr;
    bool m_stopped = true;
};
