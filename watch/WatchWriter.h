// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "watch/WatchStore.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVector>

#include <atomic>
#include <memory>
#include <optional>

class SiteConfig;

// The findings of one result page of a watched phrase.
struct WatchPage {
    QString group;
    qint32 phraseId = 0;
    QString address;
    QVector<FoundItem> items;
    QDateTime when;
};

// Pages to write, in their order. The last one may still be to read from its HTML.
struct WatchWriteJob {
    quint64 serial = 0; // the run the page to read belongs to
    QString storePath;
    int seenBound = WatchStore::DefaultSeenBound;
    QVector<WatchPage> pages;
    bool readLast = false;
    QByteArray body; // the last page's HTML when it is to be read
    // The link rules as they were when the run began; the window may choose others meanwhile.
    std::shared_ptr<const SiteConfig> site;
};

struct WatchWriteOutcome {
    quint64 serial = 0;
    QVector<WatchPage> pages; // as given, the last one read when it was to be
    bool readLast = false;
    bool noLinks = false; // the page read had no auction links
    int written = 0; // pages written, from the first
    QVector<QVector<SeenItem>> news; // per written page
};

// The watching's writes to the search store, in a thread of their own with their own connection
// to the store file, so that neither reading a result page nor the store's commit ever holds the
// window. Jobs are done in the order given; a page that cannot be written (the store locked or
// read-only) stops the job there and comes back unwritten. Lives in its thread: its connection
// is opened there on the first job and closed there when it is deleted.
class WatchWriter : public QObject {
    Q_OBJECT
public:
    WatchWriter();
    ~WatchWriter() override;

    // From any thread: a write under way gives up (rolled back) and no more are begun, until
    // allowed again.
    void abandon() { m_abandon = true; }
    void allow() { m_abandon = false; }

    // In the writer's thread.
    void write(const WatchWriteJob& job);
    // The state alone when lastRun is not given.
    void writeState(const QString& storePath, const QString& group,
        const std::optional<QDateTime>& lastRun, const QString& state, bool stopped);

signals:
    void written(const WatchWriteOutcome& outcome);
    void stateWritten(const QString& group, bool ok);

private:
    bool open(const QString& storePath);
    void close();

    const QString m_connectionName;
    QString m_path;
    std::unique_ptr<WatchStore> m_store;
    std::atomic<bool> m_abandon { false };
};
